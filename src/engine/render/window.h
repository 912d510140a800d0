#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/render/draw_list.h"

namespace engine {

class Damage;

// The desktop window. It keeps Screen's size, and reports mouse and keys to Screen::Events. Its
// frames are drawn by the rasterizer into a picture in memory, which the window's own surface
// shows, so that the window shows exactly what a picture of the same list does.
class Window {
 public:
  // Smaller than asked if the display is. Throws when there is no display.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Signal<bool> minimizedChanged;
  Signal<bool> focusChanged;

  void PumpEvents();
  // Shows the list, unless it would paint what the window shows already; says whether it did.
  bool Present(DrawList list);
  // What the window's surface holds, read back in the pictures' order of channels.
  Bitmap Shown() const;

 private:
  struct Device;

  void ReportSize();
  // Where painting it all again costs less, none.
  std::optional<Damage> DamageSince(const DrawList& before, const DrawList& after,
                                    Vec2i moved) const;
  // What was painted again, or none where all of it was.
  std::optional<Damage> RepaintStill(const DrawList& list);
  std::optional<Damage> RepaintMoved(const DrawList& list, Vec2i moved);
  // The list's points up to `to` within the area, over its background.
  static void PaintOnto(Bitmap& target, const DrawList& list, const DrawList::Clip& area,
                        size_t to);
  // The world's picture within the area, and what the list paints from `beneath` on over it.
  void PaintOverWorld(const DrawList& list, const DrawList::Clip& area, size_t beneath);
  void NoteTextures(const DrawList& list);
  // Whether the surface was made afresh, or changed its size.
  bool PrepareSurface(int width, int height);
  void ShowAreas(const Damage* damage, bool whole);

  std::unique_ptr<Device> _device;
};

}  // namespace engine
