#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
struct SceneLoad;
}

namespace thornvale {

// One step of a load. Steps run in the order of their ItemState.
class LoaderComponent : public Component {
 public:
  virtual int ItemState() const = 0;
  virtual float getProgress() const = 0;
  virtual void Unload(const std::string& /*name*/) {}
  bool isComp() const { return isLoadComp; }
  void StartLoad() { StartRoutine(Run()); }

 private:
  Task<> Run();
  virtual Task<> loadSomething() = 0;

  bool isLoadComp = true;
};

// An address, and the file in the data folder to write it to, if any.
struct LoadParamData {
  std::string LoadPath;
  std::string SavePath;
};

class LoadServerFileComponent : public LoaderComponent {
 public:
  int ItemState() const override { return 101; }
  float getProgress() const override;

  std::vector<LoadParamData> urlList;

 private:
  Task<> loadSomething() override;

  size_t loadedNum = 0;
};

class LoadPrefabComponent : public LoaderComponent {
 public:
  int ItemState() const override { return 102; }
  float getProgress() const override;

  std::vector<std::string> preLoadNames;

 private:
  Task<> loadSomething() override;

  std::map<std::string, Handle<Node>> loadedPrefabs;
};

class LoadSceneComponent : public LoaderComponent {
 public:
  int ItemState() const override { return 103; }
  float getProgress() const override;
  void Unload(const std::string& name) override;

  std::string sceneName;

 private:
  Task<> loadSomething() override;

  Ref<SceneLoad> async;
};

}  // namespace thornvale
