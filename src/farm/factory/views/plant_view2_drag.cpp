// Dragging a recipe out of the production view's list to make it, buying what it lacks.

#include <algorithm>
#include <limits>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/widgets/canvas.h"
#include "farm/asset_messages.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/base_plant_bottom.h"
#include "farm/factory/views/plant_view2.h"
#include "farm/factory/views/plant_view2_left_item.h"
#include "farm/factory/views/plant_view2_right_item.h"
#include "farm/factory/views/plant_view2_right_item_icon.h"
#include "farm/farm_analytics.h"
#include "guide/arrow_helper.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/factory.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Build.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
// The FactoryType that DragRequest treats apart: a full row turns the drop away even when finished
// goods wait in it, and a successful start is reported through a different event.
constexpr int kFoodFactory = 1;
// Added to a slot's zero-based position to form the id given to ShowArrowFor, so position 2
// becomes 3002.
constexpr int kSlotBinder = 3000;

// Takes the first match in list order, or null when no slot is in that state; DragRequest hands
// the result on without testing it.
Ref<FactoryFieldData> FirstIn(const FactoryFields& slots, BakeryBoxState state) {
  const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot->Is(state); });
  return found == slots.end() ? nullptr : *found;
}

// Goods whose ItemID has no row in the item table are left out of the report.
void ReportJoin(const Goods_goods& goods, const char* state) {
  if (!Item_items::Get(goods.ItemID)) return;
  Game::Sdk()->AnalyticsTrigger(AE_JoinFactory{
      .state = state,
      .item_id = Format("{0}_{1}", goods.DefineID, UIUtil::GetGoodsName(goods.DefineID))});
}

}  // namespace

void PlantView2::OnBeginDrag(PointerEvent& event, Cell cell) {
  const Ref<Goods_goods>& recipe = cell->Data();
  if (Item_items::Get(recipe->ItemID)) {
    Game::Sdk()->AnalyticsTrigger(AE_Drop{
        .drop_id = "FactoryPlant_工厂",
        .drop_name = Format("{0}_{1}", recipe->DefineID, UIUtil::GetGoodsName(recipe->DefineID)),
        .drop_isMake = !cell->isLock()});
  }
  // Stored before the lock test on purpose: OnDrag asks this item whether it is locked, so
  // returning earlier would leave the previously dragged recipe in place and let it be pulled out
  // instead.
  mCurrentItem = cell->ItemData();
  mDragScreenMousePos = event.position;
  if (cell->isLock()) return;
  ShowSelection(cell);
  if (!GuideRuns()) SetLeft(recipe, false);
}

void PlantView2::OnDrag(PointerEvent& event, Cell) {
  if (!mCurrentItem || mCurrentItem->IsLock()) return;
  // Until the pointer has moved more than mDragDistance from where it went down, the gesture still
  // counts as scrolling. Once the icon exists it stays, even if the pointer comes back within that
  // distance.
  if (glm::distance(event.position, mDragScreenMousePos) > mDragDistance)
    CreateDragRightItemIcon(mCurrentItem->Data);
  if (mDragRightItemIcon) {
    mDragRightItemIcon->GetNode()->SetPosition(
        UIUtil::ScreenPos2WorldPos(event.position, Game::UI()->GetCanvas()));
  }
  // List scrolling and icon dragging exclude each other: the list scrolls only while no icon has
  // been made.
  isScroll(!mDragRightItemIcon);
}

void PlantView2::OnEndDrag(PointerEvent& event, Cell) {
  // Scrolling is restored even if no icon was made, since OnDrag may have switched it off.
  isScroll(true);
  DragFinish4RightItemIcon(event.position.x, event.position.y);
}

