/*
 * Keeps the client's copy of the ship order in step with the server and answers what the views ask
 * about it. UpdateData takes each new section: it first compares it with the stored package to
 * tell an arrival from a departure, then rebuilds the goods, the cells and the waiting gifts, and
 * sets the timer whose end asks for fresh data. Replies to single requests come in through
 * handleEvent and are passed on as local events or red refreshes. The departures counted and the
 * marks behind the HUD's reds are kept in user storage, apart from the section itself.
 */
#include "orders/ship/ship_order_data_module.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/utility.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "protos/ship_order.h"
#include "services/activities/activity_type.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "world/camera_controller.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

// Asked for a little after the ship's moment, so that the server has moved on by then.
constexpr int kTimerMarginSeconds = 5;
constexpr int kFeatureRedSlots = 4;
// HasArrivedRed compares the stored mark with the section's time, and takes 0 when there is no
// section; -1 matches neither that nor a real moment, so the red shows until
// RefreshArrivedRed(false) stores one.
constexpr int64_t kNotLookedAt = -1;
constexpr const char* kResetSound = "1039";
constexpr float kAskAgainSeconds = 0.1f;
constexpr const char* kResetTitle = "title_attention";
constexpr int kLighthouse = 823101;
// The ship lies off the lighthouse by this many cells along both axes.
constexpr int kShipCellOffset = 5;

bool ArrivedFrom(const std::string& state) {
  return state == ClientState::STATE_LOGIN || state == ClientState::STATE_INSTANCE ||
         state == ClientState::STATE_INSTANCE2;
}
constexpr const char* kDeliverySound = "1042";
constexpr const char* kRewardView = "ShipOrderRewardView";

enum RedValue { kNoShip = 0, kNothingToLoad = 1, kSomethingToLoad = 2, kGiftsWait = 3 };

void Dispatch(LocalMessageType type, Payload data = {}) {
  Game::Event().Dispatch(type, std::move(data));
}

// Joins the assets in the order of their gifts and leaves equal items apart; adding them up is
// left to MergeGifts.
std::vector<Ref<protos::Assets>> AllAssets(
    const std::vector<Ref<protos::ShipOrderReceiveGift>>& gifts) {
  std::vector<Ref<protos::Assets>> assets;
  for (const auto& gift : gifts)
    assets.insert(assets.end(), gift->assets.begin(), gift->assets.end());
  return assets;
}

}  // namespace

// Makes GetRedCountCallBack the count source of farm_Ship_Order, which the refreshes of that type
// further down rely on.
void ShipOrderDataModule::SetUp() {
  RedManager::Instance().RegisterRedType(RedConst::farm_Ship_Order,
                                         {this, &ShipOrderDataModule::GetRedCountCallBack});
}

void ShipOrderDataModule::subscribeEvents(EventSystem& events) {
  SyncedDataModule::subscribeEvents(events);
  for (const int reply : {protos::TryRefreshShipOrder_C::kId, protos::TryFinishConsumable_C::kId,
                          protos::TryRemoveConsumable_C::kId, protos::TryReceiveGift_C::kId})
    BindEvent(reply);
  BindEvent(LocalMessageType::ZeroRefreshData);
  BindEvent(LocalMessageType::ShipOrderState);
}

