/*
 * Chooses a story dialogue row for a game event, plays it through a workflow and then runs the
 * caller's continuation. The setters record a source, and the two Invoke methods search the table
 * in order and hand the first fitting row to Play. Play starts a workflow and leaves a coroutine
 * on a node of its own to watch it, and Finish saves the trigger, runs the continuation and
 * removes that node. The setters must come before the Invoke call, because the search reads what
 * they stored. Paths that start no dialogue run the continuation directly and save nothing.
 */
#include "guide/story/story_dialogue_trigger.h"

#include <exception>

#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "guide/analyse_data_module.h"
#include "guide/work_flow.h"
#include "guide/work_flow_service.h"
#include "guide/workflow/guide_work_flow_engines.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/story.h"
#include "services/guide/guide_service.h"
#include "tables/StoryDialogue.h"
#include "tables/StoryDialogueTrigger.h"

namespace thornvale {
namespace {

using Row = StoryDialogueTrigger_Data;

// "id|count": whether the count of the id is the one named; a malformed cell never holds.
bool CountMatches(const std::string& cell, const auto& countOf) {
  // With "7|2" the parts are "7" and "2", so the cell holds only while the count of 7 is exactly
  // 2; at a count of 3 it no longer does.
  const std::vector<std::string> parts = Split(cell, '|');
  if (parts.size() != 2) return false;
  const std::optional<int> count = TryParseInt(parts[1]);
  return count && countOf(parts[0]) == *count;
}

// An empty cell or a building number below 1 sets no condition, so "0|5" holds whatever the counts
// are, while "12|3" needs building 12 to have a count of exactly 3.
bool BuildingEnterHolds(const Row& row) {
  const std::string& cell = row.TriggerCondition_BuildingEnter;
  if (cell.empty()) return true;
  const std::optional<int> building = TryParseInt(Split(cell, '|')[0]);
  if (building && *building < 1) return true;
  return CountMatches(cell, [](const std::string& id) {
    return Analyse_DataModule::GetAnalyzeBuildingEnterCount(TryParseInt(id).value_or(0));
  });
}

// Unlike the building cell, only an empty cell sets no condition here, and the part before the bar
// is used as text.
bool UIEnterHolds(const Row& row) {
  if (row.TriggerCondition_UIEnter.empty()) return true;
  return CountMatches(row.TriggerCondition_UIEnter, [](const std::string& name) {
    return Analyse_DataModule::GetAnalyzeUIEnterCount(name);
  });
}

// An id that is not a number counts as unseen, so a group made only of such ids blocks its row.
bool DialogueSeen(const std::string& id) {
  const std::optional<int> dialogue = TryParseInt(id);
  return dialogue && Analyse_DataModule::GetAnalyzeDialogCount(*dialogue) > 0;
}

// The story lines that must have been seen first: all of those joined by "&", one of those joined
// by "|"; a cell with both needs every "&" group to have one line seen.
bool PreTaskHolds(const Row& row) {
  const std::string& cell = row.TriggerCondition_PreTask;
  if (cell.empty()) return true;
  for (const std::string& group : Split(cell, '&')) {
    bool any = false;
    for (const std::string& id : Split(group, '|')) any = any || DialogueSeen(id);
    if (!any) return false;
  }
  return true;
}

// The level must be equal, not merely reached: a row for level 5 stops holding at level 6. Without
// user data the condition fails.
bool LevelHolds(const Row& row) {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self && row.TriggerCondition_Level == self->Level;
}

// Both Invoke methods ask this first, so that no story dialogue starts on top of a guide that is
// still going.
bool IsGuideBeginner() { return Game::Guide()->HasGoingGuide(); }

void Run(const Callback<>& action) {
  if (action) action();
}

}  // namespace

// The id is stored twice: as the source, which later setters overwrite, and in bossIDSetting,
// which they leave alone and which IsFullCondition compares with the row.
Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetBossKilledID(int bossID) {
  bossIDSetting = bossID;
  mCurrentSrcType = AOPDelegateClassCondition::TypeBossKilled;
  mCurrentSrcID = bossID;
  mCurrentSrcName.clear();
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetLevel(int) {
  mCurrentSrcType = AOPDelegateClassCondition::TypeLevel;
  mCurrentSrcID = -1;
  mCurrentSrcName.clear();
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetBuildingEnterID(
    int buildingID) {
  mCurrentSrcType = AOPDelegateClassCondition::TypeBuildingEnter;
  mCurrentSrcID = buildingID;
  mCurrentSrcName.clear();
  return Self();
}

// The id is reset to -1 because a view is matched by its name; a name that is not empty makes
// IncludeManual compare text instead of numbers.
Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetUIEnterName(
    const std::string& uiName) {
  mCurrentSrcType = AOPDelegateClassCondition::TypeUIEnter;
  mCurrentSrcID = -1;
  mCurrentSrcName = uiName;
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetTime(float) {
  mCurrentSrcType = AOPDelegateClassCondition::TypeTime;
  mCurrentSrcID = -1;
  mCurrentSrcName.clear();
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetType(int srcType) {
  mCurrentSrcType = srcType;
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetSrcID(int srcId) {
  mCurrentSrcID = srcId;
  return Self();
}

Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetSrcName(
    const std::string& srcName) {
  mCurrentSrcName = srcName;
  return Self();
}

// Changes only the engine passed in and keeps nothing in this object; Play makes its own engine
// for the dialogue it starts.
Ref<AOPDelegateClass4StoryDialogue> AOPDelegateClass4StoryDialogue::SetEvent4FinishNotify(
    const Ref<AOPStoryDialogueGuideWorkFlowEngine>& engine, LocalMessageType event) {
  engine->SetFinishNotifyEvent(static_cast<int>(event), {});
  return Self();
}

// A source that is a view's name is no number, and is passed over rather than failing the search.
Ref<const Row> AOPDelegateClass4StoryDialogue::IsFullCID(int cid) {
  const std::string text = std::to_string(cid);
  for (const Ref<Row>& row : Row::All()) {
    if (TryParseInt(row->TriggerSrcID).value_or(-1) == -1) continue;
    if (row->TriggerCondition_PreTask.find(text) != std::string::npos) return row;
  }
  return nullptr;
}

bool AOPDelegateClass4StoryDialogue::IsFullCondition(const Row& row) const {
  // A row value below 1 asks for no boss. Otherwise it must equal bossIDSetting, which is -1 until
  // SetBossKilledID is called, so such a row cannot hold before then.
  const bool bossKilled =
      row.TriggerCondition_BossKilled < 1 || row.TriggerCondition_BossKilled == bossIDSetting;
  return bossKilled && BuildingEnterHolds(row) && UIEnterHolds(row) && PreTaskHolds(row) &&
         LevelHolds(row);
}

// The first row whose conditions hold wins, so the order of the table is the priority; the
// recorded source type, id and name play no part.
Ref<const Row> AOPDelegateClass4StoryDialogue::IncludeAuto() const {
  for (const Ref<Row>& row : Row::All()) {
    if (IsFullCondition(*row)) return row;
  }
  return nullptr;
}

Ref<const Row> AOPDelegateClass4StoryDialogue::IncludeManual() const {
  for (const Ref<Row>& row : Row::All()) {
    if (row->TriggerSrcType != mCurrentSrcType) continue;
    // Without a name the row's source must parse to the recorded id, and text that is no number
    // equals no id. With a name, only the view-enter type can match, and the text must be
    // identical.
    const bool source = mCurrentSrcName.empty()
                            ? TryParseInt(row->TriggerSrcID) == mCurrentSrcID
                            : mCurrentSrcType == AOPDelegateClassCondition::TypeUIEnter &&
                                  row->TriggerSrcID == mCurrentSrcName;
    if (source && IsFullCondition(*row)) return row;
  }
  return nullptr;
}

void AOPDelegateClass4StoryDialogue::InvokeAuto(AOPDelegateAction action) {
  if (IsGuideBeginner()) return Run(action);
  Play(IncludeAuto(), std::move(action));
}

void AOPDelegateClass4StoryDialogue::InvokeManual(AOPDelegateAction action) {
  if (IsGuideBeginner()) return Run(action);
  // A source with neither a name nor a positive id cannot pick a row, so the table is not
  // searched.
  if (mCurrentSrcName.empty() && mCurrentSrcID <= 0) return Run(action);
  Play(IncludeManual(), std::move(action));
}

// A dialogue that cannot be forked still lets the continuation run.
void AOPDelegateClass4StoryDialogue::Play(const Ref<const Row>& row, AOPDelegateAction action) {
  if (!row || row->StoryDialogueID <= 0) return Run(action);
  // The dialogue is looked up before anything is recorded or forked, so a bad table row costs a
  // log line and not the continuation.
  if (!StoryDialogue_Data::Get(row->StoryDialogueID)) {
    Log::Error(
        Format("story trigger {0} names the missing dialogue {1}", row->ID, row->StoryDialogueID));
    return Run(action);
  }
  mCurrentTriggerID = row->ID;
  mStoryDialogueID = row->StoryDialogueID;
  Ref<WorkFlow> flow;
  try {
    const auto engine = MakeRef<AOPStoryDialogueGuideWorkFlowEngine>();
    engine->SetStoryDialogId(mStoryDialogueID);
    flow = Injected<IWorkFlowService>()->Fork(engine);
    flow->Start();
  } catch (const std::exception& error) {
    Log::Error(std::string("story trigger ") + std::to_string(row->ID) + ": " + error.what());
    // Back to -1 so that Finish does not save a trigger whose dialogue failed to start.
    mCurrentTriggerID = -1;
    return Finish(std::move(action));
  }
  StartRoutine(OnTaskWorkFlow(flow, std::move(action)));
}

Task<> AOPDelegateClass4StoryDialogue::OnTaskWorkFlow(Ref<WorkFlow> flow,
                                                      AOPDelegateAction action) {
  // The coroutine runs over many frames and callers may drop their reference meanwhile; this one
  // keeps the object alive until Finish has returned.
  const Ref<AOPDelegateClass4StoryDialogue> keep = Self();
  while (flow && !flow->IsDestroyed() && flow->Object()) co_await NextFrame();
  Finish(std::move(action));
}

// The save is posted without waiting for its reply, so the continuation is not held up by the
// network. The node goes last, since it is what steps the coroutine that calls this after a played
// dialogue.
void AOPDelegateClass4StoryDialogue::Finish(AOPDelegateAction action) {
  if (mCurrentTriggerID != -1) AOPNetHelper::Save(mCurrentTriggerID);
  Run(action);
  StopAllRoutines();
}

// Key("Level", "5") gives "Level_5", so the same value under two names keeps two separate marks.
std::string AOPDelegateClassCondition::Key(std::string_view nameT, std::string_view value) {
  return Format("{0}_{1}", nameT, value);
}

// Only the presence of the key counts; the stored value is not read.
bool AOPDelegateClassCondition::IsCheckOneTime(std::string_view nameT, const std::string& value) {
  return Game::Storage()->ConfigureHas(Key(nameT, value));
}

void AOPDelegateClassCondition::SaveCheckOneTime(std::string_view nameT, const std::string& value) {
  Game::Storage()->ConfigureSave(Key(nameT, value), value);
}

void AOPNetHelper::Save(int triggerId) {
  protos::SaveTrigger_C request;
  request.cid = triggerId;
  NetManager::Post(
      request, {kNoOwner, [triggerId](const Ref<protos::SaveTrigger_S>&) {
                  Log::Debug("save to server success   triggerId = " + std::to_string(triggerId));
                }});
}

// An empty finish is allowed, and the reply is then ignored.
void AOPNetHelper::SaveDialog(int dialogId, Callback<void(int)> finish) {
  protos::SaveStory_C request;
  request.cid = dialogId;
  NetManager::Post(request, {kNoOwner, [finish](const Ref<protos::SaveStory_S>& reply) {
                               if (finish) finish(reply->cid);
                             }});
}

// The previous watch is stopped first, so one object has at most one running. The node survives
// scene loads because a dialogue may outlast its scene, and losing the watch would lose the
// continuation.
void AOPDelegateClass4StoryDialogue::StartRoutine(Task<> routine) {
  StopAllRoutines();
  const Handle<Node> runner = Node::Create("AOPDelegateClassMono");
  runner->KeepAcrossScenes();
  mMono = runner->Add<AOPDelegateClassMono>();
  mMono->StartRoutine(std::move(routine));
}

// The handle is cleared as well, so a repeated call does nothing.
void AOPDelegateClass4StoryDialogue::StopAllRoutines() {
  if (mMono) mMono->GetNode()->Destroy();
  mMono = {};
}

}  // namespace thornvale
