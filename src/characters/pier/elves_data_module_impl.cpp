/*
 * Holds the elves by slot together with their places, takes in what the server sends and posts the
 * player's answers. UpdateData puts new elves straight into their slots through SetElvesDic, or,
 * while the player is away or logging in, into a cache that EnterFarmScene empties the same way.
 * SetElvesDic records the elf and its place before it tells ElvesController of an arrival.
 * Additions and removals also refresh the red marks, which would otherwise go on showing the old
 * state.
 */
#include "characters/pier/elves_data_module_impl.h"

#include <algorithm>

#include "activities/ranking/ranking_center_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "characters/pier/elves_controller.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/utility.h"
#include "protos/elves.h"
#include "protos/visit.h"
#include "services/activities/activity_type.h"
#include "tables/ActivityIntegral.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_const.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr float kStageRewardDelay = 1;
constexpr int kCurrencyAsset = 0;
constexpr int kItemAsset = 1;
constexpr int kRankingScoreRow = 1003;

bool IsHome() { return Utility::IsMajorCityScene(); }

}  // namespace

void ElvesDataModule::Loaded() {
  _elvesDic.clear();
  _elvesEmotionDic.clear();
}

void ElvesDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::TryFinishOrder_C::kId, {this, &ElvesDataModule::OnFinishReply});
  // Init returns at once if the pier has no object yet or has been read already, so it can be
  // called on each of these replies.
  BindEvent(protos::GetFriendMap_C::kId, {this, [] { ElvesController::Instance().Init(); }});
  BindEvent(LocalMessageType::CC_RepaireFinishedBuilding,
            {this, &ElvesDataModule::OnRepairFinished});
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE, {this, &ElvesDataModule::OnEnterFarmScene});
}

// The elves kept for the way home and the pier's places go too, so that the next login, perhaps of
// another player, meets none of them.
void ElvesDataModule::ClearAllData(bool) {
  ElvesController::Instance().Dispose();
  _elvesDic.clear();
  _elvesCaches.clear();
  _elvesLocalDatas.clear();
}

void ElvesDataModule::ShutDown() {
  _elvesDic.clear();
  _elvesEmotionDic.clear();
  ElvesController::Instance().Dispose();
}

std::vector<Ref<protos::Elves>> ElvesDataModule::AllElvesList() const {
  std::vector<Ref<protos::Elves>> elves;
  for (const auto& [slot, elf] : _elvesDic) elves.push_back(elf);
  // Sorted by the elf's own slot number, so callers do not depend on the dictionary's order. Each
  // entry must hold an elf, as the sort reads through it.
  std::ranges::sort(elves, {}, [](const Ref<protos::Elves>& elf) { return elf->wayPrimaryKey; });
  return elves;
}

Ref<protos::Elves> ElvesDataModule::GetElvesData(int wayPrimaryKey) const {
  if (const auto found = _elvesDic.find(wayPrimaryKey); found != _elvesDic.end())
    return found->second;
  Log::Error("{0}.GetElvesData() wayPrimaryKey={1}", getName(), wayPrimaryKey);
  return nullptr;
}

void ElvesDataModule::DeleteElvesEmotion(int wayPrimaryKey) {
  // A slot without an emotion needs no refresh, as nothing in its mark has changed.
  if (!_elvesEmotionDic.erase(wayPrimaryKey)) return;
  RedManager::Instance().Refresh(RedConst::elves_feed, std::to_string(wayPrimaryKey));
}

int ElvesDataModule::GetWayPrimaryKey(int elvesSid) const {
  for (const auto& [slot, elf] : _elvesDic) {
    if (elf && elf->elvesSid == elvesSid) return slot;
  }
  return -1;
}

// A slot counts as enabled while an elf is in it.
bool ElvesDataModule::CheckCurElvesEnable(int wayPrimaryKey) const {
  return _elvesDic.contains(wayPrimaryKey);
}

