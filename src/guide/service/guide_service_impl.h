/*
 * Takes requests to start a guide and decides whether each one runs now, waits or is refused.
 * StartGuide and StartPanelGuide lead to StartGuideInternal, which parks the request in
 * _guideQueue while login popups wait or else hands it to StartNow. StartNow runs the guide, or
 * puts its id in _queueGuideGroup if another flow is still alive. When a guide ends,
 * OnGuideGroupOver drops the running flow and StartNextQueued takes the next id. JumpReturnPoint
 * resumes half-done groups from _guideProgress, and ClearAllData empties both queues and the
 * progress.
 */
#pragma once

#include <deque>
#include <string>

#include "core/event_subscriber.h"
#include "core/system_service.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "services/guide/guide_service.h"

namespace thornvale {

class GuideWorkFlowEngine;
enum class SequenceLineChunkGroupType;

// Runs the guides: one at a time, the others queued, their progress saved on the server.
class GuideServiceImpl final : public SystemService, public IGuideService {
 public:
  static constexpr int GuideActivityRegister = 10000;
  // StartNextQueued leaves this id at the head of the queue while the edit mode is not Normal, and
  // the ids behind it wait too.
  static constexpr int BrigeGuideId = 6000001;
  static constexpr int dressUpGuideId = 3602001;
  // JumpReturnPoint puts this row before FishGuideSecondId when both are half done, whatever order
  // the progress map gives.
  static constexpr int FishGuideFirstId = 6000010;
  static constexpr int FishGuideSecondId = 6000200;
  static constexpr int FishGuideNewId = 6000240;
  static constexpr int SikulaGuideNewId = 4900009;
  static constexpr char GUIDE_BEGINNER_DEFAULT_GROUP_NAME[] = "initguide";

  void Loaded() override;
  void ShutDown() override;
  void subscribeEvents(EventSystem& events) override;

  bool HasGoingGuide() const override;
  bool CheckGuideIsCompleted(int id) const override;
  bool CheckGuideIsCompleted(const std::string& group) const override;
  Ref<const Guide2_GuideData> GetCurRunningGuideData() const override;
  void InitLocalGuideData() override;
  void ClearAllData() override;
  int JumpReturnPoint() override;
  bool StartEnterGameGuide() override;
  bool StartGuide(int id) override;
  bool StartGuide(int id, SequenceLineChunkGroupType groupType) override;
  bool StartGuide(const std::string& group) override;
  bool StartGuide(const std::string& group, SequenceLineChunkGroupType groupType) override;
  bool StartPanelGuide(int id) override;
  bool StartPanelGuide(const std::string& group) override;
  void ForceRunGuide(int id) override;
  void ForceRunGuide(const std::string& group) override;
  bool CheckGuideIsStart(int id) const override;
  bool CheckGuideIsStart(const std::string& group) const override;
  void SetQuenGuideSate(bool state) override;
  void Next() override;
  std::string GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME() const override {
    return GUIDE_BEGINNER_DEFAULT_GROUP_NAME;
  }
  void SaveGuide(int id) override;
  std::optional<int> GetAvailableBuildingID() const override;
  std::optional<int> GetAvailableBossID() const override;
  std::optional<int> GetAvailableFlagID() const override;
  std::optional<int> GetAvailableElfID() const override;
  bool CheckCurGuideCanFinished() override;
  bool HasGuideGroup(const std::string& group) const override;
  bool ExistPanelGuide(const std::string& group) const override { return HasGuideGroup(group); }
  bool CanStartGuide(int id) const override;
  bool CanStartGuide(const std::string& group) const override;
  bool IsCanStartByActivity(const Guide2_GuideData& row) const override;
  bool IsRunningGuideGroup(const std::string& group) const override;
  bool GetCurRunningTypeIsEmptyType() const override;
  bool IsSaveGuide(int id) const override;
  bool OnlySaveGuide(int id) override;
  void SaveNext() override;
  void StopCurRunningGuide() override;
  void ForceStopCurRunningGuide() override;
  void JoinGuideInCur(int startId) override;
  // Stays set until JumpReturnPoint runs in the main city, which clears it.
  void SetSiKuLaGuideState() override { SikuLaState = true; }
  void TryRemoveGuide(int taskId) override;
  Ref<WorkFlow> CurRunningGuide() const override;
  bool QueneExistBridgeGuide() const override;
  // Guides are always on: loading the service switches them on for good.
  bool ActivityGuide() const override { return _activity; }
  // Also starts the guides in _guideQueue when the row is the guides' own popup; true means at
  // least one was run or queued.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  const std::string& OnlyFarmSid() const { return onlyFarmSid; }
  // Whether the player's level opens dressing up.
  bool CheckDressUp() const;
  // Whether a level-up or a region of locked ground starts the guide.
  bool IsMainLevelOrGroundLockGuide(int id) const;
  bool IsMainLevelOrGroundLockGuide(const std::string& group) const;

