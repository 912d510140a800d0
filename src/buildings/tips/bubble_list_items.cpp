/*
 * Shows the items of the collect bubble and turns taps on them into collecting or speeding up. A
 * factory item is filled by SetData, which draws the slot's state and, while it produces, starts a
 * routine that redraws the time and ring every second. Its tap reads the slot's state afresh and
 * either offers to finish for diamonds or collects. A pasture item has no countdown, only a timer
 * that locks out repeated taps until the reply or the timeout.
 */
#include "buildings/tips/bubble_list_items.h"

#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "core/data_manager.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/guide_data_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/row_costs.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/tween/ui_tweener.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// Shorter than the one-second step of the countdown, so the ring comes to rest before it moves
// again.
constexpr float kRingSeconds = 0.7f;
constexpr float kTapLockSeconds = 2;
constexpr const char* kRing = "TimeCircleBG/TimeAmountImage";
constexpr const char* kTimeText = "TimeImage/timeText";

BakeryBoxState StateOf(const FactoryFieldData& slot) {
  return static_cast<BakeryBoxState>(slot.gridData->cow_state);
}

// The goods' own production icon wins; without one the icon of its reward is used, and with
// neither the result is an empty string.
std::string ProductIcon(const FactoryFieldData& slot) {
  const auto goods = Goods_goods::Get(slot.gridData->item_id);
  if (!goods->ProductionIcon.empty()) return goods->ProductionIcon;
  const std::optional<PropInfo> reward = GetRewardInfo(*goods);
  return reward ? reward->GetIcon() : "";
}

// Asks the server to end the production. Empty payAssets means that nothing is paid, as for a
// price of 0.
void FinishNow(const Ref<FactoryFieldData>& slot, std::vector<Ref<protos::Assets>> payAssets,
               PlantView2DataModule::OnReply done = {}) {
  PlantView2DataModule::Get()->SeverUpdateFieldState(slot, BoxBehave::PayForTimerEnd,
                                                     slot->gridData->item_id, Vec3(0),
                                                     std::move(done), false, std::move(payAssets));
}

// Runs when the purchase is confirmed, so both the slot's state and the balance are checked at
// that moment. Too few diamonds lead to the diamond tip and nothing is sent.
void BuySpeedUp(const Ref<FactoryFieldData>& slot, int diamonds,
                PlantView2DataModule::OnReply done) {
  // The slot may have finished while the question was open.
  if (StateOf(*slot) != BakeryBoxState::ProductState) return;
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < diamonds) {
    return Tip::CommonDiamondTip(diamonds);
  }
  FinishNow(slot, {AssetsToProto(AssetsEntry::OfCurrency(CurrencyType::Di, diamonds))},
            std::move(done));
}

}  // namespace

void RedItemList_FactoryItemScript::Awake() {
  for (const char* part : {"iconImage", "TimeCircleBG", "ImageBG", "foodRoot"}) {
    SetOnClick(Find<Button>(part), {this, &RedItemList_FactoryItemScript::IconHandler});
  }
}

void RedItemList_FactoryItemScript::OnEnable() {
  // A pooled item can be enabled before its first SetData, when there is no slot to read yet.
  if (redtipdata.fieldata && IsProducing()) StartCountdown();
}

void RedItemList_FactoryItemScript::OnDisable() { KillTweens(this); }

void RedItemList_FactoryItemScript::SetData(const RedTipFactoryData& data) {
  // The old routine reads redtipdata at every step and would go on counting with the new slot's
  // data.
  StopRoutines();
  redtipdata = data;
  const FactoryFieldData& slot = *data.fieldata;
  LoadSprite(Find<Image>("iconImage"), ProductIcon(slot), false);
  data.factoryBuildData->buildingmodel = BuildingUtils::GetBuildingModelBySid(data.build_sid);
  const bool producing = IsProducing();
  ShowFace(producing);
  // The bounce draws the eye to a product that can be collected, so it rests during production.
  if (const auto bounce = Get<UITweener>()) bounce->SetEnabled(!producing);
  if (!producing) return;

  const int secondsLeft = slot.GetCountDownTime();
  alltime = data.factoryBuildData->GetAllTime(slot.gridData->item_id, data.build_sid);
  Find<Text>(kTimeText)->SetText(ToTimeShowForSecond(secondsLeft));
  Find<Image>(kRing)->SetFillAmount(Progress(secondsLeft));
  // The time may be over while the slot's state still says it is producing. The finished face is
  // shown at once, and StartCountdown then starts nothing because no seconds are left.
  if (secondsLeft < 1) ShowTimeUp();
  StartCountdown();
}

bool RedItemList_FactoryItemScript::IsProducing() const {
  const BakeryBoxState state = StateOf(*redtipdata.fieldata);
  return state == BakeryBoxState::ProductState || state == BakeryBoxState::GuideProductState;
}

// While producing, the ring and time show. Otherwise exactly one background shows, foodRoot for a
// food building and ImageBG for the others.
void RedItemList_FactoryItemScript::ShowFace(bool producing) {
  const bool isFood = BuildingUtils::IsFoodBuilding(redtipdata.build_cid);
  Find("TimeCircleBG")->SetActive(producing);
  Find("TimeImage")->SetActive(producing);
  Find("foodRoot")->SetActive(!producing && isFood);
  Find("ImageBG")->SetActive(!producing && !isFood);
}

// In the guide's local mode no reply will come to have the bubble filled again.
void RedItemList_FactoryItemScript::ShowTimeUp() {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) ShowFace(false);
}

