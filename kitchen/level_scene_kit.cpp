/*
 * Builds a level's scene piece by piece: managers, counter and customers, interface, result
 * screen, rescue items, tutorial props and the parts of trays, stoves, plates and machines. Nearly
 * every piece comes from object(), which records it in built_ so that named() can find it again
 * later. The steps share member pointers, so order matters: wireManagers sets the machine manager
 * that addMakerPieces needs, and buildInterface sets the canvas and interface used by buildResult,
 * carryTicket and buildRescueItems. wireTutorial looks objects up by name and therefore comes
 * after whatever it points at.
 */
#include "kitchen/level_scene_kit.h"

#include <array>

#include "kitchen/combo.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/exit_dialog.h"
#include "kitchen/game_complete.h"
#include "kitchen/plate_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/tutorial.h"
#include "kitchen/ui_manager.h"
#include "platform/view.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vec3;

namespace {

// The in-level dialogs, in the order of the interface fields they fill (and of their buttons'
// wiring below).
constexpr std::array<const char*, 9> kDialogs = {
    "PauseDialog",       "RateDialog", "WarningDialog", "SecondChanceDialog", "BuyCandiesDialog",
    "BuyCupcakesDialog", "ExitDialog", "ShopDialog",    "FreeGemsDialog"};

// ---- Where the interface every restaurant shares sits on screen, and the sizes its pictures
// take where their widget kind's default would not do. Offsets are from the object's parent.
using platform::Extent;
constexpr Vec3 kClockAt = {-800, 480, 0};
constexpr Vec3 kTargetBarAt = {-120, 480, 0};
constexpr Vec3 kComboAt = {420, 480, 0};
// The lights are 36 wide, so a step of 44 leaves a gap of 8 between neighbours.
constexpr float kComboLightStep = 44;
constexpr Vec3 kPauseButtonAt = {880, 480, 0};
constexpr Vec3 kInstantCookAt = {880, 350, 0};
constexpr Extent kHudIcon = {70, 70};
constexpr Extent kHudNumber = {140, 60};
constexpr Extent kRoundButton = {100, 100};
constexpr Extent kTargetFill = {300, 26};
constexpr Extent kDialogPanel = {900, 560};
constexpr float kDialogButtonsY = -180;  // the row of a dialog's buttons
constexpr float kDialogButtonStep = 250;
// The result's two buttons stand wide apart, the win's next button between them.
constexpr float kResultButtonStep = 600;
constexpr Extent kDialogueBar = {720, 110};
constexpr Extent kHand = {80, 80};
constexpr Extent kRescueItem = {100, 100};
constexpr Vec3 kRescueCountAt = {40, -40, 0};
constexpr Extent kSmallNumber = {70, 40};
constexpr Extent kTimerRing = {70, 70};  // a stove's or machine's progress ring
// A customer: the figure, its order box beside it (one slot under the other) and the patience
// bar under it.
constexpr Extent kCustomerFigure = {140, 200};
constexpr Vec3 kOrderBoxAt = {125, 60, 0};
// Negative because slots are stacked downwards: slot 0 sits at the box's origin, slot 2 at -140.
constexpr float kOrderSlotStep = -70;
constexpr Extent kOrderPicture = {80, 60};
constexpr Extent kServedTick = {40, 40};
constexpr Vec3 kPatienceBarAt = {0, -125, 0};
constexpr Extent kPatienceBar = {140, 18};
constexpr Vec3 kCoinTextAt = {0, 120, 0};
// The texts and pictures the dialogs fill, by the object's name.
using platform::Spot;
// Each name must match the one given to text() or image() in buildInterface. The array size is
// written out, so change it together with the rows: too few rows would leave blank entries at the
// end.
constexpr std::array<Spot, 8> kDialogSpots = {{
    {"PauseTitle", {0, 200, 0}, {700, 70}},
    {"WarningHeading", {0, 200, 0}, {700, 70}},
    {"WarningText", {60, 60, 0}, {560, 56}},
    {"WarningIcon", {-320, 60, 0}, {110, 110}},
    {"WarningPacks", {0, -60, 0}, {400, 50}},
    {"SecondChanceText", {60, 60, 0}, {560, 56}},
    {"SecondChanceIcon", {-320, 60, 0}, {110, 110}},
    {"SecondChancePacks", {0, -60, 0}, {400, 50}},
}};
// WinTitle and FailTitle take the same spot, as do FailCoins and ComboCoins, so the two of a pair
// would overlap if shown together. Next is the one button listed here, since it hangs on the
// result canvas and not on a dialog, where rowOfButtons would place it.
constexpr std::array<Spot, 14> kResultSpots = {{
    {"WinTitle", {0, 210, 0}, {700, 80}},
    {"FailTitle", {0, 210, 0}, {700, 80}},
    {"Round", {0, 110, 0}, {140, 140}},
    {"Character", {-330, 60, 0}, {160, 220}},
    {"FailTaskIcon", {-90, 110, 0}, {90, 90}},
    {"FailSideIcon", {90, 110, 0}, {90, 90}},
    {"Reached", {-90, 20, 0}, {160, 56}},
    {"Target", {90, 20, 0}, {160, 56}},
    {"Coins", {0, 20, 0}, {300, 56}},
    {"FailCoins", {0, -40, 0}, {300, 56}},
    {"ComboCoins", {0, -40, 0}, {300, 50}},
    {"Keys", {-130, -100, 0}, {200, 50}},
    {"Gems", {130, -100, 0}, {200, 50}},
    {"Next", {0, kDialogButtonsY, 0}, {260, 90}},
}};

// Adds to the position the object already has, so a second call moves it further. The children
// made by text(), image() and button() start on their parent, which makes the offset count from
// the parent.
void place(GameObject& o, Vec3 offset, Extent size) {
  o.setLocalPosition(o.localPosition() + offset);
  o.setSize(size);
}

// A dialog's buttons side by side in one row under its texts.
void rowOfButtons(GameObject& dialog, float step = kDialogButtonStep) {
  // Only direct children that carry a Button are gathered; texts and pictures keep their places.
  // The row follows child order, which is the order in which the buttons were created.
  std::vector<GameObject*> buttons;
  for (size_t i = 0; i < dialog.childCount(); ++i)
    if (dialog.child(i)->getComponent<platform::Button>()) buttons.push_back(dialog.child(i));
  // Centres the row on the dialog. With the step of 250, two buttons stand at -125 and 125, three
  // at -250, 0 and 250. For a dialog without buttons the loop below places nothing.
  const float first = -step * float(buttons.size() - 1) / 2;
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setLocalPosition({first + step * float(i), kDialogButtonsY, 0});
}

}  // namespace

