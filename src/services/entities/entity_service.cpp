/*
 * Turns calls that name an entity by handle or by template path into the service's id-based
 * virtual calls. A path is resolved by filtering the loaded entities and taking the first match.
 * Null handles and empty paths throw here, before the virtual call is reached.
 */
#include "services/entities/entity_service.h"

#include "services/entities/entity_group.h"

namespace thornvale {
namespace {

// Gives null for an empty list, so that the lookups can report no match without throwing.
Handle<Entity> FirstOf(const std::vector<Handle<Entity>>& entities) {
  return entities.empty() ? nullptr : entities.front();
}

}  // namespace

void IEntityService::HideEntity(const Handle<Entity>& entity, const Payload& userData) {
  if (!entity) throw std::runtime_error("Entity is invalid.");
  HideEntity(entity->Id(), userData);
}

// With entities 3 and 5 shown from one path, the first call hides 3 and a second call hides 5.
void IEntityService::HideEntity(const std::string& entityAssetName, const Payload& userData) {
  if (entityAssetName.empty()) throw std::runtime_error("Entity assets name is empty.");
  const Handle<Entity> entity = GetEntity(entityAssetName);
  if (!entity) throw NullReference(entityAssetName);
  HideEntity(entity, userData);
}

std::vector<Handle<Entity>> IEntityService::GetEntities(const std::string& entityAssetName) const {
  return WithAssetName(GetAllLoadedEntities(), entityAssetName);
}

Handle<Entity> IEntityService::GetEntity(const std::string& entityAssetName) const {
  return FirstOf(GetEntities(entityAssetName));
}

void IEntityService::AttachEntity(const Handle<Entity>& childEntity,
                                  const Handle<Entity>& parentEntity, const Payload& userData) {
  if (!childEntity) throw std::runtime_error("Child entity is invalid.");
  if (!parentEntity) throw std::runtime_error("Parent entity is invalid.");
  AttachEntity(childEntity->Id(), parentEntity->Id(), userData);
}

Handle<Entity> IEntityService::GetChildEntity(int parentEntityId) const {
  return FirstOf(GetChildEntities(parentEntityId));
}

}  // namespace thornvale
