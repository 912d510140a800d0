/*
 * Carries a building from the farm store, the skin shop or storage to a cell of the island. While
 * the player chooses the place, the building is held in _cursorBuilding; OnConfirm then takes one
 * of three paths: payment with a currency, payment with an item, or placing a stored building
 * without payment. A purchase puts the building down first and asks the server afterwards, so a
 * failed request goes through TakeOffUnbought. After a success the next of the same kind may come
 * into hand beside the last. SetData comes before the cursor of a store purchase, as it sets the
 * price and clears _isReqBuy.
 */
#include "farm/store/farm_store_building.h"

#include <set>

#include "activities/gifts/activity_gift_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "config/farm_store_cfg.h"
#include "core/constants/c_const.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "engine/base/format.h"
#include "engine/input/pointer_dispatcher.h"
#include "farm/store/store_counts.h"
#include "farm/warehouse/warehouse_room.h"
#include "guide/guide_data_manager.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/prosperity/prosperity_sys.h"
#include "tables/BuildingGift.h"
#include "tables/FarmStore.h"
#include "tables/Ground.h"
#include "ui/android_phone_info.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/on_tap_down.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kView[] = "FarmStoreView";
// How long the camera takes to bring a new cursor into the middle of the screen.
constexpr float kCursorGlideSeconds = 0.3f;

// Handed over before the game starts, the same for every run.
std::set<int>& KeptByTheirFeatures() {
  // Made at the first call, so features can add their ids during registration whatever the order
  // in which the files are initialised.
  static std::set<int> cids;
  return cids;
}

constexpr int kMergeGameBuilding = 43080010;
constexpr char kMergeGameGuide[] = "MergeGame";
// During the beginner guide the bought building always stands here.
constexpr Vec3i kGuideBuildingCell{49, 121, 0};
constexpr char kGuideBuildingSid[] = "109";
constexpr char kGuideRepairItems[] = "1_43012003_5|1_43013002_5|1_43020608_1|0_1_75";

// A running guide turns off cancel, turn and remove, which leaves confirm as the one button of the
// cursor that still acts.
bool InGuide() { return Game::Guide()->HasGoingGuide(); }

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// Leaves the OneBuilding mode that CreateCursor switched on.
void BackToLastMode() {
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange,
                         EditModeManager::Instance().LastMode());
}

// The tags over the buildings go with the HUD, as in the island's editor, so that none lies over
// the cursor's buttons.
void ShowHud(bool show) {
  Game::UI()->DisplayHud(show);
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, show);
}

}  // namespace

void FarmStoreBuilding::SetData(CurrencyType currencyType, int currencyNum, int ownedCount,
                                int currencyitem) {
  // A new price means a new purchase, so the guard against a second request is lifted here.
  // Without this, SendStorePurchase would return at once for the next building.
  _isReqBuy = false;
  _currencyType = currencyType;
  _currencyNum = currencyNum;
  _ownedCount = ownedCount;
  _currencyitem = currencyitem;
}

void FarmStoreBuilding::BuyFromStore(int cid, const AssetsEntry& price, int owned) {
  // With no last building, CreateCursor looks for a free place from the middle of the screen
  // instead of next to an earlier purchase.
  lastdata = nullptr;
  SetData(static_cast<CurrencyType>(price.id), price.count, owned, 0);
  CreateNewCursorBuilding(CConst::FARM_STORE_SIMUL_SID, cid, cid, true, 0);
}

void FarmStoreBuilding::CreateNewCursorBuilding(const std::string& sid, int cid, int storeDataID,
                                                bool isFirst, int buyitemid) {
  _buyNewOne = true;
  // Kept apart from the cursor because the purchase reads the id after the cursor has been let go.
  farmstoreDataID = storeDataID;
  CreateCursor(sid, cid, isFirst);
  _buyitemid = buyitemid;
}

