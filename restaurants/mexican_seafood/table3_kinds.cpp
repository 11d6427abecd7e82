/*
 * Pairs nine concrete cup, skewer, holder and topping classes with registry keys of the same
 * spelling; odd spellings such as Table3_SkwerTomato are the declared names and have to stay alike
 * on both sides.
 */
#include "restaurants/mexican_seafood/table3_kinds.h"

#include "kitchen/kitchen_kinds.h"
#include "restaurants/mexican_seafood/table3_machines.h"

void registerTable3Kinds() {
  using K = KitchenKinds;
  K::add<Table3_Ice_Cream_CupHolder>(K::Table3_Ice_Cream_CupHolder);
  K::add<Table3_Ice_Cream>(K::Table3_Ice_Cream);
  K::add<Table3_IceCreamAdon>(K::Table3_IceCreamAdon);
  K::add<Table3_SkewerHolder>(K::Table3_SkewerHolder);
  K::add<Table3_Skewer>(K::Table3_Skewer);
  K::add<Table3_SkewerAdon>(K::Table3_SkewerAdon);
  K::add<Table3_SkwerTomato>(K::Table3_SkwerTomato);
  K::add<Table3_SkewerCucumber>(K::Table3_SkewerCucumber);
  K::add<Table3_SkewrOnion>(K::Table3_SkewrOnion);
}
