#pragma once

#include "core/prelude.h"
#include "engine/base/run_local.h"
#include "engine/scene/node.h"

namespace thornvale {

// The base of a component of which there is one: found in the scene or made on first use.
template <class T>
class MonoSingleton : public Component {
 public:
  // Null once the application is quitting.
  static Handle<T> Instance() {
    if (*applicationIsQuitting) return {};
    if (!*instance) *instance = FindOrCreate();
    MonoSingleton& singleton = **instance;
    if (!std::exchange(singleton.isInit, true)) singleton.OnInit();
    return *instance;
  }

 protected:
  virtual void OnInit() {}
  void OnApplicationQuit() override { *applicationIsQuitting = true; }

 private:
  static Handle<T> FindOrCreate() {
    const std::vector<Handle<T>> found = FindAllInScene<T>();
    if (!found.empty()) return found.front();
    return Node::Create(TypeName(typeid(T)) + " (Singleton)")->template Add<T>();
  }

  static inline RunLocal<Handle<T>> instance;
  static inline RunLocal<bool> applicationIsQuitting;
  bool isInit = false;
};

}  // namespace thornvale
