// The screen's view of the scene tree: where objects are drawn, what a click at a point reaches,
// and how the game's screen fits a window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "platform/view.h"

using namespace platform;

namespace {

// Shared setup for the click tests. GoogleTest builds a new fixture for each test, so each starts
// with an empty scene and an empty tap list. Two records are kept apart on purpose: the click's
// target says what was under the pointer, while the tap list says which buttons were really told.
// A covered button appears in the first but not in the second.
class ViewTest : public ::testing::Test {
 protected:
  // A tappable picture of the given size at a world position.
  GameObject& button(const std::string& name, Vec3 at, Extent size, GameObject* parent = nullptr) {
    GameObject& o = engine.createObject(name, parent);
    o.setPosition(at);
    o.setSize(size);
    o.addComponent<Image>("button");
    o.addComponent<Button>()->addListener([this, &o] { tapped.push_back(o.name()); });
    return o;
  }
  // Clicks, delivers, and says which object the click was for ("" for none).
  std::string click(float x, float y) {
    last = clickAt(engine, x, y);
    // The listeners run during this frame, so the tap list must be read after it. They only record
    // names, which leaves the target alive for the line below.
    engine.runFrame();
    return last.target ? last.target->name() : "";
  }

  Engine engine;
  std::vector<std::string> tapped;
  // Kept so that a test can also look at the result and the refusal, which the returned name does
  // not carry.
  Click last;
};

TEST(Letterbox, FitsTheScreenAndMapsBothWays) {
  // The smaller of the two ratios to 1920 x 1080 sets the scale, and the space left over is split
  // evenly. For 1000 x 270 that is 0.25, so the game is 480 wide and each side bar is (1000 - 480)
  // / 2 = 260. For 480 x 600 it is 270 high, with bars of 165.
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  } cases[] = {
      {1920, 1080, 1, 0, 0},
      {960, 540, 0.5f, 0, 0},
      {1000, 270, 0.25f, 260, 0},  // wide: bars at the sides
      {480, 600, 0.25f, 0, 165},   // tall: bars at top and bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const Letterbox box = Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    // The game's top left corner is the letterbox's top left; y runs up in the game, down on
    // screen.
    float px = 0, py = 0, x = 0, y = 0;
    box.toPixels(-960, 540, px, py);
    EXPECT_FLOAT_EQ(px, c.offsetX);
    EXPECT_FLOAT_EQ(py, c.offsetY);
    // Ten game units in from the corner, whatever the window: the step is scaled to pixels first,
    // so the expected point stays (-950, 530) in each case.
    box.toGame(px + 10 * c.scale, py + 10 * c.scale, x, y);
    EXPECT_NEAR(x, -950, 1e-3);
    EXPECT_NEAR(y, 530, 1e-3);
  }
  // A window with no area still gives a usable box.
  EXPECT_GT(Letterbox::fit(0, 0).scale, 0);
}

TEST(Quad, TurnedAboutItsCentre) {
  // Centre, size, then degrees. Unturned it would span x 0 to 200 and contain (190, 0); upright it
  // spans x 90 to 110 and y -100 to 100. The bounds start at the lowest x and y.
  const Quad bar{100, 0, 200, 20, 90};  // stood upright
  EXPECT_TRUE(bar.contains(100, 90));
  EXPECT_FALSE(bar.contains(190, 0));
  const Rect r = boundsOf(bar);
  EXPECT_NEAR(r.x, 90, 1e-3);
  EXPECT_NEAR(r.y, -100, 1e-3);
  EXPECT_NEAR(r.width, 20, 1e-3);
  EXPECT_NEAR(r.height, 200, 1e-3);
}

