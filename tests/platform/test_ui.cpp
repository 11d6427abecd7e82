// The headless widgets: how they shape taps, keep their values in range, and step on game time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/sprites.h"
#include "platform/ui.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class UiTest : public ::testing::Test {
 protected:
  // A tappable picture: an Image and a Button counting its taps.
  GameObject& button(const std::string& name, GameObject* parent) {
    GameObject& o = engine.createObject(name, parent);
    o.addComponent<Image>("button");
    o.addComponent<Button>()->addListener([this, &o] { tapped.push_back(o.name()); });
    return o;
  }
  // Taps and delivers; the refusal, or "" when the tap reached the object.
  std::string tapNow(GameObject* o) {
    TapResult r = engine.tap(o);
    engine.runFrame();
    return r.refusal;
  }

  Engine engine;
  std::vector<std::string> tapped;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- taps

TEST_F(UiTest, AnImageThatIsNoTapTargetOrIsSwitchedOffRefusesTaps) {
  GameObject& play = button("Play", nullptr);
  auto* image = play.getComponent<Image>();

  image->setRaycastTarget(false);
  EXPECT_TRUE(contains(tapNow(&play), "takes no taps"));
  image->setRaycastTarget(true);
  image->setEnabled(false);
  EXPECT_TRUE(contains(tapNow(&play), "takes no taps"));
  EXPECT_TRUE(tapped.empty());

  image->setEnabled(true);
  EXPECT_EQ(tapNow(&play), "");
  EXPECT_EQ(tapped, std::vector<std::string>{"Play"});
}

TEST_F(UiTest, ACanvasWithTapsOffRefusesTapsOnEverythingBelowIt) {
  GameObject& hud = engine.createObject("Hud");
  auto* canvas = hud.addComponent<Canvas>();
  GameObject& panel = hud.addChild("Panel");
  GameObject& cupcake = button("CupCake", &panel);
  hud.addComponent<Button>();  // the canvas object itself takes taps too

  canvas->setRaycastEnabled(false);
  EXPECT_TRUE(contains(tapNow(&cupcake), "'Hud' does not pass taps on"));
  EXPECT_NE(tapNow(&hud), "");
  canvas->setRaycastEnabled(true);
  EXPECT_EQ(tapNow(&cupcake), "");
  EXPECT_EQ(tapNow(&hud), "");
  EXPECT_EQ(tapped, std::vector<std::string>{"CupCake"});
}

TEST_F(UiTest, ABlockerRefusesTapsOnWhatIsDrawnBeneathItOnly) {
  // Canvas
  //   Kitchen/Stove        drawn first: beneath the backdrop
  //   Backdrop             the dialog's full-screen cover
  //     Dialog/Yes         the dialog's own button, drawn above its backdrop
  //   Hud/Pause            a later sibling, drawn above the backdrop
  GameObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& stove = button("Stove", &canvas.addChild("Kitchen"));
  GameObject& backdrop = canvas.addChild("Backdrop");
  auto* backdropImage = backdrop.addComponent<Image>("black");
  auto* blocker = backdrop.addComponent<Blocker>();
  GameObject& yes = button("Yes", &backdrop.addChild("Dialog"));
  GameObject& pause = button("Pause", &canvas.addChild("Hud"));

  EXPECT_EQ(tapNow(&stove), "'Canvas/Kitchen/Stove' is covered by 'Canvas/Backdrop'");
  EXPECT_EQ(tapNow(&yes), "");
  EXPECT_EQ(tapNow(&pause), "");
  EXPECT_EQ(tapped, (std::vector<std::string>{"Yes", "Pause"}));

  // The cover goes with its picture, its enabled flag and its object.
  backdropImage->setEnabled(false);
  EXPECT_EQ(tapNow(&stove), "");
  backdropImage->setEnabled(true);
  blocker->setEnabled(false);
  EXPECT_EQ(tapNow(&stove), "");
  blocker->setEnabled(true);
  backdrop.setActive(false);
  EXPECT_EQ(tapNow(&stove), "");
  backdrop.setActive(true);
  EXPECT_NE(tapNow(&stove), "");

  // An overlay on a canvas whose taps are off covers nothing.
  backdrop.setActive(false);
  GameObject& tutorial = engine.createObject("TutorialCanvas");
  auto* tutorialCanvas = tutorial.addComponent<Canvas>();
  tutorial.addChild("Overlay").addComponent<Blocker>();
  EXPECT_NE(tapNow(&stove), "");
  tutorialCanvas->setRaycastEnabled(false);
  EXPECT_EQ(tapNow(&stove), "");
}

