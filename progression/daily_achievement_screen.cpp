/*
 * Puts together the objects of the daily achievements dialog and hands them to the components that
 * run it; which row a card holds and what it pays is decided in DailyAchievementManager and
 * Achievement. A Builder lives for one call: it makes the manager first, because the later steps
 * write their objects into its fields, then the four cards, the gift, the unlock banner and the
 * open and close buttons. Taps reach the components through Ref handles that are tested at tap
 * time, since the Builder is gone by then. Opening the dialog starts the manager's countdown and
 * closing it stops it.
 */
#include "progression/daily_achievement_screen.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/daily_achievements.h"
#include "progression/map_screen_helpers.h"
#include "progression/reward_brill.h"
#include "progression/upgrades_and_level_ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Text;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values. Positions are world positions on the map's 1920 x 1080 screen (origin in the
// middle, y up); pictures are sprite names of the map's atlas.
// ================================================================================================

// ---- The cards table: one row per kind dealt, so no two cards ever share a counter. A period
// deals four of these; the fifth is what a refresh can bring in. Nothing in play counts cupcakes
// yet, so that card is only ever replaced.
const std::vector<AchievementData> kDailyCards = {
    {"Gold Rush", "Earn 100 coins in levels", DailyAchievements::GoldRush, 100},
    {"Master Chef", "Win 3 levels in a row", DailyAchievements::MasterChef, 3},
    {"Level Master", "Collect 3 keys", DailyAchievements::LevelMaster, 3},
    {"Advertising Expert", "Watch 2 videos", DailyAchievements::AdvertingExpert, 2},
    {"Cupcake Lover", "Use 5 cupcakes", DailyAchievements::CupcakeLover, 5},
};

// ---- The four card objects, slot 0 to 3: their names are the saved keys of their dealt rows.
constexpr std::array<const char*, DailyAchievementManager::kCards> kCardNames = {
    "DailyCard1", "DailyCard2", "DailyCard3", "DailyCard4"};
// The slots land at x = -600, -200, 200 and 600, even about the middle of the screen. With another
// step, the first card has to move to -1.5 times that step to keep the row centred.
constexpr Vec3 kFirstCardAt = {-600, 60, 0};
constexpr float kCardStep = 400;  // x distance between cards

// ---- The rest of the dialog.
constexpr Vec3 kOpenButtonAt = {-860, 330, 0};  // on the top bar, under the menu button
constexpr Vec3 kTimerAt = {0, 380, 0};
constexpr Vec3 kGiftAt = {0, -330, 0};
// An offset, unlike the places around it: card() adds it to the card's own position, so the first
// card's particles end at (-600, 260).
constexpr Vec3 kRefreshParticlesEnd = {0, 200, 0};  // above the card, from its refresh button
constexpr Vec3 kUnlockBannerAt = {0, 420, 0};

// ================================================================================================

class Builder {
 public:
  // Keeps a reference, not a copy, so the parts must outlive the Builder. For the same reason no
  // tap handler may capture p_.
  explicit Builder(const RewardScreenParts& p) : p_(p) {}

  void build() {
    // The manager's object gets no parent, so it does not sit under the box or the dialog that are
    // switched off below.
    manager_ = object("DailyAchievementManager", nullptr).addComponent<DailyAchievementManager>();
    // The table is copied into the manager. Cards refer to rows by index and those indices are
    // saved, so reordering rows changes what an existing save means.
    manager_->totalAchievements = kDailyCards;
    GameObject& box = object("DailyAchievementsBox", p_.canvas);
    box.addComponent<Image>("dialogShade");
    box.addComponent<platform::Blocker>();
    box.setActive(false);
    GameObject& d = object("Daily Achievements", &box);
    d.addComponent<Image>("dailyAchievementsPanel");
    d.setActive(false);
    manager_->achDialogue = &d;
    manager_->timeRemainingText = object("Timer", &d, kTimerAt).addComponent<Text>();
    GameObject& cards = object("Cards", &d);
    for (size_t slot = 0; slot < kCardNames.size(); ++slot) card(cards, slot);
    gift(d);
    banner();
    openAndClose(d);
  }

 private:
  const RewardScreenParts& p_;
  DailyAchievementManager* manager_ = nullptr;