// Both places come from the elf's own slot, not from the key: slot 1 gives path 0 and standing
// point 0. Data already kept under the key is replaced, and the list of points is not used.
bool ElvesDataModule::addElvesLocalDatas(int key, const Ref<protos::Elves>& elves,
                                         const std::vector<Vec3>&) {
  const auto local = MakeRef<ElveLocalData>();
  local->elveSid = elves->elvesSid;
  local->boatPosId = local->elvePosId = elves->wayPrimaryKey - 1;
  local->elves = elves;
  _elvesLocalDatas[key] = local;
  return true;
}

// The lock holds until the reply comes back, so that a second tap cannot ask again for an elf who
// is already leaving.
void ElvesDataModule::SendFinishOrder(int state, int elvesSid) {
  LockNet();
  protos::TryFinishOrder_C request;
  request.isPay = false;
  request.state = state;
  request.elvesSid = elvesSid;
  NetManager::Post(request);
}

void ElvesDataModule::SendGetElves() {
  // Nothing is asked of the server while the feature is still locked.
  if (IsUnlock()) NetManager::Post(protos::GetElvesByLevel_C());
}

int ElvesDataModule::GetCanCompletedOrderCount() const {
  const auto items = Game::DataItem();
  int servable = 0;
  for (const auto& [slot, elf] : _elvesDic) {
    // Each elf is measured against the full stock, with nothing set aside for the others: if two
    // elves each want 5 of an item and the player holds 6, both count.
    if (elf && items->getItemNumById(elf->needItem) >= elf->needCount) ++servable;
  }
  return servable;
}

bool ElvesDataModule::IsUnlock() { return UnlockUtil::IsOpen(UnlockConst::UnlockID::ElvesBegging); }

void ElvesDataModule::UpdateData(const Ref<protos::ElvesRefreshTime>& updateData,
                                 bool hasLoginSyncAllData) {
  _curPoint = updateData->curPoint;
  _maxPoint = updateData->maxPoint;
  _curLevel = updateData->curLevel;
  // A scene switch under way counts as being away, even if the current scene is still the home
  // one.
  const bool away = !IsHome() || Injected<IInstanceDataModule>()->IsSwitching;
  if (away || hasLoginSyncAllData) {
    // The cache is keyed by slot, so of several updates received while away only the newest elf of
    // each slot is kept.
    for (const auto& elf : updateData->elves) _elvesCaches[elf->wayPrimaryKey] = elf;
    // While away the marks are left alone. A login at home also fills the cache, but goes on to
    // the refresh below.
    if (away) return;
  } else {
    for (const auto& elf : updateData->elves) SetElvesDic(elf);
  }
  // SetElvesDic refreshes too, but this call also covers an update that brings points and no
  // elves.
  RefreshBegging();
}

// An elf for a slot that is taken replaces the one there; the pier hears only of new arrivals.
// The bubble over the slot is asked again, so that it shows what the newcomer wants: it kept the
// served elf's order, whose goods had just been handed over.
void ElvesDataModule::SetElvesDic(const Ref<protos::Elves>& elves) {
  const int slot = elves->wayPrimaryKey;
  // Must be read before the assignment below, after which the slot is taken in either case.
  const bool arriving = !_elvesDic.contains(slot);
  _elvesDic[slot] = elves;
  // Comes before the arrival is announced, because the boat's path and the elf's standing point
  // are looked up from this data.
  addElvesLocalDatas(slot, elves, {});
  ElvesController& pier = ElvesController::Instance();
  // If the pier has not been read yet, the arrival is not lost: Init raises one for each elf in
  // the list.
  if (arriving && pier.IsInit && Injected<IInstanceDataModule>()->ExistMajorCity())
    pier.CreatElvesEvent(elves);
  if (!arriving) RedManager::Instance().Refresh(RedConst::elves_feed, std::to_string(slot));
  RefreshBegging();
}

void ElvesDataModule::OnEnterFarmScene() {
  if (IsHome()) EnterFarmScene();
}

