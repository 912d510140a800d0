/*
 * Keeps the player's fishing state in step with login, server replies and local events, and
 * answers questions from it. The atlas, a single catch and a net all feed one list of caught fish,
 * and each then looks for newly open spots, which IsSpotOpen judges by that list. The chosen spot
 * and the openings already seen live in the save on the device. Achievements are fetched fish by
 * fish into a cache, from which the getters read.
 */
#include "modes/fishing/fishing_data_module_imp.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "modes/fishing/fishing_service.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/fishing.h"
#include "protos/story.h"
#include "tables/Fishing.h"

namespace thornvale {
namespace {

int64_t PlayerUid() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Uid : 0;
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

bool FishingDataModuleImp::IsOpen() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const Injected<ILimitTimeActivityImp> activities;
  return activities->IsFishingActivityStarting() && user &&
         user->Level >= activities->GetFishingActivityUnlockLevel();
}

// The bean travels on as a local event, from which OnGiftBean takes the energy numbers; a null
// bean is dropped here, as OnGiftBean reads it without a test.
void FishingService::UpdateData(const Ref<protos::FishingGiftBean>& bean, bool) {
  if (bean) Game::Event().Dispatch(LocalMessageType::FishingGiftDataUpdate, bean);
}

void FishingDataModuleImp::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(Fish_RewardAchievement, {this, &FishingDataModuleImp::OnAchievementReceived});
  BindEvent(Fish_ChoiceFishOnAtlas, {this, [this](const EventObject& event) {
                                       _atlasSelectid = event.m_eventData.GetOr<int>(0);
                                     }});
  BindEvent(protos::GetAllRecordData_C::kId, {this, &FishingDataModuleImp::OnRecords});
  BindEvent(LoginSuccessful, {this, &FishingDataModuleImp::LoadSave});
  BindEvent(protos::FishAtlas_C::kId, {this, &FishingDataModuleImp::OnAtlas});
  BindEvent(protos::FishEnd_C::kId, {this, &FishingDataModuleImp::OnFishEnd});
  BindEvent(protos::FishNet_C::kId, {this, &FishingDataModuleImp::OnNet});
  BindEvent(FishingGiftDataUpdate, {this, &FishingDataModuleImp::OnGiftBean});
}

// A save of another player on this device is not taken over; a new one is written only at the
// first change.
void FishingDataModuleImp::LoadSave() {
  const auto stored = Game::Storage()->ConfigureLoad<FishSaveInfo>(kFishSaveKey);
  // PlayerUid gives 0 when there is no user, so a save with UID 0 is refused first; otherwise the
  // two zeros would match and it would be taken over.
  if (stored.UID != 0 && stored.UID == PlayerUid()) {
    _saveinfo = stored;
    return;
  }
  _saveinfo = {PlayerUid(), kDefaultBaitId, kNoneRodId, kFirstSpot, {}, {kFirstSpot}};
}

void FishingDataModuleImp::Save() { Game::Storage()->ConfigureSave(kFishSaveKey, _saveinfo); }

bool FishingDataModuleImp::SwitchFishPoint(int spotId) {
  _saveinfo.usePointID = spotId;
  Save();
  return true;
}

void FishingDataModuleImp::OnRecords(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllRecordData_S>();
  if (!reply) return;
  if (std::ranges::any_of(reply->recordDataList,
                          [](const auto& record) { return record->dataKey == kNetSaveKey; })) {
    _isGetNet = true;
  }
}

void FishingDataModuleImp::Remember(int fishId) {
  if (!Contains(_cacheFishIDs, fishId)) _cacheFishIDs.push_back(fishId);
}

void FishingDataModuleImp::OnAtlas(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::FishAtlas_S>();
  if (!reply) return;
  if (std::ranges::any_of(reply->fishHandbook, [](const auto& fish) {
        return IsWorthATip(fish->isNew, fish->canGetNum);
      })) {
    Game::Event().Dispatch(LocalMessageType::Fish_UpdateAtlasTip, true);
  }
  // The reply replaces the list as a whole, and this must come before JundgePointTip, which would
  // otherwise judge the spots by the old catches.
  _cacheFishIDs.clear();
  for (const auto& fish : reply->fishHandbook) _cacheFishIDs.push_back(fish->fishId);
  JundgePointTip();
}

void FishingDataModuleImp::OnFishEnd(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::FishEnd_S>();
  if (!reply || !reply->isSuccess || !reply->fishInfo) return;
  if (IsWorthATip(reply->fishInfo->isNew, reply->fishInfo->canGetNum)) {
    Game::Event().Dispatch(LocalMessageType::Fish_UpdateAtlasTip, true);
  }
  Remember(reply->fishInfo->fishId);
  JundgePointTip();
}

