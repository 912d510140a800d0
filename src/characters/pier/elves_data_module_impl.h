/*
 * Holds the visiting elves by slot, with the points, maximum and level of their track, and hands
 * them to views through IElvesDataModuleImp. UpdateData takes in a server refresh, _elvesCaches is
 * the second store beside _elvesDic, and the event handlers cover finished orders, repairs and
 * entering the farm. _isNetLock is shared state: the pier's views read it before they send an
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "characters/pier/elves_data_module.h"
#include "core/synced_data_module.h"
#include "protos/assets.h"
#include "protos/hero_records.h"

namespace thornvale {

// The elves and the track as the server last sent them. Away from home they wait in a cache and
// come to the pier when the player is back.
class ElvesDataModule : public SyncNetSystemDataModule<protos::ElvesRefreshTime>,
                        public IElvesDataModuleImp {
 public:
  // The dictionary getters return references to the module's own maps, so a caller sees later
  // changes. AllElvesList builds a separate vector, though its Refs still point at the elves
  // themselves.
  const ElvesBySlot& AllElvesDic() const override { return _elvesDic; }
  std::vector<Ref<protos::Elves>> AllElvesList() const override;
  const OrderedMap<int, Ref<ElveLocalData>>& AllElvesLocalDic() const override {
    return _elvesLocalDatas;
  }
  const OrderedMap<int, ElvesFeedEmotion>& ElvesEmotionDic() const override {
    return _elvesEmotionDic;
  }
  Ref<protos::Elves> GetElvesData(int wayPrimaryKey) const override;
  void UpdateComeElves() override {}
  void DeleteElvesEmotion(int wayPrimaryKey) override;
  int CurPoint() const override { return _curPoint; }
  int MaxPoint() const override { return _maxPoint; }
  int CurLevel() const override { return _curLevel; }
  bool IsInNetLock() const override { return _isNetLock; }
  int GetWayPrimaryKey(int elvesSid) const override;
  bool CheckCurElvesEnable(int wayPrimaryKey) const override;
  bool addElvesLocalDatas(int key, const Ref<protos::Elves>& elves,
                          const std::vector<Vec3>& elvesPoslist) override;
  // Takes the elf's character id, not its slot key. The feed view passes state 1 to give and 2 to
  // send away, and checks IsInNetLock before either.
  void SendFinishOrder(int state, int elvesSid) override;
  void SendGetElves() override;
  int GetCanCompletedOrderCount() const override;

  // Raises the flag and nothing more. The field is private, so lowering it falls to the module's
  // own members.
  void LockNet() { _isNetLock = true; }
  void DeleteElves(int wayPrimaryKey, int sid);
  static bool IsUnlock();
  void EnterFarmScene();
  static void DropAward(const std::vector<Ref<protos::Assets>>& assets);

  void Loaded() override;
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

 protected:
  void UpdateData(const Ref<protos::ElvesRefreshTime>& updateData,
                  bool hasLoginSyncAllData) override;

 private:
  void SetElvesDic(const Ref<protos::Elves>& elves);
  void OnFinishReply(const EventObject& event);
  void OnRepairFinished(const EventObject& event);
  void OnEnterFarmScene();
  Task<> ShowStageReward(std::vector<Ref<protos::Assets>> stageAssets);
  static void RefreshBegging();

  ElvesBySlot _elvesDic;
  ElvesBySlot _elvesCaches;
  OrderedMap<int, Ref<ElveLocalData>> _elvesLocalDatas;
  OrderedMap<int, ElvesFeedEmotion> _elvesEmotionDic;
  int _curPoint = 0;
  int _maxPoint = 0;
  int _curLevel = 0;
  bool _isNetLock = false;
};

}  // namespace thornvale
