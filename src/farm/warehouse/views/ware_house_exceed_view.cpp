/*
 * Runs the popup of a full warehouse. The view builds two panels from its records, opens the one
 * that enlarges the warehouse and folds the one that makes room. A click on either panel finds its
 * neighbour through the open view and switches both, with a short guard against double clicks. An
 * option's button first sends the event that closes the popup and then leads to a building, a view
 * or the store. While a player guide runs, scrolling and some buttons are held back, and widgets
 * are bound under fixed ids.
 */
#include "farm/warehouse/views/ware_house_exceed_view.h"

#include "activities/operating/operating_center_view_data.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "farm/warehouse/warehouse_room.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/FarmStore.h"
#include "tables/Guide2.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WareHouseExceedView";
constexpr char kPanelPath[] = "Prefab/UI/WareHouse/WareHouseExceedItem";
constexpr int kEnlarge = 1;
constexpr int kMakeRoom = 2;
constexpr int kShipOrderBuilding = 822101;
constexpr int kDirectOrderLevel = 6;  // Above it, the order board opens without the walk.
constexpr Vec3i kFreeWarehouseFallbackCell{44, 132, 0};
// The ids 30 and 40 lie clear of those the panels hand out, 10 to 13 and 20 to 22 with the options
// given here.
constexpr int kScrollBinder = 40;
constexpr int kCloseBinder = 30;
constexpr float kSwitchGuard = 0.2f;

// The panels' sizes, open and folded: both fit side by side in the popup.
constexpr Vec2 defaultSizedelta{1100, 700};
constexpr Vec2 minSizedelta{440, 700};
constexpr Vec2 _pullSize{1100, 700};
constexpr Vec2 _pullBgPos{0, 0};
constexpr Vec2 _closeBgPos{0, 0};
constexpr Vec2 _pullPosByClose{0, -110};

// A guide can be under way without data for its current step; that counts as being in none of the
// groups.
bool InGuideGroup(std::initializer_list<std::string_view> groups) {
  if (!Game::Guide()->HasGoingGuide()) return false;
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  return guide && std::ranges::count(groups, guide->Group) > 0;
}

bool OnMainIsland() { return Injected<IInstanceDataModule>()->ExistMajorCity(); }

// The popup that asked is closing by the time the camera arrives, so the callback has no owner and
// holds its own copies of the model and the view name.
void MoveThenOpen(const Ref<BuildingModel>& model, std::string view) {
  CameraController::Instance()->SmoothMove(
      BuildingUtils::GetBuildingCenterWorldPos(model->cellPos, model->cid), 0.5f,
      {kNoOwner, [model, view] { OpenView(view, model); }});
}

}  // namespace

// The last number of each option is the GoType by which ClickHandle picks the way. The number of
// options matters too: OptionHolder and SetData take the two-option holder for exactly two, while
// RefreshUI chooses it by itemType. So the make-room record must keep two options and the
// enlarging record must not have two, or the filled holder and the visible one differ.
std::vector<WareHouseExceedItemData> WareHouseExceedView::MakeRecords() {
  return {
      {kEnlarge,
       {{"icon_cangkujianzao", "Skip_Type_1", 1},
        {"icon_cangkushengji", "Skip_Type_2", 2},
        {"icon_ziyouka", "Skip_Type_3", 3}}},
      {kMakeRoom, {{"icon_jjinhaidingdan", "Skip_Type_4", 4}, {"icon_beibao", "Skip_Type_5", 5}}}};
}

void WareHouseExceedView::InitUI() {
  OnClick("CloseButton", {this, &WareHouseExceedView::CloseHandle});
  BindEvent(LocalMessageType::EVENT_CLOSE_WAREHOUSEEXCEEDPANEL,
            {this, &WareHouseExceedView::CloseHandle});
}

