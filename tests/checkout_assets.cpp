// Every test program but the platform's reads the level assets of the checkout, set before any
// test runs; the game itself sets its data folder when it starts.
#include "data/level_data.h"

namespace {
[[maybe_unused]] const bool kCheckoutAssets = (setLevelAssetsFolder(BRAZZO_SOURCE_ASSETS), true);
}  // namespace
