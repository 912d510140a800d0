#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Texture;

namespace engine {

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
  SDL_Texture* Uploaded(Texture& texture);
  // Waits for the display's refresh at each present only where the target rate is that refresh.
  void KeepToRefresh();
  // Everything, or only what touches the area.
  void Paint(const DrawList& list, const SDL_Rect* area);
  // Whether they were made afresh, for a window of that size.
  bool PrepareCanvases(int width, int height);
  void MoveCanvas(Vec2i moved);
  void Show(bool fromCanvas);

  std::shared_ptr<Device> _device;
};

}  // namespace engine
