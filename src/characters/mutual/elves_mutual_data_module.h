#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/elves_mutual.h"
#include "core/system_data_module.h"

namespace thornvale {

class BuildingData;
struct ElvesMutual_txt;

// What the device keeps of the elves' requests between runs. `BuildMutual` is by the factory's
// cell, x and y joined by "_"; `LastTime` is in seconds.
struct ElvesMutualLocalData {
  int64_t LastTime = 0;
  int ShowNum = 0;
  std::map<std::string, int> BuildMutual;

  void Fields(auto& visit) {
    visit("LastTime", LastTime);
    visit("ShowNum", ShowNum);
    visit("BuildMutual", BuildMutual);
  }
};

// Raises the elves' requests for help over the factories, one a cool-down, within the limits of the
// player's level for the day and at once, keeps them on the device, and completes them.
class ElvesMutualDataModule : public SystemDataModule, public IElvesMutualImp {
 public:
  void SaveLoadData() override { SetLoadData(); }
  void ReqTryCompletedMutual(const std::string& sid, Reward callBack) override;

  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool isShutDown) override;

  void SetData();
  void JudgeCreatMutual();
  void JudgeCreatMutualFirst();
  void CreatMutualPop();
  void GetLocalData();
  void SetLoadData();
  void SetFactoryBuildingDatas();
  void RunCD(int64_t cd);
  void ReqElvesMutualDatas() {}

 private:
  bool MayRaiseMore() const;
  int Level() const;
  void OnDates(const EventObject& event);
  void OnLevelUp();
  void OnEnterFarmScene();
  void OnCooledDown();
  static void RefreshRed(const std::string& sid);

  int _limitLevel = 0;
  int _maxCount = 0;
  int64_t _cd = 0;
  int _maxFinishCount = 0;
  int _curCount = 0;
  int _curFinishCount = 0;
  int _timerID = 0;
  int64_t _lastTime = 0;
  bool _datesArrived = false;
  bool _islandStands = false;
  std::vector<Ref<BuildingData>> _allFacBuildingData;
  std::vector<int> _factoryIds;
  std::vector<Ref<ElvesMutual_txt>> _allTalkTxt;
};

}  // namespace thornvale
