#include "hud/calendar/views/activity_calendar_tips.h"

#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "protos/activity_records.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/common/tips/tip_kinds.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kMillis = 1000;
constexpr int kNoLevel = -1;
constexpr int kDragonIsland = 201001;
// Half the row's icon and the reach of the tip's arrow past its edge, so that the arrow points at
// the icon rather than covering it.
constexpr float kGapBesideIcon = 56;
constexpr float kTipAbove = 20;
constexpr char kTimeFormat[] = "yyyy/MM/dd HH:mm";

std::string TimeText(int64_t millis) {
  return TimeUtil::DateTimeToString(
      TimeUtil::CoverToServerDateTime(std::to_string(millis / kMillis)), kTimeFormat);
}

}  // namespace

void ActivityCalendarTips::Hide() { GetNode()->SetActive(false); }

void ActivityCalendarTips::SetData(Ref<IActivityCalender> ac, int index, Handle<Node> trans) {
  Hide();
  _trans = std::move(trans);
  _activityCalenderModule = std::move(ac);
  _index = index;
  SetOnClick(Find<Button>("JumpBtn"), {this, &ActivityCalendarTips::Jump});
  _info = _activityCalenderModule->ActivityInfos().at(index);
  const auto config =
      _activityCalenderModule->GetConfigByType(_info->activityType, _info->instanceId);
  if (const auto texts = CalendarEntries::TitleAndDesc(*_info, config)) {
    SetTips(Find<Text>("Title"), texts->first);
    SetTips(Find<Text>("Desc"), texts->second);
  }
  ShowTimes();
  ShowRewards();
  const bool runs = _activityCalenderModule->IsAvaliable(*_info);
  SelfSetActive(Find("JumpBtn"), runs);
  if (runs) SetGray(Find<Button>("JumpBtn"), false, true);
  // What says why the activity cannot be entered stands in the go's place: a go beside it would
  // lead into an activity that is closed to the player.
  if (ShowWhyClosed()) SelfSetActive(Find("JumpBtn"), false);
  Place();
}

void ActivityCalendarTips::ShowTimes() {
  SetContent(Find<Text>("Time"), TimeText(_info->startTime) + "-" + TimeText(_info->endTime));
}

// Rewards beyond the cells are left out.
void ActivityCalendarTips::ShowRewards() {
  const Handle<Node> content = Find("Content");
  for (int i = 0; i < content->ChildCount(); ++i) content->Child(i)->SetActive(false);
  const auto rewards = CalendarEntries::Rewards(*_activityCalenderModule, *_info);
  for (int i = 0; i < content->ChildCount() && i < static_cast<int>(rewards.size()); ++i) {
    const Handle<Node> cell = content->Child(i);
    cell->SetActive(true);
    const AssetsEntry& reward = rewards[i];
    cell->GetOrAdd<ActivityCalendarRewardItem>()->SetData(reward.type, reward.id, reward.count,
                                                          Handle<ActivityCalendarTips>(this));
  }
}

bool ActivityCalendarTips::ShowWhyClosed() {
  const Handle<Node> info = Find("JumpBtn1");
  SelfSetActive(info, false);
  const auto activities = Injected<ILimitTimeActivityImp>();
  const int level = activities->CannotUnlockLevel(static_cast<ActivityType>(_info->activityType));
  if (level != kNoLevel) {
    SelfSetActive(info, true);
    SetTips(Find<Text>("JumpTo"), "ShipOrderView_RankTip", level);
  }
  const bool otherIslandWhileDragonRuns =
      _info->activityType == static_cast<int>(ActivityType::Duplicate) &&
      _info->instanceId != kDragonIsland &&
      activities->GetActivityState(ActivityType::Duplicate, kDragonIsland) ==
          ActivityState::Starting;
  if (otherIslandWhileDragonRuns) {
    SelfSetActive(info, true);
    SetTips(Find<Text>("JumpTo"), "ShenLongDaoIsOpening");
  }
  return info && info->ActiveSelf();
}

