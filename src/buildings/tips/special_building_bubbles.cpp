#include "buildings/tips/special_building_bubbles.h"

#include "account/mail/mail_data_module.h"
#include "activities/activity_info.h"
#include "activities/festival/christmas_data_module.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/festival/holiday_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_data.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/farm.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "tables/FestivalActivity.h"
#include "tables/Ground.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// One day and a little more, so that the ring is never quite full while it waits.
constexpr float kDaySpan = 86420;
constexpr int kShortest = 2;
constexpr float kFillSeconds = 0.1f;

}  // namespace

void DayCountdownNode::FindParts() {
  if (!timeCircle) timeCircle = GetNode()->FindDeep<Image>("timeCircle");
  if (!timeText) timeText = GetNode()->FindDeep<Text>("timeText");
}

int DayCountdownNode::GetCountDownTime() const {
  const int seconds = TimeSource();
  return seconds < kShortest ? 0 : seconds;
}

void DayCountdownNode::SetCountDown() {
  FindParts();
  countdowntime = GetCountDownTime();
  if (timeText) timeText->GetNode()->SetActive(true);
  OpenTimer();
  alltime = kDaySpan;
  circleUpdate(1 - static_cast<float>(countdowntime) / alltime);
  Restart();
}

void DayCountdownNode::OpenTimer() {
  if (timerid > 0) Timer::CloseOneTimer(timerid);
  timerid = Timer::OpenOneTimerWithSecond(static_cast<float>(countdowntime), {this, [] {}});
  if (!timeText) return;
  TimerComponent::DeSpawn(timeText->GetNode());
  AddTimerComponent(timeText->GetNode(), timerid);
}

void DayCountdownNode::Restart() {
  if (_tick) _tick->Kill();
  _tick = nullptr;
  if (countdowntime >= 1 && GetNode()->ActiveInTree() && Enabled())
    _tick = DelayedCall(1, {this, &DayCountdownNode::waiteforsecondsUpdate}, false);
}

// A tick a second: the ring fills a little further until the wait is over.
void DayCountdownNode::waiteforsecondsUpdate() {
  --countdowntime;
  if (tweener) tweener->Kill();
  const float from = timeCircle ? timeCircle->FillAmount() : 0;
  const float span = alltime > 0 ? alltime : kDaySpan;
  tweener = TweenValue(from, 1 - static_cast<float>(countdowntime) / span, kFillSeconds,
                       {this, &DayCountdownNode::circleUpdate});
  if (countdowntime < 1) return;
  Restart();
}

void DayCountdownNode::circleUpdate(float fill) {
  if (timeCircle) timeCircle->SetFillAmount(fill);
}

void DayCountdownNode::OnEnable() {
  if (!ShowCondition()) return;
  FindParts();
  countdowntime = GetCountDownTime();
  if (countdowntime <= 0) return;
  OpenTimer();
  Restart();
}

void DayCountdownNode::OnDestroy() {
  if (_tick) _tick->Kill();
  if (tweener) tweener->Kill();
}

int RedNode_BallonDuplicate::TimeSource() const {
  return GameApp::Resolve<BallonDuplicateDataModule>()->GetRefreshSeconds();
}

bool RedNode_BallonDuplicate::ShowCondition() const {
  const auto balloon = GameApp::Resolve<BallonDuplicateDataModule>();
  return balloon && balloon->WaitsForRenewal();
}

int RedNode_Holidaybuilding::TimeSource() const {
  return GameApp::Resolve<ZeroRefreshDataModule>()->zeroTime();
}

bool RedNode_Holidaybuilding::ShowCondition() const {
  return GameApp::Resolve<HolidayDataModule>()->IsRewardMultiplied();
}

void RedButtonNode::OnEnable() {
  if (!_button) _button = GetNode()->GetInChildren<Button>(Include::Inactive);
  if (_button) _button->onClick.Add({this, &RedButtonNode::OnClick});
}

void RedButtonNode::OnDisable() {
  if (_button) _button->onClick.RemoveAll(Owner(this));
}

