/*
 * Runs the lucky wheel's data on events: requests for a spin or the history go out through
 * NetManager, and the replies come back to bound handlers that fill the list of own wins. The feed
 * is a second list, which takes the notable own wins and the made-up winners of a one-shot timer
 * that is armed again after each winner. The history reply also opens the gift purchase, since
 * _isRequestSelfData guards both the repeated request and TryPurchase. SetUp resets the flags, and
 * ShutDown stops the timer.
 */
#include "activities/wheels/lucky_wheel_data_module_impl.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/wheels/wheel_ids.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/luck_wheel.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tables/LuckyWheel.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::LuckyWheel;
constexpr char kLetters[] = "zxcvbnmlkjhgfdsaqwertyuiopQWERTYUIOPASDFGHJKLZXCVBNM1234567890";
constexpr int kNameLetters = 5;

int Tickets() {
  const auto data = LuckyWheel_Data::Get(1);
  return data ? Injected<IItemDataModule>()->getItemNumById(data->UseItemId) : 0;
}

// Rows of the feed's draw, weighted by RobotBroadcast.
int GetRandomRobotRewardId() {
  std::vector<int> ids, weights;
  for (const auto& row : LuckyWheel_Reward::All()) {
    // A weight of 0 keeps a row out of the draw; OnSpin reads the same column to decide whether an
    // own win is notable.
    if (row->RobotBroadcast == 0) continue;
    ids.push_back(row->Id);
    weights.push_back(row->RobotBroadcast);
  }
  if (ids.empty()) throw std::runtime_error("no LuckyWheel_Reward row for the feed");
  // MathWeight picks a position in weights, and ids was filled in step with it, so the position
  // leads to the right row even when skipped rows leave gaps: with rows 1 and 3 kept, position 1
  // gives id 3.
  return ids.at(MathWeight(weights));
}

}  // namespace

void LuckyWheelDataModuleImpl::SetUp() {
  SystemDataModule::SetUp();
  _isRequestSelfData = false;
  _isAlreadyInitializeRobot = false;
  _alreadyPayGiftCount = 0;
  RedManager::Instance().RegisterRedType(RedConst::Main_Ui_LuckyWheel_Center,
                                         {this, [](const std::string&) { return Tickets() > 0; }});
}

void LuckyWheelDataModuleImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::LuckWheel::GetAllSelfDates_C::kId,
            {this, &LuckyWheelDataModuleImpl::OnHistory});
  BindEvent(protos::LuckWheel::Turn_C::kId, {this, &LuckyWheelDataModuleImpl::OnSpin});
  // Either event can start the feed, whichever finds the wheel available first; the flag keeps the
  // other from starting a second chain of timers.
  BindEvent(CC_ENTER_FARMSCENE, {this, [this](const EventObject&) {
                                   if (IsUnlock() && !_isAlreadyInitializeRobot)
                                     InsertRobotRewardData();
                                 }});
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this](const EventObject&) {
                                       if (!_isAlreadyInitializeRobot && IsOpen(10))
                                         InsertRobotRewardData();
                                     }});
}

void LuckyWheelDataModuleImpl::ClearAllData(bool) {
  // From here TryGetDataFromServer asks again, and TryPurchase does nothing until a new history
  // has come.
  _isRequestSelfData = false;
  RedManager::Instance().UnRegister(RedConst::Main_Ui_LuckyWheel_Center);
}

void LuckyWheelDataModuleImpl::ShutDown() {
  // Zero means that no timer is pending. The timer's callback captures this module, so a pending
  // one is closed here.
  if (_robotRefreshTimer != 0) Timer::CloseOneTimer(_robotRefreshTimer);
  _robotRefreshTimer = 0;
}

Ref<LuckyWheel_Data> LuckyWheelDataModuleImpl::LuckyWheelData() const {
  return LuckyWheel_Data::Get(1);
}

Ref<LuckyWheel_GiftPackage> LuckyWheelDataModuleImpl::LuckyWheelGiftPackageData() const {
  return LuckyWheel_GiftPackage::Get(1);
}

bool LuckyWheelDataModuleImpl::HasTurn() const {
  const auto data = LuckyWheelData();
  return data && Injected<IItemDataModule>()->IsEnough(data->UseItemId, 1);
}

bool LuckyWheelDataModuleImpl::Turn() {
  if (!HasTurn()) return false;
  NetManager::Post(protos::LuckWheel::Turn_C{});
  return true;
}

void LuckyWheelDataModuleImpl::TryGetDataFromServer() {
  if (!_isRequestSelfData) NetManager::Post(protos::LuckWheel::GetAllSelfDates_C{});
}

void LuckyWheelDataModuleImpl::TryPurchase(Callback<> callBack) {
  const auto package = LuckyWheelGiftPackageData();
  // The number of packages bought is known from the history, so a purchase before it could pass
  // the limit. These early returns do not run callBack.
  if (!_isRequestSelfData || !package || _alreadyPayGiftCount >= package->MaxCount) return;
  Injected<ISdkService>()->Purchase<LuckyWheelGiftCount>(
      package->PurchaseId, {this, [this, callBack](LuckyWheelGiftCount result) {
                              // The result carries the total so far, so it replaces the count
                              // instead of adding to it; callBack then already finds the new
                              // PayCount.
                              _alreadyPayGiftCount = result.payCount;
                              if (callBack) callBack();
                            }});
}

bool LuckyWheelDataModuleImpl::IsUnlock() const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kType, 0);
}

