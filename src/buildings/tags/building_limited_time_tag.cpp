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

constexpr char kTemplate[] = "Prefab/Farm/Tags/BuildingLimitedTimeTag_Duplicate";
constexpr char kNoLimit[] = "-1";
constexpr int kPay = 11;
constexpr int kAdvert = 12;
constexpr int kFree = 13;
constexpr int kRedBelowSeconds = 900;
constexpr float kRingSeconds = 0.1f;

bool Timed(const BuildingLimitedTimeData& data) {
  return data.buildinglockTile && data.buildinglockTile->typeParam != kNoLimit;
}

// The price in the colour of whether the player can pay it.
std::string PriceText(const AssetsEntry& cost) {
  bool enough = false;
  int shown = cost.count;
  if (cost.type == AssetsType::Item) {
    enough = Game::DataItem()->getItemNumById(cost.id) >= cost.count;
  } else if (cost.type == AssetsType::Currency && cost.id == static_cast<int>(CurrencyType::Di)) {
    const auto& discounts = *Game::Data().ExpendDiscount;
    enough = discounts.isEnoughNeedDiamond(cost.count);
    shown = discounts.GetDiscountAfter(CurrencyType::Di, cost.count);
  } else if (cost.type == AssetsType::Currency) {
    enough = Game::DataCurrency()->GetCurrencyNum(static_cast<CurrencyType>(cost.id)) >= cost.count;
  }
  return std::string(enough ? "<color=white>" : "<color=red>") + std::to_string(shown) + "</color>";
}

}  // namespace

BuildingLimitedTimeTagData_Duplicate::BuildingLimitedTimeTagData_Duplicate(
    Handle<Node> target, thornvale::ViewLayer layer, std::string _sid,
    Ref<BuildingLimitedTimeData> _limitedTimeData, Handle<thornvale::BuildingEvent> buildingEvent,
    bool _isshowNormal)
    : ViewBindEntityData(std::move(target), layer),
      isshowNormal(_isshowNormal),
      _limitedTimeData(std::move(_limitedTimeData)),
      _buildingevent(std::move(buildingEvent)) {
  sid = std::move(_sid);
}