  // Progress as the login reply gives it, and the group index of the table.
  void InitGuideData(const protos::LoginResponseData& login);
  // Every group's progress: 0 not started, a saved row id, -1 finished.
  const OrderedMap<std::string, int>& Progress() const { return _guideProgress; }

 private:
  // Keeps all the arguments of a start request, so that IsPopup can repeat it unchanged later.
  struct HeldGuide {
    int id;
    SequenceLineChunkGroupType groupType;
    bool isPanelGuide;
  };

  void LoadAllGuide();
  // False covers both a refusal and a guide held for the popups, so it does not tell a caller that
  // the guide will not run.
  bool StartGuideInternal(int id, SequenceLineChunkGroupType groupType, bool isPanelGuide);
  // Skips the wait for popups; IsPopup calls it directly, since StartGuideInternal could hold the
  // guide again.
  bool StartNow(int id, SequenceLineChunkGroupType groupType, bool isPanelGuide);
  void RunGuide(const Guide2_GuideData& row, SequenceLineChunkGroupType groupType,
                bool isPanelGuide);
  void RecordRunningGuide(const Ref<WorkFlow>& flow, const std::string& group);
  bool QueueBehindRunningGuide(int id);
  bool IsCanRunGuideInternal(int id) const;
  bool MayStartWhileVisiting(int id) const;
  Ref<GuideWorkFlowEngine> NewEngine(int id, bool isPanelGuide, const std::string& group);
  // The first id of a group, if the table has it.
  std::optional<int> FirstId(const std::string& group) const;
  static Ref<const Guide2_GuideData> GetCurRunningGuideData(const WorkFlow& flow);
  std::optional<int> AvailableOf(int Guide2_GuideData::* column) const;

  void OnGuideGroupOver();
  void StartNextQueued();
  void OnStepStarted(const EventObject& event);
  void OnStepEnded();
  void OnLogin(const EventObject& event);
  void OnActivityChanged(const EventObject& event);
  void SaveGuideBeginnerProgress(const std::string& group, int index);
  void SaveGuideBeginnerProgress(int currentID);
  void SaveGroupFinished(const std::string& group);
  void EndRunningGuide(bool closeDialogue);
  void FreeScreenAndHud();
  void AnalyticsTriggerAEguild(int currentID);

  OrderedMap<std::string, int> _guideDic;
  OrderedMap<std::string, int> _guideProgress;
  // Holds ids only, each at most once: a guide taken from here starts with the group type Other
  // and not as a panel guide, whatever it was requested with.
  std::deque<int> _queueGuideGroup;
  std::deque<HeldGuide> _guideQueue;
  // May point to a flow that is already destroyed, so a test for a running guide asks IsDestroyed
  // as well as null.
  Ref<WorkFlow> _curRunningWOrkFlow;
  std::string _curRunningGroup;
  // The last engine built, which JoinGuideInCur extends; whether a guide runs is read from
  // _curRunningWOrkFlow instead.
  Ref<GuideWorkFlowEngine> _curGuideWorkFlow;
  // The id JoinGuideInCur added last, so that an immediate repeat of it is ignored.
  int _recordStartID = -99999;
  // While true, StartNextQueued leaves the queue alone.
  bool guideState = false;
  bool _activity = false;
  bool SikuLaState = false;
  std::string onlyFarmSid;
};

}  // namespace thornvale
