/*
 * Runs the clearing of a locked building, from the press until its tag is gone. OnTagClick marks
 * the building busy, and DoUnlockingAnim picks an elf or a ring that runs down. Both ways lead to
 * OnPostUnlock, whose reply goes to PostUnlockSuccess: the elf's request goes out as its work
 * starts, the ring's once the ring is empty and any video is over. The elf's way also keeps
 * isAnimationOver and isPostUnlockSuccess, since reply and work may end in either order. RemoveTag
 * undoes the look, the sound and the fields, then tries the neighbours.
 */
#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/tags/building_unlock_tag.h"
#include "buildings/warehouse_full_building_data_module.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/tween.h"
#include "engine/assets/setting.h"
#include "engine/scene/node.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/flowchart_helper.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/currency_ex.h"
#include "player/row_costs.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "protos/building.h"
#include "sdk/ads/ad_manager.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/world_util.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/collect_records.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = BuildingLockType;

constexpr char kProgressTag[] = "Prefab/Farm/Tags/BuildingUnLockTag";
constexpr char kClearClip[] = "Animation/CleanPlant";
constexpr float kHalfSeen = 0.5f;
// While _isGet has this value, OnBuildingClearClick starts no clearing.
constexpr int kLevelTooLow = -1;

// Adds up the assets kept for this building and asks whether the warehouse is full by that count:
// entries of 3 and 5 are asked about as 8. A building without such data does not overflow.
bool OverflowsWarehouse(const std::string& sid) {
  const auto full = Injected<IWareHouseFullBuildingDataModule>()->Get(sid);
  if (!full) return false;
  int count = 0;
  for (const auto& asset : full->Assets) count += asset->AssetsNum;
  return WareHouseSpace::WareHouseIsFullByCount(count, true);
}

// Other asset types, and items without a row, give an empty string; ReportCollect then leaves the
// cost empty instead of writing a bare count.
std::string NameOf(const AssetsEntry& asset) {
  if (asset.type == AssetsType::Currency) return CurrencyEx::GetName(asset.id);
  if (asset.type == AssetsType::Item) {
    if (const Ref<Item_items> row = Item_items::Get(asset.id)) return Game::Localize(row->name);
  }
  return {};
}

}  // namespace

void BuildingUnLock::ReportCollect(const std::string& behaviour, bool done) const {
  Log::Guard([&] {
    const Handle<BuildingEvent> building = Building();
    const Ref<Ground_tile> ground = building ? Ground_tile::Get(building->model->cid) : nullptr;
    if (!ground) return;
    AE_Collect_Building record;
    const Vec3i cell = building->model->cellPos;
    record.CellPos = Format("x:{0}  y:{1}", cell.x, cell.y);
    record.BuildingCid = Format("{0}_{1}", ground->ID, Game::Localize(ground->Name));
    record.CollectBuildingBehaviour = behaviour;
    record.Multiple = Injected<UserMultipleDataModuleImpl>()->GetCurMultiple();
    if (done) {
      record.ConsumeItem = "采集完成";
    } else if (buildingLockCfgData && HasExpend(*buildingLockCfgData)) {
      // Only the first entry of the cost is reported, so a lock that costs several things names
      // just one of them.
      const AssetsEntry first = GetExpendInfo(*buildingLockCfgData).GetAssetFirst();
      const std::string name = NameOf(first);
      record.ConsumeItem = name.empty() ? std::string() : Format("{0}_{1}", name, first.count);
    }
    Injected<ISdkService>()->AnalyticsTrigger(record);
  });
}

bool BuildingUnLock::HasCollectTarget() const {
  const Handle<BuildingEvent> building = Building();
  return building && building->model;
}

void BuildingUnLock::OnBuildingClearClick() {
  if (!Building()) return Log::Warning("Msg:_buildingEvent is null");
  // A level that is too low stops the clearing but not the report below.
  if (_isGet != kLevelTooLow) OnTagClick();
  ReportCollect("点击");
}

