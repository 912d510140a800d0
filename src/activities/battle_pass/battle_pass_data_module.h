#pragma once

#include <string>

#include "activities/battle_pass/battle_pass_data.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "services/activities/activity_type.h"

namespace thornvale {

enum class PosType;

// The battle pass: a track of levels climbed with the points that other features earn, each with a
// free and a paid reward. It holds the server's copy of the running term.
class BattlePassDataModule : public SyncNetSystemDataModule<protos::BattlePassBean>,
                             public IEnterGamePopupDataImpl {
 public:
  static constexpr int activityType = 26;

  Ref<BattlePassData> GetData() const { return battlePassData; }
  Ref<ActivityInfo> GetInfo() const;
  // The activity runs and the player may take part.
  bool IsUnlock() const;
  // Whether the pass runs and the player may take part; the argument is not used.
  bool IsOpen(int param = 0) const;
  bool HaveRed() const { return GetRed() > 0; }
  // What waits for the player on the pass.
  int GetRed() const;
  // The entrance's icon of the current pass; empty while there is none.
  std::string CurrentIcon() const;
  // A reward in diamonds waits to be taken on the pass.
  bool IsHaveDiamondReward() const;

  void TryRequestBattlePassData(Ref<ActivityInfo> activityInfo);
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  // Flies earned points from a point of the screen to the pass's entrance.
  void DropScore(int id, int count, Vec2 screenOriginPos, PosType posType) const;

  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const Ref<protos::BattlePassBean>& updateData, bool hasLoginSyncAllData) override;

 private:
  void OnBattlePassChangeState(ActivityState state);
  void OnData(const EventObject& event);
  void OnReward(const EventObject& event);
  void OnStateEvent(const EventObject& event);
  void OnLevelUp(const EventObject& event);

  Ref<BattlePassData> battlePassData;
};

}  // namespace thornvale