void PlantView2::CreateDragRightItemIcon(const Ref<Goods_goods>& goods) {
  // OnDrag calls this on every move past the threshold, so an existing icon ends the call and one
  // drag makes one icon.
  if (mDragRightItemIcon || !goods) return;
  mDragRightItemIcon =
      AddItem<PlantView2RightItemIcon>(PlantView2RightItemIcon::kTemplate, transform->Parent());
  mDragRightItemIcon->GetNode()->SetActive(true);
  mDragRightItemIcon->SetAnimation(false);
  mDragRightItemIcon->Data = goods;
  std::string sprite = goods->ProductionIcon;
  // Without a production icon of its own, the recipe borrows the icon of its first reward; with no
  // reward either, the blank name is passed on.
  if (IsBlank(sprite)) {
    const std::vector<AssetsEntry> reward = RecipeAssets(goods->Reward);
    if (!reward.empty()) sprite = PlantView2DataModule::GetIconByItemID(reward.front().id);
  }
  mDragRightItemIcon->SetIcon(sprite);
}

// Tests the screen rectangle of the panel, so x and y must be screen coordinates, not world ones.
// A missing panel counts as outside, which lets the drop go through.
bool PlantView2::IncludeArc(float x, float y) const {
  const Handle<Node> panel = Find("ImageBan");
  return panel && ScreenRect(panel).Contains(Vec2(x, y));
}

void PlantView2::DragFinish4RightItemIcon(float x, float y) {
  Ref<Goods_goods> goods;
  // The member is emptied and the icon released before any test below, so every way out, cancelled
  // or accepted, leaves no icon behind and the next drag can make a new one.
  if (const auto icon = std::exchange(mDragRightItemIcon, {})) {
    goods = icon->Data.As<Goods_goods>();
    ReleaseItem(icon->GetNode());
  }
  // The lowest float as x is the cancel signal: the icon is cleared away but nothing is made. A
  // drop on the ImageBan panel ends the same way.
  if (x == std::numeric_limits<float>::lowest() || !goods || IncludeArc(x, y) || !_factoryBuildData)
    return;
  if (const auto tapped = BuildingUtils::GetBuildingEventBySid(BuildingSid()))
    tapped->OnClick(false);
  if (!mPlantData2Module || !_bottom) return;
  // Joins the item id with the current milliseconds, so two drops of the same goods at different
  // moments get different groups. It is set before the request goes out.
  BaseUIView::ActionGroup() =
      Format("{0}_{1}", goods->ItemID, TimeUtil::GetNowTimeStampMillisecond());
  // Runs ahead of the request, so the hint judges the row as it stood before this drop.
  HintAddSlot();
  DragFinish4RightItemIconResult(goods, goods->Needgoods);
}

// With every slot busy, and the first bought slot still to come, the hint points at it.
void PlantView2::HintAddSlot() {
  const FactoryFields& slots = _factoryBuildData->fieldList;
  if (!building || !_bottom->IsFullSlot(slots)) return;
  // Counts the slots that are queued or in production; finished goods waiting to be collected are
  // not included, so they can keep the count below MakeInitial.
  const int making = static_cast<int>(std::ranges::count_if(
      slots, [](const auto& slot) { return slot->Is(ReadyState) || slot->Is(ProductState); }));
  // Becomes the zero-based position of the first locked slot other than slot 1. With slots 1 and 2
  // busy and slot 3 locked, target is 2 and the arrow gets id 3002. If no such slot exists it
  // stays 0.
  int target = 0;
  for (const auto& slot : slots) {
    if (slot->Is(LockState) && slot->gridData->grid_index != 1) {
      target = slot->gridData->grid_index - 1;
      break;
    }
  }
  // The hint needs exactly the initial number of slots at work, room below MakeMax, the major city
  // scene and a stored flag that is still false. The flag is only read here.
  if (making == building->MakeInitial && making < building->MakeMax &&
      Utility::IsMajorCityScene() &&
      !Game::Storage()->UserLoad<bool>(StorageTag::FactoryAddFieldGuide, false))
    ShowArrowFor(2, target + kSlotBinder, 2);
}

