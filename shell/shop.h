#pragma once
// The shop dialog's component (on UI::shopDialogue): a row of tabs, each with a page of offers.
// The purchases, packs and the booster information come with the full shop; here the dialog
// switches pages.
//
// A shop reaches the rest of the game as services::Shop from the moment it is made, not only once
// it wakes: the shop dialog waits hidden in its scene, and a caller switches its page before
// opening it.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class Shop : public platform::Component, public services::Shop {
 public:
  Shop();
  void awake() override;
  std::string_view typeName() const override { return "Shop"; }

  // The button effect, then page `number` (counted from 0) shown with its tab highlighted and
  // every other page hidden with its tab dimmed. A number with no page changes nothing but the
  // log.
  void clickOnEnableMode(int number) override;

  // ---- designer values, one entry per tab in the same order
  std::vector<platform::Ref<platform::GameObject>> pages;
  std::vector<platform::Ref<platform::Image>> tabs;
  std::vector<platform::Ref<platform::Text>> tabTexts;
  // Tab pictures: [0] the highlighted tab, [1] a dimmed one.
  std::vector<std::string> whiteAndBlackSprites;

  // Tab label colours.
  static constexpr platform::Color kSelectedLabel{162 / 255.f, 80 / 255.f, 11 / 255.f, 1};
  static constexpr platform::Color kSelectedShadow{1, 1, 128 / 255.f, 0.5f};
  static constexpr platform::Color kOtherLabel = platform::Color::white();
  static constexpr platform::Color kOtherShadow{0, 0, 0, 128 / 255.f};
};
