/*
 * Turns live game state, such as production slots, crops, currencies, the ship and activities,
 * into notifications timed from now. Each factory enters through CreateNotifications, works out
 * delays in seconds, and builds its records with Make, or with CreateCommonNotification and FireIn
 * where the texts or payload need work in between. An empty list means there is nothing to tell;
 * SignIn alone can also answer nullopt, while the sign-in is closed. Other features hand callbacks
 * to refillingCurrencies and wheelState through static setters, which must happen before planning
 * for those features to count.
 */
#include "sdk/notifications/notification_kinds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/sign_in/sign_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/format.h"
#include "engine/base/run_local.h"
#include "farm/crops/farm_event.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "modes/merge/merge_game_data_module.h"
#include "orders/ship/ship_order_data_module.h"
#include "player/currency_data_module.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "tables/Currency.h"
#include "tables/Goods.h"
#include "tables/Ground.h"
#include "tables/LimitTimeActivity.h"
#include "tables/Notification.h"
#include "util/json.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

using enum CConst::NotificationTemplate;

constexpr int kPastureBehaviour = 5;
constexpr int kFactoryBehaviour = 6;
// A factory slot that produces, and one that waits its turn.
constexpr int kProducing = 3;
constexpr int kQueued = 4;
constexpr int kFeeding = static_cast<int>(CowState::FeedState);
constexpr int kDay = 86400;
constexpr int kFourHours = 14400;
constexpr int kDaysAhead = 7;
constexpr int kShipUnlock = 115;
// Three hours, used both as the lead before the ship leaves and as the least time that must remain
// for a warning.
constexpr int kShipWarning = 10800;
constexpr int kEndsAtLeast = 10800;
constexpr int kEndsApart = 7200;
constexpr int kNewPlayerLevel = 5;
constexpr int kDuplicate = 2;
constexpr char kFishingGuide[] = "fishing";

// Both holders are constant-initialised, so a setter called from another file's static initialiser
// finds them ready.
constinit RunLocal<OrderedMap<CurrencyType, CurrencyAutoIncrement::Most>> refillingCurrencies;
constinit RunLocal<FactoryBuilding::WheelState> wheelState;

// Throws rather than returning a blank name. A sid that GetAllBuildings put in the pasture or
// factory group has a ground row, as buildings without one are skipped there.
std::string BuildingName(const std::string& sid) {
  const auto building = Injected<IBuildingDataModule>()->GetBuildingBySid(sid);
  if (!building) throw std::runtime_error("BuildingData '" + sid + "' is null .");
  const auto ground = Ground_tile::Get(building->cid);
  if (!ground) throw std::runtime_error(Format("Ground '{0}'", building->cid));
  return Injected<ILocalizationService>()->GetRawString(ground->Name);
}

// Title and Body serve as format patterns and are overwritten, so this may run only once on a
// record. The payload is not touched.
void FormatTexts(Notification& notification, const std::string& argument) {
  notification.Title = Format(notification.Title, argument);
  notification.Body = Format(notification.Body, argument);
}

// Past times, and times less than a second ahead, both come out as 0 because the cast cuts the
// fraction. Callers can therefore test for "still to come" with a plain comparison against 1.
int SecondsUntil(const DateTime& time) {
  return std::max(0, static_cast<int>((time - DateTime::Now()).TotalSeconds()));
}

}  // namespace

FactoryBuilding::Groups FactoryBuilding::GetAllBuildings() const {
  Groups groups;
  // Touching each key creates an empty group, so the groups.at calls in CreateNotifications cannot
  // throw for a player who owns no such building. Food and TurnTable stay empty, as their
  // notifications do not depend on sids.
  for (const BuildingType type : {BuildingType::Farm, BuildingType::Factory, BuildingType::Feed,
                                  BuildingType::Food, BuildingType::TurnTable})
    groups[type];
  for (const auto& building : BuildingDataModule->GetAllBuildingDates(false)) {
    // Crop plots are told by their cid alone and skip the table lookup, so a plot is listed even
    // if it has no ground row.
    if (building->cid == kCropPlotCid) {
      groups[BuildingType::Farm].push_back(building->sid);
      continue;
    }
    const auto ground = Ground_tile::Get(building->cid);
    if (!ground) continue;
    if (ground->TapBehviour == kPastureBehaviour)
      groups[BuildingType::Feed].push_back(building->sid);
    if (ground->TapBehviour == kFactoryBehaviour)
      groups[BuildingType::Factory].push_back(building->sid);
  }
  return groups;
}

