#pragma once
// Restaurant 3's classes in the kitchen's class-name registry (kitchen/kitchen_kinds.h): the base
// topping routes find the cup and skewer holders, the cups and skewers and the toppings through
// it. Called once by whatever registers the restaurant's scenes, before the first "Table 3" scene
// is built; calling it again changes nothing.
void registerTable3Kinds();