void ShipOrderDataModule::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::ZeroRefreshData)) {
    RequestRefresh();
    return RefreshZeroRed(true);
  }
  if (eventObject.Is(LocalMessageType::ShipOrderState)) {
    // The state is taken over only from a payload that holds a ShipState; otherwise the last one
    // stays, and MoveToShip keeps going by it.
    if (!eventObject.m_eventData.Is<ShipState>()) return;
    _shipState = eventObject.Data<ShipState>();
    return RedManager::Instance().Refresh(RedConst::main_ui_shiporder, "");
  }
  if (eventObject.Is(protos::TryFinishConsumable_C::kId)) PlayUISound(kDeliverySound);
  // What follows needs a reply's package: an event without one, or a reply that carries an error,
  // dispatches and refreshes nothing.
  if (!eventObject.m_eventData.Is<NetResponsePackage>()) return;
  const auto package = eventObject.Data<NetResponsePackage>();
  if (package.HasError()) return;
  if (eventObject.Is(protos::TryFinishConsumable_C::kId)) {
    Dispatch(LocalMessageType::CC_TryFinishConsumableRefresh,
             package.GetData<protos::TryFinishConsumable_S>());
  } else if (eventObject.Is(protos::TryRemoveConsumable_C::kId)) {
    Dispatch(LocalMessageType::CC_TryRemoveConsumableRefresh,
             package.GetData<protos::TryRemoveConsumable_S>());
  } else if (eventObject.Is(protos::TryReceiveGift_C::kId)) {
    // Only the count is asked for again here; replacing unReceiveGifts is left to UpdateData.
    RedManager::Instance().Refresh(RedConst::farm_Ship_Order, "");
  }
}

// With _cacheInfoPackage gone, the next section is compared with no ship at all, and closing the
// timer keeps it from asking for data after the reset.
void ShipOrderDataModule::ClearAllData(bool) {
  consumableList.clear();
  gridList.clear();
  unReceiveGifts.clear();
  orderCompleteDataList.clear();
  orderCompleteBoxList.clear();
  orderCompleteGifts.clear();
  _shipOrderData = nullptr;
  _cacheInfoPackage = nullptr;
  CloseTimer();
}

// The order of steps matters. ApplyCompletedGifts fills the lists that the announcement queues,
// and the announcement must run before _cacheInfoPackage is overwritten, since it compares the old
// package with the new. BuildOrder comes before RestartTimer, which looks at consumableList. On
// the login sync no arrival, departure or reward is announced.
void ShipOrderDataModule::UpdateData(const Ref<protos::ShipOrderData>& section,
                                     bool hasLoginSyncAllData) {
  consumableList.clear();
  gridList.clear();
  if (!hasLoginSyncAllData) {
    ApplyCompletedGifts(*section);
    AnnounceArrivalOrDeparture(*section);
  }
  _shipOrderData = section;
  _cacheInfoPackage = section->infoPackage;
  unReceiveGifts = section->unReceiveGifts;
  MergedGifts waiting = MergeGifts(AllAssets(unReceiveGifts));
  unreceiveDataList = std::move(waiting.rewards);
  unreceiveBoxList = std::move(waiting.boxes);
  if (section->infoPackage) {
    // Also runs on the login sync, so a ship that docked while the player was away, after a
    // departure already counted, still raises its flag.
    RaiseNewShipFlag();
    BuildOrder(*section->infoPackage);
  }
  RestartTimer(section->time);
  if (hasLoginSyncAllData) return;
  RefreshReds();
  Dispatch(LocalMessageType::RefreshRankingRed, ActivityType::ShipChampion);
}

// Without a receiveGift the lists become empty, so the rewards of an earlier section are not
// queued a second time.
void ShipOrderDataModule::ApplyCompletedGifts(const protos::ShipOrderData& section) {
  orderCompleteGifts =
      section.receiveGift ? section.receiveGift->assets : std::vector<Ref<protos::Assets>>{};
  MergedGifts completed = MergeGifts(orderCompleteGifts);
  orderCompleteDataList = std::move(completed.rewards);
  orderCompleteBoxList = std::move(completed.boxes);
}

// No package before and one now is an arrival; one before and none now is a departure, which also
// brings its rewards and is counted. When both sides agree, the ship is still docked or still
// away, and only rewards are queued.
void ShipOrderDataModule::AnnounceArrivalOrDeparture(const protos::ShipOrderData& section) {
  const bool docked = static_cast<bool>(_cacheInfoPackage);
  const bool docks = static_cast<bool>(section.infoPackage);
  if (!docked && docks) return Broadcast(LocalMessageType::CC_ShipOrderStatusChanged, true);
  if (docked == docks) return QueueRewards();
  Broadcast(LocalMessageType::CC_ShipOrderStatusChanged, false);
  if (!orderCompleteDataList.empty()) {
    const Ref<IGestureService> gestures = Injected<IGestureService>();
    gestures->LockScreen(LockType::All);
    QueueRewards();
    gestures->UnlockScreen(LockType::All);
  }
  CountDeparture();
}

