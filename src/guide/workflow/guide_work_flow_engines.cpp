#include "guide/workflow/guide_work_flow_engines.h"

#include <functional>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "guide/work_flow.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"

namespace thornvale {
namespace {

// The node ids of the guide's own steps around its rows.
constexpr int kUIClose = 11;
constexpr int kUIDisableInteraction = 37;
constexpr int kUIEnableInteraction = 36;
constexpr int kArrowClose = 9;
constexpr int kStoryTipClose = 49;

std::string NodeName(int id) { return "[" + std::to_string(id) + "]"; }

// A dialogue line's next id; none when the line offers a choice instead.
std::optional<int> NextDialogue(const StoryDialogue_Data& row) { return TryParseInt(row.nextId); }

// A row that shows only a dialogue line, as the dialogue engines give their nodes.
Ref<Guide2_GuideData> DialogueRow(int dialogId) {
  const auto row = MakeRef<Guide2_GuideData>();
  row->StoryDialogID = dialogId;
  return row;
}

// A dialogue node a line along the chain from `id`. Gives where the chain ended: the last next id
// read, the id of a missing line, or that of a line that offers a choice.
int AddDialogueChain(int id, int nodeType,
                     const std::function<Ref<WorkNode>(int, std::string)>& create) {
  while (id > 0) {
    const Ref<StoryDialogue_Data> line = StoryDialogue_Data::Get(id);
    if (!line) break;
    create(nodeType, NodeName(line->ID))->Data = {Payload(DialogueRow(line->ID))};
    const std::optional<int> next = NextDialogue(*line);
    if (!next) break;
    id = *next;
  }
  return id;
}

}  // namespace

void GuideWorkFlowEngine::DoFork(WorkFlow&) {
  if (_firstGuideId < 1) throw std::invalid_argument("Guide Id is error . it is zero");
  if (!_isPanelGuide) {
    CreateNode(kUIClose, "[Close All Panel except HUD and upgrade panel]");
    CreateNode(kUIDisableInteraction, "[Close Hud]");
    CreateNode(kUIClose, "[Close All Panel except HUD and upgrade panel]");
  }
  CreateGuideNode(true, _firstGuideId, false);
  CreateNode(kUIEnableInteraction, "[Open Hud]");
  CreateNode(kArrowClose, "[Close Open Arrow]");
  CreateNode(kStoryTipClose, "[Close Tip]");
}

void GuideWorkFlowEngine::CreateGuideNode(bool isLoop, int guideId, bool join) {
  while (guideId > 0) {
    const Ref<Guide2_GuideData> row = Guide2_GuideData::Get(guideId);
    if (!row) throw std::out_of_range(Format("GuideData is null. id:{0}", guideId));
    const Ref<WorkNode> node = join ? CreatJoinNode(row->type, NodeName(row->ID))
                                    : CreateNode(row->type, NodeName(row->ID));
    node->Data = {Payload(row)};
    guideId = row->nextId;
    if (row->StoryDialogID != 0) {
      const Ref<StoryDialogue_Data> line = StoryDialogue_Data::Get(row->StoryDialogID);
      if (line && !NextDialogue(*line)) {
        join ? JoinWaitChooseInit() : CreateWaitChooseInit();
        return;
      }
    }
    if (!isLoop) return;
  }
}

void GuideWorkFlowEngine::JoinCurGuideNode(int startId) {
  if (!CurWolkFlow()) return;
  CreateGuideNode(true, startId, true);
}

void FunctionGuideWorkFlowEngine::DoFork(WorkFlow&) {
  if (_storyDialogId < 1) throw std::invalid_argument("FunctionGuide Id is error . it is zero");
  if (!StoryDialogue_Data::Get(_storyDialogId)) {
    throw std::out_of_range(Format("StoryDialog Data is error. id:{0}", _storyDialogId));
  }
  AddDialogueChain(_storyDialogId, DIALOG_ACTION_ID,
                   [this](int id, std::string name) { return CreateNode(id, std::move(name)); });
}

// A trigger whose dialogue has no row plays nothing and ends at once, so that what waits for its
// end goes on.
void AOPStoryDialogueGuideWorkFlowEngine::DoFork(WorkFlow&) {
  if (StoryDialogId < 1) return;
  StoryDialogId = AddDialogueChain(
      StoryDialogId, DIALOG_ACTION_ID,
      [this](int id, std::string name) { return CreateNode(id, std::move(name)); });
}

}  // namespace thornvale
