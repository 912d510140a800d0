#pragma once

#include <optional>

#include "core/container.h"
#include "core/system_data_module.h"
#include "instances/instance_data_module.h"

namespace thornvale {

class BaseFarmState;
class ILimitTimeActivityImp;
class IMainTaskModule;
class IUserDataModule;

class InstanceDataModuleImpl : public SystemDataModule, public IInstanceDataModule {
 public:
  int InstanceId() const override;
  Ref<Instance_Data> InstanceData() const override;
  CConst::InstanceType GetInstanceType(int instanceId) const override;
  Ref<Instance_Theme> GetThemeData(int themeId, int instanceId) const override;

  void TrySwitchInstance(int instanceId) override;
  // True when the server answered, false on its error or after ten seconds without an answer.
  Task<bool> SwitchInstanceReqData(int target);
  void SwitchInstanceCallback(const Ref<protos::SwitchInstanceReqData_S>& reqData);
  void TrySwitchInstanceCallBack(const Ref<protos::TrySwithInstance_S>& response);
  void GetSwitchInstanceAnalyticsTrigger() override;
  void TryForceUnlockBigRegion(int bigRegionId) override;

  const std::vector<Ref<Instance_Data>>& MainInstances() const override { return mainInstances; }
  const std::map<int, Ref<protos::MainLineInstance>>& GetinstanceDeleyeTime() const override {
    return _cacheInstanceDeleteData;
  }
  void ReloadConfigData() override;

  void InstanceGroupInit();
  bool OnActivityInstance(int activityInstanceid) const override;
  bool IsInInstanceGroup(int instanceid) const override;
  bool IsOpenInInstanceGroup(int instanceid) const override;
  int GetCurrentInstanceIdInGroup(int instanceid) const override;
  std::string GetGroupIcon(int instanceid) const override;
  int GetMainInstanceId(int instanceId) const override;
  int GetMainInstanceId(const Instance_Data& instanceData) const override;

  int GetCurrentInstanceId(CConst::InstanceType type) const override;
  int GetCurrentInstanceId(int instanceId) const override;
  int GetCurrentInstanceId() const override;
  bool HasProgressInstance() const override;
  Ref<Instance_Data> GetUnfinishedActivityInstanceData() const override;
  Ref<Instance_Data> GetUnfinishedMainInstanceData() const override;

  std::string GetStorageKey(const std::string& key, int instanceId) const override;
  std::string GetStorageKey(const std::string& key,
                            const Instance_Data& instanceData) const override;
  bool IsFirstOpen(int instanceId) override;
  bool IsFirstOpen(const Instance_Data& dataModel) override;
  bool IsFirstComplete(int instanceId) override;
  bool IsFirstComplete(const Instance_Data& dataModel) override;

  void ShowPigGiftFrontPopup();
  void ShowPigGiftPopup(int giftId);

  void Loaded() override { ReloadConfigData(); }
  void OnLoginCallBack() override { InstanceGroupInit(); }
  void subscribeEvents(EventSystem&) override;

  // The server's time when the last switch began; 0 once it has been reported.
  int64_t SwitchInstanceTimeNum = 0;
  // Set while a switch runs, so that a second one does not start.
  bool TrySwitchInstanceLock = false;

 private:
  bool IsFinished(const Instance_Data& row) const;
  bool HasReachedItsGoal(const Instance_Data& row) const;
  bool IsTaskLocked(const Instance_Data& row) const;
  bool IsInMainLine(const Instance_Data& row) const;
  int NextInGroupOf(Ref<Instance_Data> row) const;
  Ref<Instance_Data> FirstUnfinishedFrom(int headId) const;
  // Among the running duplicate activities, but for those whose SpecialInstance is `skipped`.
  Ref<Instance_Data> FirstUnfinishedOfActivities(std::optional<int> skipped = {}) const;
  bool TakeFlag(const std::string& flag, const Instance_Data& row);

  void StartSwitch(int target);
  static void EndTheLoginsPopups();
  Task<> RunSwitch(int target, Ref<BaseFarmState> basefarm);
  void ReplayCachedIsland(int target);
  void RecoverFrom(int from, int target);
  void TakeLateAnswer(int island);
  void OnSwitchReply(const EventObject& event);
  void OnDeletionTimes(const EventObject& event);
  void OnMainTaskViewOpened();
  void OnStoryDialogClosed();

  Injected<IUserDataModule> UserDataModule;
  Injected<ILimitTimeActivityImp> _limitTimeActivityImp;
  Injected<IMainTaskModule> _tasks;
  std::map<int, Ref<protos::MainLineInstance>> _cacheInstanceDeleteData;
  std::map<int, std::vector<int>> instanceGroup;  // By head: the head, then its children.
  std::map<int, int> childInstanceKey;            // By child: its head.
  std::vector<Ref<Instance_Data>> mainInstances;
  std::map<std::pair<int, int>, Ref<Instance_Theme>> _themeDict;  // By theme and island.
  Routines _switching;
  // The island of a switch given up on, whose answer may still come.
  int _abandonedSwitch = 0;
};

}  // namespace thornvale
