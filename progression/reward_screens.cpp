/*
 * Creates the map's challenges dialog, daily happiness dialog and missions rows in code, filling
 * them from the tables at the top. buildRewardScreens checks the parts it was given and runs one
 * Builder, which makes the objects, attaches the managers and row components, and hands each
 * manager references to the pieces it controls. The challenges go first, because the happiness
 * step stores its dialog in the challenges manager made there. The Builder is gone by the time a
 * player taps, so tap handlers hold Refs of their own and look the target up at the tap.
 */
#include "progression/reward_screens.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/achievment_and_mission_manager.h"
#include "progression/challenges.h"
#include "progression/daily_happiness.h"
#include "progression/events_manager.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_screen_helpers.h"
#include "progression/upgrades_and_level_ui.h"

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Text;
using platform::Vec3;
using C = GameConstants;

namespace {

// ================================================================================================
// Designer values. Positions are world positions on the map's 1920 x 1080 screen (origin in the
// middle, y up); pictures are sprite names of the map's atlas.
// ================================================================================================

// ---- The top bar's two buttons, below the missions and news buttons.
constexpr Vec3 kChallengesButtonAt = {860, -150, 0};
// 160 below the challenges button, which sits at y -150; move the two together to keep that gap.
constexpr Vec3 kHappinessButtonAt = {860, -310, 0};

// ---- Challenges: one row each, in list order (the row's name prefixes its saved keys). A row
// pays 3, 5 and 10 of its kind at its three targets, plus as many gems through the fly-in.
struct ChallengeRow {
  const char* name;
  ChallengeType type;
  RewardType reward;
  // In rising order; the three numbers become the row's targetValue1, targetValue2 and
  // targetValue3.
  int targets[3];
  const char* startDes;
  const char* endDes;
};
// A row's place in this list sets both its height on screen and its achIndexNo, which is its index
// plus 1. Inserting a row in the middle therefore renumbers and moves down the ones after it:
// StarChef, at index 2, has number 3. The reward kinds used here are ones reward_credit::challenge
// can credit; for extra time and extra customers that means the names ending in Rv.
const std::vector<ChallengeRow> kChallengeRows = {
    {"DishServer", ChallengeType::ServeDishes, RewardType::Gems, {50, 150, 400}, "Serve", "dishes"},
    {"LikeCollector", ChallengeType::GetLikes, RewardType::Coins, {20, 60, 150}, "Earn", "likes"},
    {"StarChef",
     ChallengeType::CompleteLevel3Star,
     RewardType::Gems,
     {3, 10, 25},
     "Win the third job of",
     "levels"},
    {"KeepPlayingChef",
     ChallengeType::KeepPlaying,
     RewardType::Gems,
     {3, 6, 9},
     "Play on",
     "days in a row"},
    {"BurgerMaster",
     ChallengeType::ServeBurger,
     RewardType::CupCake,
     {30, 100, 250},
     "Serve",
     "burgers"},
    {"SteakMaster",
     ChallengeType::ServeSteak,
     RewardType::NoBurn,
     {30, 100, 250},
     "Serve",
     "steaks"},
    {"TacoMaster",
     ChallengeType::ServeTaco,
     RewardType::Autoserve,
     {30, 100, 250},
     "Serve",
     "tacos"},
    {"ChickenMaster",
     ChallengeType::ServeChicken,
     RewardType::Candies,
     {30, 100, 250},
     "Serve",
     "chicken dishes"},
    {"CrabMaster",
     ChallengeType::ServeCrab,
     RewardType::DoubleCoins,
     {30, 100, 250},
     "Serve",
     "crabs"},
    {"IceCreamMaster",
     ChallengeType::ServeIceCream,
     RewardType::NoAngry,
     {30, 100, 250},
     "Serve",
     "ice creams"},
    {"TimeTaker",
     ChallengeType::UseMoreTimePowerUp,
     RewardType::ExtraTimeRv,
     {1, 3, 10},
     "Take more time",
     "times"},
    {"CrowdPleaser",
     ChallengeType::UseMoreCustomerPowerUp,
     RewardType::ExtraCustomerRv,
     {1, 3, 10},
     "Call more customers",
     "times"},
    // Nothing counts collected daily rewards yet: this row waits at its first target.
    {"DailyCollector",
     ChallengeType::CollectDailyRewardsTimeInARow,
     RewardType::Gems,
     {3, 5, 7},
     "Collect the daily reward",
     "days in a row"},
};
// Handed to each challenge row as a whole. The picture a row starts with, trophyEmpty, is not part
// of the list.
const std::array<std::string, 3> kTrophies = {"trophyBronze", "trophySilver", "trophyGold"};
// With 13 rows the last one lies at 300 - 140 * 12 = -1380, far below the screen's bottom edge at
// -540, so the list depends on its scroll bar.
constexpr float kChallengeRowStep = 140;
constexpr Vec3 kFirstChallengeRowAt = {0, 300, 0};
constexpr Vec3 kUnlockBannerAt = {0, 420, 0};

// ---- Happiness tasks: three sets of four (set s = rows 4s to 4s + 3); each task pays 50 coins,
// which its card shows.
const std::vector<HappinessTasks> kHappinessTasks = {
    {"Stretch your arms", 50, 10, false},       {"Read a kind word", 50, 8, true},
    {"Drink a glass of water", 50, 15, false},  {"Smile at the kitchen", 50, 6, true},
    {"Take three deep breaths", 50, 10, false}, {"Read a chef's wisdom", 50, 8, true},
    {"Tidy the counter", 50, 12, false},        {"Hum a happy tune", 50, 6, true},
    {"Rest your eyes", 50, 10, false},          {"Read a cheerful note", 50, 8, true},
    {"Roll your shoulders", 50, 12, false},     {"Think of a favourite dish", 50, 6, true},
};
const std::vector<std::string> kQuotes = {
    "A happy cook makes happy food.",
    "Every dish starts with one small step.",
    "Slow down, breathe, and taste the moment.",
    "The best kitchens run on kindness.",
    "Today's burnt toast is tomorrow's lesson.",
    "Share a smile; it costs nothing and feeds everyone.",
};
// Gems of the three chests (each paid twice: at once and by the fly-in) and where their tips show.
constexpr std::array<int, 3> kChestGems = {5, 10, 20};
// Entry n belongs with kChestGems[n]. The build loops over the two arrays separately, so a change
// in the number of chests must be made in both.
constexpr std::array<Vec3, 3> kChestsAt = {{{-300, -300, 0}, {0, -300, 0}, {300, -300, 0}}};
// Added to a chest's y for its tip: a chest at -300 has its tip at -180.
constexpr float kTipAbove = 120;
// Four cards stand at x -330, -110, 110 and 330, centred on the screen. Another number of cards
// needs a new first position to stay centred.
constexpr float kTaskCardStep = 220;
constexpr Vec3 kFirstTaskCardAt = {-330, 100, 0};

// ---- Missions panel: two tabs; each row names the counter it shows (the handler's counters are
// stored under these names).
struct MissionRow {
  std::string_view name;
  const char* description;
  float total;
  int gems, coins;
};
// Where a description spells out a number, it repeats the row's total by hand: "Serve 20 drinks"
// goes with 20. Change both together. Rows appear in this order, from the top down.
const std::vector<MissionRow> kMissionRows = {
    {C::Out_of_Coins, "Throw something away before earning a coin", 3, 2, 50},
    {C::Hot_Summer_Cold_Winter, "Serve 20 drinks", 20, 3, 100},
    {C::Food_on_Fire, "Let 10 dishes burn", 10, 2, 50},
    {C::Good_Day, "Have 5 good days in the kitchen", 5, 3, 100},
    {C::Being_Lazy, "Take it easy 10 times", 10, 2, 50},
};
// These follow the same rules as the missions, but seven rows is the limit for the present
// spacing; missionRow shows the sum.
const std::vector<MissionRow> kAchievementRows = {
    {C::Nonstop_Cooking_Chef, "Cook 50 dishes without a break", 50, 5, 200},
    {C::Customers_Satisfaction, "Make 100 customers happy", 100, 5, 200},
    {C::Bonus_Customer, "Serve 25 bonus customers", 25, 5, 200},
    {C::Rewarded_Chef, "Win 10 rewards", 10, 5, 200},
    {C::Famous_Restaurant_in_Town, "Welcome 500 customers", 500, 10, 500},
    {C::Popular_Restaurant, "Welcome 1000 customers", 1000, 10, 500},
    {C::Delicious_Crabs, "Serve 200 crabs", 200, 10, 500},
};
// Index 0 is the look of the open tab, index 1 that of the other. The panel receives the same
// array, so the order matters there too.
const std::array<std::string, 2> kTabLooks = {"tabSelected", "tabUnselected"};
constexpr float kMissionRowStep = 120;

// ================================================================================================

class Builder {
 public:
  // Keeps a reference to the parts, not a copy, so they must outlive the Builder.
  explicit Builder(const RewardScreenParts& p) : p_(p), e_(platform::engine()) {}

