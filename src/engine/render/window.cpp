#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/clear_corners.h"
#include "engine/render/damage.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

using Clip = DrawList::Clip;

// Past this share of the screen, painting it all again costs less than finding what to paint.
constexpr float kMostToPaintAgain = 0.6f;
// Each area painted again is a pass over the list, though what lies outside it is soon passed
// over: more and smaller areas paint fewer pixels.
constexpr size_t kMostAreas = 48;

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

// What shows the surface's pixels again without a change in what is drawn: the surface itself
// keeps them.
bool HidesPicture(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_RESTORED ||
         event.event == SDL_WINDOWEVENT_SHOWN;
}

Clip Within(const Clip& clip, Vec2i size) {
  return {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, size.x),
          std::min(clip.bottom, size.y)};
}

SDL_Rect ToRect(const Clip& clip) {
  return {clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
}

// Moves a picture's pixels by so many, the rows `pitch` bytes apart; what comes into view keeps
// what it held.
void ShiftPixels(uint8_t* pixels, int pitch, int bytesPerPixel, Vec2i size, Vec2i by) {
  const int width = size.x - std::abs(by.x);
  if (width <= 0 || std::abs(by.y) >= size.y) return;
  const size_t bytes = static_cast<size_t>(width) * bytesPerPixel;
  const size_t fromX = static_cast<size_t>(std::max(-by.x, 0)) * bytesPerPixel;
  const size_t toX = static_cast<size_t>(std::max(by.x, 0)) * bytesPerPixel;
  const auto move = [&](int row) {
    std::memmove(pixels + static_cast<ptrdiff_t>(row) * pitch + toX,
                 pixels + static_cast<ptrdiff_t>(row - by.y) * pitch + fromX, bytes);
  };
  // Rows move away from the side that comes into view, so each is read before it is written over.
  if (by.y > 0) {
    for (int row = size.y - 1; row >= by.y; --row) move(row);
  } else {
    for (int row = 0; row < size.y + by.y; ++row) move(row);
  }
}

void ShiftPixels(Bitmap& bitmap, Vec2i by) {
  ShiftPixels(reinterpret_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width * 4, 4,
              {bitmap.width, bitmap.height}, by);
}

Clip WholeOf(const Bitmap& bitmap) { return {0, 0, bitmap.width, bitmap.height}; }

}  // namespace

struct Window::Device {
  ~Device() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vec2i FrameSize() const { return {frame.width, frame.height}; }

  SDL_Window* window = nullptr;
  // The window's own pixels, which SDL sends to the display through shared memory. It keeps them
  // from one frame to the next until the window changes size.
  SDL_Surface* surface = nullptr;
  Vec2i surfaceSize{0, 0};
  // Where the rasterizer paints, its colours multiplied by alpha, before what it painted goes to
  // the surface in the surface's order of channels. Only what was painted last is kept up to date.
  Bitmap frame;
  // While the world moves, what the flat cameras up to the last that moved paint, kept apart and
  // moved with the world; none where `worldCameras` is 0.
  Bitmap world;
  size_t worldCameras = 0;
  // The list last shown, which holds its textures, so that none can be freed and another made in
  // its place unnoticed.
  DrawList shown;
  bool showsList = false;
  // Whether the display lost the window's picture, which the surface still holds.
  bool resend = false;
};

Window::Window(const std::string& title, int width, int height) {
  // The surface is the window's own, not a texture of a renderer made behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  _device = std::make_unique<Device>();
  const Vec2i size = FitDisplay({width, height});
  _device->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_device->window || !SDL_GetWindowSurface(_device->window)) Fail();
  ReportSize();
}

Window::~Window() = default;

void Window::ReportSize() {
  Vec2i size(0);
  SDL_GetWindowSizeInPixels(_device->window, &size.x, &size.y);
  if (size.x > 0 && size.y > 0) Screen::SetSize(size.x, size.y);
}

void Window::PumpEvents() {
  ReportSize();
  Vec2i size(1);
  SDL_GetWindowSize(_device->window, &size.x, &size.y);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) {
      const int what = event.window.event;
      if (HidesPicture(event.window)) _device->resend = true;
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

bool Window::Present(DrawList list) {
  SnapToPixels(list);
  Device& device = *_device;
  if (PrepareSurface(list.width, list.height)) device.showsList = false;
  if (!device.surface) return false;
  const std::optional<Vec2i> moved =
      device.showsList ? MovedBetween(device.shown, list) : std::nullopt;
  std::optional<Damage> damage;
  if (moved) {
    damage = RepaintMoved(list, *moved);
  } else {
    damage = RepaintStill(list);
    if (damage && damage->IsEmpty() && !device.resend) return false;
  }
  ShowAreas(damage ? &*damage : nullptr, !damage || moved || device.resend);
  device.resend = false;
  device.shown = std::move(list);
  device.showsList = true;
  return true;
}

Bitmap Window::Shown() const {
  const SDL_Surface* surface = _device->surface;
  if (!surface) return {};
  Bitmap shown(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), shown.width * 4);
  return shown;
}

std::optional<Damage> Window::DamageSince(const DrawList& before, const DrawList& after,
                                          Vec2i moved) const {
  // A texture's coverage goes when its pixels change.
  std::optional<Damage> damage(
      std::in_place, before, after, [](const Texture& texture) { return !!texture.coverage; },
      [](const Texture& texture) { return texture.coverage.get(); }, moved);
  if (damage->Share() > kMostToPaintAgain) return std::nullopt;
  damage->Coarsen(kMostAreas);
  return damage;
}