void FarmStoreBuilding::CreateRollbackBuilding(const std::string& sid, int cid, bool isFirst) {
  _buyNewOne = false;
  TempBuildingData::Ready();
  // A stored building has no store row, and _buyNewOne being false keeps OnConfirm away from both
  // ways of paying.
  farmstoreDataID = 0;
  CreateCursor(sid, cid, isFirst);
}

void FarmStoreBuilding::CreateCursor(const std::string& sid, int cid, bool isFirst) {
  // One building is in hand at a time: an earlier one is cancelled first, which also gives back
  // its hold on the back key. During a guide OnCancel would do nothing, so it is not called.
  if (_cursorBuilding && !InGuide()) OnCancel();
  const auto world = World::Current();
  if (!world) return;
  // The neighbouring place needs the row and position of the previous building. A follow-on
  // without them is treated like a first one.
  const Vec3 position = isFirst || !lastdata
                            ? world->SearchEmptyGridFromScreenCenterWithBuilding(cid)
                            : world->GetNextBuildingPosition(lastdata, lastPos);
  CameraController::Instance()->SmoothMove(position, kCursorGlideSeconds);
  TempBuildingData::Ready();
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, CConst::EditMode::OneBuilding);
  TempBuildingData::CancelHandle();
  _cursorBuilding = CursorBuilding::CreateOne(cid, sid, position, {0, 0, 0}, true, false, false);
  if (!_cursorBuilding) return;
  DropBuilding::SetTapUp(_cursorBuilding);
  Game::Event().Dispatch(LocalMessageType::EVENT_BUILDING_MALL_START);
  // Remembered for the next CreateCursor, which places its building relative to these two.
  // OnConfirm later replaces lastPos with the place that the player really chose.
  lastdata = _cursorBuilding->GetCfgData();
  lastPos = position;
  InitCursorBuildingBtns();
  // The next one comes in beside the last, with its tick where the last one's was: a slow hand's
  // second click of a double click on that tick would otherwise pay for it too.
  if (!isFirst) PointerDispatcher::Current().NoteComeInItsPlace(_confirmedAt);
  _cursorBuilding->SetTilesState();
  ShowHud(false);
  HoldBackKey();
}

// The back key puts the building in hand back, as the cancel button does, instead of offering to
// quit over it.
void FarmStoreBuilding::HoldBackKey() {
  // An older hold is released before the new one is taken, so that a chain of purchases never
  // piles up holds.
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
  _backKeyHold = BackKeyPanels::Hold({this, [this] {
                                        // Cleared before OnCancel, so that LetGoOfCursor does not
                                        // release the id of a hold that has already run.
                                        _backKeyHold = 0;
                                        OnCancel();
                                      }});
}

// Only forgets the cursor and frees the back key. The callers first tell the cursor whether it is
// built, cancelled or removed, as it cannot be reached through the handle afterwards.
void FarmStoreBuilding::LetGoOfCursor() {
  _cursorBuilding = nullptr;
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
}

// The actions belong to one cursor object, so they have to be set again whenever OnTurn replaces
// it.
void FarmStoreBuilding::InitCursorBuildingBtns() {
  if (!_cursorBuilding) return;
  _cursorBuilding->setBtnsAction({.confirm = {this, &FarmStoreBuilding::OnConfirm},
                                  .cancel = {this, &FarmStoreBuilding::OnCancel},
                                  .turn = {this, &FarmStoreBuilding::OnTurn},
                                  .remove = {this, &FarmStoreBuilding::OnRemove}});
}

// Decides by _buyNewOne and the currency type. When the player lacks the currency or the item, the
// cursor stays in hand and nothing is built yet.
void FarmStoreBuilding::OnConfirm() {
  if (!_cursorBuilding) return;
  PlayNormalUIBtnSound();
  // Read while the cursor still exists: the satisfaction drop flies from this position and the
  // next building is placed beside it.
  lastPos = _cursorBuilding->GetCurrentData().pos;
  _confirmedAt = OnTapDown::AreaUnderThePointer();
  if (_buyNewOne) {
    _currencyType == CurrencyType::Item ? PayWithItem() : PayWithCurrency();
  } else {
    // The row is fetched before the cursor is let go, since PlaceStoredBuilding needs it to find
    // another of the same kind.
    const auto row = _cursorBuilding->GetCfgData();
    _cursorBuilding->OnBuild();
    LetGoOfCursor();
    Game::Event().Dispatch(LocalMessageType::EVENT_BUILDING_MALL_END);
    PlaceStoredBuilding(row);
  }
  if (InGuide()) Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_CURSOR_CONFIRM_BTN);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_START_CAMERA);
}

