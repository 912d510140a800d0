/*
 * Plays the story's lines as guide steps, each line being a StoryDialogue_Data row named by the
 * guide row's StoryDialogID. Starting a node leads to ChooseMode, which picks a building effect or
 * scene, a camera move, or the spoken dialog; mStatus then stays Running until a callback, a tap
 * or the end of the scene sets Success. The Blend nodes replace the spoken part with one that
 * reuses an open dialog and handles choices and skipping. OnReset puts the flags back for the next
 * run and removes a spawned scene. The closing nodes take down the shared view and its background.
 */
#include "guide/nodes/story_dialog_nodes.h"

#include <stdexcept>

#include "characters/farm_elf_ai_controller.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "guide/analyse_data_module.h"
#include "guide/flowchart_helper.h"
#include "guide/views/work_node_view_story_dialog_view2.h"
#include "guide/work_flow.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "guide/work_flow_service.h"
#include "instances/instance_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"
#include "tasks/main_task_module.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr const char* kDialogView = WorkNodeView_StoryDialogView2::kKey;
constexpr char kLevelUpView[] = "AccountLevelUpView";
// The scene of that name leaves the island's characters as it found them.
constexpr std::string_view kKeepsCharacters = "100105";
constexpr float kDefaultMoveSeconds = 1;
// Stands in nextId for "no further line", both in the guide rows, where it is a number, and in the
// dialogue rows, where it is text that is parsed first.
constexpr int kEndOfChain = -1;

// The strings in Fields are the keys under which a visitor receives the values; they are separate
// from the member names, so renaming a member does not rename its key.
struct AE_StoryDialogue_Info {
  std::string storyDialogue_id;
  std::string storyDialogue_msg;

  void Fields(auto& visit) {
    visit("storyDialogue_id", storyDialogue_id);
    visit("storyDialogue_msg", storyDialogue_msg);
  }
};

// The main tasks wait for some lines; before the login there are none.
void PassToMainTasks(int dialogId) {
  if (const Injected<IMainTaskModule> tasks; tasks) tasks->PassInstanceDialogPatFace(dialogId);
}

void CloseOtherViews() {
  const Ref<IUIService> ui = Game::UI();
  // This call spares the level-up panel, which is why that panel is closed by name afterwards.
  ui->CloseAllViewIgnoreHudAndLevelUpPanel(true);
  if (ui->IsOpened(kLevelUpView)) ui->CloseView(kLevelUpView);
}

// Instance 0 counts as home, and so does an instance for which ExistMajorCity() holds. Without the
// instance module the answer is also false, so no views get closed.
bool AwayFromHome() {
  const Injected<IInstanceDataModule> instances;
  return instances && instances->InstanceId() != 0 && !instances->ExistMajorCity();
}

// Runs a step of the line, logging what the table data makes it throw.
template <class Step>
void Guarded(const char* prefix, Step step) {
  // Only the rest of the failing step is dropped; what it did before the throw stays. Guards nest,
  // so a failure inside SetMessage is logged there and StartDialog still goes on to PlayTimeLine.
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error(std::string(prefix) + error.what());
  }
}

// The caption of a "Caption_rest" item, as written.
std::string CaptionOf(const std::string& item) { return item.substr(0, item.find('_')); }

}  // namespace

// Throws instead of returning null, so callers use the row without a check. The mode questions
// below go through here too and throw in the same way for an unknown StoryDialogID.
Ref<const StoryDialogue_Data> WorkNode_Action_StoryDialog2Open::DialogueRow() const {
  const Ref<StoryDialogue_Data> row = StoryDialogue_Data::Get(TableData()->StoryDialogID);
  if (!row) {
    throw std::out_of_range(
        Format("StoryDialogue_Data has no row {0}", TableData()->StoryDialogID));
  }
  return row;
}

bool WorkNode_Action_StoryDialog2Open::IsModeActBuildingEffect() const {
  return !DialogueRow()->actBuildingEffect.empty();
}
bool WorkNode_Action_StoryDialog2Open::IsFungusPrefab() const {
  return !DialogueRow()->FungusPrefabPath.empty();
}
bool WorkNode_Action_StoryDialog2Open::IsModeMapMove() const {
  return !DialogueRow()->MapMoveToCell.empty();
}
bool WorkNode_Action_StoryDialog2Open::IsModeScreenCapture() const {
  return DialogueRow()->screenCapture == 1;
}

