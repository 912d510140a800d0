/*
 * Makes and releases the pooled instances behind entities, and lists the entities a group shows.
 * Create copies a loaded template, OnUnSpawn parks the copy under the pool's helper node, and
 * Release gives back the template's load and destroys the copy. The lookups work on copies of the
 * group's list, so filtering never changes the group.
 */
#include "services/entities/entity_group.h"

#include "core/game_app.h"
#include "engine/base/text.h"
#include "engine/widgets/text.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

// The model that stands in for buildings without art shows the id of the one it stands for.
constexpr std::string_view kStandInModel = "99999";
constexpr std::string_view kBuildingFolder = "Prefab/Building/";

void LabelStandIn(const Handle<Node>& instance, const std::string& assetName) {
  // The length is checked because substr throws when it starts beyond the end.
  if (!Contains(instance->name, kStandInModel) || assetName.size() < kBuildingFolder.size()) return;
  if (const Handle<Text> label = instance->Find<Text>("name")) {
    // Cuts off the folder: "Prefab/Building/20015" is shown as "20015".
    label->SetText(assetName.substr(kBuildingFolder.size()));
  }
}

}  // namespace

Ref<EntityInstanceObject> EntityInstanceObject::Create(const std::string& name,
                                                       const Handle<Node>& entityAsset) {
  if (!entityAsset) throw std::runtime_error("Entity asset is invalid.");
  const auto object = MakeRef<EntityInstanceObject>();
  object->Initialize(name, Instantiate(entityAsset));
  object->m_EntityAsset = entityAsset;
  LabelStandIn(object->Target(), name);
  return object;
}

void EntityInstanceObject::OnUnSpawn() { Target()->SetParent(Helper(), Keep::Local); }

void EntityInstanceObject::Release(bool isShutDown) {
  ObjectBase::Release(isShutDown);
  GameApp::Resolve<IResourcesService>()->UnloadAssets(m_EntityAsset);
  // The node may already have been destroyed by other means.
  if (Target()) Target()->Destroy();
}

std::vector<Handle<Entity>> EntityGroup::GetAllEntities() const {
  std::vector<Handle<Entity>> entities = m_Entities.Values();
  // Drops handles that have become null, since WithAssetName dereferences each one it is given.
  std::erase(entities, nullptr);
  return entities;
}

std::vector<Handle<Entity>> EntityGroup::GetEntities(const std::string& entityAssetName) const {
  return WithAssetName(GetAllEntities(), entityAssetName);
}

std::vector<Handle<Entity>> WithAssetName(std::vector<Handle<Entity>> entities,
                                          const std::string& entityAssetName) {
  if (entityAssetName.empty()) throw std::runtime_error("Entity asset name is invalid.");
  std::erase_if(entities, [&](const Handle<Entity>& entity) {
    return entity->EntityAssetName() != entityAssetName;
  });
  return entities;
}

}  // namespace thornvale