TEST_F(ViewTest, SizesComeFromTheBuilderElseTheWidgetKind) {
  GameObject& b = engine.createObject("B");
  b.addComponent<Image>("x");
  b.addComponent<Button>();
  GameObject& i = engine.createObject("I");
  i.addComponent<Image>("x");
  GameObject& t = engine.createObject("T");
  t.addComponent<Text>("hello");
  // Has a picture and a blocker, and the blocker decides: it gets the screen's size, not the
  // image's. In the same way the button above outranks its own image.
  GameObject& cover = engine.createObject("Cover");
  cover.addComponent<Image>("dialogBackdrop");
  cover.addComponent<Blocker>();
  GameObject& empty = engine.createObject("Empty");
  EXPECT_EQ(sizeOf(b), WidgetSizes::kButton);
  EXPECT_EQ(sizeOf(i), WidgetSizes::kImage);
  EXPECT_EQ(sizeOf(t), WidgetSizes::kText);
  EXPECT_EQ(sizeOf(cover), WidgetSizes::kScreen);
  EXPECT_EQ(sizeOf(empty), WidgetSizes::kNone);
  i.setSize({10, 20});
  EXPECT_EQ(sizeOf(i), (Extent{10, 20}));
}

TEST_F(ViewTest, DrawnWhereTheTransformsPutIt) {
  GameObject& parent = engine.createObject("Parent");
  parent.setPosition({100, 100, 0});
  parent.setLocalScale(2);
  parent.setLocalRotationZ(90);
  GameObject& child = button("Child", {}, {50, 10}, &parent);
  // The parent doubles the offset to 40 and turns it upwards, giving (100, 140). The size doubles
  // as well, to 100 x 20.
  child.setLocalPosition({20, 0, 0});  // turned with the parent: straight up, twice as far
  const Quad q = quadOf(child);
  EXPECT_NEAR(q.x, 100, 1e-3);
  EXPECT_NEAR(q.y, 140, 1e-3);
  EXPECT_NEAR(q.width, 100, 1e-3);
  EXPECT_NEAR(q.height, 20, 1e-3);
  EXPECT_NEAR(q.rotation, 90, 1e-3);
  // 45 above the centre is within half the long side, 50. The next click is 40 to the side, well
  // past half the thickness, 10.
  EXPECT_EQ(click(100, 185), "Child");  // the long side stands upright
  EXPECT_EQ(click(140, 140), "");
}

