/*
 * Draws a factory's slot bar and sends what the player does there: speed up, collect, cancel or
 * buy a slot. SetBottomGoods redraws everything from a slot list: a producing front slot goes to
 * the speed area with its countdown, and the other slots fill the cells in order. Clicks go to
 * PlantView2DataModule as a slot and a BoxBehave, and redraws follow from its replies or from
 * messages. A single coroutine ticks the countdown, which also sets the speed-up price, so each
 * redraw stops it before anything else. While the guide runs, production and its end are staged
 * locally.
 */
#include "farm/factory/views/plant_view2_bottom.h"

#include <algorithm>
#include <cmath>

#include "activities/operating/operating_gift.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "config/tile_cfg.h"
#include "core/coroutine_manager.h"
#include "core/data_manager.h"
#include "core/event_subscriber.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "farm/asset_messages.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/plant_view2.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/FarmBuff.h"
#include "tables/Goods.h"
#include "tables/Guide2.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/confirm/buy_common_view.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
// The countdown's only key: starting and stopping both go through it, so a second countdown
// replaces the first.
constexpr auto kCountDown = CoroutineManagerType::FactoryCountDownTime;
constexpr char kSpeedArea[] = "Image/ImageSpeed";
constexpr char kSpeedButton[] = "Image/ImageSpeed/Root/ButtonDiamond";
constexpr char kTimeText[] = "Image/ImageSpeed/Root/SpeedIcon/TextTimeBottom";
constexpr char kSavedTime[] = "Image/ImageSpeed/Root/SpeedIcon/TextTimeBottom/timeTween";
constexpr int kSlotBinder = 3000;
// The bare number is the speed button and 4000 + k is the collect button of cell k, so cell 2 is
// 4002. Cell backgrounds use 3000 + k in the same way.
constexpr int kCollectBinder = 4000;

Ref<PlantView2DataModule> Actions() { return PlantView2DataModule::Get(); }

bool IsProducing(const Ref<FactoryFieldData>& slot) {
  return slot->Is(ProductState) || slot->Is(GuideProductState);
}

std::string SlotIcon(const Ref<FactoryFieldData>& slot) {
  const Ref<Goods_goods> goods = PlantView2DataModule::GetGoodsByFieldData(slot);
  return goods ? PlantView2DataModule::GetIconByGoodID(goods->DefineID) : std::string();
}

// Returns 0 when the factory is not found; SetCountDown then leaves the progress bar alone instead
// of dividing by zero.
float TotalTime(const Ref<FactoryFieldData>& slot) {
  const auto factory = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(slot->buildingID);
  return factory ? factory->GetAllTime(slot->gridData->item_id) : 0;
}

// The buy-slot prices, for the list's places from the third on.
std::vector<int> SlotPrices(const Ref<FactoryBuildData>& factory) {
  std::vector<int> prices;
  const Ref<Build_buliding> row = factory ? factory->localBuildingData : nullptr;
  if (!row) return prices;
  // Empty parts are dropped before counting, so "10__20" gives two prices, 10 and 20. A part that
  // is not a number keeps its place as 0.
  for (const std::string& price : Split(row->gold, '_', EmptyParts::kSkip))
    prices.push_back(TryParseInt(price).value_or(0));
  return prices;
}

// A plain function that needs no view object, so it can be handed to popups as a callback with
// kNoOwner.
void CloseFactoryView() { Game::UI()->CloseView("PlantView2"); }

// The saved-time label floats on its node and fades on its canvas group.
void KillSavedTimeTweens(const Handle<Node>& label) {
  // The two tweens have different targets, so killing those on the node alone would leave the fade
  // running on a label about to be reused.
  KillTweens(label);
  if (const auto group = label->Get<CanvasGroup>()) KillTweens(group);
}

}  // namespace

