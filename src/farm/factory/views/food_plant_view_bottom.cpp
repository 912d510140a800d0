/*
 * Runs the one-slot panel of a food factory and, by overriding parts of it, that of a resource
 * factory. SetBottomGoods hands over a slot, whose state picks the visible nodes and, while goods
 * are being made, sets the timer id that Update reads for the bar and the diamond price. The
 * button handlers work from the state, slot and price kept by those steps and send the action
 * through PlantView2DataModule. The panel does not change the slot itself; it redraws when the
 * view gives it the list again.
 */
#include "farm/factory/views/food_plant_view_bottom.h"

#include <stdexcept>

#include "buildings/skins/skin_list_view_call_btn.h"
#include "core/coroutine_manager.h"
#include "core/data_manager.h"
#include "core/event_subscriber.h"
#include "core/timer.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "farm/asset_messages.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/plant_view2.h"
#include "farm/farm_analytics.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Goods.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;

Ref<PlantView2DataModule> Actions() { return PlantView2DataModule::Get(); }

// The guide's state counts as well as the ordinary one, so a slot that the guide works on gets the
// same nodes and buttons.
bool IsFinished(BakeryBoxState state) {
  return state == WaitingReceive || state == GuideWaitingReceive;
}
bool IsProducing(BakeryBoxState state) {
  return state == ProductState || state == GuideProductState;
}

// Empty both when no goods row is found for the slot and when the row gives no reward, so each
// caller checks before it reads an icon or a count.
std::optional<PropInfo> ProductOf(const Ref<FactoryFieldData>& slot) {
  const Ref<Goods_goods> goods = PlantView2DataModule::GetGoodsByFieldData(slot);
  return goods ? GetRewardInfo(*goods) : std::nullopt;
}

void CloseFactoryView() { Game::UI()->CloseView("PlantView2"); }

}  // namespace

void FoodPlantViewBottom::OnEnable() {
  // The first run sets the flag, so a later enable of the same panel does not attach the handlers
  // a second time.
  if (std::exchange(_wired, true)) return;
  OnClick("receiveBtn", {this, &FoodPlantViewBottom::OnReceiveBtnClicked});
  OnClick("speedBtn", {this, &FoodPlantViewBottom::OnSpeedBtnClicked});
}

void FoodPlantViewBottom::SetBottomGoods(FactoryFields fieldList, bool) {
  const Ref<thornvale::PlantView2> view = PlantView2();
  const auto factory = view ? view->FactoryBuildData() : nullptr;
  // PlantView2::ChooseBottom sets the parent before the slots come in, which is what makes the
  // view available here. Without a parent the skin button is skipped and the slot is still shown.
  if (const auto skins = Find<SkinListViewCallBtn>("SkinListViewCallBtn"); skins && factory)
    skins->InitCallBtn(SkinUseType::Building, view->GetRoot(), factory->cid, factory->buildID);
  if (fieldList.empty()) return;
  ShowSlot(fieldList.front());
}

void FoodPlantViewBottom::ShowSlot(const Ref<FactoryFieldData>& slot) {
  _curBoxState = slot->State();
  _curFactoryFieldData = slot;
  ShowOrHideMultipleRoot(_curBoxState);
  // Zeroed before the state is looked at: only ShowProducing sets it again, so Update stays idle
  // for an empty or finished slot.
  _timer = 0;
  const std::optional<PropInfo> product = ProductOf(slot);
  const std::string icon = product ? product->GetIcon() : std::string();
  // An idle food slot shows a full bar; the resource panel empties its bar instead.
  if (_curBoxState == UnlockState) SetProgress(1);
  if (IsProducing(_curBoxState)) ShowProducing(slot, icon);
  if (IsFinished(_curBoxState)) {
    SetProgress(1);
    LoadSprite(Find<Image>("itemIcon"), icon);
  }
  // Comes last, because ShowOrHideMultipleRoot has just switched the timer and the speed-up button
  // on for a producing slot.
  HideTimeInGuide();
}

void FoodPlantViewBottom::ShowProducing(const Ref<FactoryFieldData>& slot,
                                        const std::string& icon) {
  LoadSprite(Find<Image>("itemIcon"), icon);
  LoadSprite(Find<Image>("currencyIcon"),
             UIUtil::GetItemIcon(AssetsEntry::OfCurrency(CurrencyType::Di, 0)));
  const auto factory = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(slot->buildingID);
  // A factory that is not found leaves the total at 0; Update then leaves the bar alone and does
  // not divide by it.
  _totalTime = factory ? factory->GetAllTime(slot->gridData->item_id) : 0;
  _timer = slot->timerID;
  if (const auto label = Find<TimerComponent>("timerComponent")) label->SetTimer(_timer, {}, 0, 0);
}

