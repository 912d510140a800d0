/*
 * Starts casts and tears them down, holding two maps: fighter to the node of its running player,
 * and player to the effect nodes its events saved. SkillManager::playSkill checks cooldown and
 * timeline, then PlaySkillTimeLine ends the fighter's earlier cast and builds a new player.
 * Interruptions, lost targets and the player's own clear() all pass through skillAnimationClear,
 * which stops the player, unloads its assets and removes its effects and node. Pausing and
 * clearing everything work from the effects map, so they reach players that have an entry there.
 */
#include "battle/skills/skill_animation_controller.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/skill_manager.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_time_line.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/resources/resources_manager.h"
#include "services/resources/resources_service.h"
#include "tables/Skill.h"

namespace thornvale {
namespace {

constexpr char kSkillFolder[] = "Prefab/Skill/";

// The timeline of the skill's template; none for a skill without one.
Handle<SkillTimeLine> TimeLineOf(const Skill_unitskillresult& row) {
  // An empty name is an ordinary case and stays silent. A name whose template does not load or
  // carries no timeline is logged, and both give null.
  if (row.Effects.empty()) return nullptr;
  const Handle<Node> skill =
      Injected<IResourcesService>()->TryLoadAsset<Node>(kSkillFolder + row.Effects);
  const Handle<SkillTimeLine> timeLine = skill ? skill->Get<SkillTimeLine>() : nullptr;
  if (!timeLine) LogInfo(Format("skill {0} has no timeline {1}", row.id, row.Effects));
  return timeLine;
}

Avatars AvatarsOf(const SkillAnimationController::Fighters& fighters) {
  Avatars avatars;
  // A missing fighter still takes a place as null, so avatar and fighter indexes match.
  // SkillAnimation relies on this when it tests the first target.
  for (const auto& fighter : fighters) avatars.push_back(fighter ? fighter->m_mcAvatar : nullptr);
  return avatars;
}

}  // namespace

bool SkillManager::playSkill(const Ref<SkillVO>& skillVo, Handle<BattleFighter> caster,
                             const BattleFighters& targets) {
  if (!skillVo || !skillVo->localUnitSkillResult || !caster) return false;
  // A skill can be cast only at a cooldown of exactly 0.
  if (skillVo->skill_CD != 0) return false;
  // Tested before anything changes, so a skill without a timeline returns false with its cooldown
  // untouched and no message sent.
  if (!TimeLineOf(*skillVo->localUnitSkillResult)) return false;
  if (caster->m_mcAvatar) caster->m_mcAvatar->InitTransformInfo();
  SkillAnimationController::Instance().PlaySkillTimeLine(skillVo, caster, targets);
  skillVo->skill_CD = skillVo->localUnitSkillResult->cd;
  EventSystem::Instance().Dispatch(LocalMessageType::CC_PET_SKILLVO, skillVo);
  return true;
}

// The length is 0 for an unknown id as well as for a skill without a timeline, so callers cannot
// tell the two apart.
float SkillUtil::GetTimeLineById(int skillId) {
  const auto row = Skill_unitskillresult::Get(skillId);
  if (!row) return 0;
  const Handle<SkillTimeLine> timeLine = TimeLineOf(*row);
  return timeLine ? timeLine->getTotalTime() : 0;
}

void SkillAnimationController::PlaySkillTimeLine(const Ref<SkillVO>& skillvo,
                                                 Handle<BattleFighter> source,
                                                 const Fighters& targets) {
  const Handle<SkillTimeLine> timeLine = TimeLineOf(*skillvo->localUnitSkillResult);
  if (!timeLine || !source) return;
  // A fighter has one cast at a time: a running one is torn down here without onPlayEnd before the
  // new one is built.
  if (const Handle<Node>* running = skillAnimationList.Find(source)) {
    // A copy: the player's teardown forgets the entry's object.
    const Handle<Node> object = *running;
    if (const auto player = object ? object->Get<SkillAnimation>() : nullptr) {
      player->revertAnimatorAndSpeed();
      player->clear();
    }
    // Needed for an object with no player on it, and for a player whose clear() returned early
    // because isEditor is set.
    if (object) object->Destroy();
    skillAnimationList.erase(source);
  }
  const auto camera = Camera::Main();
  // The player's node hangs under the main camera's parent; with no main camera it is created
  // without a parent.
  const Handle<Node> rig = camera ? camera->GetNode()->Parent() : nullptr;
  const Handle<Node> object = Node::Create("[" + source->GetNode()->name + "]", rig);
  const auto player = object->Add<SkillAnimation>();
  player->addListener(Ref<SkillAnimationListener>(this));
  player->setSourcePlayerController(source);
  player->setTargetPlayerController(targets);
  player->setSource(source->m_mcAvatar);
  player->SetSkillvo(skillvo);
  player->setTarget(AvatarsOf(targets));
  // play() applies this value and GiveBackSpeed returns to it, so it has to be stored before
  // play(). Left at its default of 1, a game running at 2 would drop to 1 with each cast.
  player->m_timeScale = Clock::TimeScale();
  player->setSkillTimeLine(timeLine);
  player->setSkillTimeLineAssetPath(kSkillFolder + skillvo->localUnitSkillResult->Effects);
  player->play();
  skillAnimationList.insert_or_assign(source, object);
}

void SkillAnimationController::Unload(const std::string& path) {
  // An empty name would be found in every path, and let go of everything loaded.
  if (!path.empty()) ResourcesManager::UnloadAssetBundle(path);
}

void SkillAnimationController::skillAnimationClear(Handle<SkillAnimation> player) {
  if (!player) return;
  // Update returns at once on this flag, so the player fires nothing more even if its node
  // outlives this call.
  player->isPause = true;
  player->revertAnimatorAndSpeed();
  Unload(player->skillTimeLineAssetPath);
  if (player->m_SkillTimeLine) {
    for (const std::string& asset : player->m_SkillTimeLine->getAssetsUsed()) Unload(asset);
  }
  // The player is the key of the effects map, so its effects are taken away before its node is
  // destroyed.
  removeSkillEffectByKey(player);
  player->GetNode()->Destroy();
}

void SkillAnimationController::removeSkillEffectByKey(const Handle<SkillAnimation>& player) {
  std::vector<Handle<Node>>* effects = skillEffectGameObjectListDic.Find(player);
  if (!effects) return;
  // The list is moved out before the walk, so anything that hiding or destroying an effect sets
  // off cannot change the vector being read.
  for (const Handle<Node>& effect : std::exchange(*effects, {})) {
    if (!effect) continue;
    // An effect with a non-zero entity id belongs to the entity service and is handed back to it;
    // one without is destroyed directly.
    if (const auto entity = effect->Get<Entity>(); entity && entity->Id() != 0) {
      Injected<IEntityService>()->HideEntity(entity);
    } else {
      effect->Destroy();
    }
  }
  skillEffectGameObjectListDic.erase(player);
}

void SkillAnimationController::saveSkillEffectGameObject(const Handle<SkillAnimation>& player,
                                                         Handle<Node> effect) {
  if (!effect || !player) return;
  // The first effect saved creates the player's entry. Until then PauseSkillEffectExcept and
  // ClearAllSkillAnimation do not see the player.
  skillEffectGameObjectListDic[player].push_back(std::move(effect));
}

void SkillAnimationController::PauseSkillEffectExcept(const Handle<SkillAnimation>& player,
                                                      bool pause) {
  for (const auto& [other, effects] : skillEffectGameObjectListDic) {
    if (other == player || !other) continue;
    // Stops or resumes the other player's clock together with its effects, so the two stay in
    // step.
    other->isPause = pause;
    for (const Handle<Node>& effect : effects) {
      if (!effect) continue;
      for (const auto& particles : effect->GetAllInChildren<Particles>(Include::Inactive)) {
        if (pause && particles->IsPlaying()) {
          particles->Pause(false);
        } else if (!pause && !particles->IsPlaying() && particles->IsAlive()) {
          particles->Play(false);
        }
      }
    }
  }
}

Handle<SkillAnimation> SkillAnimationController::PlayerOf(
    const Handle<BattleFighter>& fighter) const {
  const Handle<Node>* object = skillAnimationList.Find(fighter);
  // An entry may hold an empty handle, left by ForgetObject, or a node already doomed. Both count
  // as no running cast.
  return object && *object && !(*object)->IsDoomed() ? (*object)->Get<SkillAnimation>() : nullptr;
}

bool SkillAnimationController::IsPlaySkillTimeLine(const Handle<BattleFighter>& fighter,
                                                   Callback<> callback) {
  const Handle<SkillAnimation> player = PlayerOf(fighter);
  // On false the callback is dropped without being run, so the caller has to go on by itself. On
  // true it runs when the cast ends or is destroyed.
  if (!player) return false;
  if (callback) player->deathCallbackList.push_back(std::move(callback));
  return true;
}

// On death the avatar is not recovered and the fighter is not told that its skill is complete.
// Otherwise both happen, the second only after the entry is erased, so the fighter no longer
// counts as casting by then.
void SkillAnimationController::InterruptSkillTimeLineByPlayer(const Handle<BattleFighter>& fighter,
                                                              bool isDeath) {
  const Handle<Node>* object = skillAnimationList.Find(fighter);
  if (!object) return;
  if (*object) skillAnimationClear((*object)->Get<SkillAnimation>());
  if (!isDeath && fighter && fighter->m_mcAvatar) fighter->m_mcAvatar->RecoverState();
  skillAnimationList.erase(fighter);
  if (!isDeath && fighter) fighter->SkillAnimationPlayComplete();
}

void SkillAnimationController::ClearAllSkillAnimation() {
  for (const auto& player : skillEffectGameObjectListDic.Keys()) {
    if (player) skillAnimationClear(player);
  }
  // Drops the entries whose player was already gone and which the loop passed over.
  skillEffectGameObjectListDic.clear();
}

// The entry is emptied but stays in the map; the fighter's next cast or interruption erases it. If
// it holds a different object from the one given, that object is destroyed too.
void SkillAnimationController::ForgetObject(const Handle<BattleFighter>& fighter,
                                            const Handle<Node>& object) {
  Handle<Node>* entry = skillAnimationList.Find(fighter);
  if (!entry || !*entry) return;
  if (*entry != object) (*entry)->Destroy();
  *entry = nullptr;
}

void SkillTools::setLayer(const Handle<Node>& object, int layer, bool useToAllTheChildren) {
  if (!object) return;
  object->layer = layer;
  if (!useToAllTheChildren) return;
  // Passes true downwards, so the layer reaches every depth and not just the direct children.
  for (int i = 0; i < object->ChildCount(); ++i) setLayer(object->Child(i), layer, true);
}

void SkillTools::copyCameraProperties(const Handle<Camera>& target, const Handle<Camera>& source) {
  if (!target || !source) return;
  target->cullingMask = source->cullingMask;
  target->background = source->background;
}

}  // namespace thornvale