// Only queued and finished slots have something to show; any other state hides the widget and
// leaves its picture untouched. Queued slots get the cancel button and waiting text, finished ones
// the collect button.
void PlantView2BottomItem::SetData(Ref<FactoryFieldData> griddata, BakeryBoxState bakeryBoxState,
                                   const std::string& iconSprite) {
  _gridData = std::move(griddata);
  _boxState = bakeryBoxState;
  OnClick("BackGround/ImageNick", {this, &PlantView2BottomItem::OnNickBtnClick});
  OnClick("BackGround/ImageError", {this, &PlantView2BottomItem::OnErrorBtnClick});
  const bool queued = bakeryBoxState == ReadyState;
  const bool finished = bakeryBoxState == WaitingReceive || bakeryBoxState == GuideWaitingReceive;
  GetNode()->SetActive(queued || finished);
  if (!queued && !finished) return;
  LoadSprite(Find<Image>("BackGround/ImageIcon"), iconSprite);
  SelfSetActive(Find("BackGround/ImageError"), queued);
  SelfSetActive(Find("BackGround/TextWait"), queued);
  if (finished) {
    HandleGuideData();
  } else {
    SelfSetActive(Find("BackGround/ImageNick"), false);
  }
}

// Shows the collect button, except when the running guide's group is "dabaoxiang" and the slot
// holds item 1003. Then the button is hidden and comes back after one second.
void PlantView2BottomItem::HandleGuideData() {
  constexpr int kChestGoods = 1003;
  const Handle<Node> collect = Find("BackGround/ImageNick");
  SelfSetActive(collect, true);
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  if (!GuideRuns() || !guide || guide->Group != "dabaoxiang" ||
      _gridData->gridData->item_id != kChestGoods)
    return;
  SelfSetActive(collect, false);
  Timer::OpenOneTimerWithSecond(
      1, {this, [this] { SelfSetActive(Find("BackGround/ImageNick"), true); }});
}

// Asks to collect this slot; action runs when the reply arrives, not when the request is sent.
void PlantView2BottomItem::TryFinshOne(Callback<> action) {
  Actions()->SeverUpdateFieldState(_gridData, BoxBehave::Get, _gridData->gridData->item_id,
                                   GetNode()->Position(),
                                   {kNoOwner, [action](const auto&, const auto&) { action(); }});
}

void PlantView2BottomItem::OnNickBtnClick() {
  PlayNormalUIBtnSound();
  BasePlantBottom::CollectFrom(_gridData, GetNode()->Position());
}

// Cancels a queued recipe. The left panel is told to refresh only in the reply, so it does not
// redraw before the cancel has been answered.
void PlantView2BottomItem::OnErrorBtnClick() {
  PlayNormalUIBtnSound();
  Actions()->SeverUpdateFieldState(
      _gridData, BoxBehave::Repeal, _gridData->gridData->item_id, GetNode()->Position(),
      {kNoOwner, [](const auto&, const auto&) {
         Game::Event().Dispatch(LocalMessageType::RefreshPlantView2Left);
       }});
}

// Looks the nodes up on the first enable only. Entry 0 is the speed area and entries 1 to maxCount
// are the cells, while the cells' node names count from 0: entry 1 is ImageBottomItem0.
void PlantView2Bottom::OnEnable() {
  if (std::exchange(_looked, true)) return;
  _gridLst[0] = Find(kSpeedArea);
  for (int i = 0; i < maxCount; ++i)
    _gridLst[i + 1] = Find(Format("Image/BottomContent/ImageBottomItem{0}", i));
  OnClick(kSpeedButton, {this, &PlantView2Bottom::OnSpeedClick});
}

// Takes the list by value, so shortening it to maxCount does not touch the caller's own list.
FactoryFields PlantView2Bottom::Cut(FactoryFields fieldList) {
  if (fieldList.size() > maxCount) fieldList.resize(maxCount);
  return fieldList;
}

