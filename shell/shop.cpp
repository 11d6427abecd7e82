#include "shell/shop.h"

#include <string>

#include "platform/log.h"

Shop::Shop() {
  services::Shop::install(this, *this);
}

void Shop::awake() {
  // The newest shop is the scene's (the one made with the scene being built).
  services::Shop::install(this, *this);
}

void Shop::clickOnEnableMode(int number) {
  services::SoundManager::get().buttonSound(1);
  if (number < 0 || size_t(number) >= pages.size()) {
    platform::log("Shop: no page " + std::to_string(number));
    return;
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool selected = i == size_t(number);
    if (platform::GameObject* page = pages[i].get()) page->setActive(selected);
    if (i < tabs.size())
      if (platform::Image* tab = tabs[i].get(); tab && whiteAndBlackSprites.size() >= 2)
        tab->setSprite(whiteAndBlackSprites[selected ? 0 : 1]);
    if (i < tabTexts.size())
      if (platform::Text* label = tabTexts[i].get()) {
        label->setColor(selected ? kSelectedLabel : kOtherLabel);
        label->setShadowColor(selected ? kSelectedShadow : kOtherShadow);
      }
  }
}