void FishingDataModuleImp::OnNet(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::FishNet_S>();
  if (!reply) return;
  bool tip = false;
  // The loop runs to the end even once a tip is due, since each fish must be remembered; the tip
  // itself goes out once for the whole net.
  for (const auto& fish : reply->fishInfo) {
    Remember(fish->fishId);
    tip = tip || IsWorthATip(fish->isNew, fish->canGetNum);
  }
  if (tip) Game::Event().Dispatch(LocalMessageType::Fish_UpdateAtlasTip, true);
  JundgePointTip();
}

void FishingDataModuleImp::OnGiftBean(const EventObject& event) {
  if (!event.m_eventData.Is<Ref<protos::FishingGiftBean>>()) return;
  const auto bean = event.Data<Ref<protos::FishingGiftBean>>();
  _curVi = bean->curCostVi;
  _maxVi = bean->maxVi;
}

void FishingDataModuleImp::OnAchievementReceived(const EventObject& event) {
  if (!event.m_eventData.Is<std::vector<int>>()) return;
  const auto ids = event.Data<std::vector<int>>();
  // The list holds the fish's id and then the achievement's aid. A fish whose achievements are not
  // cached has nothing to mark.
  if (ids.size() < 2) return;
  const auto cached = _achevementDatas.find(ids[0]);
  if (cached == _achevementDatas.end()) return;
  for (const auto& achievement : cached->second->fishAchievement) {
    if (achievement->aid == ids[1])
      achievement->curState = static_cast<int>(AchevementState::Received);
  }
}

// Spots newly open whose opening the player has not seen yet.
void FishingDataModuleImp::JundgePointTip() const {
  for (const auto& spot : Fishing_FishSpot::All()) {
    if (!Contains(_saveinfo.unlockPoints, spot->ID) && IsSpotOpen(spot->ID)) {
      Game::Event().Dispatch(LocalMessageType::Fish_UpdatePointTip, true);
    }
  }
}

bool FishingDataModuleImp::IsSpotOpen(int spotId) const {
  // Walks back through PreSpotId. If spot 3 follows 2 and 2 follows 1, the fish shown by 2 and 1
  // must be caught, while those of 3 itself don't count. A spot with no earlier one is open at
  // once, as is an ID without a row; a missing row further back closes the spot.
  for (auto spot = Fishing_FishSpot::Get(spotId); spot && spot->PreSpotId != 0;) {
    const auto previous = Fishing_FishSpot::Get(spot->PreSpotId);
    if (!previous) return false;
    for (const std::string& part : Split(previous->Show, '|')) {
      // Empty parts ask for no fish, and std::stoi would throw on them.
      if (!part.empty() && !Contains(_cacheFishIDs, std::stoi(part))) return false;
    }
    spot = previous;
  }
  return true;
}

// By the table's order, the caught fish first.
void FishingDataModuleImp::SetAtlasData(std::vector<FishingAtlasData>& atlas) {
  std::ranges::sort(atlas, {}, [](const FishingAtlasData& fish) { return fish.localData->Sort; });
  // Being stable, the partition keeps the Sort order within both groups: Sort 1 uncaught with 2
  // and 3 caught gives 2, 3, 1.
  std::ranges::stable_partition(
      atlas, [](const FishingAtlasData& fish) { return static_cast<bool>(fish.serviceData); });
  // The caller's list has been reordered too, so its indexes match those of the kept copy.
  _atlasDatas = atlas;
}

void FishingDataModuleImp::CheckFishAchevement(int fishId, Callback<> callBack) {
  // A cached fish answers before this call returns, any other only once the reply has come, so a
  // caller must be ready for both.
  if (_achevementDatas.contains(fishId)) return callBack();
  protos::FishAchievement_C request;
  request.fishId = fishId;
  NetManager::Post(request,
                   {this, [this, fishId, callBack](const Ref<protos::FishAchievement_S>& reply) {
                      _achevementDatas[fishId] = reply;
                      callBack();
                    }});
}

std::vector<Ref<protos::FishAchievement>> FishingDataModuleImp::GetFishAchevement(
    int fishId) const {
  // Works from the cache alone, so CheckFishAchevement must have answered for this fish first; if
  // not, an error is logged and the list is empty.
  const auto cached = _achevementDatas.find(fishId);
  if (cached != _achevementDatas.end()) return cached->second->fishAchievement;
  Log::Error(Format("{0}.GetFishAchevement() fishid={1}", getName(), fishId));
  return {};
}

int FishingDataModuleImp::GetFishRankInex(int fishId) const {
  const auto cached = _achevementDatas.find(fishId);
  if (cached != _achevementDatas.end()) return cached->second->rank;
  Log::Error(Format("{0}.GetFishRankInex() fishid={1}", getName(), fishId));
  return 0;
}

}  // namespace thornvale
