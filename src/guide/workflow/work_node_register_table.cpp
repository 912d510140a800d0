// The one list of the kinds of work node: the type of a guide row names one of these ids. A kind
// that is not listed fails its guide's fork with "Do not have register id".
#include "guide/nodes/arrow_nodes.h"
#include "guide/nodes/camera_nodes.h"
#include "guide/nodes/drag_guide_nodes.h"
#include "guide/nodes/flow_control_nodes.h"
#include "guide/nodes/mask_nodes.h"
#include "guide/nodes/request_nodes.h"
#include "guide/nodes/story_dialog_nodes.h"
#include "guide/nodes/tip_nodes.h"
#include "guide/nodes/view_nodes.h"
#include "guide/nodes/wait_nodes.h"
#include "guide/workflow/work_flow_service_impl.h"

namespace thornvale {

// Builds the whole table by value; SetUp stores the result for the service. To add a kind, include
// its header above and give it an unused id. The class must derive from WorkNode, be concrete and
// be constructible without arguments, or MakeWorkNode does not compile, which is why the two
// parallel groups are listed but not their abstract base. Ids need not be consecutive, as the
// table is a map, but they must be unique: a repeated id compiles, yet only one of its entries is
// kept. Guide rows refer to kinds by number, so renumbering an entry changes what existing rows
// make.
WorkNodeRegisterTable WorkFlowServiceImpl::RegisterAllTable() {
  // Each value is a pointer to a function, so filling the table makes no nodes; a node appears
  // when its maker is called, and each call gives a new one. Four ids are also constants in
  // WorkFlowEngine and must change together with them: 98 (FINISHED_SEND_EVENT_TYPE), 100
  // (AUTO_DESTROY_TYPE), 999 (WaitChooseType) and 1004 (FinishedCallBackType). Ids 1000 to 1002
  // make groups, which do their work through the nodes put in them. Id 1003 makes the bare action,
  // whose inherited OnUpdate gives None, so a sequence that reaches it stays there until something
  // else calls Next.
  return {
      {1, MakeWorkNode<WorkNode_Action_StoryDialog2Open>},
      {2, MakeWorkNode<WorkNode_Action_SwitchMask2Open>},
      {3, MakeWorkNode<WorkNode_Action_SwitchMask2Close>},
      {4, MakeWorkNode<WorkNode_Action_CommonMask2Open>},
      {5, MakeWorkNode<WorkNode_Action_CommonMask2Close>},
      {6, MakeWorkNode<WorkNode_Action_HoleMask2Open>},
      {7, MakeWorkNode<WorkNode_Action_HoleMask2Close>},
      {8, MakeWorkNode<WorkNode_Action_ArrowGuide2Open>},
      {9, MakeWorkNode<WorkNode_Action_ArrowGuide2Close>},
      {10, MakeWorkNode<WorkNode_Action_UIShow2>},
      {11, MakeWorkNode<WorkNode_Action_UIClose2>},
      {12, MakeWorkNode<WorkNode_Action_MoveToBuilding2>},
      {13, MakeWorkNode<WorkNode_Action_MoveToGroundCell2>},
      {23, MakeWorkNode<WorkNode_Action_StoryDialog2Close>},
      {24, MakeWorkNode<WorkNode_Action_WaitEvent2>},
      {25, MakeWorkNode<WorkNode_Action_WaitTime2>},
      {26, MakeWorkNode<WorkNode_Action_PutoutFireGuide>},
      {27, MakeWorkNode<WorkNode_Action_UIShow2OpenAnimation>},
      {28, MakeWorkNode<WorkNode_Action_UIShow2CloseAnimation>},
      {29, MakeWorkNode<WorkNode_Action_BuildDragGuide2>},
      {30, MakeWorkNode<WorkNode_Action_FeedCowView2DragFertilizer>},
      {31, MakeWorkNode<WorkNode_Action_FeedCowView2DragMilk>},
      {32, MakeWorkNode<WorkNode_Action_UIActivePart2>},
      {33, MakeWorkNode<WorkNode_Action_UIUnActivePart2>},
      {34, MakeWorkNode<WorkNode_Action_StoryDialog2OpenBlend>},
      {35, MakeWorkNode<WorkNode_Action_StoryDialog2CloseBlend>},
      {36, MakeWorkNode<WorkNode_Action_UIEnableInteraction2>},
      {37, MakeWorkNode<WorkNode_Action_UIDisEnableInteraction2>},
      {38, MakeWorkNode<WorkNode_Action_TouchTask2>},
      {39, MakeWorkNode<WorkNode_Action_MoveToBoss2>},
      {40, MakeWorkNode<WorkNode_Action_EnableOrDisEnableCollider2>},
      {41, MakeWorkNode<WorkNode_Action_AvailableBuilding2>},
      {42, MakeWorkNode<WorkNode_Action_AvailableBoss2>},
      {43, MakeWorkNode<WorkNode_Action_AvailableFlag2>},
      {44, MakeWorkNode<WorkNode_Action_HandGuide2Open>},
      {45, MakeWorkNode<WorkNode_Action_HandGuide2Close>},
      {46, MakeWorkNode<WorkNode_Action_GameObjectIsActive2>},
      {47, MakeWorkNode<WorkNode_Action_FarmSpeedUpPlant2>},
      {48, MakeWorkNode<WorkNode_Action_StoryTip2Open>},
      {49, MakeWorkNode<WorkNode_Action_StoryTip2Close>},
      {50, MakeWorkNode<WorkNode_Action_UIShow2OpenAnimationCommon>},
      {51, MakeWorkNode<WorkNode_Action_UIShow2CloseAnimationCommon>},
      {52, MakeWorkNode<WorkNode_Action_AddItem>},
      {53, MakeWorkNode<WorkNode_Action_MergeGame>},
      {54, MakeWorkNode<WorkNode_Action_GuideAddItem>},
      {98, MakeWorkNode<WorkNode_Action_SendEvent2>},
      {99, MakeWorkNode<WorkNode_Action_DestroyGameObject2>},
      {100, MakeWorkNode<WorkNode_Action_DestroyWorkFlowSelf2>},
      {101, MakeWorkNode<WorkNode_Action_Empty2>},
      {102, MakeWorkNode<WorkNode_Action_ClickAnyPosition>},
      {103, MakeWorkNode<WorkNode_Action_OpenHudGiftSlider>},
      {104, MakeWorkNode<WorkNode_Action_CloseHudGiftSlider>},
      {134, MakeWorkNode<WorkNode_Action_StoryDialog2OpenJustBtnBlend>},
      {999, MakeWorkNode<WorkNode_Action_WaitChooseEvent2>},
      {1000, MakeWorkNode<WorkNode_Parallel>},
      {1001, MakeWorkNode<WorkNode_ParallelSelector>},
      {1002, MakeWorkNode<WorkNode_Sequence>},
      {1003, MakeWorkNode<WorkNode_Action>},
      {1004, MakeWorkNode<WorkNode_Action_CallBack>},
      {2000, MakeWorkNode<WorkNode_Action_ReplaceBuilding>},
      {2001, MakeWorkNode<WorkNode_Action_AutoUnlockLevelTag>},
      {2002, MakeWorkNode<WorkNode_Action_FarmSpeedUp>},
      {2003, MakeWorkNode<WorkNode_Action_OpenGround>},
  };
}

}  // namespace thornvale
