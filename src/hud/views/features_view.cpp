/*
 * Runs the HUD's feature buttons: whether they show, which red marks they carry and what a tap
 * opens. onOpen finds the widgets, hides buttons whose view is not built, and then binds unlocks,
 * clicks and events. From then on handleEvent turns game events into refreshes of the red numbers,
 * the warehouse gauge, the album button and the hosted buttons, while OnUpdate polls the order
 * lock and the length of the island row. Red numbers come back through callbacks that draw the
 * marks, and onClose clears those callbacks again.
 */
#include "hud/views/features_view.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/constants/c_const_enums.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/jounery_photos_module.h"
#include "hud/hud_layer_buttons.h"
#include "hud/jump_targets.h"
#include "hud/views/common_view.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/instance_data_module.h"
#include "modes/explore/explore_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "orders/order_data_module.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "protos/duplicate.h"
#include "protos/story.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/PhotoCard.h"
#include "tasks/main_task_module.h"
#include "ui/built_views.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/regions/unlock_manager.h"
#include "world/regions/unlock_util.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

using UnlockID = UnlockConst::UnlockID;

constexpr char kWareHouseView[] = "WareHouseView";
constexpr char kWareHouseTag[] = "Show ware house Level Up view";
constexpr int kLighthouse = 823101;
constexpr int kLighthouseSite = 823001;
constexpr int kPier = 822101;
constexpr int kPierSite = 822001;
constexpr Vec3i kPierArrowOffset{8, 5, 0};
constexpr int kRepairTask = 401013;
constexpr float kHiddenDrop = -300;
constexpr float kHiddenRise = 300;
constexpr float kBumpSeconds = 0.15f;
// The buttons of every island that the row of the features' buttons follows at home, as placed in
// the template, and the room that one more takes.
constexpr int kIslandRowButtons = 4;
// One slot comes to (136 + 16) * 0.8 = 121.6 units; FollowIslandRow moves the row by that much for
// each button more or fewer than kIslandRowButtons.
constexpr float kIslandRowSlot = (136 + 16) * 0.8f;

const char* const kShopmallRed = "Main.Hud_main.Shopmall";
const char* const kFarmstoreRed = "Main.Hud_main.Farmstore";
const char* const kOrderRed = "Main.Hud_main.Order";
const char* const kLeveupRed = "Main.Hud_main.Leveup";
const char* const kShipOrderRed = "Main.Hud_main.ShipOrder";
const char* const kWareHouseRed = "Main.Hud_main.wareHouse";

constexpr CConst::BuildingType kFarmStoreTypes[] = {
    CConst::BuildingType::PeopleHouse,  CConst::BuildingType::BuildType,
    CConst::BuildingType::DressType,    CConst::BuildingType::SpecialType,
    CConst::BuildingType::Special2Type, CConst::BuildingType::Prosperity};

// A guide that points at a button waits for what the button opens, so during one it opens at once.
void QueueView(const std::string& key, const std::string& tag = {}) {
  if (GuideRuns()) return void(thornvale::OpenView(key));
  // Outside a guide the view becomes a step of the shared sequence, so it need not open right
  // away. The tag travels with the step and plays no part when a guide opens the view directly.
  ShowUIFormChunkSetting step(key);
  step.Tagged(tag);
  Game::Sequence()->Insert(step);
}

// Takes the grey off the image of one child. A missing button, an index past the last child and a
// child without an image are passed over: with one child, index 1 returns at once.
void RestoreImage(Handle<Node> button, int child) {
  if (!button || button->ChildCount() <= child) return;
  if (const auto image = button->Child(child)->Get<Image>()) SetGray(image, false);
}

RedManager& Reds() { return RedManager::Instance(); }

}  // namespace