void ShipOrderDataModule::QueueRewards() const {
  if (orderCompleteDataList.empty()) return;
  Game::Sequence()->Insert(ShowUIFormChunkSetting(
      kRewardView, ShipOrderReward{orderCompleteDataList, orderCompleteBoxList}));
}

// In the order LastIndex, CurIndex, IsShowFlag, {2, 2, true} becomes {2, 3, false}. The indices
// now differ, which is what RaiseNewShipFlag waits for, and the flag of the ship that left is
// lowered.
void ShipOrderDataModule::CountDeparture() {
  const auto seen = Game::Storage()->UserLoad<LocalShipData>(StorageTag::IsShowShipUIFlag);
  Game::Storage()->UserSave(StorageTag::IsShowShipUIFlag,
                            LocalShipData{seen.CurIndex, seen.CurIndex + 1, false});
}

// Raises the flag once after a counted departure: {2, 3, false} becomes {3, 3, true}, and the
// equal indices then stop later sections of the same ship. While CurIndex is 0 no departure has
// been counted, so the first ship raises none.
void ShipOrderDataModule::RaiseNewShipFlag() {
  const auto seen = Game::Storage()->UserLoad<LocalShipData>(StorageTag::IsShowShipUIFlag);
  if (seen.CurIndex < 1 || seen.LastIndex == seen.CurIndex) return;
  Game::Storage()->UserSave(StorageTag::IsShowShipUIFlag,
                            LocalShipData{seen.CurIndex, seen.CurIndex, true});
  Dispatch(LocalMessageType::RefreshShipUIFlag);
}

// Only appends, and so relies on UpdateData having emptied both lists.
void ShipOrderDataModule::BuildOrder(const protos::ShipOrderInfoPackage& package) {
  _captainID = std::max(package.captainId, 1);
  for (const auto& consumable : package.consumables)
    consumableList.push_back(MakeRef<BigOrder_ConsumableData>(*consumable));
  // The goods still asked for tell how many cells can yet be filled, so they must be in the list
  // before the cells are sorted. With completeCount 3 and 4 goods, cells 0 to 2 are complete, 3 to
  // 6 are open, and those from 7 on are cancelled.
  const int open = static_cast<int>(consumableList.size());
  for (const auto& record : package.giftGrid) {
    const auto cell = MakeRef<BigOrder_GridData>(*record);
    cell->gridstate = cell->index < package.completeCount ? BigOrder_GridState::CompleteState
                      : cell->index < package.completeCount + open
                          ? BigOrder_GridState::UnCompleteState
                          : BigOrder_GridState::CancelState;
    gridList.push_back(cell);
  }
  int boxIndex = 1;
  for (const auto& box : package.giftBox) {
    const auto cell = std::ranges::find(gridList, box->index, &BigOrder_GridData::index);
    // A box whose index has no cell is passed over without using up a number, so the placed boxes
    // are numbered 1, 2, 3 without gaps.
    if (cell == gridList.end()) continue;
    (*cell)->UpdateBoxGift(*box, boxIndex++);
  }
}

void ShipOrderDataModule::RestartTimer(int64_t time) {
  // A time below 1 means there is no moment to wait for.
  if (time < 1) {
    RefreshArrivedRed(true);
    return CloseTimer();
  }
  const int64_t seconds = TimeUtil::SecondsLeft(time);
  if (seconds >= 1) {
    // The old timer goes first, so that two never run side by side. With 60 seconds left the new
    // one runs for 65.
    CloseTimer();
    _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds + kTimerMarginSeconds),
                                           {this, [this] {
                                              // Cleared before the request, so that _timer no
                                              // longer holds the id of a timer that has fired.
                                              _timer = 0;
                                              RequestRefresh();
                                            }});
  }
  if (!consumableList.empty()) {
    RefreshArrivedRed(true);
  } else {
    // No goods means no ship: the mark is put back so that the next ship counts as not looked at.
    Game::Storage()->UserSave(ArrivedRedKey, kNotLookedAt);
  }
}