// Takes "x,y,z": "3,4,0" gives (3, 4, 0). Fewer than three parts throw, and parts after the third
// are ignored.
Vec3 WorkNode_Action_StoryDialog2Open::ParseRoleActVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitString(text, ',');
  if (parts.size() < 3) throw std::invalid_argument("three numbers are needed: " + text);
  return {ToFloat(parts[0]), ToFloat(parts[1]), ToFloat(parts[2])};
}

// For example "5,6,0|fx/dust|1.5|0,1,0" gives cell (5, 6, 0), path "fx/dust", 1.5 seconds and
// position (0, 1, 0). Fewer than four parts throw before any is read.
WorkFlow_BuildingEffectGenerate WorkNode_Action_StoryDialog2Open::BuildingEffect() const {
  const std::vector<std::string> parts = SplitString(DialogueRow()->actBuildingEffect, '|');
  if (parts.size() < 4) throw std::invalid_argument("cell|path|seconds|position is needed");
  return {.cellPos = Vec3i(ParseRoleActVector3(parts[0])),
          .path = parts[1],
          .duration = ToFloat(parts[2]),
          .locPosition = ParseRoleActVector3(parts[3])};
}

Ref<WorkNodeView_StoryDialogView2> WorkNode_Action_StoryDialog2Open::CreateView() {
  return RefCast<WorkNodeView_StoryDialogView2>(OpenViewUGUI(kDialogView));
}

// The background is taken down by a static call of its own, apart from the view. The role act and
// the map move close only the view.
void WorkNode_Action_StoryDialog2Open::CloseDialog() {
  WorkNodeView_StoryDialogView2::DestoryBackGround();
  CloseViewUGUI(kDialogView);
}

void WorkNode_Action_StoryDialog2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  if (AwayFromHome()) CloseOtherViews();
  // A scene's end also ends a line that started it.
  Listen(LocalMessageType::EVENT_FLOWCHART_END);
  ChooseMode();
}

// The order decides for a row that fills several columns: an effect or scene wins over a camera
// move, and either wins over speech. A row with both FungusPrefabPath and MapMoveToCell therefore
// never moves the camera here. StartDialog is virtual, so the Blend nodes share this choice and
// change only the spoken part.
void WorkNode_Action_StoryDialog2Open::ChooseMode() {
  if (IsModeActXXX()) return StartRoleAct();
  if (IsModeMapMove()) return StartMapMove();
  StartDialog();
}

// An effect ends the line as soon as it is dispatched, while a scene leaves it Running until
// EVENT_FLOWCHART_END reaches handleEvent. A row may have both; the scene is then still spawned,
// though the status is Success already.
void WorkNode_Action_StoryDialog2Open::StartRoleAct() {
  Guarded("OnStart_RoleAct_error:", [this] {
    CloseViewUGUI(kDialogView);
    if (IsModeActBuildingEffect()) {
      DispatchEvent(LocalMessageType::WorkFlow_BuildingEffectGenerate, BuildingEffect());
      mStatus = WorkFlowStatus::Success;
    }
    if (IsFungusPrefab()) {
      // Stored before the spawn, because OnReset uses a filled _flowchart as the sign that there
      // is a scene to delete and characters to bring back.
      _flowchart = DialogueRow()->FungusPrefabPath;
      FlowchartHelper::Spawn(_flowchart, true, {});
      FarmElfAIController::Instance().HideAllAi();
      WorkFlowFarmElfController::ShowLeadAni();
    }
  });
}

void WorkNode_Action_StoryDialog2Open::StartMapMove() {
  Guarded("OnStart_RoleAct_error:", [this] {
    CloseViewUGUI(kDialogView);
    const Ref<const StoryDialogue_Data> row = DialogueRow();
    // A duration of 0 means that none was given and becomes 1 second; 2.5 stays 2.5.
    const float seconds = row->MapMoveDuration == 0 ? kDefaultMoveSeconds : row->MapMoveDuration;
    const Vec3i cell(ParseRoleActVector3(row->MapMoveToCell));
    CameraController::Instance()->SmoothMove(cell, seconds,
                                             {this, [this] { mStatus = WorkFlowStatus::Success; }});
  });
}