// The first of a kind keeps the bare name and later ones get their rank: "Stove", then "Stove 1",
// "Stove 2". A lookup through named() has to use the same form.
std::string LevelSceneKit::ranked(const std::string& kind, int rank) {
  return rank == 0 ? kind : kind + " " + std::to_string(rank);
}

// One picture name for each upgrade level, 0 to 2, with the level as the index: the prefix
// "bunTray" gives "bunTray0", "bunTray1" and "bunTray2".
std::vector<std::string> LevelSceneKit::perLevel(const std::string& prefix) {
  return {prefix + "0", prefix + "1", prefix + "2"};
}

// The position is set after parenting and is a world position, so the parent's own position is not
// added. Callers that want an offset from the parent pass parent.position() plus the offset. The
// engine holds the object; built_ keeps only a plain pointer to it.
GameObject& LevelSceneKit::object(const std::string& name, GameObject* parent, Vec3 at) {
  GameObject& o = engine_.createObject(name, parent);
  o.setPosition(at);
  built_.push_back(&o);
  return o;
}

// Returns the earliest built object of that name, or null. Names such as "Buy", "Number" and
// "Lock" occur more than once, so only the first of them can be reached this way. Parts made with
// addChild, such as a customer's order box, are not in built_ and are not found.
GameObject* LevelSceneKit::named(const std::string& name) const {
  for (GameObject* o : built_)
    if (o->name() == name) return o;
  return nullptr;
}

Text* LevelSceneKit::text(GameObject& parent, const std::string& name) {
  return object(name, &parent, parent.position()).addComponent<Text>();
}

Image* LevelSceneKit::image(GameObject& parent, const std::string& name,
                            const std::string& sprite) {
  return object(name, &parent, parent.position()).addComponent<Image>(sprite);
}

// The name does double duty: "Continue" is both the object and, with the suffix, the picture
// "ContinueButton". Renaming a button therefore changes its picture, and buttons of the same name
// on different dialogs share one.
platform::Button* LevelSceneKit::button(GameObject& parent, const std::string& name,
                                        std::function<void()> onTap) {
  GameObject& o = object(name, &parent, parent.position());
  o.addComponent<Image>(name + "Button");
  auto* b = o.addComponent<platform::Button>();
  b->addListener(std::move(onTap));
  return b;
}

// Returns the inner panel, not the outer box that carries the Blocker. Both start switched off, so
// whoever opens the dialog has to turn on the panel's parent as well as the panel.
GameObject* LevelSceneKit::dialog(GameObject& parent, const std::string& name) {
  GameObject& box = object(name + "Box", &parent);
  box.addComponent<platform::Blocker>();
  GameObject& d = object(name, &box);
  d.addComponent<Image>("dialogPanel");
  d.setSize(kDialogPanel);
  d.setActive(false);
  box.setActive(false);
  return &d;
}