bool LuckyWheelDataModuleImpl::IsOpen(int type) const {
  return IsUnlock() && Injected<ILimitTimeActivityImp>()->GetActivityState(
                           static_cast<ActivityType>(type), 0) == ActivityState::Starting;
}

bool LuckyWheelDataModuleImpl::HaveRed(int) const { return IsOpen(10) && Tickets() > 0; }

LuckyWheelRewardData LuckyWheelDataModuleImpl::OwnWin(int rewardId, int64_t timeMs) const {
  const auto user = Injected<IUserDataModule>();
  const auto self = user->GetSelfUser();
  return {.Name = self ? self->Name : std::string(),
          .IsSelf = true,
          .UiD = user->UiD,
          .Time = CreateDateTimeFromJavaMillis(timeMs),
          .RewardID = rewardId};
}

// The history replaces the own wins; it never enters the feed.
void LuckyWheelDataModuleImpl::OnHistory(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::LuckWheel::GetAllSelfDates_S>();
  if (!reply) return;
  _selfRewardDates.clear();
  for (const auto& win : reply->LuckWheelRewards) {
    if (win) _selfRewardDates.push_back(OwnWin(win->reawrdId, win->time));
  }
  // Oldest first, so that OnSpin can append a new win at the end and keep the order.
  std::ranges::sort(_selfRewardDates, {}, &LuckyWheelRewardData::Time);
  _isRequestSelfData = true;
  _alreadyPayGiftCount = reply->giftCount;
}

// A notable own win joins the feed too; the view shows it once the wheel has stopped.
void LuckyWheelDataModuleImpl::OnSpin(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::LuckWheel::Turn_S>();
  if (!reply || !reply->LuckWheelReward) return;
  const LuckyWheelRewardData win =
      OwnWin(reply->LuckWheelReward->reawrdId, reply->LuckWheelReward->time);
  _selfRewardDates.push_back(win);
  const auto row = LuckyWheel_Reward::Get(win.RewardID);
  if (row && row->RobotBroadcast >= 1) _otherRewardDates.push_back(win);
}

void LuckyWheelDataModuleImpl::InsertRobotRewardData() {
  _isAlreadyInitializeRobot = true;
  ArmRobot();
}

// "30|60" gives 30 to 59 seconds; parts after the second are ignored, and fewer than two throw.
int LuckyWheelDataModuleImpl::RobotPause(const std::string& interval) {
  const std::vector<std::string> bounds = Split(interval, '|');
  if (bounds.size() < 2) throw std::runtime_error("RobotInternal is not min|max: " + interval);
  return Random::Range(ParseInt(bounds[0]), ParseInt(bounds[1]));
}

void LuckyWheelDataModuleImpl::ArmRobot() {
  const auto data = LuckyWheelData();
  if (!data) throw std::runtime_error("LuckyWheel_Data has no row 1");
  const int pause = RobotPause(data->RobotInternal);
  // A pause of zero or less ends the chain: no timer is armed, and since the flag is already set,
  // the two events do not start the feed again before the next SetUp.
  if (pause <= 0) return;
  _robotRefreshTimer =
      Timer::OpenOneTimerWithSecond(static_cast<float>(pause), {this, [this](const Payload&) {
                                                                  // The one-shot timer has fired, so its id is dropped
                                                                  // before ArmRobot stores the next one.
                                                                  _robotRefreshTimer = 0;
                                                                  InsertRobotRewardTimerCallBack();
                                                                }});
}

namespace {

std::string GetRandomString(int length) {
  // sizeof counts the closing null character, so one is taken off: 63 - 1 leaves 62 letters and
  // digits to draw from.
  constexpr int kLetterCount = sizeof(kLetters) - 1;
  std::string text;
  for (int i = 0; i < length; ++i) text += kLetters[Random::Range(0, kLetterCount)];
  return text;
}

// A first name and a last name of two rows, drawn apart.
std::string GetRandomConfigRobotName() {
  const int rows = static_cast<int>(LuckyWheel_Robot::All().size());
  const auto first = LuckyWheel_Robot::Get(Random::Range(1, std::max(rows, 1)));
  const auto last = LuckyWheel_Robot::Get(Random::Range(1, std::max(rows, 1)));
  if (!first || !last) throw std::runtime_error("a LuckyWheel_Robot row is missing");
  return first->FirstName + last->LastName;
}

}  // namespace

std::string LuckyWheelDataModuleImpl::RobotName(int tablePercentage) {
  // The draw runs from 0 to 99: with a percentage of 30, a draw of 31 or more gives random
  // letters, and 30 or less gives a name of the table.
  if (tablePercentage < Random::Range(0, 100)) return "Player_" + GetRandomString(kNameLetters);
  return GetRandomConfigRobotName();
}

void LuckyWheelDataModuleImpl::InsertRobotRewardTimerCallBack() {
  const auto data = LuckyWheelData();
  if (!data) throw std::runtime_error("LuckyWheel_Data has no row 1");
  // IsSelf and UiD keep their defaults, false and 0, which set this winner apart from the player's
  // own wins.
  const LuckyWheelRewardData robot{.Name = RobotName(data->UseConfigRoboatNamePercentage),
                                   .Time = DateTime::Now(),
                                   .RewardID = GetRandomRobotRewardId()};
  // Stored before the broadcast, so that a listener that reads GetAllRewardDates finds the winner
  // there.
  _otherRewardDates.push_back(robot);
  Broadcast(WheelIds::RefreshLuckyWheelRobot, robot);
  ArmRobot();
}

}  // namespace thornvale