void FeaturesView::onOpen(const Payload&) {
  // Zero matches neither value that SignalOrderLock works out, so the first update after an
  // opening finds a difference and sends the ranking event.
  rankRedFlag = 0;
  FindWidgets();
  _hosted.Host(*this);
  // SetBtnState reads this list by position: 0 is the warehouse button and 2 the blueprint button.
  // The empty entries hold those places, and the list has to be filled before the call below.
  btns = {_wareHouseBtn, {}, _bluePrintBtn, {}, _petsBtn};
  SetBtnState(false);
  // Read before the red dots are registered and refreshed, because OnFarmStoreRed leaves its mark
  // alone while this is false.
  _farmBuildUnlocked = UnlockManager::Instance().IsUnLock(UnlockID::Build);
  RegisterRedDots();
  Reds().Refresh(kOrderRed);
  // Before the unlocks, which then hide or grey what is built.
  ShowBuiltButtons();
  BindUnlocks();
  WireButtons();
  refreshPhotoCardIcon();
  BindEvents();
  Reds().SetRedNum(kShopmallRed, RedUtil::ShopMallFreeNum());
  _gauge.Update();
  if (_bluePrintBtn) {
    Game::UI()->RecordViewPosition(ViewPos::MainBuildBtn, _bluePrintBtn->GetNode()->Position());
  }
}

void FeaturesView::FindWidgets() {
  // Once the right group is found, a reopening skips all of this. Recording the places again could
  // take a group that has slid away as standing in its shown place, and the next hiding would push
  // it further out.
  if (_rightRoot) return;
  _rightRoot = Find("Right");
  _rightDownRoot = Find("RightDown");
  _leftDownRoot = Find("LeftDown");
  _upRoot = Find("Up");
  for (const auto& [group, shown] : {std::pair{_rightRoot, &_rightShown},
                                     {_rightDownRoot, &_rightDownShown},
                                     {_leftDownRoot, &_leftDownShown},
                                     {_upRoot, &_upShown}}) {
    if (group) *shown = Vec2(group->LocalPosition());
  }
  _petsBtn = Find<Button>("PetsBtn");
  _bluePrintBtn = Find<Button>("BluePrintBtn");
  _skinBtn = Find<Button>("SkinBtn");
  _photoBtn = Find<Button>("PhotoBtn");
  _photo.Find(*this);
  _wareHouseBtn = Find<Button>("WareHouseBtn");
  _orderBtn = Find<Button>("OrderBtn");
  _shipOrderBtn = Find<Button>("ShipOrderBtn");
  _shopBtn = Find<Button>("ShopBtn");
  _exploreBtn = Find<Button>("ExploreBtn");
  _gauge.Find(*this);
  _hostedRow = Find("LeftDown/Root");
  // The template's place is the fixed base to which FollowIslandRow adds its shift.
  if (_hostedRow) _hostedRowPlace = _hostedRow->AnchoredPosition();
}

// The features' buttons at home carry on the row of the buttons of every island, however many of
// those show.
void FeaturesView::FollowIslandRow() {
  if (!_hostedRow) return;
  const auto common = FindOpenView<CommonView>();
  const Handle<Node> row = common ? common->transform->Find("LeftDown/Root") : Handle<Node>();
  // While CommonView is closed or has no such row, this row stays where it was last put.
  if (!row) return;
  int shown = 0;
  for (const Handle<Node>& button : row->Children()) shown += button->ActiveSelf() ? 1 : 0;
  // With three buttons showing, the shift is (3 - 4) * 121.6 = -121.6; with four it is 0. It is
  // added to the recorded place and not to the current one, so running on every update does not
  // make it pile up.
  const float shift = static_cast<float>(shown - kIslandRowButtons) * kIslandRowSlot;
  _hostedRow->SetAnchoredPosition(_hostedRowPlace + Vec2(shift, 0));
}

// A button whose feature the game lacks stays hidden, whatever its unlock says.
void FeaturesView::ShowBuiltButtons() {
  const auto show = [](const Handle<Button>& button, const char* key) {
    if (button) ShowIfBuilt(button->GetNode(), key);
  };
  show(_wareHouseBtn, kWareHouseView);
  show(_bluePrintBtn, "FarmStoreView");
  show(_petsBtn, "RoleListView");
  show(_orderBtn, "OrderView");
  show(_shipOrderBtn, "ShipOrderView");
  show(_shopBtn, "ShopMallView");
  // The album's button also waits for its activity.
  refreshPhotoCardIcon();
  show(_exploreBtn, "ExploreMainView");
  // The gauge has a root of its own, which has to be hidden separately when the warehouse button
  // is not shown.
  if (_wareHouseBtn && !_wareHouseBtn->GetNode()->ActiveSelf()) SelfSetActive(_gauge.root, false);
}

