// The "Table 5" scene as built: what its builder gives the kitchen beyond the design table, which
// the level data test checks.
#include <gtest/gtest.h>

#include <vector>

#include "kitchen/serving.h"
#include "platform/engine.h"
#include "restaurants/bakery_asian_summer/table5_level.h"
#include "restaurants/bakery_asian_summer/table5_plates.h"
#include "restaurants/bakery_asian_summer/table5_scene.h"
#include "tests/kitchen/restaurant_scene_fixture.h"

namespace {

class Table5SceneTest : public restaurant_scene::SceneTest<Table5> {};

// A served rice plate sends the ticket pass its ticket, which flies from the plate to the
// counter; one with no flight was only logged and never arrived.
TEST_F(Table5SceneTest, EveryRicePlatesTicketFliesToTheTicketCounter) {
  prepare(136);
  buildWith(buildTable5Scene);
  std::vector<Table5_RicePlate*> plates;
  for (platform::GameObject* root : engine.roots())
    for (Table5_RicePlate* p : root->getComponentsInChildren<Table5_RicePlate>(true))
      plates.push_back(p);
  ASSERT_EQ(plates.size(), 3u);
  for (const Table5_RicePlate* plate : plates) {
    SCOPED_TRACE(plate->gameObject()->name());
    EXPECT_TRUE(plate->hasTicket);
    ASSERT_NE(plate->eventTicket.get(), nullptr);
    const auto* flight = plate->eventTicket->gameObject()->getComponent<CurveMover>();
    ASSERT_NE(flight, nullptr);
    ASSERT_NE(flight->endPos.get(), nullptr);
    EXPECT_EQ(flight->endPos->name(), "TicketCounter");
    EXPECT_NE(flight->splinePath.get(), nullptr);
  }
}

}  // namespace
