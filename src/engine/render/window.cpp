#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/clear_corners.h"
#include "engine/render/damage.h"
#include "engine/render/texture_pages.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// Past this share of the screen, painting it all again costs less than finding what to paint.
constexpr float kMostToPaintAgain = 0.6f;
// Each area painted again is a pass over the list, though what lies outside it is soon passed
// over: more and smaller areas paint fewer pixels.
constexpr size_t kMostAreas = 48;
// Each switch of texture costs the driver a copy of all its drawing state, which it keeps until the
// frame is shown, so pictures of at most this size share pages of the other size.
constexpr int kLargestOnPage = 256;
constexpr int kPageSize = 1024;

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

// Where a picture lies in the texture that holds it: its own, or a page that it shares.
struct Placed {
  SDL_Texture* texture = nullptr;
  SDL_Rect area{};   // Of the picture, in the texture.
  Vec2i size{0, 0};  // Of the texture.

  bool IsAlone() const { return area.w == size.x && area.h == size.y; }
  // The point's place in the picture as a place in the texture.
  DrawList::Point OnTexture(DrawList::Point point) const {
    point.u = (static_cast<float>(area.x) + point.u * static_cast<float>(area.w)) /
              static_cast<float>(size.x);
    point.v = (static_cast<float>(area.y) + point.v * static_cast<float>(area.h)) /
              static_cast<float>(size.y);
    return point;
  }
};

// Pictures that share one texture, and the room left on it.
struct Page {
  SDL_Texture* texture = nullptr;
  ShelfPacker room{{kPageSize, kPageSize}};
};