void ElvesDataModule::EnterFarmScene() {
  // Cached elves pass through SetElvesDic like fresh ones, so one who comes to an empty slot still
  // gets an arrival if the pier is ready.
  for (const auto& [slot, elf] : _elvesCaches) SetElvesDic(elf);
  _elvesCaches.clear();
  // Five elves fill the pier. With 3 of 5 slots taken, for example, the count is logged and the
  // server is asked for elves.
  if (_elvesDic.size() == MaxElvesCount()) return;
  Log::Warning("{0}.EnterFarmScene() count={1}", getName(), _elvesDic.size());
  SendGetElves();
}

void ElvesDataModule::DeleteElves(int wayPrimaryKey, int) {
  if (!_elvesDic.contains(wayPrimaryKey)) return;
  // The place data goes only while the major city exists; otherwise it stays until it is replaced
  // or cleared.
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) _elvesLocalDatas.erase(wayPrimaryKey);
  _elvesDic.erase(wayPrimaryKey);
  // Refreshed after the erase, so that the mark is worked out for an empty slot.
  RedManager::Instance().Refresh(RedConst::elves_feed, std::to_string(wayPrimaryKey));
}

void ElvesDataModule::OnFinishReply(const EventObject& event) {
  // Released before the reply is examined, so that one without usable data still lets the player
  // ask again.
  _isNetLock = false;
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryFinishOrder_S>();
  if (!reply) return;
  if (!reply->assets.empty()) DropAward(reply->assets);
  // Not awaited, so the refresh event below does not wait for the delay before the stage reward.
  ShowStageReward(reply->stageAssets);
  Game::Event().Dispatch(LocalMessageType::ElvesOrderRefresh);
}

// The list is taken by value because the coroutine goes on after the delay, when the reply it came
// from may be gone.
Task<> ElvesDataModule::ShowStageReward(std::vector<Ref<protos::Assets>> stageAssets) {
  co_await Delay(kStageRewardDelay);
  if (stageAssets.empty()) co_return;
  std::vector<AssetsEntry> rewards;
  for (const auto& asset : stageAssets)
    rewards.push_back(
        {static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid, asset->AssetsNum});
  OpenView("RewardView", RewardModule(rewards, {}, true));
}

void ElvesDataModule::DropAward(const std::vector<Ref<protos::Assets>>& assets) {
  for (const auto& asset : assets) {
    // The asset type decides how AssetsCid is read, as a currency or as an item id. Assets of
    // other types drop nothing here.
    if (asset->AssetsType == kCurrencyAsset)
      DropHelper::Drop(DropSetting(static_cast<CurrencyType>(asset->AssetsCid), asset->AssetsNum),
                       {});
    else if (asset->AssetsType == kItemAsset)
      DropHelper::Drop(DropSetting(asset->AssetsCid, asset->AssetsNum), {});
  }
  const Injected<IRankingCenterModule> ranking;
  // The ranking score is dropped once for the whole reply, not once for each asset, and only while
  // the activity runs and its table row exists.
  if (ranking->GetActivityState(ActivityType::ElvesFeed) != ActivityState::Starting) return;
  if (const auto score = ActivityIntegral_Integral::Get(kRankingScoreRow)) {
    ranking->DropScore(ActivityType::ElvesFeed, score->IntegralItemId, score->Integral, Vec2(0),
                       PosType::Screen);
  }
}

void ElvesDataModule::OnRepairFinished(const EventObject& event) {
  const auto pier = TryParseInt(event.m_eventData.GetOr<std::string>());
  // A payload that does not parse as a number gives an empty optional, which equals no id, so it
  // is ignored. The id compared is the pier base's, not the one PierObject looks up.
  if (pier == static_cast<int>(CConst::BuildingIds::ElvesBeggingPierBase) &&
      !ElvesController::Instance().IsInit)
    ElvesController::Instance().Init();
}

void ElvesDataModule::RefreshBegging() {
  RedManager::Instance().Refresh(RedConst::farm_Elves_Begging);
}

}  // namespace thornvale
