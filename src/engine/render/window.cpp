#include "engine/render/window.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

Vec2i FitDisplay(Vec2i size) {
  constexpr float kRoomForFrame = 0.9f;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  const Vec2 fit = Vec2(room.w, room.h) / Vec2(size);
  const float scale = std::min(fit.x, fit.y);
  return scale >= 1 ? size : Vec2i(Vec2(size) * scale * kRoomForFrame);
}

// Filtering mixes in the colour of clear pixels, so those at an edge take their neighbour's.
Bitmap WithoutDarkFringes(const Bitmap& source) {
  Bitmap result = source;
  const Pixel* from = source.pixels.data();
  Pixel* to = result.pixels.data();
  const auto count = static_cast<ptrdiff_t>(source.pixels.size());
  const ptrdiff_t row = source.width;
  const ptrdiff_t steps[] = {-1, 1, -row, row, -row - 1, -row + 1, row - 1, row + 1};
  for (ptrdiff_t i = 0; i < count; ++i) {
    if (from[i].a > 0) continue;
    for (const ptrdiff_t step : steps) {
      if (i + step < 0 || i + step >= count || from[i + step].a == 0) continue;
      to[i] = {from[i + step].r, from[i + step].g, from[i + step].b, 0};
      break;
    }
  }
  return result;
}

std::optional<WindowEvent> Translate(const SDL_Event& event, Vec2 windowSize) {
  using Kind = WindowEvent::Kind;
  const auto pointer = [&](Kind kind, int x, int y) {
    return WindowEvent{kind, Vec2(x, windowSize.y - y) / windowSize * Screen::Size()};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                     event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
      WindowEvent wheel = pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return WindowEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                         .text = SDL_GetKeyName(event.key.keysym.sym),
                         .control = (event.key.keysym.mod & KMOD_CTRL) != 0};
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

// An upright, unturned quad of one colour, which SDL copies far quicker than it draws two
// triangles without a display.
struct PlainCopy {
  SDL_FRect target;
  SDL_Rect source;
  SDL_RendererFlip flip;
  Pixel color;
};

bool SameColor(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A whole number of texels, or none.
std::optional<int> Texels(float uv, int size) {
  const float texels = uv * size;
  const float whole = std::round(texels);
  return std::abs(texels - whole) < 1e-3f ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

// The six points of a quad as the painter lists them, its corners a, b, c, then a, c, d.
std::optional<PlainCopy> AsPlainCopy(const DrawList::Point* p, SDL_Texture* texture) {
  const DrawList::Point &a = p[0], &b = p[1], &c = p[2], &d = p[5];
  if (!SameColor(p[3].color, a.color) || p[3].x != a.x || p[3].y != a.y || p[3].u != a.u ||
      p[3].v != a.v || p[4].x != c.x || p[4].y != c.y || p[4].u != c.u || p[4].v != c.v) {
    return std::nullopt;
  }
  const bool upright = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool unturned = a.v == b.v && b.u == c.u && c.v == d.v && d.u == a.u;
  if (!upright || !unturned || a.x == b.x || a.y == d.y) return std::nullopt;
  if (!SameColor(b.color, a.color) || !SameColor(c.color, a.color) ||
      !SameColor(d.color, a.color)) {
    return std::nullopt;
  }
  PlainCopy copy{
      .target = {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)},
      .source = {},
      .flip = SDL_FLIP_NONE,
      .color = a.color};
  if (!texture) return copy;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const auto u0 = Texels(std::min(a.u, c.u), width), u1 = Texels(std::max(a.u, c.u), width);
  const auto v0 = Texels(std::min(a.v, c.v), height), v1 = Texels(std::max(a.v, c.v), height);
  if (!u0 || !u1 || !v0 || !v1 || *u0 < 0 || *v0 < 0 || *u1 > width || *v1 > height) {
    return std::nullopt;
  }
  copy.source = {*u0, *v0, *u1 - *u0, *v1 - *v0};
  const bool mirrored = (c.u - a.u) * (c.x - a.x) < 0;
  const bool upsideDown = (c.v - a.v) * (c.y - a.y) < 0;
  copy.flip = static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) |
                                            (upsideDown ? SDL_FLIP_VERTICAL : 0));
  return copy;
}

