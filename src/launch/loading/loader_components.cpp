/*
 * Runs the steps of a load as coroutines and reports how far each has come. StartLoad, inherited
 * from the base class, starts Run, which awaits the subclass's loadSomething and keeps the
 * completion flag. The subclasses fetch files, load prefabs or load a scene, and work out progress
 * from their own counters or from the engine's load object.
 */
#include "launch/loading/loader_components.h"

#include "core/file_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/device/http.h"
#include "net/net_tips.h"
#include "services/resources/resources_manager.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

float Share(size_t done, size_t total) {
  return total == 0 ? 0 : static_cast<float>(done) / static_cast<float>(total);
}

}  // namespace

// A step that throws never completes; the game cannot go on without its scene.
Task<> LoaderComponent::Run() {
  // The flag starts out true, so a step that was never started counts as complete. It is cleared
  // before the first await, so that a started step counts as unfinished from the outset.
  isLoadComp = false;
  try {
    co_await loadSomething();
    isLoadComp = true;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    NetTips::OfferRestart("TIP", Game::Localize("launch_load_failed"));
  }
}

float LoadServerFileComponent::getProgress() const { return Share(loadedNum, urlList.size()); }

Task<> LoadServerFileComponent::loadSomething() {
  if (urlList.empty()) Log::Error("没有需要加载的资源");
  // The loop walks a copy because it is suspended during each fetch, and a change to the public
  // urlList meanwhile would invalidate its iterators.
  for (const LoadParamData& file : std::vector(urlList)) {
    HttpRequest request;
    request.url = file.LoadPath;
    const Ref<HttpTransfer> transfer = co_await Http::Fetch(request);
    // Counted before the outcome is checked, so a failed download moves the progress on as well.
    ++loadedNum;
    if (!transfer->Succeeded()) {
      Log::Error("loding error : url=" + file.LoadPath + "\n,error= " + transfer->Error());
    } else if (!file.SavePath.empty()) {
      FileManager::saveFileByString(file.SavePath, transfer->Body());
    }
  }
}

float LoadPrefabComponent::getProgress() const {
  return Share(loadedPrefabs.size(), preLoadNames.size());
}

Task<> LoadPrefabComponent::loadSomething() {
  for (const std::string& name : std::vector(preLoadNames)) {
    if (!loadedPrefabs.contains(name)) {
      // The handle is stored even when it is empty, so a missing prefab still counts towards
      // progress and is not looked up again.
      const Handle<Node> loaded = loadedPrefabs[name] = ResourcesManager::PackOrPreafbLoader(name);
      if (!loaded) Log::Error("there are not prefab ::" + name + " exist");
    }
    co_await Delay(0.01);
  }
}

float LoadSceneComponent::getProgress() const { return async ? async->progress : 0; }

void LoadSceneComponent::Unload(const std::string& name) {
  GameApp::Resolve<IResourcesService>()->UnloadSceneAsync(name);
}

Task<> LoadSceneComponent::loadSomething() {
  if (sceneName.empty()) co_return;
  async = co_await GameApp::Resolve<IResourcesService>()->LoadSceneAsync(sceneName);
  co_await WaitUntil([this] { return !async || async->isDone; });
}

}  // namespace thornvale
