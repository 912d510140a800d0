/*
 * Runs the countdown tag over buildings that stay only for a limited time, and holds the price,
 * reward and unlock helpers of LimitedTimeTagParts. ShowBuildingLimitedTag opens a tag or reuses
 * the one whose id is stored in the building's data; from then on OnUpdate refreshes the text and
 * ring until the time is gone. HideBuildingTag then disposes of the data, can remove the building
 * and hides the tag. The stored entitySerialId is the link from data to tag, by which a shown tag
 * is found again.
 */
#include "buildings/tags/building_limited_time_tag.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/tags/tag_tools.h"
#include "buildings/timed_building_data.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/BuildingLock.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/time_ex.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"
#include "world/regions/building_un_lock.h"

namespace thornvale {
namespace {

constexpr const char* kTemplate = LimitedTimeTagParts::kTimedTemplate;
constexpr char kNoLimit[] = "-1";
constexpr int kPay = 11;
constexpr int kAdvert = 12;
constexpr int kFree = 13;
constexpr int kRedBelowSeconds = 900;
constexpr float kRingSeconds = 0.1f;

// Data without a lock tile, or with a typeParam of "-1", has no countdown, so the show and hide
// functions below pass it over.
bool Timed(const BuildingLimitedTimeData& data) {
  return data.buildinglockTile && data.buildinglockTile->typeParam != kNoLimit;
}

}  // namespace

// For diamonds, the check for enough goes through the discount data with the full count, while
// shown is the count after discount. Items and other currencies compare the stock with the full
// count. An asset of another type keeps the defaults of Price for have and enough.
LimitedTimeTagParts::Price LimitedTimeTagParts::PriceOf(const AssetsEntry& cost) {
  Price price{.shown = cost.count};
  if (cost.type == AssetsType::Item) {
    price.have = Game::DataItem()->getItemNumById(cost.id);
    price.enough = price.have >= cost.count;
  } else if (cost.type == AssetsType::Currency && cost.id == static_cast<int>(CurrencyType::Di)) {
    const auto& discounts = *Game::Data().ExpendDiscount;
    price.have = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di);
    price.enough = discounts.isEnoughNeedDiamond(cost.count);
    price.shown = discounts.GetDiscountAfter(CurrencyType::Di, cost.count);
  } else if (cost.type == AssetsType::Currency) {
    price.have = Game::DataCurrency()->GetCurrencyNum(static_cast<CurrencyType>(cost.id));
    price.enough = price.have >= cost.count;
  }
  return price;
}

// The colour follows the enough flag and compares nothing itself, so a discounted price is judged
// by the rule in PriceOf.
std::string LimitedTimeTagParts::PriceText(const Price& price) {
  return std::string(price.enough ? "<color=white>" : "<color=red>") + std::to_string(price.shown) +
         "</color>";
}

void LimitedTimeTagParts::ShowRewards(const Handle<Node>& content, const BuildingLock_tile& row,
                                      const char* icon, const char* count,
                                      const std::string& prefix) {
  const auto rewards = CoverToMultassetsT(row.reward);
  const std::vector<Handle<Node>> slots = content->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The slots set the limit: with four slots and two rewards the last two are hidden, and with
    // five rewards the fifth isn't shown.
    slots[i]->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    LoadSprite(slots[i]->Find<Image>(icon), rewards[i].type, rewards[i].id);
    slots[i]->Find<Text>(count)->SetText(prefix + std::to_string(rewards[i].count));
  }
  // Slots have been switched on or off and their texts changed, so the layout is worked out anew
  // after the loop.
  UIUtil::RebuildLayoutForce(content);
}

void LimitedTimeTagParts::Unlock(const Handle<BuildingEvent>& building, int tagSerialId) {
  if (building) building->GetNode()->GetOrAdd<BuildingUnLock>()->DoUnlockTimeLimited(tagSerialId);
}

void LimitedTimeTagParts::PayMissing(const BuildingLock_tile& row, Callback<void(bool)> paid) {
  TryPayNotEnoughAssets(GetExpendInfo(row).GetLackAssets(), std::move(paid), true, "BuildClear");
}

void LimitedTimeTagParts::Remove(const Handle<BuildingEvent>& building,
                                 const Ref<BuildingLimitedTimeData>& data) {
  if (!building) return;
  building->GetNode()->GetOrAdd<BuildingUnLock>()->LimitedTimeRemoveBuildingEvent(
      building->GetModel()->cellPos, building, data->buildinglockTile);
}