// Redraws the whole bar. Slots fill the cells in list order until the first locked one, which may
// offer a purchase; cells after it stay hidden.
void PlantView2Bottom::SetBottomGoods(FactoryFields fieldList, bool isNeedPlayParticle) {
  const FactoryFields slots = Cut(std::move(fieldList));
  const Ref<thornvale::PlantView2> view = PlantView2();
  const Ref<FactoryBuildData> factory = view ? view->FactoryBuildData() : nullptr;
  if (const auto skins = Find<SkinListViewCallBtn>("Image/SkinListViewCallBtn"); skins && factory)
    skins->InitCallBtn(SkinUseType::Building, view->GetRoot(), factory->cid, factory->buildID);
  StopCountDown();
  // Hiding everything first means a shorter list cannot leave cells from the previous draw on
  // screen, and an empty list leaves the bar blank.
  for (const Handle<Node>& node : _gridLst) SelfSetActive(node, false);
  if (!slots.empty()) SetActiveSpeed(IsProducing(slots.front()));
  const std::vector<int> prices = SlotPrices(factory);
  ShowBuffIcon();

  int cell = 0;
  bool show = true;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<FactoryFieldData>& slot = slots[i];
    // A producing front slot uses the speed area and no cell, so from here on the cell number
    // trails the list index. Slot index 3 then lands in cell 3, but in cell 4 when nothing is
    // being produced.
    if (i == 0 && IsProducing(slot)) {
      SetContentSpeed(slot);
      SelfSetActive(_gridLst.back(), false);
      continue;
    }
    const Handle<Node> node = Cell(++cell);
    SelfSetActive(node, show);
    if (!show) continue;
    if (slot->Is(LockState)) {
      show = false;
      // Prices start at the third place in the list. With prices 10 and 20, index 2 costs 10,
      // index 3 costs 20, and index 4 is past the end and hidden. For indexes 0 and 1 the place is
      // set to the list size, so they fail the same bounds test.
      const size_t place = i >= 2 ? i - 2 : prices.size();
      if (!Utility::IsMajorCityScene() || place >= prices.size()) {
        SelfSetActive(node, false);
        continue;
      }
      ShowLocked(cell, prices[place]);
      OnClick(Format("Image/BottomContent/ImageBottomItem{0}/AddButton", cell - 1),
              {this, [this, slot, price = prices[place]] {
                 PlayNormalUIBtnSound();
                 OnPayBtnClick(slot, price);
               }});
      continue;
    }
    // The particle belongs to the last open slot: the one before a locked slot or at the end of
    // the list. For unlocked, unlocked, locked, that is index 1, the slot a purchase has just
    // opened.
    const bool beforeLocked = i + 1 == slots.size() || slots[i + 1]->Is(LockState);
    ShowSlot(node, slot, isNeedPlayParticle && beforeLocked);
  }
  // The layout is rebuilt after the cells have been switched on or off, since their final
  // visibility decides the row's shape.
  RefreshBtnActive();
  BindGuideIds();
}

// The icon needs both an active buff id and a table row for it; if either is missing it stays
// hidden and no timer is attached.
void PlantView2Bottom::ShowBuffIcon() {
  const Handle<Node> icon = Find("Image/ImageSpeed/Root/BuffEffIcon");
  const auto gifts = Injected<IOperatingGiftImp>().Get();
  const std::optional<int> buff =
      gifts ? gifts->TryGetBuffID(MonthActivityType::Five) : std::nullopt;
  const Ref<FarmBuff_Data> row = buff ? FarmBuff_Data::Get(*buff) : nullptr;
  SelfSetActive(icon, row != nullptr);
  if (!row) return;
  LoadSprite(icon->Get<Image>(), row->BuffImageUrl);
  AddTimerComponent(Find("Image/ImageSpeed/Root/BuffEffIcon/Text"),
                    gifts->GetBuffTimeId(MonthActivityType::Five), true);
}

// Turns a cell into a buy button. The cell number counts from 1 and the node name from 0, hence
// the cell - 1.
void PlantView2Bottom::ShowLocked(int cell, int price) {
  const std::string path = Format("Image/BottomContent/ImageBottomItem{0}", cell - 1);
  SelfSetActive(Find(path + "/Bg"), false);
  SelfSetActive(Find(path + "/Particle"), false);
  SelfSetActive(Find(path + "/AddButton"), true);
  Find<Button>(path + "/AddButton")->interactable = true;
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>(path + "/AddButton/Text"), price);
}

// Draws an open slot. An unlocked, empty slot keeps its background but hides the product widget; a
// queued or finished one fills it.
void PlantView2Bottom::ShowSlot(Handle<Node> cell, const Ref<FactoryFieldData>& slot,
                                bool particle) {
  const auto find = [&](std::string_view child) { return ViewTools::FindByPath(cell, child); };
  SelfSetActive(find("AddButton"), false);
  SelfSetActive(find("Particle"), slot->Is(UnlockState) && particle);
  SelfSetActive(find("Bg"), true);
  const Handle<Node> widget = find("Bg/PlantView2BottomItem");
  if (slot->Is(UnlockState)) return SelfSetActive(widget, false);
  // The guide's finished state is drawn as the ordinary one. The widget therefore stores
  // WaitingReceive, the value tryMakeFinishOne looks for.
  const BakeryBoxState shown = slot->Is(GuideWaitingReceive) ? WaitingReceive : slot->State();
  if (shown != ReadyState && shown != WaitingReceive) return;
  widget->GetOrAdd<PlantView2BottomItem>()->SetData(slot, shown, SlotIcon(slot));
}