// The table and the customer, stove, item, plate and holder managers must exist already; the
// machine manager and the dustbin are created here. Links run both ways, so that each manager
// wired here reaches the others through the table. The table's interface and rescue manager are
// filled in later by buildInterface and buildRescueItems.
void LevelSceneKit::wireManagers() {
  makers_ = object("MakerManager", nullptr).addComponent<MakerManager>();
  auto* bin = object("Dustbin", nullptr, values_.binAt).addComponent<Dustbin>();
  customers_->table = table_;
  stoves_->table = table_;
  items_->table = table_;
  plates_->table = table_;
  makers_->table = table_;
  bin->table = table_;
  table_->customerManager = customers_;
  table_->stoveManager = stoves_;
  table_->itemManager = items_;
  table_->plateManager = plates_;
  table_->readyToServeItemHolderManager = holders_;
  table_->makerManager = makers_;
  table_->dustbin = bin;
}

// The callback decides which kind of customer component goes on the object. It runs once per
// figure, when the object has only its "Figure" child, and must return a customer, because the
// result is used at once.
void LevelSceneKit::buildCounterWith(const std::function<Customer*(GameObject&)>& addCustomer) {
  const LevelSceneValues::Counter& v = values_.counter;
  GameObject& exit = object("Exit", nullptr, v.exit);
  GameObject& waiting = object("WaitingPoint", nullptr, v.waitingPoint);
  // The order of the places in the values becomes their index in customerStayPosition.
  for (size_t p = 0; p < v.places.size(); ++p) {
    GameObject& o = object("Place " + std::to_string(p), nullptr, v.places[p]);
    auto* place = o.addComponent<CustomerStayPosition>();
    place->customerManager = customers_;
    place->timeToReachPosition = v.walkInSeconds;
    place->timeToOutPosition = v.walkOutSeconds;
    customers_->customerStayPosition.emplace_back(place);
  }
  for (int i = 0; i < v.customerFigures; ++i) {
    GameObject& o = object("Customer " + std::to_string(i), nullptr, v.waitingPoint);
    GameObject& figure = o.addChild("Figure");
    // Odd numbers are men and even ones women, starting with a woman at 0. The isMan flag below
    // uses the same test; change both together or picture and flag disagree.
    figure.addComponent<Image>(i % 2 == 1 ? "customerMan" : "customerWoman");
    figure.setSize(kCustomerFigure);
    Customer* c = addCustomer(o);
    c->customerManager = customers_;
    // The order is fixed by index: 0 is the exit, 1 the waiting point.
    c->positionsOfCustomer = {&exit, &waiting};
    c->isMan = i % 2 == 1;
    GameObject& box = o.addChild("OrderBox");
    box.setLocalPosition(kOrderBoxAt);
    box.setActive(false);
    c->orderBox = &box;
    for (int s = 0; s < v.orderSlots; ++s) {
      GameObject& slot = box.addChild("Slot " + std::to_string(s));
      slot.setLocalPosition({0, kOrderSlotStep * float(s), 0});
      for (int k = 0; k < v.orderSlotPictures; ++k) {
        GameObject& picture = slot.addChild("Picture " + std::to_string(k));
        picture.addComponent<Image>();
        picture.setSize(kOrderPicture);
      }
      // The tick is added after the pictures, so it is the slot's last child: with three pictures
      // they are children 0 to 2 and the tick is child 3. Adding a child before the pictures would
      // shift those indexes.
      slot.addChild("Served").addComponent<Image>(v.servedTick);
      slot.find("Served")->setSize(kServedTick);
      // The children are switched off as well as the slot, so turning a slot on shows nothing
      // until a picture in it is turned on too.
      for (size_t k = 0; k < slot.childCount(); ++k) slot.child(k)->setActive(false);
      slot.setActive(false);
      c->orders.emplace_back(&slot);
    }
    GameObject& frame = o.addChild("BarFrame");
    frame.setLocalPosition(kPatienceBarAt);
    frame.setActive(false);
    // The bar starts with the first picture of the list, which therefore needs at least one entry.
    c->patienceBar = frame.addChild("Bar").addComponent<Image>(v.patienceBars[0]);
    frame.find("Bar")->setSize(kPatienceBar);
    c->patienceBars = v.patienceBars;
    c->imagesOfTarget = v.taskIcons;
    c->comboSprites = v.comboSprites;
    GameObject& coinText = o.addChild("CoinText");
    coinText.setLocalPosition(kCoinTextAt);
    coinText.setActive(false);
    c->coinsCollectText = coinText.addComponent<Text>();
    // Switched off last, once all its parts are attached. The figures are built once here and
    // collected in the customer manager's list in number order.
    o.setActive(false);
    customers_->customer.emplace_back(c);
  }
}