TEST_F(UiTest, AButtonCallsItsListenersOnlyWhileInteractable) {
  GameObject& o = engine.createObject("Buy");
  auto* b = o.addComponent<Button>();
  int first = 0, second = 0;
  b->addListener([&] { ++first; });
  const auto id = b->addListener([&] { ++second; });

  b->setInteractable(false);
  EXPECT_EQ(tapNow(&o), "");  // the tap lands on the button, which ignores it
  EXPECT_EQ(first + second, 0);

  b->setInteractable(true);
  tapNow(&o);
  b->removeListener(id);
  tapNow(&o);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);

  // A listener may clear the listeners (or destroy the button) while the tap is handled.
  b->addListener([&] {
    b->removeAllListeners();
    engine.destroy(&o);
  });
  b->addListener([&] { ++second; });
  tapNow(&o);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(engine.find("Buy"), nullptr);
}

// ---------------------------------------------------------------- values

TEST_F(UiTest, FillAmountScrollbarValueAndVolumeAreKeptInRange) {
  GameObject& o = engine.createObject("Bar");
  auto* image = o.addComponent<Image>();
  auto* scroll = o.addComponent<Scrollbar>();
  auto* audio = o.addComponent<AudioSource>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0},    {0.25f, 0.25f},
                                           {1, 1},     {1.5f, 1}, {nan, 0}};
  for (auto [given, kept] : cases) {
    image->setFillAmount(given);
    scroll->setValue(given);
    audio->setVolume(given);
    EXPECT_EQ(image->fillAmount(), kept) << given;
    EXPECT_EQ(scroll->value(), kept) << given;
    EXPECT_EQ(audio->volume(), kept) << given;
  }
}

// ---------------------------------------------------------------- animation

namespace {
struct Receiver : Component {
  std::vector<std::string> calls;
  Receiver() {
    registerMethod("ButtonPopSound",
                   [this] { calls.push_back("ButtonPopSound@" + std::to_string(frame())); });
    registerMethod("AnimCompleted",
                   [this] { calls.push_back("AnimCompleted@" + std::to_string(frame())); });
    registerMethod("PlayIdle",
                   [this] { gameObject()->getComponent<SpriteAnimator>()->play("Idle"); });
  }
  int64_t frame() const { return engine().frameCount(); }
};
}  // namespace

TEST_F(UiTest, ClipEventsCallTheNamedMethodOnTheObjectAtTheirTime) {
  GameObject& gift = engine.createObject("Gift");
  auto* animator = gift.addComponent<SpriteAnimator>();
  auto* receiver = gift.addComponent<Receiver>();  // after the animator: the first that has it
  animator->defineClip("Open", {1.0, false, {{1.0, "AnimCompleted"}, {0.5, "ButtonPopSound"}}});
  animator->defineClip("Idle", {0.5, true, {{0.0, "ButtonPopSound"}}});

  engine.runFrame();  // frame 1: the animator starts
  animator->play("Open");
  engine.runFrames(40);
  // Played in frame 1: half a second later is frame 16, the end frame 31.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ButtonPopSound@16", "AnimCompleted@31"}));
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(animator->currentClip(), "Open");

  // A looping clip calls its events on every pass, and stops calling them when stopped.
  receiver->calls.clear();
  animator->play("Idle");
  engine.runFrames(31);  // frames 42..72: passes start at 41, 56, 71
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ButtonPopSound@42", "ButtonPopSound@56",
                                                       "ButtonPopSound@71"}));
  animator->stop();
  engine.runFrames(30);
  EXPECT_EQ(receiver->calls.size(), 3u);

  // An event that plays another clip ends the pass it was in.
  animator->defineClip("Chain", {0.2, false, {{0.1, "PlayIdle"}, {0.1, "AnimCompleted"}}});
  animator->play("Chain");
  engine.runFrames(5);
  animator->stop();
  EXPECT_EQ(animator->currentClip(), "Idle");
  EXPECT_EQ(receiver->calls.size(), 4u);  // Idle's own event, not Chain's second one
  EXPECT_EQ(receiver->calls.back().substr(0, 14), "ButtonPopSound");

  // Direct events, and one nothing on the object receives.
  EXPECT_TRUE(animator->fireEvent("AnimCompleted"));
  EXPECT_FALSE(animator->fireEvent("Nobody"));
  EXPECT_TRUE(logContains("Animation event 'Nobody' on 'Gift' has no receiver"));

  animator->setInteger("Customer State", 2);
  EXPECT_EQ(animator->getInteger("Customer State"), 2);
  EXPECT_EQ(animator->getInteger("Unset"), 0);
}