void PlantView2Bottom::SetActiveSpeed(bool isActive) {
  SelfSetActive(_gridLst[0], isActive);
  if (isActive && PlantView2()) RefreshBtnActive();
}

// Swaps the price text for the free text, and binds the speed button again on each call so the
// guide can find it under 4000.
void PlantView2Bottom::SetButtonSpeed4Free(bool isFree) {
  SelfSetActive(Find(std::string(kSpeedButton) + "/Text"), !isFree);
  SelfSetActive(Find(std::string(kSpeedButton) + "/TextFree"), isFree);
  if (const auto view = PlantView2())
    UIDataBinder::DynamicBindProxy(kCollectBinder, view->GetRoot(), Find(kSpeedButton));
}

void PlantView2Bottom::RefreshBtnActive() {
  if (const Handle<Node> content = Find("Image/BottomContent")) RebuildLayout(content);
}

// Binds the cells again after every redraw. The ids follow the cell's place on the bar and not the
// slot's index in the list, so a producing front slot shifts which slot an id points to.
void PlantView2Bottom::BindGuideIds() {
  const auto view = PlantView2();
  if (!view) return;
  for (int k = 1; k <= maxCount; ++k) {
    const std::string path = Format("Image/BottomContent/ImageBottomItem{0}", k - 1);
    if (const auto bg = Find(path + "/Bg"))
      UIDataBinder::DynamicBindProxy(kSlotBinder + k, view->GetRoot(), bg);
    if (const auto collect = Find(path + "/Bg/PlantView2BottomItem/BackGround/ImageNick"))
      UIDataBinder::DynamicBindProxy(kCollectBinder + k, view->GetRoot(), collect);
  }
}

// Full means no slot in the shown part of the list is unlocked and empty. Locked slots do not
// count as room, so producing, queued, locked is full. An empty list is also full.
bool PlantView2Bottom::IsFullSlot(const FactoryFields& fieldList) const {
  return std::ranges::none_of(Cut(fieldList),
                              [](const auto& slot) { return slot->Is(UnlockState); });
}

// Looks for WaitingReceive alone; a slot in the guide's own GuideWaitingReceive state does not
// count.
bool PlantView2Bottom::IsCanRecive(const FactoryFields& fieldList) const {
  return std::ranges::any_of(Cut(fieldList),
                             [](const auto& slot) { return slot->Is(WaitingReceive); });
}

// Collects the first finished slot shown on the bar. True means the request was sent, and action
// follows with the reply; on false, action is never called.
bool PlantView2Bottom::tryMakeFinishOne(Callback<> action) {
  for (int k = 1; k <= maxCount; ++k) {
    const auto widget = Find<PlantView2BottomItem>(
        Format("Image/BottomContent/ImageBottomItem{0}/Bg/PlantView2BottomItem", k - 1));
    // Open slots are drawn from the left, so the first missing or hidden widget ends the search.
    // An empty or locked cell has its widget or itself hidden.
    if (!widget || !widget->GetNode()->ActiveInTree()) return false;
    if (widget->BoxState() == WaitingReceive) {
      widget->TryFinshOne(std::move(action));
      return true;
    }
  }
  return false;
}

// Stops what would go on changing the bar by itself: the countdown, the particles and the tweens.
// Nodes are checked first because _gridLst is filled only by the first OnEnable.
void PlantView2Bottom::Clear() {
  StopCountDown();
  for (const Handle<Node>& node : _gridLst) {
    if (node) SelfSetActive(ViewTools::FindByPath(node, "Particle"), false);
  }
  if (const auto label = Find(kSavedTime)) KillSavedTimeTweens(label);
  KillTweens(this);
}

