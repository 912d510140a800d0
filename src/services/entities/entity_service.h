#pragma once

#include <string>
#include <vector>

#include "services/entities/entity.h"

namespace thornvale {

// Shows and hides the things that come and go on a map: tags, effects, building models. Each is a
// pooled instance of a template, driven by an EntityLogic and known by a serial id. Features show
// them through entity_service_extension.h; docs/content.md tells how to add a kind.
class IEntityService {
 public:
  virtual ~IEntityService() = default;

  // The entity is shown when this returns its id. Ids start at 1 and are never used again. With
  // `isPauseUpdate` its logic gets no OnUpdate.
  virtual int ShowEntity(const std::string& entityAssetName, const std::string& entityGroupName,
                         EntityLogicType entityLogicType, bool isPauseUpdate,
                         const Ref<EntityData>& userData) = 0;

  // Hides its children first. An id that is not shown is only logged.
  virtual void HideEntity(int entityId, const Payload& userData = {}) = 0;
  void HideEntity(const Handle<Entity>& entity, const Payload& userData = {});
  // Hides the first that was shown from that template; throws when there is none.
  void HideEntity(const std::string& entityAssetName, const Payload& userData = {});
  virtual void HideAllLoadedEntities(const Payload& userData = {}) = 0;

  virtual int EntityCount() const = 0;
  // None once it is hidden, or its node has been destroyed.
  virtual Handle<Entity> GetEntity(int serialId) const = 0;
  virtual std::vector<Handle<Entity>> GetAllLoadedEntities() const = 0;
  std::vector<Handle<Entity>> GetEntities(const std::string& entityAssetName) const;
  Handle<Entity> GetEntity(const std::string& entityAssetName) const;
  bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
  bool HasEntity(const std::string& entityAssetName) const {
    return GetEntity(entityAssetName) != nullptr;
  }
  bool IsValidEntity(const Handle<Entity>& entity) const {
    return entity && HasEntity(entity->Id());
  }

  virtual Ref<EntityGroup> GetEntityGroup(const std::string& entityGroupName) const = 0;
  virtual std::vector<Ref<EntityGroup>> GetAllEntityGroups() const = 0;
  bool HasEntityGroup(const std::string& entityGroupName) const {
    return GetEntityGroup(entityGroupName) != nullptr;
  }

  // An attached child is hidden with its parent. These throw for an id that is not shown.
  virtual void AttachEntity(int childEntityId, int parentEntityId,
                            const Payload& userData = {}) = 0;
  void AttachEntity(const Handle<Entity>& childEntity, const Handle<Entity>& parentEntity,
                    const Payload& userData = {});
  virtual void DetachEntity(int childEntityId, const Payload& userData = {}) = 0;
  virtual void DetachChildEntities(int parentEntityId, const Payload& userData = {}) = 0;
  virtual Handle<Entity> GetParentEntity(int childEntityId) const = 0;
  // In the order of their attachment.
  virtual std::vector<Handle<Entity>> GetChildEntities(int parentEntityId) const = 0;
  Handle<Entity> GetChildEntity(int parentEntityId) const;
  int GetChildEntityCount(int parentEntityId) const {
    return static_cast<int>(GetChildEntities(parentEntityId).size());
  }
};

}  // namespace thornvale
