#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
}  // namespace engine

namespace thornvale {

class BuildingEvent;
class BuildingModel;
class BuildingUnlockingTagLogic;
class GiftBuildingData;

// The data of CC_IS_REPARIING_BUIDING: a repair has begun or ended elsewhere.
struct ReairingCls {
  std::string sid;
  bool flag = false;
};

// On a locked building, such as a tree to fell or a ruin: decides what a tap does, and runs the
// clearing. The bodies are in building_unlock_tap.cpp, _clearing.cpp and _request.cpp.
class BuildingUnLock : public baseObject {
 public:
  using Reply = Ref<protos::BuildingUnLock_S>;
  using ReplyCallback = Callback<void(const Reply&)>;

  // The tap.
  void Init();
  // Whether the lock took the tap. A refusal is explained to the player.
  bool OnTap();
  bool IsOnlyLock() const;
  // Whether it can be reached from at least one side; says so if not.
  bool IsCanClearLockBuilding();
  // The GroundLock_LockPoint under the building, or 0.
  int GetSpecialPointWithBuilding() const;
  // Whether that point holds the building back; says why.
  bool JudgeSpecialPoint();
  // The point's tasks and level, with and without popups.
  bool CheckTaskIsCompleted(const GroundLock_LockPoint& point);
  bool checkTaskIsCompleted(const GroundLock_LockPoint& point) const;
  void Dispose();

  // The clearing.
  void OnBuildingClearClick();
  void OnTagClick();
  void DoUnlockTimeLimited(int tagEntityId);
  bool HasCollectTarget() const;
  // Ends a clearing, successful or not.
  void RemoveTag();

  // The request.
  void OnPostUnlock(ReplyCallback callBack, Callback<> errorCallBack = {});
  void PostUnlockSuccess(const Reply& reply);
  // The regions that open when this building goes.
  std::vector<int> GetUnlockRegion() const;
  void SendUnlockRegionReq();
  static void CancleResendTimer(const std::vector<int>& regionIds);
  void LimitedTimeRemoveBuildingEvent(Vec3i cell, Handle<BuildingEvent> building,
                                      const Ref<BuildingLock_tile>& row);

  Ref<BuildingLock_tile> buildingLockCfgData;
  // The name of the clear clip among the clips of its animation player.
  static constexpr char On_Clear_Anim_Name[] = "OnClearAnimName";

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<BuildingEvent> Building() const;
  std::vector<Vec3i> Footprint() const;
  void OnRepairElsewhere(const EventObject& event);
  bool Tap();
  bool MeetsConditions(bool& showTip);
  bool ActOnTap(bool showTip);
  void ReportNoBubble(int cid) const;
  bool OfferClearing(bool showTip);
  void ShowClearingBubble(bool showTip);
  void OpenCostPopup();
  void TapBomb();
  void TapCooldown();
  void TapLimitedTime();
  void TapRepair();
  void ClickRepairGiftBuild(const Ref<GiftBuildingData>& gift);
  // Once the camera is at the ruin.
  void DecideRepair(const Ref<BuildingModel>& model);
  // Once the camera is at the building, as the feature that answers the lock's type says.
  void TapForFeature(Callback<> (*answer)(const Handle<BuildingEvent>& building));
  void ReportCollect(const std::string& behaviour, bool done = false) const;

  void DoUnlockingAnim();
  void ShowProgressTag(bool overBuilding);
  void OnRingEmptied();
  bool StartElfWork();
  void ShowElfWork(float process, bool strikes);
  void EndElfWork();
  bool OnStartBeCollect(Callback<> errorCB);
  void PostAndComplete();
  void UnlockByAdvert(Callback<> giveUp);
  void CheckAroundCanRemoveBuilding();
  void AddAnimationComp();
  void PlayClearAnim();
  void StopAnim();
  Task<> CollectSound();
  void StopCollectSound();

  void UnlockLocally(const Ref<BuildingLock_tile>& row, const ReplyCallback& callBack);
  void PostSuccessHandler(const Reply& reply, const Ref<BuildingLock_tile>& row,
                          const ReplyCallback& callBack);
  void OnBuildingUnlock(const Reply& reply);
  void RedrawChain(std::vector<Vec3i> cells, const std::string& cameraTo);
  void OpenRegions(const std::vector<int>& regionIds);
  void Finish(const Reply& reply);
  void Complete(const Reply& reply);
  static void DropRewards(const Reply& reply, Vec2 origin);
  // Into the warehouse-full boxes on the map.
  static void DropKept(const Reply& reply, Vec2 origin);
  static void DropDuplicateScore(const Reply& reply);
  void ClickReplaceBuildingEvent();
  static void ReplaceBuildings(const Ref<protos::ReplaceOrnamentBuilding_S>& reply,
                               std::optional<Vec3i> oldCell);

  int _isGet = 0;  // -1 once the player has been told that the level is too low.
  Vec3i _originCenter{0};
  int _originCol = 0;
  int _originRow = 0;
  bool _islockBuilding = false;  // It is being cleared or repaired.
  bool _isSendRequest = false;
  bool _isInGuideCollecting = false;
  // With an elf at work, the later of the reply and the end of the work completes the clearing.
  bool isPostUnlockSuccess = false;
  bool isAnimationOver = false;
  // An elf has the clearing from the press until its work ends; the reply, which frees the taps
  // again, may come first.
  bool _elfClears = false;
  Reply _buildingUnLockS;
  std::optional<int> _soundId;
  int _bombTagEntityID = 0;
  int _buildingUnlockEntityID = 0;
  Handle<BuildingUnlockingTagLogic> _cacheLogic;
  Handle<Animator> _animation;
  std::map<int, int> mNeedResendUnlockRegionDict;  // Region ids by island.
};

}  // namespace thornvale