void BuildingUnLock::OnTagClick() {
  if (FlowchartHelper::IsFlowchart()) return RemoveTag();
  const Handle<BuildingEvent> building = Building();
  if (!building || !building->model || building->model->sid.empty()) return;
  // Set before the warehouse check, so a way out after this point has to clear it again, as
  // RemoveTag does; otherwise the building stays marked as busy.
  _islockBuilding = true;
  if (Game::Guide()->HasGoingGuide() && _isInGuideCollecting)
    EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_HIDE_ARROW);
  if (OverflowsWarehouse(building->model->sid)) return RemoveTag();
  DoUnlockingAnim();
}

// An elf that does this kind of work clears it; without one, or while it is hidden from the
// island, a ring runs down. What opens for a video waits for the ring and its video: an elf
// would have cleared it for nothing.
void BuildingUnLock::DoUnlockingAnim() {
  // Without a lock row the clearing takes 1 second and asks for an elf with work 0.
  const float seconds = buildingLockCfgData ? buildingLockCfgData->effLiveTimes : 1;
  const bool advert =
      buildingLockCfgData && buildingLockCfgData->type == static_cast<int>(Type::Ad);
  const int work = buildingLockCfgData && !advert ? buildingLockCfgData->effType : 0;
  const Handle<FarmElfAI_Common> worker =
      advert ? nullptr : FarmElfAIController::Instance().CheckAIModel(work);
  const Handle<FarmElf_AI> elf = worker ? worker->FarmAi() : nullptr;
  // RemoveTag sets this back to 1; a way out that skips it leaves the building half seen.
  Building()->SetAlpha(kHalfSeen);
  // Cleared before either way starts: a value left from an earlier clearing would make EndElfWork
  // complete this one with the old reply in _buildingUnLockS.
  isPostUnlockSuccess = false;
  if (elf && elf->CanTakeWork()) {
    StopAnim();
    // Set before StartCollect, so that an EndElfWork called from inside it is not overwritten
    // afterwards.
    _elfClears = true;
    // Both of the last two callbacks are EndElfWork, so it has to cope with work that ends before
    // a reply has come.
    return elf->StartCollect(
        Building()->model, work, seconds, {this, &BuildingUnLock::StartElfWork},
        {this, &BuildingUnLock::ShowElfWork}, {this, &BuildingUnLock::EndElfWork},
        {this, &BuildingUnLock::EndElfWork});
  }
  ShowProgressTag(false);
  // The tween counts up and the ring shows what is left: at done = 0.25 the fill is 0.75. The tag
  // is tested at each step, because RemoveTag sets _cacheLogic to null and ShowProgressTag may
  // have found no logic.
  TweenValue(0.f, 1.f, seconds,
             {this,
              [this](float done) {
                if (_cacheLogic) _cacheLogic->FillAmount(1 - done);
              }})
      ->OnComplete({this, &BuildingUnLock::OnRingEmptied});
}

bool BuildingUnLock::StartElfWork() {
  if (!HasCollectTarget()) return false;
  // The old sound stops first because CollectSound overwrites _soundId, and a sound whose id is
  // lost can no longer be stopped.
  StopCollectSound();
  CollectSound();
  return OnStartBeCollect({this, &BuildingUnLock::StopCollectSound});
}

void BuildingUnLock::ShowElfWork(float process, bool strikes) {
  if (strikes) PlayClearAnim();
  // At process 0 the ring keeps its fill, which OnStartBeCollect has set to full.
  if (process > 0 && _cacheLogic) _cacheLogic->FillAmount(process);
}

// The later of the reply and the end of the work completes the clearing.
void BuildingUnLock::EndElfWork() {
  _elfClears = false;
  if (HasCollectTarget()) isAnimationOver = true;
  // Without a reply only the tag goes. RemoveTag leaves isAnimationOver alone, so the callback
  // given in OnStartBeCollect can still complete the clearing when the reply comes.
  if (isPostUnlockSuccess) {
    PostUnlockSuccess(_buildingUnLockS);
  } else {
    RemoveTag();
  }
  StopCollectSound();
}