void PlantView2::DragFinish4RightItemIconResult(const Ref<Goods_goods>& goods,
                                                const std::string& needGoods) {
  if (!mPlantData2Module) return;
  // A running guide skips the material check. Both cases ask for a plain join with empty payment
  // lists.
  if (PlantView2DataModule::IsEnoughMaterials(needGoods) || GuideRuns())
    return DragRequest(goods, BoxBehave::JoinInFoctory, {}, {});
  // The player's level must be above the configured one: with a setting of 10, level 10 is only
  // shown the missing material, while level 11 is offered the purchase.
  if (CommonCfg::Instance().GetInt("RepairBuilding_GuideLev") < SelfLevel()) {
    DiamondBuyMerge(goods, GetNotEnoughAssets(CovertToMultAssets(needGoods)),
                    {this, [this](bool bought) {
                       if (!bought) CloseView();
                     }});
    return;
  }
  PointAtFirstShortMaterial();
}

void PlantView2::PointAtFirstShortMaterial() {
  // Stops at the first material marked as short, even if its cell has no button to point at, so at
  // most one tip appears.
  for (const auto& cell : _allLeftItems) {
    if (cell->isEnough) continue;
    if (const auto button = cell->FlagBtn()) Tip::CommonMaskTip(button->Position());
    return;
  }
}

// Chooses the slot and the final behaviour from the row as it is at the time of the call. A paid
// request arrives here only after its dialog is confirmed, so the row is judged afresh then.
void PlantView2::DragRequest(const Ref<Goods_goods>& goods, BoxBehave behave, Assets payAssets,
                             Assets getAssets) {
  const auto factory = mPlantData2Module ? mPlantData2Module->FactoryBuildData : nullptr;
  if (!factory || !building) return;
  Ref<FactoryFieldData> slot;
  if (_bottom->IsFullSlot(factory->fieldList)) {
    if (building->FactoryType == kFoodFactory || !_bottom->IsCanRecive(factory->fieldList)) {
      Tip::T(Game::Localize("67"));
      return ReportJoin(*goods, "FullFail_失败");
    }
    // The row is full but holds finished goods, so the first finished slot is the one named in the
    // request.
    slot = FirstIn(factory->fieldList, WaitingReceive);
  } else {
    slot = FirstIn(factory->fieldList, UnlockState);
    if (building->FactoryType != kFoodFactory) {
      ReportJoin(*goods, "success_成功");
    } else if (!goods->Reward.empty()) {
      Game::Sdk()->AnalyticsTrigger(AE_Restaurant_Feed{
          .Feed_type = FeedType(AE_Restaurant_Feed_Type::StartMake, "_开始制作"),
          .Feed_Content =
              Format("{0}_{1}", goods->DefineID, UIUtil::GetGoodsName(goods->DefineID))});
    }
    if (GuideRuns()) {
      // The first guided drop sets the lock and goes on; later ones stop here, so a repeated drag
      // cannot send the guide step twice. Clearing both lists makes the guided start free of
      // charge.
      if (std::exchange(_guideJoinLock, true)) return;
      behave = BoxBehave::GuideJoinIn;
      payAssets.clear();
      getAssets.clear();
    }
  }
  ToSeverPrepareComplete(goods, slot, behave, std::move(payAssets), std::move(getAssets));
}

void PlantView2::ToSeverPrepareComplete(const Ref<Goods_goods>& goods, Ref<FactoryFieldData> slot,
                                        BoxBehave toState, Assets payAssets, Assets getAssets) {
  if (toState == BoxBehave::GuideJoinIn && !IsGuideToServe) {
    const std::string sid = slot ? slot->buildingID : BuildingSid();
    // This guide step stays local: the panel is given four invented slots, the first producing,
    // the second free and two locked, and no request is sent. The guide event is still dispatched,
    // as it is after a real answer.
    SetBottomGoods({MakeRef<FactoryFieldData>(sid, 1, ProductState, goods->DefineID),
                    MakeRef<FactoryFieldData>(sid, 2, UnlockState),
                    MakeRef<FactoryFieldData>(sid, 3, LockState),
                    MakeRef<FactoryFieldData>(sid, 4, LockState)});
    DispatchEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_DRAG_BREAD_START);
    return;
  }
  // Runs when the request is answered. The view may have been closed by then, so the material list
  // is redrawn only if it is still open.
  const auto answered = [this, goods, toState](const auto&,
                                               const Ref<thornvale::FactoryBuildData>&) {
    DispatchEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_DRAG_BREAD_START);
    if (IsOpen()) SetLeftListView(goods->Needgoods, goods);
    if (toState == BoxBehave::PayItemJoinin || toState == BoxBehave::JoinInFoctory)
      GameApp::Resolve<TimeLimitDuplicateDataModule>()->TriggerIntegralBuildingGuide(
          _factoryBuildData->cid);
  };
  mPlantData2Module->SeverUpdateFieldState(std::move(slot), toState, goods->DefineID, Vec3(0),
                                           {this, answered}, false, std::move(payAssets),
                                           std::move(getAssets));
}

