/*
 * Paints the object tree and finds which object a click lands on. Painting and clicking share one
 * walk that visits a parent before its children and carries the world placement down, so both
 * agree on order and position. Painting follows that order, while clicking reads the collected
 * candidates backwards to meet the topmost first. Both work in game coordinates, so window pixels
 * have to pass through the letterbox conversion before a click is looked up.
 */
#include "platform/view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/log.h"
#include "platform/sprites.h"

namespace platform {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr Color kBackdrop = {0, 0, 0, 0.55f};
constexpr Color kToastBox = {0.1f, 0.1f, 0.12f, 0.85f};
constexpr Quad kToastAt = {0, -440, 900, 70, 0};

bool live(const Component& c) {
  return !c.isDestroyed() && c.enabled();
}

// Returns the first live match in component order; a destroyed or switched-off one is passed over,
// and null means there is none.
template <class T>
const T* liveComponent(const GameObject& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<const T*>(c.get()); t && live(*t)) return t;
  return nullptr;
}

bool takesTapsItself(const GameObject& o) {
  for (auto& c : o.components())
    if (live(*c) && c->takesTaps()) return true;
  return false;
}

bool covers(const GameObject& o) {
  for (auto& c : o.components())
    if (live(*c) && c->isFullScreenBlocker()) return true;
  return false;
}

// The world transform as the tree is walked: the same sums GameObject::position() makes, once
// per object instead of once per ancestor.
struct Placement {
  Vec3 position;
  Vec3 scale = Vec3::one();
  float rotation = 0;

  // Scales the child's offset, then turns it, then adds the parent's position. With a parent
  // scaled by 2 and turned 90 degrees, a child at (10, 0) first becomes (20, 0) and lands 20 above
  // the parent.
  Placement of(const GameObject& child) const {
    const Vec3 l = child.localPosition();
    const Vec3 s = {l.x * scale.x, l.y * scale.y, l.z * scale.z};
    const float c = std::cos(rotation * kDegrees), n = std::sin(rotation * kDegrees);
    const Vec3 ls = child.localScale();
    return {position + Vec3{s.x * c - s.y * n, s.x * n + s.y * c, s.z},
            {scale.x * ls.x, scale.y * ls.y, scale.z * ls.z},
            rotation + child.localRotationZ()};
  }
  Quad quad(const GameObject& o) const {
    const Extent e = sizeOf(o);
    // A negative scale mirrors the object, so the absolute value keeps the sizes usable for the
    // half-width test in contains().
    return {position.x, position.y, std::fabs(e.width * scale.x), std::fabs(e.height * scale.y),
            rotation};
  }
};

// Walks every shown object in draw order with where it is drawn.
template <class Fn>
void walk(const GameObject& o, const Placement& at, Fn& fn) {
  // Returning here skips the whole subtree, which is why activeSelf() is enough and no ancestor
  // needs checking.
  if (o.isDestroyed() || !o.activeSelf()) return;
  fn(o, at);
  for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), at.of(*o.child(i)), fn);
}

template <class Fn>
void walkScene(const Engine& engine, Fn&& fn) {
  for (const GameObject* root : engine.roots()) walk(*root, Placement{}.of(*root), fn);
}

// Said once per object and reason, so a broken picture does not flood the log every frame.
void logOnce(const GameObject& o, const std::string& why) {
  static std::set<std::string> said;
  const std::string line =
      "Screen: '" + o.path() + "' cannot be drawn (" + why + "); a placeholder stands in";
  if (said.insert(line).second) log(line);
}

void paintObject(const GameObject& o, const Quad& q, Painter& painter) {
  // A cover with a picture of its own is drawn as that picture; a bare one dims the screen.
  if (covers(o) && !liveComponent<Image>(o)) painter.backdrop(kBackdrop);
  // A picture whose sprite is not set yet (an order slot before its order) shows nothing.
  if (const Image* image = liveComponent<Image>(o);
      image && image->alpha() > 0 && !image->sprite().empty()) {
    const std::string& sprite = image->sprite();
    if (q.width <= 0 || q.height <= 0) {
      logOnce(o, "it has no size");
      // Uses the unscaled default size, because the scaled one is what came out as zero.
      const Extent e = WidgetSizes::kImage;
      painter.picture({q.x, q.y, e.width, e.height, q.rotation}, placeholderLook("no size"),
                      Color::white(), 1);
    } else if (!spriteLibrary().exists(sprite)) {
      logOnce(o, "no sprite '" + sprite + "'");
      painter.picture(q, placeholderLook(sprite), Color::white(), 1);
    } else {
      painter.picture(q, spriteLook(sprite), image->color(), image->fillAmount());
    }
  }
  // Text comes after the picture, so an object's label lies on top of its own image.
  if (const Text* t = liveComponent<Text>(o); t && t->color().a > 0) {
    const std::string shown = t->text();
    if (!shown.empty()) painter.text(q, shown, t->color(), textHeightFor(q.height));
  }
}

// Whether a click on `o` goes through to what lies beneath: its pictures take no taps, or a
// layer on or above it has tap handling off.
bool letsClicksThrough(const GameObject& o) {
  // Switched-off components are asked too: a disabled Image refuses taps through this very call,
  // and a live() filter would hide that.
  for (auto& c : o.components())
    if (!c->isDestroyed() && !c->acceptsTapsOnObject()) return true;
  for (const GameObject* a = o.parent(); a; a = a->parent())
    for (auto& c : a->components())
      if (live(*c) && !c->passesTapsToChildren()) return true;
  return false;
}

}  // namespace