// Gives the paths their counting functions first and their callbacks second. A callback is set
// only where this view draws the mark itself; the empty ones clear whatever was set on that path
// before.
void FeaturesView::RegisterRedDots() {
  RegistRed(kShopmallRed, {this, [](const std::string&) { return RedUtil::ShopMallFreeNum(); }});
  // Without the farm store there is nothing in it to see.
  RegistRed(kFarmstoreRed, {this, [](const std::string&) {
                              if (!IsViewBuilt("FarmStoreView")) return 0;
                              int count = 0;
                              // The number is the sum over the listed building types: 2 for one
                              // type, 1 for another and 0 for the rest makes 3.
                              for (const CConst::BuildingType type : kFarmStoreTypes) {
                                count += RedUtil::FarmTypeRedNum(static_cast<int>(type));
                              }
                              return count;
                            }});
  RegistRed(kOrderRed, {this, [](const std::string&) {
                          return Injected<OrderDataModule>()->GetCanCompletedOrderCount();
                        }});
  RegistRed(kLeveupRed, {this, [](const std::string&) {
                           return Injected<ICharacterDataModule>()->ShowRedType();
                         }});
  RegistRed(kShipOrderRed, {this, [](const std::string&) {
                              return Injected<ShipOrderDataModule>()->GetFeatureRedCount();
                            }});
  RegistRed(kWareHouseRed, {this, [](const std::string&) {
                              // A full warehouse is reported as the number 1 and not as a count;
                              // OnWareHouseRed tests for exactly that value.
                              return WareHouseSpace::WareHouseIsFull({}, false) ? 1 : 0;
                            }});
  Reds().SetRedCallBack(kShopmallRed, {});
  Reds().SetRedCallBack(kFarmstoreRed, {this, &FeaturesView::OnFarmStoreRed});
  Reds().SetRedCallBack(kOrderRed, {});
  Reds().SetRedCallBack(kLeveupRed, {this, &FeaturesView::OnHeroRed});
  Reds().SetRedCallBack(kShipOrderRed, {});
  Reds().SetRedCallBack(kWareHouseRed, {this, &FeaturesView::OnWareHouseRed});
}

// The manager is shared and its callbacks point at this view, so they are taken back at closing;
// otherwise a later change of a number would still call into the closed view.
void FeaturesView::ClearRedCallbacks() {
  for (const char* path :
       {kShopmallRed, kFarmstoreRed, kOrderRed, kLeveupRed, kShipOrderRed, kWareHouseRed}) {
    Reds().SetRedCallBack(path, {});
  }
}

// The mark shows from 1 upwards and only while _newFlag is inactive, so the two do not appear
// together. The text is written in either case: a number of 3 under an active flag is stored as
// "3" while the mark stays hidden.
void FeaturesView::OnFarmStoreRed(const RedNode& node) {
  if (!_farmBuildUnlocked || !_bluePrintBtn) return;
  const Handle<Node> button = _bluePrintBtn->GetNode();
  const Handle<Node> isNew = button->Find("_newFlag");
  SelfSetActive(button->Find("Red_Node__"), node.pointNum >= 1 && !(isNew && isNew->ActiveSelf()));
  if (const auto count = button->Find<Text>("Red_Node__/bg/num")) {
    count->SetText(std::to_string(node.pointNum));
  }
}

// Returns early until Evolution is open, so a red number cannot take the grey off a button that is
// still locked. After that, a call clears the grey of child 0 even when the number is 0, and then
// sets the mark.
void FeaturesView::OnHeroRed(const RedNode& node) {
  if (!_petsBtn || !UnlockUtil::IsOpen(UnlockID::Evolution)) return;
  const Handle<Node> button = _petsBtn->GetNode();
  RestoreImage(button, 0);
  SelfSetActive(button->Find("Red_Node__/2"), node.pointNum > 0);
}