// Serves the cancel button, the back key and CreateCursor, which clears away an earlier building
// with it. The check for a cursor makes a repeated call harmless.
void FarmStoreBuilding::OnCancel() {
  if (InGuide() || !_cursorBuilding) return;
  PlayNormalUIBtnSound();
  _cursorBuilding->OnCancel();
  LetGoOfCursor();
  Game::Event().Dispatch(LocalMessageType::EVENT_BUILDING_MALL_END);
  BackToLastMode();
  ShowHud(true);
  Click("FarmStoreCancelk_取消");
}

void FarmStoreBuilding::OnTurn() {
  if (InGuide() || !_cursorBuilding) return;
  PlayNormalUIBtnSound();
  const auto row = _cursorBuilding->GetCfgData();
  // A square footprint covers the same cells after a turn, so the cursor can turn in place. For
  // one of 2 by 3 the cells change, and the cursor is made anew with the turn reversed.
  if (row->Row == row->Col) {
    _cursorBuilding->Turn();
  } else {
    // Copied before the removal, because the new cursor takes over the name, position and cancel
    // behaviour of the old one.
    const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
    CursorBuilding::Remove();
    _cursorBuilding = CursorBuilding::CreateOne(row->ID, data.sid, data.pos, data.realPos,
                                                data.deleteWhenCancel, true, !data.isTurn);
    // The replacement starts without its tap handling and button actions. The hold on the back key
    // stays valid, as it calls OnCancel on whichever cursor is current.
    DropBuilding::SetTapUp(_cursorBuilding);
    InitCursorBuildingBtns();
  }
  Click("FarmStoreTurn_取消");
}

// Unlike OnCancel, this tells the cursor to remove the building, then ends the placement in the
// same way.
void FarmStoreBuilding::OnRemove() {
  if (InGuide() || !_cursorBuilding) return;
  PlayNormalUIBtnSound();
  _cursorBuilding->OnRemove();
  LetGoOfCursor();
  BackToLastMode();
  Game::Event().Dispatch(LocalMessageType::EVENT_BUILDING_MALL_END);
  ShowHud(true);
  Click("FarmStoreItemRemove_移除");
}

// With enough in hand the purchase goes out at once. Otherwise a window offers to make up the
// difference, and the building stays in hand until that is settled.
void FarmStoreBuilding::PayWithCurrency() {
  const int held = Game::DataCurrency()->GetCurrencyNum(_currencyType);
  if (held >= _currencyNum) return SendStorePurchase();
  // For a price of 500 with 320 held, 180 are missing, and just these are offered.
  const int missing = _currencyNum - held;
  // The window's button runs later, so it works with copies taken now and not with the members,
  // which another SetData could change.
  const CurrencyType currency = _currencyType;
  BuyCommonItemViewData data{
      .Title = Game::LocalizationService()->GetRawString("51"),
      .CurrencyType = CurrencyType::Di,
      .BtnAction = {this, [this, currency, missing] { BuyMissingCurrency(currency, missing); }},
      .JumpAction = {kNoOwner,
                     [] { Game::Event().Dispatch(LocalMessageType::FarmStoreCancelBuy); }},
      .CloseAction = {kNoOwner,
                      [](bool) { Game::Event().Dispatch(LocalMessageType::FarmStoreCancelBuy); }}};
  data.Currencies.emplace(currency, missing);
  BuyCommonMng::ShowBuyCommonItemUI(data);
}

