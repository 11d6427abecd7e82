/*
 * Derives a shape, colour and label from the words found in a sprite name. The colour is settled
 * in layers: a hash of the name, then the first matching material, then burnt or raw shading, and
 * last the shape rules, some of which replace it outright. Nothing is stored between calls, so a
 * name gives the same look each time.
 */
#include "platform/sprite_looks.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool has(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

// What the thing is made of, by the words sprite names use. First match wins, so the more
// particular words come first ("cheese" before "cup", "chicken" before "chick...").
struct Material {
  std::string_view word;
  Color color;
};
// Order decides for names with several words: "chicken_bun" takes the bun's colour, because bun
// stands before chicken.
constexpr std::array<Material, 20> kMaterials = {{
    {"patty", {0.47f, 0.27f, 0.13f}},    {"steak", {0.55f, 0.18f, 0.12f}},
    {"bun", {0.90f, 0.68f, 0.36f}},      {"bread", {0.90f, 0.68f, 0.36f}},
    {"salad", {0.35f, 0.72f, 0.28f}},    {"tomato", {0.86f, 0.22f, 0.18f}},
    {"cheese", {0.98f, 0.82f, 0.20f}},   {"sauce", {0.80f, 0.15f, 0.12f}},
    {"drink", {0.30f, 0.72f, 0.90f}},    {"fries", {0.98f, 0.76f, 0.18f}},
    {"chicken", {0.92f, 0.55f, 0.20f}},  {"cupcake", {0.95f, 0.55f, 0.70f}},
    {"candy", {0.85f, 0.30f, 0.75f}},    {"coin", {1.00f, 0.80f, 0.10f}},
    {"gem", {0.30f, 0.85f, 0.85f}},      {"key", {0.95f, 0.75f, 0.25f}},
    {"customer", {0.95f, 0.78f, 0.62f}}, {"hand", {0.95f, 0.78f, 0.62f}},
    {"plate", {0.92f, 0.92f, 0.90f}},    {"stove", {0.30f, 0.30f, 0.33f}},
}};

// A colour of its own for a name no rule knows: from a hash of the name, so it is stable.
Color hashedColor(std::string_view name) {
  // Written out rather than using std::hash, whose results may differ between library
  // implementations. Unsigned arithmetic wraps, so overflow is well defined.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  // The hue runs from 0 to just under 6, one unit per case below. For h % 360 = 90 the hue is 1.5
  // and x is 0.5, so case 1 gives {0.5, 1, 0}, which mix turns into {0.62, 0.80, 0.44}.
  const float hue = float(h % 360) / 60.0f;
  const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
  const float s = 0.45f, v = 0.80f;
  std::array<float, 3> rgb{};
  switch (int(hue)) {
    case 0:
      rgb = {1, x, 0};
      break;
    case 1:
      rgb = {x, 1, 0};
      break;
    case 2:
      rgb = {0, 1, x};
      break;
    case 3:
      rgb = {0, x, 1};
      break;
    case 4:
      rgb = {x, 0, 1};
      break;
    default:
      rgb = {1, 0, x};
      break;
  }
  // Maps 0..1 onto 0.44..0.80, so hashed colours are neither very dark nor fully bright.
  auto mix = [&](float c) { return v * (1 - s + s * c); };
  return {mix(rgb[0]), mix(rgb[1]), mix(rgb[2])};
}

Color darker(Color c, float by) {
  return {c.r * by, c.g * by, c.b * by, c.a};
}

}  // namespace

SpriteLook spriteLook(std::string_view sprite) {
  const std::string name = lowered(sprite);
  SpriteLook look;
  look.label = std::string(sprite);
  // Hashes the name as given, not lowered, so names differing only in case get different fallback
  // colours, though the word rules treat them alike.
  look.color = hashedColor(sprite);
  for (const Material& m : kMaterials)
    if (has(name, m.word)) {
      look.color = m.color;
      break;
    }
  // Shading must follow the material lookup, since it scales the colour found there: a burnt
  // patty's red goes from 0.47 to about 0.16.
  if (has(name, "burnt")) look.color = darker(look.color, 0.35f);
  if (has(name, "raw")) look.color = Color::lerp(look.color, Color::white(), 0.35f);

  // The first matching branch wins, so "button_panel" is treated as a panel and "coin_bar" as a
  // bar.
  if (has(name, "backdrop")) {
    look.color = {0.1f, 0.1f, 0.1f};  // tinted by its image, over the whole screen
    look.label.clear();
  } else if (has(name, "dialog") || has(name, "panel")) {
    look.shape = Shape::Rounded;
    look.color = {0.98f, 0.93f, 0.80f};
  } else if (has(name, "button")) {
    look.shape = Shape::Rounded;
    // A button with a digit or "coin" in its name keeps the colour worked out above; the others
    // turn green.
    if (name.find_first_of("0123456789") == std::string::npos && !has(name, "coin"))
      look.color = {0.30f, 0.68f, 0.32f};
  } else if (has(name, "patience") || has(name, "loading") || has(name, "bar")) {
    look.shape = Shape::Bar;
    look.color = has(name, "angry") ? Color{0.88f, 0.22f, 0.18f} : Color{0.30f, 0.78f, 0.30f};
  } else if (has(name, "ring") || has(name, "fill") || has(name, "stovetop")) {
    // This overrides the stove colour that "stovetop" picked up from the material table.
    look.shape = Shape::Ring;
    look.color = has(name, "burn") ? Color{0.90f, 0.20f, 0.15f} : Color{0.98f, 0.62f, 0.15f};
    look.label.clear();  // a ring is read by how full it is
  } else if (has(name, "icon") || has(name, "coin") || has(name, "plate") ||
             has(name, "customer") || has(name, "tick") || has(name, "candy") ||
             has(name, "cupcake")) {
    // Only the shape changes here, so a plate or coin keeps its material colour.
    look.shape = Shape::Ellipse;
  } else if (has(name, "combo") || has(name, "tray")) {
    look.shape = Shape::Rounded;
  } else if (has(name, "machine") || has(name, "fryer") || has(name, "holder")) {
    // The shape stays a box. Fryer is tested first, so a name with both fryer and machine gets the
    // fryer's colour.
    look.color = has(name, "fryer")     ? Color{0.62f, 0.64f, 0.68f}
                 : has(name, "machine") ? Color{0.45f, 0.52f, 0.70f}
                                        : Color{0.72f, 0.62f, 0.50f};
  }
  return look;
}

SpriteLook placeholderLook(std::string_view why) {
  return {Shape::Box, {1.0f, 0.0f, 1.0f}, "? " + std::string(why)};
}

}  // namespace platform