// Sends the request at the start of the elf's work, so the reply may arrive while the elf is still
// busy. Both early exits call errorCB and return false, and no request goes out.
bool BuildingUnLock::OnStartBeCollect(Callback<> errorCB) {
  // The warehouse is asked again, as it may have filled up since OnTagClick looked.
  if (!HasCollectTarget() || OverflowsWarehouse(Building()->model->sid)) {
    errorCB();
    return false;
  }
  if (!_cacheLogic) ShowProgressTag(true);
  if (!_cacheLogic) {
    Log::Warning("OnStartBeCollect: missing unlocking tag, sid={0}, cid={1}, entityId={2}",
                 Building()->model->sid, Building()->model->cid, _buildingUnlockEntityID);
    errorCB();
    return false;
  }
  _cacheLogic->SetRepairLocalScale();
  _cacheLogic->FillAmount(1);
  // Reset before the request: a true left from an earlier clearing would let the reply complete
  // this one in the middle of the work.
  isAnimationOver = false;
  OnPostUnlock({this,
                [this](const Reply& reply) {
                  // A reply during the work does nothing here; EndElfWork takes it from
                  // _buildingUnLockS later.
                  if (HasCollectTarget() && isAnimationOver) PostUnlockSuccess(reply);
                }},
               errorCB);
  return true;
}

// Puts up a full ring. With overBuilding the building must exist, as its cell and cid are read
// untested; OnStartBeCollect has checked that. The entity id is kept even if no logic is found, so
// that RemoveTag can still hide the entity.
void BuildingUnLock::ShowProgressTag(bool overBuilding) {
  const auto data = MakeRef<BuildingUnlockingTagData>(GetNode(), ViewLayer::Tags);
  if (overBuilding) {
    data->CellPos = Building()->model->cellPos;
    data->BuildingID = Building()->model->cid;
  }
  _buildingUnlockEntityID = ShowEntity<BuildingUnlockingTagLogic>(kProgressTag, data);
  const Handle<Entity> tag = Injected<IEntityService>()->GetEntity(_buildingUnlockEntityID);
  _cacheLogic = tag ? tag->Get<BuildingUnlockingTagLogic>() : nullptr;
  if (_cacheLogic) _cacheLogic->FillAmount(1);
}

void BuildingUnLock::OnRingEmptied() {
  // The type has to be read before RemoveTag, which sets the row to null.
  if (buildingLockCfgData && buildingLockCfgData->type == static_cast<int>(Type::Ad)) {
    RemoveTag();
    return UnlockByAdvert({this, &BuildingUnLock::RemoveTag});
  }
  OnPostUnlock({this, &BuildingUnLock::PostUnlockSuccess}, {this, &BuildingUnLock::RemoveTag});
}

// After the advert, the unlock goes out, and a refused one ends the clearing; a failed or closed
// advert calls `giveUp`.
void BuildingUnLock::UnlockByAdvert(Callback<> giveUp) {
  AdData advert;
  advert.successCb = {this, [this] {
                        OnPostUnlock({this, &BuildingUnLock::PostUnlockSuccess},
                                     {this, &BuildingUnLock::RemoveTag});
                      }};
  advert.failCb = {this, [this, giveUp] {
                     Tip::T(Game::Localize("tip_Ad_notready"));
                     // Cleared here and not left to giveUp, which is empty when
                     // DoUnlockTimeLimited asks.
                     _islockBuilding = false;
                     giveUp();
                   }};
  advert.adCloseCb = {this, [this, giveUp] {
                        _islockBuilding = false;
                        giveUp();
                      }};
  AdManager::TriggerAD(advert);
}

void BuildingUnLock::DoUnlockTimeLimited(int tagEntityId) {
  // A quick second press while the unlock is on its way would ask for a building that the first
  // answer takes away, and show the server's refusal.
  if (_isSendRequest) return;
  // The tag's button may be the first press on the building: its row decides whether an advert
  // comes first, so it is read now, else the building would be had without the advert.
  Init();
  isPostUnlockSuccess = false;
  // Taking over the caller's tag lets RemoveTag hide it like a ring shown from here.
  _buildingUnlockEntityID = tagEntityId;
  // The limited-time building kept for a video asks for it here; a plain advert lock is never
  // limited in time, and asking of it would let this one be kept for nothing.
  if (buildingLockCfgData && buildingLockCfgData->type == static_cast<int>(Type::LimitedTimeAD))
    return UnlockByAdvert({});
  OnPostUnlock({this, &BuildingUnLock::PostUnlockSuccess});
}

