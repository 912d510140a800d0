#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Texture;

namespace engine {

class Damage;

// The desktop window. It keeps Screen's size, and reports mouse and keys to Screen::Events.
class Window {
 public:
  // Smaller than asked if the display is. Throws when there is no display.
  Window(const std::string& title, int width, int height);

  Signal<bool> minimizedChanged;
  Signal<bool> focusChanged;

  void PumpEvents();
  // Shows the list, unless it would paint what the window shows already.
  void Present(DrawList list);

 private:
  struct Device;
  struct Upload;

  void ReportSize();
  // None where the window cannot hold the picture.
  const Upload* Uploaded(Texture& texture);
  // On a page that other pictures share, where it is small enough and there is room.
  bool PutOnPage(Upload& upload, const Bitmap& bitmap);
  void PutAlone(Upload& upload, const Bitmap& bitmap);
  void UploadNew(const DrawList& list);
  // Waits for the display's refresh at each present only where the target rate is that refresh.
  void KeepToRefresh();
  // Whether it presented: a list that paints what the window shows is not.
  bool PresentStill(const DrawList& list);
  void PresentMoved(const DrawList& list, Vec2i moved);
  std::optional<Damage> DamageSince(const DrawList& before, const DrawList& after,
                                    Vec2i moved) const;
  // The list's points from `from` to `to`: everything, or only what touches the damage or the
  // area. What begins at the first point lies on the list's background.
  void Paint(const DrawList& list, const Damage* damage, size_t from, size_t to);
  void PaintArea(const DrawList& list, const SDL_Rect* area, size_t from, size_t to);
  void PaintBackground(Pixel color, const SDL_Rect* area);
  void PaintWrapped(const DrawList& list, const Damage& damage, size_t to);
  // Whether it was made afresh, for a window of that size.
  bool PrepareCanvas(int width, int height);
  void ShowCanvas();
  void Show();

  std::shared_ptr<Device> _device;
};

}  // namespace engine
