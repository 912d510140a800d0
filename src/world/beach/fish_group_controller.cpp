/*
 * Puts the first configured fish group on the main city map and runs its glow, boat animation and
 * tap. The controller creates the entity once the player's level suffices, at start or on a
 * level-up event, and hides it again in Dispose. It touches the group's component directly only to
 * initialize and dispose it; later changes travel as events, so an activity change becomes a
 * ticket refresh that the component answers by setting its glow anew. The level and the activity's
 * state are asked for at each check, not stored.
 */
#include "world/beach/fish_group_controller.h"

#include <stdexcept>

#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "engine/base/text.h"
#include "engine/render/particles.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Fishing.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr char kFishingGuide[] = "fishing";
constexpr char kFishingView[] = "FishingView";
constexpr char kEffectName[] = "diaoyu-jihuo";
constexpr char kBoatShowing[] = "showtime";
constexpr char kBoatFishing[] = "yuchang";

int UnlockLevel() { return Injected<ILimitTimeActivityImp>()->GetFishingActivityUnlockLevel(); }

bool FishingRuns() { return Injected<ILimitTimeActivityImp>()->IsFishingActivityStarting(); }

// A guide that the game does not have counts as done.
bool FishingGuideDone() {
  const auto guide = Game::Guide();
  return !guide->HasGuideGroup(kFishingGuide) || guide->CheckGuideIsCompleted(kFishingGuide);
}

}  // namespace

void FishGroupController::Initialize() {
  if (!Utility::IsMajorCityScene()) return;
  if (SelfLevel() >= UnlockLevel()) GeneralFishGroups();
  Game::Event().Listen(LocalMessageType::CC_GUIDE_CLICK_ACCOUNT_LEVELUP,
                       {this, [this](const EventObject& event) { handleEvent(event); }});
  Game::Event().Listen(LocalMessageType::LimitActivityStateChange,
                       {this, [this](const EventObject& event) { handleEvent(event); }});
}

void FishGroupController::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::LimitActivityStateChange)) {
    Game::Event().Dispatch(LocalMessageType::CC_Refresh_FishTicket);
    return;
  }
  if (SelfLevel() >= UnlockLevel()) GeneralFishGroups();
  Game::Event().Dispatch(LocalMessageType::Guide_FishingGuideCheck);
}

void FishGroupController::Dispose() {
  DestroyFishGroups();
  Game::Event().unsubscribeEvent(LocalMessageType::CC_GUIDE_CLICK_ACCOUNT_LEVELUP, this);
  Game::Event().unsubscribeEvent(LocalMessageType::LimitActivityStateChange, this);
}

// Only the table's first row is used. Its pos is split at underscores, so "12_7" becomes cell (12,
// 7, 0). With no row or fewer than two parts nothing is created and _isCreated stays false, so the
// next level-up event tries again.
void FishGroupController::GeneralFishGroups() {
  const auto& rows = Fishing_FishGroup::All();
  if (rows.empty()) return;
  const std::vector<std::string> cell = Split(rows.front()->pos, '_');
  if (cell.size() < 2) return;
  GeneralFishGroupEntity(rows.front()->ID, rows.front()->prefabPath,
                         {std::stoi(cell[0]), std::stoi(cell[1]), 0});
}

void FishGroupController::GeneralFishGroupEntity(int id, const std::string& prefabPath,
                                                 Vec3i cellPos) {
  if (_isCreated) return;
  // Set before the entity is shown: if the prefab lacks the component and the throw below fires,
  // the flag stays set, and later calls return early until DestroyFishGroups clears it.
  _isCreated = true;
  _fishGroupSerialID = ShowDefaultEntity(prefabPath);
  const Handle<Node> node = GetFishGroupGo();
  const Handle<FishGroupObject> fish =
      node ? node->Get<FishGroupObject>() : Handle<FishGroupObject>();
  if (!fish) throw std::runtime_error("Fish Prefab '" + prefabPath + "' is not Component. ");
  fish->Initialize(id);
  node->SetPosition(WorldUtil::CellPos2WorldPos(cellPos));
  // Names the node after the last path segment, "a/b/Fish" giving "Fish"; without a slash, npos +
  // 1 wraps to 0 and the whole path is kept.
  node->name = prefabPath.substr(prefabPath.find_last_of('/') + 1);
}