// The offset is added to the current position, so a second call moves the objects again, while the
// size is simply replaced. Names that are not found are skipped.
void placeSpots(GameObject& parent, std::span<const Spot> spots) {
  for (const Spot& s : spots)
    if (GameObject* o = parent.find(s.name)) {
      o->setLocalPosition(o->localPosition() + s.at);
      o->setSize(s.size);
    }
}

float textHeightFor(float boxHeight) {
  return boxHeight * 0.62f;
}

// An explicit size wins, then a Blocker, then Button, Image and Text, whatever order the
// components are in. Switched-off components still count, so disabling one does not change the
// size.
Extent sizeOf(const GameObject& o) {
  if (o.size()) return *o.size();
  bool button = false, image = false, text = false;
  for (auto& c : o.components()) {
    if (c->isDestroyed()) continue;
    if (dynamic_cast<const Blocker*>(c.get())) return WidgetSizes::kScreen;
    button = button || dynamic_cast<const Button*>(c.get());
    image = image || dynamic_cast<const Image*>(c.get());
    text = text || dynamic_cast<const Text*>(c.get());
  }
  if (button) return WidgetSizes::kButton;
  if (image) return WidgetSizes::kImage;
  if (text) return WidgetSizes::kText;
  return WidgetSizes::kNone;
}

// Turns the point back by the quad's rotation and compares it with the upright box, edges
// included. For a 100 by 20 quad at the origin turned 90 degrees, the point (0, 40) becomes about
// (40, 0), which is inside.
bool Quad::contains(float px, float py) const {
  const float c = std::cos(-rotation * kDegrees), s = std::sin(-rotation * kDegrees);
  const float dx = px - x, dy = py - y;
  const float lx = dx * c - dy * s, ly = dx * s + dy * c;
  return std::fabs(lx) <= width / 2 && std::fabs(ly) <= height / 2;
}

// The upright box around the turned quad: 100 by 20 at 90 degrees gives about 20 by 100. The
// result starts at the corner with the smallest x and y.
Rect boundsOf(const Quad& q) {
  const float c = std::fabs(std::cos(q.rotation * kDegrees));
  const float s = std::fabs(std::sin(q.rotation * kDegrees));
  const float w = q.width * c + q.height * s, h = q.width * s + q.height * c;
  return {q.x - w / 2, q.y - h / 2, w, h};
}

Quad quadOf(const GameObject& o) {
  float rotation = 0;
  for (const GameObject* a = &o; a; a = a->parent()) rotation += a->localRotationZ();
  const Vec3 p = o.position(), s = o.lossyScale();
  const Extent e = sizeOf(o);
  return {p.x, p.y, std::fabs(e.width * s.x), std::fabs(e.height * s.y), rotation};
}

void paintScene(const Engine& engine, Painter& painter) {
  walkScene(engine,
            [&](const GameObject& o, const Placement& at) { paintObject(o, at.quad(o), painter); });
  Quad toast = kToastAt;
  // The last toast in the list sits at y -440 and each earlier one 80 higher, at -360, -280 and so
  // on.
  for (auto it = engine.toasts().rbegin(); it != engine.toasts().rend(); ++it) {
    painter.picture(toast, {Shape::Rounded, Color::white(), ""}, kToastBox, 1);
    painter.text(toast, it->text, Color::white(), textHeightFor(toast.height) * 0.8f);
    toast.y += toast.height + 10;
  }
}

Click clickAt(Engine& engine, float x, float y) {
  struct Candidate {
    GameObject* object;
    Quad quad;
  };
  std::vector<Candidate> drawn;
  walkScene(engine, [&](const GameObject& o, const Placement& at) {
    if (takesTapsItself(o) || covers(o)) drawn.push_back({const_cast<GameObject*>(&o), at.quad(o)});
  });
  const GameObject* cover = nullptr;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    GameObject& o = *it->object;
    // Only the topmost cover is remembered, and the scan goes on past it, so an object beneath
    // still reaches engine.tap(). The cover is named only when no object takes the click.
    if (covers(o) && !cover) cover = &o;
    if (!takesTapsItself(o) || !it->quad.contains(x, y) || letsClicksThrough(o)) continue;
    // The engine decides, so a covered object is refused exactly as a scripted tap on it is.
    return {&o, engine.tap(&o)};
  }
  Click none;
  if (cover) none.result.refusal = "the point is covered by '" + cover->path() + "'";
  return none;
}

Letterbox Letterbox::fit(int windowWidth, int windowHeight) {
  Letterbox l;
  // At least one pixel each way keeps the scale above zero, since toGame() divides by it.
  const float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
  // The smaller ratio lets the whole screen fit; the space left over is split evenly between the
  // two sides.
  l.scale = std::min(w / kScreenWidth, h / kScreenHeight);
  l.offsetX = (w - kScreenWidth * l.scale) / 2;
  l.offsetY = (h - kScreenHeight * l.scale) / 2;
  return l;
}

// Pixels count down from the top left, game units up from the centre, hence the flipped y. Points
// in the bars are not clamped and come out beyond half the screen size.
void Letterbox::toGame(float px, float py, float& x, float& y) const {
  x = (px - offsetX) / scale - kScreenWidth / 2;
  y = kScreenHeight / 2 - (py - offsetY) / scale;
}

void Letterbox::toPixels(float x, float y, float& px, float& py) const {
  px = offsetX + (x + kScreenWidth / 2) * scale;
  py = offsetY + (kScreenHeight / 2 - y) * scale;
}

}  // namespace platform