// Sets canvas_, ui_ and pauseButton_, which later steps use without checking, so it has to run
// before them. It also gives the table its interface.
void LevelSceneKit::buildInterface() {
  const LevelSceneValues::Interface& v = values_.ui;
  canvas_ = &object("Canvas", nullptr);
  GameObject& canvas = *canvas_;
  ui_ = canvas.addComponent<UiMAnager>();
  ui_->table = table_;
  ui_->isInTable = true;
  table_->uiManager = ui_;
  ui_->gamePlayUI = &object("GamePlayUI", &canvas);
  std::vector<GameObject*> dialogs;
  for (const char* name : kDialogs) dialogs.push_back(dialog(canvas, name));
  // The indexes follow kDialogs. Inserting a dialog in the middle of that list means renumbering
  // these lines and the ones in buildDialogButtons.
  ui_->pauseDialogue = dialogs[0];
  ui_->rateDialogue = dialogs[1];
  ui_->warningDialogue = dialogs[2];
  ui_->secondChanceDialogue = dialogs[3];
  ui_->buyDazllerDialogue = dialogs[4];
  ui_->buyCupcakerDialogue = dialogs[5];
  ui_->exitDialogue = dialogs[6];
  ui_->shopDialogue = dialogs[7];
  buildDialogButtons(dialogs);
  // Runs after buildDialogButtons has laid out the rows, so buttons added by this builder keep the
  // places it gives them. Without a builder the shop holds just its Close button.
  if (const auto& fill = services::shopDialogBuilder()) fill(*dialogs[7], *ui_);
  // Without its offer the panel stays out of the interface: an empty one would never close.
  if (const auto& fill = services::freeGemPanelBuilder()) {
    fill(*dialogs[8], *ui_);
    ui_->freeGemPanel = dialogs[8];
  }
  GameObject& targetBox = object("TargetDisplayBox", &canvas);
  targetBox.setActive(false);
  object("TargetDisplayHut", &targetBox);
  GameObject& targetDisplay = object("TargetDisplay", &targetBox);
  targetDisplay.setActive(false);
  ui_->TargetShowingDialoug = &targetDisplay;
  ui_->targetShowingText = text(targetDisplay, "Number");
  ui_->targetshowingImage = image(targetDisplay, "TaskIcon");
  ui_->targetShowingSideTarget = image(targetDisplay, "SideIcon");
  ui_->warningHeading = text(canvas, "WarningHeading");
  ui_->warningdialogueText = text(canvas, "WarningText");
  ui_->levelNumberOnPauseDialogue = text(canvas, "PauseTitle");
  ui_->secondChanceText = text(canvas, "SecondChanceText");
  ui_->totalNumberOfSecondChance = text(canvas, "SecondChancePacks");
  ui_->totalNumberOfAvailableExtraCustomerOrSeconds = text(canvas, "WarningPacks");
  ui_->imageOfAlertDialogue = image(canvas, "WarningIcon");
  ui_->imageOfSecondChanceIcon = image(canvas, "SecondChanceIcon");
  ui_->iconOfAlertDialogue = v.alertIcons;
  ui_->iconOfSecondChanceDialogue = v.secondChanceIcons;
  // Finds the texts and icons by name, so it must come after they are created. They are children
  // of the canvas, not of the dialogs, and their offsets count from there.
  platform::placeSpots(canvas, kDialogSpots);
  // Icon, number and side icon stand at -90, 0 and 90; the number, 140 wide, reaches from -70 to
  // 70.
  targetDisplay.find("TaskIcon")->setLocalPosition({-90, 0, 0});
  targetDisplay.find("Number")->setSize(kHudNumber);
  targetDisplay.find("SideIcon")->setLocalPosition({90, 0, 0});

  GameObject& hud = *ui_->gamePlayUI;
  GameObject& counter = object("Counter", &hud, kClockAt);
  auto* clock = counter.addComponent<TimerOrCustomer>();
  clock->uiManager = ui_;
  clock->textOfTask = text(counter, "Number");
  clock->customerOfTimer = image(counter, "Icon");
  place(*counter.find("Icon"), {-60, 0, 0}, kHudIcon);
  place(*counter.find("Number"), {40, 0, 0}, kHudNumber);
  clock->customerOrTimerSprite = v.counterIcons;
  clock->timeToAdd = v.extraSecondsPerBuy;
  ui_->timerOrCustomer = clock;

  GameObject& target = object("TargetBar", &hud, kTargetBarAt);
  auto* bar = target.addComponent<TargetedScript>();
  bar->uiManager = ui_;
  bar->targetTotalText = text(target, "Total");
  bar->targetCurrentText = text(target, "Current");
  bar->targetedIcon = image(target, "TaskIcon");
  // This object's name comes from the level's values, and the placing below looks it up by the
  // same value. It must differ from "Total", "Current", "TaskIcon" and "Fill", or the lookup could
  // return one of those.
  bar->sideTargetImage = image(target, v.sideTargetName);
  bar->fillBar = image(target, "Fill", "targetBarFill");
  place(*target.find("TaskIcon"), {-200, 0, 0}, kHudIcon);
  place(*target.find("Fill"), {0, 0, 0}, kTargetFill);
  place(*target.find("Current"), {200, 0, 0}, kHudNumber);
  place(*target.find("Total"), {290, 0, 0}, kHudNumber);
  place(*target.find(v.sideTargetName), {380, 0, 0}, kHudIcon);
  // Customers, target bar and fail screen all take this same list, so one index means the same
  // task picture in all three.
  bar->targetIconSprite = values_.counter.taskIcons;
  bar->sideTargetSprites = v.sideTargetIcons;
  ui_->targetedScript = bar;

  GameObject& meter = object("Combo", &hud, kComboAt);
  auto* combo = meter.addComponent<Combo>();
  combo->uiManager = ui_;
  combo->comboTimer = v.comboWindow;
  // Lights are stored from left to right, so index 0 is the leftmost, and all start switched off.
  for (int i = 0; i < v.comboLights; ++i) {
    Image* light = image(meter, "Light" + std::to_string(i));
    place(*light->gameObject(), {kComboLightStep * float(i), 0, 0}, {36, 36});
    light->gameObject()->setActive(false);
    combo->comboCounterImages.emplace_back(light);
  }
  ui_->combo = combo;

  // The buttons the tutorial points at.
  pauseButton_ =
      image(hud, "Pause Button", "pauseButton")->gameObject()->addComponent<platform::Button>();
  pauseButton_->addListener([ui = ui_] { ui->clickOnPauseButton(); });
  place(*pauseButton_->gameObject(), kPauseButtonAt, kRoundButton);
  place(*image(hud, "Instant cook", "instantCookBooster")->gameObject(), kInstantCookAt,
        kRoundButton);
}

