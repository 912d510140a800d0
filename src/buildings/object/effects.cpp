// What a building carries besides its picture: effects, elves, scenes and bombs.

#include <memory>

#include "activities/limit_time_activity.h"
#include "buildings/building_battle_model.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "characters/building_elf.h"
#include "characters/mc_avatar.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "player/expend_discount_data.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingElf.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "ui/effects/effect_handler.h"
#include "ui/effects/spine_tools.h"
#include "util/node_extensions.h"
#include "world/camera/auto_hide_or_show_spint.h"
#include "world/objects/bomb_event.h"
#include "world/objects/boom_utility.h"
#include "world/scenery/map_marks.h"

namespace thornvale {
namespace {

using Behaviour = CConst::BuildingTapBehaviour;

constexpr const char* kOverEffect = "OverEffect";
constexpr float kOverEffectSeconds = 1.2f;
// Seconds between the starts of two neighbouring buffs in one round of StartEffects.
constexpr float kBuffEffectGap = 2.7f;

// The building with a story scene, what decides between its two scenes, and the dialog that ends
// them.
constexpr int kSceneBuilding = 51031033;
constexpr int kFirstSceneBuilding = 51033065;
constexpr int kSceneEndDialog = 2040044;
constexpr const char* kFirstScene = "linbianshatan_timeline01";
constexpr const char* kSecondScene = "linbianshatan_timeline03";
constexpr int kAlwaysPeopledBuilding = 52018211;

bool HasDiscount(ExpendDiscountType type) { return Game::Data().ExpendDiscount->HasDiscount(type); }

bool isOpenActivity(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->LimitTimeActivityIsOpen(type, false);
}

// A building counts only while the activity paired with its own kind is open: a farm during
// HarvestDay, but not during ProduceDay.
bool ScoresInAnActivity(Behaviour kind) {
  return (kind == Behaviour::Farm && isOpenActivity(ActivityType::HarvestDay)) ||
         (kind == Behaviour::Plant && isOpenActivity(ActivityType::ProduceDay)) ||
         (kind == Behaviour::Order && isOpenActivity(ActivityType::BoatChampion)) ||
         (kind == Behaviour::ShipOrder && isOpenActivity(ActivityType::ShipChampion));
}

bool WorksFaster(Behaviour kind) {
  return (kind == Behaviour::Farm && HasDiscount(ExpendDiscountType::FarmBuff)) ||
         (kind == Behaviour::Plant && HasDiscount(ExpendDiscountType::FactoryBuff));
}

void PlayParticles(Handle<Node> effect) {
  if (!effect) return;
  // Activated before the search, which is not asked to include inactive nodes.
  effect->SetActive(true);
  for (const auto& particles : effect->GetAllInChildren<Particles>()) particles->Play(false);
}

}  // namespace

// Runs at setup and again whenever the diamond discount event arrives, so it works out the visible
// buffs from scratch each time.
void BuildingEvent::PlayDiamondEffect() {
  Handle<Node> effects = GetNode()->Find("EffNode/DiamondBuffEffect");
  if (!effects) effects = GetNode()->Find("DiamondBuffEffect");
  if (!effects) return;
  // groundData is filled in by SetRedTipEvent, which has to run earlier in the setup. Without it
  // the whole group stays hidden, and the early return below keeps the null from being read.
  effects->SetActive(groundData && !_isSimulationBuilding);
  if (!effects->ActiveSelf()) return;

  effectPartic.clear();
  // Switches one buff's node, and queues its particles for the loop only when the buff applies.
  // The order of the calls below is the order in which the buffs play.
  const auto show = [&](std::string_view name, bool shown) {
    SelfSetActive(effects->Find(name), shown);
    if (const auto particles = effects->Find<Particles>(name); particles && shown)
      effectPartic.push_back(particles);
  };
  const Behaviour kind{groundData->TapBehviour};
  show("diamondBuff", HasDiscount(ExpendDiscountType::Di));
  show("scoreBuff", HasDiscount(ExpendDiscountType::RankScoreBuff) && ScoresInAnActivity(kind));
  show("timeBuff", WorksFaster(kind));
  // The loop never ends by itself, so the old one is stopped first; otherwise two would drive the
  // same particles.
  _effectLoop.StopAll();
  if (!effectPartic.empty()) _effectLoop.Start(StartEffects());
}

// Shows the buffs in turn, for ever.
Task<> BuildingEvent::StartEffects() {
  while (true) {
    // Each round draws a new start. With two buffs and a draw of 1.0 they start after 1.0 and 3.7
    // seconds, and the next round begins after 6.4, one gap past the last start.
    float delay = Random::Range(0.0f, 3.0f);
    for (const Handle<Particles>& particles : effectPartic) {
      particles->startDelay = delay;
      particles->loop = false;
      particles->Simulate(0);
      particles->Play();
      delay += kBuffEffectGap;
    }
    co_await Delay(delay);
  }
}

void BuildingEvent::HandleResidentEffect() {
  if (model->IsRewardAreaGate())
    PlayResidentEffect("Prefab/Effect/men_liuguang", Random::Range(10.0f, 20.0f));
}

// The handler is made once and reused by later calls until Dispose releases it. The sorting layer
// and order come from FindTopOfDrawing, which must have run before.
void BuildingEvent::PlayResidentEffect(const std::string& resPath, float loopSecond) {
  if (!_residentEffectHandler) {
    const Handle<Node> place = GetNode()->Find("ResidentEffect");
    _residentEffectHandler = EffectHandler::Get(place ? place : GetNode());
  }
  _residentEffectHandler->PlayEffect(resPath, loopSecond);
  _residentEffectHandler->SetRenderSort(_sortingLayer, _sortingOrder);
}

void BuildingEvent::HideOverEffect() { SelfSetActive(GetNode()->Find(kOverEffect), false); }

// The unlock or repair that waits for the end is ended once, even when the animation fails.
float BuildingEvent::RepairOverAnimal(Callback<> callback) {
  const auto ended = std::make_shared<bool>(false);
  const Callback<> end{kNoOwner, [callback, ended] {
                         if (!std::exchange(*ended, true)) callback();
                       }};
  float seconds = 0;
  // A failure may come after an end was already scheduled; the flag turns that later call into
  // nothing.
  if (!Log::Guard([&] { PlayRepairOver(end, seconds); })) end();
  return seconds;
}

// Picks what signals the end. A positive time on the tag wins; without one, the first figure with
// an "over" clip does; with only the effect node, 1.2 seconds pass; with neither figure nor
// effect, the end comes at once, whatever the tag says.
void BuildingEvent::PlayRepairOver(const Callback<>& end, float& seconds) {
  const Handle<Node> effect = GetNode()->Find(kOverEffect);
  PlayParticles(effect);
  const auto timing = GetNode()->GetInChildren<PlayEffectTimeTag>();
  seconds = timing ? std::max(timing->timeToDestory, 0.0f) : 0;

  bool played = false;
  for (const auto& figure : GetNode()->GetAllInChildren<Skeleton>()) {
    if (!figure->HasClip("over")) continue;
    // Every figure with the clip plays it, but only the first gets the end, and only if no tag
    // time will bring it.
    SpineTools::Play(figure->GetNode(), "over", false, !played && seconds == 0 ? end : nullptr);
    played = true;
  }
  if (!played && !effect) {
    seconds = 0;
    return end();
  }
  if (!played && seconds == 0) seconds = kOverEffectSeconds;
  if (seconds > 0) DelayedCall(seconds, end);
}

void BuildingEvent::GeneralBuildingElf() {
  // Clears the earlier elves, so that a repeated call does not double them.
  DisposeBuildBuildingElf();
  for (const auto& row : BuildingElf_Data::All()) {
    if (row->BuildingId == model->cid)
      _allBuildingElf.push_back(BuildingElf::General(row, Handle<BuildingEvent>(this)));
  }
}

void BuildingEvent::OpenOrHide3DCharacter() {
  if (Cid == kSceneBuilding || Cid == kAlwaysPeopledBuilding) return;
  // Inactive nodes are searched too, as an earlier call may have hidden the avatar that now has to
  // come back.
  if (const auto avatar = GetNode()->GetInChildren<McAvatar>(Include::Inactive))
    avatar->GetNode()->SetActive(!_isSimulationBuilding);
}

void BuildingEvent::OpenOrHideSpineAnimation() {
  const auto row = GetTabGroundTitle();
  if (!row) return;
  const Handle<Node> node = GetNode();
  // Only a simulation building whose row has a GroundEff stands still; any other has its figures
  // and particles switched on.
  const bool still = row->GroundEff != 0 && _isSimulationBuilding;
  const auto figures = node->GetAllInChildren<Skeleton>(Include::Inactive);
  for (const auto& figure : figures) {
    figure->SetEnabled(!still);
    if (!still && Cid != CConst::BuildingIds::LightHouse)
      figure->GetNode()->GetOrAdd<AutoHideOrShowSpint>();
  }
  for (const auto& particles : node->GetAllInChildren<Particles>(Include::Inactive))
    particles->GetNode()->SetActive(!still);
  if (still) return;
  // A building without figures shows its first child instead.
  if (figures.empty() && node->ChildCount() > 0) node->Child(0)->SetActive(true);
  if (const auto picture = node->Find<SpriteRenderer>("sprite"))
    picture->GetNode()->SetActive(true);
}

void BuildingEvent::TimeLineBuilding() {
  if (Cid != kSceneBuilding) return;
  const bool first = BuildingDataModule()->IsHaveBuilding(kFirstSceneBuilding, true);
  const Handle<Node> scene = GetNode()->Find(first ? kFirstScene : kSecondScene);
  if (!scene) return;
  // The other scene is hidden only once the wanted one is found, so a missing scene leaves the
  // node as it was.
  SelfSetActive(GetNode()->Find(first ? kSecondScene : kFirstScene), false);
  scene->SetActive(true);
  // This is the world position, so the scene plays at the origin and not where the building
  // stands.
  scene->SetPosition(Vec3(0));
  scene->GetInChildren<Timeline>()->Play();
}

void BuildingEvent::TimeLineBuilding_StartStoryDialog(int storydialog) {
  if (Cid != kSceneBuilding || storydialog != kSceneEndDialog) return;
  for (const char* scene : {kFirstScene, kSecondScene})
    SelfSetActive(GetNode()->Find(scene), false);
}

void BuildingEvent::BusinessBuild(bool isbusinessBuild, bool isshow) {
  if (!isbusinessBuild) return;
  // Only direct children are switched, all to the same state; the building's own node stays
  // active.
  for (const Handle<Node>& child : GetNode()->Children()) child->SetActive(isshow);
}

void BuildingEvent::ShowBombLight(bool isShow, bool) {
  const Handle<SpriteRenderer> picture = GetNode()->GetInChildren<SpriteRenderer>();
  if (!picture) return;
  // Blast areas can overlap, so shows are counted: two shows and one hide leave 1. The floor of 0
  // keeps a surplus hide from cancelling the next show. The count has to change before the outline
  // is decided.
  _beBombLockCount = std::max(_beBombLockCount + (isShow ? 1 : -1), 0);
  if (IsBeBombBuilding()) {
    picture->GetNode()->GetOrAdd<BombSpriteOutline>();
  } else {
    RemoveComponent<BombSpriteOutline>(picture->GetNode());
  }
}

void BuildingEvent::LightBlastArea() {
  for (const std::string& sid : BoomUtility::GetAroundBuildings(Cid, cellPos)) {
    // A sid without a building object on the map is passed over.
    if (const auto building = BuildingUtils::GetBuildingEventBySid(sid))
      building->ShowBombLight(true);
  }
}

void BuildingEvent::GeneralBuildingByServerCallBack() {
  // Does nothing until SetBuildingEvent has added the BombEvent.
  if (const auto bomb = Get<BombEvent>()) bomb->Bomb(Handle<BuildingEvent>(this), model);
}

void BuildingEvent::BindBuildingBattleUnLock(bool) {
  if (!BuildingLockCfg::Instance().IsBattleUnLock(Cid)) return;
  // Kept in the member so that Dispose can take it down with the building.
  _BuildingbattleModel = BuildingbattleModelManager::Instance().GetModel(model);
  _BuildingbattleModel->Init(Handle<BuildingEvent>(this), false);
}

}  // namespace thornvale
