#include "services/pools/default_instance_game_object.h"

#include "core/game_app.h"
#include "core/log.h"
#include "services/resources/resources_service.h"

namespace thornvale {

Ref<DefaultInstanceGameObject> DefaultInstanceGameObject::Create(const std::string& path,
                                                                 const std::string& name) {
  if (path.empty()) throw std::invalid_argument("path is empty");
  const Handle<Node> original = GameApp::Resolve<IResourcesService>()->LoadAsset(path);
  if (!original) throw std::runtime_error(path + " is null.");
  const Ref<DefaultInstanceGameObject> object = Create(original, name);
  object->_goAssets = original;
  return object;
}

Ref<DefaultInstanceGameObject> DefaultInstanceGameObject::Create(const Handle<Node>& original,
                                                                 const std::string& name) {
  if (!original) throw std::invalid_argument("obj is null  name:" + name);
  const auto object = MakeRef<DefaultInstanceGameObject>();
  object->Initialize(name, Instantiate(original));
  return object;
}

void DefaultInstanceGameObject::OnSpawn() {
  Target()->SetActive(true);
  Target()->SetParent(Helper());
}

// Keeping the local placement stops a scaled parent, such as the canvas, from leaving its mark.
void DefaultInstanceGameObject::OnUnSpawn() {
  Target()->SetActive(false);
  Target()->SetParent(Helper(), Keep::Local);
}

void DefaultInstanceGameObject::Release(bool isShutDown) {
  ObjectBase::Release(isShutDown);
  if (_goAssets) GameApp::Resolve<IResourcesService>()->UnloadAssets(_goAssets);
  _goAssets = nullptr;
  if (Target()) Target()->Destroy();
}

// The caller has its template already: a copy that fails is reported, and the wrapper still
// takes the template over, so that its release gives the load back.
Ref<ResourceServiceInstanceGameObject> ResourceServiceInstanceGameObject::Create(
    const Handle<Node>& assets, const std::string& name) {
  if (!assets) throw std::invalid_argument("assets");
  const auto object = MakeRef<ResourceServiceInstanceGameObject>();
  object->SetName(name);
  object->_goAssets = assets;
  Log::Guard([&] { object->Initialize(name, Instantiate(assets)); });
  return object;
}

void ResourceServiceInstanceGameObject::OnSpawn() {
  Log::Guard([this] { DefaultInstanceGameObject::OnSpawn(); });
}

void ResourceServiceInstanceGameObject::OnUnSpawn() {
  Log::Guard([this] { DefaultInstanceGameObject::OnUnSpawn(); });
}

}  // namespace thornvale
