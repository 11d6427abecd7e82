#pragma once
// Preferences: the in-memory holder of the remote-configuration values, the consent flag and the
// launch counters. It is a plain object, not a scene component: the one instance is made on first
// use (Instance()), fills itself from the preference store and then lives for the whole run.
//
// Every field below is loaded from the store under a key equal to its name when the instance is
// made, and written back under the same key by Save(), which ends with an explicit flush of the
// store. Between the two the fields change in memory only.
//
// | field                    | kind   | when absent | what it is                                  |
// |--------------------------|--------|-------------|---------------------------------------------|
// | gdpr_accepted            | int    | 0           | 1 once the player accepted ad consent       |
// | launch_date              | string | ""          | date and time of the first launch           |
// | session_count            | int    | 0           | launches counted                            |
// | rewarded_count           | int    | 0           | rewarded videos watched                     |
// | interstitial_first_delay | int    | 60          | seconds of play before a first interstitial |
// | inter_pause_after_RV     | int    | 30          | seconds free of them after a rewarded video |
// | start_ad_after_level     | int    | 0           | completed level from which ads may show     |
//
// show_exit_interstitial has no field: it reads the store on every access.
//
// The instance installs itself as services::Preferences when it is made; the start-up scene makes
// it before anything in a level asks.
#include <string>

#include "kitchen/services.h"

class Preferences : public services::Preferences {
 public:
  // The one instance; the first call makes it (constructor, then Load) from the installed store.
  static Preferences& Instance();
  // Drops the instance, so that the next Instance() loads afresh (a test with a store of its own).
  static void reset();

  ~Preferences() override;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Reads every field from the store, defaults for absent keys. Logs "LoadPref" first.
  void Load();
  // Writes every field under its name, then flushes the store.
  void Save();

  // ---- fields (see the table above)
  int gdpr_accepted = 0;
  std::string launch_date;
  int session_count = 0;
  int rewarded_count = 0;
  int interstitial_first_delay = 60;
  int inter_pause_after_RV = 30;
  int start_ad_after_level = 0;

  // Leaving a level asks for an interstitial: the stored "show_exit_interstitial" is 1.
  bool show_exit_interstitial() const;
  bool getShow_exit_interstitial() const override { return show_exit_interstitial(); }

 private:
  Preferences();
  static inline Preferences* instance_ = nullptr;
};
