/*
 * Keeps an entity's roles in a flat list keyed by interface type, and passes frame updates and
 * disposal on to them.
 */
#include "modes/explore/world/explore_entity.h"

#include <algorithm>
#include <vector>

namespace thornvale {

ExploreEntity::Roles::const_iterator ExploreEntity::Find(std::type_index type) const {
  return std::ranges::find(_roles, type, &Roles::value_type::first);
}

void ExploreEntity::Update() {
  // Copied first, since a role may add or remove roles while updating.
  std::vector<Handle<BaseExploreRoleComponent>> roles;
  for (const auto& [type, role] : _roles) roles.push_back(role);
  for (const Handle<BaseExploreRoleComponent>& role : roles) {
    if (role) role->OnUpdate();
  }
}

void ExploreEntity::Dispose() {
  // Emptied first, so a role being disposed finds no siblings.
  auto roles = std::move(_roles);
  _roles.clear();
  for (const auto& [type, role] : roles) {
    if (role) role->Dispose();
  }
}

}  // namespace thornvale