// Collects the front slot for the guide and does nothing unless that slot is in
// GuideWaitingReceive. The reply refreshes the right list before it announces the collected bread,
// so the guide moves on after the refresh message.
void PlantView2Bottom::GuideSpeed(const FactoryFields& fieldList) {
  if (fieldList.empty() || !fieldList.front()->Is(GuideWaitingReceive) || !GuideRuns()) return;
  const Ref<FactoryFieldData> first = fieldList.front();
  Actions()->SeverUpdateFieldState(
      first, BoxBehave::Get, first->gridData->item_id, GetNode()->Position(),
      {kNoOwner, [](const auto&, const auto&) {
         Game::Event().Dispatch(LocalMessageType::RefreshPlantView2Right);
         Game::Event().Dispatch(LocalMessageType::CC_GUIDE_PLANT_VIEW_Collect_Bread);
       }});
}

// Fills the speed area for the producing slot. Outside the guide it starts the real countdown; in
// the guide it shows fixed text and cost, and no clock runs.
void PlantView2Bottom::SetContentSpeed(Ref<FactoryFieldData> first) {
  _speeding = std::move(first);
  // Kept for the click handler, so a press is treated by the mode the button was drawn in even if
  // the guide has ended since.
  _guideWhenShown = GuideRuns();
  LoadSprite(Find<Image>("Image/ImageSpeed/Root/SpeedIcon"), SlotIcon(_speeding));
  SetButtonSpeed4Free(_guideWhenShown);
  const auto timeText = Find<Text>(kTimeText);
  if (_guideWhenShown) {
    if (!_speeding->Is(GuideProductState)) return SetContent(timeText, "");
    SetTips(timeText, "hint_guide_production");
    needConsumeDiamond = 1;
    Game::Data().ExpendDiscount->currencyDiamondDiscount(
        Find<Text>(std::string(kSpeedButton) + "/Text"), 1);
    // A cost of 1 shows a full bar and the free text; any other value shows a bar at one tenth and
    // the price.
    const int cost = Actions()->GuideShowCost;
    Find<Image>("Image/ImageSpeed/Root/ButtonDiamond/SpeedUpProcessBar")
        ->SetFillAmount(cost == 1 ? 1 : 0.1f);
    return SetButtonSpeed4Free(cost == 1);
  }
  _totalTime = TotalTime(_speeding);
  SetTimeTween(_speeding->GetCountDownTime(), true, _totalTime);
}

// Chooses how the countdown begins. The time saved is the recipe's plain time less the factory's:
// 100 against 80 saves 20.
void PlantView2Bottom::SetTimeTween(int time, bool isInit, float totalTime) {
  const Ref<Goods_goods> goods = PlantView2DataModule::GetGoodsByFieldData(_speeding);
  const float saved = goods ? goods->NeedTime - totalTime : 0;
  const Handle<Node> savedLabel = Find(kSavedTime);
  SelfSetActive(savedLabel, false);
  KillSavedTimeTweens(savedLabel);
  // The animation plays only when production has just begun, with the remaining time within 3 of
  // the total. At 79 of 80 the text runs from 99 down to 79; at 50 the plain countdown starts at
  // once.
  if (saved > 0 && std::abs(time - totalTime) < 3) {
    // The unbuffed time runs down to the real one within a second, and what was saved floats away.
    SetCountDown(time);
    const auto timeText = Find<Text>(kTimeText);
    TweenValue(
        saved + time, static_cast<float>(time), 1,
        {this,
         [timeText](float shown) { SetContent(timeText, ToTimeShowForSecond(std::round(shown))); }})
        ->SetTarget(this)
        ->OnComplete({this, [this, savedLabel, saved] { ShowTimeSaved(savedLabel, saved); }});
  } else if (isInit && !GuideRuns()) {
    SetCountDown(time);
    StartCountDown();
  }
}

// Runs once the run-down is over. The label takes two seconds to move to its end height, stays
// solid for the first and fades during the other.
void PlantView2Bottom::ShowTimeSaved(Handle<Node> label, float saved) {
  label->SetPosition(Find(kTimeText)->Position());
  SelfSetActive(label, true);
  SetContent(label->Get<Text>(), "-" + ToTimeShowForSecond(saved));
  TweenLocalMoveY(label, 50, 2)->OnComplete({this, [label] { SelfSetActive(label, false); }});
  if (const auto group = label->Get<CanvasGroup>()) {
    // An earlier fade may have left the group at 0, so the alpha is restored before the label is
    // shown again.
    group->alpha = 1;
    TweenFade(group, 0, 1)->SetDelay(1);
  }
  // The ticking starts only now because the run-down was writing to the same time text until this
  // point.
  StartCountDown();
}