// The filled share of the ring: with alltime 60 and 15 seconds left, 1 - 15 / 60 = 0.75. The
// division is not cut to whole numbers because alltime is a float. An unknown total of 0 gives a
// full ring instead of a division by zero.
float RedItemList_FactoryItemScript::Progress(int secondsLeft) const {
  return alltime > 0 ? 1 - secondsLeft / alltime : 1;
}

void RedItemList_FactoryItemScript::StartCountdown() {
  if (IsRunning() && redtipdata.fieldata->GetCountDownTime() > 0)
    StartRoutine(waiteforsecondsUpdate());
}

// Waits before the first redraw, since SetData has already drawn the current second. It asks the
// slot for the time at each step instead of subtracting, so a late step does not add up to an
// error. The step that reaches 0 is still drawn before the face changes.
Task<> RedItemList_FactoryItemScript::waiteforsecondsUpdate() {
  const Handle<Image> ring = Find<Image>(kRing);
  int secondsLeft = 0;
  do {
    co_await Delay(1);
    secondsLeft = redtipdata.fieldata->GetCountDownTime();
    Find<Text>(kTimeText)->SetText(ToTimeShowForSecond(secondsLeft));
    // Ends the last ring movement so that two tweens never set the same fill. It finds them by
    // target, which is why the new tween is given this item as its target.
    KillTweens(this);
    TweenValue(ring->FillAmount(), Progress(secondsLeft), kRingSeconds,
               {this, [ring](float fill) { ring->SetFillAmount(fill); }})
        ->SetTarget(this);
  } while (secondsLeft > 0);
  ShowTimeUp();
}

// Taps are ignored during a guide. The state is read at the tap, so a slot that finished since it
// was drawn is collected, not sped up. In GuideProductState a tap does nothing.
void RedItemList_FactoryItemScript::IconHandler() {
  if (Game::Guide()->HasGoingGuide()) return;
  const BakeryBoxState state = StateOf(*redtipdata.fieldata);
  if (state == BakeryBoxState::ProductState) {
    OfferSpeedUp();
  } else if (state == BakeryBoxState::WaitingReceive ||
             state == BakeryBoxState::GuideWaitingReceive) {
    // Collecting fills the bubble again, this item included.
    const RedTipFactoryData slot = redtipdata;
    PlantView2DataModule::Get()->SeverUpdateFieldState(slot, GetNode()->Position(), slot.build_sid);
  }
}

void RedItemList_FactoryItemScript::OfferSpeedUp() {
  const Ref<FactoryFieldData> slot = redtipdata.fieldata;
  const int price =
      Utility::GetDiamondCountByTime(Utility::kFarmSpeedUp, slot->GetCountDownTime()).count;
  // Nothing to pay means nothing to confirm: the slot is finished directly and the countdown
  // stopped.
  if (price == 0) {
    FinishNow(slot, {});
    return StopRoutines();
  }
  if (Game::UI()->IsOpened("PlantView2")) return;
  const int toPay = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, price);
  const auto texts = Game::LocalizationService();
  BuyCommonMng::ShowBuyCommonUI({
      .title = texts->GetRawString("54"),
      .desc = texts->GetRawString("53"),
      .buttondes = std::to_string(price),
      .iconPath = ProductIcon(*slot),
      .buttonHandlerAction =
          {kNoOwner,
           [slot, toPay, stop = PlantView2DataModule::OnReply(this, [this] { StopRoutines(); })] {
             BuySpeedUp(slot, toPay, stop);
           }},
      .functionEnum = BtnFunctionEnum::ConsumeDiamond,
      .isSkipFun = false,
  });
}

void RedItemList_ItemScript::Awake() {
  for (const char* part : {"iconImage", "ImageBG"}) {
    SetOnClick(Find<Button>(part), {this, &RedItemList_ItemScript::IconHandler});
  }
}

void RedItemList_ItemScript::SetData(const std::string& path, const RedTipData& data) {
  // The lock is for one product; a pooled item comes back for others.
  if (data.build_sid != redtipdata.build_sid || data.field_index != redtipdata.field_index) {
    cdFinishFun();
  }
  redType = path;
  redtipdata = data;
  LoadSprite(Find<Image>("iconImage"), data.itemdata->localItemData->icon);
}

void RedItemList_ItemScript::IconHandler() {
  if (Game::Guide()->HasGoingGuide()) return;
  // Checked before the lock is set, so that a tap refused for a full warehouse does not block the
  // next one. Products that do not count towards the warehouse pass.
  if (redtipdata.itemdata->localItemData->isWareHouseCount == 1 &&
      WareHouseSpace::WareHouseIsFull())
    return;
  // A nonzero id is the lock. It opens after 2 seconds or when cdFinishFun is called for the
  // reply, whichever comes first.
  if (timerid != 0) return;
  timerid =
      Timer::OpenOneTimerWithSecond(kTapLockSeconds, {this, &RedItemList_ItemScript::cdFinishFun});
  // Items of other paths take the lock but send no request from here.
  if (redType != RedConst::farm_cow) return;
  const RedTipData field = redtipdata;
  Injected<IFeedCowDataModule>()->RedSeverUpdateFieldState(
      field, Vec2(Find("iconImage")->Position()), {this, &RedItemList_ItemScript::cdFinishFun});
}

// Opens the lock for the timeout, the reply, a refill with another product and the item's end
// alike. Setting the id to 0 makes a repeated call harmless to the state.
void RedItemList_ItemScript::cdFinishFun() { Timer::CloseOneTimer(std::exchange(timerid, 0)); }

}  // namespace thornvale
