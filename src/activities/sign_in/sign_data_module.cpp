/*
 * Holds the sign-in calendar as the server last sent it and derives from it the claimable days,
 * the red points and the kind of calendar that is active. Level ups, finished guide data and the
 * zero refresh ask for the calendar; OnInfo replaces the held copy, and OnClaim marks the claimed
 * day in it. After either change CountClaimable has to run before the red points are refreshed,
 * because IsRed and HaveRed read its cached results. ReqSendReward lets one claim run at a time,
 * and SetFlag raises and lifts that guard.
 */
#include "activities/sign_in/sign_data_module.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "activities/sign_in/views/sign_calendar_view.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/sign_in.h"
#include "services/guide/guide_service.h"
#include "tables/DaySign.h"
#include "tables/EnterGame.h"
#include "tables/Unlock.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kCalendarLevel = 3;
constexpr int kTyroUnlockRow = 155;
constexpr float kClaimGuardSeconds = 5;
constexpr float kPopupDelaySeconds = 0.3f;
constexpr char kGuideGroupKey[] = "7Daysign_Level_Guide_Group";
constexpr char kDecorationGuideGroup[] = "zhuangshiwu2";
constexpr int kAnyCalendar = 0;

using DayState = SignDataModule::SignState;

bool IsState(const Ref<protos::SignInGridData>& day, DayState state) {
  // A null day is in no state, so callers can pass entries of the list unchecked.
  return day && day->state == static_cast<int>(state);
}

// An open calendar view is told that no claim animation runs.
void StopFlying(const std::string& key) {
  const auto ui = Game::UI();
  if (!ui->IsOpened(key)) return;
  if (const auto view = RefCast<SignCalendarView>(ui->GetVmByName(key))) view->ResetFlying();
}

}  // namespace

void SignDataModule::Loaded() {
  auto& reds = RedManager::Instance();
  for (const char* path : {RedConst::Main_Ui_Sign_Center, RedConst::Main_Ui_SignTyro_Center}) {
    reds.RegisterRedType(path, {this, [this](const std::string& sid) { return IsRed(sid); }});
  }
  // Cleared before filling, or a second load would add each row to its group twice.
  _dataModel.clear();
  for (const auto& row : DaySign_Data::All()) _dataModel[row->GroupID].push_back(row);
  _typeGroup.clear();
  // The type row's ID is what SignTypeOf looks up, both for a group passed in and for the type in
  // the server's data.
  for (const auto& row : DaySign_Type::All()) _typeGroup[row->ID] = row->SignType;
}

void SignDataModule::subscribeEvents(EventSystem&) {
  // Replies are bound under the id of their request; the handlers then take the matching _S
  // message out of the package.
  BindEvent(protos::GetSignWithSevenDayInfo_C::kId, {this, &SignDataModule::OnInfo});
  BindEvent(protos::TrySendRewardWithSign_C::kId, {this, &SignDataModule::OnClaim});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, &SignDataModule::OnLevelUp});
  BindEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER, {this, &SignDataModule::OnGuideGroupOver});
  BindEvent(LocalMessageType::LoginSuccessful, {this, [this] { _hasLogin = true; }});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &SignDataModule::OnZeroRefresh});
  BindEvent(LocalMessageType::InitGuideDataFinish, {this, &SignDataModule::OnGuideDataReady});
}

void SignDataModule::OnLoginCallBack() {
  // Frees a claim guard left from before this login and kills its pending tween.
  SetFlag(false, false);
  _guideGroupStr = CommonCfg::Instance().Get(kGuideGroupKey);
}

void SignDataModule::ClearAllData(bool) {
  SetFlag(false, false);
  _signData = nullptr;
  // The exchange zeroes the id, so a later call does not close the same timer twice.
  if (_popupTimer) Timer::CloseOneTimer(std::exchange(_popupTimer, 0));
}

int SignDataModule::SignTypeOf(int groupId) const {
  const auto found = _typeGroup.find(groupId);
  return found == _typeGroup.end() ? 0 : found->second;
}

bool SignDataModule::IsTyroSign(int groupId) const {
  return SignTypeOf(groupId) == static_cast<int>(SignType::TyroSign);
}

bool SignDataModule::IsSign(int groupId) const {
  return SignTypeOf(groupId) == static_cast<int>(SignType::Sign);
}

bool SignDataModule::IsTyroSign() const { return _signData && IsTyroSign(_signData->type); }
bool SignDataModule::IsSign() const { return _signData && IsSign(_signData->type); }

bool SignDataModule::IsOpen(int param) const {
  switch (param) {
    case static_cast<int>(SignType::TyroSign):
      return IsTyroSign();
    case static_cast<int>(SignType::Sign):
      return IsSign();
    default:
      return false;
  }
}

bool SignDataModule::HaveRed(int) const { return _signData && _canSign && _signNum > 0; }