// Does nothing while the speaking pose still runs, and the request is not kept: if the timeline
// finishes first, the line waits for a later tap or button.
void WorkNode_Action_StoryDialog2Open::FinishOnceSpoken() {
  if (mIsFinishAnimationSP) mStatus = WorkFlowStatus::Success;
}

// A line that cannot be shown ends at once rather than hold the guide for ever.
void WorkNode_Action_StoryDialog2Open::StartDialog() {
  Guarded("OnStart_RoleAct_error:", [this] {
    const Ref<WorkNodeView_StoryDialogView2> view = CreateView();
    // A line in screen capture mode is not played: it is logged as an error and ends, so the guide
    // moves on to the next step.
    if (IsModeScreenCapture()) {
      Log::Error("StoryDialog2 Error");
      mStatus = WorkFlowStatus::Success;
      return;
    }
    view->Show();
    SetMessage(view);
    PlayTimeLine(view, {this, [this] { FinishOnceSpoken(); }});
    view->EventClick = {this, [this](int) {
                          // Taps are ignored until the speaking pose is over. SetModel sets this
                          // flag at once for a line without such a pose, so that line can be
                          // tapped away immediately.
                          if (!mIsFinishAnimationSP) return;
                          PlayNormalUIBtnSound();
                          mStatus = WorkFlowStatus::Success;
                        }};
  });
}

// Fills the view from the row. The order matters at the end: SetModel has its own guard, so a
// broken model still leaves the text, sound and buttons, whereas a throw in a later call skips all
// that follows it.
void WorkNode_Action_StoryDialog2Open::SetMessage(const Ref<WorkNodeView_StoryDialogView2>& view) {
  Guarded("SetMessage_error:", [&] {
    DispatchEvent(LocalMessageType::CC_GUIDE_STORYDIALOG_END, TableData());
    const Ref<const StoryDialogue_Data> row = DialogueRow();
    // The columns are turned round here: isAutoFit 1 makes the box not fixed, and Right 1 puts it
    // on the right. Any other value, 0 included, gives a fixed box on the left.
    view->IsFixed = row->isAutoFit != 1;
    view->IsLeft = row->Right != 1;
    SetModel(view);
    const std::string text = Game::Localize(row->msg);
    view->SetContent(text);
    Game::Sdk()->AnalyticsTrigger(AE_StoryDialogue_Info{.storyDialogue_id = std::to_string(row->ID),
                                                        .storyDialogue_msg = text});
    view->PlaySound(row->sound);
    view->SetScreenShakeTime(row->screenShakeTime);
    SetButton(view);
    SaveCache(row->ID);
  });
}

// Without a speaking pose of its own, the line counts as spoken at once.
void WorkNode_Action_StoryDialog2Open::SetModel(const Ref<WorkNodeView_StoryDialogView2>& view) {
  Guarded("SetModel_error:", [&] {
    const Ref<const StoryDialogue_Data> row = DialogueRow();
    view->SetRoleIconImage(row);
    if (row->speaklimbsAnimation.empty()) {
      mIsFinishAnimationSP = true;
      return;
    }
    view->PlayModelAnimation_Sp(
        row->speaklimbsAnimation,
        {this, [this, view] {
           // The text flag is read when the pose ends, not when it starts. A plain
           // StoryDialog2Open never sets it, so there the talking pose follows and then the idle
           // one; a Blend node sets it in SetTextSlowly, right after SetMessage, and goes straight
           // to idle.
           if (mIsFinishTextSlowly) {
             view->PlayModelAnimation_Idle();
           } else {
             view->PlayModelAnimation_Talk({this, [view] { view->PlayModelAnimation_Idle(); }});
           }
           mIsFinishAnimationSP = true;
         }});
  });
}

// Both buttons run the same action, and the part of an item after its underscore is not used here.
// "Yes_1|No_2" gives "Yes" on the left and "No" on the right; "Yes_1" alone leaves the right one
// without caption or action; an empty config clears both, which matters in a view kept from an
// earlier line.
void WorkNode_Action_StoryDialog2Open::SetButton(const Ref<WorkNodeView_StoryDialogView2>& view) {
  const std::string& config = DialogueRow()->buttonConfig;
  const Callback<> act = {this, [this] { FinishOnceSpoken(); }};
  const std::vector<std::string> items =
      config.empty() ? std::vector<std::string>() : SplitString(config, '|');
  view->SetButtonLeft(items.empty() ? "" : CaptionOf(items[0]), items.empty() ? nullptr : act);
  view->SetButtonRight(items.size() < 2 ? "" : CaptionOf(items[1]),
                       items.size() < 2 ? nullptr : act);
}