  // Places are absolute, not relative to the parent. A child meant to sit on its parent must be
  // given the parent's position again; leaving it out puts the child in the middle of the screen.
  static GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}) {
    return map_screen::placedObject(name, parent, at);
  }
  static Text* text(GameObject& parent, const std::string& name) {
    return object(name, &parent, parent.position()).addComponent<Text>();
  }
  static GameObject& button(GameObject& parent, const std::string& name,
                            std::function<void()> onTap, Vec3 at) {
    return map_screen::tapPicture(parent, name, std::move(onTap), at);
  }

  // Makes one card and fills in the references its Achievement works with. Texts stay empty here;
  // showRow fills them once the manager has dealt a row.
  void card(GameObject& cards, size_t slot) {
    const Vec3 at = {kFirstCardAt.x + kCardStep * float(slot), kFirstCardAt.y, 0};
    GameObject& o = object(kCardNames[slot], &cards, at);
    o.addComponent<Image>("dailyCard");
    auto* c = o.addComponent<Achievement>();
    // The object's name, not this number, is the key under which the dealt row is saved.
    c->achievementIndex = int(slot);
    c->manager = manager_;
    c->achievementTitleTxt = text(o, "Title");
    c->achievementDescriptionTxt = text(o, "Description");
    GameObject& bar = object("Bar", &o, at);
    bar.addComponent<Image>("dailyCardBarBack");
    c->progressBar = object("Fill", &bar, at).addComponent<Image>("dailyCardBarFill");
    c->achievedTargetValueTxt = text(bar, "Achieved");
    c->targetValueTxt = text(bar, "Target");
    GameObject& buttons = object("Buttons", &o, at);
    c->buttons = &buttons;
    // The tap handler outlives this function, so it holds a Ref and does nothing when the card can
    // no longer be found.
    Ref<Achievement> self = c;
    c->collectBtn = button(
                        buttons, "Collect",
                        [self] {
                          if (Achievement* a = self.get()) a->CollectGems();
                        },
                        at)
                        .getComponent<platform::Button>();
    c->refreshBtn = &refreshButton(buttons, *c, at);
    GameObject& done = object("Completed", &o, at);
    done.addComponent<Image>("dailyCardCompleted");
    // Hidden until UpdateAchievement finds the card collected.
    done.setActive(false);
    c->completed = &done;
    GameObject& particles = object("Refresh Particles", &o, at);
    particles.addComponent<platform::ParticleSystem>();
    // Stays off until RefreshAchievement switches it on for the flight, and goes off again when
    // the flight ends.
    particles.setActive(false);
    c->refreshParticles = &particles;
    c->refStartPos = c->refreshBtn;
    c->refEndPos = &object("Refresh End", &o, at + kRefreshParticlesEnd);
    // Cards must be added in slot order: the manager takes entry 0 as the first card, and that
    // card's saved key tells it whether a deal exists.
    manager_->activeAchievement.emplace_back(c);
  }

  // The refresh video: the tap names its card to the video button before it asks for the video.
  GameObject& refreshButton(GameObject& parent, Achievement& card, Vec3 at) {
    GameObject& o = object("Refresh", &parent, at);
    o.addComponent<Image>("watchVideo");
    auto* brill = o.addComponent<RewardBrill>();
    brill->dailyAchievementManager = manager_;
    // Both handles are captured by the listener: one finds the video button's component, the other
    // names the card to be swapped.
    Ref<RewardBrill> b = brill;
    Ref<platform::Component> self = &card;
    o.addComponent<platform::Button>()->addListener([b, self] {
      if (RewardBrill* r = b.get()) {
        r->SetAchievement(self);
        r->Show_Mediation_Rewarded_Ad();
      }
    });
    return o;
  }

  // The picture, bar and button all share one place. The manager later sets the bar's fill and the
  // button's state from the number of collected cards.
  void gift(GameObject& d) {
    GameObject& g = object("Gift", &d, kGiftAt);
    manager_->giftFillBar = object("Bar", &g, kGiftAt).addComponent<Image>("dailyGiftBar");
    GameObject& picture = object("Gift Box", &g, kGiftAt);
    picture.addComponent<Image>("dailyGiftBox");
    manager_->startPosAndgift = &picture;
    Ref<DailyAchievementManager> m = manager_;
    manager_->giftCollectBtn = button(
                                   g, "Collect Gift",
                                   [m] {
                                     if (DailyAchievementManager* x = m.get())
                                       x->CollectGiftReward();
                                   },
                                   kGiftAt)
                                   .getComponent<platform::Button>();
  }

  void banner() {
    GameObject& b = object("Daily Achievement Unlocked", p_.canvas, kUnlockBannerAt);
    b.addComponent<Image>("dailyAchievementUnlockedBanner");
    // It gets no listener, so a tap on it does nothing. The manager's unlockButtonOff disables it
    // after a short delay; the Close button is a separate child.
    b.addComponent<platform::Button>();  // holds taps while the banner pops in
    b.setActive(false);
    manager_->dailyAchUnlockPanel = &b;
    manager_->achText = text(b, "Text");
    Ref<DailyAchievementManager> m = manager_;
    button(
        b, "Close",
        [m] {
          if (DailyAchievementManager* x = m.get()) x->CrossAchUnlock();
        },
        kUnlockBannerAt);
  }

  // Wires the top-bar button and the dialog's Close button to the manager's EnableTimer and
  // DisableTimer. They have to stay a pair, as the countdown loop runs until DisableTimer clears
  // its flag.
  void openAndClose(GameObject& d) {
    Ref<DailyAchievementManager> m = manager_;
    Ref<GameObject> dialog = &d;
    GameObject& open = button(
        *p_.ui->uiHut, "Daily Achievements",
        [m, dialog] {
          map_screen::sound().buttonSound(1);
          map_screen::openDialog(dialog, 1.1f, 0.95f);
          if (DailyAchievementManager* x = m.get()) x->EnableTimer();
        },
        kOpenButtonAt);
    GameObject& dot = object("Dot", &open, kOpenButtonAt);
    dot.addComponent<Image>("notificationDot");
    // The dot is a child of the top-bar button but belongs to the manager, which shows or hides it
    // as cards are reached and collected.
    manager_->redDot = &dot;
    // A handle of its own for the close handler, because p_ is no longer valid when the tap comes.
    Ref<UpgradesAndLevelUI> ui = p_.ui;
    button(
        d, "Close",
        [m, dialog, ui] {
          if (UpgradesAndLevelUI* screen = ui.get()) screen->clickOnCrossOfDialogues(dialog);
          if (DailyAchievementManager* x = m.get()) x->DisableTimer();
        },
        d.position());
  }
};

}  // namespace

// Without the map's UI, the canvas or the top bar nothing is built, not even the manager. The test
// comes first because build() uses the top bar without checking it again.
void buildDailyAchievementScreen(const RewardScreenParts& parts) {
  if (!parts.ui || !parts.canvas || !parts.ui->uiHut) return;
  Builder(parts).build();
}
