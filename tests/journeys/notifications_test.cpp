/*
 * Checks the reminders that a login schedules and the analytics record of a launch from one of
 * them. Both come from files in the phone folder under the player's data folder. The helpers read
 * them anew at each call, so a check after a restart sees the new state.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/date_time.h"
#include "tests/support/journey.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr int kDays = 7;

class NotificationJourney : public Journey {
 protected:
  // A missing file reads as empty text, which Scheduled turns into an empty list.
  std::string ReadPhone(const std::string& name) const {
    std::ifstream file(player.DataFolder() / "phone" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  JsonValue Scheduled() const {
    const std::string text = ReadPhone("notifications.json");
    return text.empty() ? JsonValue::array() : json::Parse(text).at("scheduled");
  }
  static DateTime FireTime(const JsonValue& entry) {
    return DateTime::TryParse(entry.at("notification").at("fireTime").get<std::string>()).value();
  }
  // The days from now at which each scheduled notification fires.
  std::vector<double> DaysAhead() const {
    std::vector<double> days;
    for (const JsonValue& entry : Scheduled()) {
      days.push_back((FireTime(entry) - DateTime::Now()).TotalDays());
    }
    return days;
  }
};

TEST_F(NotificationJourney, ALoginPlansAComeBackReminderForEachOfTheNextSevenDays) {
  player.EnterIsland();
  const JsonValue scheduled = Scheduled();
  // A wrong count ends the test here, since the loop over the days below indexes all seven.
  ASSERT_EQ(scheduled.size(), kDays);
  std::set<std::string> titles;
  for (const JsonValue& entry : scheduled) {
    const JsonValue& notification = entry.at("notification");
    titles.insert(notification.at("title").get<std::string>());
    EXPECT_EQ(entry.at("channel"), "Channel_Id");
    // The tap's data is JSON kept as a string inside the JSON, hence the second parse.
    const auto tap = json::Parse(notification.at("intentData").get<std::string>());
    EXPECT_EQ(tap.at("notificationType"), 13);
  }
  EXPECT_EQ(titles.size(), kDays);
  const std::vector<double> days = DaysAhead();
  for (int day = 0; day < kDays; ++day) EXPECT_NEAR(days[day], day + 1, 0.01);

  // The next login cancels them and plans seven afresh, counted from then.
  player.Restart(3600);
  player.EnterIsland();
  EXPECT_EQ(Scheduled().size(), kDays);
  // An hour is about 0.042 of a day, so a reminder kept from the first login would lie 0.958 days
  // ahead, outside the tolerance.
  EXPECT_NEAR(DaysAhead().front(), 1, 0.01);
}

TEST_F(NotificationJourney, AGameOpenedFromAReminderSaysSoAndOneOpenedPlainlyDoesNot) {
  player.EnterIsland();
  const int tapped = Scheduled().front().at("id");
  EXPECT_EQ(ReadPhone("analytics.jsonl").find("Notification_open"), std::string::npos);

  player.settings = "[phone]\nopened_notification = " + std::to_string(tapped) + "\n";
  // A day and a minute, so the first reminder, planned for one day after the login, has come due.
  player.Restart(24 * 3600 + 60);
  player.EnterIsland();
  EXPECT_NE(ReadPhone("analytics.jsonl").find("Notification_open"), std::string::npos);
}

}  // namespace
}  // namespace thornvale
