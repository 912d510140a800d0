/*
 * Adds the component and view classes of the guide to the class registry it is handed, in one call
 * and with no state of its own. Several of the classes have no header named after them, such as
 * the gesture classes and the helpers of the story dialog, and are reached through the guide
 * headers included here. A class added to the list needs its declaration from one of those headers
 * too.
 */
#include "core/class_registry.h"
#include "guide/manual/manual_guide.h"
#include "guide/manual/manual_guide_view.h"
#include "guide/views/splash_view.h"
#include "guide/views/story_over_view.h"
#include "guide/views/story_video_view.h"
#include "guide/views/type_text_component.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "guide/views/work_node_view_arrow_guide_merge_game.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "guide/views/work_node_view_story_dialog_view2.h"
#include "guide/views/work_node_view_story_tip_view2.h"
#include "guide/views/work_node_view_ui_animation2.h"

namespace thornvale {

void RegisterGuideViews(ClassRegistry& registry) {
  registry.Add<WorkNodeView_ArrowGuide2>();
  registry.Add<WorkNodeView_HandGuide2>();
  registry.Add<WorkNodeView_ArrowGuide_MergeGame>();
  registry.Add<WorkNodeView_HoleMask2>();
  registry.Add<WorkNodeView_CommonMask2>();
  registry.Add<WorkNodeView_UIAnimation2>();
  registry.Add<GuideInDaoXiaoShou>();
  registry.Add<ManualGuideScript>();
  registry.Add<GestureComponent>();
  registry.Add<GestureTweener>();
  registry.Add<GestureAnimator>();
  registry.Add<SplashView>();
  registry.Add<TypeTextComponent>();
  registry.Add<StoryOverView>();
  registry.Add<StoryVideoView>();
  registry.Add<WorkNodeView_StoryDialogView2>();
  registry.Add<WorkNodeView_StoryTipView2>();
  registry.Add<WorkNodeView_TaskTipView>();
  registry.Add<WorkNodeView_SwitchMask2>();
  registry.Add<WorkNodeView_StoryDialogView2Mono>();
  registry.Add<WorkNodeView_StoryDialogView2Animator>();
}

}  // namespace thornvale