// Shows one moment of the countdown: text, price, bar and any open purchase popup are all worked
// out from the same remaining time.
void PlantView2Bottom::SetCountDown(int time) {
  SetContent(Find<Text>(kTimeText), ToTimeShowForSecond(time));
  needConsumeDiamond = Utility::GetDiamondCountByTime(Utility::kFarmSpeedUp, time).count;
  Game::Data().ExpendDiscount->currencyDiamondDiscount(
      Find<Text>(std::string(kSpeedButton) + "/Text"), needConsumeDiamond);
  // With 20 left of 80 the bar is 1 - 20 / 80, or 0.75 full. _totalTime is a float, so the
  // division keeps its fraction.
  if (_totalTime > 0)
    Find<Image>("Image/ImageSpeed/Root/ButtonDiamond/SpeedUpProcessBar")
        ->SetFillAmount(1 - time / _totalTime);
  // The popup may stay open while time passes, so each tick passes it the new price.
  if (buyCommonView)
    buyCommonView->RefreshCurrency(needConsumeDiamond, {this, [this] { buyCommonView = nullptr; }});
  if (time < 1) return MakeFinish();
  mProductTime = time;
}

void PlantView2Bottom::StartCountDown() {
  StopCountDown();
  StartCoroutine(kCountDown, OnDelayCallComplete());
}

void PlantView2Bottom::StopCountDown() { CoroutineManager::DestroyCoroutine(kCountDown); }

// Waits a second before its first update because the caller has already drawn the current time. It
// ends when the bar is hidden or the time falls below 1.
Task<> PlantView2Bottom::OnDelayCallComplete() {
  do {
    co_await Delay(1);
    if (!GetNode()->ActiveInTree() || !_speeding) co_return;
    // The time is read from the slot on every tick instead of being counted down here, so a late
    // tick does not make the display drift.
    mProductTime = _speeding->GetCountDownTime();
    SetCountDown(mProductTime);
  } while (mProductTime >= 1);
}

// Reached when the time runs out, or from the speed button in the guide. In the guide no reply is
// awaited: the slot is marked finished and the bar redrawn at once.
void PlantView2Bottom::MakeFinish() {
  StopCountDown();
  mProductTime = 0;
  // Outside the guide the slot's own timer ends it, and the view redraws on the reply.
  if (!GuideRuns() || !_speeding) return;
  _speeding->SetState(WaitingReceive);
  const std::string& sid = _speeding->buildingID;
  // The guide's picture is built by hand: the finished product, one free slot and two locked ones.
  // With no slot producing, the redraw also hides the speed area.
  SetBottomGoods(
      {MakeRef<FactoryFieldData>(sid, 1, WaitingReceive, _speeding->gridData->item_id),
       MakeRef<FactoryFieldData>(sid, 2, UnlockState), MakeRef<FactoryFieldData>(sid, 3, LockState),
       MakeRef<FactoryFieldData>(sid, 4, LockState)},
      false);
}