void WareHouseExceedView::onOpen(const Payload&) {
  WarehouseExceedList.clear();
  DataBinderDic.clear();
  SetTips(Find<Text>("Title/Text"), "tip_warehouse_title");
  // Made once and kept between openings. Each panel holds a pointer to its record in this vector,
  // so the vector must not grow or be rebuilt while panels use it.
  if (_exceedItemDatas.empty()) _exceedItemDatas = MakeRecords();
  const auto content = Find("Content");
  for (size_t i = 0; i < _exceedItemDatas.size(); ++i) {
    const auto panel = AddItem<WareHouseExceedItem>(kPanelPath, content);
    WarehouseExceedList.push_back(panel);
    panel->SetData(_exceedItemDatas[i], i == 0);
  }
  // Has to come before PullCb, which reads the panel's position in the list to know how far to
  // scroll.
  RebuildLayout(content);
  for (const auto& panel : WarehouseExceedList) {
    // The enlarging panel already has its open size from SetData; PullCb also scrolls to it and
    // marks it open. The other panel is folded at once, without a tween.
    panel->ItemType() == kEnlarge ? panel->PullCb() : panel->CloseCb(true);
    panel->SetBtnUIDataBinder(DataBinderDic);
  }
  DataBinderDic.emplace(kCloseBinder, Find("CloseButton"));
  for (const auto& [id, widget] : DataBinderDic) {
    UIDataBinder::DynamicBindProxy(id, gameobject, widget);
  }
  const auto scroll = Find<ScrollView>("Scroll View");
  UIDataBinder::DynamicBindProxy(kScrollBinder, gameobject, scroll->content->Parent());
  const bool inGuide = Game::Guide()->HasGoingGuide();
  // With the list fixed during a guide, the player cannot drag away the widgets that were just
  // bound.
  scroll->SetEnabled(!inGuide);
  if (inGuide) StartRoutine(RebuildLater());
}

Task<> WareHouseExceedView::RebuildLater() {
  // Longer than the 0.3 seconds of PullCb's tween, so the layout is rebuilt with the panel at its
  // final width.
  co_await Delay(0.4);
  RebuildLayout(Find("Content"));
}

// The close button and the options' close event both end here, so the overtake flag is cleared on
// either way out.
void WareHouseExceedView::CloseHandle() {
  CloseView(kView);
  WareHouseSpace::HasOverTakeWareHouse() = false;
}

// Keeps a pointer to the view's record and writes titles and icons back into it, so the record
// must outlive the panel's use of it.
void WareHouseExceedItem::SetData(WareHouseExceedItemData& data, bool autoPull) {
  exceedItemData = &data;
  const bool enlarge = data.itemType == kEnlarge;
  const char* title = enlarge ? "UpLevelWareHouse" : "ClearBag";
  SetTips(Find<Text>("activityNameText"), title);
  SetTips(Find<Text>("closeText"), title);
  Find("closeText")->SetActive(false);
  Find("closeBtn")->SetActive(false);
  Find("pullBtn")->SetActive(false);
  Find("arrowBgImage")->SetActive(true);
  Find("Activityscrollview")->SetSizeDelta(minSizedelta);

  const bool isTwo = data.singleItems.size() == 2;
  Find("twoContent")->SetActive(isTwo);
  Find("threeContent")->SetActive(!isTwo);
  _wareHousSingItems.clear();
  // Takes every child of the holder that fits the number of options; GetOrAdd reuses a script that
  // a child already has.
  for (const auto& child : OptionHolder()->Children()) {
    _wareHousSingItems.push_back(child->GetOrAdd<WareHouseSingleItem>());
  }
  LoadSprite(Find<Image>("activityBgImage"), enlarge ? "texture/activitycenterbg/bg_cangkushengji"
                                                     : "texture/activitycenterbg/bg_cangkuqingli");
  for (size_t i = 0; i < data.singleItems.size() && i < _wareHousSingItems.size(); ++i) {
    auto& option = data.singleItems[i];
    // The record outlives one opening, so both outcomes are written each time. Once the paid
    // warehouse stands, the option changes from building it to its upgrade icon and title.
    if (option.GoType == 1) {
      const bool paidStands = WarehouseModel(kPaidWarehouseCid) != nullptr;
      option.HeadIcon = paidStands ? "icon_cangkugaoji" : "icon_cangkujianzao";
      option.DesTex = paidStands ? "Skip_Type_1_1" : "Skip_Type_1";
    } else if (option.GoType == 2) {
      option.DesTex = WarehouseModel(kFreeWarehouseCid) ? "Skip_Type_2_1" : "Skip_Type_2";
    }
    _wareHousSingItems[i]->SetData(option.DesTex, option.HeadIcon, option.GoType, isTwo);
  }
  if (autoPull) AutoPull();

  OnClick("pullBtn", {this, [this] {
                        PlayNormalUIBtnSound();
                        OnClickImage();
                      }});
  OnClick("closeBtn", {this, &WareHouseExceedItem::OnClickImage});
  // In a guide a tap on the background does nothing, but the two buttons above still switch the
  // panels.
  OnClick("activityBgImage", {this, [this] {
                                if (!Game::Guide()->HasGoingGuide()) OnClickImage();
                              }});
}

