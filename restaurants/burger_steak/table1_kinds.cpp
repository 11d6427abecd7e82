/*
 * Pairs each of the restaurant's stoves, trays, plates, products and holders with the KitchenKinds
 * entry of the same name, so that a lookup through an entry yields the matching class.
 */
#include "restaurants/burger_steak/table1_kinds.h"

#include "kitchen/kitchen_kinds.h"
#include "restaurants/burger_steak/table1_items.h"
#include "restaurants/burger_steak/table1_machines.h"
#include "restaurants/burger_steak/table1_plates.h"
#include "restaurants/burger_steak/table1_stoves.h"

void registerTable1Kinds() {
  using K = KitchenKinds;
  K::add<Table1_SteakStove>(K::Table1_SteakStove);
  K::add<Table1_RibsStove>(K::Table1_RibsStove);
  K::add<Table1_Steak>(K::Table1_Steak);
  K::add<Table1_Ribs>(K::Table1_Ribs);
  K::add<Table1_Plate>(K::Table1_Plate);
  K::add<Table1_SteakPlate>(K::Table1_SteakPlate);
  K::add<Table1_RibsPlate>(K::Table1_RibsPlate);
  K::add<Table1_Salad_Lettuce>(K::Table1_Salad_Lettuce);
  K::add<Table1_Sauce_Brown>(K::Table1_Sauce_Brown);
  K::add<Table1_Rib_Corn>(K::Table1_Rib_Corn);
  K::add<Table1_Sauce_Red>(K::Table1_Sauce_Red);
  K::add<Table1_Juice>(K::Table1_Juice);
  K::add<Tabl1_JuiceHolder>(K::Tabl1_JuiceHolder);
  K::add<Table1_Cake>(K::Table1_Cake);
  // The coffee cup and its holder are not entered: they belong to another kitchen and no holder
  // manager routes copies of the cup.
  K::add<Tabl1_CakeHolder>(K::Tabl1_CakeHolder);
}