bool SameColor(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A whole number of texels, or none.
std::optional<int> Texels(float uv, int size) {
  const float texels = uv * size;
  const float whole = std::round(texels);
  return std::abs(texels - whole) < 1e-3f ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

// The six points of a quad as the painter lists them, its corners a, b, c, then a, c, d.
std::optional<PlainCopy> AsPlainCopy(const DrawList::Point* p, const Placed* placed) {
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
  if (!placed) return copy;
  const int width = placed->area.w, height = placed->area.h;
  const auto u0 = Texels(std::min(a.u, c.u), width), u1 = Texels(std::max(a.u, c.u), width);
  const auto v0 = Texels(std::min(a.v, c.v), height), v1 = Texels(std::max(a.v, c.v), height);
  if (!u0 || !u1 || !v0 || !v1 || *u0 < 0 || *v0 < 0 || *u1 > width || *v1 > height) {
    return std::nullopt;
  }
  copy.source = {placed->area.x + *u0, placed->area.y + *v0, *u1 - *u0, *v1 - *v0};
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

bool Touches(const SDL_Rect* area, const DrawList::Point* points, size_t count) {
  if (!area) return true;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (size_t i = 1; i < count; ++i) {
    left = std::min(left, points[i].x), right = std::max(right, points[i].x);
    top = std::min(top, points[i].y), bottom = std::max(bottom, points[i].y);
  }
  return right + 1 >= area->x && left - 1 <= area->x + area->w && bottom + 1 >= area->y &&
         top - 1 <= area->y + area->h;
}

// Quads that are plain copies are copied, and the triangles between them drawn in one call; of
// both, given an area, only those that touch it. Each is drawn alike either way, so that what is
// painted again in an area meets what was left outside it.
// A quad that shows a whole picture with clear corners covers only what is not clear, which draws
// the same pixels for less.
void DrawBatch(SDL_Renderer* renderer, const Placed* placed, const ClearCorners& corners,
               const DrawList::Point* points, size_t count, const SDL_Rect* area,
               std::vector<DrawList::Point>& triangles) {
  SDL_Texture* texture = placed ? placed->texture : nullptr;
  const auto add = [&](const DrawList::Point* first, size_t size) {
    if (!placed || placed->IsAlone()) {
      triangles.insert(triangles.end(), first, first + size);
      return;
    }
    for (size_t i = 0; i < size; ++i) triangles.push_back(placed->OnTexture(first[i]));
  };
  triangles.clear();
  const auto flush = [&] {
    DrawTriangles(renderer, texture, triangles.data(), triangles.size());
    triangles.clear();
  };
  size_t at = 0;
  while (at < count) {
    // Six points that lie wholly outside the area are skipped, whatever shapes they make.
    if (area && at + 6 <= count && !Touches(area, points + at, 6)) {
      at += 6;
      continue;
    }
    const auto trimmed = at + 6 <= count ? TrimmedQuad(points + at, corners) : std::nullopt;
    const auto copy = !trimmed && at + 6 <= count ? AsPlainCopy(points + at, placed) : std::nullopt;
    const size_t size = trimmed || copy ? 6 : 3;
    if (Touches(area, points + at, size)) {
      if (copy) {
        flush();
        DrawCopy(renderer, texture, *copy);
      } else if (trimmed) {
        add(trimmed->data(), trimmed->size());
      } else {
        add(points + at, size);
      }
    }
    at += size;
  }
  flush();
}

SDL_Rect ToRect(const DrawList::Clip& clip) {
  return {clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
}

// What changes the window's picture without a change in what is drawn.
bool LosesPicture(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN;
}

// Paints a mark in each of a few frames, and reads them all back after the last. Where the driver
// swaps between buffers, or clears them, some are lost.
bool KeepsPicture(SDL_Renderer* renderer) {
  constexpr int kFrames = 4;
  constexpr Uint32 kMark = 0xff0000ff;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
  for (int frame = 0; frame < kFrames; ++frame) {
    const SDL_Rect mark{frame * 2, 0, 1, 1};
    SDL_RenderFillRect(renderer, &mark);
    SDL_RenderPresent(renderer);
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    const SDL_Rect mark{frame * 2, 0, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(renderer, &mark, SDL_PIXELFORMAT_RGBA8888, &pixel, 4) != 0 ||
        pixel != kMark) {
      return false;
    }
  }
  return true;
}

// Waiting for the display's refresh at each present keeps time only where frames fall due at that
// refresh. At any other rate the frame loop already keeps time, and each present would hold the
// frame back for up to a whole refresh more, so that a frame with any work in it misses its turn.
bool WaitsForRefresh(SDL_Window* window) {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return false;
  return mode.refresh_rate == Application::TargetFrameRate();
}

}  // namespace

struct Window::Device {
  ~Device() {
    if (canvas) SDL_DestroyTexture(canvas);
    for (const std::shared_ptr<Page>& page : pages) SDL_DestroyTexture(page->texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The list last shown, which holds its textures, so that none can be freed and another made in
  // its place unnoticed.
  DrawList shown;
  bool showsList = false;
  // Whether the picture stays in the window's buffer from one frame to the next, so that only what
  // changes need be painted again. Not every driver keeps it.
  bool keepsPicture = false;
  // Room for a batch's triangles, kept from frame to frame.
  std::vector<DrawList::Point> triangles;
  std::optional<bool> waitsForRefresh;
  // While the world moves, frames are painted into a picture of the window's size, which is
  // copied to it. The picture is kept wrapped around its edges, the window's top left at
  // `canvasOrigin`, so that what moved keeps its pixels where they lie and only what is new is
  // painted. It holds the last frame, when `canvasShows`, but for the cameras over the world that
  // stay in place.
  SDL_Texture* canvas = nullptr;
  Vec2i canvasSize{0, 0};
  Vec2i canvasOrigin{0, 0};
  bool canvasShows = false;
  // How many of the flat cameras painted the canvas: those that moved, and any before them.
  size_t canvasCameras = 0;
  std::vector<std::shared_ptr<Page>> pages;
};

// A texture may outlive the window, whose end frees all uploads.
struct Window::Upload {
  ~Upload() {
    const std::shared_ptr<Device> owner = device.lock();
    if (!owner || !placed.texture) return;
    if (!page) {
      SDL_DestroyTexture(placed.texture);
      return;
    }
    page->room.Free(Corner(), Room());
    if (!page->room.IsEmpty()) return;
    SDL_DestroyTexture(page->texture);
    std::erase(owner->pages, page);
  }

  // What it takes on its page, with the border.
  Vec2i Corner() const { return {placed.area.x - kPageBorder, placed.area.y - kPageBorder}; }
  Vec2i Room() const { return {placed.area.w + 2 * kPageBorder, placed.area.h + 2 * kPageBorder}; }

  std::weak_ptr<Device> device;
  Placed placed;
  std::shared_ptr<Page> page;  // None where the texture is its own.
  ClearCorners corners;
  Coverage coverage;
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
  _device->renderer = SDL_CreateRenderer(_device->window, -1, 0);
  if (!_device->renderer) Fail();
  _device->keepsPicture = KeepsPicture(_device->renderer);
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
      if (LosesPicture(event.window)) _device->showsList = false;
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

const Window::Upload* Window::Uploaded(Texture& texture) {
  if (const auto* known = static_cast<Upload*>(texture.uploaded.get())) {
    if (!known->device.expired()) return known->placed.texture ? known : nullptr;
  }
  const Bitmap bitmap = WithoutDarkFringes(texture.Pixels());
  const auto upload = std::make_shared<Upload>();
  upload->device = _device;
  if (!PutOnPage(*upload, bitmap)) PutAlone(*upload, bitmap);
  if (upload->placed.texture) {
    upload->corners = ClearCorners::Of(bitmap);
    upload->coverage = Coverage::Of(bitmap);
  }
  texture.uploaded = upload;
  texture.ReleasePixels();
  return upload->placed.texture ? upload.get() : nullptr;
}

bool Window::PutOnPage(Upload& upload, const Bitmap& bitmap) {
  if (bitmap.width > kLargestOnPage || bitmap.height > kLargestOnPage) return false;
  const Vec2i room(bitmap.width + 2 * kPageBorder, bitmap.height + 2 * kPageBorder);
  std::optional<Vec2i> corner;
  for (const std::shared_ptr<Page>& page : _device->pages) {
    if ((corner = page->room.Place(room))) {
      upload.page = page;
      break;
    }
  }
  if (!corner) {
    auto page = std::make_shared<Page>();
    page->texture = SDL_CreateTexture(_device->renderer, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page->texture) return false;
    corner = page->room.Place(room);
    upload.page = _device->pages.emplace_back(std::move(page));
  }
  const Bitmap bordered = WithRepeatedEdges(bitmap);
  const SDL_Rect target{corner->x, corner->y, room.x, room.y};
  SDL_UpdateTexture(upload.page->texture, &target, bordered.pixels.data(), bordered.width * 4);
  upload.placed = {
      .texture = upload.page->texture,
      .area = {corner->x + kPageBorder, corner->y + kPageBorder, bitmap.width, bitmap.height},
      .size = {kPageSize, kPageSize}};
  return true;
}

void Window::PutAlone(Upload& upload, const Bitmap& bitmap) {
  SDL_Texture* texture = SDL_CreateTexture(_device->renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return;
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  upload.placed = {.texture = texture,
                   .area = {0, 0, bitmap.width, bitmap.height},
                   .size = {bitmap.width, bitmap.height}};
}

void Window::Present(DrawList list) {
  SnapToPixels(list);
  if (PrepareCanvas(list.width, list.height)) _device->canvasShows = false;
  const std::optional<Vec2i> moved =
      _device->showsList && _device->canvas ? MovedBetween(_device->shown, list) : std::nullopt;
  if (moved) {
    PresentMoved(list, *moved);
  } else if (!PresentStill(list)) {
    return;
  }
  _device->shown = std::move(list);
  _device->showsList = true;
}

std::optional<Damage> Window::DamageSince(const DrawList& before, const DrawList& after,
                                          Vec2i moved) const {
  // A texture's upload goes when its pixels change.
  std::optional<Damage> damage(
      std::in_place, before, after, [](const Texture& texture) { return !!texture.uploaded; },
      [](const Texture& texture) -> const Coverage* {
        const auto* upload = static_cast<const Upload*>(texture.uploaded.get());
        return upload ? &upload->coverage : nullptr;
      },
      moved);
  damage->Coarsen(kMostAreas);
  return damage;
}

bool Window::PresentStill(const DrawList& list) {
  std::optional<Damage> damage;
  if (_device->showsList) {
    damage = DamageSince(_device->shown, list, {0, 0});
    if (damage->IsEmpty()) return false;
    if (!_device->keepsPicture || damage->Share() > kMostToPaintAgain) damage.reset();
  }
  UploadNew(list);
  SDL_SetRenderTarget(_device->renderer, nullptr);
  Paint(list, damage ? &*damage : nullptr, 0, list.points.size());
  Show();
  _device->canvasShows = false;
  return true;
}

// The canvas holds what the cameras that move paint, so that the interface over it, which stays in
// place, is painted whole over the copy on the window and nothing beneath it is painted again.
void Window::PresentMoved(const DrawList& list, Vec2i moved) {
  const size_t cameras = MovingCameras(_device->shown, list);
  const size_t beneath = PaintedBy(list, cameras);
  std::optional<Damage> damage;
  if (_device->canvasShows && _device->canvasCameras == cameras) {
    damage = DamageSince(Leading(_device->shown, cameras), Leading(list, cameras), moved);
    if (damage->Share() > kMostToPaintAgain) damage.reset();
  }
  UploadNew(list);
  SDL_Renderer* renderer = _device->renderer;
  SDL_SetRenderTarget(renderer, _device->canvas);
  if (damage) {
    const Vec2i size = _device->canvasSize;
    _device->canvasOrigin = ((_device->canvasOrigin - moved) % size + size) % size;
    PaintWrapped(list, *damage, beneath);
  } else {
    _device->canvasOrigin = {0, 0};
    PaintArea(list, nullptr, 0, beneath);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  ShowCanvas();
  PaintArea(list, nullptr, beneath, list.points.size());
  Show();
  _device->canvasShows = true;
  _device->canvasCameras = cameras;
}

// Once the damage is known, which takes a picture without an upload for one that changed, and
// before anything is drawn: a picture put on a page that the frame has drawn from already would
// have the driver finish that drawing first.
void Window::UploadNew(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture) Uploaded(*batch.texture);
  }
}

// Each part of a rect is painted through a viewport that moves the list's points to where that part
// lies on the canvas.
void Window::PaintWrapped(const DrawList& list, const Damage& damage, size_t to) {
  SDL_Renderer* renderer = _device->renderer;
  const Vec2i size = _device->canvasSize;
  for (const DrawList::Clip& rect : damage.Rects()) {
    for (const Wrapped& part : WrappedParts(rect, _device->canvasOrigin, size)) {
      const SDL_Rect viewport{part.shift.x, part.shift.y, size.x, size.y};
      SDL_RenderSetViewport(renderer, &viewport);
      const SDL_Rect area = ToRect(part.part);
      PaintArea(list, &area, 0, to);
    }
  }
  SDL_RenderSetViewport(renderer, nullptr);
}

bool Window::PrepareCanvas(int width, int height) {
  if (_device->canvasSize == Vec2i(width, height) && _device->canvas) return false;
  if (_device->canvas) SDL_DestroyTexture(_device->canvas);
  _device->canvas = SDL_CreateTexture(_device->renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, width, height);
  _device->canvasSize = {width, height};
  _device->canvasOrigin = {0, 0};
  // Without it a moving world is painted whole.
  if (!_device->canvas) {
    LogWarning(std::string("a moving world will be painted whole: ") + SDL_GetError());
    return true;
  }
  SDL_SetTextureBlendMode(_device->canvas, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(_device->canvas, SDL_ScaleModeNearest);
  return true;
}

// Copies the canvas to the window, unwrapped.
void Window::ShowCanvas() {
  SDL_Renderer* renderer = _device->renderer;
  SDL_RenderSetClipRect(renderer, nullptr);
  const Vec2i size = _device->canvasSize;
  for (const Wrapped& part : WrappedParts({0, 0, size.x, size.y}, _device->canvasOrigin, size)) {
    const SDL_Rect to = ToRect(part.part);
    const SDL_Rect from{to.x + part.shift.x, to.y + part.shift.y, to.w, to.h};
    SDL_RenderCopy(renderer, _device->canvas, &from, &to);
  }
}

void Window::Show() {
  KeepToRefresh();
  SDL_RenderPresent(_device->renderer);
}

void Window::KeepToRefresh() {
  const bool waits = WaitsForRefresh(_device->window);
  if (_device->waitsForRefresh == waits) return;
  _device->waitsForRefresh = waits;
  SDL_RenderSetVSync(_device->renderer, waits ? 1 : 0);
}

void Window::Paint(const DrawList& list, const Damage* damage, size_t from, size_t to) {
  if (!damage) return PaintArea(list, nullptr, from, to);
  for (const DrawList::Clip& rect : damage->Rects()) {
    const SDL_Rect area = ToRect(rect);
    PaintArea(list, &area, from, to);
  }
}

void Window::PaintArea(const DrawList& list, const SDL_Rect* area, size_t from, size_t to) {
  SDL_Renderer* renderer = _device->renderer;
  SDL_RenderSetClipRect(renderer, area);
  if (from == 0) PaintBackground(list.background, area);
  for (const DrawList::Batch& batch : list.batches) {
    const size_t first = std::max(batch.first, from);
    const size_t last = std::min(batch.first + batch.count, to);
    if (first >= last) continue;
    SDL_Rect clip = ToRect(batch.clip);
    if (area && !SDL_IntersectRect(&clip, area, &clip)) continue;
    const Upload* upload = batch.texture ? Uploaded(*batch.texture) : nullptr;
    if (batch.texture && !upload) continue;
    static const ClearCorners kNone;
    const ClearCorners& corners = upload ? upload->corners : kNone;
    const SDL_BlendMode mode = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (upload) SDL_SetTextureBlendMode(upload->placed.texture, mode);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderSetClipRect(renderer, &clip);
    DrawBatch(renderer, upload ? &upload->placed : nullptr, corners, list.points.data() + first,
              last - first, area, _device->triangles);
  }
}

void Window::PaintBackground(Pixel color, const SDL_Rect* area) {
  SDL_Renderer* renderer = _device->renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
  // Clearing the whole target costs next to nothing; filling it is a pass over every pixel.
  if (area) {
    SDL_RenderFillRect(renderer, area);
  } else {
    SDL_RenderClear(renderer);
  }
}

}  // namespace engine