Handle<Node> WareHouseExceedItem::OptionHolder() const {
  return exceedItemData && exceedItemData->singleItems.size() == 2 ? Find("twoContent")
                                                                   : Find("threeContent");
}

// Sets the open size directly, with no tween, and leaves _isPull as it is. PullCb clears that flag
// later.
void WareHouseExceedItem::AutoPull() {
  RefreshUI(false);
  Find("Activityscrollview")->SetSizeDelta(defaultSizedelta);
  Find("closeBtn")->SetActive(true);
  Find("pullBtn")->SetActive(false);
}

// Folding hides the options and takes narrow artwork; opening restores the wide artwork and the
// options. The size of the scroll area and the two buttons are left to the callers, since some of
// them tween and some do not.
void WareHouseExceedItem::RefreshUI(bool isClose) {
  const bool enlarge = ItemType() == kEnlarge;
  const auto background = Find("activityBgImage");
  Find("activityNameText")->SetActive(!isClose);
  Find("closeText")->SetActive(isClose);
  if (isClose) {
    Find("pullBtn")->SetAnchoredPosition(_pullPosByClose);
    background->SetAnchoredPosition(_closeBgPos);
    background->SetSizeDelta(minSizedelta);
    OptionHolder()->SetActive(false);
    LoadSprite(Find<Image>("activityBgImage"),
               enlarge ? "texture/activitycenterbg/warehouseexceed_bg_left"
                       : "texture/activitycenterbg/warehouseexceed_bg_right");
    return;
  }
  background->SetAnchoredPosition(_pullBgPos);
  background->SetSizeDelta(_pullSize);
  Find("threeContent")->SetActive(enlarge);
  Find("twoContent")->SetActive(!enlarge);
  LoadSprite(Find<Image>("activityBgImage"), enlarge ? "texture/activitycenterbg/bg_cangkushengji"
                                                     : "texture/activitycenterbg/bg_cangkuqingli");
}

void WareHouseExceedItem::PullCb() {
  RefreshUI(false);
  TweenSizeDelta(Find("Activityscrollview"), defaultSizedelta, 0.3f)
      ->OnComplete({this, [this] {
                      Find("closeBtn")->SetActive(true);
                      Find("pullBtn")->SetActive(false);
                    }});
  const auto view = FindOpenView<WareHouseExceedView>();
  if (!view) return;
  // _isPull means folded. It turns false when the slide ends, not when it starts, so until then
  // the panel still counts as folded.
  const auto done = Callback<>{this, [this] { _isPull = false; }};
  // In a guide the list is disabled, and the make-room panel is brought in by moving the content
  // itself to a fixed place.
  if (Game::Guide()->HasGoingGuide() && ItemType() != kEnlarge) {
    TweenAnchoredMoveX(view->Find("Content"), -1390, 0.3f)->OnComplete(done);
    return;
  }
  // Slides the panel into view, as far as the list reaches.
  const auto scroll = view->Find<ScrollView>("Scroll View");
  // A panel at x 1100 in a list that scrolls at most 600 gives 600, and one at x -20 gives 0.
  const float left = std::clamp(GetNode()->LocalPosition().x, 0.0f, scroll->MaxOffset().x);
  scroll->ScrollTo({left, scroll->Offset().y}, 0.3f, done);
}

