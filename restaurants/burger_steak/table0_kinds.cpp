/*
 * Ties four Table00 classes to their keys in the kitchen's registry, so that shared kitchen code
 * can look them up by key.
 */
#include "restaurants/burger_steak/table0_kinds.h"

#include "kitchen/kitchen_kinds.h"
#include "restaurants/burger_steak/table0_machines.h"
#include "restaurants/burger_steak/table0_upgrades.h"

void registerTable0Kinds() {
  using K = KitchenKinds;
  K::add<Table00_CofeeCup>(K::Table00_CofeeCup);
  K::add<Table00_CofeeHolder>(K::Table00_CofeeHolder);
  K::add<Table00PattyStoveUpgrade>(K::Table00PattyStoveUpgrade);
  K::add<Table00BurgerPlateUpgrade>(K::Table00BurgerPlateUpgrade);
}
