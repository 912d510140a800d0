/*
 * Carries a pooled entity from init through show, update and hide to recycling, handing each step
 * to its logic component. OnInit has to come first, because it keeps or creates the logic that the
 * later steps call. Attaching and detaching concern two entities and reach both logics through
 * LogicOf.
 */
#include "services/entities/entity.h"

#include "core/log.h"
#include "services/entities/entity_logic.h"

namespace thornvale {
namespace {

Handle<EntityLogic> LogicOf(const Handle<Entity>& entity) {
  return entity ? entity->Logic() : nullptr;
}

}  // namespace

void Entity::OnInit(int entityId, const std::string& entityAssetName,
                    const Ref<EntityGroup>& entityGroup, EntityLogicType logicType,
                    const Ref<EntityData>& userData) {
  m_Id = entityId;
  m_EntityAssetName = entityAssetName;
  m_EntityGroup = entityGroup;
  Log::Guard([&] {
    // The type must match exactly; a derived class does not count. A kept logic is only switched
    // on again, after OnRecycle disabled it, and its own OnInit does not run a second time.
    if (const EntityLogic* kept = m_EntityLogic.get(); kept && typeid(*kept) == *logicType.type) {
      m_EntityLogic->SetEnabled(true);
      return;
    }
    if (m_EntityLogic) m_EntityLogic->DestroyNow();
    m_EntityLogic = HandleCast<EntityLogic>(GetNode()->Attach(logicType.make));
    m_EntityLogic->OnInit(userData);
  });
}

void Entity::OnShow(const Ref<EntityData>& userData) {
  Log::Guard([&] { m_EntityLogic->OnShow(userData); });
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (m_EntityLogic) Log::Guard([&] { m_EntityLogic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void Entity::OnHide(bool isShutdown, const Payload& userData) {
  if (m_EntityLogic) Log::Guard([&] { m_EntityLogic->OnHide(isShutdown, userData); });
}

void Entity::OnRecycle() {
  if (m_EntityLogic) Log::Guard([&] { m_EntityLogic->OnRecycle(); });
  if (m_EntityLogic) m_EntityLogic->SetEnabled(false);
  m_Id = 0;
}

void Entity::OnAttached(const Handle<Entity>& parent, const Handle<Entity>& child,
                        const Payload& userData) {
  // Without an AttachEntityInfo the ParentTransform is null, and EntityLogic::OnAttachTo leaves
  // the child's node where it is.
  const auto info = userData.GetOr<AttachEntityInfo>();
  Log::Guard(
      [&] { LogicOf(parent)->OnAttached(LogicOf(child), info.ParentTransform, info.UserData); });
  // Guarded separately, so the child is told even when the parent's logic throws.
  Log::Guard(
      [&] { LogicOf(child)->OnAttachTo(LogicOf(parent), info.ParentTransform, info.UserData); });
}

void Entity::OnDetached(const Handle<Entity>& parent, const Handle<Entity>& child,
                        const Payload& userData) {
  // Either logic may be gone by now; the other is still told.
  if (LogicOf(parent)) Log::Guard([&] { LogicOf(parent)->OnDetached(LogicOf(child), userData); });
  if (LogicOf(child)) Log::Guard([&] { LogicOf(child)->OnDetachFrom(LogicOf(parent), userData); });
}

}  // namespace thornvale