void RedNpcTipNode::OnClick() {
  if (const auto row = Ground_tile::Get(_cid)) OpenView(row->TapBehaviourParam);
}

// A gift not taken shows the mark even when all mail is read; before the first guide, nothing.
void RedTipNodeMaillBuilding::RefresData(Handle<Node>) {
  if (!_haveMaill) _haveMaill = GetNode()->FindDeep("haveMaill");
  const auto guide = Game::Guide();
  if (!guide->CheckGuideIsCompleted(guide->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME())) {
    return SelfSetActive(_haveMaill, false);
  }
  const auto mails = GameApp::Resolve<IMailDataModule>()->GetAllMailList();
  const bool giftWaits = std::ranges::any_of(
      mails, [](const Ref<IMailData>& mail) { return mail->Assets() && !mail->HasTake(); });
  const bool unread =
      std::ranges::any_of(mails, [](const Ref<IMailData>& mail) { return !mail->HasRead(); });
  SelfSetActive(_haveMaill, giftWaits || unread);
}

void RedTipNodeMaillBuilding::OnClick() { OpenView("MailView"); }

void RedTipNodeChristmasBuilding::FindParts() {
  if (_enable) return;
  _enable = GetNode()->FindDeep("enable");
  _disable = GetNode()->FindDeep("disable");
  _upgrade = GetNode()->FindDeep("upgrade");
  _ok = GetNode()->FindDeep("ok");
  _num = GetNode()->FindDeep<Text>("num");
}

// The group's stage after the last one raised: the row that follows it, the group's first before
// any is raised.
Ref<FestivalActivity_RewardGroups> NextStage(const ChristmasSeverData& record) {
  if (const auto row = FestivalActivity_RewardGroups::Get(record.unlockStageId + 1)) return row;
  if (record.unlockStageId != 0) return nullptr;
  for (const auto& row : FestivalActivity_RewardGroups::All()) {
    if (row->GroupId == record.groupId) return row;
  }
  return nullptr;
}

int RedTipNodeChristmasBuilding::HasEnougthNextResource() const {
  const auto& record = GameApp::Resolve<ChristmasDataModule>()->festivalSeverData();
  if (!record) return 0;
  const auto stage = NextStage(*record);
  if (!stage) return 0;
  const int next = stage->ID;
  const auto items = Game::DataItem();
  const bool held = std::ranges::all_of(
      CovertToMultAssets(stage->StageLevelUpCost),
      [&](const AssetsEntry& entry) { return items->getItemNumById(entry.id) >= entry.count; });
  return held ? next : 0;
}

void RedTipNodeChristmasBuilding::RefresData() {
  FindParts();
  SelfSetActive(_enable, true);
  SelfSetActive(_disable, false);
  SelfSetActive(_ok, false);
  SelfSetActive(_upgrade, false);
  GetNode()->SetActive(true);
  SetIfThere(_num, "");
  const auto christmas = GameApp::Resolve<ChristmasDataModule>();
  if (christmas->IsCanGetBigReward()) return SelfSetActive(_ok, true);
  if (const int next = HasEnougthNextResource(); next >= 1) {
    SetIfThere(_num, std::to_string(next));
    return SelfSetActive(_upgrade, true);
  }
  GetNode()->SetActive(!christmas->IsUpgradeComplete());
  SelfSetActive(_enable, false);
  SelfSetActive(_disable, true);
}

void RedTipNodeChristmasBuilding::OnClick() {
  OpenView(GameApp::Resolve<ChristmasDataModule>()->IsCanGetBigReward() ? "ChristmasRewardView"
                                                                        : "ChristmasView");
}

void RedTipNodeValentineBuilding::FindParts() {
  if (_enable) return;
  _enable = GetNode()->FindDeep("enable");
  _disable = GetNode()->FindDeep("disable");
  _upgrade = GetNode()->FindDeep("upgrade");
  _ok = GetNode()->FindDeep("ok");
  _num = GetNode()->FindDeep<Text>("num");
  _icon = GetNode()->FindDeep<Image>("icon");
}