// Converts the missing amount and goes on with the purchase only if that succeeded. The balance is
// not compared with the price again, so `missing` has to cover the whole gap.
void FarmStoreBuilding::BuyMissingCurrency(CurrencyType currency, int missing) {
  Game::DataCurrency()->ConvertCurrencyUseDi(
      currency, missing, true,
      {this, [this, currency, missing](bool bought, auto&&...) {
         if (!bought) return Game::Event().Dispatch(LocalMessageType::FarmStoreCancelBuy);
         OrderedMap<CurrencyType, int> amounts;
         amounts.emplace(currency, missing);
         Game::Event().Dispatch(LocalMessageType::RefreshCurCurrenciesNoAnim, amounts);
         SendStorePurchase();
       }});
}

void FarmStoreBuilding::SendStorePurchase() {
  // A second confirm finds the flag already set and stops here, so one building sends one request.
  // The flag is set before the request leaves, not when the answer comes.
  if (std::exchange(_isReqBuy, true) || !_cursorBuilding) return;
  // The building goes down before GetHandler is read below, so that the request carries the place
  // just chosen. The cell is kept for taking the building off if the request fails.
  const Vec3i cell = BuildCursor();
  WatchTapsOnTheWay();
  // Copied because the answer arrives later, when farmstoreDataID may already belong to another
  // building.
  const int cid = farmstoreDataID;
  const auto row = FarmStore_Level::Get(cid);
  auto request = MakeRef<protos::BuildingBuyNew_C>();
  request->infos = TempBuildingData::GetHandler();
  if (!request->infos) request->infos = MakeRef<protos::batchBuildInfo>();
  request->infos->cid = cid;
  request->cid = cid;
  // Worked out from the same count that came in with the price, so the index names the entry that
  // the player was shown. With three entries and four owned it is 2, the last.
  request->index = row ? StorePriceIndex(*row, _ownedCount) : 0;
  // Chooses between the server and the data on the device. Either way the editor mode and the HUD
  // come back at once, without waiting for an answer.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    PostStorePurchase(request, cid, cell);
  } else {
    SimulatePurchase(cid);
  }
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_HANDLE_BUILDING);
  BackToLastMode();
  ShowHud(true);
}

void FarmStoreBuilding::PostStorePurchase(Ref<protos::BuildingBuyNew_C> request, int cid,
                                          Vec3i cell) {
  // The lock is set before the request is posted; set afterwards, it could outlast an answer that
  // had already unlocked the item.
  Game::Event().Dispatch(LocalMessageType::FarmStoreBuildLock, cid);
  NetManager::Post(*request,
                   {this,
                    [this, cid](const Ref<protos::BuildingBuyNew_S>&) {
                      // Unlocked before the effects run, so that trouble in them cannot leave the
                      // item's buy button blocked.
                      Game::Event().Dispatch(LocalMessageType::FarmStoreBuildUnlock, cid);
                      if (!Log::Guard([&] { PurchaseEffects(cid); })) {
                        Game::Event().Dispatch(LocalMessageType::FarmStoreBuildUnlock, cid);
                      }
                    }},
                   {this, [this, cid, cell] {
                      // A failed request frees the item, takes the building off the map and tells
                      // the listeners that the purchase is over.
                      Game::Event().Dispatch(LocalMessageType::FarmStoreBuildUnlock, cid);
                      TakeOffUnbought(cell);
                      Game::Event().Dispatch(LocalMessageType::FarmStoreCancelBuy);
                    }});
}

// While the beginner guide keeps the player's data on the device, the purchase is made there.
void FarmStoreBuilding::SimulatePurchase(int cid) {
  const auto row = FarmStore_Level::Get(cid);
  // The first entry is charged whatever _ownedCount says. A list such as 1_100|1_200 gives 1_100,
  // and the line below turns it into 0_1_100.
  const std::string firstPrice = row ? Split(row->price, '|').front() : "";
  GuideDataManager::Instance().UpdateCurrencyData(Format("{0}_{1}", 0, firstPrice), false);
  // The record takes the fixed name and cell, not the cell where the cursor stood. The same record
  // goes to the running game and to the local save, so both agree after a restart.
  auto record = MakeRef<protos::Building>();
  record->sid = kGuideBuildingSid;
  record->cid = cid;
  record->x = kGuideBuildingCell.x;
  record->y = kGuideBuildingCell.y;
  record->level = 1;
  record->repairItem = kGuideRepairItems;
  GuideDataManager::Instance().checkMainTaskStatus(cid, 0);
  BuildingDataModule()->LocalUpdateData({record});
  GuideDataManager::Instance().SaveUpdateBuildingData2Local({record});
  // No request was sent, so the effects of a successful purchase follow directly.
  PurchaseEffects(cid);
}

