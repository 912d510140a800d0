#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"

namespace engine {

enum class SceneMode { Single, Additive };

// A scene on its way in.
struct SceneLoad : RefCounted {
  float progress = 0;  // Rests at 0.9 while activation is not allowed.
  bool isDone = false;
  bool allowActivation = true;
  Signal<> completed;
};

// A scene is the template "Scenes/<name>": the children of its root become roots of the scene.
class Scenes {
 public:
  static bool Exists(std::string_view name);
  // Takes a few frames. Single first unloads every other scene, sparing nodes kept across scenes.
  // Throws when there is no such scene.
  static Ref<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single);
  static void LoadNow(std::string name, SceneMode mode = SceneMode::Single);
  static Task<> Unload(std::string name);
  static bool IsLoaded(std::string_view name);
  // The scene that new roots join; empty before the first load.
  static std::string Current();

  static Signal<const std::string&, SceneMode>& Loaded();
  static Signal<const std::string&>& Unloaded();
};

}  // namespace engine