TEST_F(UiTest, SkeletalAnimationCompletesAfterItsKnownDurationOnGameTime) {
  GameObject& santa = engine.createObject("Santa");
  auto* skeleton = santa.addComponent<SkeletonAnimation>();
  skeleton->setDuration("curve", 1.0);
  std::vector<std::string> completed;
  skeleton->addCompleteListener([&](const std::string& name) {
    completed.push_back(name + "@" + std::to_string(engine.frameCount()));
  });
  engine.runFrame();

  skeleton->setAnimation("curve", false);
  engine.runFrames(29);
  EXPECT_TRUE(completed.empty());
  engine.runFrame();
  EXPECT_EQ(completed, std::vector<std::string>{"curve@31"});
  engine.runFrames(60);
  EXPECT_EQ(completed.size(), 1u);  // once for a non-looping one
  EXPECT_FALSE(skeleton->isPlaying());

  // Time scale 0 holds it; an unknown animation completes only when told to.
  completed.clear();
  skeleton->setAnimation("Straight", true);
  engine.setTimeScale(0);
  engine.runFrames(100);
  skeleton->completeCurrent();
  EXPECT_EQ(completed, std::vector<std::string>{"Straight@191"});
  EXPECT_TRUE(skeleton->isPlaying());  // a looping one goes on
}

// ---------------------------------------------------------------- the curve walker

TEST_F(UiTest, TheCurveWalkerReachesTheEndAtItsDurationAndFiresOnce) {
  GameObject& ticket = engine.createObject("Ticket");
  ticket.setLocalRotationZ(15);
  auto* walker = ticket.addComponent<CurveWalker>();
  walker->setPath({0, 0}, {5, 10}, {10, 0});
  walker->setDuration(1.0);
  int ends = 0;
  walker->addEndListener([&] { ++ends; });

  engine.runFrames(15);  // enabled at time 0: half way after 15 frames
  EXPECT_NEAR(walker->position(), 0.5, 1e-4);
  EXPECT_NEAR(ticket.position().y, 5.0f, 1e-3);  // on the curve, not the straight line
  engine.runFrames(14);
  EXPECT_FALSE(walker->reachedEnd());
  EXPECT_EQ(ends, 0);
  engine.runFrame();
  EXPECT_TRUE(walker->reachedEnd());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ticket.position(), Vec3(10, 0));
  EXPECT_EQ(ticket.localRotationZ(), 15);  // it does not turn
  engine.runFrames(30);
  EXPECT_EQ(ends, 1);

  // Switched off, put back at the start of the path and on again: a fresh walk, on game time.
  walker->setEnabled(false);
  walker->reset();
  engine.runFrames(5);
  walker->setEnabled(true);
  engine.setTimeScale(0.5f);
  engine.runFrames(59);
  EXPECT_EQ(ends, 1);
  engine.runFrame();
  EXPECT_EQ(ends, 2);
}

// ---------------------------------------------------------------- particles and sound

