#pragma once
// Restaurant 0's classes in the kitchen's class-name registry (kitchen/kitchen_kinds.h): the base
// holder routing finds the Table00 set's coffee cups and coffee holders through it, and the
// upgrade-offer button sends the map's level-3 tutorial steps for the Table00 set's patty stove
// and burger plate offers. Called once by whatever registers the restaurant's scenes, before the
// first "Table 0" scene or map is built; calling it again changes nothing.
void registerTable0Kinds();
