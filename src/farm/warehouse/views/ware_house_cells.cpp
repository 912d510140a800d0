/*
 * Runs the small parts of the warehouse view: the tabs, the cells of goods and the entries of the
 * go-to panel. A tab hands its goods type to the callback it was given. A cell finds the open
 * view, takes its good from that view's current list by index, and sends a tap back to the view to
 * open the sale. Sales come back as an event heard by each cell, which picks out its own good by
 * id.
 */
#include "farm/warehouse/views/ware_house_cells.h"

#include "activities/operating/operating_center_view_data.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "engine/widgets/toggle.h"
#include "farm/warehouse/views/ware_house_view.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/WareHouse.h"
#include "ui/common/confirm/switch_num_view.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WareHouseView";
constexpr char kSellPanel[] = "SwitchNumView";
// Binder ids of the cells' icons count up from here, so cell 0 binds as 1000 and cell 12 as 1012.
constexpr int kCellBinderBase = 1000;
constexpr int kSellButtonBinder = -3;

void ReportGuideClick() {
  if (Game::Guide()->HasGoingGuide())
    Game::Event().Dispatch(LocalMessageType::CC_GUIDE_WAREHOUSEITEM_CLICK);
}

}  // namespace

ArrowSetting PointerAtAGood() {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(4);
  setting.ArrowAnchor = 0;
  setting.Offset_x = 70;
  setting.Offset_y = -120;
  setting.DelayedTime = 3;
  return setting;
}

void WareHouseToggle::SetData(const Ref<WareHouse_toggle>& row,
                              Callback<void(const std::string&)> action) {
  SelfToggle = Get<Toggle>();
  _goodsType = row->GoodsType;
  _action = std::move(action);
  const auto type = Item_type::Get(row->id);
  LoadSprite(Find<Image>("DefaltIcon"), type->Icon);
  // The selected picture has the same name with 02 for 01: "tab_01" gives "tab_02". A name without
  // 01 shows the same picture in both states.
  LoadSprite(Find<Image>("ChoseIcon"), Replace(type->Icon, "01", "02"));
  SetTips(Find<Text>("Name"), type->Name);
  SetOnValueChange(SelfToggle, {this, &WareHouseToggle::OnToggleChange});
}

// Needs SetData first, which finds SelfToggle. The mute lasts until the next selection reaches
// OnToggleChange.
void WareHouseToggle::SetFirstToggle() {
  isplaySound = false;
  SelfToggle->SetOn(true);
}

void WareHouseToggle::OnToggleChange(bool isOn) {
  if (!isOn) return;
  _action(_goodsType);
  // Reads the mute and lifts it in one step. A muted selection has already run its action above;
  // it just skips the sound.
  if (!std::exchange(isplaySound, true)) return;
  PlayUISound("1067");
}

void WareHouseView_ItemScript::Awake() {
  OnClick(".", {this, &WareHouseView_ItemScript::iconClickHandler});
  BindEvent(LocalMessageType::CC_WAREHOUSE_CELLITEM,
            {this, &WareHouseView_ItemScript::OnCellItemSold});
}

// Sets warehouseview, which OpenSale uses without a check, so a cell has to be filled this way
// before a tap can open a sale.
void WareHouseView_ItemScript::ScrollCellIndex(int idx) {
  warehouseview = FindOpenView<WareHouseView>();
  if (!warehouseview) return;
  UIDataBinder::DynamicBindProxy(kCellBinderBase + idx, warehouseview->gameobject,
                                 Find("iconImage"));
  SetData(warehouseview->curTypeItemList.at(idx));
  ShowFirstCellArrow(idx);
}

void WareHouseView_ItemScript::SetData(const Ref<ItemData>& data) {
  itemdata = data;
  const auto& row = *itemdata->localItemData;
  if (row.deal == 1) {
    TipControlExtension::TipItems(Find("iconImage"), TipDirection::Up,
                                  AssetsEntry::OfItem(itemdata->id, 1), TipTrigger::Click, {},
                                  TipBg::TipBg1);
  } else {
    // A cell can be filled again with another good, and a tip left from the former one would still
    // answer taps on the icon.
    TipControlExtension::RemoveTip(Find("iconImage"));
  }
  LoadSprite(Find<Image>("iconImage"), row.icon);
  Find("isWareHouseCount")->SetActive(row.isWareHouseCount != 1);
  SetContent(Find<Text>("numText"), Format("x{0}", itemdata->itemNum));
}

