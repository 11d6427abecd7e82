// Compiles every kitchen header on its own terms and checks the interface classes against what the
// stations call on them (kitchen/ui_hooks.h), once those classes are declared.
#include "kitchen/combo.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/kitchen_piece.h"
#include "kitchen/maker.h"
#include "kitchen/plate_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/ui_hooks.h"

#if __has_include("kitchen/ui_manager.h")
#include "kitchen/ui_manager.h"
// The assertion has to follow the include, because the check needs the full class and not just a
// forward declaration. While the header is absent, __has_include drops the whole block and the
// build still succeeds, so a successful build alone does not prove that this check ran.
static_assert(LevelRunUi<UiMAnager>, "UiMAnager must offer what the level run calls on it");
#endif
#if __has_include("kitchen/ui_base.h")
#include "kitchen/ui_base.h"
// Checked at compile time only: a UI that does not meet the concept stops the build with this
// text.
static_assert(DialogBaseForKitchen<UI>,
              "UI must offer what the stations reach through UI::instance");
#endif
#if __has_include("kitchen/tutorial.h")
#include "kitchen/tutorial.h"
// The same header test in kitchen/holders.cpp decides whether the tutorial calls are compiled in,
// so this check and those calls appear together.
static_assert(TutorialForKitchen<Tutorial>, "Tutorial must offer what the stations call on it");
#endif
#if __has_include("kitchen/game_complete.h")
#include "kitchen/game_complete.h"
#endif
#if __has_include("kitchen/upgrade_items.h")
#include "kitchen/upgrade_items.h"
#endif
#if __has_include("kitchen/level_manager.h")
#include "kitchen/level_manager.h"
#endif
#if __has_include("kitchen/cup_cake_handler.h")
#include "kitchen/cup_cake_handler.h"
#endif
#if __has_include("kitchen/exit_dialog.h")
#include "kitchen/exit_dialog.h"
#endif