void WareHouseExceedItem::CloseCb(bool isFirstClick) {
  if (ItemType() == kEnlarge) Game::Event().Dispatch(LocalMessageType::GUIDE_LEFT_CLOSEBTN);
  RefreshUI(true);
  // Run at once on opening, or after the 0.5 second tween otherwise. Until it runs, the close
  // button stays visible and _isPull keeps its old value.
  const auto folded = [this] {
    Find("closeBtn")->SetActive(false);
    Find("pullBtn")->SetActive(true);
    _isPull = true;
  };
  if (isFirstClick) {
    Find("Activityscrollview")->SetSizeDelta(minSizedelta);
    return folded();
  }
  TweenSizeDelta(Find("Activityscrollview"), minSizedelta, 0.5f)->OnComplete({this, folded});
}

void WareHouseExceedItem::OnClickImage() {
  const auto view = FindOpenView<WareHouseExceedView>();
  if (!view || view->Panels().size() < 2) return;
  // A second click within the guard's time only ends the guard.
  if (std::exchange(_mBeginClick, false)) return;
  _mBeginClick = true;
  _time = 0;
  const auto& panels = view->Panels();
  // Works from whichever panel was clicked. The enlarging panel when open gives true == false, so
  // the second opens; the make-room panel when folded gives false == true, with the same result.
  // The two remaining cases give true and open the first.
  const bool openFirst = (ItemType() == kEnlarge) == _isPull;
  (openFirst ? panels[1] : panels[0])->CloseCb(false);
  (openFirst ? panels[0] : panels[1])->PullCb();
}

void WareHouseExceedItem::Update() {
  if (!_mBeginClick) return;
  _time += static_cast<float>(Clock::DeltaTime());
  if (_time > kSwitchGuard) _mBeginClick = false;
}

// The enlarging panel's options get ids 11, 12 and 13 and its close button 10; the make-room panel
// gets 21, 22 and 20. Needs SetData first, which collects the options.
void WareHouseExceedItem::SetBtnUIDataBinder(std::map<int, Handle<Node>>& binders) const {
  const bool isTwo = exceedItemData && exceedItemData->singleItems.size() == 2;
  const int series = isTwo ? 2 : 1;
  for (size_t i = 0; i < _wareHousSingItems.size(); ++i) {
    binders[series * 10 + static_cast<int>(i) + 1] = _wareHousSingItems[i]->Find("GoBtn");
  }
  binders[series * 10] = Find("closeBtn");
}

void WareHouseSingleItem::SetData(const std::string& desTex, const std::string& headIcon,
                                  int goType, bool isTwo) {
  SetTips(Find<Text>("Title"), desTex);
  SetTips(Find<Text>("TextDes"), "btn_go");
  LoadSprite(Find<Image>("HeadIcon"), headIcon);
  // Set before SetClickEvent, which decides by this number which button a guide holds back.
  _index = goType;
  SetClickEvent(isTwo);
}

// The warehouse guides hold some buttons back, so that the player follows the arrow.
void WareHouseSingleItem::SetClickEvent(bool isTwo) {
  // The button starts with a handler that does nothing, and a branch below that wires nothing
  // leaves it so.
  OnClick("GoBtn", {this, [] {}});
  if (!InGuideGroup({"baocang", "baocang_2"})) {
    OnClick("GoBtn", {this, &WareHouseSingleItem::ClickHandle});
  } else if (!isTwo) {
    WireLater();
  } else {
    // In the first guide option 5 works at once and option 4 a second later; in the second guide
    // it is the other way round. The enlarging panel's options all wait that second in both.
    const bool secondGuide = InGuideGroup({"baocang_2"});
    if (_index == (secondGuide ? 4 : 5))
      OnClick("GoBtn", {this, &WareHouseSingleItem::ClickHandle});
    if (_index == (secondGuide ? 5 : 4)) WireLater();
  }
}

Task<> WareHouseSingleItem::WireLater() {
  co_await Delay(1);
  OnClick("GoBtn", {this, &WareHouseSingleItem::ClickHandle});
}