void FeaturesView::OnWareHouseRed(const RedNode& node) {
  if (_wareHouseBtn)
    SelfSetActive(_wareHouseBtn->GetNode()->Find("Red_Node__/Full"), node.pointNum == 1);
}

// The ship button is bound only if it is still active, which depends on ShowBuiltButtons having
// run before. onOpen keeps that order, and swapping the two calls would make the check read the
// template's state instead.
void FeaturesView::BindUnlocks() {
  if (_petsBtn) UnlockUtil::BindUnlockNode(UnlockID::Evolution, _petsBtn->GetNode());
  if (_bluePrintBtn) UnlockUtil::BindUnlockNode(UnlockID::Build, _bluePrintBtn->GetNode());
  UnlockUtil::UpdateUnlock(true);
  if (_wareHouseBtn) UnlockUtil::BindUnlockNode(UnlockID::WareHouse, _wareHouseBtn->GetNode());
  if (_skinBtn) UnlockUtil::BindUnlockNode(UnlockID::SkinFunc, _skinBtn->GetNode());
  if (_exploreBtn) UnlockUtil::BindUnlockNode(UnlockID::Search, _exploreBtn->GetNode());
  // The ship's button looks as its unlock says until the ship calls: hidden, then grey, where a
  // tap still says from when and points at the lighthouse.
  if (_shipOrderBtn && _shipOrderBtn->GetNode()->ActiveSelf())
    UnlockUtil::BindUnlockNode(UnlockID::ShipOrder, _shipOrderBtn->GetNode());
}

void FeaturesView::WireButtons() {
  SetOnClick(_bluePrintBtn, {this, &FeaturesView::OnBluePrintTap});
  SetOnClick(_petsBtn, {this, &FeaturesView::OnPetsTap});
  SetOnClick(_wareHouseBtn, {this, &FeaturesView::OnWareHouseTap});
  // The thornvale:: prefix is needed inside this class: a plain OpenView would find the member
  // that takes a GameFunc, which hides the free function that takes a view's name.
  SetOnClick(_photoBtn, {this, [] { thornvale::OpenView("JouneryPhotosMainView"); }});
  SetOnClick(_orderBtn, {this, &FeaturesView::OnOrderBtnClick});
  SetOnClick(_shipOrderBtn, {this, &FeaturesView::OnShipOrderBtnClick});
  SetOnClick(_shopBtn, {this, &FeaturesView::OnShopBtnClick});
  SetOnClick(_skinBtn, {this, &FeaturesView::OnSkinButtonClick});
  SetOnClick(_exploreBtn, {this, &FeaturesView::OnToBattleBtnClick2});
}

void FeaturesView::BindEvents() {
  using enum LocalMessageType;
  for (const EventId id :
       {EVENT_UPDATE, ITEM_CHANGED, EVENT_ACCOUNT_LEVEL_UP, CC_GUIDE_ROLE_LIST_VIEW_Close,
        EVENT_ADD_HERO, EVENT_CLEAR_ADD_HERO, CC_IS_REPARIING_BUIDING, HideOrShowHudView,
        DropItemCompleted, EVENT_SHOPMALL_FREE_CD_FINISH, WareHouseUpgradeSuccessful,
        RefreshWareHouseFreeDomUI, BuyBagCellNumChangeRefresh, EVENT_GO_ORDERSHIP,
        EVENT_REDDOT_REFRESH, RedNodeNotify, EVENT_GUIDE_GROUP_OVER}) {
    BindEvent(id);
  }
  // These events are for _hosted.SetUpAgain, which handleEvent calls with the event's id ahead of
  // its own switch.
  for (const EventId id : HudLayerButtons::DataEvents()) BindEvent(id);
  // The reply is announced under the id of the request: OnRecordSaved takes a SaveRecordData_S out
  // of an event that carries the SaveRecordData_C id.
  BindEvent(protos::SaveRecordData_C::kId);
}

