/*
 * Keeps the list of gifts that the holiday window shows, and moves it on by one at a claim or at a
 * daily reset that finds a gift unclaimed. A refresh asks the server for the record; the reply
 * fills the record, then the local row, then the list, in that order, since each step reads the
 * one before. The front of the list is the current gift, and the record's curGiftId follows it.
 * When a refresh finds the activity closed, or the list runs out, dispose drops all three and
 * closes the window.
 */
#include "activities/festival/holiday_data_module.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/zero_refresh_data_module.h"
#include "devtools/is_gm.h"
#include "engine/input/input.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/festival.h"
#include "tables/HolidayActivity.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kDaySeconds = 86400;
// The triple purchase triples the gifts whatever the row's multiplier says.
constexpr int kTriple = 3;

void RefreshRed() { RedManager::Instance().Refresh(RedConst::farm_holidayBuilding, ""); }

}  // namespace

// The old user level survives only as a flag: any value but 0 selects the old users' rewards.
HolidaySeverData::HolidaySeverData(const protos::TryHolidayGiftDatas_S& reply)
    : curGiftId(reply.curGiftId),
      curGiftState(static_cast<HolidayCurState>(reply.curGiftState)),
      rewardTriple(reply.rewardTriple),
      isOldUser(reply.oldUserLevel != 0) {}

// Beside a completed main task, the list of activities and the holiday's own start ask for the
// data, so that the calendar finds it before any task is done.
void HolidayDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Both handlers are bound under the id of the request, and read the matching _S reply out of the
  // package.
  BindEvent(protos::TryHolidayGiftDatas_C::kId, {this, &HolidayDataModule::OnData});
  BindEvent(protos::TryGetHolidayGift_C::kId, {this, &HolidayDataModule::OnClaim});
  BindEvent(CompletedTask, {this, [this](const EventObject&) { holidayActivityRefresh(); }});
  BindEvent(ActivityDataGetEnd, {this, [this](const EventObject&) { holidayActivityRefresh(); }});
  BindEvent(LimitActivityStateChange, {this, &HolidayDataModule::OnStateChange});
  BindEvent(ZeroRefreshData, {this, [this](const EventObject&) { OnDailyReset(); }});
}

// The gift hook of the developer switch: moves to the next gift without asking the server.
void HolidayDataModule::Update(float, float) {
  if (!IsGM::Get() || !Input::KeyWentUp(Key::Q) || uiRewardsDataList.empty()) return;
  // FreeGetType leaves the next gift claimable at once, whereas a real claim makes it wait for the
  // reset.
  DeleteRewardAndAddNext(uiRewardsDataList.front(), HolidayCurState::FreeGetType);
  RefreshRed();
}

int HolidayDataModule::SecondsToReset() {
  const auto zero = GameApp::Resolve<ZeroRefreshDataModule>();
  return static_cast<int>(TimeUtil::SecondsLeft(zero->zeroTimer));
}

int HolidayDataModule::GetActivityEndTime() const {
  return _activityInfo ? TimeUtil::GetSecond(_activityInfo->ActivityData().endTime) : 0;
}

void HolidayDataModule::PayTriple() {
  if (holidaySeverData && holidayLocalData)
    holidaySeverData->rewardTriple = holidayLocalData->RewardTriple;
}

bool HolidayDataModule::IsClaimable() const {
  return holidaySeverData && holidaySeverData->curGiftState == HolidayCurState::FreeGetType;
}

std::vector<AssetsEntry> HolidayDataModule::RewardsOf(const HolidayActivity_RewardGroups& gift,
                                                      bool tripled) const {
  const bool old = holidaySeverData && holidaySeverData->isOldUser;
  auto rewards = CoverToMultassetsT(old ? gift.OldUserRewards : gift.NewUserRewards);
  // The caller's wish alone is not enough: counts change only if IsTripled holds too, and then 5
  // becomes 15.
  if (tripled && IsTripled()) {
    for (auto& reward : rewards) reward.count *= kTriple;
  }
  return rewards;
}