void WorkNode_Action_StoryDialog2Open::PlayTimeLine(const Ref<WorkNodeView_StoryDialogView2>& view,
                                                    Callback<> finish) {
  Guarded("SetMessage_error:", [&] {
    const Ref<const StoryDialogue_Data> row = DialogueRow();
    // Copied so that the callback, which may run much later, needs neither the row nor another
    // lookup that could throw.
    const int id = row->ID;
    view->PlayTimeLine(row->timeline, row->timelineType, row->timelineDuration,
                       {this, [finish, id] {
                          // The line is finished first and the main tasks are told afterwards;
                          // they hear of it even when finish left the line Running.
                          if (finish) finish();
                          PassToMainTasks(id);
                        }});
  });
}

void WorkNode_Action_StoryDialog2Open::SaveCache(int id) {
  Analyse_DataModule::SaveAnalyzeDialogID(id);
}

// Away from home, a scene that ends with at least two lines still to come closes what it opened.
void WorkNode_Action_StoryDialog2Open::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::EVENT_FLOWCHART_END)) return;
  const auto goesOn = [](int id) {
    const Ref<Guide2_GuideData> row = Guide2_GuideData::Get(id);
    return row && row->nextId != kEndOfChain;
  };
  const Ref<const Guide2_GuideData> row = TableData();
  // Checked from left to right, so the second Get is only followed once goesOn has found that row.
  // With the chain 10, 11, 12, 13 a scene on row 10 closes the views; if row 12 had nextId -1, or
  // were missing, they would stay.
  if (AwayFromHome() && row->nextId != kEndOfChain && goesOn(row->nextId) &&
      goesOn(Guide2_GuideData::Get(row->nextId)->nextId)) {
    CloseOtherViews();
  }
  PassToMainTasks(DialogueRow()->ID);
  mStatus = WorkFlowStatus::Success;
}

void WorkNode_Action_StoryDialog2Open::ShowCharactersAgain() {
  // A search within the path, so the name may stand anywhere in it. The scene itself is deleted in
  // either case, and the cleared path keeps a second reset from doing this again.
  if (_flowchart.find(kKeepsCharacters) == std::string::npos) {
    FarmElfAIController::Instance().ShowAllAi();
    WorkFlowFarmElfController::HideLeadAni();
  }
  FlowchartHelper::Delete(_flowchart);
  _flowchart.clear();
}

// Makes the node ready for another run: without Running, OnUpdate would report the old Success at
// once, and without the cleared flags the first tap would count as coming after the speech.
void WorkNode_Action_StoryDialog2Open::OnReset() {
  WorkNode_Action_UI2::OnReset();
  StopListening(LocalMessageType::EVENT_FLOWCHART_END);
  mStatus = WorkFlowStatus::Running;
  mIsFinishTextSlowly = false;
  mIsFinishAnimationSP = false;
  if (!_flowchart.empty()) Guarded("OnStart_RoleAct_error:", [this] { ShowCharactersAgain(); });
}

void WorkNode_Action_StoryDialog2Open::OnStop() { WorkNode_Action_UI2::OnStop(); }

// Raises a flag shared by all flowcharts, which stays up after the line ends and falls only in
// OnDestroy.
void WorkNode_Action_StoryDialog2OpenBlend::OnStart() {
  FlowchartHelper::mIsShowFunguns() = true;
  Guarded("ModeAct", [this] { StartBlend(); });
}

// Takes the place of the parent's OnStart, which is not called: it marks the start, listens and
// sends the start events itself, and does not close other views away from home. The listener is in
// place before ChooseMode can spawn a scene.
void WorkNode_Action_StoryDialog2OpenBlend::StartBlend() {
  MarkStarted();
  Listen(LocalMessageType::EVENT_FLOWCHART_END);
  DispatchEvent(LocalMessageType::EVENT_GUIDE_START_ACTION, ID());
  DispatchEvent(LocalMessageType::STORYDIALOG_Start, TableData() ? TableData()->StoryDialogID : 0);
  ChooseMode();
}

