#include "progression/ticket_manager.h"

#include <string>

#include "data/game_constants.h"

void TicketManager::awake() {
  instance = this;
  services::TicketManager::install(this, *this);
}

void TicketManager::PlayDesTicketParticle() {
  if (auto* particles = ticketDesParticles.get()) particles->play();
}

void TicketManager::DisplayCollectedtickets() {
  if (!GameConstants::isEventActivated) return;
  for (auto& t : no_Tickets_Collected)
    if (auto* text = t.get()) text->setText("-" + std::to_string(_noTicketsCollected));
  for (auto& t : warningLossTxt)
    if (auto* text = t.get()) text->setText(std::string(kLossWarning));
}