// Every dialog button calls the in-level interface, as the scene wires them.
void LevelSceneKit::buildDialogButtons(const std::vector<GameObject*>& d) {
  // A plain pointer is enough for the taps: the interface component sits on the canvas, and the
  // dialogs with these buttons hang below that same canvas.
  UiMAnager* ui = ui_;
  // The prices are copied into the tap handlers, so a tap does not read the kit's values.
  const int candiesGems = values_.ui.candiesPackGems;
  const int cupcakesGems = values_.ui.cupcakesPackGems;
  using platform::Ref;
  // References to the dialogs whose handlers are told which dialog they act on. Warning and second
  // chance share one "No" handler, and the argument is what tells them apart.
  const Ref<GameObject> pause = d[0], warning = d[2], second = d[3], candies = d[4],
                        cupcakes = d[5], exit = d[6];
  button(*d[0], "Continue", [ui, pause] { ui->clickOnContineuButton(pause); });
  button(*d[0], "Exit", [ui] { ui->clickOnExitButton(); });
  button(*d[1], "Like", [ui] { ui->clickOnLikeButton(); });
  button(*d[1], "DontLike", [ui] { ui->clickOnDontLikeButton(); });
  button(*d[1], "NotNow", [ui] { ui->clickOnNotNow(); });
  button(*d[2], "Buy", [ui] { ui->clickOnBuyButtonOfWarningDialogue(); });
  button(*d[2], "No", [ui, warning] { ui->clickOnNoButtonOfWarningDialogues(warning); });
  button(*d[3], "Buy", [ui] { ui->clickOnBuyButtonOfSecondChanceDialogue(); });
  button(*d[3], "No", [ui, second] { ui->clickOnNoButtonOfWarningDialogues(second); });
  if (const auto& make = services::videoButtonBuilder()) {
    services::VideoButtonTargets offer;
    offer.uiManager = ui_;
    offer.warning = true;
    make(object("Video", d[2]), offer);
    // One offer record serves both video buttons. The warning flag has to be cleared before the
    // second call, or the second-chance button would carry both purposes.
    offer.warning = false;
    offer.secondChance = true;
    make(object("Video", d[3]), offer);
  }
  button(*d[4], "Buy", [ui, candiesGems] { ui->buyDazzler(candiesGems); });
  button(*d[4], "Close", [ui, candies] { ui->clickOnCrossOfDialogues(candies); });
  button(*d[5], "Buy", [ui, cupcakesGems] { ui->buyCupcakes(cupcakesGems); });
  button(*d[5], "Close", [ui, cupcakes] { ui->clickOnCrossOfDialogues(cupcakes); });
  button(*d[6], "Yes", [ui] { ui->clickOnYesEnergyButton(); });
  // "No" here means carry on playing, so it uses the same handler as the pause dialog's Continue,
  // with the exit dialog passed in its place.
  button(*d[6], "No", [ui, exit] { ui->clickOnContineuButton(exit); });
  button(*d[7], "Close", [ui] { ui->clickOnCrossButtonOfShop(); });
  // Comes last so that the rows count every button, including a video button that puts a Button on
  // its own object.
  for (GameObject* dialog : d) rowOfButtons(*dialog);
}