// The path is ignored: both paths registered in Loaded get the same number, such as 2 for two
// claimable days.
int SignDataModule::IsRed(const std::string&) const { return _signData && _canSign ? _signNum : 0; }

bool SignDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!_signData || !row) return false;
  // A parameter of 0 matches whichever calendar is held; another value must name the kind of the
  // active one, and an unknown value makes IsOpen false.
  const bool kindMatches = row->data_param == kAnyCalendar || IsOpen(row->data_param);
  return kindMatches && HasCanSign();
}

bool SignDataModule::HasCanSign() const { return GetSignIndex() != -1; }

// Gives the index field of the first claimable day, not its position in the list, and -1 without
// data or without such a day. That index is also what OnClaim compares.
int SignDataModule::GetSignIndex() const {
  if (!_signData) return -1;
  for (const auto& day : _signData->signInGridDates) {
    if (IsState(day, DayState::CanSignIn)) return day->index;
  }
  return -1;
}

bool SignDataModule::HasSignFisish() const {
  if (!IsTyroSign()) return false;
  const auto& days = _signData->signInGridDates;
  // Looks at the second entry by position; the size test has to come first.
  return days.size() >= 2 && IsState(days[1], DayState::SignIn);
}

bool SignDataModule::HasGetRewardGold() const {
  if (!IsTyroSign()) return false;
  const auto& days = _signData->signInGridDates;
  // Position 5 is the sixth entry, hence the minimum of six.
  return days.size() >= 6 && IsState(days[5], DayState::SignIn);
}

Ref<DaySign_Data> SignDataModule::GetDataModel(int group, int day) const {
  const auto found = _dataModel.find(group);
  if (found == _dataModel.end()) return nullptr;
  for (const auto& row : found->second) {
    if (row->DayID == day) return row;
  }
  return nullptr;
}

Ref<DaySign_Stage> SignDataModule::GetStageModel(int group, int days) const {
  if (!_dataModel.contains(group)) return nullptr;
  for (const auto& row : DaySign_Stage::All()) {
    if (row->GroupID == group && row->Days == days) return row;
  }
  return nullptr;
}

// Takes the largest day count, so the order of the rows does not matter here. A group without
// stages gives 0.
int SignDataModule::GetAllDays(int groupId) const {
  int most = 0;
  for (const auto& row : DaySign_Stage::All()) {
    if (row->GroupID == groupId) most = std::max(most, row->Days);
  }
  return most;
}

int SignDataModule::GetNextDays(int groupId) const {
  const auto& rows = DaySign_Stage::All();
  const int signed_ = GetLastDays();
  for (const auto& row : rows) {
    // Takes the first match in table order, so a group's stages must be listed by rising days.
    // With stages at 3, 7 and 14, 5 signed days give 7, and exactly 7 give 14.
    if (row->GroupID == groupId && row->Days > signed_) return row->Days;
  }
  // Past the last stage there is no next prize. The last row of the whole table would name a stage
  // already behind the player, or one of another calendar's track.
  return 0;
}

int SignDataModule::GetLastDays() const { return _signData ? _signData->stageSignDay : 0; }

void SignDataModule::SetLastDays(int days) {
  if (_signData) _signData->stageSignDay = days;
}

void SignDataModule::ReqInfo() { NetManager::Post(protos::GetSignWithSevenDayInfo_C{}); }

void SignDataModule::ReqSendReward(int gridIndex, Callback<void(int)> errorCallback) {
  // A call during a running claim is dropped silently; its errorCallback does not run.
  if (_isReq) return;
  // Has to come before _reqTween is set below, because SetFlag kills the tween held there.
  SetFlag(true, false);
  Log::Debug("{0}.ReqSendReward() gridIndex={1}", getName(), gridIndex);
  protos::TrySendRewardWithSign_C request;
  request.signDay = gridIndex;
  NetManager::Post(request,
                   {this,
                    [this, gridIndex](const Ref<protos::TrySendRewardWithSign_S>&) {
                      SetFlag(false, true);
                      Log::Debug("{0}.ReqSendReward() gridIndex={1}", getName(), gridIndex);
                    }},
                   {this, [this, gridIndex, errorCallback](int state) {
                      SetFlag(false, false);
                      Log::Debug("{0}.ReqSendReward() gridIndex={1}, errorCode={2}", getName(),
                                 gridIndex, state);
                      if (errorCallback) errorCallback(state);
                    }});
  // A request that never comes back frees the guard and the views.
  _reqTween = DelayedCall(kClaimGuardSeconds, {this, [this] { SetFlag(false, false); }});
}

// The two flags make three cases: (true, false) starts a claim, (false, true) ends it well and
// leaves the views' animation alone, and (false, false) is a failure, timeout or reset, which also
// tells open calendar views that nothing flies.
void SignDataModule::SetFlag(bool isReq, bool success) {
  _isReq = isReq;
  // Each call drops the timeout, so an answered claim cannot have its 5 second limit fire later
  // and lift the guard of a newer one.
  if (const auto tween = std::exchange(_reqTween, nullptr)) tween->Kill();
  if (isReq || success) return;
  StopFlying("SignView");
  StopFlying("SignTyroView");
}