void WorkNode_Action_StoryDialog2OpenBlend::OnStop() {
  WorkNode_Action_StoryDialog2Open::OnStop();
  CloseDialog();
}

void WorkNode_Action_StoryDialog2OpenBlend::OnDestroy() {
  WorkNode_Action_StoryDialog2Open::OnDestroy();
  FlowchartHelper::mIsShowFunguns() = false;
}

// Reuses the dialog that an earlier line left open, so that it does not open anew between lines; a
// closed or missing one is opened.
Ref<WorkNodeView_StoryDialogView2> WorkNode_Action_StoryDialog2OpenBlend::InitView() {
  if (const auto open = RefCast<WorkNodeView_StoryDialogView2>(GetUGUIView(kDialogView).module);
      open && open->IsOpen()) {
    return open;
  }
  return CreateView();
}

void WorkNode_Action_StoryDialog2OpenBlend::StartDialog() {
  const Ref<WorkNodeView_StoryDialogView2> view = InitView();
  if (IsModeScreenCapture()) {
    Log::Error("Error in StoryDialog2");
    mStatus = WorkFlowStatus::Success;
    return;
  }
  view->Show();
  SetMessage(view);
  SetTextSlowly(view);
  // Unlike in the plain node, the end of the timeline ends the line even if the speaking pose
  // still runs.
  PlayTimeLine(view, {this, [this] { mStatus = WorkFlowStatus::Success; }});
}

void WorkNode_Action_StoryDialog2OpenBlend::SetTextSlowly(
    const Ref<WorkNodeView_StoryDialogView2>& view) {
  const Ref<const StoryDialogue_Data> row = DialogueRow();
  // Set at once, so the first tap already goes on. Only a node that has been reset since finds it
  // false in OnClick.
  mIsFinishTextSlowly = true;
  view->SetChooseView(row->nextId);
  view->SetSpecialBtn(row->SpecialBtn);
  _canSkipIndex = WorkFlow()->GetCanSkipIndex();
  // Skipping needs an index of at least 1: with 0 the view gets an empty callback, with 2 it gets
  // OnSkip. The index is kept in the node because OnSkip passes it back to the flow.
  view->SetSkipBtn(_canSkipIndex >= 1 ? Callback<>{this, [this] { OnSkip(); }} : Callback<>{});
  view->EventClick = {this, [this](int id) { OnClick(id); }};
  if (const auto tapAnywhere = view->Find<Button>("FullScreenBtn")) {
    tapAnywhere->interactable = TapAnywhere();
  }
  // Where only the buttons lead on, the line does not invite a tap anywhere.
  SelfSetActive(view->Find("TapHint"), TapAnywhere());
  LogSkippable(_canSkipIndex);
}

// The view kept this node's action after the node was reset: a tap then only shows its line again.
void WorkNode_Action_StoryDialog2OpenBlend::Redraw(const Ref<WorkNodeView_StoryDialogView2>& view) {
  const Ref<const StoryDialogue_Data> row = DialogueRow();
  view->SetChooseView(row->nextId);
  view->SetSpecialBtn(row->SpecialBtn);
  view->SetSkipBtn({});
  view->StopTextSlowly();
  view->SetText(Game::Localize(row->msg));
  mIsFinishTextSlowly = true;
}

bool WorkNode_Action_StoryDialog2OpenBlend::TakeReply(int id) {
  const Ref<StoryDialogue_Data> reply = StoryDialogue_Data::Get(id);
  if (!reply) throw std::out_of_range(Format("StoryDialogue_Data has no reply {0}", id));
  // A reply with a guideID hands over to that guide row and returns true, so OnClick still calls
  // GoOn. The other replies are dealt with completely below and return false.
  if (reply->guideID != 0) {
    DispatchEvent(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK, reply->guideID);
    return true;
  }
  const std::optional<int> next = TryParseInt(reply->nextId);
  if (!next) Log::Error(Format("The reply {0} leads to no line: {1}", id, reply->nextId));
  if (next == kEndOfChain) {
    PassToMainTasks(reply->ID);
    CloseDialog();
  } else {
    Injected<IWorkFlowService>()->ForkDialog(next.value_or(0),
                                             LocalMessageType::EVENT_SEQUENCE_LINE_DIALOG_OVER, {});
  }
  return false;
}

