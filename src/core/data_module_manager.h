#pragma once

#include <map>
#include <string>

#include "core/module.h"
#include "core/singleton.h"

namespace thornvale {

// A simpler kind of data module, found by its name (see DatasName). It is subscribed once, after
// the download, and is neither ticked nor cleared.
class DataModule : public Module {};

class DataModuleManager : public Singleton<DataModuleManager> {
 public:
  // Replaces a module of the same name, which stays subscribed.
  void registerDataModule(const Ref<DataModule>& dataModule) {
    _modules[dataModule->getName()] = dataModule;
    dataModule->subscribeEvents(EventSystem::Instance());
  }
  void unregisterDataModule(const DataModule& dataModule) { _modules.erase(dataModule.getName()); }

  // Null for an unknown name; throws std::bad_cast when the module is of another class.
  template <class T>
  Ref<T> getDataModule(const std::string& name) const {
    const auto found = _modules.find(name);
    if (found == _modules.end()) return {};
    return Ref<T>(&dynamic_cast<T&>(*found->second));
  }

 private:
  std::map<std::string, Ref<DataModule>> _modules;
};

}  // namespace thornvale
