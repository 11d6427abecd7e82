#include "restaurants/bakery_asian_summer/summer_kinds.h"

// Every routing the summer kitchen needs is its own managers' (machine, plate and holder routers,
// see summer_ice_cream.h and summer_table.h): no base body of the kitchen looks for a summer class
// by name, so there is nothing to register. The function stays, so the application registers
// every restaurant alike and a base body that ever needs one has its place.
void registerSummerKinds() {}
