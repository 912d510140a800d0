/*
 * Shows on the map what the wheel's blows do to a monster's building. Effect nodes are found by
 * name under the building's node, and whatever must follow a clip waits in the callback at its
 * end. A defeat takes one of two ways, chosen by the lock's TurnTableIsRepairBuild: either the
 * monster fades and the footprint and events follow once the clip is over, or they come at once
 * and the events for the repaired building follow by timer.
 */
#include "activities/wheels/monster_building_figure.h"
#include "activities/wheels/wheel_ids.h"

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/render/particles.h"
#include "protos/farm.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "ui/effects/spine_tools.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr char kHitClip[] = "shouji";
constexpr char kIdleClip[] = "daiji";
constexpr char kFadeClip[] = "xiaoshi";

void PlayParticles(Handle<Node> effect) {
  if (!effect) return;
  effect->SetActive(true);
  for (const auto& particles : effect->GetAllInChildren<Particles>()) particles->Play(false);
}

// A monster's template may have names of its own for the common clips.
std::string MonsterClip(Handle<Node> building, const std::string& clip) {
  const auto names = building->GetInChildren<SpineAnimationPlayQueue>();
  return names ? names->GetActionName(clip) : clip;
}

void DispatchLater(float seconds, LocalMessageType event, Payload data = {}) {
  Timer::OpenOneTimerWithSecond(seconds,
                                {kNoOwner, [event, data] { Game::Event().Dispatch(event, data); }});
}

}  // namespace

void ShowMonsterHit(const protos::MonsterBuildingInfo& info) {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(info.sid);
  if (!building || !building->Figure()) return;
  const Handle<Node> node = building->GetNode();
  // hurtHp is the damage taken, not the hit points left: with Hp 10, a hurtHp of 9 leaves the
  // monster alive and 10 does not. This is worked out now because info is a reference that may be
  // gone when the clip ends.
  const bool alive = info.hurtHp < BuildingGift_MonsterBuild::Get(info.cid)->Hp;
  PlayParticles(node->Find("hit"));
  SpineTools::Play(node, MonsterClip(node, kHitClip), false,
                   {building, [node, alive] {
                      SelfSetActive(node->Find("hit"), false);
                      if (alive) SpineTools::Play(node, MonsterClip(node, kIdleClip), true);
                    }});
}

void MonsterDeathRemove(const Handle<BuildingEvent>& building) {
  building->idlesWhenDisposed = true;
  const auto lock = BuildingLock_tile::Get(building->Cid);
  if (lock->Guide > 0) Game::Guide()->StartGuide(lock->Guide);
  const bool fadesAway = lock->TurnTableIsRepairBuild < 1;
  if (fadesAway && !building->Figure()) return;

  const Handle<Node> node = building->GetNode();
  PlayParticles(node->Find("Fx"));
  const auto clear = [building, node] {
    SelfSetActive(node->Find("Fx"), false);
    building->RedrawFootprint();
    Game::Event().Dispatch(LocalMessageType::CC_Unlock_Building);
  };
  if (fadesAway) {
    SpineTools::Play(node, MonsterClip(node, kFadeClip), false,
                     {building, [clear] {
                        clear();
                        Game::Event().Dispatch(WheelIds::TurnTableUnlockBuildingDisplayCloud);
                      }});
    return;
  }
  // The cell is read before clear, whose event lets other code act on the building. A cell at 3, 4
  // gives the square from 3, 4 to 4, 5.
  const Vec3i cell = building->cellPos;
  const Rect origin = Rect::FromMinMax(Vec2(cell), Vec2(cell) + 1.0f);
  clear();
  if (lock->isShowUnlockEffect == 1)
    Game::Event().Dispatch(LocalMessageType::OnUnLockBuildingEffectShow, origin);
  DispatchLater(0.1f, LocalMessageType::UnlockBuildingPlayYAni, lock->repairBuild);
  // Comes 0.9 seconds after the building's animation event; the fading way ends with this same
  // event.
  DispatchLater(1, WheelIds::TurnTableUnlockBuildingDisplayCloud);
}

}  // namespace thornvale