Handle<BuildingEvent> LimitedTimeTagParts::BuildingBySid(const std::string& sid) {
  return BuildingManager::GetBuildingEventBySid(sid);
}

bool LimitedTimeTagParts::AnyPanelOpen() {
  for (const char* key : {kTimedTemplate, kUntimedTemplate}) {
    for (const Handle<Entity>& tag : Injected<IEntityService>()->GetEntities(key)) {
      // ActiveInTree also depends on the parents, so an open panel under a hidden tag doesn't
      // count.
      const Handle<Node> panel = tag ? tag->GetNode()->Find("clickParent") : nullptr;
      if (panel && panel->ActiveInTree()) return true;
    }
  }
  return false;
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowAllBuildingLimitedTag() {
  for (const auto& [sid, data] : BuildingDataModule()->GetAllLimitedTimeDatas()) {
    if (!Timed(*data)) continue;
    const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventBySid(sid);
    if (!building) continue;
    // HideBuildingTag finds the building through its shown tag, so the tag is put up first even
    // when the time has already run out.
    ShowBuildingLimitedTag(building->GetNode(), sid, data, building, true);
    if (data->countdownTime < 1) HideBuildingTag(data->entitySerialId, true);
  }
}

// The result is true on every path, also when nothing is shown, so it can't tell a caller whether
// a tag is up.
bool BuildingLimitedTimeTagLogic_Duplicate::ShowBuildingLimitedTag(
    Handle<Node> binder, const std::string& sid, Ref<BuildingLimitedTimeData> data,
    Handle<BuildingEvent> building, bool isshowNormal) {
  if (!data || !Timed(*data)) return true;
  if (const auto shown =
          TagTools::Shown<BuildingLimitedTimeTagLogic_Duplicate>(data->entitySerialId);
      data->entitySerialId > 0 && shown) {
    // A tag already up is reused: only its mode changes, and the binder and building passed in are
    // dropped.
    shown->limitedTimeTagData->isshowNormal = isshowNormal;
    shown->showTagView();
    return true;
  }
  const auto tag = MakeRef<BuildingLimitedTimeTagData_Duplicate>(
      std::move(binder), ViewLayer::Tags, sid, data, std::move(building), isshowNormal);
  data->entitySerialId = ShowEntity<BuildingLimitedTimeTagLogic_Duplicate>(kTemplate, tag);
  return true;
}

// Without a shown tag nothing happens, not even the removal, since data and building are both
// reached through it. The id comes by value, so it still names the tag after dispose, whatever
// that does to the data's own fields.
void BuildingLimitedTimeTagLogic_Duplicate::HideBuildingTag(int entitySerialId,
                                                            bool removeBuilding) {
  const auto tag = TagTools::Shown<BuildingLimitedTimeTagLogic_Duplicate>(entitySerialId);
  if (!tag || !tag->limitedTimeTagData) return;
  const Ref<BuildingLimitedTimeData> limited = tag->limitedTimeTagData->limitedTimeData();
  if (!limited || !Timed(*limited)) return;
  limited->dispose();
  if (removeBuilding)
    LimitedTimeTagParts::Remove(tag->limitedTimeTagData->BuildingEvent(), limited);
  TagTools::HideIfShown(entitySerialId);
}

void BuildingLimitedTimeTagLogic_Duplicate::OnShow(
    const Ref<BuildingLimitedTimeTagData_Duplicate>& data) {
  ViewBindEntityLogic::OnShow(data);
  limitedTimeTagData = data;
  FindParts();
  ShowUnlockButton();
  // Both rings start switched off, so the first ShowRing of a showing sets its fill at once and
  // doesn't glide from a value left by an earlier one.
  SetActive(tweenNormal, false);
  SetActive(tweenRed, false);
  showTagView();
  UpdateView();
  // OnUpdate does nothing until this is set, so the countdown has been read once before it is
  // tested there.
  isInitial = 1;
}

// A second tap on the building while its panel is open presses the panel's button.
void BuildingLimitedTimeTagLogic_Duplicate::showTagView() {
  autoParent->SetActive(limitedTimeTagData->isshowNormal);
  if (limitedTimeTagData->isshowNormal) return HidePanel();
  if (clickParent->ActiveSelf()) return PressUnlockButton();
  OpenPanel();
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowUnlockButton() {
  const int type = Row().type;
  SetActive(noConsumeBtn, type == kFree);
  SetActive(adBtn, type == kAdvert);
  SetActive(consumeBtn, type == kPay);
}

// As the free button for a building kept for nothing, and so that a price is still offered first.
void BuildingLimitedTimeTagLogic_Duplicate::PressUnlockButton() {
  switch (Row().type) {
    case kPay:
      return consumeBtnHandler();
    case kAdvert:
      return adBtnHandler();
    default:
      return noConsumeBtnHandler();
  }
}

void BuildingLimitedTimeTagLogic_Duplicate::UpdateView() {
  LimitedTimeTagParts::ShowRewards(rewardContent, Row(), "rewardIcon", "RewardNumText", "x");
  ShowCost();
  refreshTimeview();
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowCost() {
  const auto cost = CoverToMultassetsT(Row().expend);
  // The button has one icon and one count, so an empty price or one of several assets leaves both
  // as they are.
  if (cost.size() != 1) return;
  LoadSprite(consumeBtn->GetNode()->Find<Image>("consumeParent/consumeIcon"), cost[0].type,
             cost[0].id);
  consumeBtn->GetNode()
      ->Find<Text>("consumeParent/consumeText")
      ->SetText(LimitedTimeTagParts::PriceText(LimitedTimeTagParts::PriceOf(cost[0])));
}

void BuildingLimitedTimeTagLogic_Duplicate::refreshTimeview() {
  const auto& limited = limitedTimeTagData->limitedTimeData();
  countdown = limited->GetCountDownTime();
  clickCountDownTime->SetText(ToTimeShowForSecond(countdown));
  ToTimeShowForMaxTime(CountDownTime, countdown);
  // The texts have been brought up to date by now; returning here keeps a finished countdown away
  // from the rings.
  if (countdown < 1) return HideBuildingTag(limited->entitySerialId, true);
  // typeParam counts minutes. With "30" and 450 seconds left the fill is 450 / 1800 = 0.25. The
  // 60.0 makes this a floating division; in whole numbers any time short of the full one would
  // give 0.
  const float fill =
      static_cast<float>(countdown / (ParseInt(limited->buildinglockTile->typeParam) * 60.0));
  // Exactly 900 seconds still shows the normal ring; 899 brings up the red one and switches the
  // normal one off.
  if (countdown < kRedBelowSeconds) return ShowRing(tweenRed, tweenNormal, fill);
  ShowRing(tweenNormal, nullptr, fill);
}

// A ring that has just come up takes the fill at once; one on show glides to it.
void BuildingLimitedTimeTagLogic_Duplicate::ShowRing(const Handle<Image>& ring,
                                                     const Handle<Image>& other, float fill) {
  if (!ring->GetNode()->ActiveSelf()) {
    ring->GetNode()->SetActive(true);
    if (other) other->GetNode()->SetActive(false);
    ring->SetFillAmount(fill);
    return;
  }
  // The old glide is stopped first, or two tweens could write the same ring's fill at once.
  if (_ringTween) _ringTween->Kill();
  _ringTween = TweenValue(ring->FillAmount(), fill, kRingSeconds,
                          {this, [ring](float value) { ring->SetFillAmount(value); }});
}

void BuildingLimitedTimeTagLogic_Duplicate::OnUpdate(float, float) {
  if (isInitial != 1) return;
  // A tag still up with its time gone is sent to be hidden again and isn't refreshed.
  if (countdown < 1)
    return HideBuildingTag(limitedTimeTagData->limitedTimeData()->entitySerialId, true);
  refreshTimeview();
}

void BuildingLimitedTimeTagLogic_Duplicate::OnHide(bool isShutdown, const Payload& userData) {
  // The tween holds its own handle to the ring, and could go on changing the fill after the tag is
  // hidden.
  if (_ringTween) _ringTween->Kill();
  TimedBuildingTagLogic::OnHide(isShutdown, userData);
}

void BuildingLimitedTimeTagLogic_Duplicate::noConsumeBtnHandler() {
  // A simulation building gets only the tip; its unlocking isn't started.
  if (BuildingDataModule()->IsSimulationBuilding(limitedTimeTagData->sid))
    return Tip::T(Game::Localize("BuildingLimitedTime_Tip"));
  DoUnlockFun();
}

}  // namespace thornvale