// The exchange sets _timer to 0 as it hands the id over, so a second call does not close the same
// id again.
void ShipOrderDataModule::CloseTimer() { Timer::CloseOneTimer(std::exchange(_timer, 0)); }

void ShipOrderDataModule::RefreshReds() {
  RedManager::Instance().Refresh(RedConst::farm_Ship_Order, "");
  RedManager::Instance().Refresh(RedConst::main_ui_shiporder, "");
}

void ShipOrderDataModule::RequestRefresh() { RequestData::RequestShipOrder(); }

float ShipOrderDataModule::GetRemainSecond() const {
  return IsOpenTimer() ? Timer::GetRemainTimeToFloat(_timer) : 0;
}

bool ShipOrderDataModule::IsOpenTimer() const { return _timer != 0 && Timer::IsTimerOpen(_timer); }

bool ShipOrderDataModule::IsDefaultOrder() const {
  return _cacheInfoPackage && _cacheInfoPackage->isDefaultOrder;
}

int ShipOrderDataModule::FullGridCount() const {
  return static_cast<int>(std::ranges::count(gridList, BigOrder_GridState::CompleteState,
                                             &BigOrder_GridData::gridstate));
}

Ref<BigOrder_ConsumableData> ShipOrderDataModule::Get_ConsumableData(int id) const {
  const auto found = std::ranges::find(consumableList, id, &BigOrder_ConsumableData::id);
  return found == consumableList.end() ? nullptr : *found;
}

// Goes by the boxes and not by gridstate, whatever the name suggests; 0 stands for no box found.
int ShipOrderDataModule::GetMaxCompletedIndex() const {
  if (!ExistShipOrder()) throw std::runtime_error("Ship order is not exist.");
  int largest = 0;
  for (const auto& cell : gridList) {
    if (cell->HasBoxGift()) largest = std::max(largest, cell->index);
  }
  if (largest == 0) throw std::runtime_error("I not where max index. check data.");
  return largest;
}

// The gifts of the last completed order join in only if at least one was an item box that the
// config knows, since that is what fills orderCompleteBoxList. The result is not merged.
std::vector<Ref<protos::Assets>> ShipOrderDataModule::GetUnReceiveAssets() const {
  std::vector<Ref<protos::Assets>> assets = AllAssets(unReceiveGifts);
  if (!orderCompleteBoxList.empty())
    assets.insert(assets.end(), orderCompleteGifts.begin(), orderCompleteGifts.end());
  return assets;
}

void ShipOrderDataModule::TryReceiveItem() {
  if (!unReceiveGifts.empty()) NetManager::Post(protos::TryReceiveGift_C());
}

int ShipOrderDataModule::GetResetShipOrderPrice() const {
  if (ExistShipOrder()) return 0;
  // The cast cuts off the fraction, so 90.7 seconds are priced as 90. The timer's margin is part
  // of that time.
  const int seconds = static_cast<int>(GetRemainSecond());
  return Utility::GetDiamondCountByTime(Utility::kShipReset, seconds).count;
}

// Once the question that is answering has gone.
void ShipOrderDataModule::AskResetAgain() {
  Timer::OpenOneTimerWithSecond(kAskAgainSeconds,
                                {this, [this](const Payload&) { TryResetOrder(); }});
}

// The price falls with the time left, and the server takes the price of the moment it is asked:
// a question left open while the price fell is asked again with the new price, so that the
// diamonds taken are those the player agreed to.
void ShipOrderDataModule::TryResetOrder() {
  const int price = GetResetShipOrderPrice();
  Tip::PPriceCurrency(CurrencyType::Di, price,
                      {this,
                       [this, price](bool agreed) {
                         if (!agreed) return;
                         // The captured price is the one the player saw. If that was 30 and it is
                         // now 28, nothing is posted and the question returns with 28.
                         const int now = GetResetShipOrderPrice();
                         if (now > 0 && now != price) return AskResetAgain();
                         NetManager::Post(
                             protos::TryResetShipOrder_C(),
                             {kNoOwner, [](const auto&) { PlayUISound(kResetSound); }});
                       }},
                      Game::Localize(kResetTitle));
}

