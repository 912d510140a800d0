/*
 * Fades the screen to and from black and shows or closes the story tip. A fading step starts the
 * shared mask in OnStart and then polls it on each update until the fade is done. The mask is
 * found by its name, so the opening step can leave it up for a later closing step to fade back and
 * remove.
 */
#include "guide/nodes/tip_nodes.h"

#include "guide/views/work_node_view_story_tip_view2.h"
#include "tables/Guide2.h"

namespace thornvale {
namespace {

constexpr char kSwitchMask[] = "WorkNodeView_SwitchMask2";
constexpr char kStoryTip[] = "WorkNodeView_StoryTipView2";

Ref<WorkNodeView_SwitchMask2> StartFade(bool toBlack, float seconds) {
  const auto view =
      RefCast<WorkNodeView_SwitchMask2>(WorkNode_Action_UI2::OpenViewUGUI(kSwitchMask));
  // Failing here means that mView is set whenever OnStart has finished, and OnUpdate uses it
  // unchecked.
  if (!view) throw NullReference("the switch mask did not open");
  view->Start(toBlack, seconds);
  return view;
}

}  // namespace

void WorkNode_Action_SwitchMask2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  mView = StartFade(true, TableData()->SwitchMaskDuration);
}

WorkFlowStatus WorkNode_Action_SwitchMask2Open::OnUpdate() {
  return mView->UpdateToBlack() ? WorkFlowStatus::Success : WorkFlowStatus::Running;
}

void WorkNode_Action_SwitchMask2Close::OnStart() {
  WorkNode_Action_UI2::OnStart();
  mView = StartFade(false, TableData()->SwitchMaskDuration);
}

WorkFlowStatus WorkNode_Action_SwitchMask2Close::OnUpdate() {
  if (!mView->UpdateToOriginal()) return WorkFlowStatus::Running;
  // Closed only after the fade is complete; sooner would cut it off.
  CloseViewUGUI(kSwitchMask);
  return WorkFlowStatus::Success;
}

void WorkNode_Action_StoryTip2Open::OnStart() {
  WorkNode_Action_UI2::OnStart();
  // If the tip does not open, the step still succeeds on its next update.
  if (const auto view = RefCast<WorkNodeView_StoryTipView2>(OpenViewUGUI(kStoryTip))) {
    view->SetTipId(TableData()->StoryDialogID);
  }
}

WorkFlowStatus WorkNode_Action_StoryTip2Close::OnUpdate() {
  CloseViewUGUI(kStoryTip);
  return WorkFlowStatus::Success;
}

}  // namespace thornvale
