#pragma once

#include <string>
#include <typeinfo>

#include "core/payload.h"
#include "engine/scene/node.h"
#include "services/entities/entity_data.h"

namespace thornvale {

class EntityGroup;
class EntityLogic;

// The class of logic that a show asks for.
struct EntityLogicType {
  template <class T>
  static EntityLogicType Of() {
    static_assert(std::is_base_of_v<EntityLogic, T>);
    return {&typeid(T), &MakeComponent<T>};
  }

  const std::type_info* type;
  ComponentMaker make;
};

// As the user data of an attachment, this also moves the child's node under another.
struct AttachEntityInfo {
  Handle<Node> ParentTransform;
  Payload UserData;
};

// The component by which the entity service knows a pooled instance. It passes each step on to the
// instance's logic, and reports what that throws instead of passing it back.
//
// An instance serves one show after another: keep the serial id, not a handle to this.
class Entity final : public Component {
 public:
  // 0 while it waits in its pool.
  int Id() const { return m_Id; }
  const std::string& EntityAssetName() const { return m_EntityAssetName; }
  const Handle<EntityLogic>& Logic() const { return m_EntityLogic; }
  Ref<EntityGroup> GetEntityGroup() const { return m_EntityGroup; }

  void SetPosition(Vec3 position) { GetNode()->SetPosition(position); }
  void SetLocalPosition(Vec3 position) { GetNode()->SetLocalPosition(position); }

 private:
  friend class EntityServiceImpl;

  void OnInit(int entityId, const std::string& entityAssetName, const Ref<EntityGroup>& entityGroup,
              EntityLogicType logicType, const Ref<EntityData>& userData);
  void OnShow(const Ref<EntityData>& userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnHide(bool isShutdown, const Payload& userData);
  void OnRecycle();
  // Each tells the parent's logic, then the child's.
  static void OnAttached(const Handle<Entity>& parent, const Handle<Entity>& child,
                         const Payload& userData);
  static void OnDetached(const Handle<Entity>& parent, const Handle<Entity>& child,
                         const Payload& userData);

  int m_Id = 0;
  std::string m_EntityAssetName;
  Ref<EntityGroup> m_EntityGroup;
  Handle<EntityLogic> m_EntityLogic;
};

}  // namespace thornvale
