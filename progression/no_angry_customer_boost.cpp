#include "progression/no_angry_customer_boost.h"

// The no-angry booster is one row of the kinds' table; its button needs nothing of its own.
