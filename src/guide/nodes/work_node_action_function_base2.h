#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event_object.h"
#include "guide/workflow/work_node.h"

namespace thornvale {

struct Guide2_GuideData;

// The base of every guide and story step: its row, the reports of its start and end to the guide
// service, and the conditions under which it is passed over.
//
// A step's reset runs once for each start: when it ends, or when its flow is stopped, destroyed or
// quits before that. Steps never reached are not reset, so work done in a reset is done once.
class WorkNode_Action_FunctionBase2 : public WorkNode_Action, public EventObserver {
 public:
  // The node's guide row; none for the nodes an engine adds by itself.
  Ref<const Guide2_GuideData> TableData() const;
  int ID() const;
  int ReturnID() const;
  // The row that follows is a step of the same kind.
  bool IsSameType4Next() const;

  void OnStart() override;
  void OnEnd() override;
  void OnStop() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  bool OnJumpNode() override { return IsCanJumpNode(); }
  bool OnSkipNode() override;
  int OnSkipNodeId() override;

  bool IsCanJumpNode();
  // Whether every condition of a row's Fixed text holds ("openview_DialogFarmCropsPlant|food").
  static bool IsCanJumpGuide(const std::string& fixedText);

  static void DispatchEvent(EventId msgType, Payload value = {});
  // Split at the character, or the whole text alone when it has none.
  static std::vector<std::string> SplitString(const std::string& src, char c);
  // Whether the plot on that cell grows a crop.
  static bool HasCrop(Vec3i cell);
  // Whether the open main task strip shows that task among those the guide points at.
  static bool MainTaskStripShows(int taskId);

  void handleEvent(const EventObject&) override {}

 protected:
  // What the step undoes or finishes when it is over; overrides call the base.
  virtual void OnReset();

  // Hears an event in handleEvent until StopListening.
  void Listen(EventId id);
  void StopListening(EventId id);

  bool HasStarted() const { return _started; }
  // For a step that reports its start in its own way instead of the base start step.
  void MarkStarted() { _started = true; }

 private:
  void ResetOnce();

  std::optional<bool> _isCanJumoCacheMemory;
  bool _started = false;
};

}  // namespace thornvale
