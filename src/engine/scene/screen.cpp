/*
 * Keeps the screen's size and signals and the application's settings in two run-local records that
 * the static methods read and write. Quit only records a request, which others must poll through
 * QuitRequested.
 */
#include "engine/scene/screen.h"

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct ScreenState {
  Vec2i size{1920, 1080};
  Signal<> resized;
  Signal<const WindowEvent&> events;
};

struct ApplicationState {
  bool quitRequested = false;
  bool headless = true;
  int targetFrameRate = 60;
};

RunLocal<ScreenState> screen;
RunLocal<ApplicationState> application;

}  // namespace

int Screen::Width() { return screen->size.x; }
int Screen::Height() { return screen->size.y; }
Vec2 Screen::Size() { return Vec2(screen->size); }
Signal<>& Screen::Resized() { return screen->resized; }
Signal<const WindowEvent&>& Screen::Events() { return screen->events; }

// Each side is at least 1, so 0 by -5 becomes 1 by 1. An unchanged size raises no signal; a new
// one is stored first, so listeners read it.
void Screen::SetSize(int width, int height) {
  const Vec2i size(std::max(width, 1), std::max(height, 1));
  if (size == screen->size) return;
  screen->size = size;
  screen->resized.Invoke();
}

void Application::Quit() { application->quitRequested = true; }
bool Application::QuitRequested() { return application->quitRequested; }
bool Application::IsHeadless() { return application->headless; }
void Application::SetHeadless(bool headless) { application->headless = headless; }
int Application::TargetFrameRate() { return application->targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { application->targetFrameRate = rate; }

}  // namespace engine
