#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "services/entities/entity.h"
#include "services/pools/object_pool.h"

namespace thornvale {

// The pooled instance behind an entity. It holds one load of its template.
class EntityInstanceObject final : public ObjectBase {
 public:
  static Ref<EntityInstanceObject> Create(const std::string& name, const Handle<Node>& entityAsset);

  void OnUnSpawn() override;
  void Release(bool isShutDown) override;

 private:
  Handle<Node> m_EntityAsset;
};

// The shown entities of one sort, and the pool of their instances.
class EntityGroup : public RefCounted {
 public:
  EntityGroup(std::string name, Handle<Node> helper, Ref<ObjectPool<EntityInstanceObject>> pool)
      : m_Name(std::move(name)),
        m_EntityGroupHelper(std::move(helper)),
        m_InstancePool(std::move(pool)) {}

  const std::string& Name() const { return m_Name; }
  // The node under which its entities are shown.
  const Handle<Node>& Helper() const { return m_EntityGroupHelper; }
  ObjectPool<EntityInstanceObject>& InstancePool() const { return *m_InstancePool; }

  int EntityCount() const { return static_cast<int>(m_Entities.size()); }
  Handle<Entity> GetEntity(int entityId) const { return m_Entities.GetOr(entityId); }
  // In the order of their shows.
  std::vector<Handle<Entity>> GetAllEntities() const;
  std::vector<Handle<Entity>> GetEntities(const std::string& entityAssetName) const;

 private:
  friend class EntityServiceImpl;

  std::string m_Name;
  Handle<Node> m_EntityGroupHelper;
  Ref<ObjectPool<EntityInstanceObject>> m_InstancePool;
  OrderedMap<int, Handle<Entity>> m_Entities;
  OrderedMap<int, Handle<Entity>> _updateEntities;
};

// Those of `entities` that were shown from that template. Throws for an empty name.
std::vector<Handle<Entity>> WithAssetName(std::vector<Handle<Entity>> entities,
                                          const std::string& entityAssetName);

}  // namespace thornvale
