#pragma once
// TicketManager: the event ticket pass of a scene (one per scene; the map's panel or the level's
// counter). Only what the kitchen uses is here: the arrival effect of a served plate's ticket, the
// give-up warning's ticket lines and the ticket picture. Reached by the kitchen through
// services::TicketManager.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class TicketManager : public platform::Component, public services::TicketManager {
 public:
  // The scene's ticket pass; reads empty once its scene is gone.
  static inline platform::Ref<TicketManager> instance;

  // ---- Designer values.
  platform::Ref<platform::ParticleSystem> ticketDesParticles;       // a ticket reaching the counter
  std::vector<platform::Ref<platform::Text>> no_Tickets_Collected;  // the in-level ticket texts
  std::vector<platform::Ref<platform::Text>> warningLossTxt;        // the give-up warning texts
  std::string ticketSprite;  // the ticket picture the event's plates show

  // ---- Run state.
  int _noTicketsCollected = 0;  // tickets collected in this level

  // Becomes the scene's instance and services::TicketManager.
  void awake() override;

  // ---- services::TicketManager
  // Plays ticketDesParticles; nothing else.
  void PlayDesTicketParticle() override;
  // While the ticket event runs (GameConstants::isEventActivated): every in-level ticket text
  // shows "-" + the tickets of this level, every warning text the loss warning. Otherwise
  // nothing.
  void DisplayCollectedtickets() override;
  std::string getTicketSprite() const override { return ticketSprite; }

  static constexpr std::string_view kLossWarning =
      "You collected enough tickets to claim your reward. Are you sure you want to lose them by "
      "giving up now?";

  std::string_view typeName() const override { return "TicketManager"; }
};