std::optional<std::vector<Notification>> FactoryBuilding::CreateNotifications(
    NotificationType type) {
  const Groups groups = GetAllBuildings();
  switch (type) {
    case NotificationType::Factory:
      return AppendFactoryNotification(groups.at(BuildingType::Factory));
    case NotificationType::Feed:
      return AppendFeedCowNotification(groups.at(BuildingType::Feed));
    case NotificationType::Farmland:
      return AppendFarmMaxNotification(groups.at(BuildingType::Farm));
    case NotificationType::Food:
      return AppendFactoryFoodNotification();
    case NotificationType::TurnTable:
      return AppendFactoryTurnTableNotification();
    default:
      return std::vector<Notification>();
  }
}

// Adds up each factory's whole queue, on the footing that its slots produce one after another. A
// slot with 600 seconds left and two queued goods of 300 seconds each give 1200.
std::vector<Notification> FactoryBuilding::AppendFactoryNotification(
    const std::vector<std::string>& sids) const {
  const int64_t now = TimeUtil::GetServerSeconds() / 1000;
  Totals totals;
  for (const std::string& sid : sids) {
    const auto factory = FactoryDataModule->GetFactoryBuildDataById(sid);
    if (!factory) continue;
    int total = 0;
    for (const auto& slot : factory->fieldList) {
      if (!slot || !slot->gridData) continue;
      if (slot->gridData->cow_state == kProducing) {
        // Both times are divided by 1000 before subtracting, which brings the difference to the
        // unit of NeedTime, so the two can be summed.
        total += static_cast<int>(slot->gridData->end_date / 1000 - now);
      } else if (slot->gridData->cow_state == kQueued) {
        if (const auto goods = Goods_goods::Get(slot->gridData->item_id))
          total += static_cast<int>(goods->NeedTime);
      }
    }
    // Idle factories are left out, since FirstAndMax takes the size of the map as the number of
    // busy buildings.
    if (total != 0) totals.insert_or_assign(sid, total);
  }
  return FirstAndMax(totals, FactoryFirstTime, FactoryMaxTime, NotificationType::Factory);
}

// Sums the countdowns of the fields that are feeding, so a pasture with two such fields of 200 and
// 500 seconds counts as 700. Pastures with nothing feeding are left out of the totals.
std::vector<Notification> FactoryBuilding::AppendFeedCowNotification(
    const std::vector<std::string>& sids) const {
  Totals totals;
  for (const std::string& sid : sids) {
    int total = 0;
    for (const auto& field : FeedCowDataModule->GetBuildFieldListById(sid)) {
      if (field && static_cast<int>(field->State()) == kFeeding) total += field->GetCountDownTime();
    }
    if (total != 0) totals.insert_or_assign(sid, total);
  }
  return FirstAndMax(totals, FeedCowFirstTime, FeedCowMaxTime, NotificationType::Feed);
}

// The first building to be ready is named; a second notification comes when the last is.
std::vector<Notification> FactoryBuilding::FirstAndMax(const Totals& totals,
                                                       CConst::NotificationTemplate first,
                                                       CConst::NotificationTemplate max,
                                                       NotificationType type) const {
  if (totals.empty()) return {};
  int largest = 0;
  const std::string* soonest = nullptr;
  int smallest = 0;
  for (const auto& [sid, total] : totals) {
    largest = std::max(largest, total);
    // The null test makes the first entry the starting value, since smallest begins at 0. With
    // "<=" a tie goes to the later building: totals of 300, 120 and 120 name the third one at 120
    // seconds, and the unnamed notification follows at 300.
    if (!soonest || total <= smallest) {
      soonest = &sid;
      smallest = total;
    }
  }
  if (largest <= 0) return {};
  std::vector<Notification> planned;
  Notification named = Make(first, smallest, type);
  FormatTexts(named, BuildingName(*soonest));
  // Replaces the payload that Make wrote with one that also carries the building's sid in
  // customData. Template and kind must be repeated here, because the old JSON is dropped whole.
  named.IntentData = JSON::Encode(NotificationCustomData{
      .templateId = named.Id, .notificationType = static_cast<int>(type), .customData = *soonest});
  planned.push_back(std::move(named));
  // With a single busy building the first and the last to finish are the same, so a second
  // notification would only repeat the first.
  if (totals.size() > 1) planned.push_back(Make(max, largest, type));
  return planned;
}

