#pragma once
// Restaurant 1's classes in the kitchen's class-name registry (kitchen/kitchen_kinds.h): the base
// stove, plate and holder routing find steak, ribs, their stoves, plates and add-ons, the juice,
// the cake and their holders through it. Called once by whatever registers the restaurant's
// scenes, before the first "Table 1" scene is built; calling it again changes nothing.
void registerTable1Kinds();