void FeaturesView::OnBluePrintTap() {
  PlayNormalUIBtnSound();
  // The opening is handed over as a callback and not called here, so it is the unlock call that
  // runs it.
  UnlockUtil::TryTriggerByUnlockID(UnlockID::Build,
                                   {this,
                                    [] {
                                      if (GuideRuns()) {
                                        thornvale::OpenView("FarmStoreView");
                                      } else {
                                        QueueView("FarmStoreView");
                                      }
                                    }},
                                   "0");
}

void FeaturesView::OnPetsTap() {
  // The heroes' number is counted again at the tap itself, before the list opens, without waiting
  // for the next event.
  Reds().Refresh(kLeveupRed);
  PlayNormalUIBtnSound();
  thornvale::OpenView("RoleListView");
}

void FeaturesView::OnWareHouseTap() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::WareHouse,
                                   {this, [] { QueueView(kWareHouseView, kWareHouseTag); }}, "0");
}

void FeaturesView::OnToBattleBtnClick2() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::Search,
                                   {this, [] { ExploreDataModule::OpenExpedition(); }}, "0");
}

void FeaturesView::OnShipOrderBtnClick() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::ShipOrder, {this, &FeaturesView::ShipOrderEntry}, "0",
                                   {this, &FeaturesView::Jump});
}

// Nothing while the lighthouse's ship is sailing; a new order when there is none.
void FeaturesView::ShipOrderEntry() {
  const auto ships = Injected<ShipOrderDataModule>();
  // A missing module is treated as a broken set-up and throws, whereas a missing lighthouse is an
  // ordinary state of the island and just ends the tap.
  if (!ships) throw std::runtime_error("Ship order module is invalid.");
  const auto lighthouse = BuildingDataModule()->GetBuildingByCid(kLighthouse, true);
  if (!lighthouse) return;
  const auto view = BuildingManager::Instance().GetBuildingEventBySid(lighthouse->sid);
  // If the cast yields no ship view, the tap goes on as if no ship were moving.
  if (const auto ship = HandleCast<ShipOrderBuildingView>(view); ship && ship->IsInAnimation())
    return;
  // Without an order the tap only asks for a new one and returns; the view is not opened in the
  // same call.
  if (!ships->ExistShipOrder()) {
    ships->TryResetOrder();
    return;
  }
  QueueView("ShipOrderView");
}

void FeaturesView::Jump() {
  // The finished lighthouse and its building site have different cids, 823101 and 823001. The
  // arrow goes to the site as long as no finished lighthouse is found.
  const bool built = static_cast<bool>(BuildingDataModule()->GetBuildingByCid(kLighthouse, true));
  ArrowHelper::Handle_To_Ground_Only(built ? kLighthouse : kLighthouseSite,
                                     ArrowSetting::BuildingSetting(0), true, false);
}

void FeaturesView::OnOrderBtnClick() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::OrderBuilding, {this, [] { QueueView("OrderView"); }},
                                   "0");
}

void FeaturesView::OnShopBtnClick() { QueueView("ShopMallView"); }

void FeaturesView::OnChangedModeBtnClick() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::Edit,
                                   {this, [] { thornvale::OpenView("dialog_edit"); }}, "0");
}

void FeaturesView::OnMailBtnClick() { thornvale::OpenView("MailView"); }

void FeaturesView::OnActBtnClick() {
  UnlockUtil::TryTriggerByUnlockID(UnlockID::ActivityBtn,
                                   {this, [] { thornvale::OpenView("ActivityGiftView"); }}, "0");
}

void FeaturesView::OnSkinButtonClick() {
  PlayNormalUIBtnSound();
  thornvale::OpenView("BuildingSkinMainView");
}

void FeaturesView::OnGmBtnClick() {
  PlayNormalUIBtnSound();
  if (!GuideRuns()) thornvale::OpenView("SettingView");
}