bool WareHouseView_ItemScript::Shows(int itemId) const {
  return itemdata && itemdata->id == itemId;
}

// The first time the warehouse is full, the first good shows where to sell.
void WareHouseView_ItemScript::ShowFirstCellArrow(int idx) {
  if (Game::Guide()->HasGoingGuide() || idx != 0 || !WareHouseSpace::WareHouseIsFull({}, false) ||
      Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_CellItem)) {
    return;
  }
  // Stored before the pointer is started, so that filling the first cell again does not start it a
  // second time.
  Tip::SetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_CellItem);
  ArrowAtSellButton();
}

// On real time, so that a slowed game does not hold the pointer back.
Task<> WareHouseView_ItemScript::ArrowAtSellButton() {
  co_await DelayReal(1);
  ArrowHelper::Handle_To_UI_Only(kSellPanel, kSellButtonBinder,
                                 ArrowSetting::DelayedTimeSetting(3));
}

// A good with deal 1 has a tip in place of a sale, so its tap closes a sale panel still open for
// another good.
void WareHouseView_ItemScript::iconClickHandler() {
  Game::Sdk()->ViewButtonClick(kView, "ItemScript_item点击", "");
  if (itemdata->localItemData->deal == 1) {
    BaseUIView::CloseView(kSellPanel);
  } else {
    OpenSale();
  }
  ReportGuideClick();
}

void WareHouseView_ItemScript::WareHouseIsFullShowHandler() {
  Game::Sdk()->ViewButtonClick(kView, "ItemScript_item点击", "");
  const auto& row = *itemdata->localItemData;
  // Stricter than a plain tap: deal must be 0 and isWareHouseCount at least 1. A good with deal 2
  // opens its sale by a tap but not from here.
  if (row.deal != 0 || row.isWareHouseCount < 1) {
    BaseUIView::CloseView(kSellPanel);
  } else {
    Game::Storage()->UserSave("WarehouseOver_CellItem2", true);
    OpenSale();
  }
  ReportGuideClick();
}

void WareHouseView_ItemScript::OpenSale() {
  PlayUISound("1026");
  warehouseview->OpenCellTips(itemdata, Find("iconImage")->Position());
  TipControlExtension::CloseTip();
}

void WareHouseView_ItemScript::OnCellItemSold(const EventObject& event) {
  const auto sold = event.Data<Ref<ItemData>>();
  if (!itemdata || sold->id != itemdata->id) return;
  // Either count at zero means that the good is gone, and the cell is hidden. Otherwise it is
  // filled again to show the new number. SetData does not switch a hidden cell back on.
  if (Game::DataItem()->getItemNumById(sold->cid) != 0 && sold->itemNum != 0) {
    SetData(itemdata);
  } else {
    GetNode()->SetActive(false);
  }
}

void WareHouseGotoItem::SetData(Handle<Node> parent, int index) {
  _parent = std::move(parent);
  _index = index;
  OnClick(".", {this, &WareHouseGotoItem::onClickHandle});
  static constexpr const char* kLabels[] = {"warehouse_upgrade_01", "warehouse_upgrade_02"};
  if (_index < 2) SetTips(Find<Text>("Text"), kLabels[_index]);
}

void WareHouseGotoItem::onClickHandle() {
  switch (_index) {
    case 0:
      // With nothing to enlarge the warehouse stays open, yet the panel still hides below.
      // Otherwise the warehouse closes before the way to the ready building starts.
      if (WareHouseView::SaidNothingToEnlarge()) break;
      BaseUIView::CloseView(kView);
      WareHouseView::GoToReadyWarehouse(false);
      break;
    case 1:
      OpenView("OperatingCenterView",
               OperatingCenterViewData{.itemtype = OperatingItemType::WareHouseFreeDom});
      break;
    default:
      SetContent(Find<Text>("Text"), "");
      break;
  }
  if (_parent) _parent->SetActive(false);
}

}  // namespace thornvale