void FarmStoreBuilding::PayWithItem() {
  // Here _currencyNum is the number of items needed. Too few leads to the gift activity, before
  // the flag is set and the building put down, so the player can still confirm or cancel.
  if (Game::DataItem()->getItemNumById(_currencyitem) < _currencyNum) {
    return Injected<ActivityGiftModule>()->CheckSkinGiftActivity(_buyitemid);
  }
  if (std::exchange(_isReqBuy, true) || !_cursorBuilding) return;
  const Vec3i cell = BuildCursor();
  const auto placement = TempBuildingData::GetHandler();
  protos::BuildingSkinShopBuy_C request;
  request.skinShopCsvId = _buyitemid;
  request.num = 1;
  request.buyMode = 0;
  // Without a placement the request keeps its default coordinates and turn.
  if (placement) {
    request.x = placement->x;
    request.y = placement->y;
    request.turn = placement->isTurn;
  }
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_HANDLE_BUILDING);
  BackToLastMode();
  ShowHud(true);
  NetManager::Post(request,
                   {this,
                    [this](const Ref<protos::BuildingSkinShopBuy_S>&) {
                      // Cleared by hand, because this path brings in the next building without
                      // SetData. Left set, the next confirm would stop at the guard. Price and
                      // item stay as they were and are checked again at that confirm.
                      _isReqBuy = false;
                      CreateNewCursorBuilding(CConst::FARM_STORE_SIMUL_SID, farmstoreDataID,
                                              farmstoreDataID, false, _buyitemid);
                      ProsperitySys::HandleOnSkinPurchase(farmstoreDataID);
                    }},
                   {this, [this, cell] {
                      TakeOffUnbought(cell);
                      Game::Event().Dispatch(LocalMessageType::FarmStoreCancelBuy);
                    }});
}

// The building in hand is put down for the purchase to send its place; the cell it stands on.
Vec3i FarmStoreBuilding::BuildCursor() {
  // Taken first, since the handle is empty once LetGoOfCursor has run.
  const Vec3i cell = _cursorBuilding->AnchorCell();
  _cursorBuilding->OnBuild();
  LetGoOfCursor();
  return cell;
}

// A purchase that did not go through leaves nothing on the island: the building put down under
// its stand-in name goes, unless the server has named it meanwhile.
void FarmStoreBuilding::TakeOffUnbought(Vec3i cell) {
  const auto world = World::Current();
  const auto building = world ? world->GetBuildingEvent(cell) : nullptr;
  // The world is searched again by cell, as it may have changed while the request was under way.
  // Only a building that is still being placed is removed; one with a name from the server stays.
  if (!building || !building->model || !building->model->IsBeingPlaced()) return;
  world->OnRecoveryBuilding(cell, true);
}

void FarmStoreBuilding::AddKeptByItsFeature(int cid) { KeptByTheirFeatures().insert(cid); }

