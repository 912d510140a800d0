#include "sdk/notifications/notification_kinds.h"

#include "core/event_system.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr double kHour = 3600;

class NotificationKindsTest : public UiTest {
 protected:
  NotificationKindsTest() {
    ReplaceTable<LimitTimeActivity_LimitTime>(
        "id,tpye,instanceId,UnLockLv,ShowLv,name",
        {"44,44,0,1,1,act_festival_name", "29,29,0,1,1,act_seafood_name",
         "32,32,0,1,1,act_luckyday_name"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
    users->self->Level = users->self->ExpLevel = 5;
  }

  // Hours from now at which each fires.
  static std::vector<long> HoursAhead(const std::vector<Notification>& planned) {
    std::vector<long> hours;
    for (const Notification& notification : planned) {
      hours.push_back(std::lround((notification.FireTime - DateTime::Now()).TotalSeconds() / 60));
    }
    return hours;
  }

  // Activities that started a moment ago and end so many hours from now.
  static void Running(const std::vector<std::pair<int, double>>& endsInHours) {
    const int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    protos::GetAllActivity_S reply;
    for (const auto& [type, hours] : endsInHours) {
      const auto activity = MakeRef<protos::ActivityInfo>();
      activity->activityType = type;
      activity->icon = type;
      activity->startTime = now - 1000;
      activity->endTime = now + static_cast<int64_t>(hours * kHour * 1000);
      activity->showTime = activity->endTime;
      reply.ActivityInfos.push_back(activity);
    }
    EventSystem::Instance().Dispatch(protos::GetAllActivity_C::kId, NetResponsePackage::Of(reply));
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

// In minutes: a new player is reminded sooner, and less often.
TEST_F(NotificationKindsTest, APlayerWhoLeftIsRemindedSoonerWhileNew) {
  const struct {
    int level;
    std::vector<long> minutes;
  } cases[] = {{4, {360, 770}}, {5, {1440, 1800, 2160, 2520}}};
  for (const auto& step : cases) {
    users->self->Level = step.level;
    const auto planned = MakeRef<ExitGame>()->CreateNotifications(NotificationType::ExitGame);
    ASSERT_TRUE(planned);
    EXPECT_EQ(HoursAhead(*planned), step.minutes) << step.level;
    for (const Notification& notification : *planned) {
      const auto tap = json::Parse(notification.IntentData);
      EXPECT_EQ(tap.at("notificationType"), static_cast<int>(NotificationType::ExitGame));
    }
  }
}

// Ends less than two hours after the one before, or three hours away at most, are not told.
TEST_F(NotificationKindsTest, ActivityEndsAreToldAtLeastTwoHoursApart) {
  Running({{44, 4}, {29, 5}, {32, 7}});
  auto planned = MakeRef<LimitActivity>()->CreateNotifications(NotificationType::LimieActivity);
  ASSERT_TRUE(planned);
  EXPECT_EQ(HoursAhead(*planned), (std::vector<long>{240, 420}));

  Running({{44, 2.5}, {29, 3.5}});
  planned = MakeRef<LimitActivity>()->CreateNotifications(NotificationType::LimieActivity);
  EXPECT_EQ(HoursAhead(*planned), (std::vector<long>{210}));
}

// The wheel's daily reminder comes four hours on while a turn waits, else when the next free turn
// is there, each day of the week ahead.
TEST_F(NotificationKindsTest, TheWheelIsRemindedOfByItsNextTurn) {
  using Turns = FactoryBuilding::WheelTurns;
  const auto plan = [] {
    return *MakeRef<FactoryBuilding>()->CreateNotifications(NotificationType::TurnTable);
  };
  FactoryBuilding::SetWheelState([]() -> std::optional<Turns> { return Turns{.hasTurn = true}; });
  EXPECT_EQ(HoursAhead(plan()), (std::vector<long>{240, 1680, 3120, 4560, 6000, 7440, 8880}));
  FactoryBuilding::SetWheelState(
      []() -> std::optional<Turns> { return Turns{.nextFreeSeconds = 3600}; });
  EXPECT_EQ(HoursAhead(plan()).front(), 60);
  FactoryBuilding::SetWheelState([]() -> std::optional<Turns> { return std::nullopt; });
  EXPECT_TRUE(plan().empty());
}

// The game plans only the come-back reminders: the settings have no switch for the other kinds.
TEST_F(NotificationKindsTest, TheGamesFactoryPlansOnlyTheComeBackKind) {
  DefaultNotificationFactory plan;
  for (int kind = static_cast<int>(NotificationType::Factory);
       kind < static_cast<int>(NotificationType::CallBack); ++kind) {
    EXPECT_FALSE(plan.CreateNotifications(static_cast<NotificationType>(kind))) << kind;
  }
  EXPECT_EQ(plan.CreateNotifications(NotificationType::CallBack)->size(), 7u);
  EXPECT_THROW(plan.CreateNotifications(static_cast<NotificationType>(14)), std::out_of_range);
}

// Asked directly, each kind's factory answers from the game's state; closed features tell nothing.
TEST_F(NotificationKindsTest, EachKindsFactoryAnswersWhenAskedAndClosedFeaturesTellNothing) {
  EXPECT_FALSE(MakeRef<SignIn>()->CreateNotifications(NotificationType::SignIn));
  for (const NotificationType empty :
       {NotificationType::Factory, NotificationType::Feed, NotificationType::Farmland,
        NotificationType::Food, NotificationType::TurnTable}) {
    const auto planned = MakeRef<FactoryBuilding>()->CreateNotifications(empty);
    ASSERT_TRUE(planned) << EnumName(empty);
    EXPECT_TRUE(planned->empty()) << EnumName(empty);
  }
  // A ship without orders is told when it is back.
  const auto ship = MakeRef<CargoShip>()->CreateNotifications(NotificationType::CargoShip);
  ASSERT_EQ(ship->size(), 1u);
  EXPECT_EQ(ship->front().Id, static_cast<int>(CConst::NotificationTemplate::CargoShipReady));
  EXPECT_EQ(MakeRef<ExitGame>()->CreateNotifications(NotificationType::ExitGame)->size(), 4u);
  EXPECT_TRUE(
      MakeRef<CurrencyAutoIncrement>()->CreateNotifications(NotificationType::Pick)->empty());
}

}  // namespace
}  // namespace thornvale