  // buildChallenges has to run before buildHappiness, which writes through challenges_; the other
  // way round that pointer would still be null.
  void build() {
    e_.createObject("EventsManager").addComponent<EventsManager>();
    buildChallenges();
    buildHappiness();
    buildMissions();
  }

 private:
  const RewardScreenParts& p_;
  platform::Engine& e_;
  // Null until buildChallenges sets it; the challenge rows and the happiness dialog use it after
  // that.
  ChallengesManager* challenges_ = nullptr;

  // `at` is a world position, not an offset from the parent. Left out, it puts the object in the
  // middle of the screen even under a parent that stands elsewhere, which is why children of rows,
  // cards and chests are given their parent's place again.
  GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}) {
    GameObject& o = e_.createObject(name, parent);
    o.setPosition(at);
    return o;
  }
  // Stands at its parent's position. Most labels start empty and are reached later through the
  // pointer returned here.
  Text* text(GameObject& parent, const std::string& name, const std::string& shown = {}) {
    return object(name, &parent, parent.position()).addComponent<Text>(shown);
  }
  // A tappable picture named after itself; at its parent's place unless `at` says otherwise.
  GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap,
                     std::optional<Vec3> at = std::nullopt) {
    GameObject& o = object(name, &parent, at.value_or(parent.position()));
    // The sprite name comes from the object's name, so renaming a button also changes its picture:
    // "Close" shows "CloseButton".
    o.addComponent<Image>(name + "Button");
    o.addComponent<platform::Button>()->addListener(std::move(onTap));
    return o;
  }
  // Returns the object it was given, so a creation call can be wrapped in it and still yield the
  // reference.
  GameObject& hidden(GameObject& o) {
    o.setActive(false);
    return o;
  }
  // A container of its own that covers the map while its dialog is open.
  GameObject& container(const std::string& name) {
    // Hangs on the canvas rather than in the map dialogs' shared container, so it can be shown and
    // hidden apart from the dialogs there.
    GameObject& box = object(name, p_.canvas);
    box.addComponent<Image>("dialogShade");
    box.addComponent<platform::Blocker>();
    return hidden(box);
  }
  // Starts switched off, with a picture named after the dialog: "Challenges" shows
  // "ChallengesPanel".
  GameObject& dialog(GameObject& box, const std::string& name) {
    GameObject& d = object(name, &box);
    d.addComponent<Image>(name + "Panel");
    return hidden(d);
  }
  // For dialogs in the shared container, which the map screen closes. The task and missed-day
  // windows have containers of their own and close through DailyHappinessManager instead.
  std::function<void()> closeWithCross(GameObject& d) {
    Ref<UpgradesAndLevelUI> ui = p_.ui;
    Ref<GameObject> ref = &d;
    return [ui, ref] {
      if (UpgradesAndLevelUI* screen = ui.get()) screen->clickOnCrossOfDialogues(ref);
    };
  }

  // ------------------------------------------------------------------------------ challenges

  void buildChallenges() {
    // On an object without a parent, not inside the dialog, which starts switched off.
    challenges_ = object("ChallengesManager", nullptr).addComponent<ChallengesManager>();
    GameObject& d = dialog(*p_.dialogs, "Challenges");
    challenges_->achDialogue = &d;
    // The fly-in hides every child of the dialog but the first when it lands: the content.
    GameObject& content = object("Content", &d);
    // Rows, scroll bar and Close all go under Content. Placed directly under the dialog, they
    // would be among the children the fly-in hides.
    GameObject& list = object("List", &content);
    challenges_->achievementScrollBar =
        object("Scroll", &content).addComponent<platform::Scrollbar>();
    for (size_t i = 0; i < kChallengeRows.size(); ++i) challengeRow(list, kChallengeRows[i], i);
    button(content, "Close", closeWithCross(d));

    // The gem counter is looked up by name in the top bar. If there is none, Gems_Position keeps
    // its default.
    if (GameObject* gems = p_.ui->uiHut ? p_.ui->uiHut->find("Gems") : nullptr)
      challenges_->Gems_Position = gems;
    challenges_->GemImage = [](GameObject& icon) { icon.addComponent<Image>("gem"); };

    // A child of the canvas, so the banner can show while the challenges dialog is closed.
    GameObject& banner = hidden(object("Challenge Unlocked", p_.canvas, kUnlockBannerAt));
    banner.addComponent<Image>("challengeUnlockedBanner");
    challenges_->achUnlockPanel = &banner;
    challenges_->achText = text(banner, "Text");
    Ref<ChallengesManager> m = challenges_;
    button(banner, "Close", [m] {
      if (ChallengesManager* x = m.get()) x->CrossAchUnlock();
    });

    GameObject& open = button(
        *p_.ui->uiHut, "Challenges",
        [m] {
          if (ChallengesManager* x = m.get()) x->OpenAchievements();
        },
        kChallengesButtonAt);
    // Given the button's world position again; as a child with no position it would land in the
    // middle of the screen.
    GameObject& dot = hidden(object("Dot", &open, kChallengesButtonAt));
    dot.addComponent<Image>("notificationDot");
    challenges_->notificationIcon = &dot;
  }

  void challengeRow(GameObject& list, const ChallengeRow& r, size_t i) {
    // Row 0 is at y 300, row 1 at 160, row 2 at 20. The row's parts are created at the same place.
    const Vec3 at = {kFirstChallengeRowAt.x, kFirstChallengeRowAt.y - kChallengeRowStep * float(i),
                     0};
    GameObject& o = object(r.name, &list, at);
    o.addComponent<Image>("challengeRow");
    auto* row = o.addComponent<Challenge>();
    row->manager = challenges_;
    row->challengeType = r.type;
    row->rewardType = r.reward;
    row->targetValue1 = r.targets[0];
    row->targetValue2 = r.targets[1];
    row->targetValue3 = r.targets[2];
    // Counts from 1, unlike the row's index in the manager's list.
    row->achIndexNo = int(i) + 1;
    row->startDes = r.startDes;
    row->endDes = r.endDes;
    row->trophy = object("Trophy", &o, at).addComponent<Image>("trophyEmpty");
    row->trophies = kTrophies;
    GameObject& stars = object("Stars", &o, at);
    // Star s + 1 goes into fillStars[s], hidden at first.
    for (size_t s = 0; s < 3; ++s) {
      GameObject& star = hidden(object("Star " + std::to_string(s + 1), &stars, at));
      star.addComponent<Image>("challengeStar");
      row->fillStars[s] = &star;
    }
    row->challengeDesTargetValue = text(o, "Description");
    GameObject& bar = object("Bar", &o, at);
    bar.addComponent<Image>("challengeBarBack");
    row->fillBar = &bar;
    row->progressBar = object("Fill", &bar, at).addComponent<Image>("challengeBarFill");
    row->achievedTargetValueTxt = text(bar, "Achieved");
    row->targetValueTxt = text(bar, "Target");
    GameObject& buttons = object("Buttons", &o, at);
    row->buttons = &buttons;
    row->rewardTxt = text(buttons, "Reward");
    Ref<Challenge> self = row;
    // Hidden at first. The handler holds this row's own Ref, so each Claim button pays its own
    // challenge.
    row->claimBtn = &hidden(button(buttons, "Claim", [self] {
      if (Challenge* c = self.get()) c->ClaimReward();
    }));
    GameObject& done = hidden(object("Completed", &o, at));
    done.addComponent<Image>("challengeCompleted");
    row->completed = &done;
    // Added in table order, so index i here is the row whose achIndexNo is i + 1.
    challenges_->challenges.emplace_back(row);
  }

  // ------------------------------------------------------------------------------ happiness

  void buildHappiness() {
    GameObject& d = dialog(*p_.dialogs, "Happiness");
    challenges_->DailyHappinessDialogue = &d;
    // The manager keeps the day from the scene's start, whether or not its dialog is open.
    auto* m = object("DailyHappinessManager", nullptr).addComponent<DailyHappinessManager>();
    m->happinessTasksList = kHappinessTasks;
    m->quotes = kQuotes;
    // Chest n's gems get the same index as its TreasureReward and its tip place below; the tap on
    // a chest passes only that index.
    for (size_t n = 0; n < kChestGems.size(); ++n) m->treasurePopUpRewardValues[n] = kChestGems[n];

    GameObject& taskBox = container("HappinessTaskBox");
    GameObject& sub = dialog(taskBox, "Happiness Task");
    m->dailyHappinessSubDialogue = &sub;
    m->titleTxtInSubPopUp = text(sub, "Title");
    // Timer and quote are two parts of the same task window. Both are built here, and the manager
    // gets a reference to each with its text.
    GameObject& timer = object("Timer", &sub);
    m->timerTaskUi = &timer;
    m->timerText = text(timer, "Time");
    GameObject& quote = object("Quote", &sub);
    m->quoteTaskUi = &quote;
    m->quoteText = text(quote, "Text");
    Ref<DailyHappinessManager> mgr = m;
    Ref<GameObject> subRef = &sub;
    button(sub, "Close", [mgr, subRef] {
      if (DailyHappinessManager* x = mgr.get()) x->CrossHappinessSubDialogue(subRef);
    });

    GameObject& messageBox = container("HappinessMessageBox");
    GameObject& message = dialog(messageBox, "Missed Day");
    text(message, "Text", "You missed a day! Your treasure chests start again.");
    m->popupMessage = &message;
    button(message, "Close", [mgr, subRef] {
      if (DailyHappinessManager* x = mgr.get()) x->CrossHappinessSubDialogue(subRef);
    });

    // One card for each task of the day. The cards don't carry a task text here; the manager has
    // the whole task list and the cards in order from left to right.
    for (int i = 0; i < DailyHappinessManager::kTasksPerDay; ++i) {
      const Vec3 at = {kFirstTaskCardAt.x + kTaskCardStep * float(i), kFirstTaskCardAt.y, 0};
      GameObject& card = object("Task " + std::to_string(i + 1), &d, at);
      card.addComponent<Image>("happinessCard");
      auto* task = card.addComponent<DailyHappinessTask>();
      task->happinessManager = m;
      task->rewardValueText = text(card, "Reward");
      task->doneBtnSprites = "happinessDone";
      task->startBtbSprite = "happinessStart";
      Ref<DailyHappinessTask> self = task;
      // All cards open the same task window: each handler passes the shared subRef along with its
      // own task.
      GameObject& start = button(
          card, "Start",
          [self, subRef] {
            if (DailyHappinessTask* t = self.get()) t->showDialogue(subRef);
          },
          at);
      text(start, "Label", "Start");
      task->startBtn = &start;
      m->dailyHappinessActiveTasks.emplace_back(task);
    }

    m->treasureRewardFillBar = object("Chest Bar", &d).addComponent<Image>("happinessBar");
    for (size_t n = 0; n < kChestsAt.size(); ++n) {
      GameObject& chest = object("Chest " + std::to_string(n + 1), &d, kChestsAt[n]);
      chest.addComponent<Image>("treasureChest");
      auto* reward = chest.addComponent<TreasureReward>();
      reward->setEnabled(false);  // switched on, it opens
      GameObject& opening = hidden(object("Opening", &chest, kChestsAt[n]));
      opening.addComponent<Image>("treasureChestOpening");
      reward->gemBoxAnimDailogue = &opening;
      // Copied into the handler by value, so each chest keeps its own number after the loop has
      // moved on.
      const int which = int(n);
      chest.addComponent<platform::Button>()->addListener([mgr, which] {
        if (DailyHappinessManager* x = mgr.get()) x->ShowTreasureRewardPopUp(which);
      });
      m->treasureRewards.emplace_back(reward);
      // An empty object that only marks a position: the single tip below serves all the chests,
      // and these are the places it can take.
      m->treasurePopUpPosReferences.emplace_back(
          &object("Tip Place " + std::to_string(n + 1), &d,
                  {kChestsAt[n].x, kChestsAt[n].y + kTipAbove, 0}));
    }
    GameObject& tip = hidden(object("Chest Tip", &d));
    tip.addComponent<Image>("treasureTip");
    m->treasurePopUp = &tip;
    m->treasureRewardText = text(tip, "Gems");
    button(d, "Close", closeWithCross(d));

    Ref<GameObject> dialogRef = &d;
    // This button opens the dialog directly through map_screen, while the challenges button goes
    // through its manager.
    button(
        *p_.ui->uiHut, "Happiness",
        [dialogRef] {
          map_screen::sound().buttonSound(1);
          map_screen::openDialog(dialogRef, 1.1f, 0.95f);
        },
        kHappinessButtonAt);
  }

  // ------------------------------------------------------------------------------ missions

  void buildMissions() {
    // The dialog belongs to the map screen, and only its contents are added here. Without it the
    // missions are left out, but the two screens built before it stay.
    GameObject* d = p_.ui->missionAndAchievmentDialogue.get();
    if (!d) return;
    auto* panel = d->addComponent<AchievmentAndMissionManager>();
    panel->levelAnUpgradeManager = p_.hub;
    panel->whiteAndBlackSprites = kTabLooks;
    const std::array<std::pair<const char*, const std::vector<MissionRow>*>, 2> tabs = {
        {{"Missions", &kMissionRows}, {"Achievements", &kAchievementRows}}};
    Ref<AchievmentAndMissionManager> self = panel;
    // The number t ties a tab together: its button passes it to clickOnEnableMode, and its picture
    // and its list are stored at that index. Add to both lists in the same pass to keep them in
    // step.
    for (size_t t = 0; t < tabs.size(); ++t) {
      const int number = int(t);
      GameObject& tab = button(*d, std::string(tabs[t].first) + " Tab", [self, number] {
        if (AchievmentAndMissionManager* x = self.get()) x->clickOnEnableMode(number);
      });
      // Replaces the picture button() chose from the tab's name. The first tab starts as the open
      // one, matching the list left active below.
      tab.getComponent<Image>()->setSprite(kTabLooks[t == 0 ? 0 : 1]);
      panel->achievmentsAndMissionsImages.emplace_back(tab.getComponent<Image>());
      GameObject& list = object(std::string(tabs[t].first) + " List", d);
      list.setActive(t == 0);
      panel->achievmentsAndMissions.emplace_back(&list);
      for (size_t i = 0; i < tabs[t].second->size(); ++i)
        missionRow(list, (*tabs[t].second)[i], i, *panel);
    }
  }

  void missionRow(GameObject& list, const MissionRow& r, size_t i,
                  AchievmentAndMissionManager& panel) {
    // Both lists use the same places, as one is hidden at the start. The seventh row is at 250 -
    // 120 * 6 = -470; an eighth would be at -590, below the screen's edge at -540, and this panel
    // gets no scroll bar here.
    const Vec3 at = {0, 250 - kMissionRowStep * float(i), 0};
    GameObject& o = object("Row " + std::to_string(i + 1), &list, at);
    o.addComponent<Image>("missionRow");
    auto* row = o.addComponent<Achievment>();
    row->achievmentAnMissionManager = &panel;
    // The first string is the counter's stored name as well as a label, so rewording it would
    // point the row at another counter.
    row->nameAndDiscription = {std::string(r.name), r.description};
    row->total = r.total;
    row->gemsReward = r.gems;
    row->coinsReward = r.coins;
    row->nameOfAcievmentOrMission = text(o, "Name");
    row->discription = text(o, "Description");
    row->statusText = text(o, "Status");
    // Gems first, then coins.
    row->gemsAndCoindReward = {text(o, "Gems"), text(o, "Coins")};
    row->filler = object("Bar", &o, at).addComponent<Image>("missionBar");
    Ref<Achievment> self = row;
    row->claimButton = &hidden(button(o, "Claim", [self] {
      if (Achievment* a = self.get()) a->clickOnClaimButton();
    }));
    // Rows of both tabs share this one list: the five missions take indexes 0 to 4, the seven
    // achievements 5 to 11.
    panel.achivemnets.emplace_back(row);
  }
};

}  // namespace

void buildRewardScreens(const RewardScreenParts& parts) {
  // Tested before anything is created, so a missing part leaves no half-built screen. The hub is
  // not needed for building; it is only passed on to the missions panel.
  if (!parts.ui || !parts.canvas || !parts.dialogs || !parts.ui->uiHut) return;
  Builder(parts).build();
}
