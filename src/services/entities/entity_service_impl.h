/*
 * Declares the entity service's state and the record it keeps for one show. An EntityInfo is
 * created by ShowEntity, stays in m_EntityInfos under its id until the hide, then waits in
 * m_RecycleQueue until its node goes back to the group's pool. Parent and child are linked by id
 * in both records, and the two sides must change together.
 */
#pragma once

#include <deque>

#include "core/system_service.h"
#include "services/entities/entity_group.h"
#include "services/entities/entity_service.h"

namespace thornvale {

class IObjectPoolService;
class IResourcesService;

// The order matters: the service tests for status >= WillHide to catch both WillHide and Hidden,
// so a new value must keep those two last.
ENGINE_ENUM(EntityStatus, Unknown, WillInit, Inited, WillShow, Showed, WillHide, Hidden);

// Needs the pool service to be set up before it.
class EntityServiceImpl final : public SystemService, public IEntityService {
 public:
  void SetUp() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

  int ShowEntity(const std::string& entityAssetName, const std::string& entityGroupName,
                 EntityLogicType entityLogicType, bool isPauseUpdate,
                 const Ref<EntityData>& userData) override;
  void HideEntity(int entityId, const Payload& userData = {}) override;
  void HideAllLoadedEntities(const Payload& userData = {}) override;

  int EntityCount() const override { return static_cast<int>(m_EntityInfos.size()); }
  Handle<Entity> GetEntity(int serialId) const override;
  std::vector<Handle<Entity>> GetAllLoadedEntities() const override;
  Ref<EntityGroup> GetEntityGroup(const std::string& entityGroupName) const override;
  std::vector<Ref<EntityGroup>> GetAllEntityGroups() const override;

  void AttachEntity(int childEntityId, int parentEntityId, const Payload& userData) override;
  void DetachEntity(int childEntityId, const Payload& userData) override;
  void DetachChildEntities(int parentEntityId, const Payload& userData) override;
  Handle<Entity> GetParentEntity(int childEntityId) const override;
  std::vector<Handle<Entity>> GetChildEntities(int parentEntityId) const override;

 private:
  // One show. It outlasts its entity when that is destroyed with the node that it was put under.
  struct EntityInfo : RefCounted {
    // Turns null when its node is destroyed. The record still holds the group, from which the hide
    // must remove the id.
    Handle<Entity> entity;
    Handle<Node> instance;
    Ref<EntityGroup> group;
    EntityStatus status = EntityStatus::WillInit;
    // 0 for none, as ids start at 1.
    int parentId = 0;
    std::vector<int> childIds;
  };

  void AddEntityGroup(ObjectPoolGroup poolGroup);
  Handle<Node> TakeInstance(EntityGroup& group, const std::string& entityAssetName);
  void RecycleHidden();
  // These throw for an id that is not shown.
  Ref<EntityInfo> ChildInfo(int entityId) const;
  Ref<EntityInfo> ParentInfo(int entityId) const;

  Injected<IObjectPoolService> ObjectPoolService;
  Injected<IResourcesService> ResourcesService;
  OrderedMap<int, Ref<EntityInfo>> m_EntityInfos;
  OrderedMap<std::string, Ref<EntityGroup>> m_EntityGroups;
  // Hidden entities whose nodes are not yet back in their pools.
  std::deque<Ref<EntityInfo>> m_RecycleQueue;
  Handle<Node> _instanceRoot;
  // The last id given out; it only grows.
  int m_Serial = 0;
  bool m_IsShutdown = false;
};

}  // namespace thornvale
