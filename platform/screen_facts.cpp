/*
 * Walks the object tree from each root and gathers what its components say about themselves,
 * parents before children. The entries can then be turned into JSON, and two helpers put fractions
 * into words.
 */
#include "platform/screen_facts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace platform {

namespace {

void collect(const GameObject& o, std::vector<ScreenEntry>& out) {
  // Returning before the recursion hides the whole subtree, which is why testing activeSelf at
  // each level amounts to active in the hierarchy.
  if (o.isDestroyed() || !o.activeSelf()) return;
  for (auto& c : o.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    const auto* describes = dynamic_cast<const DescribesOnScreen*>(c.get());
    if (!describes) continue;
    ScreenEntry entry;
    if (!describes->describeOnScreen(entry.facts)) continue;
    entry.object = const_cast<GameObject*>(&o);
    out.push_back(std::move(entry));
  }
  for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}

}  // namespace

std::vector<ScreenEntry> describeScreen(const Engine& engine) {
  std::vector<ScreenEntry> out;
  for (const GameObject* root : engine.roots()) collect(*root, out);
  return out;
}

nlohmann::ordered_json toJson(const ScreenEntry& entry) {
  nlohmann::ordered_json j;
  j["kind"] = entry.facts.kind;
  j["label"] = entry.facts.label;
  j["facts"] = entry.facts.facts;
  j["line"] = entry.facts.line;
  if (const GameObject* o = entry.object.get()) j["path"] = o->path();
  if (const GameObject* t = entry.facts.tap.get()) j["tap"] = t->path();
  return j;
}

std::string textBar(double fraction, int width) {
  if (!std::isfinite(fraction)) fraction = 0;
  fraction = std::clamp(fraction, 0.0, 1.0);
  width = std::max(width, 1);
  // Halves round up: 0.25 of 10 cells is 2.5, so 3 are filled.
  const int filled = int(std::lround(fraction * width));
  return "[" + std::string(size_t(filled), '#') + std::string(size_t(width - filled), '-') + "]";
}

int percentOf(double fraction) {
  if (!std::isfinite(fraction)) return 0;
  // The small addition absorbs binary rounding: 0.29 * 100 comes out just under 29 and would
  // otherwise floor to 28. 0.999 still gives 99.
  return std::clamp(int(std::floor(fraction * 100 + 1e-9)), 0, 100);
}

}  // namespace platform