void FoodPlantViewBottom::HideTimeInGuide() {
  if (!GuideRuns()) return;
  SelfSetActive(Find("timerRoot"), false);
  SelfSetActive(Find("speedBtnRoot"), false);
}

void FoodPlantViewBottom::ShowOrHideMultipleRoot(BakeryBoxState state) {
  // These two states have no look of their own here, so the nodes keep what the last state gave
  // them.
  if (state == LockState || state == ReadyState) return;
  SelfSetActive(Find("itemRoot"), state != UnlockState);
  SelfSetActive(Find("timerRoot"), IsProducing(state));
  SelfSetActive(Find("speedBtnRoot"), IsProducing(state));
  SelfSetActive(Find("finishedToggle"), IsFinished(state));
  SelfSetActive(Find("completeRoot"), IsFinished(state));
  SelfSetActive(Find("idleRoot"), state == UnlockState);
}

void FoodPlantViewBottom::SetProgress(float value) {
  if (const auto slider = Find<Slider>("slider")) slider->SetValueSilently(value);
}

void FoodPlantViewBottom::Update() {
  // A zero id means that nothing is being made. Once the timer has ended the updates stop too, and
  // the panel waits for the next SetBottomGoods.
  if (_timer <= 0 || !Timer::IsTimerOpen(_timer)) return;
  const float remain = Timer::GetRemainTimeToFloat(_timer);
  // The bar fills as the time runs down: 30 seconds left of 120 give 1 - 30 / 120 = 0.75.
  if (_totalTime > 0) SetProgress(1 - remain / _totalTime);
  // Priced by whole seconds, so 12.9 counts as 12. The count is stored on every frame for the
  // speed-up button, while the text and the icon are touched only when the text differs.
  const DiamondCount price =
      Utility::GetDiamondCountByTime(Utility::kFarmSpeedUp, static_cast<int>(remain));
  _needConsumeDiamond = price.count;
  if (price.text == _currencyValue) return;
  SetCurrencyText(price.text);
  // In its last seconds the speed-up costs nothing, and a diamond beside "Free" read as a cost.
  SelfSetActive(Find("currencyIcon"), price.count >= 1);
}

void FoodPlantViewBottom::SetCurrencyText(const std::string& text) {
  if (text == _currencyValue) return;
  _currencyValue = text;
  SetContent(Find<Text>("currencyText"), text);
}

// Full means that no slot is in UnlockState, so an empty list counts as full too.
bool FoodPlantViewBottom::IsFullSlot(const FactoryFields& fieldList) const {
  return std::ranges::none_of(fieldList, [](const auto& slot) { return slot->Is(UnlockState); });
}

bool FoodPlantViewBottom::IsCanRecive(const FactoryFields&) const { return false; }

bool FoodPlantViewBottom::tryMakeFinishOne(Callback<> action) {
  // Goods finished for the guide are refused here, though the collect button accepts them.
  if (_curBoxState != WaitingReceive || !_curFactoryFieldData) return false;
  // The caller's action runs in the reply callback; true means only that the collect was handed to
  // the data module.
  Actions()->SeverUpdateFieldState(_curFactoryFieldData, BoxBehave::Get,
                                   _curFactoryFieldData->gridData->item_id, GetNode()->Position(),
                                   {kNoOwner, [action](const auto&, const auto&) { action(); }});
  return true;
}

// Puts the slot, timer and price back to their starting values, so a panel kept for the next
// opening holds nothing of the last one. The title background stays until SetTitle swaps it.
void FoodPlantViewBottom::Clear() {
  _timer = 0;
  _totalTime = 0;
  _needConsumeDiamond = 0;
  _currencyValue.clear();
  _curFactoryFieldData = nullptr;
  _curBoxState = LockState;
}

void FoodPlantViewBottom::SetTitle(int name) {
  // The panel is reused between factories of one kind, so without this release a second background
  // would be added beside the first.
  if (_bg) ReleaseItem(std::exchange(_bg, {}));
  const std::string path = Format("prefab/ui/plant/{0}", name < 1 ? 100002 : name);
  _bg = AddItem(path, Find("BgRoot"));
}

void FoodPlantViewBottom::OnReceiveBtnClicked() {
  PlayNormalUIBtnSound();
  if (IsFinished(_curBoxState) && _curFactoryFieldData)
    CollectFrom(_curFactoryFieldData, GetNode()->Position());
}

