#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/map_records.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingModel;

// The upgrade of one building, as the server last told it.
class BuildingUpdata : public RefCounted {
 public:
  static constexpr int kUpgrading = 2;
  static constexpr int kWaiting = 3;

  explicit BuildingUpdata(const protos::BuildingUpdate& update)
      : Cid(update.cid),
        Sid(update.sid),
        Level(update.buildingLevel),
        UpdataEndTime(update.buildingUpEndTime),
        BuildState(update.buildingState),
        MaxTime(update.builidngTime),
        Assets(update.assets) {}

  // Whether that material has been handed in.
  bool ContainAssets(int cid) const;

  const int Cid;
  const std::string Sid;
  const int Level;
  const int64_t UpdataEndTime;  // In milliseconds since 1970.
  const int BuildState;
  int TimerID = 0;        // Of the end timer; 0 for none.
  const int64_t MaxTime;  // In seconds; below 1 for an upgrade that takes no time.
  const std::vector<Ref<protos::Assets>> Assets;
};

// The upgrades that are running: each shows its tag, and is finished on the server when its time
// is up, or earlier for diamonds.
class BuildingUpdataDataModuleImp
    : public SyncNetSystemDataModuleListGeneric<protos::BuildingUpdate> {
 public:
  // The cottage's upgrade is timed but finished by the era feature, not here.
  static constexpr int kCottageCid = 800101;
  // The server had no upgrade to finish, or has finished it already.
  static constexpr int kNothingToFinish = 2000;
  static constexpr int kAlreadyFinished = 1120;
  static bool IsOverOnTheServer(int errorCode) {
    return errorCode == kNothingToFinish || errorCode == kAlreadyFinished;
  }
  static constexpr float kReplySeconds = 10;
  // How often a refused finish is asked again before the upgrade waits for the next island load.
  static constexpr int kFinishRetries = 3;

  Ref<BuildingUpdata> Get(const std::string& sid) const { return _allBuildUpdatas.GetOr(sid); }
  const OrderedMap<std::string, Ref<BuildingUpdata>>& AllBuildUpdates() const {
    return _allBuildUpdatas;
  }
  bool IsInUpgrade(const std::string& buildingSid) const;
  // Its end timer is still running.
  bool IsRepairing(const std::string& sid) const;
  // An upgrade that takes no time, which this module finishes by itself.
  bool CanRequest(const std::string& sid) const;

  // Starts the tag and the timer of each upgrade, once the island stands.
  void SetBuildUpdatesInit();
  void ReleaseAllTag();
  static Ref<BuildUpdate_data> GetBuildingUpdateConfigByCidAndLevel(int cid, int level);

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { _allBuildUpdatas.clear(); }

 private:
  void UpdateData(const std::vector<Ref<protos::BuildingUpdate>>& updates, bool atLogin) override;

  void UpdateAllBuildUpdatas(const Ref<protos::BuildingUpdate>& data);
  void SetTimer(const std::string& sid);
  void OnTimerEnd(const std::string& sid, int previousTimer);
  void ReqUpdateFinish(const std::string& sid, bool ispay);
  void _ReqUpdateFinish(const std::string& sid, bool ispay);
  void OnFinishRefused(const std::string& sid, int errorCode);
  void StopRetrying(const std::string& sid);
  void OnReplyLate(const std::string& sid);
  // Ends the upgrade shown here without the server's word on it.
  void EndHere(const std::string& sid);
  // Draws the building again from the record that the server's late word on it brought.
  static void RedrawFromRecord(const std::string& sid);
  void RemoveTimerId(const std::string& sid);
  void QuickBuildUpdate(const std::string& sid);
  void Forget(const std::string& sid);
  void Drop(const std::string& sid);

  void OnStarted(const EventObject& event);
  void OnFinished(const EventObject& event);
  static Ref<BuildingModel> ModelOf(const std::string& sid);
  void ShowSkinReward(const Ref<BuildingModel>& building, int rowId, int level, bool fallBack);

  OrderedMap<std::string, Ref<BuildingUpdata>> _allBuildUpdatas;
  OrderedMap<std::string, int> _allBuildingUpdateTag;
  OrderedMap<int, std::string> mAllBuildingTimeoutTimerDic;
  OrderedMap<std::string, bool> _upgradeDict;
  OrderedMap<std::string, int> _finishRetries;
  // Those whose finish is on its way, until its answer or its wait is over.
  std::set<std::string> _finishesAsked;
  // Those ended here for want of the server's word, which may still come.
  std::set<std::string> _endedHere;
};

}  // namespace thornvale
