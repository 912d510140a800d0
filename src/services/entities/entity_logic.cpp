/*
 * Gives entity logics their common lifecycle. OnInit records the node's layer and parent, OnShow
 * subscribes events and places the node, and OnHide restores the layer and unsubscribes.
 * Visibility can change only between those last two.
 */
#include "services/entities/entity_logic.h"

#include "core/log.h"
#include "services/entities/entity_service.h"

namespace thornvale {

void EntityLogic::SetVisible(bool visible) {
  if (!m_Available) {
    Log::Warning("Entity '{0}' is not available.", GetNode()->name);
  } else if (std::exchange(m_Visible, visible) != visible) {
    // Reached only when the value really changes.
    InternalSetVisible(visible);
  }
}

void EntityLogic::HideEntity() { EntityService->HideEntity(m_Entity); }

void EntityLogic::OnInit(const Ref<EntityData>&) {
  m_Entity = Get<Entity>();
  m_OriginalLayer = GetNode()->layer;
  m_OriginalTransform = GetNode()->Parent();
  OnInitComponent();
}

void EntityLogic::OnShow(const Ref<EntityData>& userData) {
  SubscribeEvent(EventSystem::Instance());
  // Must be set before SetVisible, which otherwise only warns.
  m_Available = true;
  SetVisible(true);
  m_EntityData = userData;
  // Without data the node keeps the placement it had.
  if (!userData) return;
  GetNode()->SetLocalPosition(userData->Position);
  GetNode()->SetLocalAngles(userData->Rotation);
  GetNode()->SetLocalScale(1);
}

void EntityLogic::OnHide(bool, const Payload&) {
  UnSubscribeEvent(EventSystem::Instance());
  // Inactive children are included, so none keeps a layer given during the show.
  for (const Handle<Node>& node : GetNode()->GetAllInChildren<Node>(Include::Inactive)) {
    node->layer = m_OriginalLayer;
  }
  // Has to come while m_Available is still true.
  SetVisible(false);
  m_Available = false;
}

void EntityLogic::OnAttachTo(const Handle<EntityLogic>&, const Handle<Node>& parentTransform,
                             const Payload&) {
  if (parentTransform) GetNode()->SetParent(parentTransform);
}

void EntityLogic::OnDetachFrom(const Handle<EntityLogic>&, const Payload&) {
  // Returns to the parent recorded in OnInit.
  GetNode()->SetParent(m_OriginalTransform);
}

}  // namespace thornvale