// Plans one notification for all plots, at the time the slowest crop ripens: plots with 300 and
// 900 seconds left give one at 900. Empty and ripe plots are passed over, and if no other is left
// the list is empty.
std::vector<Notification> FactoryBuilding::AppendFarmMaxNotification(
    const std::vector<std::string>& sids) const {
  int largest = 0;
  for (const std::string& sid : sids) {
    if (!FarmEvent::IsPlant(sid) || FarmEvent::IsRipe(sid)) continue;
    largest = std::max(largest, static_cast<int>(std::abs(FarmEvent::GetLastTimes(sid))));
  }
  if (largest <= 0) return {};
  return {Make(FarmlandMaxTime, largest, NotificationType::Farmland)};
}

// Repeats one template at the same hour for seven days, the first day included. A first delay of
// 14400 gives 14400, 100800 and so on up to 532800 seconds.
std::vector<Notification> FactoryBuilding::Daily(CConst::NotificationTemplate id, int firstSeconds,
                                                 NotificationType type) const {
  std::vector<Notification> planned;
  for (int day = 0; day < kDaysAhead; ++day)
    planned.push_back(Make(id, firstSeconds + day * kDay, type));
  return planned;
}

std::vector<Notification> FactoryBuilding::AppendFactoryFoodNotification() const {
  if (!FactoryDataModule->ExistProductFoodData()) return {};
  return Daily(FoodFinish, kFourHours, NotificationType::Food);
}

// A later call replaces the earlier callback. Until one is set, or after a null one,
// AppendFactoryTurnTableNotification plans nothing.
void FactoryBuilding::SetWheelState(WheelState state) { *wheelState = state; }

std::vector<Notification> FactoryBuilding::AppendFactoryTurnTableNotification() const {
  // A wheel that does not run has nothing to tell.
  const std::optional<WheelTurns> wheel = *wheelState ? (*wheelState)() : std::nullopt;
  if (!wheel) return {};
  // A waiting turn is announced four hours from now; otherwise the first notification falls when
  // the next free turn arrives, and the following days keep that hour.
  const int first = wheel->hasTurn ? kFourHours : wheel->nextFreeSeconds;
  return Daily(TurnTableCanPlay, first, NotificationType::TurnTable);
}

// Handing over the same currency again replaces its callback. An entry for Vi has no effect, since
// GetRemainTimeByCurrency tests Vi first and asks the buildings for its limit.
void CurrencyAutoIncrement::AddRefillingCurrency(CurrencyType currency, Most most) {
  refillingCurrencies->insert_or_assign(currency, most);
}

int CurrencyAutoIncrement::GetRemainTimeByCurrency(CurrencyType currency) {
  const auto row = Currency_currency::Get(static_cast<int>(currency));
  if (!row) return 0;
  int most = 0;
  if (currency == CurrencyType::Vi) {
    most = Injected<IBuildingDataModule>()->GetMaxVigor();
  } else if (const Most* handed = refillingCurrencies->Find(currency)) {
    most = (*handed)();
  } else {
    return 0;
  }
  const int held = Injected<ICurrencyDataModule>()->GetCurrencyNum(currency);
  // RechargeRate acts as seconds per unit: at 120, with 25 held of 30, the answer is 600. Holding
  // the limit or more gives 0, never a negative time.
  return held < most ? row->RechargeRate * (most - held) : 0;
}

