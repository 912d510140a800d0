#pragma once

#include <optional>
#include <string>

#include "core/container.h"
#include "core/prelude.h"

namespace thornvale {

enum class SequenceLineChunkGroupType;
struct EnterGame_Popup;
struct Guide2_GuideData;
class WorkFlow;

// A group's progress, as a step without a row id of its own reports its start.
struct GuideProgressPair {
  std::string group;
  int index = 0;
};

// Runs the guides: the foundation asks it whether a guide runs and tells it when to go on, and
// src/guide implements it. A guide is the group of Guide2_GuideData rows that share a Group; its
// progress is 0 before it starts, the id of the last step saved, and -1 once it is over.
class IGuideService {
 public:
  virtual ~IGuideService() = default;

  // A guide runs and its current step is one of its rows, or one of the nodes around them.
  virtual bool HasGoingGuide() const = 0;
  // On once the service has loaded: locked buildings then check their guides and tasks.
  virtual bool ActivityGuide() const = 0;
  // Whether the bridge's guide heads the queue, waiting for the island's edit to end.
  virtual bool QueneExistBridgeGuide() const = 0;
  virtual bool CheckGuideIsCompleted(int id) const = 0;
  virtual Ref<const Guide2_GuideData> GetCurRunningGuideData() const = 0;
  virtual void InitLocalGuideData() = 0;
  virtual void ClearAllData() = 0;
  // Starts the guides that were cut off at their return points; gives the first one's return
  // point, or 0 for none.
  virtual int JumpReturnPoint() = 0;
  virtual bool StartEnterGameGuide() = 0;
  virtual bool StartGuide(int id) = 0;
  // Also true for a guide that can never start.
  virtual bool CheckGuideIsStart(int id) const = 0;
  // On while the scene changes: a guide that ends then starts no queued one.
  virtual void SetQuenGuideSate(bool state) = 0;
  // Advances the running guide, if its current step waits for the feature to say it is done.
  virtual void Next() = 0;
  virtual bool CheckGuideIsCompleted(const std::string& group) const = 0;
  virtual std::string GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME() const = 0;
  virtual void SaveGuide(int id) = 0;
  virtual bool StartGuide(int id, SequenceLineChunkGroupType groupType) = 0;
  virtual bool StartGuide(const std::string& group) = 0;
  virtual bool CheckGuideIsStart(const std::string& group) const = 0;
  // The one kind of building that may be tapped, if the guide names one.
  virtual std::optional<int> GetAvailableBuildingID() const = 0;
  // Moves on when the current step may be skipped, and says so.
  virtual bool CheckCurGuideCanFinished() = 0;

  // The one boss, flag or elf that may be chosen, if the guide names one.
  virtual std::optional<int> GetAvailableBossID() const = 0;
  virtual std::optional<int> GetAvailableFlagID() const = 0;
  virtual std::optional<int> GetAvailableElfID() const = 0;
  virtual bool StartGuide(const std::string& group, SequenceLineChunkGroupType groupType) = 0;
  // A panel guide starts at once, without waiting its turn or closing views.
  virtual bool StartPanelGuide(int id) = 0;
  virtual bool StartPanelGuide(const std::string& group) = 0;
  // Starts at once whatever the progress says, or queues behind the guide that runs.
  virtual void ForceRunGuide(int id) = 0;
  virtual void ForceRunGuide(const std::string& group) = 0;
  virtual bool HasGuideGroup(const std::string& group) const = 0;
  virtual bool ExistPanelGuide(const std::string& group) const = 0;
  virtual bool CanStartGuide(int id) const = 0;
  virtual bool CanStartGuide(const std::string& group) const = 0;
  virtual bool IsCanStartByActivity(const Guide2_GuideData& row) const = 0;
  virtual bool IsRunningGuideGroup(const std::string& group) const = 0;
  virtual bool GetCurRunningTypeIsEmptyType() const = 0;
  virtual bool IsSaveGuide(int id) const = 0;
  // Marks the row's group finished.
  virtual bool OnlySaveGuide(int id) = 0;
  // Saves the step that follows the current one.
  virtual void SaveNext() = 0;
  // Ends the running guide as finished; the forced form also closes its dialogue.
  virtual void StopCurRunningGuide() = 0;
  virtual void ForceStopCurRunningGuide() = 0;
  // Runs the branch of a dialogue's choice next.
  virtual void JoinGuideInCur(int startId) = 0;
  virtual void SetSiKuLaGuideState() = 0;
  // A main task changed: the guides before and after it lose their progress until the next login.
  virtual void TryRemoveGuide(int taskId) = 0;
  // The running guide's flow, if one runs.
  virtual Ref<WorkFlow> CurRunningGuide() const = 0;
  // The popups after a login reached the guide's own row: the guides held back for them start.
  virtual bool IsPopup(const Ref<EnterGame_Popup>& row) = 0;
};

// Whether a guide runs now: most views hold back their own hands, pop-ups and shortcuts meanwhile.
inline bool GuideRuns() { return Injected<IGuideService>()->HasGoingGuide(); }

}  // namespace thornvale
