/*
 * Turns the engine's scene into pixels and the window's input into engine calls. open() must
 * succeed before the window is used, because the other methods reach SDL through the object it
 * builds. On each pass of run(), queued events are handled, the pacer catches up on due frames,
 * and draw() has paintScene call back into the nested painter, whose polygons and cached text
 * pictures go to the renderer. Drawing and clicks share one letterbox, refitted on size events and
 * at each draw, so a click lands on what is seen there.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <unordered_map>

#include "platform/frame_pacer.h"
#include "platform/log.h"

namespace platform {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr SDL_Color kBars = {0, 0, 0, 255};              // around the letterboxed game
constexpr SDL_Color kBackground = {238, 226, 204, 255};  // the kitchen's floor
constexpr int kRoundSegments = 28;
// Text pictures not drawn for this many frames are let go.
constexpr int64_t kTextKeptFrames = 90;

// The clamp keeps overbright or negative channels from wrapping round in 8 bits, and the added
// half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 byte(float v) {
  return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

SDL_Color toSdl(const Color& c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Points of a shape in the quad's own units (-0.5..0.5 on each axis, y up).
struct Pt {
  float x, y;
};

// `q` sizes the cut corners of a rounded shape: a fixed few units, less on a small shape.
std::vector<Pt> outline(Shape shape, const Quad& q = {0, 0, 1, 1, 0}) {
  std::vector<Pt> pts;
  if (shape == Shape::Ellipse || shape == Shape::Ring) {
    for (int i = 0; i < kRoundSegments; ++i) {
      const float a = 2 * std::numbers::pi_v<float> * float(i) / kRoundSegments;
      pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
  } else if (shape == Shape::Rounded) {
    // The cut is worked out in game units, then divided by each side's length, so it is equally
    // long on both axes after scaling. A 220 x 90 button gets 0.12 * 90 = 10.8 units, so cx is
    // about 0.451 and cy 0.38. The floor of 1 avoids dividing by zero for an object without size.
    const float cut = std::min(0.12f * std::min(q.width, q.height), 24.0f);
    const float k = 0.5f, cx = k - cut / std::max(q.width, 1.0f),
                cy = k - cut / std::max(q.height, 1.0f);
    pts = {{-cx, -k}, {cx, -k}, {k, -cy}, {k, cy}, {cx, k}, {-cx, k}, {-k, cy}, {-k, -cy}};
  } else {
    pts = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  }
  return pts;
}

}  // namespace

// Looks only at the environment and opens nothing, so open() can still fail after a true. A
// variable that is set but empty counts as not set.
bool displayAvailable() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

// ---------------------------------------------------------------- the SDL side

struct GameWindow::Sdl final : Painter {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::filesystem::path fontPath;
  // A null entry marks a size that failed to open.
  std::map<int, TTF_Font*> fonts;  // by pixel size
  struct TextPicture {
    SDL_Texture* texture;
    int width, height;
    int64_t lastDrawn;
  };
  // Keyed by the string write() builds from size, wrap width, colour and text. The textures are
  // owned here and must be destroyed before their entry is erased.
  std::unordered_map<std::string, TextPicture> texts;
  // Goes up once per draw() and is the clock that lastDrawn is measured against, so cached texts
  // age by drawn frames and not by time.
  int64_t drawCount = 0;
  Letterbox box;
  bool videoUp = false, ttfUp = false;

  // Also cleans up after an open() that stopped halfway, hence the checks and the two flags. The
  // order matters: textures go before their renderer, the renderer before its window, and fonts
  // before the font library shuts down.
  ~Sdl() override {
    for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttfUp) TTF_Quit();
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Uses the renderer's output size, not the window's, since on a high-density screen the window
  // is measured in coarser points.
  void fitToWindow() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    box = Letterbox::fit(w, h);
  }

  // Scales before turning, so a rotated shape keeps its proportions. With a width of 100 and a
  // rotation of 90, the right edge's middle (0.5, 0) becomes (50, 0) and then lands 50 units above
  // the centre: counter-clockwise with y up.
  SDL_FPoint pixel(const Quad& q, Pt p) const {
    const float c = std::cos(q.rotation * kDegrees), s = std::sin(q.rotation * kDegrees);
    const float lx = p.x * q.width, ly = p.y * q.height;
    float px = 0, py = 0;
    box.toPixels(q.x + lx * c - ly * s, q.y + lx * s + ly * c, px, py);
    return {px, py};
  }

  // A filled polygon, as a fan from its first point.
  void fill(const Quad& q, const std::vector<Pt>& pts, SDL_Color color) {
    // An empty ring timer ends here, as its wedge holds nothing but the centre point.
    if (pts.size() < 3 || color.a == 0) return;
    // Opaque colour needs no blending, and an upright rectangle no triangles: both are the
    // software renderer's fast paths.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Relies on outline()'s corner order: bottom left, bottom right, top right, top left. Points 3
    // and 1 are then the top left and bottom right on screen, which gives a positive width and
    // height. A four-point ring wedge fails the side tests and is drawn as triangles.
    if (pts.size() == 4 && q.rotation == 0 && pts[0].x == pts[3].x && pts[0].y == pts[1].y) {
      const SDL_FPoint a = pixel(q, pts[3]), b = pixel(q, pts[1]);
      const SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer, &r);
      return;
    }
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size());
    for (Pt p : pts) v.push_back({pixel(q, p), color, {0, 0}});
    std::vector<int> idx;
    idx.reserve((pts.size() - 2) * 3);
    // n points make n - 2 triangles that all share point 0, so the whole shape must be visible
    // from that point. Convex outlines meet this anyway; a ring wedge past half a turn does so
    // only because it starts at the centre.
    for (int i = 1; i + 1 < int(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
  }

  void edge(const Quad& q, const std::vector<Pt>& pts, SDL_Color color) {
    std::vector<SDL_FPoint> line;
    for (Pt p : pts) line.push_back(pixel(q, p));
    // Repeats the first point to close the outline.
    line.push_back(line.front());
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLinesF(renderer, line.data(), int(line.size()));
  }

  void backdrop(const Color& color) override {
    fill({0, 0, kScreenWidth, kScreenHeight, 0}, outline(Shape::Box), toSdl(color));
  }

  void picture(const Quad& q, const SpriteLook& look, const Color& tint,
               float fillAmount) override {
    const Color c = times(look.color, tint);
    const SDL_Color body = toSdl(c);
    const SDL_Color dark = toSdl({c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a});
    // The track's alpha follows the picture's, so both fade together.
    const SDL_Color track = toSdl({0.15f, 0.15f, 0.15f, 0.45f * c.a});
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (look.shape == Shape::Ring) {
      // A round timer: the track, then the filled wedge clockwise from the top.
      fill(q, outline(Shape::Ellipse), track);
      std::vector<Pt> wedge = {{0, 0}};
      // Spends segments in proportion to the fill: 0.25 takes 7 of the 28, running from the top
      // (90 degrees) down to 0 degrees at the right. At least one step keeps the division below
      // valid, and a fill of 0 adds no arc points.
      const int steps = std::max(1, int(std::ceil(f * kRoundSegments)));
      for (int i = 0; i <= steps && f > 0; ++i) {
        const float a = std::numbers::pi_v<float> / 2 -
                        2 * std::numbers::pi_v<float> * f * float(i) / float(steps);
        wedge.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
      }
      fill(q, wedge, body);
    } else if (f < 1 || look.shape == Shape::Bar) {
      // A filled part from the left, over the track of the whole.
      fill(q, outline(Shape::Box), track);
      // A fill of 0.25 puts the right edge at -0.25, a quarter of the way across. Any partly
      // filled shape other than a ring is drawn as a plain box here.
      const float right = -0.5f + f;
      fill(q, {{-0.5f, -0.5f}, {right, -0.5f}, {right, 0.5f}, {-0.5f, 0.5f}}, body);
    } else {
      const std::vector<Pt> pts = outline(look.shape, q);
      fill(q, pts, body);
      edge(q, pts, dark);
    }
    // The name, small, along the bottom: what stands in for the art.
    const float w = q.width * box.scale;
    if (!look.label.empty() && w >= 36 && q.height * box.scale >= 24) {
      // At most 16 pixels tall, converted to game units, and never over 22% of the picture. At
      // scale 1 a 90-unit-high button gets min(16, 19.8) = 16, centred 12.8 above its bottom edge.
      const float h = std::min(16.0f / box.scale, q.height * 0.22f);
      const Quad strip{q.x, q.y - q.height / 2 + h * 0.8f, q.width * 0.96f, h, q.rotation};
      write(strip, look.label, {0.1f, 0.1f, 0.1f, c.a}, h, false);
    }
  }

  TTF_Font* font(int px) {
    auto it = fonts.find(px);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath.c_str(), px);
    fonts[px] = f;  // a failure is kept too, so it is not tried again every frame
    return f;
  }

  void text(const Quad& q, std::string_view shown, const Color& color, float height) override {
    write(q, shown, color, height, true);
  }

  // A text centred on its box. Wrapped, a line longer than the box goes on over more lines (as a
  // phone's text box wraps it), in a smaller size while the lines overflow the box's height.
  void write(const Quad& q, std::string_view shown, const Color& color, float height, bool wrap) {
    const int px = std::clamp(int(std::lround(height * box.scale)), 6, 160);
    const int room = std::max(int(q.width * box.scale), 1);
    const SDL_Color c = toSdl(color);
    // Alpha is left out of the key on purpose: the ink is rendered opaque and faded when copied,
    // so a text that fades in or out reuses one texture. Unwrapped text uses 0 for the width, as
    // the box does not affect its rendering.
    std::string key = std::to_string(px) + ':' + std::to_string(wrap ? room : 0) + ':' +
                      std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) +
                      ':';
    key += shown;
    auto it = texts.find(key);
    if (it == texts.end()) {
      const std::string s(shown);
      const SDL_Color ink{c.r, c.g, c.b, 255};
      const int tall = std::max(int(q.height * box.scale * 1.15f), px);
      SDL_Surface* surface = nullptr;
      // Text that fits on one line, or must not wrap, is rendered once at full size. Otherwise the
      // size drops by a fifth per try, such as 40, 32, 25, 20, until the lines fit the height. At
      // 8 or below the result is kept even if it overflows, which ends the loop.
      for (int size = px;; size = size * 4 / 5) {
        TTF_Font* f = font(size);
        if (!f) return;
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        if (!wrap || w <= room) {
          surface = TTF_RenderUTF8_Blended(f, s.c_str(), ink);
          break;
        }
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), ink, Uint32(room));
        if (!surface || surface->h <= tall || size <= 8) break;
        // Each rejected try is freed before the next, so just one surface leaves the loop.
        SDL_FreeSurface(surface);
      }
      if (!surface) return;
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
      // The measurements must be read before the surface is freed; drawing needs them on each
      // later frame.
      const int w = surface->w, h = surface->h;
      SDL_FreeSurface(surface);
      // Nothing is cached on failure, so the next draw tries again.
      if (!t) return;
      it = texts.emplace(std::move(key), TextPicture{t, w, h, 0}).first;
    }
    TextPicture& t = it->second;
    t.lastDrawn = drawCount;
    // A word longer than the box is shrunk to fit its width; centred on the box.
    const float k = std::min(1.0f, float(room) / float(t.width));
    float cx = 0, cy = 0;
    box.toPixels(q.x, q.y, cx, cy);
    const SDL_FRect dst{cx - float(t.width) * k / 2, cy - float(t.height) * k / 2,
                        float(t.width) * k, float(t.height) * k};
    SDL_SetTextureAlphaMod(t.texture, c.a);
    // SDL turns clockwise for positive angles and the game counter-clockwise, hence the minus
    // sign. The turn is about the middle of dst, which is the box's centre.
    if (q.rotation == 0)
      SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
    else
      SDL_RenderCopyExF(renderer, t.texture, nullptr, &dst, -q.rotation, nullptr, SDL_FLIP_NONE);
  }

  // Runs after painting, when texts used in this draw have age 0. One last drawn at count 10 is
  // kept through 100 and dropped at 101. Without this, changing texts such as counters would pile
  // up textures.
  void forgetOldTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
      if (drawCount - it->second.lastDrawn > kTextKeptFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }
};

// ---------------------------------------------------------------- the window

GameWindow::GameWindow(Engine& engine) : engine_(engine) {}

// Defined here because the unique_ptr needs the complete Sdl type to delete it, and the header
// only declares it.
GameWindow::~GameWindow() = default;

// Everything is built in a local object that moves into the member only at the end. Any early
// return destroys it and so undoes just the steps already taken, leaving the member as it was.
bool GameWindow::open(const WindowOptions& options, std::string& error) {
  auto sdl = std::make_unique<Sdl>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  sdl->videoUp = true;
  if (TTF_Init() != 0) {
    error = std::string("no fonts: ") + TTF_GetError();
    return false;
  }
  sdl->ttfUp = true;
  sdl->fontPath = options.font;
  // Tests the font file before a window appears; the opened font is kept as the cached size 24.
  if (TTF_Font* probe = TTF_OpenFont(options.font.c_str(), 24)) {
    sdl->fonts[24] = probe;
  } else {
    error = "the font " + options.font.string() + " cannot be read: " + TTF_GetError();
    return false;
  }
  sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl->window) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  // Drawn in memory all the way: the software renderer must not ask the graphics card for the
  // window's pixels either.
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
  sdl->renderer = SDL_CreateRenderer(sdl->window, -1, flags);
  // Falls back to software drawing when no other renderer can be made.
  if (!sdl->renderer && !options.softwareRenderer)
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl->renderer) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(sdl->renderer, SDL_BLENDMODE_BLEND);
  // Sets the letterbox now, so that pixelOf() and clicks work before the first draw.
  sdl->fitToWindow();
  sdl_ = std::move(sdl);
  return true;
}

// Handling events here acts on everything queued, clicks and keys included, not just the size
// change. The fit afterwards covers the case where no size event has arrived yet.
void GameWindow::resize(int width, int height) {
  SDL_SetWindowSize(sdl_->window, width, height);
  // The software renderer follows the window's surface, which SDL makes anew on the size event.
  handleEvents();
  sdl_->fitToWindow();
}

void GameWindow::pixelOf(float x, float y, int& px, int& py) const {
  float fx = 0, fy = 0;
  sdl_->box.toPixels(x, y, fx, fy);
  px = int(std::lround(fx));
  py = int(std::lround(fy));
}

Click GameWindow::clickPixel(int x, int y) {
  // Window points and renderer pixels differ on a high-density screen.
  int ww = 0, wh = 0, rw = 0, rh = 0;
  SDL_GetWindowSize(sdl_->window, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_->renderer, &rw, &rh);
  // With a window 1280 points wide and 2560 pixels of output, sx is 2 and a click at 640 becomes
  // pixel 1280. A window without size falls back to 1.
  const float sx = ww > 0 ? float(rw) / float(ww) : 1, sy = wh > 0 ? float(rh) / float(wh) : 1;
  float gx = 0, gy = 0;
  sdl_->box.toGame(float(x) * sx, float(y) * sy, gx, gy);
  // A click during a pause taps nothing, and still replaces the last click with an empty one.
  lastClick_ = engine_.applicationPaused() ? Click{} : clickAt(engine_, gx, gy);
  return lastClick_;
}

void GameWindow::handleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse press; skipping those keeps one touch from
        // tapping twice, since the finger event below handles it.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          clickPixel(e.button.x, e.button.y);
        break;
      case SDL_FINGERDOWN: {
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl_->window, &w, &h);
        // Finger positions run from 0 to 1 across the window, so they are scaled to the window
        // points clickPixel() expects: 0.5 of 1280 is 640.
        clickPixel(int(e.tfinger.x * float(w)), int(e.tfinger.y * float(h)));
        break;
      }
      case SDL_KEYDOWN:
        // Ignoring repeats makes a held key count as one press.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
          engine_.pressKey(Key::Escape);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            engine_.pauseApplication(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            engine_.pauseApplication(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            sdl_->fitToWindow();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

// The order is fixed: refit, clear the whole window to the bar colour, lay the floor over the
// game's area, then paint the scene. The count rises before painting so that write() stamps texts
// with this draw. Nothing shows until present().
void GameWindow::draw() {
  SDL_Renderer* r = sdl_->renderer;
  sdl_->fitToWindow();
  ++sdl_->drawCount;
  SDL_SetRenderDrawColor(r, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(r);
  int px = 0, py = 0, qx = 0, qy = 0;
  // The game's top left and bottom right corners; y is up in the game and down in pixels, so the
  // top is +540.
  pixelOf(-kScreenWidth / 2, kScreenHeight / 2, px, py);
  pixelOf(kScreenWidth / 2, -kScreenHeight / 2, qx, qy);
  const SDL_Rect game{px, py, qx - px, qy - py};
  SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(r, &game);
  // Keeps objects that hang over the game's edge off the bars. It is lifted after painting, so
  // that the next draw's floor is not cut to this rectangle.
  SDL_RenderSetClipRect(r, &game);
  paintScene(engine_, *sdl_);
  SDL_RenderSetClipRect(r, nullptr);
  sdl_->forgetOldTexts();
}

void GameWindow::present() {
  SDL_RenderPresent(sdl_->renderer);
}

// Reads back from the renderer, so call it after draw() and before present(), after which SDL no
// longer promises the contents. Rows are packed at 3 bytes a pixel; a failed read returns an empty
// 0 x 0 picture.
Picture GameWindow::capture() const {
  Picture p;
  SDL_GetRendererOutputSize(sdl_->renderer, &p.width, &p.height);
  p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, p.rgb.data(),
                           p.width * 3) != 0)
    p = {};
  return p;
}

int GameWindow::run() {
  FramePacer pacer(engine_);
  while (!closed_ && !engine_.quitRequested()) {
    handleEvents();
    // Drawing follows the frames; a slow draw never costs the game a frame.
    if (pacer.catchUp() > 0 || engine_.applicationPaused()) {
      draw();
      present();
    }
    // Passing null leaves the event queued for handleEvents() and merely wakes the loop early. The
    // clamp turns an overdue frame into no wait and caps the sleep at 100 ms.
    SDL_WaitEventTimeout(nullptr, int(std::clamp<int64_t>(pacer.msToNextFrame(), 0, 100)));
  }
  // Comes before the save, so preferences changed while quitting are written too.
  engine_.quitApplication();
  if (engine_.prefs().save()) return 0;
  log("The saved game could not be written at quit; the last moves may be lost");
  return 2;
}

}  // namespace platform