// Needs buildInterface first: it stores the result in ui_ and passes the warning and second-chance
// dialogs on to the ticket panel.
void LevelSceneKit::buildResult() {
  const LevelSceneValues::Interface& v = values_.ui;
  auto* result = object("GameComplete", nullptr).addComponent<GameComplete>();
  result->table = table_;
  ui_->gameComplete = result;
  GameObject& screen = object("ResultCanvas", nullptr);
  result->levelCompleteDialogue = dialog(screen, "LevelComplete");
  result->levelFailDialogue = dialog(screen, "LevelFail");
  for (int i = 0; i < v.rewardRows; ++i) {
    GameObject& row = object("Row" + std::to_string(i), &screen);
    row.setActive(false);
    result->combinationOfReward.emplace_back(&row);
  }
  // The win's count-up shows the next button, then the double-coins video button; the replay and
  // home buttons sit on both dialogs.
  platform::Ref<GameComplete> r = result;
  // Turns a GameComplete method into a tap handler. The buttons hang on ResultCanvas while
  // GameComplete is a separate root object, so the handler holds a reference and does nothing if
  // the component is gone.
  auto on = [r](void (GameComplete::*press)()) {
    return [r, press] {
      if (GameComplete* g = r.get()) (g->*press)();
    };
  };
  GameObject* next = button(screen, "Next", on(&GameComplete::clickOnNext))->gameObject();
  next->setActive(false);
  result->nextButtons.emplace_back(next);
  // Created even when there is no video builder, so nextButtons has two entries in either case: 0
  // is Next, 1 is the video button.
  GameObject& video = object("Video", &screen);
  if (const auto& make = services::videoButtonBuilder()) {
    services::VideoButtonTargets doubling;
    doubling.gameComplete = result;
    make(video, doubling);
  }
  video.setActive(false);
  result->nextButtons.emplace_back(&video);
  for (GameObject* d : {result->levelCompleteDialogue.get(), result->levelFailDialogue.get()}) {
    button(*d, "Replay", on(&GameComplete::clickOnReplay));
    button(*d, "Home", on(&GameComplete::clickOnHome));
    // Two buttons at a step of 600 stand at -300 and 300. Next, 260 wide, is centred between them
    // and reaches from -130 to 130.
    rowOfButtons(*d, kResultButtonStep);
  }
  result->targetImageOnLevelFail = image(screen, "FailTaskIcon");
  result->targetImageSprite = values_.counter.taskIcons;
  result->sideTargetSprite = v.resultSideIcons;
  result->sideTarget = image(screen, "FailSideIcon");
  // Both lists here are read by position: win title before fail title, then reached before target.
  result->levelText = {text(screen, "WinTitle"), text(screen, "FailTitle")};
  result->targetTextForLevelFail = {text(screen, "Reached"), text(screen, "Target")};
  result->earnedCoinsOnLevelFail = text(screen, "FailCoins");
  result->keyText = text(screen, "Keys");
  result->gemsText = text(screen, "Gems");
  result->totalCoinsText = text(screen, "Coins");
  result->comboText = text(screen, "ComboCoins");
  result->Round = image(screen, "Round");
  result->Chracter = image(screen, "Character");
  // Comes after the last text and picture, because the spots are matched by name; Next gets its
  // place and size here too.
  platform::placeSpots(screen, kResultSpots);
  if (const auto& addPass = services::ticketPanelBuilder())
    addPass({&screen,
             result->levelCompleteDialogue.get(),
             {ui_->warningDialogue.get(), ui_->secondChanceDialogue.get()}});
}

// Gives one plate its own ticket and flight. It needs the canvas from buildInterface, since the
// counter the tickets fly to hangs on it.
void LevelSceneKit::carryTicket(OrderServingScript& plate) {
  const LevelSceneValues::Ticket& v = values_.ticket;
  GameObject* on = plate.gameObject();
  GameObject& ticket = object("Ticket", on, on->position() + v.offset);
  plate.eventTicket = ticket.addComponent<Image>();
  plate.hasTicket = true;
  auto* flight = ticket.addComponent<CurveMover>();
  // The counter is shared: the first plate creates it and later plates find it by name, so three
  // plates give three tickets but one counter.
  GameObject* counter = named("TicketCounter");
  if (!counter) {
    counter = &object("TicketCounter", canvas_, v.counterAt);
    object("Pull", counter, v.counterAt + v.curvePull);
  }
  flight->endPos = counter;
  // The curve's pull point is read as the counter's first child, so nothing may be added to the
  // counter ahead of "Pull".
  flight->splinePath = counter->firstChild();
  flight->moveTime = v.flightSeconds;
  ticket.setActive(false);
}