TEST_F(UiTest, ParticlesPlayWhenShownAndStopAfterTheirDuration) {
  GameObject& smoke = engine.createObject("Smoke");
  smoke.setActive(false);
  auto* particles = smoke.addComponent<ParticleSystem>();
  particles->setDuration(0.5);
  particles->play();  // hidden: nothing plays
  EXPECT_FALSE(particles->isPlaying());

  smoke.setActive(true);
  EXPECT_TRUE(particles->isPlaying());
  engine.runFrames(15);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(particles->playCount(), 1);

  particles->setDuration(0);
  particles->play();
  engine.runFrames(100);
  EXPECT_TRUE(particles->isPlaying());
  smoke.setActive(false);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(UiTest, AnAudioSourceRecordsWhatItPlayedAndPlaysNothingWhenOff) {
  GameObject& o = engine.createObject("SoundManager");
  auto* effects = o.addComponent<AudioSource>();
  effects->playOneShot("itemCookSound", 0.5f);
  effects->setEnabled(false);
  effects->playOneShot("trashSound");
  effects->setEnabled(true);
  for (size_t i = 0; i < AudioSource::kHistory; ++i)
    effects->playOneShot("tap" + std::to_string(i));

  EXPECT_EQ(effects->history().size(), AudioSource::kHistory);
  EXPECT_EQ(effects->history().back().clip, "tap" + std::to_string(AudioSource::kHistory - 1));
  EXPECT_FALSE(effects->played("trashSound"));
  EXPECT_FALSE(effects->played("itemCookSound"));  // pushed out of the short history
  EXPECT_FALSE(effects->isPlaying());              // one-shots are not the source's clip

  auto* music = o.addComponent<AudioSource>();
  music->play();  // no clip: nothing
  music->setClip("mainMenuMusic");
  music->setLoop(true);
  music->play();
  EXPECT_TRUE(music->isPlaying());
  music->setClip("gamePlayMusic");
  EXPECT_FALSE(music->isPlaying());
  music->play();
  o.setActive(false);
  EXPECT_FALSE(music->isPlaying());
  ASSERT_EQ(music->history().size(), 2u);
  EXPECT_FALSE(music->history()[0].oneShot);
}

// ---------------------------------------------------------------- texts and pictures

TEST_F(UiTest, ALocalizedTextShowsTheTranslationOfItsPhraseInTheCurrentLanguage) {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  fs::path dir = fs::path(env && *env ? env : fs::temp_directory_path().string()) /
                 ("ui-localization-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "fr.json") << R"({"LEVEL": "NIVEAU", "Sound On": "Son activé"})";
  ASSERT_TRUE(localization().load(dir));

  auto* label = engine.createObject("Label").addComponent<Text>();
  label->setLocalizedText("LEVEL");
  auto* other = engine.createObject("Other").addComponent<Text>("12 - 3");
  other->setPhrase("Not in the table", "fallback text");
  EXPECT_EQ(label->text(), "LEVEL");
  ASSERT_TRUE(localization().setLanguage("fr"));
  EXPECT_EQ(label->text(), "NIVEAU");  // a change of language shows at once
  EXPECT_EQ(other->text(), "fallback text");
  label->clearPhrase();
  EXPECT_EQ(label->text(), "LEVEL");

  localization().setLanguage("en");
  fs::remove(dir / "fr.json");
  localization().load(dir);  // leaves no table behind for other tests
  fs::remove_all(dir);
}

TEST_F(UiTest, DescribeGivesTheVisibleStateOfTheWidgets) {
  GameObject& o = engine.createObject("Timer");
  auto* image = o.addComponent<Image>("timerRing");
  image->setFillAmount(0.3f);
  image->setColor(Color::white().withAlpha(0.5f));
  image->setNativeSize();
  auto* button = o.addComponent<Button>();
  button->setInteractable(false);
  button->addListener([] {});
  auto* text = o.addComponent<Text>("Want 40 Seconds More?");
  text->setEnabled(false);
  auto* effect = o.addComponent<ImageEffect>();
  effect->setEffect("fire", true);

  nlohmann::ordered_json img, btn, txt, fx;
  image->describe(img);
  button->describe(btn);
  text->describe(txt);
  effect->describe(fx);
  EXPECT_EQ(img.dump(), R"({"sprite":"timerRing","color":[1.0,1.0,1.0,0.5],"fill":0.3,)"
                        R"("raycastTarget":true,"nativeSize":true})");
  EXPECT_EQ(btn.dump(), R"({"interactable":false,"listeners":1})");
  EXPECT_EQ(txt.dump(),
            R"({"enabled":false,"text":"Want 40 Seconds More?","color":[0.0,0.0,0.0,1.0]})");
  EXPECT_EQ(fx.dump(), R"({"effects":["fire"]})");
  EXPECT_EQ(image->typeName(), "Image");
}

TEST_F(UiTest, PictureTweensFadeFillAndColourTheImageOnGameTime) {
  GameObject& o = engine.createObject("Bar");
  auto* image = o.addComponent<Image>("bar");
  image->setFillAmount(0);
  int done = 0;
  fadeTo(image, 0, 0.5).onComplete([&] { ++done; });
  fillTo(image, 2.0f, 0.5);  // asks past the top: ends full
  colorTo(image, Color::red().withAlpha(0), 0.5);
  engine.runFrames(8);
  EXPECT_GT(image->alpha(), 0);
  EXPECT_LT(image->alpha(), 1);
  EXPECT_GT(image->color().g, 0);
  EXPECT_TRUE(engine.tweens().isTweening(image));
  engine.setTimeScale(0);
  const float held = image->fillAmount();
  engine.runFrames(30);
  EXPECT_EQ(image->fillAmount(), held);
  engine.setTimeScale(1);
  engine.runFrames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(image->color(), Color::red().withAlpha(0));

  // A picture that goes takes its tweens with it, callbacks unrun.
  fadeTo(image, 1, 1.0).onComplete([&] { ++done; });
  engine.runFrame();
  engine.destroy(&o);
  engine.runFrames(40);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(fadeTo(nullptr, 1, 1.0).isActive());
}

TEST_F(UiTest, TheSpriteLibraryIsOpenUntilAListIsLoaded) {
  SpriteLibrary& sprites = spriteLibrary();
  EXPECT_TRUE(sprites.exists("anything"));
  sprites.load({"burger", "bun top"});
  EXPECT_TRUE(sprites.exists("bun top"));
  EXPECT_FALSE(sprites.exists("Burger"));

  auto* image = engine.createObject("Plate").addComponent<Image>();
  clearLogHistory();
  image->setSprite("pizza");
  EXPECT_EQ(image->sprite(), "pizza");  // kept, so the dump shows the missing picture
  EXPECT_TRUE(logContains("Sprite 'pizza' is not in the sprite library (on 'Plate')"));
  sprites.clear();
  EXPECT_TRUE(sprites.exists("pizza"));
}
