#pragma once
// AchievmentAndMissionHandler: the twelve mission counters, kept for the whole run on an object
// that survives scene changes. Each reads as its stored count (0 when absent) and writing adds the
// amount written (like the game's balances). Each is stored under its mission's title, which the
// missions panel shows beside it. The kitchen feeds two of them through
// services::AchievmentAndMissionHandler; nothing writes the other ten yet.
//
// | property                  | key                         | fed by                            |
// |---------------------------|-----------------------------|-----------------------------------|
// | HOT_SUMMER_COLD_WINTER    | "Hot Summer/Cold Winter"    | +1 per drink served               |
// | OUT_OF_COINS              | "Out of Coins"              | +1 per item binned with no coins  |
// | the other ten             | their GameConstants titles  | nothing                           |
#include <string_view>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/services.h"
#include "platform/object.h"

class AchievmentAndMissionHandler : public platform::Component,
                                    public services::AchievmentAndMissionHandler {
 public:
  using C = GameConstants;

  // The live handler; the first one wins and a later copy destroys its own object.
  static inline platform::Ref<AchievmentAndMissionHandler> instance;

  const AddingInt NON_STOP_COOKING_CHEF{C::Nonstop_Cooking_Chef};
  const AddingInt OUT_OF_COINS{C::Out_of_Coins};
  const AddingInt GOOD_DAY{C::Good_Day};
  const AddingInt BEING_LAZY{C::Being_Lazy};
  const AddingInt CUSTOMER_SATISFACTION{C::Customers_Satisfaction};
  const AddingInt CUSTOMER_BONUS{C::Bonus_Customer};
  const AddingInt FOOD_ON_FIRE{C::Food_on_Fire};
  const AddingInt REWARDED_CHEF{C::Rewarded_Chef};
  const AddingInt HOT_SUMMER_COLD_WINTER{C::Hot_Summer_Cold_Winter};
  const AddingInt FAMOUS_RESTAURANT_IN_TOWN{C::Famous_Restaurant_in_Town};
  const AddingInt POPULAR_RESTAURANT{C::Popular_Restaurant};
  const AddingInt DELICIOUS_CRABS{C::Delicious_Crabs};

  // The first handler becomes the instance and services::AchievmentAndMissionHandler and moves
  // its object to the persistent root.
  void awake() override;

  // ---- services::AchievmentAndMissionHandler
  int getHOT_SUMMER_COLD_WINTER() const override { return HOT_SUMMER_COLD_WINTER.get(); }
  void setHOT_SUMMER_COLD_WINTER(int amount) override { HOT_SUMMER_COLD_WINTER.set(amount); }
  int getOUT_OF_COINS() const override { return OUT_OF_COINS.get(); }
  void setOUT_OF_COINS(int amount) override { OUT_OF_COINS.set(amount); }

  std::string_view typeName() const override { return "AchievmentAndMissionHandler"; }
};