void WareHouseSingleItem::ClickHandle() {
  PlayNormalUIBtnSound();
  // The popup is told to close before the jump, so that the next view or the camera move does not
  // start beneath it.
  Game::Event().Dispatch(LocalMessageType::EVENT_CLOSE_WAREHOUSEEXCEEDPANEL);
  switch (_index) {
    case 1:
      return PayWareHouseSkipHandle();
    case 2:
      return FreeWareHouseSkipHandle();
    case 3:
      return WareHouseCardSkipHandle();
    case 4:
      Game::Event().Dispatch(LocalMessageType::GUIDE_RIGHT_SKIP_1);
      return GoShipOrderSkipHandle();
    case 5:
      Game::Event().Dispatch(LocalMessageType::GUIDE_RIGHT_SKIP_2);
      return SaleItemSkipHandle();
    default:
      return;
  }
}

void WareHouseSingleItem::PayWareHouseSkipHandle() {
  if (!OnMainIsland()) return OpenDuplicateView();
  // The ground of the paid warehouse is looked for first and leads to its repair; if the building
  // itself stands, the way leads to its upgrade.
  if (const auto base = WarehouseModel(kPaidWarehouseBaseCid))
    return MoveThenOpen(base, "RepairBuildingView");
  if (const auto paid = WarehouseModel(kPaidWarehouseCid)) return MoveThenOpen(paid, "BuildUp");
  // An island without the grand warehouse or its ground: the view has closed, so the way leads to
  // the store that sells it, or says that it comes later.
  if (FarmStore_Level::Get(kPaidWarehouseCid))
    return Skip::Helper()->SkipToFarmStore(kPaidWarehouseCid);
  Tip::TL("tip_comingSoon");
}

void WareHouseSingleItem::FreeWareHouseSkipHandle() {
  if (!OnMainIsland()) return OpenDuplicateView();
  const auto building = BuildingDataModule()->GetBuildingByCid(kFreeWarehouseCid);
  const Vec3i cell = building ? building->Cell() : kFreeWarehouseFallbackCell;
  CameraController::Instance()->SmoothMove(
      cell, 0.5f, {kNoOwner, [] {
                     // The model is looked up when the camera arrives, not when it starts. If
                     // there is no such building by then, the camera has moved and no popup opens.
                     if (const auto model = WarehouseModel(kFreeWarehouseCid))
                       OpenView("BuildUp", model);
                   }});
}

// Before the card is sold, the button says from when, as a locked feature's button does.
void WareHouseSingleItem::WareHouseCardSkipHandle() {
  const auto card = Injected<WareHouseFreeDomDataModule>();
  if (!card->IsOpen()) return Tip::T(Game::Localize("tip_uiunlock_level", card->OpenLevel()));
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::WareHouseFreeDom});
}

void WareHouseSingleItem::GoShipOrderSkipHandle() {
  if (!OnMainIsland()) return OpenDuplicateView();
  // A player at level 7 gets the order board at once, while one at level 6 is first shown the
  // pier.
  if (Injected<IUserDataModule>()->GetSelfUser()->Level > kDirectOrderLevel) {
    OpenView("OrderView");
    return;
  }
  const auto world = World::Current();
  const auto pier = world ? world->GetBuildingGameObject(kShipOrderBuilding) : nullptr;
  const auto point = pier ? pier->FindDeep("movepos") : nullptr;
  // Covers a missing world, pier or movepos point alike: the board still opens, just without the
  // camera move.
  if (!point) {
    OpenView("OrderView");
    return;
  }
  CameraController::Instance()->SmoothMove(point->Position(), 0.8f,
                                           {kNoOwner, [] { OpenView("OrderView"); }});
}

void WareHouseSingleItem::SaleItemSkipHandle() { OpenView("WareHouseView"); }

// Shared by the options that need the main island: the paid warehouse, the free one and the ship
// orders. The player is led to the instance entry instead.
void WareHouseSingleItem::OpenDuplicateView() {
  OpenView("InstanceEntryView");
  ArrowOnDuplicateView();
}

Task<> WareHouseSingleItem::ArrowOnDuplicateView() {
  // Gives the view half a second to open before the arrow looks for its place there.
  co_await Delay(0.5);
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(2);
  setting.ArrowAnchor = 2;
  ArrowHelper::Handle_To_UI_Only("InstanceEntryView", -1, setting);
}

}  // namespace thornvale