// Needs buildInterface first, for the canvas and for the dialog container that buildRescueIntros
// stores in ui_. The items enter the list as cupcake 0, candy 1.
void LevelSceneKit::buildRescueItems() {
  const LevelSceneValues::Rescue& v = values_.rescue;
  rescue_ = object("CoolCandiesManager", nullptr).addComponent<CoolCandiesManager>();
  rescue_->table = table_;
  rescue_->cupCakeTutorialLevelNumber = v.cupCakeTutorialLevel;
  rescue_->candiesTutorialLevelNumber = v.candiesTutorialLevel;
  table_->coolCandiesManager = rescue_;
  auto add = [&](CoolCandies* item, GameObject& o) {
    item->coolCandiesManager = rescue_;
    item->parent = canvas_;
    item->numberText = text(o, "Number");
    o.setSize(kRescueItem);
    // Puts the count near the lower right corner: the item is 100 by 100, so its corner is at (50,
    // -50) and the count's centre at (40, -40).
    place(*o.find("Number"), kRescueCountAt, kSmallNumber);
    item->isClickable = true;
    rescue_->coolCandies.emplace_back(item);
  };
  GameObject& cupCake = object("CupCake", nullptr, v.cupCakeAt);
  if (v.ownTapLayers) cupCake.addComponent<platform::Canvas>();
  cupCake.addComponent<Image>("cupCake");
  add(cupCake.addComponent<CupCakes>(), cupCake);
  GameObject& candy = object("Candy", nullptr, v.candyAt);
  if (v.ownTapLayers) candy.addComponent<platform::Canvas>();
  candy.addComponent<Image>("candy");
  add(candy.addComponent<Candy>(), candy);
  // The intros take both pictures by reference, so both items must already have their Image.
  buildRescueIntros(*cupCake.getComponent<Image>(), *candy.getComponent<Image>());
}

// The tap-anywhere dialogs that bring in each rescue item on its tutorial level. A customer shows
// the interface's dialog container and one of them; a tap closes both and hands over to the item's
// tutorial hint. Without them that customer would wait at half patience for good.
void LevelSceneKit::buildRescueIntros(Image& cupCake, Image& candy) {
  GameObject& box = object("RescueIntroBox", canvas_);
  box.addComponent<platform::Blocker>();
  box.setActive(false);
  ui_->DialougParent = &box;
  for (const char* type : {"CupCake", "Candies"}) {
    // These types form the names "CupCakeTutorialDialogue" and "CandiesTutorialDialogue", which
    // wireTutorial looks up. Changing a type here breaks that lookup.
    GameObject& d = object(std::string(type) + "TutorialDialogue", &box);
    d.addComponent<Image>(std::string(type) + "Intro");
    auto* intro = d.addComponent<ExitDialogueWithoutBtn>();
    intro->Type = type;
    intro->cupCake = &cupCake;
    intro->candy = &candy;
    d.setActive(false);
  }
}

// Runs after buildInterface and buildRescueItems, because it takes the pause button and finds the
// intro dialogs by name. Without rescue items those two lookups give null.
void LevelSceneKit::wireTutorial(Tutorial& tutorial, GameObject& o) {
  const LevelSceneValues::Hints& v = values_.tutorial;
  tutorial.table = table_;
  tutorial.pauseButton = pauseButton_;
  tutorial.CupCakeTutorialDialogue = named("CupCakeTutorialDialogue");
  tutorial.CandiesTutorialDialogue = named("CandiesTutorialDialogue");
  // A name that was not built still adds an empty entry, so the later objects keep their indexes
  // and the tutorial's steps still point at the right ones.
  for (const std::string& name : v.objects) tutorial.objectsForTutorial.emplace_back(named(name));
  tutorial.sharedStepObjects = v.shared;
  GameObject& bar = object("DialogueBar", &o, v.dialogueBarRight);
  bar.addComponent<Image>("dialogueBar");
  bar.setSize(kDialogueBar);
  bar.setActive(false);
  tutorial.dialogueBar = &bar;
  tutorial.textOfCharecter = text(bar, "Text");
  // 720 - 40 = 680 wide, which leaves a margin of 20 at each end of the bar.
  bar.find("Text")->setSize({kDialogueBar.width - 40, 56});
  // Index 0 is the right position, where the bar also starts, and 1 the left. The markers hang
  // beside the bar, not under it, so they stay put when the bar moves.
  tutorial.dialogueBarPositions = {&object("BarRight", &o, v.dialogueBarRight),
                                   &object("BarLeft", &o, v.dialogueBarLeft)};
  GameObject& frame = object("Highlight", &o);
  frame.addComponent<Image>();
  frame.setActive(false);
  tutorial.bgForTutorial = &frame;
  GameObject& hand = object("Hand", &o);
  hand.addComponent<Image>("tutorialHand");
  hand.setSize(kHand);
  hand.setActive(false);
  tutorial.hand = &hand;
}

// With the art "bun" the tray shows "bunTray0" to "bunTray2" and the piece on a plate
// "bunOnPlate0" to "bunOnPlate2", by upgrade level. Trays are listed in the order of these calls.
void LevelSceneKit::wireTray(Item& item, const TrayValues& v) {
  item.isClickable = true;
  item.unlockAtLevel = v.gate;
  item.itemUpgradeRaw = perLevel(std::string(v.art) + "Tray");
  item.itemUpgradeInPlate = perLevel(std::string(v.art) + "OnPlate");
  items_->items.emplace_back(&item);
}