// The chain goes on with the next line in the open dialog, or ends here and closes it.
void WorkNode_Action_StoryDialog2OpenBlend::GoOn(int id, int rowId) {
  if (id != kEndOfChain) {
    // The dialog itself stays open here; only the model is asked to go, and not even that when the
    // next node is of the same type.
    if (!IsSameType4Next()) DispatchEvent(LocalMessageType::CC_STORYDIALOG2OPEN_DELETEMODEL);
    return;
  }
  PassToMainTasks(rowId);
  CloseDialog();
}

void WorkNode_Action_StoryDialog2OpenBlend::OnClick(int id) {
  const Ref<WorkNodeView_StoryDialogView2> view = InitView();
  if (!mIsFinishTextSlowly) return Redraw(view);
  // Set before the reply is looked up, so the step is over even if TakeReply throws for an unknown
  // id.
  mStatus = WorkFlowStatus::Success;
  const Ref<const StoryDialogue_Data> row = DialogueRow();
  // A nextId that is a number, such as "12" or "-1", means a plain line, and TakeReply is skipped.
  // Any other text means a choice, and id is then the row of the chosen reply.
  if (!TryParseInt(row->nextId) && !TakeReply(id)) return;
  GoOn(id, row->ID);
}

void WorkNode_Action_StoryDialog2OpenBlend::OnSkip() {
  mStatus = WorkFlowStatus::Success;
  const Ref<thornvale::WorkFlow> flow = WorkFlow();
  flow->AutoSkipTo();
  // The id belongs to the line where the skip lands, so from here on that row decides how the
  // chain goes on, not the row this node plays.
  const int id = flow->GetCanSkipId(_canSkipIndex);
  const Ref<StoryDialogue_Data> row = StoryDialogue_Data::Get(id);
  if (!row) {
    Log::Error((TapAnywhere() ? "StoryDialogue_Data  为空  " : "StoryDialogue_Data Just  为空  ") +
               std::to_string(id));
    return CloseDialog();
  }
  std::optional<int> next = TryParseInt(row->nextId);
  // A landing line with a choice, say nextId "31|32" and guideID 7, sends 7 and goes on with 0,
  // which is not the end, so the dialog stays open. With "-1" GoOn closes it and tells the main
  // tasks.
  if (!next && row->guideID != 0) {
    DispatchEvent(LocalMessageType::CC_GUIDE_WAIT_CHOOSETALK, row->guideID);
    next = 0;
  }
  GoOn(next.value_or(0), row->ID);
}

// Starts without raising the flowchart flag and without the guard, so an exception from StartBlend
// reaches the caller.
void WorkNode_Action_StoryDialog2OpenJustBtnBlend::OnStart() { StartBlend(); }

// Whether a line can be skipped is no fault: as errors these lines would stand among the real
// faults in the log that every run keeps of its errors.
void WorkNode_Action_StoryDialog2OpenJustBtnBlend::LogSkippable(int canSkipIndex) const {
  const int id = DialogueRow()->ID;
  if (canSkipIndex < 1) {
    Log::Debug(Format("剧情对话开始 Just 22222 不可跳过  id  {0}", id));
  } else {
    Log::Debug(Format("剧情对话开始 Just 11111  可以跳过  id  {0}   索引   {1}", id, canSkipIndex));
  }
}

void WorkNode_Action_StoryDialog2Close::OnStart() {
  WorkNode_Action_UI2::OnStart();
  WorkNodeView_StoryDialogView2::DestoryBackGround();
  CloseViewUGUI(kDialogView);
}

WorkFlowStatus WorkNode_Action_StoryDialog2CloseBlend::OnUpdate() {
  WorkNodeView_StoryDialogView2::DestoryBackGround();
  CloseViewUGUI(WorkNodeView_StoryDialogView2::kKey);
  return WorkFlowStatus::Success;
}

void WorkNode_Action_StoryDialog2CloseBlend::OnReset() {
  WorkNode_Action_UI2::OnReset();
  mStatus = WorkFlowStatus::Running;
}

}  // namespace thornvale