// Coming home from the login or an island instance, the camera goes to a ship not yet looked at.
bool ShipOrderDataModule::MoveToShip() const {
  const Ref<GameApp> app = GameApp::Instance();
  const Ref<State> before = app->PreviewState();
  // A missing previous state passes as well; only a known one that is neither the login nor an
  // instance ends the move.
  if (before && !ArrivedFrom(before->getName())) return false;
  if (!ClientState::IsCurrent(ClientState::STATE_BUILDFARM)) return false;
  if (!UnlockUtil::IsOpen(UnlockConst::UnlockID::ShipOrder) || !ExistShipOrder()) return false;
  // The ship must lie still. _shipState is None until the boat's first ShipOrderState event, so a
  // call before that returns false.
  if (_shipState != ShipState::Idle || !HasArrivedRed()) return false;
  const auto lighthouse = BuildingDataModule()->GetBuildingByCid(kLighthouse, true);
  const Handle<CameraController> camera = CameraController::Instance();
  if (!lighthouse || !camera) return false;
  // With the lighthouse at cell (10, 20, 0) the camera goes to (15, 25, 0).
  camera->SmoothMove(lighthouse->Cell() + Vec3i(kShipCellOffset, kShipCellOffset, 0), 0);
  return true;
}

bool ShipOrderDataModule::HasEnough(const BigOrder_ConsumableData& consumable) const {
  const auto& item = *consumable.itemdata;
  return Game::DataItem()->getItemNumById(item.id) >= item.itemNum;
}

// Waiting gifts are checked first, so they give 3 even while no ship is docked. One good the
// player holds enough of makes it 2, however many others fall short.
int ShipOrderDataModule::GetRedCountCallBack(const std::string&) const {
  if (!unReceiveGifts.empty()) return kGiftsWait;
  if (!ExistShipOrder()) return kNoShip;
  const bool loadable = std::ranges::any_of(
      consumableList, [this](const auto& consumable) { return HasEnough(*consumable); });
  return loadable ? kSomethingToLoad : kNothingToLoad;
}

// Counts among the first four goods of the list, and min keeps the end of the range inside a
// shorter one. With six goods and enough of each, the result is 4.
int ShipOrderDataModule::GetFeatureRedCount() const {
  const size_t shown = std::min<size_t>(consumableList.size(), kFeatureRedSlots);
  return static_cast<int>(
      std::count_if(consumableList.begin(), consumableList.begin() + shown,
                    [this](const auto& consumable) { return HasEnough(*consumable); }));
}

void ShipOrderDataModule::RefreshZeroRed(bool zero) {
  Game::Storage()->UserSave(ZeroRedKey, zero);
  RedManager::Instance().Refresh(RedConst::main_ui_shiporder, "");
}

// True while nothing is stored, so the red starts out set.
bool ShipOrderDataModule::HasZeroRed() const {
  return Game::Storage()->UserLoad<bool>(ZeroRedKey, true);
}

// Only false writes, storing the current section's time as looked at. True leaves the mark alone
// and just has the HUD's count asked for again.
void ShipOrderDataModule::RefreshArrivedRed(bool arrived) {
  if (!arrived && _shipOrderData) Game::Storage()->UserSave(ArrivedRedKey, _shipOrderData->time);
  RedManager::Instance().Refresh(RedConst::main_ui_shiporder, "");
}

// A mark holds for one moment: with 5000 stored the red is off while the section's time is 5000,
// and on again once a section brings 9000.
bool ShipOrderDataModule::HasArrivedRed() const {
  const int64_t time = _shipOrderData ? _shipOrderData->time : 0;
  return Game::Storage()->UserLoad<int64_t>(ArrivedRedKey, kNotLookedAt) != time;
}

}  // namespace thornvale
