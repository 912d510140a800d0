#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

enum class SequenceLineChunkGroupType;
struct EnterGame_Popup;
struct Guide2_GuideData;

// Runs the guides.
class IGuideService {
 public:
  virtual ~IGuideService() = default;

  virtual bool HasGoingGuide() const = 0;
  // On once the service has loaded: locked buildings then check their guides and tasks.
  virtual bool ActivityGuide() const;
  // Whether the bridge's guide heads the queue, waiting for the island's edit to end.
  virtual bool QueneExistBridgeGuide() const;
  virtual bool CheckGuideIsCompleted(int id) const = 0;
  virtual Ref<const Guide2_GuideData> GetCurRunningGuideData() const = 0;
  virtual void InitLocalGuideData() = 0;
  virtual void ClearAllData() = 0;
  // The guide to resume after a jump; 0 for none.
  virtual int JumpReturnPoint() = 0;
  virtual bool StartEnterGameGuide() = 0;
  virtual bool StartGuide(int id) = 0;
  // Also true for a guide that can never start.
  virtual bool CheckGuideIsStart(int id) const = 0;
  virtual void SetQuenGuideSate(bool state) = 0;
  // Advances the running guide, if any.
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
  // Whether the guide was saved to run, as a task's change asks.
  virtual bool IsSaveGuide(int id) const;
  // Drops the guides that wait on a task that has gone.
  virtual void TryRemoveGuide(int taskId);
  virtual void ForceStopCurRunningGuide();
  // The guide's own row of the popups after a login.
  virtual bool IsPopup(const Ref<EnterGame_Popup>& row);
};

}  // namespace thornvale