// The camera goes to the pier, and an arrow shows where the ship is loaded.
void FeaturesView::GoShipOrder() {
  const auto buildings = BuildingDataModule();
  const auto controller = WorldController::Instance();
  if (!buildings || !controller || !controller->WorldMap) return;
  auto pier = buildings->GetBuildingByCid(kPier, true);
  int cid = kPier;
  // cid has to change together with pier: the building's data gives the cell for the arrow, while
  // the cid finds the node whose movepos child the camera goes to. If neither the pier nor its
  // site is there, the method logs an error and the camera stays put.
  if (!pier) {
    pier = buildings->GetBuildingByCid(kPierSite, true);
    cid = kPierSite;
  }
  if (!pier) return Log::Error("GoShipOrder buildingData is null!");
  const Handle<Node> pierObject = controller->WorldMap->GetBuildingGameObject(cid);
  if (!pierObject) return Log::Error("GoShipOrder pierGameObject is null!");
  const Handle<Node> movePos = pierObject->Find("movepos");
  if (!movePos) return;
  // Worked out now and captured by value, because the callback may run after this function has
  // returned. The offset is added in cells, before the conversion: a pier at cell (10, 20, 0) puts
  // the arrow at cell (18, 25, 0).
  const Vec3 arrowAt = WorldUtil::CellPos2WorldPos(pier->Cell() + kPierArrowOffset);
  CameraController::Instance()->SmoothMove(
      movePos->Position(), 0.5f, {this, [arrowAt] {
                                    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(4);
                                    setting.ArrowType = ArrowSetting::kBigArrow;
                                    ArrowHelper::Handle_To_Ground_Only(arrowAt, setting, false,
                                                                       false);
                                  }});
}

// Only on the home island: the first repair of the guide brings the greyed buttons back.
void FeaturesView::SetBtnState(bool isLock) {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  // With isLock true the images are restored only while _isPlayPartical is set; with false, as
  // onOpen passes it, that flag is not asked. Both ways the method takes grey off and never puts
  // it on.
  if (isLock && !_isPlayPartical) return;
  // The image to restore is child 0 of the warehouse button but child 1 of the blueprint button,
  // so reordering the children in the template would break this.
  if (btns.size() > 0 && btns[0]) RestoreImage(btns[0]->GetNode(), 0);
  if (btns.size() > 2 && btns[2]) RestoreImage(btns[2]->GetNode(), 1);
}

void FeaturesView::ResetBtnState() {
  // Acts only while the repair task is in progress. The flag is cleared after the call because
  // SetBtnState(true) needs it set; while it stays clear, further repair events change nothing.
  if (Injected<IMainTaskModule>()->GetTaskStatus(kRepairTask) != MainTaskStatus::Wip) return;
  SetBtnState(true);
  _isPlayPartical = false;
}

void FeaturesView::TweenShowOrHide(bool isShow) {
  // A request for the state already held is dropped, so repeated events do not start the slides
  // again.
  if (isShow == _uiShown) return;
  const auto place = [isShow](Handle<Node> group, Vec2 shown, Vec2 hiddenOffset) {
    // The target comes from the recorded place and not from where the group is now, so turning
    // back halfway through a slide causes no drift. A lower group shown at (0, 40) hides at (0,
    // -260); the right group moves 300 sideways instead.
    const Vec2 target = isShow ? shown : shown + hiddenOffset;
    SlideHudGroup(group, Vec3(target, 0));
  };
  place(_rightRoot, _rightShown, {kHiddenRise, 0});
  place(_rightDownRoot, _rightDownShown, {0, kHiddenDrop});
  place(_leftDownRoot, _leftDownShown, {0, kHiddenDrop});
  place(_upRoot, _upShown, {0, kHiddenRise});
  _uiShown = isShow;
}

void FeaturesView::CheckOrderState() {
  if (UnlockUtil::IsOpen(UnlockID::OrderBuilding))
    DispatchEvent(LocalMessageType::OrderUnlock, true);
}