// Refills the cached count and flag from the held calendar; without one they become 0 and false.
// Call it after each change of a day's state.
void SignDataModule::CountClaimable() {
  _signNum = 0;
  if (_signData) {
    _signNum =
        static_cast<int>(std::ranges::count_if(_signData->signInGridDates, [](const auto& day) {
          return IsState(day, DayState::CanSignIn);
        }));
  }
  _canSign = _signNum > 0;
}

void SignDataModule::RefreshKindReds() {
  auto& reds = RedManager::Instance();
  if (IsSign()) {
    reds.Refresh(RedConst::Main_Ui_Sign_Center);
    return;
  }
  // Also reached when no calendar is held, since IsSign is false then.
  reds.Refresh(RedConst::Main_Ui_SignTyro_Center);
  reds.Refresh(RedConst::Main_Ui_TaskSignCollection_Center);
}

void SignDataModule::RefreshHubReds() {
  auto& reds = RedManager::Instance();
  reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
  reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
}

void SignDataModule::OnInfo(const EventObject& event) {
  // The payload's type is tested before Data reads it as a package.
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetSignWithSevenDayInfo_S>();
  if (!reply) return;
  // The whole record is replaced, including a day count set through SetLastDays.
  _signData = reply->signInData;
  CountClaimable();
  RefreshKindReds();
  RefreshHubReds();
}

void SignDataModule::OnClaim(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto& package = event.Data<NetResponsePackage>();
  const auto reply = package.GetData<protos::TrySendRewardWithSign_S>();
  if (!reply) {
    // Without a reply body it is unknown which day changed, so the guard is lifted and the whole
    // calendar is asked for again.
    SetFlag(false, false);
    ReqInfo();
    return;
  }
  SetFlag(false, true);
  if (_signData) {
    for (const auto& day : _signData->signInGridDates) {
      // Marking the day here updates the count without another request: with two claimable days,
      // CountClaimable now finds one.
      if (day && day->index == reply->gridIndex) day->state = static_cast<int>(DayState::SignIn);
    }
  }
  CountClaimable();
  RefreshKindReds();
  RefreshHubReds();
  // RefreshKindReds returns before this path for a Sign calendar, so it is refreshed here for
  // either kind.
  RedManager::Instance().Refresh(RedConst::Main_Ui_TaskSignCollection_Center);
  Broadcast(LocalMessageType::Refresh_BuildingCardSlot_Event);
}

int SignDataModule::PlayerLevel() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // Without a user the level counts as 0, which is below kCalendarLevel, so no calendar is
  // requested.
  return user ? user->Level : 0;
}

void SignDataModule::OnLevelUp() {
  if (PlayerLevel() >= kCalendarLevel) ReqInfo();
}

void SignDataModule::OnGuideGroupOver(const EventObject& event) {
  if (event.m_eventData.GetOr<std::string>() == kDecorationGuideGroup) Popup();
}

void SignDataModule::OnZeroRefresh() {
  if (guideService->CheckGuideIsCompleted(_guideGroupStr)) ReqInfo();
}

void SignDataModule::OnGuideDataReady() {
  // Both are needed: guide data that arrives before LoginSuccessful has set _hasLogin sends no
  // request.
  if (PlayerLevel() >= kCalendarLevel && _hasLogin) ReqInfo();
}

void SignDataModule::Popup() {
  const auto unlock = Unlock_Data::Get(kTyroUnlockRow);
  // The level must equal the unlock level: if the row says 5, a player at 6 is offered nothing.
  if (!unlock || PlayerLevel() != unlock->Level) return;
  // A second call within the 0.3 seconds restarts the wait, so the page is offered once.
  if (_popupTimer) Timer::CloseOneTimer(_popupTimer);
  _popupTimer = Timer::OpenOneTimerWithSecond(kPopupDelaySeconds,
                                              {this, [this](const Payload&) { OfferTyroPage(); }});
}

void SignDataModule::OfferTyroPage() {
  if (_popupTimer) Timer::CloseOneTimer(std::exchange(_popupTimer, 0));
  // Guide and calendar are tested after the delay, not in Popup, because either may have changed
  // while the timer ran.
  if (guideService->HasGoingGuide()) return;
  if (!IsTyroSign() || GetSignIndex() == -1) return;
  // Goes into the sequence instead of being opened directly, so the sequence service decides when
  // the page shows.
  Game::Sequence()->Insert(ShowUIFormChunkSetting(
      "OperatingCenterView", OperatingCenterViewData{.itemtype = OperatingItemType::SignTryo}));
}

}  // namespace thornvale
