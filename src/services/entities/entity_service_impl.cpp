/*
 * Runs the life of pooled entities from show to recycle. ShowEntity takes a node from the group's
 * pool, records it under a new id and calls the entity's init and show. HideEntity undoes this,
 * children first, and queues the record, whose node the next Update hands back to the pool. The
 * status in each record guards against logic that hides entities from inside its own callbacks.
 * SetUp must run before a show, since it creates the groups.
 */
#include "services/entities/entity_service_impl.h"

#include "core/log.h"
#include "services/pools/object_pool_service.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

// Shown in place of a template that is missing.
constexpr char kFallbackModel[] = "Prefab/Building/996001";

[[noreturn]] void Fail(std::string_view pattern, const FormatArg& detail) {
  throw std::runtime_error(Format(pattern, detail));
}

}  // namespace

// The root comes first because AddEntityGroup hangs its helper node under it. A group name outside
// these three makes ShowEntity throw.
void EntityServiceImpl::SetUp() {
  _instanceRoot = Node::Create("[Entity Instance]");
  _instanceRoot->KeepAcrossScenes();
  AddEntityGroup(ObjectPoolGroup::EntityParticle);
  AddEntityGroup(ObjectPoolGroup::EntityDefault);
  AddEntityGroup(ObjectPoolGroup::EntityBuilding);
}

// Recycling runs before the updates, so an entity hidden during this pass keeps its node until the
// next Update.
void EntityServiceImpl::Update(float elapseSeconds, float realElapseSeconds) {
  RecycleHidden();
  for (const auto& [name, group] : m_EntityGroups) {
    for (const auto& [id, entity] : group->_updateEntities) {
      if (entity) {
        entity->OnUpdate(elapseSeconds, realElapseSeconds);
      } else {
        // The entity was destroyed with its node, so OnHide is skipped and only the record is
        // cleared.
        HideEntity(id);
      }
    }
  }
}

// The flag is set before the hiding, so that OnHide gets isShutdown as true. The queue is then
// dropped without OnRecycle or a return to the pool.
void EntityServiceImpl::ShutDown() {
  m_IsShutdown = true;
  HideAllLoadedEntities();
  m_EntityGroups.clear();
  m_RecycleQueue.clear();
}

int EntityServiceImpl::ShowEntity(const std::string& entityAssetName,
                                  const std::string& entityGroupName,
                                  EntityLogicType entityLogicType, bool isPauseUpdate,
                                  const Ref<EntityData>& userData) {
  if (entityAssetName.empty()) throw std::runtime_error("Entity asset name is invalid.");
  const auto info = MakeRef<EntityInfo>();
  info->group = GetEntityGroup(entityGroupName);
  if (!info->group) Fail("Entity group '{0}' is not exist.", entityGroupName);

  // Taken after the group check, so a bad group name uses up no id. The first show gets 1, which
  // leaves 0 free to mean no parent.
  const int id = ++m_Serial;
  info->instance = TakeInstance(*info->group, entityAssetName);
  info->instance->SetParent(info->group->Helper());
  info->entity = info->instance->GetOrAdd<Entity>();
  // Recorded before OnInit, so that a hide from inside the logic finds the entity.
  m_EntityInfos.Add(id, info);

  // The logic may hide its entity in either step.
  info->entity->OnInit(id, entityAssetName, info->group, entityLogicType, userData);
  // A changed status means that OnInit led to a hide. The id is still returned, but it no longer
  // finds an entity.
  if (info->status != EntityStatus::WillInit) return id;
  info->group->m_Entities.Add(id, info->entity);
  if (!isPauseUpdate) info->group->_updateEntities.Add(id, info->entity);
  info->status = EntityStatus::WillShow;
  info->entity->OnShow(userData);
  // A hide during OnShow has already moved the status on, and that must not be overwritten.
  if (info->status == EntityStatus::WillShow) info->status = EntityStatus::Showed;
  return id;
}

void EntityServiceImpl::HideEntity(int entityId, const Payload& userData) {
  const Ref<EntityInfo> info = m_EntityInfos.GetOr(entityId);
  if (!info) {
    Log::Info(Format("Can not find entity '{0}'.", entityId));
    return;
  }
  // Stops the recursion when a callback or a child's hiding asks for the same entity again.
  if (info->status >= EntityStatus::WillHide) return;
  info->status = EntityStatus::WillHide;
  // Walks a copy, because hiding a child removes its id from childIds through DetachEntity.
  for (const int childId : std::vector(info->childIds)) HideEntity(childId, userData);
  // What is left are children whose own hiding led here.
  DetachChildEntities(entityId, userData);
  DetachEntity(entityId, userData);
  if (info->entity) info->entity->OnHide(m_IsShutdown, userData);
  info->status = EntityStatus::Hidden;

  info->group->m_Entities.erase(entityId);
  info->group->_updateEntities.erase(entityId);
  m_EntityInfos.erase(entityId);
  // The local reference keeps the record alive past the erase; the node waits here for
  // RecycleHidden.
  m_RecycleQueue.push_back(info);
}

void EntityServiceImpl::HideAllLoadedEntities(const Payload& userData) {
  for (const auto& [id, info] : m_EntityInfos) HideEntity(id, userData);
}

Handle<Entity> EntityServiceImpl::GetEntity(int serialId) const {
  const Ref<EntityInfo> info = m_EntityInfos.GetOr(serialId);
  return info ? info->entity : nullptr;
}