Handle<BuildingEvent> BuildingLimitedTimeTagData_Duplicate::BuildingEvent() {
  if (!_buildingevent) _buildingevent = BuildingManager::GetBuildingEventBySid(sid);
  return _buildingevent;
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowAllBuildingLimitedTag() {
  for (const auto& [sid, data] : BuildingDataModule()->GetAllLimitedTimeDatas()) {
    if (!Timed(*data)) continue;
    const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventBySid(sid);
    if (!building) continue;
    ShowBuildingLimitedTag(building->GetNode(), sid, data, building, true);
    if (data->countdownTime < 1) HideBuildingTag(data->entitySerialId, true);
  }
}

bool BuildingLimitedTimeTagLogic_Duplicate::ShowBuildingLimitedTag(
    Handle<Node> binder, const std::string& sid, Ref<BuildingLimitedTimeData> data,
    Handle<BuildingEvent> building, bool isshowNormal) {
  if (!data || !Timed(*data)) return true;
  if (const auto shown =
          TagTools::Shown<BuildingLimitedTimeTagLogic_Duplicate>(data->entitySerialId);
      data->entitySerialId > 0 && shown) {
    shown->limitedTimeTagData->isshowNormal = isshowNormal;
    shown->showTagView();
    return true;
  }
  const auto tag = MakeRef<BuildingLimitedTimeTagData_Duplicate>(
      std::move(binder), ViewLayer::Tags, sid, data, std::move(building), isshowNormal);
  data->entitySerialId = ShowEntity<BuildingLimitedTimeTagLogic_Duplicate>(kTemplate, tag);
  return true;
}

void BuildingLimitedTimeTagLogic_Duplicate::HideBuildingTag(int entitySerialId,
                                                            bool removeBuilding) {
  const auto tag = TagTools::Shown<BuildingLimitedTimeTagLogic_Duplicate>(entitySerialId);
  if (!tag || !tag->limitedTimeTagData) return;
  const Ref<BuildingLimitedTimeData> limited = tag->limitedTimeTagData->limitedTimeData();
  if (!limited || !Timed(*limited)) return;
  limited->dispose();
  if (removeBuilding) {
    if (const Handle<BuildingEvent> building = tag->limitedTimeTagData->BuildingEvent()) {
      building->GetNode()->GetOrAdd<BuildingUnLock>()->LimitedTimeRemoveBuildingEvent(
          building->GetModel()->cellPos, building, limited->buildinglockTile);
    }
  }
  TagTools::HideIfShown(entitySerialId);
}

void BuildingLimitedTimeTagLogic_Duplicate::FindParts() {
  clickParent = Find("clickParent");
  clickCountDownTime = Find<Text>("clickParent/clickCountDownTime");
  rewardContent = Find("clickParent/rewardContent");
  consumeBtn = Find<Button>("clickParent/consumeBtn");
  adBtn = Find<Button>("clickParent/adBtn");
  noConsumeBtn = Find<Button>("clickParent/noConsumeBtn");
  autoParent = Find("autoParent");
  CountDownTime = Find<Text>("autoParent/CountDownTime");
  tweenNormal = Find<Image>("autoParent/tweenNormal");
  tweenRed = Find<Image>("autoParent/tweenRed");
  autoParentbtn = autoParent->GetOrAdd<Button>();
}

void BuildingLimitedTimeTagLogic_Duplicate::OnShow(
    const Ref<BuildingLimitedTimeTagData_Duplicate>& data) {
  ViewBindEntityLogic::OnShow(data);
  limitedTimeTagData = data;
  FindParts();
  SetOnClick(autoParentbtn, {this, &BuildingLimitedTimeTagLogic_Duplicate::autoParentbtnHandler});
  SetOnClick(consumeBtn, {this, &BuildingLimitedTimeTagLogic_Duplicate::consumeBtnHandler});
  SetOnClick(adBtn, {this, &BuildingLimitedTimeTagLogic_Duplicate::adBtnHandler});
  SetOnClick(noConsumeBtn, {this, &BuildingLimitedTimeTagLogic_Duplicate::noConsumeBtnHandler});
  const int type = data->limitedTimeData()->buildinglockTile->type;
  SetActive(noConsumeBtn, type == kFree);
  SetActive(adBtn, type == kAdvert);
  SetActive(consumeBtn, type == kPay);
  SetActive(tweenNormal, false);
  SetActive(tweenRed, false);
  showTagView();
  UpdateView();
  isInitial = 1;
}

void BuildingLimitedTimeTagLogic_Duplicate::SubscribeEvent(EventSystem& eventSystem) {
  eventSystem.subscribeEvent(LocalMessageType::LimitedTimeOnMapTap, this);
  eventSystem.subscribeEvent(LocalMessageType::LimitedTimeUnlockTap, this);
}

void BuildingLimitedTimeTagLogic_Duplicate::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::LimitedTimeUnlockTap)) {
    const auto& building = limitedTimeTagData->limitedTimeData()->buildingdata;
    if (building && event.m_eventData.Is<int>() && event.Data<int>() == building->cid) {
      clickParent->SetActive(true);
      SetActive(noConsumeBtn, true);
    }
  } else if (event.Is(LocalMessageType::LimitedTimeOnMapTap)) {
    limitedTimeTagData->isshowNormal = true;
    showTagView();
  }
}

// A second tap on the building while its panel is open unlocks it, as the free button does.
void BuildingLimitedTimeTagLogic_Duplicate::showTagView() {
  autoParent->SetActive(limitedTimeTagData->isshowNormal);
  if (limitedTimeTagData->isshowNormal) return clickParent->SetActive(false);
  if (clickParent->ActiveSelf()) return noConsumeBtnHandler();
  OpenPanel();
}

