#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

struct StoryDialogueTrigger_Data;
class AOPStoryDialogueGuideWorkFlowEngine;
class WorkFlow;
enum class LocalMessageType : int32_t;

// The kinds of event that a trigger row names as its source.
struct AOPDelegateClassCondition {
  static constexpr int TypeRole = 1;
  static constexpr int TypeBuildingEnter = 2;
  static constexpr int TypeUIEnter = 3;
  static constexpr int TypeTime = 4;
  static constexpr int TypeLevel = 5;
  static constexpr int TypeBossKilled = 6;

  // A mark kept on the device that a condition of this kind has held once for this value.
  static std::string Key(std::string_view nameT, std::string_view value);
  static bool IsCheckOneTime(std::string_view nameT, const std::string& value);
  static void SaveCheckOneTime(std::string_view nameT, const std::string& value);
};

// Tells the server which story triggers and dialogues the player has played.
struct AOPNetHelper {
  static void Save(int triggerId);
  // Nothing plays a dialogue through here yet; finish receives the dialogue id that the server
  // stored.
  static void SaveDialog(int dialogId, Callback<void(int)> finish = nullptr);
};

// Steps a trigger's watch over its dialogue; kept across scene loads.
class AOPDelegateClassMono : public Component {};

// Lets a game event play the story dialogue whose trigger row its conditions choose, then runs
// the continuation: what would have run without a story. While a guide runs, or when no row
// qualifies, the continuation runs at once.
class AOPDelegateClass4StoryDialogue : public RefCounted {
 public:
  using AOPDelegateAction = Callback<>;

  Ref<AOPDelegateClass4StoryDialogue> SetBossKilledID(int bossID);
  Ref<AOPDelegateClass4StoryDialogue> SetLevel(int level);
  Ref<AOPDelegateClass4StoryDialogue> SetBuildingEnterID(int buildingID);
  Ref<AOPDelegateClass4StoryDialogue> SetUIEnterName(const std::string& uiName);
  Ref<AOPDelegateClass4StoryDialogue> SetTime(float time);
  // The source alone, leaving the other two as they are.
  Ref<AOPDelegateClass4StoryDialogue> SetType(int srcType);
  Ref<AOPDelegateClass4StoryDialogue> SetSrcID(int srcId);
  Ref<AOPDelegateClass4StoryDialogue> SetSrcName(const std::string& srcName);
  // The flows that the engine forks announce their end with that event.
  Ref<AOPDelegateClass4StoryDialogue> SetEvent4FinishNotify(
      const Ref<AOPStoryDialogueGuideWorkFlowEngine>& engine, LocalMessageType event);

  // Searches every row by its conditions.
  void InvokeAuto(AOPDelegateAction action);
  // Searches the rows of the source set above.
  void InvokeManual(AOPDelegateAction action);

  // Whether the row's conditions hold now, for this trigger's source.
  bool IsFullCondition(const StoryDialogueTrigger_Data& row) const;
  int CurrentTriggerID() const { return mCurrentTriggerID; }

  // The first row with a numbered source whose earlier story lines name cid; its conditions are
  // not tried.
  static Ref<const StoryDialogueTrigger_Data> IsFullCID(int cid);

 private:
  Ref<const StoryDialogueTrigger_Data> IncludeAuto() const;
  Ref<const StoryDialogueTrigger_Data> IncludeManual() const;
  void Play(const Ref<const StoryDialogueTrigger_Data>& row, AOPDelegateAction action);
  Task<> OnTaskWorkFlow(Ref<WorkFlow> flow, AOPDelegateAction action);
  void Finish(AOPDelegateAction action);
  void StartRoutine(Task<> routine);
  void StopAllRoutines();
  Ref<AOPDelegateClass4StoryDialogue> Self() { return Ref<AOPDelegateClass4StoryDialogue>(this); }

  int mStoryDialogueID = -1;
  int mCurrentTriggerID = -1;
  int mCurrentSrcType = -1;
  int mCurrentSrcID = -1;
  std::string mCurrentSrcName;
  int bossIDSetting = -1;
  Handle<AOPDelegateClassMono> mMono;
};

}  // namespace thornvale