void FoodPlantViewBottom::OnSpeedBtnClicked() {
  PlayNormalUIBtnSound();
  if (!IsProducing(_curBoxState) || !_curFactoryFieldData) return;
  // A zero price needs no question: the speed-up goes out at once with no payment attached.
  if (_needConsumeDiamond == 0) {
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::FactoryCountDownTime);
    Actions()->SeverUpdateFieldState(_curFactoryFieldData, BoxBehave::PayForTimerEnd,
                                     _curFactoryFieldData->gridData->item_id,
                                     GetNode()->Position());
    return ReportSpeedUp();
  }
  const std::optional<PropInfo> product = ProductOf(_curFactoryFieldData);
  // The question shows the price at the moment it opens. ConfirmSpeedUp reads the price again, and
  // Update may have changed it by then.
  BuyCommonMng::ShowBuyCommonUI({.title = Game::Localize("54"),
                                 .desc = Game::Localize("53"),
                                 .buttondes = std::to_string(_needConsumeDiamond),
                                 .iconPath = product ? product->GetIcon() : std::string(),
                                 .buttonHandlerAction = {this, [this](int) { ConfirmSpeedUp(); }},
                                 .functionEnum = BtnFunctionEnum::ConsumeDiamond,
                                 .isSkipFun = true});
}

// The question stays open while the time runs on: goods that finished meanwhile have nothing left
// to speed up, and the server would refuse to.
void FoodPlantViewBottom::ConfirmSpeedUp() {
  if (!IsProducing(_curBoxState) || !_curFactoryFieldData) return;
  // The discount is applied once, and the result serves both the balance check and the payment, so
  // the two agree.
  const int need =
      Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, _needConsumeDiamond);
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < need)
    return Tip::CommonDiamondTip(need, {kNoOwner, &CloseFactoryView});
  PlayUISound("1039");
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::FactoryCountDownTime);
  // Nothing is deducted here: the diamonds go along as the request's payment list.
  Actions()->SeverUpdateFieldState(_curFactoryFieldData, BoxBehave::PayForTimerEnd,
                                   _curFactoryFieldData->gridData->item_id, Vec3(0), {}, false,
                                   {CurrencyAssets(CurrencyType::Di, need)});
  ReportSpeedUp();
}

void FoodPlantViewBottom::ReportSpeedUp() const {
  const int goodsId = _curFactoryFieldData->gridData->item_id;
  Game::Sdk()->AnalyticsTrigger(AE_Restaurant_Feed{
      .Feed_type = FeedType(AE_Restaurant_Feed_Type::SpeedUp, "_加速"),
      .Feed_Content = Format("{0}_{1}", goodsId, UIUtil::GetGoodsName(goodsId))});
}

void PlantViewResourceBottom::OnEnable() {
  // The base OnEnable is not called, so receiveBtn and speedBtn get no handlers from this class
  // and the background button stands for both.
  OnClick("bgButton", {this, &PlantViewResourceBottom::bgButtonHandler});
}

// Each handler checks the state itself, and no state is both finished and producing, so a tap does
// what fits the slot and an idle slot ignores it.
void PlantViewResourceBottom::bgButtonHandler() {
  OnReceiveBtnClicked();
  OnSpeedBtnClicked();
}

void PlantViewResourceBottom::SetBottomGoods(FactoryFields fieldList, bool) {
  // Exactly one slot is accepted: an empty list throws as well, since the first slot is read right
  // after.
  if (fieldList.size() != 1)
    throw std::out_of_range("Food plant field data is out of range. it must less or equal 1");
  const Ref<FactoryFieldData>& slot = fieldList.front();
  _curBoxState = slot->State();
  _curFactoryFieldData = slot;
  ShowOrHideMultipleRoot(_curBoxState);
  _timer = 0;
  ShowSlot(slot);
  HideTimeInGuide();
}

void PlantViewResourceBottom::ShowSlot(const Ref<FactoryFieldData>& slot) {
  const std::optional<PropInfo> product = ProductOf(slot);
  const Handle<Node> count = Find("productNumText");
  // Hidden first, so the early return for an empty slot leaves no old count in sight.
  SelfSetActive(count, false);
  // An empty slot names no product, and its bar must not keep the fill of what was collected.
  if (_curBoxState == UnlockState) SetProgress(0);
  if (!product || product->GetCount() <= 0) return;
  SelfSetActive(count, true);
  SetContent(Find<Text>("productNumText/Text"), product->GetCount());
  if (IsProducing(_curBoxState)) ShowProducing(slot, product->GetIcon());
  if (IsFinished(_curBoxState)) {
    SetProgress(1);
    LoadSprite(Find<Image>("itemIcon"), product->GetIcon());
  }
}

// Looks for the same state that tryMakeFinishOne accepts; the guide's finished state is left out
// of both.
bool PlantViewResourceBottom::IsCanRecive(const FactoryFields& fieldList) const {
  return std::ranges::any_of(fieldList, [](const auto& slot) { return slot->Is(WaitingReceive); });
}

// The bar of this panel is a filled image and not a Slider, so the shared code reaches it through
// this override.
void PlantViewResourceBottom::SetProgress(float value) {
  if (const auto bar = Find<Image>("slider")) bar->SetFillAmount(value);
}

}  // namespace thornvale
