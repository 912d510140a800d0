#pragma once

#include "core/container.h"
#include "core/event_system.h"
#include "services/entities/entity.h"

namespace thornvale {

class IEntityService;

// The behaviour of one kind of entity. It stays with its pooled instance and keeps its members
// from one show to the next, so OnShow resets whatever must start afresh.
class EntityLogic : public Component, public EventObserver {
 public:
  const Handle<Entity>& GetEntity() const { return m_Entity; }
  // From the show to the hide.
  bool Available() const { return m_Available; }
  bool Visible() const { return m_Available && m_Visible; }
  void SetVisible(bool visible);
  void HideEntity();

  void handleEvent(const EventObject&) override {}

 protected:
  friend class Entity;

  // Once for each instance. Find the template's nodes in OnInitComponent.
  virtual void OnInit(const Ref<EntityData>& userData);
  virtual void OnInitComponent() {}
  virtual void OnShow(const Ref<EntityData>& userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
  virtual void OnHide(bool isShutdown, const Payload& userData);
  // In the frame after the hide.
  virtual void OnRecycle() {}

  virtual void OnAttached(const Handle<EntityLogic>& childEntity,
                          const Handle<Node>& parentTransform, const Payload& userData) {}
  virtual void OnDetached(const Handle<EntityLogic>& childEntity, const Payload& userData) {}
  virtual void OnAttachTo(const Handle<EntityLogic>& parentEntity,
                          const Handle<Node>& parentTransform, const Payload& userData);
  virtual void OnDetachFrom(const Handle<EntityLogic>& parentEntity, const Payload& userData);

  virtual void InternalSetVisible(bool visible) { GetNode()->SetActive(visible); }
  // At each show. The hide ends every subscription of the logic, so few override its counterpart.
  virtual void SubscribeEvent(EventSystem& eventSystem) {}
  virtual void UnSubscribeEvent(EventSystem& eventSystem) { eventSystem.UnsubscribeAll(this); }

  Injected<IEntityService> EntityService;
  Ref<EntityData> m_EntityData;

 private:
  Handle<Entity> m_Entity;
  Handle<Node> m_OriginalTransform;
  int m_OriginalLayer = 0;
  bool m_Available = false;
  bool m_Visible = false;
};

// A logic that is shown with data of the class T.
template <class T>
class EntityLogicOf : public EntityLogic {
 protected:
  virtual void OnShow(const Ref<T>& entityData) {}

  void OnShow(const Ref<EntityData>& userData) override {
    EntityLogic::OnShow(userData);
    const EntityData& given = *userData;
    if (!RefCast<T>(userData)) {
      throw std::runtime_error("Type error " + TypeName(typeid(given)) + " is not " +
                               TypeName(typeid(T)));
    }
    OnShow(RefCast<T>(userData));
  }

  // The data of the current show.
  Ref<T> Data() const { return RefCast<T>(m_EntityData); }
};

class DefaultEnetityLogic final : public EntityLogic {};

}  // namespace thornvale
