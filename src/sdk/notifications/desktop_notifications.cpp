/*
 * Keeps the planned notifications in a JSON file in place of a phone's notification service. Each
 * change loads the whole schedule, alters it and writes it back, and sends and cancels also leave
 * a phone record. Initialize looks up the notification that opened the run and holds it in memory,
 * apart from the file, for GetLastNotificationIntent.
 */
#include "sdk/notifications/desktop_notifications.h"

#include <algorithm>

#include "core/config_service.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/date_time.h"
#include "engine/base/run_local.h"
#include "engine/device/files.h"
#include "sdk/native/phone_records.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kChannel[] = "notifications";

struct Schedule {
  int lastId = 0;
  std::vector<ScheduledNotification> scheduled;

  void Fields(auto& visit) {
    visit("lastId", lastId);
    visit("scheduled", scheduled);
  }
};

std::filesystem::path SchedulePath() {
  return engine::DataFolder() / "phone" / "notifications.json";
}

// A file that cannot be read gives an empty schedule without a word, as on a first run; one that
// does not decode gives the same with a warning. Ids then count from 1 again.
Schedule Load() {
  const std::optional<std::string> text = engine::ReadWholeFile(SchedulePath());
  if (!text) return {};
  std::optional<Schedule> schedule = JSON::TryDecode<Schedule>(*text);
  if (!schedule) Log::Warning("The scheduled notifications are damaged and start afresh");
  return std::move(schedule).value_or(Schedule{});
}

// A failed write is only logged, so callers carry on while the file keeps its earlier content.
void Store(const Schedule& schedule) {
  try {
    engine::WriteFileAtomically(SchedulePath(), JSON::Encode(schedule));
  } catch (const std::system_error&) {
    Log::Warning("The scheduled notifications could not be written");
  }
}

// Ids stay unique in the schedule: an entry with the same id is replaced, not doubled. The record
// is encoded before the entry is moved into the list, which leaves it empty.
void Put(Schedule& schedule, ScheduledNotification entry) {
  std::erase_if(schedule.scheduled, [&](const auto& held) { return held.id == entry.id; });
  WritePhoneRecord(kChannel, "Send", JSON::Encode(entry));
  schedule.scheduled.push_back(std::move(entry));
  Store(schedule);
}

// The notification that opened this run, read once at start as a phone hands it over.
std::optional<DeviceNotification>& Opened() {
  static constinit RunLocal<std::optional<DeviceNotification>> opened;
  return *opened;
}

// An id of 0 or less means no notification opened the game; ids handed out here start at 1. The
// entry must still be scheduled and its fire time must parse and lie at or before now, else the
// result is empty.
std::optional<DeviceNotification> FindOpened() {
  const int opened = Injected<IConfigService>()->GetValue<int>("phone", "opened_notification", 0);
  if (opened <= 0) return std::nullopt;
  for (const ScheduledNotification& entry : Load().scheduled) {
    if (entry.id != opened) continue;
    const auto fires = DateTime::TryParse(entry.notification.fireTime);
    if (fires && *fires <= DateTime::Now()) return entry.notification;
  }
  return std::nullopt;
}

}  // namespace

// Call this before anything cancels the schedule: the copy taken here outlives CancelAll, while a
// later lookup would find no entry.
bool DesktopNotifications::Initialize() {
  Opened() = FindOpened();
  return true;
}

void DesktopNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                           const std::string& description) {
  WritePhoneRecord(
      kChannel, "RegisterChannel",
      JsonValue{{"id", id}, {"name", name}, {"description", description}, {"importance", "high"}}
          .dump());
}

int DesktopNotifications::Send(const DeviceNotification& notification, const std::string& channel) {
  Schedule schedule = Load();
  const int id = ++schedule.lastId;
  Put(schedule, {id, channel, notification});
  return id;
}

// Raising lastId keeps later automatic ids clear of this one: with lastId 4 and id 9 it becomes 9,
// and the next Send without an id gives 10. A lower id leaves it alone.
void DesktopNotifications::Send(const DeviceNotification& notification, const std::string& channel,
                                int id) {
  Schedule schedule = Load();
  schedule.lastId = std::max(schedule.lastId, id);
  Put(schedule, {id, channel, notification});
}

// Only the entries go; lastId is kept, so ids of cancelled notifications are not handed out again.
void DesktopNotifications::CancelAll() {
  Schedule schedule = Load();
  schedule.scheduled.clear();
  Store(schedule);
  WritePhoneRecord(kChannel, "CancelAll", "{}");
}

std::optional<DeviceNotification> DesktopNotifications::GetLastNotificationIntent() {
  return Opened();
}

std::vector<ScheduledNotification> DesktopNotifications::Scheduled() { return Load().scheduled; }

}  // namespace thornvale