// Can be called with no ring, no animation and no building left, as each is tested before use.
void BuildingUnLock::RemoveTag() {
  const Ref<IEntityService> entities = Injected<IEntityService>();
  if (_buildingUnlockEntityID > 0 && entities->HasEntity(_buildingUnlockEntityID))
    entities->HideEntity(_buildingUnlockEntityID);
  _buildingUnlockEntityID = 0;
  _cacheLogic = nullptr;
  StopAnim();
  if (const Handle<BuildingEvent> building = Building()) building->SetAlpha(1);
  buildingLockCfgData = nullptr;
  // Has to run before the origin and its size are zeroed, because the search reads them and ends
  // at once on a zero size.
  CheckAroundCanRemoveBuilding();
  _isSendRequest = false;
  _originCenter = Vec3i(0);
  _originCol = _originRow = 0;
  _islockBuilding = false;
  // Sent last, so that a listener finds the fields already reset.
  EventSystem::Instance().Dispatch(LocalMessageType::OnRemoveBuildingLock);
}

// Tries the cells around the cleared footprint, corners included. With origin (4, 7), 2 rows and 3
// columns, x runs from 3 to 6 and y from 6 to 10: 20 cells, of which the 6 inside are skipped and
// 14 are looked at. A running guide or a tag already on show stops the search before it starts.
void BuildingUnLock::CheckAroundCanRemoveBuilding() {
  if (Game::Guide()->HasGoingGuide() || BuildingUnLockTagLogic::IsShow()) return;
  if (_originRow == 0 || _originCol == 0) return;
  const Handle<World> world = World::Current();
  if (!world) return;
  for (int x = _originCenter.x - 1; x <= _originCenter.x + _originRow; ++x) {
    for (int y = _originCenter.y - 1; y <= _originCenter.y + _originCol; ++y) {
      const Vec3i cell{x, y, 0};
      const bool inside = x >= _originCenter.x && x < _originCenter.x + _originRow &&
                          y >= _originCenter.y && y < _originCenter.y + _originCol;
      if (inside || !BuildingManager::IsBuildingLock(cell)) continue;
      const Vec3i origin = world->GetBuildingRealPos(cell);
      if (origin.x < 0 || origin.y < 0) continue;
      const Ref<BuildingLock_tile> row =
          BuildingLockCfg::Instance().GetById(world->GetBuildingId(cell));
      if (!row) continue;
      const auto type = static_cast<Type>(row->type);
      // Locks of other types are passed over and wait for a tap of their own.
      if (type != Type::Currency && type != Type::Ad && type != Type::NoExpend) continue;
      // The first neighbour that takes the tap ends the search, so one clearing passes on to one
      // building at most.
      if (BuildingManager::InterceptTap(cell)) return;
    }
  }
}

void BuildingUnLock::AddAnimationComp() {
  if (_animation || !GetNode()->Find("sprite")) return;
  _animation = GetNode()->GetOrAdd<Animator>();
  // Parsed from the text "OnClearAnimName=Animation/CleanPlant", so PlayClearAnim finds the clip
  // under the name On_Clear_Anim_Name.
  ParseSetting(Setting{"clips", Format("{0}={1}", On_Clear_Anim_Name, kClearClip)},
               _animation->clips);
}

void BuildingUnLock::PlayClearAnim() {
  // A strike while the animator still has a state is ignored, so the clip and its sound are not
  // started over.
  if (!_animation || !_animation->State().empty() || !_animation->HasClip(On_Clear_Anim_Name))
    return;
  _animation->Play(On_Clear_Anim_Name);
  CollectSound();
}

void BuildingUnLock::StopAnim() {
  if (_animation) _animation->Stop();
  StopCollectSound();
}

Task<> BuildingUnLock::CollectSound() {
  const Handle<BuildingEvent> building = Building();
  const Ref<Ground_tile> ground = building ? Ground_tile::Get(building->model->cid) : nullptr;
  // A Sound of 0 means a silent building.
  if (!ground || ground->Sound == 0) co_return;
  _soundId = co_await PlayUISound(std::to_string(ground->Sound));
}

void BuildingUnLock::StopCollectSound() {
  if (_soundId) Game::Audio()->StopSound(*_soundId);
  // Forgetting the id makes a second stop harmless, as when EndElfWork stops the sound after
  // RemoveTag has already done so.
  _soundId.reset();
}

}  // namespace thornvale
