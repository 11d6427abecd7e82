#pragma once
// AchievmentAndMissionHandler: the achievement counters, kept for the whole run on an object that
// survives scene changes. Only the two counters the kitchen feeds are here; each reads as its
// stored count and writing adds the amount written (like the game's balances). The kitchen reaches
// them through services::AchievmentAndMissionHandler.
//
// | property               | key                      | fed by                                |
// |------------------------|--------------------------|---------------------------------------|
// | HOT_SUMMER_COLD_WINTER | "Hot Summer/Cold Winter" | +1 per drink served                   |
// | OUT_OF_COINS           | "Out of Coins"           | +1 per item binned with no coins yet  |
#include <string_view>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/services.h"
#include "platform/object.h"

class AchievmentAndMissionHandler : public platform::Component,
                                    public services::AchievmentAndMissionHandler {
 public:
  // The live handler; the first one wins and a later copy destroys its own object.
  static inline platform::Ref<AchievmentAndMissionHandler> instance;

  const AddingInt HOT_SUMMER_COLD_WINTER{GameConstants::Hot_Summer_Cold_Winter};
  const AddingInt OUT_OF_COINS{GameConstants::Out_of_Coins};

  // The first handler becomes the instance and services::AchievmentAndMissionHandler and moves
  // its object to the persistent root.
  void awake() override;

  // ---- services::AchievmentAndMissionHandler
  int getHOT_SUMMER_COLD_WINTER() const override { return HOT_SUMMER_COLD_WINTER.get(); }
  void setHOT_SUMMER_COLD_WINTER(int amount) override { HOT_SUMMER_COLD_WINTER.set(amount); }
  int getOUT_OF_COINS() const override { return OUT_OF_COINS.get(); }
  void setOUT_OF_COINS(int amount) override { OUT_OF_COINS.set(amount); }

  std::string_view typeName() const override { return "AchievmentAndMissionHandler"; }
};