std::optional<std::vector<Notification>> CurrencyAutoIncrement::CreateNotifications(
    NotificationType type) {
  // Called only for its exception: a missing template is reported even when the energy is full or
  // another kind is asked for. The enumerator is written in full because inside this class the
  // bare name means the class.
  FindTemplate(static_cast<int>(CConst::NotificationTemplate::CurrencyAutoIncrement));
  if (type != NotificationType::Vi) return std::vector<Notification>();
  const int seconds = GetRemainTimeByCurrency(CurrencyType::Vi);
  if (seconds < 1) return std::vector<Notification>();
  Notification refilled =
      Make(CConst::NotificationTemplate::CurrencyAutoIncrement, seconds, NotificationType::Vi);
  // Used without a null check because seconds is at least 1 here, and GetRemainTimeByCurrency
  // returns 0 when this same row is missing.
  const auto energy = Currency_currency::Get(static_cast<int>(CurrencyType::Vi));
  FormatTexts(refilled, LocalizationService->GetRawString(energy->DisplayName));
  return std::vector{std::move(refilled)};
}

// The two reminders are independent, so the list holds none, one or both, with the merge game's
// first.
std::optional<std::vector<Notification>> PlayGame::CreateNotifications(NotificationType) {
  std::vector<Notification> planned;
  if (auto merge = AddMergeNotification()) planned.push_back(std::move(*merge));
  if (auto fishing = AddFishingNotification()) planned.push_back(std::move(*fishing));
  return planned;
}

std::optional<Notification> PlayGame::AddMergeNotification() const {
  const int timer = Injected<IMergeGameDataModule>()->AutoIncrementTimer();
  // The timer is looked up only for a positive id; anything else counts as no time left. The value
  // stays fractional, so even half a second left still plans a notification.
  const float left = timer > 0 ? Timer::GetRemainTimeToFloat(timer) : 0;
  if (left <= 0) return std::nullopt;
  return Make(MergeGame, left, NotificationType::PlayGame);
}

// Plans nothing until the fishing guide is completed, so a player who has not learned to fish gets
// no reminder. The delay runs to a full stock: a rate of 60 with 7 held of 10 gives 180 seconds.
std::optional<Notification> PlayGame::AddFishingNotification() const {
  if (!Injected<IGuideService>()->CheckGuideIsCompleted(std::string(kFishingGuide)))
    return std::nullopt;
  const auto fish = Currency_currency::Get(static_cast<int>(CurrencyType::Fish));
  if (!fish) return std::nullopt;
  const int held = Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Fish);
  if (held >= fish->RechargeMax) return std::nullopt;
  return Make(GoFishing, fish->RechargeRate * (fish->RechargeMax - held),
              NotificationType::PlayGame);
}

// Tells two cases apart: nullopt while the sign-in is closed, and an empty list when it is open
// but HaveRed reports nothing for the player to do.
std::optional<std::vector<Notification>> SignIn::CreateNotifications(NotificationType) {
  const auto sign = Injected<SignDataModule>();
  if (!sign->IsOpen(0)) return std::nullopt;
  FindTemplate(static_cast<int>(CConst::NotificationTemplate::SignIn));
  if (!sign->HaveRed(0)) return std::vector<Notification>();
  // Date() drops the time of day, so the hour is counted from today's midnight. At 18:30 the delay
  // comes to 5400 seconds.
  const DateTime evening = DateTime::Now().Date() + TimeSpan::FromHours(kHour);
  return std::vector{Make(CConst::NotificationTemplate::SignIn,
                          (evening - DateTime::Now()).TotalSeconds(), NotificationType::SignIn)};
}

std::optional<std::vector<Notification>> CargoShip::CreateNotifications(NotificationType) {
  if (UnlockUtil::CheckUnlockStatusByID(kShipUnlock) != UnlockConst::State::Unlock)
    return std::vector<Notification>();
  const auto ship = Injected<ShipOrderDataModule>();
  const int left = static_cast<int>(ship->GetRemainSecond());
  // Without an order the remaining seconds are taken as the wait for the ship to be ready; with
  // one, as the time until it leaves.
  if (!ship->ExistShipOrder())
    return std::vector{Make(CargoShipReady, left, NotificationType::CargoShip)};
  // Keeps the delay below at 1 or more: 10800 seconds left plan nothing, 10801 fire in one second,
  // and 18000 fire in 7200.
  if (left < kShipWarning + 1) return std::vector<Notification>();
  return std::vector{Make(CargoShipExit, left - kShipWarning, NotificationType::CargoShip)};
}