// Runs once a purchase has succeeded, on the server or on the device. FollowOn has to stay last:
// it may create a new cursor, which overwrites the lastPos that the drop above it starts from.
void FarmStoreBuilding::PurchaseEffects(int cid) {
  ProsperitySys::HandleOnBuildPurchase(cid);
  const auto ground = Ground_tile::Get(cid);
  if (ground && ground->Satisfaction > 0) {
    DropHelper::Drop(DropSetting(AssetsType::Currency, static_cast<int>(CurrencyType::Satisfaction),
                                 ground->Satisfaction)
                         .From(Vec2(lastPos), PosType::World));
  }
  // Buildings kept by their own feature skip both the guide and the gift request; the rest of the
  // effects applies to them too.
  if (!KeptByTheirFeatures().contains(cid)) {
    if (cid == kMergeGameBuilding) {
      Game::Guide()->StartGuide(kMergeGameGuide);
    } else if (BuildingGift_MainCity::Get(cid)) {
      RequestData::RequestGiftBuildingInfo(RequestData::kHomeIsland);
    }
  }
  // A warehouse bought counts its room at once, as one repaired or upgraded does.
  if (WarehouseRoom(cid, 1) > 0) AnnounceWarehouseRoom();
  Game::Event().Dispatch(LocalMessageType::CC_ON_REFESH_PEOPLE_NUM);
  Click("FarmStoreConfirm_确认");
  FollowOn(cid);
}

// Another of the same, beside it, while the level allows one and the player can pay for it.
void FarmStoreBuilding::FollowOn(int cid) {
  // A missing row gives no price, so canPay is false and the chain ends with
  // EVENT_BUILDING_MALL_END.
  const auto row = FarmStore_Level::Get(cid);
  const int owned = OwnedOfStoreItem(cid, true);
  // The next one is priced by what the player owns now.
  const auto price = row ? StorePrice(*row, owned) : std::nullopt;
  const bool canPay = price && Game::DataCurrency()->GetCurrencyNum(price->id) >= price->count;
  // The purchase just made is part of `owned`. With 3 allowed and 2 owned another one comes; at 3
  // the chain stops.
  if (owned < FarmStoreCfg::Instance().GetUnlockCount(PlayerLevel(), cid) && canPay &&
      !HasGoneOn()) {
    // Prepares the next purchase with its own price and count and clears _isReqBuy. It must come
    // before the cursor, whose confirm relies on all of these.
    SetData(static_cast<CurrencyType>(price->id), price->count, owned, 0);
    return CreateNewCursorBuilding(CConst::FARM_STORE_SIMUL_SID, cid, cid, false, 0);
  }
  Game::Event().Dispatch(LocalMessageType::EVENT_BUILDING_MALL_END);
}

// The HUD is back while the purchase is on its way, so a tap meanwhile, such as the second of a
// quick double tap on the tick, may open a building or a view; the next one to place would then
// lie behind it.
bool FarmStoreBuilding::HasGoneOn() const {
  // In a guide the next building comes regardless of taps or open views, since the guide leads the
  // player through them.
  return !InGuide() && (_tappedOnTheWay || Game::UI()->HasOpenViewInTheWay());
}

void FarmStoreBuilding::WatchTapsOnTheWay() {
  // Each purchase starts with a clean mark, so a tap during an earlier one does not stop this
  // chain.
  _tappedOnTheWay = false;
  // The listener is added once and stays; adding it per purchase would make each tap run it
  // several times.
  if (std::exchange(_watchesTaps, true)) return;
  Game::Event().Listen(LocalMessageType::OnBuildingClickEvent, {this, [this] {
                                                                  // Taps count only between putting the building down
                                                                  // and the next cursor, when a request is out and
                                                                  // nothing is in hand.
                                                                  if (_isReqBuy && !_cursorBuilding)
                                                                    _tappedOnTheWay = true;
                                                                }});
}

// Sends the placement, then offers the next stored building of the same kind. This repeats with
// each confirm until none is idle or the player cancels.
void FarmStoreBuilding::PlaceStoredBuilding(const Ref<Ground_tile>& row) {
  PlayNormalUIBtnSound();
  Click("OneBuildingConfirmClick_确认回滚");
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::Package);
  if (const auto next = row ? BuildingDataModule()->GetIdleBuilding(row->ID) : nullptr) {
    return CreateRollbackBuilding(next->sid, next->cid, false);
  }
  Finish();
}

void FarmStoreBuilding::Finish() {
  BackToLastMode();
  ShowHud(true);
}

}  // namespace thornvale