// Beside the row's icon, on the side of the screen that has room, with its arrow at the icon.
void ActivityCalendarTips::Place() {
  SelfSetActive(Find("LeftArrow"), false);
  SelfSetActive(Find("RightArrow"), false);
  GetNode()->SetActive(true);
  RebuildLayout(GetNode());
  const Handle<Node> parent = GetNode()->Parent();
  const Vec2 icon = ScreenToLocal(parent, LocalToScreen(_trans, {0, 0}));
  const float halfWidth = GetNode()->LocalRect().width / 2;
  const float halfHeight = GetNode()->LocalRect().height / 2;
  const bool toTheRight = icon.x < 0;
  _curArrow = Find(toTheRight ? "RightArrow" : "LeftArrow");
  SelfSetActive(_curArrow, true);
  const Rect room = parent->LocalRect();
  const float x = icon.x + (toTheRight ? 1 : -1) * (halfWidth + kGapBesideIcon);
  const float y = std::clamp(icon.y, room.min().y + halfHeight, room.max().y - halfHeight);
  GetNode()->SetLocalPosition({x, y, 0});
  if (_curArrow) {
    const Handle<Node> arrows = _curArrow->Parent();
    const Vec2 at = ScreenToLocal(arrows, LocalToScreen(_trans, {0, 0}));
    const Vec3 arrow = _curArrow->LocalPosition();
    _curArrow->SetLocalPosition({arrow.x, at.y, 0});
  }
}

void ActivityCalendarTips::Jump() {
  BaseUIView::CloseView("ActivityCalendarView");
  BaseUIView::CloseView("OperatingCenterView");
  _activityCalenderModule->jumpToActivity(_info->activityType, std::to_string(_info->instanceId));
}

// The reward's tip stands beside the details, over the whole view: in their column it would be laid
// out as one more line of them.
Handle<Node> ActivityCalendarTips::RewardTip() const {
  const Handle<Node> view = GetNode()->Parent();
  return view ? view->Find("RewardTips") : Handle<Node>();
}

void ActivityCalendarTips::ShowRewadTips(const AssetsEntry& assets, Handle<Node> trans) {
  const Handle<Node> tip = RewardTip();
  HideRewardTips();
  const auto [name, desc] = _activityCalenderModule->GetItemNameAndDesc(assets);
  SetContent(tip->Find<Text>("TipsTitle"), name.empty() ? "" : Game::Localize(name));
  SetContent(tip->Find<Text>("TipsDesc"), desc.empty() ? "" : Game::Localize(desc));
  tip->SetActive(true);
  RebuildLayout(tip);
  // Its lower edge stands above the icon's upper one, so that the reward stays in sight.
  const Vec2 top =
      ScreenToLocal(tip->Parent(), LocalToScreen(trans, {0, trans->LocalRect().height / 2}));
  tip->SetLocalPosition({top.x, top.y + kTipAbove + tip->LocalRect().height / 2, 0});
  _tipTimer = Timer::OpenOneTimerWithSecond(static_cast<float>(_disposeTime),
                                            {this, [this](const Payload&) {
                                               _tipTimer = 0;
                                               HideRewardTips();
                                             }});
}

void ActivityCalendarTips::HideRewardTips() {
  SelfSetActive(RewardTip(), false);
  if (_tipTimer) Timer::CloseOneTimer(std::exchange(_tipTimer, 0));
}

void ActivityCalendarRewardItem::SetData(AssetsType assetsType, int id, int count,
                                         Handle<ActivityCalendarTips> tips) {
  _tips = std::move(tips);
  _asset = {assetsType, id, count};
  const Handle<Image> icon = Find<Image>("Icon");
  RankingIconUtility::SetData(_asset, icon, Handle<Text>(), "x{0}");
  SetContent(Find<Text>("Count"), count);
  if (assetsType == AssetsType::JouneryPhotos)
    TipControlExtension::JouneryPhotosCardPackageTip(GetNode(), id, TipDirection::Up);
}

void ActivityCalendarRewardItem::OnEnable() {
  SetOnClick(Find<Button>("."), {this, &ActivityCalendarRewardItem::OnTap});
}

// A hidden cell is shown again for another reward: it keeps neither the tap nor the card pack's
// tip of the one before.
void ActivityCalendarRewardItem::OnDisable() {
  BaseItem::OnDisable();
  if (const Handle<Button> button = Find<Button>(".")) button->onClick.Clear();
  TipKinds::Instance().Detach(AssetsType::JouneryPhotos, GetNode());
}

// A card pack's own tip answers its tap.
void ActivityCalendarRewardItem::OnTap() {
  if (_asset.type == AssetsType::JouneryPhotos || !_tips) return;
  _tips->ShowRewadTips(_asset, Find("Icon"));
}

}  // namespace thornvale
