#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace engine {
class Node;
}

namespace thornvale {

// The calendar of time-limited activities, as the server lists it for the coming days.
class IActivityCalender {
 public:
  virtual ~IActivityCalender() = default;

  // In the server's order, which is the order of the calendar's rows.
  virtual const std::vector<Ref<protos::ActivityInfo>>& ActivityInfos() const = 0;
  virtual Ref<LimitTimeActivity_LimitTime> GetConfigByType(int actType, int instance) const = 0;
  // Unix seconds at which the seven columns begin; today is the third.
  virtual std::vector<int> GetSevenCalendarTimes() const = 0;
  // Adds the counts of `values` into the entries of `mergelist` of the same kind and id.
  virtual std::vector<AssetsEntry>& MergeAllAssets(
      std::vector<AssetsEntry>& mergelist, const std::vector<AssetsEntry>& values) const = 0;
  // The hints of the activities that run today, shuffled.
  virtual std::vector<std::string> AvaliableContent() const = 0;
  virtual bool IsAvaliable(const protos::ActivityInfo& info) const = 0;
  virtual void SetItem(Handle<engine::Node> tf, const AssetsEntry& itemData, int index) = 0;
  virtual void RequestData() = 0;
  // The text keys of a reward's name and description.
  virtual std::pair<std::string, std::string> GetItemNameAndDesc(
      const AssetsEntry& assets) const = 0;
  virtual void jumpToActivity(int activityType, const std::string& instanceid) = 0;
};

class ActivityCalenderModule : public SystemDataModule,
                               public IActivityCalender,
                               public IOperatingCenterDataImp {
 public:
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override { _activityInfos.clear(); }

  const std::vector<Ref<protos::ActivityInfo>>& ActivityInfos() const override {
    return _activityInfos;
  }
  Ref<LimitTimeActivity_LimitTime> GetConfigByType(int actType, int instance) const override;
  std::vector<int> GetSevenCalendarTimes() const override;
  std::vector<AssetsEntry>& MergeAllAssets(std::vector<AssetsEntry>& mergelist,
                                           const std::vector<AssetsEntry>& values) const override;
  std::vector<std::string> AvaliableContent() const override;
  bool IsAvaliable(const protos::ActivityInfo& info) const override;
  void SetItem(Handle<engine::Node> tf, const AssetsEntry& itemData, int index) override;
  void RequestData() override;
  std::pair<std::string, std::string> GetItemNameAndDesc(const AssetsEntry& assets) const override;
  void jumpToActivity(int activityType, const std::string& instanceid) override;
  // How a feature's activity of that type opens from the calendar, from its register.cpp; tried
  // before the calendar's own.
  static void AddOpener(ActivityType type, void (*open)());
  // Opens a view that the game has; the calendar may list an activity whose view is not in it yet.
  static void OpenIfBuilt(const std::string& key, Payload arg = {});

  // From level 3 on, and never waiting for the player.
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }

  template <class T>
  static std::vector<T>& RandomArray(std::vector<T>& array);

 private:
  void OnLevelUp();
  void OnCalendar(const EventObject& event);

  std::vector<Ref<protos::ActivityInfo>> _activityInfos;
};

}  // namespace thornvale