// Three ways on: the guide's staged finish, a free finish when the price is 0, and otherwise a
// popup that asks before paying.
void PlantView2Bottom::OnSpeedClick() {
  PlayNormalUIBtnSound();
  if (!_speeding) return;
  const Vec3 from = Find(kSpeedButton)->Position();
  if (_guideWhenShown) {
    // A production that is not the guide's own was drawn without a time, and pressing the button
    // finishes it locally without a request.
    if (!_speeding->Is(GuideProductState)) {
      StopCountDown();
      return MakeFinish();
    }
    // This is the same GuideShowCost that SetContentSpeed drew: 2 has its own behaviour, and every
    // other value takes the ordinary guide one.
    const BoxBehave behave = Actions()->GuideShowCost == 2 ? BoxBehave::GuiPayForTimerEndCost1
                                                           : BoxBehave::GuidePayForTimerEnd;
    return Actions()->SeverUpdateFieldState(_speeding, behave, _speeding->gridData->item_id, from);
  }
  if (needConsumeDiamond == 0) {
    StopCountDown();
    return Actions()->SeverUpdateFieldState(_speeding, BoxBehave::PayForTimerEnd,
                                            _speeding->gridData->item_id, from);
  }
  const std::optional<PropInfo> product =
      Goods_goods::Get(_speeding->gridData->item_id)
          ? GetRewardInfo(*Goods_goods::Get(_speeding->gridData->item_id))
          : std::nullopt;
  // The popup opens with the price of this moment. Its reference is kept so that SetCountDown can
  // update it, and is dropped when the popup closes.
  BuyCommonViewData data{.title = Game::Localize("54"),
                         .desc = Game::Localize("53"),
                         .buttondes = std::to_string(needConsumeDiamond),
                         .iconPath = product ? product->GetIcon() : std::string(),
                         .buyid = product ? product->GetPropId() : 0,
                         .buttonHandlerAction = {this, [this](int) { ConfirmSpeedUp(); }},
                         .jumpAction = {kNoOwner, &CloseFactoryView},
                         .functionEnum = BtnFunctionEnum::ConsumeDiamond,
                         .isSkipFun = true,
                         .closeCallBackAction = {this, [this] { buyCommonView = nullptr; }}};
  BuyCommonMng::ShowBuyCommonUI(
      data, {this, [this](Ref<BuyCommonView> popup) { buyCommonView = std::move(popup); }});
}

// Uses needConsumeDiamond as the last tick left it, not as it was when the popup opened, so
// waiting in the popup lowers what is paid. Too few diamonds leads to the tip, and nothing is
// sent.
void PlantView2Bottom::ConfirmSpeedUp() {
  const int need =
      Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, needConsumeDiamond);
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < need)
    return Tip::CommonDiamondTip(need, {kNoOwner, &CloseFactoryView});
  PlayUISound("1039");
  // Stopped before sending, so no further tick changes the price or ends the production while the
  // request is on its way.
  StopCountDown();
  SendSpeedUp(need);
}

// The price has already been discounted by the caller and goes along as the assets to pay.
void PlantView2Bottom::SendSpeedUp(int diamonds) {
  if (!_speeding) return;
  Actions()->SeverUpdateFieldState(_speeding, BoxBehave::PayForTimerEnd,
                                   _speeding->gridData->item_id, Vec3(0), {}, false,
                                   {CurrencyAssets(CurrencyType::Di, diamonds)});
}

// Offers a locked slot for sale; purchases are closed while the guide runs. The popup shows the
// full price, while the balance check and the payment use the discounted one.
void PlantView2Bottom::OnPayBtnClick(Ref<FactoryFieldData> field, int needDiamond) {
  if (GuideRuns()) return;
  const Ref<thornvale::PlantView2> view = PlantView2();
  const Ref<FactoryBuildData> factory = view ? view->FactoryBuildData() : nullptr;
  if (!factory || !factory->localBuildingData) return;
  const int discount = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, needDiamond);
  const bool enough = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) >= discount;
  const auto bought = [this, field, discount, enough](int) {
    if (!enough) return Tip::CommonDiamondTip(discount, {kNoOwner, &CloseFactoryView});
    Game::Storage()->UserSave(StorageTag::FactoryAddFieldGuide, true);
    // The new slot appears only when the reply brings an updated factory. That redraw asks for the
    // particle, which marks the slot just opened.
    Actions()->SeverUpdateFieldState(field, BoxBehave::Unlock, 0, Vec3(0),
                                     {this,
                                      [this](const auto&, const Ref<FactoryBuildData>& updated) {
                                        if (updated) SetBottomGoods(updated->fieldList, true);
                                      }},
                                     false, {CurrencyAssets(CurrencyType::Di, discount)});
  };
  BuyCommonMng::ShowBuyCommonUI({.title = TileCfg::Instance().GetName(factory->cid),
                                 .desc = Game::Localize(factory->localBuildingData->Des),
                                 .buttondes = std::to_string(needDiamond),
                                 .iconPath = factory->localBuildingData->Icon,
                                 .buttonHandlerAction = {this, bought},
                                 .functionEnum = BtnFunctionEnum::ConsumeDiamond,
                                 .isSkipFun = false});
}

}  // namespace thornvale
