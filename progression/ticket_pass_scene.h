#pragma once
// The ticket pass's two faces as scene objects: the map's ticket button and dialog, and the level
// panel on the level-complete dialog. Their designer values (cells, rewards, pictures, places)
// are one block at the top of the .cpp.
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/object.h"

class TicketManager;

struct MapTicketPass {
  TicketManager* manager = nullptr;
  platform::GameObject* ticketButton = nullptr;  // the map tutorial's "Event Status"
  platform::GameObject* firstClaim = nullptr;    // the map tutorial's "Event Claim"
};

// The map face, under the map's canvas: the ticket button in the top bar `hut`, the dialog, the
// flying rewards and the gift box.
MapTicketPass buildMapTicketPass(platform::Engine& engine, platform::GameObject& canvas,
                                 platform::GameObject& hut);

// The level face (services::ticketPanelBuilder): the panel on the level-complete dialog, the
// ticket lines of the give-up dialogs and the flying rewards.
void buildLevelTicketPanel(const services::TicketPanelTargets& targets);