// Lays a second picture, fully transparent at first, over the raw one, each with its own
// ImageEffect, so the two can be faded separately.
void LevelSceneKit::addCookingStates(CookingItem& item, const TrayValues& v) {
  GameObject& o = *item.gameObject();
  o.addComponent<platform::ImageEffect>();
  GameObject& cooked = object("Cooked", &o, v.at);
  cooked.addComponent<Image>()->setAlpha(0);
  cooked.addComponent<platform::ImageEffect>();
  // The three levels live in separately named fields; this table lets the loop fill them by
  // number. Each gets raw, cooked and burnt in that order, so level 1 of "patty" becomes
  // "patty1Raw", "patty1Cooked", "patty1Burnt".
  std::vector<std::string>* states[] = {&item.Upgraded0mages, &item.Upgraded1Images,
                                        &item.upgraded2Images};
  for (int level = 0; level < 3; ++level) {
    const std::string p = std::string(v.art) + std::to_string(level);
    *states[level] = {p + "Raw", p + "Cooked", p + "Burnt"};
  }
  // The item starts at upgrade level 0. This copies the list, so it has to follow the loop that
  // fills it.
  item.imagesTransforamtion = item.Upgraded0mages;
}

// The position is a world position, used as the base for each part: the ring sits 60 above it and
// the food 20 above. Rank 0 starts open; higher ranks start locked.
void LevelSceneKit::addStovePieces(Stove& s, Vec3 at, int rank, const StoveValues& v,
                                   float dropHeight) {
  GameObject& o = *s.gameObject();
  GameObject& ring = object("Ring", &o, at + Vec3{0, 60, 0});
  ring.addComponent<Image>();
  image(ring, "Fill");
  image(ring, "Top");
  for (GameObject* r : {&ring, ring.find("Fill"), ring.find("Top")}) r->setSize(kTimerRing);
  ring.setActive(false);
  s.timer = &ring;
  for (int k = 0; k < 2; ++k) {
    GameObject& smoke = object("Smoke" + std::to_string(k), &o, at);
    smoke.setActive(false);
    s.smoke.emplace_back(&smoke);
  }
  GameObject& lock = object("Lock", &o, at);
  // Uses the same test as isLocked below, so the lock picture and the flag agree from the start.
  lock.setActive(rank > 0);
  s.lockOfStove = &lock;
  GameObject& particles = object("UnlockParticles", &o, at);
  particles.setActive(false);
  s.unlockParticles = &particles;
  s.positionOfItem = &object("Place", &o, at + Vec3{0, 20, 0});
  // A height of 0 or less means no drop point, and dropPos stays empty.
  if (dropHeight > 0) s.dropPos = &object("Drop", &o, at + Vec3{0, dropHeight, 0});
  s.counterImages = v.ring;
  s.counterChildImages = v.ringFill;
  s.unlockedNumber = rank;
  s.isLocked = rank > 0;
  s.unlockAtLevlel = v.gate;
  s.scaleOfItem = v.pieceScale;
  stoves_->stoves.emplace_back(&s);
}

// The spots for the food hang on the plate and travel with it, while "Home" hangs on the holder
// and keeps the place to return to.
void LevelSceneKit::wirePlate(Plate& p, GameObject& holder, Vec3 at, int rank, Vec3 itemsOffset) {
  GameObject& o = *p.gameObject();
  p.parentOfItems = &object("Items", &o, at);
  p.positionOfItems = &object("Spot", &o, at + itemsOffset);
  p.originalPosition = &object("Home", &holder, at);
  p.isClickable = true;
  p.unlockedNumber = rank;
  p.isLocked = rank > 0;
  // For a locked plate the whole holder is switched off, so unlocking has to turn the holder on as
  // well as clear isLocked.
  if (rank > 0) holder.setActive(false);
  plates_->plates.emplace_back(&p);
}

void LevelSceneKit::wireHolder(ReadyToServeItemHolder& h, Vec3 at, int rank, int gate,
                               const HolderValues& v) {
  GameObject& o = *h.gameObject();
  // The order is the path: first the way point above, then the resting place. The way point
  // belongs to the kitchen, so it does not follow the holder; kitchen_ must be set beforehand.
  h.positionOfItem = {&object("Way", kitchen_, at + Vec3{0, v.wayUp, 0}), &object("Rest", &o, at)};
  h.reachingTime = v.reachingTime;
  h.unlockNumber = rank;
  h.unlockLevelNo = gate;
  holders_->readyToServeHolder.emplace_back(&h);
}

// Call after wireManagers, which creates the machine manager used here. The ring's name includes
// the machine's name, so rings of differently named machines can be told apart by named().
void LevelSceneKit::addMakerPieces(Maker& m) {
  GameObject& o = *m.gameObject();
  GameObject& ring = object(o.name() + " Ring", &o, o.position() + Vec3{0, 90, 0});
  ring.addComponent<Image>("machineRing");
  image(ring, "Fill", "machineRingFill");
  for (GameObject* r : {&ring, ring.find("Fill")}) r->setSize(kTimerRing);
  ring.setActive(false);
  m.timer = &ring;
  GameObject& particles = object("UnlockParticles", &o, o.position());
  particles.setActive(false);
  m.unlockParticles = &particles;
  m.makerManager = makers_;
  makers_->makers.emplace_back(&m);
}