void BuildingLimitedTimeTagLogic_Duplicate::OpenPanel() {
  clickParent->SetActive(true);
  SetActive(noConsumeBtn, true);
}

void BuildingLimitedTimeTagLogic_Duplicate::UpdateView() {
  ShowRewards();
  ShowCost();
  refreshTimeview();
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowRewards() {
  const auto rewards =
      CoverToMultassetsT(limitedTimeTagData->limitedTimeData()->buildinglockTile->reward);
  const std::vector<Handle<Node>> slots = rewardContent->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    LoadSprite(slots[i]->Find<Image>("rewardIcon"), rewards[i].type, rewards[i].id);
    slots[i]->Find<Text>("RewardNumText")->SetText("x" + std::to_string(rewards[i].count));
  }
  UIUtil::RebuildLayoutForce(rewardContent);
}

void BuildingLimitedTimeTagLogic_Duplicate::ShowCost() {
  const auto cost =
      CoverToMultassetsT(limitedTimeTagData->limitedTimeData()->buildinglockTile->expend);
  if (cost.size() != 1) return;
  LoadSprite(consumeBtn->GetNode()->Find<Image>("consumeParent/consumeIcon"), cost[0].type,
             cost[0].id);
  consumeBtn->GetNode()->Find<Text>("consumeParent/consumeText")->SetText(PriceText(cost[0]));
}

void BuildingLimitedTimeTagLogic_Duplicate::refreshTimeview() {
  const auto& limited = limitedTimeTagData->limitedTimeData();
  countdown = limited->GetCountDownTime();
  clickCountDownTime->SetText(ToTimeShowForSecond(countdown));
  ToTimeShowForMaxTime(CountDownTime, countdown);
  if (countdown < 1) return HideBuildingTag(limited->entitySerialId, true);
  const float fill =
      static_cast<float>(countdown / (ParseInt(limited->buildinglockTile->typeParam) * 60.0));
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
  if (_ringTween) _ringTween->Kill();
  _ringTween = TweenValue(ring->FillAmount(), fill, kRingSeconds,
                          {this, [ring](float value) { ring->SetFillAmount(value); }});
}

void BuildingLimitedTimeTagLogic_Duplicate::OnUpdate(float, float) {
  if (isInitial != 1) return;
  if (countdown < 1)
    return HideBuildingTag(limitedTimeTagData->limitedTimeData()->entitySerialId, true);
  refreshTimeview();
}

void BuildingLimitedTimeTagLogic_Duplicate::OnHide(bool isShutdown, const Payload& userData) {
  countdown = -1;
  isInitial = 0;
  if (_ringTween) _ringTween->Kill();
  ViewBindEntityLogic::OnHide(isShutdown, userData);
}

void BuildingLimitedTimeTagLogic_Duplicate::noConsumeBtnHandler() {
  if (BuildingDataModule()->IsSimulationBuilding(limitedTimeTagData->sid))
    return Tip::T(Game::Localize("BuildingLimitedTime_Tip"));
  DoUnlockFun();
}

void BuildingLimitedTimeTagLogic_Duplicate::consumeBtnHandler() {
  const auto paid = [this, serialId = GetEntity()->Id()](bool covered) {
    if (covered && TagTools::StillShows(this, serialId)) DoUnlockFun();
  };
  TryPayNotEnoughAssets(
      GetExpendInfo(*limitedTimeTagData->limitedTimeData()->buildinglockTile).GetLackAssets(),
      {this, paid}, true, "BuildClear");
}

void BuildingLimitedTimeTagLogic_Duplicate::DoUnlockFun() {
  const Handle<BuildingEvent> building = limitedTimeTagData->BuildingEvent();
  if (!building) return;
  building->GetNode()->GetOrAdd<BuildingUnLock>()->DoUnlockTimeLimited(
      limitedTimeTagData->limitedTimeData()->entitySerialId);
}

}  // namespace thornvale
