/*
 * Keeps the list of loaded scenes and copies scene templates into the scene graph. Load checks the
 * name at once and leaves the rest to a task, which lets some frames pass, waits until activation
 * is allowed and then has LoadNow make the whole switch in one go. Single loads and Unload both
 * take scenes away through Remove, which keeps the graph's current scene among the listed ones.
 */
#include "engine/assets/scenes.h"

#include <algorithm>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;

struct LoadedScene {
  std::string name;
  int id;
};

struct SceneState {
  // A run begins in an unnamed scene.
  std::vector<LoadedScene> scenes{{"", 0}};
  // Counts up without reusing a number, so two loads of the same scene stay distinct.
  int nextId = 1;
  Signal<const std::string&, SceneMode> loaded;
  Signal<const std::string&> unloaded;
};

RunLocal<SceneState> state;

std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

Handle<Node> TemplateOf(const std::string& name) {
  const Handle<Node> root = LoadTemplate(PathOf(name));
  if (!root) throw ContentError("there is no scene " + name);
  return root;
}

// Returns a copy, which stays valid when Remove erases the scene from the list.
std::optional<LoadedScene> FindScene(std::string_view name) {
  for (const LoadedScene& scene : state->scenes) {
    if (EqualsIgnoreCase(scene.name, name)) return scene;
  }
  return std::nullopt;
}

// The scene must not be a reference into the list itself, as it is still read after its entry has
// been erased.
void Remove(const LoadedScene& scene) {
  std::erase_if(state->scenes, [&](const LoadedScene& other) { return other.id == scene.id; });
  SceneGraph& graph = SceneGraph::Get();
  if (graph.currentScene == scene.id) {
    // Some scene always has to be current, so when the last one goes an unnamed one takes its
    // place.
    if (state->scenes.empty()) state->scenes.push_back({"", state->nextId++});
    graph.currentScene = state->scenes.front().id;
  }
  graph.DestroyScene(scene.id);
  if (!scene.name.empty()) state->unloaded.Invoke(scene.name);
}

// The parameters are held by value because the task goes on after Load has returned.
Task<> LoadOverFrames(std::string name, SceneMode mode, Ref<SceneLoad> load) {
  co_await NextFrame();
  load->progress = kProgressBeforeActivation;
  co_await NextFrame();
  co_await WaitUntil([&] { return load->allowActivation; });
  Scenes::LoadNow(name, mode);
  load->progress = 1;
  load->isDone = true;
  load->completed.Invoke();
  // The load completes once, so its listeners are let go along with whatever they hold.
  load->completed.Clear();
}

}  // namespace

bool Scenes::Exists(std::string_view name) { return TemplateExists(PathOf(name)); }

Ref<SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
  // Called only for its exception: a wrong name fails here, at the caller, and not frames later in
  // the task.
  TemplateOf(name);
  const Ref<SceneLoad> load = MakeRef<SceneLoad>();
  LoadOverFrames(std::move(name), mode, load);
  return load;
}

void Scenes::LoadNow(std::string name, SceneMode mode) {
  // Looked up before anything is removed, so that a missing scene leaves the loaded ones as they
  // are.
  const Handle<Node> original = TemplateOf(name);
  SceneGraph& graph = SceneGraph::Get();
  // A copy, since Remove changes the list while the loop below runs.
  const std::vector<LoadedScene> earlier = state->scenes;
  const int id = state->nextId++;
  if (mode == SceneMode::Single) {
    // Set before the removals: no earlier scene is then the current one, and Remove does not make
    // an unnamed scene in between.
    graph.currentScene = id;
    for (const LoadedScene& scene : earlier) Remove(scene);
  }
  state->scenes.push_back({name, id});
  graph.CopyAsScene(*original, id);
  state->loaded.Invoke(name, mode);
}

Task<> Scenes::Unload(std::string name) {
  co_await NextFrame();
  if (const std::optional<LoadedScene> scene = FindScene(name)) Remove(*scene);
}

// The empty name would otherwise match the unnamed scene that a run begins in.
bool Scenes::IsLoaded(std::string_view name) { return !name.empty() && FindScene(name); }

std::string Scenes::Current() {
  const auto found =
      std::ranges::find(state->scenes, SceneGraph::Get().currentScene, &LoadedScene::id);
  return found == state->scenes.end() ? "" : found->name;
}

Signal<const std::string&, SceneMode>& Scenes::Loaded() { return state->loaded; }
Signal<const std::string&>& Scenes::Unloaded() { return state->unloaded; }

}  // namespace engine