std::optional<Damage> Window::RepaintStill(const DrawList& list) {
  Device& device = *_device;
  std::optional<Damage> damage;
  if (device.showsList) {
    damage = DamageSince(device.shown, list, {0, 0});
    if (damage && damage->IsEmpty()) return damage;
  }
  NoteTextures(list);
  const size_t all = list.points.size();
  if (damage) {
    for (const Clip& rect : damage->Rects()) PaintOnto(device.frame, list, rect, all);
  } else {
    PaintOnto(device.frame, list, WholeOf(device.frame), all);
  }
  device.worldCameras = 0;
  return damage;
}

// What the surface shows moves with the world, and of what the world's cameras paint only the strip
// that came into view and what changed is painted again. The interface over them, which stays, is
// painted alone over a copy of the world.
std::optional<Damage> Window::RepaintMoved(const DrawList& list, Vec2i moved) {
  Device& device = *_device;
  const size_t cameras = MovingCameras(device.shown, list);
  const size_t beneath = PaintedBy(list, cameras);
  const std::optional<Damage> damage = DamageSince(device.shown, list, moved);
  std::optional<Damage> world;
  if (device.worldCameras == cameras) {
    world = DamageSince(Leading(device.shown, cameras), Leading(list, cameras), moved);
  }
  // Once both damages are known, which take a texture that changed for one not seen before.
  NoteTextures(list);
  if (world) {
    ShiftPixels(device.world, moved);
    for (const Clip& rect : world->Rects()) PaintOnto(device.world, list, rect, beneath);
  } else {
    PaintOnto(device.world, list, WholeOf(device.world), beneath);
  }
  device.worldCameras = cameras;
  if (!damage) {
    PaintOverWorld(list, WholeOf(device.frame), beneath);
    return damage;
  }
  SDL_Surface* surface = device.surface;
  ShiftPixels(static_cast<uint8_t*>(surface->pixels), surface->pitch,
              surface->format->BytesPerPixel, device.surfaceSize, moved);
  for (const Clip& rect : damage->Rects()) PaintOverWorld(list, rect, beneath);
  return damage;
}

// The window is opaque, so the list's background is too.
void Window::PaintOnto(Bitmap& target, const DrawList& list, const Clip& area, size_t to) {
  const Pixel background{list.background.r, list.background.g, list.background.b, 255};
  for (int row = area.top; row < area.bottom; ++row) {
    std::fill_n(&target.At(area.left, row), area.right - area.left, background);
  }
  RasterizeOnto(list, target, area, 0, to);
}

void Window::PaintOverWorld(const DrawList& list, const Clip& area, size_t beneath) {
  Device& device = *_device;
  for (int row = area.top; row < area.bottom; ++row) {
    std::copy_n(&device.world.At(area.left, row), area.right - area.left,
                &device.frame.At(area.left, row));
  }
  RasterizeOnto(list, device.frame, area, beneath, list.points.size());
}

void Window::NoteTextures(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches) {
    Texture* texture = batch.texture.get();
    if (texture && !texture->coverage) {
      texture->coverage = std::make_shared<const Coverage>(Coverage::Of(texture->Pixels()));
    }
  }
}

bool Window::PrepareSurface(int width, int height) {
  Device& device = *_device;
  SDL_Surface* surface = SDL_GetWindowSurface(device.window);
  const Vec2i size = surface ? Vec2i(surface->w, surface->h) : Vec2i(0, 0);
  bool fresh = surface != device.surface || size != device.surfaceSize;
  if (!surface && device.surface)
    LogWarning(std::string("the window lost its surface: ") + SDL_GetError());
  device.surface = surface;
  device.surfaceSize = size;
  if (device.FrameSize() != Vec2i(width, height)) {
    device.frame = Bitmap(width, height);
    device.world = Bitmap(width, height);
    fresh = true;
  }
  if (fresh) device.worldCameras = 0;
  // Until the window reports its new size, frames are shown only as far as both reach.
  return fresh || size != device.FrameSize();
}

// Converts what was painted to the surface's order of channels, and sends the display the changed
// areas, or the whole surface.
void Window::ShowAreas(const Damage* damage, bool whole) {
  Device& device = *_device;
  SDL_Surface* surface = device.surface;
  const Vec2i size = device.surfaceSize;
  const std::vector<Clip> all{{0, 0, device.frame.width, device.frame.height}};
  const std::vector<Clip>& painted = damage ? damage->Rects() : all;
  std::vector<SDL_Rect> sent;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (const Clip& rect : painted) {
    const Clip area = Within(
        rect, Vec2i(std::min(size.x, device.frame.width), std::min(size.y, device.frame.height)));
    if (area.left >= area.right || area.top >= area.bottom) continue;
    auto* to = static_cast<uint8_t*>(surface->pixels) +
               static_cast<ptrdiff_t>(area.top) * surface->pitch +
               static_cast<ptrdiff_t>(area.left) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.right - area.left, area.bottom - area.top, SDL_PIXELFORMAT_RGBA32,
                      &device.frame.At(area.left, area.top), device.frame.width * 4,
                      surface->format->format, to, surface->pitch);
    sent.push_back(ToRect(area));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(device.window);
  } else if (!sent.empty()) {
    SDL_UpdateWindowSurfaceRects(device.window, sent.data(), static_cast<int>(sent.size()));
  }
}

}  // namespace engine