void ExitGame::AddResult(int seconds, CConst::NotificationTemplate id,
                         std::vector<Notification>& list) const {
  list.push_back(Make(id, seconds, NotificationType::ExitGame));
}

std::optional<std::vector<Notification>> ExitGame::CreateNotifications(NotificationType) {
  std::vector<Notification> planned;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // Levels up to 4 get two reminders, after 6 hours and after 12 hours 50 minutes, and return
  // before the later set. If there is no user record, the player is treated as an experienced one.
  if (user && user->Level < kNewPlayerLevel) {
    AddResult(21600, ExitGameLessLevel4_1, planned);
    AddResult(46200, ExitGameLessLevel4_2, planned);
    return planned;
  }
  // The four delays are 24, 30, 36 and 42 hours, six hours apart.
  AddResult(86400, ExitGameGreaterLevel4_1, planned);
  AddResult(108000, ExitGameGreaterLevel4_2, planned);
  AddResult(129600, ExitGameGreaterLevel4_3, planned);
  AddResult(151200, ExitGameGreaterLevel4_4, planned);
  return planned;
}

std::optional<std::vector<Notification>> LimitActivity::CreateNotifications(NotificationType) {
  std::vector<Notification> planned = AddActivityEndNotification();
  for (Notification& start : AddActivityStartNotification()) planned.push_back(std::move(start));
  return planned;
}

// The activities that end, each at least three hours ahead and two after the one before.
std::vector<Notification> LimitActivity::AddActivityEndNotification() const {
  std::vector<Ref<ActivityInfo>> open =
      Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList();
  // The spacing test below compares each end only with the last one kept, so it works only on a
  // list in ascending order of end time.
  std::ranges::stable_sort(open, {}, [](const auto& info) { return info->ActivityData().endTime; });
  std::vector<Notification> planned;
  std::optional<int> last;
  for (const auto& info : open) {
    const int left = SecondsUntil(info->ActivityData().endTime);
    if (left < kEndsAtLeast + 1) continue;
    // A skipped activity does not move the mark. Ends at 12000, 18000 and 19500 seconds keep the
    // first, drop the second as only 6000 later, and keep the third, which is 7500 after the
    // first.
    if (last && left - *last < kEndsApart) continue;
    last = left;
    Notification ends =
        CreateCommonNotification(Notification_Data::Get(static_cast<int>(LimitActivityEnd)));
    FireIn(ends, TimeSpan::FromSeconds(left), NotificationType::LimieActivity);
    planned.push_back(std::move(ends));
  }
  return planned;
}

std::vector<Notification> LimitActivity::AddActivityStartNotification() const {
  std::vector<Ref<ActivityInfo>> all = Injected<ILimitTimeActivityImp>()->GetActivityInfoList();
  // Drops activities that have begun, lack a table row or are of another type. The loop below
  // relies on this when it reads activityData without a check.
  std::erase_if(all, [](const auto& info) {
    const ActivityDataInfo data = info->ActivityData();
    return SecondsUntil(data.startTime) < 1 || !data.activityData ||
           data.activityData->tpye != kDuplicate;
  });
  std::ranges::stable_sort(all, {},
                           [](const auto& info) { return info->ActivityData().startTime; });
  std::vector<Notification> planned;
  for (const auto& info : all) {
    const ActivityDataInfo data = info->ActivityData();
    Notification starts =
        CreateCommonNotification(Notification_Data::Get(static_cast<int>(LimitActivityStart)));
    // Only the body takes the activity's name; the title is used as the table gives it. Unlike the
    // ends, starts are not spaced out, so two activities starting together each get a
    // notification.
    starts.Body = Format(starts.Body, LocalizationService->GetRawString(data.activityData->name));
    FireIn(starts, TimeSpan::FromSeconds(SecondsUntil(data.startTime)),
           NotificationType::LimieActivity);
    planned.push_back(std::move(starts));
  }
  return planned;
}

}  // namespace thornvale
