/*
 * Small guide steps that do their work in the start hook, the update hook or both. The event step
 * has the most state: its start settles which event to send and switches the forced-guide mode,
 * and its update then dispatches that event and succeeds. Values handed to a step before it starts
 * are dropped at reset, so they must be set again before another run.
 */
#include "guide/nodes/flow_control_nodes.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const.h"
#include "core/local_message_names.h"
#include "engine/base/parse.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "guide/work_flow.h"
#include "tables/Guide2.h"

namespace thornvale {
namespace {

// The activity centre and the building beside it, which a forced guide hides.
constexpr int kActivityCenterCid = 802001;
constexpr int kBesideActivityCenterCid = 43050394;

// A missing building gives a null handle, which Show accepts, so callers need no check of their
// own.
Handle<BuildingEvent> BuildingObjectOf(const Ref<BuildingData>& building) {
  return building ? BuildingManager::GetBuildingEventBySid(building->sid) : nullptr;
}

void Show(const Handle<BuildingEvent>& building, bool shown) {
  if (building) building->GetNode()->SetActive(shown);
}

}  // namespace

void WorkNode_Action_CallBack::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  if (_workFlowFinishedCallBack) _workFlowFinishedCallBack();
}

void WorkNode_Action_CallBack::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  _workFlowFinishedCallBack = nullptr;
}

// Call this before the step starts: a row with a SendEvent of its own replaces both values in
// OnStart.
void WorkNode_Action_SendEvent2::SetEvent(int event, std::vector<Payload> params) {
  mParams = std::move(params);
  mEvent = event;
}

void WorkNode_Action_SendEvent2::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  if (const Ref<const Guide2_GuideData> row = TableData()) {
    // The mode changes here, ahead of the dispatch in OnUpdate, so listeners to the event already
    // read the new flag.
    if (row->SendEvent == "CC_FORCEGUIDE") ApplyForceGuide(row->SendEventParams);
    if (!row->SendEvent.empty()) {
      mEvent = static_cast<int>(ParseLocalMessageType(row->SendEvent));
      mParams = {Payload(row->SendEventParams)};
    }
  }
  // These two go out whatever the row holds, and before the step's own event.
  DispatchEvent(LocalMessageType::ClearAllWork);
  DispatchEvent(LocalMessageType::BuildingUnLock);
}

// A forced guide keeps the activity centre and its neighbour out of sight, and the HUD locked.
void WorkNode_Action_SendEvent2::ApplyForceGuide(const std::string& param) {
  const Ref<IBuildingDataModule> buildings = Injected<IBuildingDataModule>();
  const Ref<BuildingData> center = buildings->GetBuildingByCid(kActivityCenterCid, true);
  // Without the centre the flag keeps its former value, and neither building is touched.
  if (!center) return;
  const Handle<BuildingEvent> centerObject = BuildingObjectOf(center);
  const Handle<BuildingEvent> besideObject =
      BuildingObjectOf(buildings->GetBuildingByCid(kBesideActivityCenterCid, true));
  // "1" sets the flag and hides both buildings; "0" clears it and shows them. Text that is no
  // number also clears it and shows them, but skips the activity centre's red refresh.
  if (const std::optional<int> forced = TryParseInt(param)) {
    CConst::IsForceGuide() = *forced == 1;
    Show(centerObject, !CConst::IsForceGuide());
    Show(besideObject, !CConst::IsForceGuide());
    RedManager::Instance().Refresh(RedConst::farm_activitycenter, "");
  } else {
    CConst::IsForceGuide() = false;
    Show(centerObject, true);
    Show(besideObject, true);
  }
  RedManager::Instance().Refresh(RedConst::farm_baseBuilding, center->sid);
}

WorkFlowStatus WorkNode_Action_SendEvent2::OnUpdate() {
  DispatchEvent(mEvent, mParams.empty() ? Payload() : mParams.front());
  return WorkFlowStatus::Success;
}

void WorkNode_Action_SendEvent2::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  mParams.clear();
  mEvent = -1;
}

void WorkNode_Action_DestroyWorkFlowSelf2::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  // The check keeps a flow that is already destroyed from being destroyed twice.
  if (const Ref<thornvale::WorkFlow> flow = WorkFlow(); flow && !flow->IsDestroyed()) {
    flow->Destroy();
  }
}

WorkFlowStatus WorkNode_Action_ClickAnyPosition::OnUpdate() {
  const std::vector<Touch>& touches = Input::Touches();
  // Only the first touch in the list counts: a second finger lifted while the first stays down
  // leaves the step running.
  if (touches.empty()) return WorkFlowStatus::Running;
  return touches.front().phase == TouchPhase::Ended ? WorkFlowStatus::Success
                                                    : WorkFlowStatus::Running;
}

}  // namespace thornvale