// Tells the rankings once after every opening, and again whenever the order board locks or opens.
void FeaturesView::SignalOrderLock() {
  // 1 means locked and 2 open. OnUpdate calls this on every update, and the comparison with the
  // last value keeps the event from being sent each time.
  const int flag = Injected<OrderDataModule>()->IsLock() ? 1 : 2;
  if (rankRedFlag == flag) return;
  rankRedFlag = flag;
  DispatchEvent(LocalMessageType::RefreshRankingRed, static_cast<int>(ActivityType::BoatChampion));
}

void FeaturesView::OnUpdate(float, float) {
  SignalOrderLock();
  FollowIslandRow();
}

// Counts the children of the row that holds the warehouse button by their own active flag. A child
// therefore counts even while a parent is hidden, and so does one that is not a button. Without
// the button or its row the answer is 0.
int FeaturesView::GetFeatureBtnActiveNum() const {
  if (!_wareHouseBtn) return 0;
  const Handle<Node> row = _wareHouseBtn->GetNode()->Parent();
  if (!row) return 0;
  int active = 0;
  for (const Handle<Node>& child : row->Children()) active += child->ActiveSelf() ? 1 : 0;
  return active;
}

// Only BallDuplicate has an effect, and even that opens no view here: it posts a request for the
// currently chosen task type. Other targets are ignored without a message.
void FeaturesView::OpenView(GameFunc viewType) {
  if (viewType != GameFunc::BallDuplicate) return;
  protos::GetBallonDuplicateTask_C request;
  request.id = Injected<BallonDuplicateDataModule>()->CurChooseTaskType();
  NetManager::Post(request);
}

void FeaturesView::refreshPhotoCardIcon() { _photo.Refresh(true); }

void FeaturesView::BumpDroppedNode(int binderId) {
  const auto binder = transform->Get<UIDataBinder>();
  const Handle<Node> node = binder ? binder->FindByID(binderId) : Handle<Node>();
  if (!node) return;
  const auto animator = node->Get<Animator>();
  // The animator is off during the bump so that it cannot write the scale against the tween; the
  // completion callback turns it on again.
  if (animator) animator->SetEnabled(false);
  // A landing during a bump starts it again from the button's size, not from the swell that the
  // bump would then return to and keep.
  KillTweens(node);
  node->SetLocalScale(1);
  // Two yoyo loops run from 1 to 1.2 and back at 0.15 seconds each way, so the bump takes 0.3
  // seconds and ends at the size it started from.
  TweenScale(node, 1.2f, kBumpSeconds)
      ->SetLoops(2, LoopType::Yoyo)
      ->OnComplete({node, [animator] {
                      if (animator) animator->SetEnabled(true);
                    }});
}

// The counts of shortages of energy and coins, which the server keeps for the player.
void FeaturesView::OnRecordSaved(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::SaveRecordData_S>();
  if (!reply || !reply->recordData) return;
  const std::string& key = reply->recordData->dataKey;
  // Replies about other records end here; the two accepted keys are handled alike, since the value
  // carries both counts.
  if (key != EnumName(RecordDataType::VI) && key != EnumName(RecordDataType::CO)) return;
  // A reply may come after the count has moved on; it never takes a count back.
  const auto parts = Split(reply->recordData->dataValue, '|');
  if (parts.empty()) return;
  // The first part belongs to slot 0 and the second to slot 2. With 4 and 1 held, a reply of "3|5"
  // leaves 4 and 5. A value with a single part leaves slot 2 as it is.
  auto& counts = Tip::CountList();
  counts.at(0) = std::max(counts.at(0), ParseInt(parts.at(0)));
  if (parts.size() > 1) counts.at(2) = std::max(counts.at(2), ParseInt(parts.at(1)));
}

void FeaturesView::OnHeroListClosed() {
  if (!_petsBtn) return;
  const Handle<Node> button = _petsBtn->GetNode();
  RestoreImage(button, 0);
  if (GuideRuns() && Injected<IInstanceDataModule>()->ExistMajorCity() &&
      button->ChildCount() > 0) {
    // The effect is taken to be the button's last child, so a child added behind it in the
    // template would be played in its place.
    UIUtil::PlayParticleSystem(button->Child(button->ChildCount() - 1));
  }
}

