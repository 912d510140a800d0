/*
 * Helpers for skill events: they find the fighters of the current battle, read points and facing
 * from avatars, and show effects and fix them to figures. ShowEffect and ShowTimedEffect turn a
 * path into a node through the entity service, and BindTo or AttachToCaster then ties that node to
 * an avatar. A missing battle, an empty path or an absent effect gives an empty result or no
 * action.
 */
#include "battle/skills/skill_event_support.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"

namespace thornvale::skill_events {
namespace {

// Null when the service has no entity under that id, so a shown effect must still be tested before
// use.
Handle<Node> NodeOfEntity(int id) {
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  return entity ? entity->GetNode() : nullptr;
}

// A template because the sides may hold handles of different fighter types; empty handles are left
// out of the joined list.
template <class T>
void Gather(BattleFighters& all, const std::vector<Handle<T>>& side) {
  for (const auto& fighter : side) {
    if (fighter) all.push_back(fighter);
  }
}

}  // namespace

Ref<GameBattleBoss_DataInfo> BossData() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mBossDataInfo : nullptr;
}

BattleFighters AllFighters() {
  BattleFighters all;
  // Boss data wins: when it exists, the ordinary battle's data is not looked at.
  if (const auto data = BossData()) {
    Gather(all, data->MygameObjects);
    Gather(all, data->OthergameObjects);
    return all;
  }
  const auto controller = GameBattleControllor::INSTANCE();
  const auto data = controller ? controller->mDataInfo : nullptr;
  if (!data) return all;
  Gather(all, data->MygameObjects);
  // Only the wave being fought counts. With waveFighting at 2, fighters listed under wave 3 are
  // left out, and if there is no entry for 2 only the own side is returned.
  if (const auto wave = data->OthergameObjects.find(data->waveFighting);
      wave != data->OthergameObjects.end())
    Gather(all, wave->second);
  return all;
}

Vec3 PointOr(const Handle<McAvatar>& avatar, const std::string& point) {
  // Without an avatar the result is the origin, which a caller cannot tell from a real position
  // there. An avatar that lacks the point gives its own position.
  if (!avatar) return Vec3(0);
  return avatar->getAttachPointObject(point) ? avatar->getAttachPointPosition(point)
                                             : avatar->GetNode()->Position();
}

Handle<BattleFighter> FighterOf(const Handle<McAvatar>& avatar) {
  if (!avatar) return nullptr;
  // The avatar's own controller comes first; the component on its node is used only when there is
  // none.
  if (const auto boss = avatar->playercontroller()) return boss;
  return avatar->GetNode()->Get<BattleFighter>();
}

Vec3 Forward(const Handle<McAvatar>& avatar) {
  if (!avatar) return {0, 0, 0};
  // Facing is read from the sign of the world scale, so a mirrored parent counts too: x of -1
  // gives +1, and x of 1 gives -1.
  return {avatar->GetNode()->WorldScale().x < 0 ? 1.f : -1.f, 0, 0};
}

void PlayState(const Handle<McAvatar>& avatar, const std::string& state) {
  if (!state.empty()) AnimatorController::PlayAnimationWithPriority(avatar, state, false);
}

Handle<Node> ShowEffect(const std::string& path) {
  if (path.empty()) return nullptr;
  return NodeOfEntity(ShowDefaultEntity(path));
}

Handle<Node> ShowTimedEffect(const std::string& path, float seconds) {
  if (path.empty()) return nullptr;
  return NodeOfEntity(ShowParticleEntity(path, seconds));
}

void BindTo(const Handle<Node>& effect, const Handle<McAvatar>& avatar, const std::string& point) {
  if (!effect || !avatar) return;
  if (avatar->getAttachPointObject(point)) {
    avatar->attachObject(point, effect);
  } else {
    effect->SetParent(avatar->GetNode());
  }
  // Set after the effect has its new parent, since local values are relative to it; the effect
  // then sits right on the point, unrotated.
  effect->SetLocalPosition({0, 0, 0});
  effect->SetLocalAngles({0, 0, 0});
}

bool AttachToCaster(const Handle<Node>& effect, const Handle<McAvatar>& source) {
  const auto child = effect ? effect->Get<Entity>() : nullptr;
  const auto owner = source ? source->GetNode()->Get<Entity>() : nullptr;
  // Attaching goes by entity ids, so both nodes need an entity and the caster's id must not be 0.
  // False means nothing was attached.
  if (!child || !owner || owner->Id() == 0) return false;
  Injected<IEntityService>()->AttachEntity(child->Id(), owner->Id());
  return true;
}

void EaseBy(const Ref<engine::Tween>& tween, const std::string& curvePath) {
  // Without a curve the tween keeps the ease it already had.
  if (const auto curve = SkillTimeLineEventHandler::getAnimCurveByAssetpath(curvePath))
    tween->SetEase(*curve);
}

}  // namespace thornvale::skill_events
