#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace thornvale {

class ExploreEntity;

// One job of an exploration entity: what it plays, what it is tagged as, how it moves or what a
// touch of its node does to it.
class BaseExploreRoleComponent : public Component {
 public:
  virtual void OnInit(Handle<ExploreEntity> entity) { _entity = entity; }
  virtual void OnUpdate() {}
  virtual void Dispose() { _entity = {}; }
  Handle<ExploreEntity> Entity() const { return _entity; }

 private:
  Handle<ExploreEntity> _entity;
};

// The thing of the exploration world that a node or a team member shows. Its roles are added and
// found by their interface, and updated while its object is active.
class ExploreEntity : public Component {
 public:
  // A second role under the same interface stays on the object, and the first is given back.
  template <class Role, class Implementation = Role>
  Handle<Role> AddComponent() {
    const Handle<Implementation> added = GetNode()->template Add<Implementation>();
    added->OnInit(Handle<ExploreEntity>(this));
    if (const Handle<Role> first = GetComponent<Role>()) return first;
    _roles.emplace_back(typeid(Role), added);
    return added;
  }
  template <class Role>
  Handle<Role> GetComponent() const {
    const auto found = Find(typeid(Role));
    return found == _roles.end() ? Handle<Role>() : HandleCast<Role>(found->second);
  }
  // The role stays on the object, but is no longer updated or disposed here.
  template <class Role>
  bool RemoveComponent() {
    const auto found = Find(typeid(Role));
    if (found == _roles.end()) return false;
    _roles.erase(found);
    return true;
  }
  void Dispose();

 private:
  using Roles = std::vector<std::pair<std::type_index, Handle<BaseExploreRoleComponent>>>;

  void Update() override;
  Roles::const_iterator Find(std::type_index type) const;

  Roles _roles;
};

}  // namespace thornvale