void HolidayDataModule::holidayActivityRefresh() {
  const bool open = GameApp::Resolve<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kType, 0);
  if (!open) {
    // The building must go before dispose, because it is looked up through holidayLocalData, which
    // dispose clears.
    RemoveHolidayBuilding();
    dispose();
  } else if (!holidaySeverData) {
    // Requests go out only while no record is held, so later completed tasks cost no traffic;
    // until a reply comes, each refresh posts again.
    _activityInfo = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
    if (_activityInfo) {
      protos::RefreshActivity_C refresh;
      const auto param = MakeRef<protos::ActivityParam>();
      param->activityType = _activityInfo->ActivityData().activityType;
      param->batch = _activityInfo->ActivityData().patType;
      refresh.param.push_back(param);
      NetManager::Post(refresh);
    }
    NetManager::Post(protos::TryHolidayGiftDatas_C{});
  }
  RefreshRed();
}

void HolidayDataModule::ReopenViewWithData() {
  // The flag is raised only if the refresh below will send a request; OnData uses it up when the
  // answer comes.
  _reopenView = !holidaySeverData &&
                GameApp::Resolve<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kType, 0);
  holidayActivityRefresh();
}

void HolidayDataModule::RemoveHolidayBuilding() const {
  if (!holidayLocalData || !GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity()) return;
  const auto buildings = GameApp::Resolve<IBuildingDataModule>();
  const auto building = buildings->GetBuildingByCid(holidayLocalData->BuildingId, true);
  if (!building) return;
  if (const auto onMap = BuildingManager::GetBuildingEventBySid(building->sid))
    buildings->RemoveBuilding(onMap);
}

// Returns null for an id outside the holiday's group, so counting ids upwards stops yielding gifts
// at the group's end. Without a local row it finds nothing at all.
Ref<HolidayActivity_RewardGroups> HolidayDataModule::GiftInGroup(int id) const {
  const auto row = HolidayActivity_RewardGroups::Get(id);
  if (!row || !holidayLocalData || row->GroupId != holidayLocalData->GroupId) return nullptr;
  return row;
}

// The holiday's row is the one of the group that the server's current gift belongs to.
void HolidayDataModule::LoadLocalData() {
  const auto gift =
      holidaySeverData ? HolidayActivity_RewardGroups::Get(holidaySeverData->curGiftId) : nullptr;
  // An unknown gift id leaves the held row as it was; if that is null, the gift list stays empty.
  if (gift) holidayLocalData = HolidayActivity_Data::Get(gift->GroupId);
}

void HolidayDataModule::OnData(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryHolidayGiftDatas_S>();
  if (!reply) {
    // A failed answer also drops the wish to reopen, or some later reply would open the window
    // unasked.
    _reopenView = false;
    return;
  }
  holidaySeverData.emplace(*reply);
  LoadLocalData();
  // SetUIHolidayDates appends, so filling a list that already has gifts would show them twice.
  if (uiRewardsDataList.empty()) {
    SetUIHolidayDates();
    RefreshRed();
  }
  // The exchange clears the flag even when there is nothing to show, so one request opens the
  // window at most once.
  if (std::exchange(_reopenView, false) && holidayLocalData && !uiRewardsDataList.empty())
    OpenView("HolidayView");
}

void HolidayDataModule::OnClaim(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetHolidayGift_S>();
  // Only the front gift can be claimed, so a repeated reply for a gift already taken off the list
  // changes nothing.
  if (!reply || uiRewardsDataList.empty() || uiRewardsDataList.front()->ID != reply->GiftId) return;
  DeleteRewardAndAddNext(uiRewardsDataList.front(), HolidayCurState::NotGetType);
  RefreshRed();
}

void HolidayDataModule::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || info->ActivityData().activityType != static_cast<int>(kType)) return;
  HolidayActivityBuildRefersh();
  if (info->GetActivityState() == ActivityState::Starting) holidayActivityRefresh();
}

void HolidayDataModule::HolidayActivityBuildRefersh() {
  const auto activities = GameApp::Resolve<ILimitTimeActivityImp>();
  if (activities->GetActivityState(kType, 0) == ActivityState::Close &&
      GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity())
    _activityInfo = activities->GetActivityInfo(kType, 0);
}