void DrawCopy(SDL_Renderer* renderer, SDL_Texture* texture, const PlainCopy& copy) {
  const Pixel color = copy.color;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &copy.target);
    return;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (copy.flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer, texture, &copy.source, &copy.target);
  } else {
    SDL_RenderCopyExF(renderer, texture, &copy.source, &copy.target, 0, nullptr, copy.flip);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const DrawList::Point* first,
                   size_t count) {
  if (count == 0) return;
  constexpr int kStride = sizeof(DrawList::Point);
  SDL_RenderGeometryRaw(renderer, texture, &first->x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->u,
                        kStride, static_cast<int>(count), nullptr, 0, 0);
}

// Quads that are plain copies are copied, and the triangles between them drawn as they come.
void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, const DrawList::Point* points,
               size_t count) {
  size_t pending = 0;
  size_t at = 0;
  while (at < count) {
    const auto copy = at + 6 <= count ? AsPlainCopy(points + at, texture) : std::nullopt;
    if (!copy) {
      at += 3;
      continue;
    }
    DrawTriangles(renderer, texture, points + pending, at - pending);
    DrawCopy(renderer, texture, *copy);
    pending = at += 6;
  }
  DrawTriangles(renderer, texture, points + pending, count - pending);
}

}  // namespace

struct Window::Device {
  ~Device() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A texture may outlive the window, whose end frees all uploads.
struct Window::Upload {
  ~Upload() {
    if (texture && !device.expired()) SDL_DestroyTexture(texture);
  }

  std::weak_ptr<Device> device;
  SDL_Texture* texture = nullptr;
};

Window::Window(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  _device = std::make_shared<Device>();
  const Vec2i size = FitDisplay({width, height});
  _device->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_device->window) Fail();
  _device->renderer = SDL_CreateRenderer(_device->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!_device->renderer) Fail();
  ReportSize();
}

void Window::ReportSize() {
  Vec2i size(0);
  if (SDL_GetRendererOutputSize(_device->renderer, &size.x, &size.y) == 0) {
    Screen::SetSize(size.x, size.y);
  }
}

void Window::PumpEvents() {
  ReportSize();
  Vec2i size(1);
  SDL_GetWindowSize(_device->window, &size.x, &size.y);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) {
      const int what = event.window.event;
      if (what == SDL_WINDOWEVENT_MINIMIZED) minimizedChanged.Invoke(true);
      if (what == SDL_WINDOWEVENT_RESTORED) minimizedChanged.Invoke(false);
      if (what == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanged.Invoke(true);
      if (what == SDL_WINDOWEVENT_FOCUS_LOST) focusChanged.Invoke(false);
    }
    if (const std::optional<WindowEvent> input = Translate(event, Vec2(size))) {
      Guarded("input", [&] { Screen::Events().Invoke(*input); });
    }
  }
}

SDL_Texture* Window::Uploaded(Texture& texture) {
  if (const auto* known = static_cast<Upload*>(texture.uploaded.get())) {
    if (!known->device.expired()) return known->texture;
  }
  const Bitmap bitmap = WithoutDarkFringes(texture.Pixels());
  const auto upload = std::make_shared<Upload>();
  upload->device = _device;
  upload->texture = SDL_CreateTexture(_device->renderer, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (upload->texture) {
    SDL_UpdateTexture(upload->texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  }
  texture.uploaded = upload;
  return upload->texture;
}

void Window::Present(const DrawList& list) {
  SDL_Renderer* renderer = _device->renderer;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : list.batches) {
    SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
    if (batch.texture && !texture) continue;
    const SDL_BlendMode mode = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    const auto [left, top, right, bottom] = batch.clip;
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer, &clip);
    DrawBatch(renderer, texture, list.points.data() + batch.first, batch.count);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace engine
