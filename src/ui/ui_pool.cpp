/*
 * Reuses instances of interface templates instead of building them each time. Spawn asks the pool
 * by key and instantiates on a miss; UnSpawn hides a copy and gives it back, which parks it under
 * the helper node. The Pooled mark on each copy's root records whether it is parked or gone, and
 * so keeps the pool's release and an outside destruction from undoing each other.
 */
#include "ui/ui_pool.h"

#include <stdexcept>

#include "core/container.h"
#include "engine/scene/node.h"
#include "services/pools/object_pool_service.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

// None once the client has shut down.
Ref<ObjectPool<UIInstanceGameObject>> Pool() {
  const Injected<IObjectPoolService> pools;
  return pools ? pools->GetObjectPool<UIInstanceGameObject>(ObjectPoolGroup::UI) : nullptr;
}

// Marks the root of a pooled copy, and takes it off the pool's books if it is destroyed from
// outside, as a cell is with the node that it stands in.
struct Pooled : Component {
  void OnDestroy() override {
    const auto pool = Pool();
    // Release sets isGone before it destroys the node, so this returns at once on that route. On
    // an outside destruction it is set here first, and the calls below then neither move the dying
    // node nor destroy it again.
    if (std::exchange(isGone, true) || !pool) return;
    // A parked copy was given back already; one in use must be given back before it is released.
    if (!isParked) pool->UnSpawn(GetNode());
    pool->ReleaseObject(GetNode());
  }

  bool isParked = false;
  bool isGone = false;
};

}  // namespace

Ref<UIInstanceGameObject> UIInstanceGameObject::Create(const std::string& path,
                                                       const std::string& key,
                                                       Handle<Node> parent) {
  if (path.empty()) throw std::invalid_argument("path is empty");
  const auto object = MakeRef<UIInstanceGameObject>();
  object->_goAssets = Injected<IResourcesService>()->LoadAsset(path);
  if (!object->_goAssets)
    throw std::runtime_error("load go is null. path:" + path + " name:" + key);
  const Handle<Node> instance = Instantiate(object->_goAssets, parent);
  instance->Add<Pooled>();
  object->Initialize(key, instance);
  return object;
}

void UIInstanceGameObject::OnUnSpawn() {
  if (!Target() || Target()->Get<Pooled>()->isGone) return;
  Target()->Get<Pooled>()->isParked = true;
  Target()->SetParent(Helper(), Keep::Local);
}

void UIInstanceGameObject::Release(bool isShutDown) {
  ObjectBase::Release(isShutDown);
  // The template loaded in Create is held for as long as the copy exists, and let go here if the
  // resources service is still there.
  if (const Injected<IResourcesService> resources; resources) resources->UnloadAssets(_goAssets);
  if (Target() && !std::exchange(Target()->Get<Pooled>()->isGone, true)) Target()->Destroy();
}

void UIPool::Create() {
  Injected<IObjectPoolService>()->CreateSingleSpawnObjectPool<UIInstanceGameObject>(
      ObjectPoolGroup::UI, "", IObjectPoolService::DefaultExpireTime);
}

Handle<Node> UIPool::Spawn(const std::string& path, const std::string& key, Handle<Node> parent) {
  // On a hit the path plays no part, so a key must not be shared by different templates.
  if (const Ref<UIInstanceGameObject> unused = Pool()->Spawn(key)) {
    const Handle<Node> instance = unused->Target();
    instance->Get<Pooled>()->isParked = false;
    instance->SetParent(parent, Keep::Local);
    return instance;
  }
  const Ref<UIInstanceGameObject> made = UIInstanceGameObject::Create(path, key, parent);
  Pool()->Register(made, true);
  return made->Target();
}

void UIPool::AddSpare(const std::string& path) {
  const Ref<UIInstanceGameObject> made = UIInstanceGameObject::Create(path, path);
  // Registered like a copy in use and then given back, so that it is hidden and parked by the
  // usual route. Its key is its path, so a Spawn under another key does not find it.
  Pool()->Register(made, true);
  UnSpawn(made->Target());
}

void UIPool::UnSpawn(Handle<Node> instance) {
  // Giving back an empty handle or a parked copy does nothing.
  if (!instance || IsParked(instance)) return;
  instance->SetActive(false);
  const auto pool = Pool();
  if (pool && instance->Get<Pooled>() && !instance->IsDoomed()) {
    pool->UnSpawn(instance);
  } else {
    instance->Destroy();
  }
}

bool UIPool::IsParked(Handle<Node> instance) {
  const Handle<Pooled> mark = instance ? instance->Get<Pooled>() : nullptr;
  return mark && mark->isParked;
}

void UIPool::Discard(Handle<Node> instance) {
  UnSpawn(instance);
  // If UnSpawn had to destroy the node instead, it is not parked and there is nothing left to
  // release.
  if (IsParked(instance)) Pool()->ReleaseObject(instance);
}

void UIPool::ReleaseAllUnused() { Pool()->ReleaseAllUnused(); }

}  // namespace thornvale