TEST_F(ViewTest, ClickGoesToTheTopmostTappableUnderThePointer) {
  button("Below", {0, 0, 0}, {200, 200});
  button("Above", {50, 0, 0}, {100, 100});
  // Both buttons lie under x = 60, and the one created later is drawn on top and takes the click
  // alone. At x = -60 only the larger one is hit, as the smaller starts at x = 0.
  EXPECT_EQ(click(60, 0), "Above");
  EXPECT_EQ(click(-60, 0), "Below");
  EXPECT_EQ(click(500, 500), "");
  EXPECT_FALSE(last.result);
  EXPECT_EQ(tapped, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(ViewTest, SwitchedOffPicturesAndLayersLetClicksThrough) {
  button("Below", {0, 0, 0}, {200, 200});
  GameObject& clear = button("Clear", {0, 0, 0}, {100, 100});
  clear.getComponent<Image>()->setRaycastTarget(false);
  GameObject& layer = engine.createObject("Layer");
  layer.addComponent<Canvas>()->setRaycastEnabled(false);
  button("OnLayer", {0, 0, 0}, {100, 100}, &layer);
  GameObject& hidden = button("Hidden", {0, 0, 0}, {100, 100});
  hidden.setActive(false);
  // The three others were created later and cover this point, so each would win if its own switch
  // did not take it out.
  EXPECT_EQ(click(0, 0), "Below");
  EXPECT_EQ(tapped, (std::vector<std::string>{"Below"}));
}

TEST_F(ViewTest, CoverRefusesWhatLiesBeneathAsTheDriverDoes) {
  GameObject& beneath = button("Beneath", {0, 0, 0}, {200, 200});
  GameObject& box = engine.createObject("DialogBox");
  box.addComponent<Blocker>();
  button("Yes", {0, 200, 0}, {100, 60}, &box);
  const std::string driverSays = engine.tapRefusal(&beneath);
  ASSERT_NE(driverSays.find("covered by 'DialogBox'"), std::string::npos);

  // A covered button is still named as the target, but the tap is refused with the driver's own
  // words and its listener does not run.
  EXPECT_EQ(click(0, 0), "Beneath");
  EXPECT_FALSE(last.result);
  EXPECT_EQ(last.result.refusal, driverSays);
  // The dialog's button is a child of the blocker, so it is drawn above the cover and stays
  // tappable.
  EXPECT_EQ(click(0, 200), "Yes");
  EXPECT_TRUE(last.result);
  EXPECT_EQ(click(-800, -400), "");  // nothing there, and still covered
  EXPECT_NE(last.result.refusal.find("covered by 'DialogBox'"), std::string::npos);
  EXPECT_EQ(tapped, (std::vector<std::string>{"Yes"}));
}

// Records what a front-end is asked to draw.
struct Recorder : Painter {
  std::vector<std::string> calls;
  void backdrop(const Color&) override { calls.push_back("backdrop"); }
  void picture(const Quad&, const SpriteLook& look, const Color&, float fill) override {
    calls.push_back("picture " + look.label + (fill < 1 ? " part" : ""));
  }
  void text(const Quad&, std::string_view t, const Color&, float) override {
    calls.push_back("text " + std::string(t));
  }
};

TEST_F(ViewTest, PaintsShownObjectsInTreeOrderAndStandsInForWhatCannotBeDrawn) {
  // The library is shared by the whole program and accepts any name until a list is loaded.
  // Without this list "noSuchSprite" would not count as missing, and without the clear further
  // down later tests would inherit it.
  spriteLibrary().load({"stove", "bar"});
  GameObject& stove = engine.createObject("Stove");
  stove.addComponent<Image>("stove");
  GameObject& ring = engine.createObject("Ring", &stove);
  ring.addComponent<Image>("bar")->setFillAmount(0.5f);
  engine.createObject("Gone", &stove).addComponent<Image>("stove")->gameObject()->setActive(false);
  engine.createObject("Unset").addComponent<Image>();  // a picture not chosen yet shows nothing
  engine.createObject("Faded").addComponent<Image>("stove")->setAlpha(0);
  engine.createObject("Label").addComponent<Text>("Tap on patty");
  engine.createObject("Box").addComponent<Blocker>();
  GameObject& odd = engine.createObject("Odd");
  odd.addComponent<Image>("noSuchSprite");
  GameObject& flat = engine.createObject("Flat");
  flat.addComponent<Image>("stove");
  flat.setSize({0, 40});

  clearLogHistory();
  Recorder first, second;
  paintScene(engine, first);
  paintScene(engine, second);
  spriteLibrary().clear();
  EXPECT_EQ(first.calls,
            (std::vector<std::string>{"picture stove", "picture bar part", "text Tap on patty",
                                      "backdrop", "picture ? noSuchSprite", "picture ? no size"}));
  EXPECT_EQ(second.calls, first.calls);
  int said = 0;
  for (const std::string& line : logHistory())
    if (line.find("cannot be drawn") != std::string::npos) ++said;
  EXPECT_EQ(said, 2) << "each broken picture is logged once";
  EXPECT_TRUE(logContains("'Odd' cannot be drawn (no sprite 'noSuchSprite')"));
}

TEST_F(ViewTest, DumpGivesEachDrawnObjectItsScreenRectangle) {
  button("Tray", {-780, -400, 0}, {140, 100});
  engine.createObject("Empty");
  std::ostringstream none;
  const nlohmann::ordered_json d = Driver(engine, none, none).dump();
  ASSERT_EQ(d["objects"].size(), 2u);
  // The rectangle starts at the lower left corner, half the size from the centre: -780 - 70 = -850
  // and -400 - 50 = -450. An object with nothing to draw is still listed, but without a rectangle.
  EXPECT_EQ(d["objects"][0]["rect"], nlohmann::json({-850.0, -450.0, 140.0, 100.0}));
  EXPECT_FALSE(d["objects"][1].contains("rect"));
}

}  // namespace