// Prices everything missing in diamonds and offers it as one purchase. It returns true only when
// the dialog was shown. Confirming does not call callBack; the button sends the request itself.
bool PlantView2::DiamondBuyMerge(const Ref<Goods_goods>& goods,
                                 const std::vector<AssetsEntry>& notEnoughAssets,
                                 Callback<void(bool)> callBack) {
  BuyCommonItemViewData offer{.Title = Game::Localize("51")};
  Assets getassets;
  // Adds up undiscounted prices: 3 missing items at 4 diamonds plus a currency shortfall worth 5
  // give 17, and the discount is taken once on that total.
  int sum = 0;
  bool unpriced = false;
  for (const AssetsEntry& missing : notEnoughAssets) {
    if (missing.type == AssetsType::Currency) {
      const auto currency = static_cast<CurrencyType>(missing.id);
      getassets.push_back(CurrencyAssets(currency, missing.count));
      offer.Currencies[currency] = missing.count;
      sum += Game::DataCurrency()->GetSourceDiWithOtherCurrency(currency, missing.count);
    } else if (missing.type == AssetsType::Item) {
      const Ref<Item_items> item = Item_items::Get(missing.id);
      // An item with no table row or no positive price makes the whole offer impossible, whatever
      // the others cost.
      if (!item || item->diamond <= 0) {
        unpriced = true;
        continue;
      }
      offer.BuyitemList.push_back(MakeRef<ItemData>(missing.id, missing.count));
      getassets.push_back(ItemAssets(missing.id, missing.count));
      sum += missing.count * item->diamond;
    } else {
      throw std::out_of_range("assets");
    }
  }
  // What cannot be bought cannot be made: the priced rest would be paid for nothing.
  if (unpriced) {
    // The jump leads to the first missing entry only; a list that does not qualify gets a tip
    // instead.
    if (IsOnlyContainCanSkipItem(notEnoughAssets)) {
      Skip::Helper()->SkipWithItemId(notEnoughAssets.front().id, true, true, false);
    } else {
      Tip::T(Game::Localize("Exl_Explore_Event_FailTip_2"));
    }
    callBack(false);
    return false;
  }
  if (sum < 1) {
    callBack(true);
    return false;
  }
  const int disSumDiamond = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, sum);
  // The balance is read when the button is pressed, as it may change while the dialog is open. The
  // discounted sum is fixed beforehand, so the amount tested is also the amount charged.
  offer.BtnAction = {this, [this, goods, getassets, disSumDiamond, callBack] {
                       if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < disSumDiamond) {
                         return Tip::CommonDiamondTip(disSumDiamond,
                                                      {kNoOwner, [callBack] { callBack(false); }});
                       }
                       DragRequest(goods, BoxBehave::PayItemJoinin,
                                   {CurrencyAssets(CurrencyType::Di, disSumDiamond)}, getassets);
                     }};
  // Leaving through the jump or the close action reports false, on which
  // DragFinish4RightItemIconResult closes the factory view.
  offer.JumpAction = {kNoOwner, [callBack] { callBack(false); }};
  offer.CloseAction = {kNoOwner, [callBack](bool) { callBack(false); }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
  return true;
}

}  // namespace thornvale
