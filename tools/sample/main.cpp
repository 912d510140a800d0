// The engine's sample scene in a window. It prints what the player does to it.

#include <iostream>

#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "tests/engine/sample/sample_scene.h"

// Handlers are attached by widget name before Run takes over, so the scene must contain these
// names. The close button ends the program through Quit.
int main() {
  using namespace engine;
  Runtime runtime({.window = true, .title = "Engine sample", .width = 1280, .height = 720});
  const Handle<Node> widgets = ShowSampleScene();
  widgets->FindDeep<Button>("Sell")->onClick.Add([] { std::cout << "sold" << std::endl; });
  widgets->FindDeep<InputField>("Name")->onEndEdit.Add(
      [](const std::string& name) { std::cout << "named " << name << std::endl; });
  widgets->FindDeep<Button>("closeBtn")->onClick.Add([] { Application::Quit(); });
  // Runs one frame before the widgets' rectangles are read below.
  runtime.Step();
  for (const char* name : {"Sell", "Name", "closeBtn"}) {
    const Vec2i at = ScreenRect(widgets->FindDeep(name)).center();
    // Counts y from the opposite edge: at height 720, a centre at 100 is printed as 620. endl
    // flushes, so the positions are out before Run starts.
    std::cout << name << " is at " << at.x << ' ' << Screen::Height() - at.y << std::endl;
  }
  runtime.Run();
}