std::vector<Handle<Entity>> EntityServiceImpl::GetAllLoadedEntities() const {
  std::vector<Handle<Entity>> entities;
  for (const auto& [id, info] : m_EntityInfos) {
    if (info->entity) entities.push_back(info->entity);
  }
  return entities;
}

Ref<EntityGroup> EntityServiceImpl::GetEntityGroup(const std::string& entityGroupName) const {
  if (entityGroupName.empty()) throw std::runtime_error("Entity group name is invalid.");
  return m_EntityGroups.GetOr(entityGroupName);
}

std::vector<Ref<EntityGroup>> EntityServiceImpl::GetAllEntityGroups() const {
  return m_EntityGroups.Values();
}

void EntityServiceImpl::AttachEntity(int childEntityId, int parentEntityId,
                                     const Payload& userData) {
  if (childEntityId == parentEntityId) {
    Fail("Can not attach entity when child entity id equals to parent entity id '{0}'.",
         parentEntityId);
  }
  const Ref<EntityInfo> child = ChildInfo(childEntityId);
  if (child->status >= EntityStatus::WillHide) {
    Fail("Can not attach entity when child entity status is '{0}'.", child->status);
  }
  const Ref<EntityInfo> parent = ParentInfo(parentEntityId);
  if (parent->status >= EntityStatus::WillHide) {
    Fail("Can not attach entity when parent entity status is '{0}'.", parent->status);
  }
  // Comes after the checks, so a refused attachment leaves the old link as it was. A child of 3
  // that is attached to 5 first leaves 3's list, then joins the end of 5's.
  DetachEntity(childEntityId, userData);
  child->parentId = parentEntityId;
  parent->childIds.push_back(childEntityId);
  Entity::OnAttached(parent->entity, child->entity, userData);
}

void EntityServiceImpl::DetachEntity(int childEntityId, const Payload& userData) {
  const Ref<EntityInfo> child = ChildInfo(childEntityId);
  if (child->parentId == 0) return;
  // The link is cleared before OnDetached, so a second detach from inside that callback returns at
  // once. The parent is still recorded, since a hide releases the children before it erases the
  // entity.
  const Ref<EntityInfo> parent = ParentInfo(std::exchange(child->parentId, 0));
  std::erase(parent->childIds, childEntityId);
  Entity::OnDetached(parent->entity, child->entity, userData);
}

void EntityServiceImpl::DetachChildEntities(int parentEntityId, const Payload& userData) {
  const Ref<EntityInfo> parent = ParentInfo(parentEntityId);
  while (!parent->childIds.empty()) DetachEntity(parent->childIds.front(), userData);
}

Handle<Entity> EntityServiceImpl::GetParentEntity(int childEntityId) const {
  // Without a parent this asks for id 0, which is never given out, and so returns null.
  return GetEntity(ChildInfo(childEntityId)->parentId);
}

std::vector<Handle<Entity>> EntityServiceImpl::GetChildEntities(int parentEntityId) const {
  const Ref<EntityInfo> parent = ParentInfo(parentEntityId);
  std::vector<Handle<Entity>> children;
  for (const int childId : parent->childIds) {
    if (const Handle<Entity> child = GetEntity(childId)) children.push_back(child);
  }
  return children;
}

void EntityServiceImpl::AddEntityGroup(ObjectPoolGroup poolGroup) {
  const std::string name = EnumName(poolGroup);
  const auto pool = ObjectPoolService->CreateSingleSpawnObjectPool<EntityInstanceObject>(
      poolGroup, "Entity Instance Pool (" + name + ")", IObjectPoolService::DefaultExpireTime);
  pool->SetAutoReleaseInterval(IObjectPoolService::DefaultAutoReleaseInterval);
  const Handle<Node> helper = Node::Create("[Entity Group - [" + name + "]]", _instanceRoot);
  m_EntityGroups.Add(name, MakeRef<EntityGroup>(name, helper, pool));
}

Handle<Node> EntityServiceImpl::TakeInstance(EntityGroup& group,
                                             const std::string& entityAssetName) {
  if (const auto unused = group.InstancePool().Spawn(entityAssetName)) return unused->Target();
  Handle<Node> original = ResourcesService->TryLoadAsset(entityAssetName);
  if (!original) {
    Log::Error("Entity instance '{0}' is not exist.", entityAssetName);
    original = ResourcesService->LoadAsset(kFallbackModel);
  }
  // Keyed by the path that was asked for, even when the fallback was loaded, so a later show of a
  // missing template can reuse the pooled fallback without another load.
  const auto made = EntityInstanceObject::Create(entityAssetName, original);
  group.InstancePool().Register(made, true);
  return made->Target();
}

void EntityServiceImpl::RecycleHidden() {
  while (!m_RecycleQueue.empty()) {
    const Ref<EntityInfo> info = m_RecycleQueue.front();
    // Popped before OnRecycle, so a hide made there joins the queue and is handled by this same
    // loop.
    m_RecycleQueue.pop_front();
    if (info->entity) info->entity->OnRecycle();
    if (info->instance) info->group->InstancePool().UnSpawn(info->instance);
  }
}

Ref<EntityServiceImpl::EntityInfo> EntityServiceImpl::ChildInfo(int entityId) const {
  if (!m_EntityInfos.contains(entityId)) Fail("Can not find child entity '{0}'.", entityId);
  return m_EntityInfos.at(entityId);
}

Ref<EntityServiceImpl::EntityInfo> EntityServiceImpl::ParentInfo(int entityId) const {
  if (!m_EntityInfos.contains(entityId)) Fail("Can not find parent entity '{0}'.", entityId);
  return m_EntityInfos.at(entityId);
}

}  // namespace thornvale
