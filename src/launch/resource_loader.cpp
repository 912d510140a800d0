/*
 * Works through a queue of loading components, polling the current one from Update and starting
 * the next when it reports completion. Callers fill the queue through the setters, or through
 * LoadScene, before startLoad sorts it and starts the front item. When the queue runs dry the
 * loader clears the shared handle, destroys its node and then tells its listeners, so a call to
 * Instance after that begins a new loader with an empty queue.
 */
#include "launch/resource_loader.h"

#include "core/log.h"
#include "engine/scene/node.h"
#include "launch/loader_bar_ui.h"

namespace thornvale {
namespace {

constinit RunLocal<Handle<ResourceLoader>> instance;

}  // namespace

Handle<ResourceLoader> ResourceLoader::Instance() {
  if (!*instance) {
    const Handle<Node> node = Node::Create("LoaderManager");
    node->KeepAcrossScenes();
    *instance = node->Add<ResourceLoader>();
  }
  return *instance;
}

void ResourceLoader::LoadScene(const std::string& sceneName, Ref<LoadBarListener> listener,
                               bool isShow) {
  const Handle<ResourceLoader> loader = Instance();
  loader->addListener(std::move(listener));
  loader->setSceneNameToLoad(sceneName);
  loader->startLoad(isShow);
}

void ResourceLoader::Awake() {
  loaderUI = LoaderBarManager::Instance().loaderBarUI();
  serverItem = GetNode()->Add<LoadServerFileComponent>();
  prefabItem = GetNode()->Add<LoadPrefabComponent>();
  sceneItem = GetNode()->Add<LoadSceneComponent>();
}

void ResourceLoader::Queue(const Handle<LoaderComponent>& item) {
  if (std::ranges::count(itemList, item) == 0) itemList.push_back(item);
}

void ResourceLoader::setSceneNameToLoad(const std::string& sceneName) {
  sceneItem->sceneName = sceneName;
  Queue(sceneItem);
}

void ResourceLoader::setPreLoadPrefabList(const std::vector<std::string>& pathList) {
  std::vector<std::string>& names = prefabItem->preLoadNames;
  // A second call replaces the earlier list, and repeated paths are dropped: a, b, a leaves a, b.
  names.clear();
  for (const std::string& path : pathList) {
    if (std::ranges::count(names, path) == 0) names.push_back(path);
  }
  Queue(prefabItem);
}

void ResourceLoader::setServerConfigPath(std::vector<LoadParamData> urlList) {
  serverItem->urlList = std::move(urlList);
  Queue(serverItem);
}

void ResourceLoader::removeListener(const LoadBarListener* listener) {
  const auto found =
      std::ranges::find(m_listeners, listener, [](const auto& held) { return held.get(); });
  if (found != m_listeners.end()) m_listeners.erase(found);
}

void ResourceLoader::StartLoadControlBySelf(bool show) {
  LoaderBarManager& bars = LoaderBarManager::Instance();
  if (!show) return bars.CloseLoaderBar();
  bars.OpenLoaderBar();
  loaderUI = bars.loaderBarUI();
}

void ResourceLoader::startLoad(bool isShow) {
  // With nothing queued the listeners are not called, so a state waiting for onLoadComp would stay
  // where it is.
  if (itemList.empty()) return Log::Error("加载列表为空，itemList = []");
  StartLoadControlBySelf(isShow);
  // The order comes from ItemState, not from the order in which the setters were called.
  std::ranges::sort(itemList, {}, [](const auto& item) { return item->ItemState(); });
  StartNext();
}

void ResourceLoader::StartNext() {
  curItem = itemList.front();
  itemList.pop_front();
  curItem->StopRoutines();
  curItem->StartLoad();
}

void ResourceLoader::Unload(const std::string& name) {
  if (curItem) curItem->Unload(name);
}

void ResourceLoader::Update() {
  // Before startLoad there is no current item, so a loader still being filled does nothing here.
  if (!curItem) return;
  if (curItem->isComp()) {
    if (itemList.empty()) return allLoadComp();
    StartNext();
  }
  ShowProgress(curItem->getProgress());
}

void ResourceLoader::ShowProgress(float progress) {
  if (loaderUI) loaderUI->updateLoadBar(progress);
}

// The loader steps aside first, so that a listener can start the next load.
void ResourceLoader::allLoadComp() {
  curItem = {};
  *instance = {};
  GetNode()->Destroy();
  ShowProgress(1);
  // The list is taken out before the loop, so a listener that changes m_listeners cannot disturb
  // the iteration.
  for (const Ref<LoadBarListener>& listener : std::exchange(m_listeners, {}))
    listener->onLoadComp();
  LoaderBarManager::Instance().CloseLoaderBar();
}

}  // namespace thornvale
