// The map's gift boxes brought up to date when the map opens (keys held, levels done), and the
// ticket pass's gift animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/level_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/gift.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Text;
using C = GameConstants;

namespace {

void store(std::string_view key, int value) {
  platform::prefs().setInt(key, value);
}

// A level button that records each refresh with the number it had at that moment.
class RecordingLevel : public Level {
 public:
  std::vector<int> numbersAtRefresh;
  void playAnimations(int) override { numbersAtRefresh.push_back(levelNumber); }
};

// Numbers the buttons in its start, as the map hub's level refresh does.
struct Numbering : platform::Component {
  std::vector<RecordingLevel*> buttons;
  void start() override {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->levelNumber = int(i) + 21;
  }
};

struct GiftMap {
  Engine engine;
  GiftManager* manager = nullptr;
  std::vector<Gift*> boxes;
  std::vector<RecordingLevel*> buttons;

  // Builds one box per entry of `keysRequired` (numbers 1, 2, ...), two buttons each. The manager
  // is made before the numbering, so its start runs first.
  void build(std::vector<int> keysRequired) {
    manager = engine.createObject("Gifts").addComponent<GiftManager>();
    auto* numbering = engine.createObject("Levels").addComponent<Numbering>();
    for (size_t b = 0; b < keysRequired.size(); ++b) {
      GameObject& o = engine.createObject("Gift " + std::to_string(b + 1));
      o.addComponent<Image>("closed");
      Gift* g = o.addComponent<Gift>();
      g->giftMAnager = manager;
      g->keysRequired = keysRequired[b];
      g->giftNumber = int(b) + 1;
      g->openGiftSprite = "open";
      g->keysText = engine.createObject("Keys").addComponent<Text>();
      for (int i = 0; i < 2; ++i) {
        GameObject& button = engine.createObject("Level");
        button.setActive(false);
        buttons.push_back(button.addComponent<RecordingLevel>());
        g->levels.emplace_back(buttons.back());
        GameObject& place = engine.createObject("Place");
        place.setPosition({float(10 * i), float(100 * b)});
        g->levelPositions.emplace_back(&place);
      }
      boxes.push_back(g);
      manager->gift.emplace_back(g);
    }
    numbering->buttons = buttons;
  }
};

}  // namespace

TEST(GiftBoxes, TheMapStartOpensEveryBoxWhoseKeysAreHeld) {
  GiftMap map;
  store(C::keyValue, 14);
  store(C::levelNumber, 20);
  map.build({14, 15});
  map.engine.runFrames(2);  // the map starts; the boxes update once its buttons are set up
  Gift& reached = *map.boxes[0];
  Gift& short_ = *map.boxes[1];
  EXPECT_EQ(platform::prefs().getInt("isThisGiftWithNmaeOpen1", 0), 1);
  EXPECT_EQ(reached.gameObject()->getComponent<Image>()->sprite(), "open");
  EXPECT_EQ(platform::prefs().getInt("isThisGiftWithNmaeOpen2", 0), 0);
  EXPECT_EQ(short_.keysText->text(), "14/15");

  // The buttons fly out one every half second; the box goes after the last.
  map.engine.advance(0.6);
  EXPECT_TRUE(map.buttons[0]->isGiftOpened);
  EXPECT_FALSE(map.buttons[1]->isGiftOpened);
  EXPECT_TRUE(reached.gameObject()->activeSelf());
  map.engine.advance(0.5);
  EXPECT_FALSE(reached.gameObject()->activeSelf());
  for (size_t i = 0; i < 2; ++i) {
    RecordingLevel& button = *map.buttons[i];
    EXPECT_TRUE(button.isGiftOpened);
    EXPECT_TRUE(button.gameObject()->activeSelf());
    // Refreshed once, after the map had numbered it.
    EXPECT_EQ(button.numbersAtRefresh, (std::vector<int>{int(i) + 21}));
  }
  EXPECT_FALSE(map.buttons[2]->isGiftOpened);
  EXPECT_TRUE(short_.gameObject()->activeSelf());
}

TEST(GiftBoxes, ABoxAlreadyOpenStaysOpenAtTheNextMapStartWithoutReplaying) {
  GiftMap map;
  store(C::keyValue, 30);
  store(C::levelNumber, 25);
  store("isThisGiftWithNmaeOpen1", 1);
  map.build({14});
  map.engine.runFrames(2);
  EXPECT_FALSE(map.boxes[0]->gameObject()->activeSelf());
  EXPECT_EQ(map.boxes[0]->gameObject()->getComponent<Image>()->sprite(), "closed");
  EXPECT_TRUE(map.buttons[1]->isGiftOpened);
  EXPECT_EQ(map.buttons[1]->numbersAtRefresh, (std::vector<int>{22}));  // after the numbering
  EXPECT_EQ(map.buttons[1]->gameObject()->position(), map.boxes[0]->levelPositions[1]->position());
}

TEST(GiftBoxes, LevelsDoneEqualToTheKeyRequirementReleaseTheFirstButton) {
  GiftMap map;
  store(C::keyValue, 3);
  store(C::levelNumber, 14);
  map.build({14});
  map.engine.runFrames(2);
  EXPECT_TRUE(map.buttons[0]->isGiftOpened);
  EXPECT_TRUE(map.buttons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(map.buttons[1]->isGiftOpened);
  EXPECT_EQ(map.boxes[0]->keysText->text(), "3/14");
  EXPECT_TRUE(map.boxes[0]->gameObject()->activeSelf());
}

// ------------------------------------------------------------------------------ GiftAnim

namespace {

struct FakeTicketPass : GiftAnim::TicketPass {
  bool streak = false;
  int giftNo = 0;
  int particles = 0;
  bool getIsStreakChallengeOn() const override { return streak; }
  int getGiftNo() const override { return giftNo; }
  void GiftDestroyParticles() override { ++particles; }
};

}  // namespace

TEST(GiftAnim, ShowsTheClaimedGiftsPictureUnlessTheStreakChallengeRuns) {
  FakeTicketPass pass;
  GiftAnim::TicketPass::install(&pass);
  Engine engine;
  GameObject& panel = engine.createObject("GiftPanel");
  GameObject& o = engine.createObject("GiftAnim", &panel);
  o.setActive(false);
  auto* picture = o.addComponent<Image>("none");
  auto* anim = o.addComponent<GiftAnim>();
  anim->gift1_LSpriteRef = "gift 1";
  anim->gift2_LSpriteRef = "gift 2";
  anim->gift3_LSpriteRef = "gift 3";
  const std::pair<int, const char*> cases[] = {{0, "gift 1"}, {1, "gift 2"}, {2, "gift 3"}};
  for (auto [giftNo, sprite] : cases) {
    pass.giftNo = giftNo;
    o.setActive(true);
    EXPECT_EQ(picture->sprite(), sprite);
    o.setActive(false);
  }
  pass.streak = true;
  pass.giftNo = 0;
  o.setActive(true);
  EXPECT_EQ(picture->sprite(), "gift 3");  // left as it was

  // The animation's end (its clip event) claims the gift and hides the panel.
  auto* animator = o.addComponent<platform::SpriteAnimator>();
  EXPECT_TRUE(animator->fireEvent("AnimCompleted"));
  EXPECT_EQ(pass.particles, 1);
  EXPECT_FALSE(panel.activeSelf());
  GiftAnim::TicketPass::uninstall(&pass);
}
