/*
 * Wraps the entity service's ShowEntity in calls that pick the pool group, the logic and the data
 * for common cases. Still templates go through ShowStill with updates paused, while particles and
 * custom logics are shown with updates on. The returned id is the service's own.
 */
#include "services/entities/entity_service_extension.h"

#include "services/entities/effect_logic.h"
#include "services/pools/object_pool.h"

namespace thornvale {
namespace {

constexpr Injected<IEntityService> kEntities;

// The group's name is the key of its pool, so the group must be one that the service added in
// SetUp.
int ShowStill(const std::string& assetsPath, ObjectPoolGroup group) {
  return kEntities->ShowEntity(assetsPath, EnumName(group),
                               EntityLogicType::Of<DefaultEnetityLogic>(), /*isPauseUpdate=*/true,
                               MakeRef<DefaultEntityData>());
}

}  // namespace

int ShowParticleEntity(const std::string& particlePath, float duration) {
  return ShowParticleEntity(particlePath, Vec3(0), duration);
}

int ShowParticleEntity(const std::string& particlePath, Vec3 worldPosition, float duration) {
  const auto data = MakeRef<EffectData>(duration);
  // Set before the show, since the logic receives the data during ShowEntity.
  data->Position = worldPosition;
  return kEntities->ShowEntity(particlePath, EnumName(ObjectPoolGroup::EntityParticle),
                               EntityLogicType::Of<EffectLogic>(), /*isPauseUpdate=*/false, data);
}

// The effect is first shown at the origin and then moved under its parent, because its node can be
// reached only after the show.
int ShowParticleEntity(const std::string& particlePath, const Handle<Node>& parent,
                       Vec3 localPosition, float duration) {
  const int id = ShowParticleEntity(particlePath, duration);
  const Handle<Node> node = kEntities->GetEntity(id)->GetNode();
  // The effect is made to the scale of what it stands on, which for a button is not the world's.
  node->SetParent(parent, Keep::Local);
  // Comes after the reparenting, so that the position counts from the new parent.
  node->SetLocalPosition(localPosition);
  return id;
}

int ShowDefaultEntity(const std::string& assetsPath) {
  return ShowStill(assetsPath, ObjectPoolGroup::EntityDefault);
}

int ShowBuilding(const std::string& assetsPath) {
  return ShowStill(assetsPath, ObjectPoolGroup::EntityBuilding);
}

int ShowEntity(const std::string& assetsPath, EntityLogicType logicType,
               const Ref<EntityData>& entityData) {
  return kEntities->ShowEntity(assetsPath, EnumName(ObjectPoolGroup::EntityDefault), logicType,
                               /*isPauseUpdate=*/false, entityData);
}

}  // namespace thornvale
