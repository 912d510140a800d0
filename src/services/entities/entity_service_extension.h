#pragma once

#include <string>

#include "services/entities/entity_logic.h"
#include "services/entities/entity_service.h"

// The usual ways to show an entity. Each gives its serial id, for IEntityService.
namespace thornvale {

// An effect that hides itself after `duration` seconds.
int ShowParticleEntity(const std::string& particlePath, float duration);
int ShowParticleEntity(const std::string& particlePath, Vec3 worldPosition, float duration);
int ShowParticleEntity(const std::string& particlePath, const Handle<Node>& parent,
                       Vec3 localPosition, float duration);

// A template with no behaviour and no per-frame work.
int ShowDefaultEntity(const std::string& assetsPath);
int ShowBuilding(const std::string& assetsPath);

int ShowEntity(const std::string& assetsPath, EntityLogicType logicType,
               const Ref<EntityData>& entityData);

template <class TLogic>
int ShowEntity(const std::string& assetsPath,
               const Ref<EntityData>& entityData = MakeRef<DefaultEntityData>()) {
  return ShowEntity(assetsPath, EntityLogicType::Of<TLogic>(), entityData);
}

}  // namespace thornvale
