#pragma once

#include <string>

#include "core/container.h"
#include "services/pools/default_instance_game_object.h"
#include "services/pools/object_pool_service.h"

namespace thornvale {

// A scene object of that template from the group's pool of T, made with T::Create(path, name) when
// none is free. It comes back as its last user left it.
template <class T = DefaultInstanceGameObject>
Handle<Node> SpawnGo(ObjectPoolGroup group, const std::string& path) {
  const auto pool = Injected<IObjectPoolService>()->GetObjectPool<T>(group);
  const std::string name = path.substr(path.rfind('/') + 1);
  Ref<T> object = pool->Spawn(name);
  if (!object) {
    object = T::Create(path, name);
    pool->Register(object, true);
  }
  return object->Target();
}

// False for an object that is gone; throws for one that the pool has not handed out.
template <class T = DefaultInstanceGameObject>
bool UnSpawnGo(ObjectPoolGroup group, const Handle<Node>& go) {
  if (!go) return false;
  Injected<IObjectPoolService>()->GetObjectPool<T>(group)->UnSpawn(go);
  return true;
}

inline Handle<Node> SpawnGo(const std::string& path) {
  return SpawnGo(ObjectPoolGroup::Common, path);
}

inline bool UnSpawnGo(const Handle<Node>& go) { return UnSpawnGo(ObjectPoolGroup::Common, go); }

}  // namespace thornvale