// A gift still waiting to be claimed at the reset is lost; one waiting for the reset is ready.
void HolidayDataModule::OnDailyReset() {
  if (!holidaySeverData) return;
  if (holidaySeverData->curGiftState == HolidayCurState::FreeGetType) {
    // Null takes the gift's place, so GetGift drops nothing if this was the last one.
    DeleteRewardAndAddNext(nullptr, HolidayCurState::FreeGetType);
  } else {
    holidaySeverData->curGiftState = HolidayCurState::FreeGetType;
    Broadcast(LocalMessageType::HolidayView_GiftRefresh);
  }
  RefreshRed();
}

void HolidayDataModule::SetUIHolidayDates() {
  if (!holidaySeverData) return;
  for (int day = 0; day < kShownGifts; ++day) {
    // Gift ids are consecutive: with curGiftId 10, day 2 looks up gift 12.
    const auto gift = GiftInGroup(holidaySeverData->curGiftId + day);
    if (gift && checkActivityEnd(day)) uiRewardsDataList.push_back(gift);
  }
}

bool HolidayDataModule::checkActivityEnd(int index) const {
  if (IsClaimable()) return index <= 1 || addDayisEnd(1);
  // While the current gift waits for the reset, it passes without a check, and position 3 needs
  // the holiday to reach 3 days past that reset.
  return index == 0 || addDayisEnd(index);
}

// Whether the holiday still runs on that day after the next reset.
bool HolidayDataModule::addDayisEnd(int day) const {
  const int left = GetActivityEndTime();
  // With 3600 seconds to the reset and day 2, the sum is 176400, so more than that must be left to
  // pass here.
  if (SecondsToReset() + day * kDaySeconds < left) return true;
  const auto zero = GameApp::Resolve<ZeroRefreshDataModule>();
  const DateTime reset = TimeUtil::GetDataTimeByInt(zero->zeroTimer / 1000);
  const DateTime end = _activityInfo ? _activityInfo->ActivityData().endTime : DateTime();
  return reset.Day() + day == end.Day() + 1;
}

// Takes the gift by value on purpose: callers pass the list's front, and a reference to it would
// not survive the erase below.
void HolidayDataModule::DeleteRewardAndAddNext(Ref<HolidayActivity_RewardGroups> getRewardData,
                                               HolidayCurState curstate) {
  if (!uiRewardsDataList.empty()) uiRewardsDataList.erase(uiRewardsDataList.begin());
  if (uiRewardsDataList.empty()) {
    // The last gift drops its rewards before dispose, since RewardsOf reads the record that
    // dispose clears.
    GetGift(getRewardData);
    return dispose();
  }
  holidaySeverData->curGiftId = uiRewardsDataList.front()->ID;
  // The state must be set before the check for another gift, because checkActivityEnd reads it
  // through IsClaimable.
  holidaySeverData->curGiftState = curstate;
  const auto next = GiftInGroup(uiRewardsDataList.back()->ID + 1);
  // The list's size is the position the new gift would take: with two gifts left, it is checked as
  // index 2.
  if (next && checkActivityEnd(static_cast<int>(uiRewardsDataList.size())))
    uiRewardsDataList.push_back(next);
  // Sent once the list and record are up to date; the removed gift, or null for a lost one,
  // travels with the event, as GetGift is not called on this path.
  Broadcast(LocalMessageType::HolidayView_GiftDeleteRefresh, getRewardData);
}

void HolidayDataModule::GetGift(const Ref<HolidayActivity_RewardGroups>& getrewaddata) const {
  if (!getrewaddata) return;
  DropHelper::Drop(DropSetting(RewardsOf(*getrewaddata, true)), {});
}

// May run repeatedly, as every refresh of a closed activity calls it. It leaves _activityInfo and
// _reopenView as they are; with the record gone, the next refresh of an open activity asks the
// server again.
void HolidayDataModule::dispose() {
  holidaySeverData.reset();
  holidayLocalData = nullptr;
  uiRewardsDataList.clear();
  BaseUIView::CloseView("HolidayView");
}

}  // namespace thornvale