// The component is disposed before the entity is hidden, and the serial ID is cleared last because
// GetFishGroupGo needs it to find the node. A second call returns at the flag.
void FishGroupController::DestroyFishGroups() {
  if (!std::exchange(_isCreated, false)) return;
  if (_fishGroupSerialID < 1) return;
  if (const Handle<Node> node = GetFishGroupGo()) {
    if (const auto fish = node->Get<FishGroupObject>()) fish->Dispose();
  }
  Injected<IEntityService>()->HideEntity(_fishGroupSerialID);
  _fishGroupSerialID = 0;
}

Handle<Node> FishGroupController::GetFishGroupGo() const {
  if (_fishGroupSerialID < 1) return {};
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(_fishGroupSerialID);
  return entity ? entity->GetNode() : Handle<Node>();
}

void FishGroupObject::Initialize(int id) {
  fishGroupId = id;
  // Dispose only resets fishGroupId, and the subscriptions last until OnDestroy, so a repeated
  // Initialize on this object must not subscribe again.
  if (!std::exchange(_subscribed, true)) {
    for (const auto kind :
         {LocalMessageType::CC_Refresh_FishTicket, LocalMessageType::CC_ShowFishingBoat,
          LocalMessageType::Guide_FishingGuideCheck}) {
      Game::Event().subscribeEvent(kind, this);
    }
  }
  OnTapDown::RegisterTapDown(GetNode(), false, {this, &FishGroupObject::CallView});
  // The boat must be found first: RefreshSpineAnimation does nothing without it.
  FindFishingBoat();
  RefreshDiaoyuEffect();
  RefreshSpineAnimation(true);
}

void FishGroupObject::FindFishingBoat() {
  fishingBoat = GetNode()->GetInChildren<Skeleton>();
  if (!fishingBoat) Log::Error("The fish group {0} has no boat", fishGroupId);
}

void FishGroupObject::OnDestroy() { Game::Event().UnsubscribeAll(this); }

void FishGroupObject::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_Refresh_FishTicket)) RefreshDiaoyuEffect();
  if (event.Is(LocalMessageType::CC_ShowFishingBoat)) {
    RefreshSpineAnimation(true);
    PlayDiaoyuParticles();
  }
}

// The node is kept after the first hit; while it isn't found, each call searches again.
Handle<Node> FishGroupObject::DiaoyuEffect() {
  if (!diaoyujihuoEffect) diaoyujihuoEffect = GetNode()->FindDeep(kEffectName);
  return diaoyujihuoEffect;
}

void FishGroupObject::PlayDiaoyuParticles() {
  if (const Handle<Node> effect = DiaoyuEffect()) {
    if (const auto particles = effect->Get<Particles>()) particles->Play();
  }
}

// It glows while fishing runs and its guide is done.
void FishGroupObject::RefreshDiaoyuEffect() {
  const Handle<Node> effect = DiaoyuEffect();
  if (!effect) return;
  const bool glows = FishingGuideDone() && FishingRuns();
  effect->SetActive(glows);
  if (glows) PlayDiaoyuParticles();
}

void FishGroupObject::RefreshSpineAnimation(bool flag) {
  if (fishingBoat) fishingBoat->SetAnimation(0, flag ? kBoatShowing : kBoatFishing, true);
}

// The order decides what the player sees: a running guide swallows the tap silently, a closed
// activity is reported before a low level, and a level equal to the unlock level gets in.
void FishGroupObject::CallView() {
  if (Game::Guide()->HasGoingGuide()) return;
  if (!FishingRuns()) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  if (SelfLevel() >= UnlockLevel()) {
    OpenView(kFishingView);
  } else {
    Tip::T(Game::Localize("tip_levNotEnough", UnlockLevel()));
  }
}

}  // namespace thornvale