// With neither face the bubble would hang empty over the building, so it goes with them.
void RedTipNodeValentineBuilding::HideFaces() {
  SelfSetActive(_enable, false);
  SelfSetActive(_disable, false);
  GetNode()->SetActive(false);
}

// The festival runs while a run of its group does; a later run of the group may be listed beside
// it before it starts, and one that has ended may still be listed.
bool RedTipNodeValentineBuilding::FestivalRuns() const {
  return std::ranges::any_of(GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoForTheme(),
                             [&](const auto& info) {
                               const auto& record = info->activityDataInfo;
                               return record && record->tbGroupId == mBean->groupId &&
                                      info->GetActivityState() == ActivityState::Starting;
                             });
}

void RedTipNodeValentineBuilding::RefresData(Handle<Node> building) {
  FindParts();
  const auto event = building ? building->Get<BuildingEvent>() : nullptr;
  const auto model = event ? event->GetModel() : nullptr;
  mSid = model && model->data ? model->data->sid : std::string();
  const auto festivals = GameApp::Resolve<IFestivalActivityDataModule>();
  mBean = festivals->GetFestivalBeanBySid(mSid);
  if (!mBean) {
    Log::Debug("activity bean is null mSid = " + mSid);
    return HideFaces();
  }
  if (GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoForTheme().empty()) {
    Log::Debug("activity bean is null activityInfoList count  = 0");
    return HideFaces();
  }
  if (!FestivalRuns()) return HideFaces();
  for (const Handle<Node>& face : {_enable, _disable, _ok, _upgrade}) SelfSetActive(face, false);
  GetNode()->SetActive(true);
  SetIfThere(_num, "");
  const Handle<Node> effect = building ? building->FindDeep("Fx") : nullptr;
  if (HasEnoughNextResource() >= 1) {
    SelfSetActive(_enable, true);
    SelfSetActive(_upgrade, true);
    SelfSetActive(effect, true);
  } else if (IsReward()) {
    SelfSetActive(_enable, true);
    SelfSetActive(_ok, true);
    SelfSetActive(effect, true);
  } else {
    SelfSetActive(effect, false);
    GetNode()->SetActive(!festivals->IsStagesCompleted(mBean->groupId));
    SelfSetActive(_disable, true);
  }
}

// The next stage's id when its whole cost is held, else 0.
int RedTipNodeValentineBuilding::HasEnoughNextResource() {
  const auto progress =
      mBean ? GameApp::Resolve<IFestivalActivityDataModule>()->FestivalBean(mBean->groupId)
            : nullptr;
  if (!progress) return 0;
  const auto stage = FestivalActivity_Reward_Stage::Get(progress->curLevelUpId);
  if (!stage) return 0;
  const std::vector<AssetsEntry> cost = CovertToMultAssets(stage->LevelUpCost);
  const auto items = Game::DataItem();
  const bool held = std::ranges::all_of(cost, [&](const AssetsEntry& entry) {
    return items->getItemNumById(entry.id) >= entry.count;
  });
  SetIfThere(_num, std::to_string(stage->Level));
  if (!cost.empty()) LoadSprite(_icon, UIUtil::GetItemIcon(cost.front()));
  return held ? progress->curLevelUpId : 0;
}

bool RedTipNodeValentineBuilding::IsReward() const {
  if (!mBean) return false;
  const auto festivals = GameApp::Resolve<IFestivalActivityDataModule>();
  const auto rewards = festivals->GetStageRewardList(mBean->groupId);
  const int score = festivals->GetRewardScore(mBean->groupId);
  for (size_t place = 0; place < rewards.size(); ++place) {
    if (static_cast<int>(place) + 1 <= score &&
        !festivals->IsStageRewardReceived(mBean->groupId, rewards[place]->ID))
      return true;
  }
  return false;
}

void RedTipNodeValentineBuilding::OnClick() { OpenView("FestivalActivityView", mSid); }

}  // namespace thornvale