void FeaturesView::handleEvent(const EventObject& event) {
  BaseHud::handleEvent(event);
  // A record's reply is finished here and reaches neither the hosted buttons nor the switch below.
  if (event.Is(protos::SaveRecordData_C::kId)) return OnRecordSaved(event);
  // Data that comes after the layer opened: the button is gated open again and set up.
  _hosted.SetUpAgain(*this, event.m_eventId, true);
  using enum LocalMessageType;
  switch (event.Type()) {
    case EVENT_UPDATE:
    case EVENT_ADD_HERO:
    case EVENT_CLEAR_ADD_HERO:
      Reds().Refresh(kLeveupRed);
      break;
    case ITEM_CHANGED:
      Reds().Refresh(kLeveupRed);
      _gauge.Update();
      break;
    case EVENT_ACCOUNT_LEVEL_UP:
      // The unlock is read again before the farm store's number is refreshed, because
      // OnFarmStoreRed returns early on false. In the other order, the level that opens building
      // would not bring up the mark until a later refresh.
      _farmBuildUnlocked = UnlockManager::Instance().IsUnLock(UnlockID::Build);
      CheckOrderState();
      refreshPhotoCardIcon();
      Reds().Refresh(kFarmstoreRed);
      break;
    case CC_GUIDE_ROLE_LIST_VIEW_Close:
      OnHeroListClosed();
      break;
    case CC_IS_REPARIING_BUIDING:
      ResetBtnState();
      break;
    case HideOrShowHudView:
      TweenShowOrHide(event.Data<bool>());
      break;
    case DropItemCompleted:
      BumpDroppedNode(event.Data<int>());
      break;
    case EVENT_SHOPMALL_FREE_CD_FINISH:
      // The end of the free countdown puts the number to 1 directly, without counting through
      // ShopMallFreeNum again.
      Reds().SetRedNum(kShopmallRed, 1);
      break;
    case WareHouseUpgradeSuccessful:
    case RefreshWareHouseFreeDomUI:
    case BuyBagCellNumChangeRefresh:
      _gauge.Update();
      break;
    case EVENT_GO_ORDERSHIP:
      GoShipOrder();
      break;
    case EVENT_REDDOT_REFRESH:
      if (_skinBtn) SelfSetActive(_skinBtn->GetNode()->Find("_newFlag"), Reds().HasSkinRed({}) > 0);
      break;
    case RedNodeNotify:
      _photo.RefreshNewFlag();
      break;
    default:
      break;
  }
}

// The found widgets and the recorded places are kept, since FindWidgets skips its work when the
// view opens again. Bindings made in onOpen are made anew at each opening, which is why they are
// released here.
void FeaturesView::onClose() {
  BaseHud::onClose();
  for (const Handle<Button>& button : {_petsBtn, _bluePrintBtn, _wareHouseBtn, _shipOrderBtn}) {
    if (button) UnlockUtil::UnBindUnlockNode(button->GetNode());
  }
  for (const Handle<Button>& button :
       {_bluePrintBtn, _petsBtn, _wareHouseBtn, _photoBtn, _orderBtn, _shipOrderBtn}) {
    SetOnClick(button, {});
  }
  ClearRedCallbacks();
}

// Gives Vec3(0) while the view is closed, so from the result alone a caller cannot tell that from
// a node standing at the origin.
Vec3 FeaturesView::GetCommonTargetPosition(int binderId) {
  const auto view = FindOpenView<FeaturesView>();
  return view ? HudBinderTarget(*view, binderId) : Vec3(0);
}

Handle<Node> FeaturesView::GetDropTargetObj(int binderId) {
  const auto view = FindOpenView<FeaturesView>();
  return view ? HudBinderNode(*view, binderId) : Handle<Node>();
}

void OpenJumpTargetInFeaturesView(GameFunc target) {
  // While the view is closed the target is dropped and not kept for the next opening.
  if (const auto view = FindOpenView<FeaturesView>()) view->OpenView(target);
}

}  // namespace thornvale
