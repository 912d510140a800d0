#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "sdk/notifications/notification_factory.h"
#include "util/assets_entry.h"

// The factories of the notification kinds: each reads one feature's state and says when
// something there will be ready.
namespace thornvale {

class IBuildingDataModule;
class IFactoryDataModule;
class IFeedCowDataModule;

// Factories, pastures and crop plots, and the food and the wheel that recur daily.
class FactoryBuilding : public BaseNotificationFactory {
 public:
  enum class BuildingType { Farm = 0, Factory = 1, Feed = 2, Food = 3, TurnTable = 4 };
  using Groups = OrderedMap<BuildingType, std::vector<std::string>>;

  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;
  // The sids of the player's buildings by kind.
  Groups GetAllBuildings() const;

  // What the wheel's daily notification follows: whether a turn waits, else the seconds until the
  // next free one.
  struct WheelTurns {
    bool hasTurn = false;
    int nextFreeSeconds = 0;
  };
  // Handed over from the wheels' register.cpp: none while the wheel does not run.
  using WheelState = std::optional<WheelTurns> (*)();
  static void SetWheelState(WheelState state);

 private:
  // The total seconds of each building that has some, in the order of the group.
  using Totals = OrderedMap<std::string, int>;

  std::vector<Notification> AppendFactoryNotification(const std::vector<std::string>& sids) const;
  std::vector<Notification> AppendFeedCowNotification(const std::vector<std::string>& sids) const;
  std::vector<Notification> AppendFarmMaxNotification(const std::vector<std::string>& sids) const;
  std::vector<Notification> AppendFactoryFoodNotification() const;
  std::vector<Notification> AppendFactoryTurnTableNotification() const;
  std::vector<Notification> FirstAndMax(const Totals& totals, CConst::NotificationTemplate first,
                                        CConst::NotificationTemplate max,
                                        NotificationType type) const;
  std::vector<Notification> Daily(CConst::NotificationTemplate id, int firstSeconds,
                                  NotificationType type) const;

  Injected<IFactoryDataModule> FactoryDataModule;
  Injected<IBuildingDataModule> BuildingDataModule;
  Injected<IFeedCowDataModule> FeedCowDataModule;
};

// The energy, once it has refilled.
class CurrencyAutoIncrement : public BaseNotificationFactory {
 public:
  // The most that a currency refills to.
  using Most = int (*)();

  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;
  // Seconds until the energy, or a currency whose most a feature has handed over, is full; 0 for
  // other currencies.
  static int GetRemainTimeByCurrency(CurrencyType currency);
  // Handed over from the feature's register.cpp, before the game starts, for a currency of the
  // feature's own that refills by itself.
  static void AddRefillingCurrency(CurrencyType currency, Most most);
};

// The merge game's energy, and the fishing rod's.
class PlayGame : public BaseNotificationFactory {
 public:
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;

 private:
  std::optional<Notification> AddMergeNotification() const;
  std::optional<Notification> AddFishingNotification() const;
};

// The day's sign-in, at eight in the evening.
class SignIn : public BaseNotificationFactory {
 public:
  static constexpr int kHour = 20;
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;
};

// The cargo ship: three hours before it leaves, or when it is back.
class CargoShip : public BaseNotificationFactory {
 public:
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;
};

// The player who has left: reminders at fixed delays, sooner for a new player.
class ExitGame : public BaseNotificationFactory {
 public:
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;

 private:
  void AddResult(int seconds, CConst::NotificationTemplate id,
                 std::vector<Notification>& list) const;
};

// Activities that end, some hours apart, and duplicates that start.
class LimitActivity : public BaseNotificationFactory {
 public:
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;

 private:
  std::vector<Notification> AddActivityEndNotification() const;
  std::vector<Notification> AddActivityStartNotification() const;
};

}  // namespace thornvale
