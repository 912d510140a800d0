#pragma once

#include <deque>
#include <string>
#include <vector>

#include "launch/loading/loader_components.h"

namespace thornvale {

class LoaderBarUI;

class LoadBarListener {
 public:
  virtual ~LoadBarListener() = default;
  virtual void onLoadComp() = 0;
};

// Loads what a state needs, one kind after another: files, templates, the scene. It serves one load
// and is gone afterwards.
class ResourceLoader : public Component {
 public:
  static Handle<ResourceLoader> Instance();
  // What every state does on being entered. With `isShow` the load drives the live loading bar and
  // closes it at its end.
  static void LoadScene(const std::string& sceneName, Ref<LoadBarListener> listener, bool isShow);

  void setSceneNameToLoad(const std::string& sceneName);
  void setPreLoadPrefabList(const std::vector<std::string>& pathList);
  void setServerConfigPath(std::vector<LoadParamData> urlList);
  void addListener(Ref<LoadBarListener> listener) { m_listeners.push_back(std::move(listener)); }
  void removeListener(const LoadBarListener* listener);
  void startLoad(bool isShow);
  // Only takes over, or closes, the loading bar.
  void StartLoadControlBySelf(bool show);
  // Reaches only a load that is still running.
  void Unload(const std::string& name);

 private:
  void Awake() override;
  void Update() override;
  void Queue(const Handle<LoaderComponent>& item);
  void StartNext();
  void ShowProgress(float progress);
  void allLoadComp();

  Handle<LoaderBarUI> loaderUI;
  std::vector<Ref<LoadBarListener>> m_listeners;
  std::deque<Handle<LoaderComponent>> itemList;
  Handle<LoaderComponent> curItem;
  Handle<LoadServerFileComponent> serverItem;
  Handle<LoadPrefabComponent> prefabItem;
  Handle<LoadSceneComponent> sceneItem;
};

}  // namespace thornvale
