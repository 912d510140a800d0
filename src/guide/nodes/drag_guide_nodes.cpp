/*
 * Runs the guide's hands-on lessons: planting and reaping a field, feeding animals and collecting
 * their products, putting out fires, and dragging on the merge board. Each step listens for
 * messages about what the player did, counts or rescans what is left, and keeps a status that its
 * update reports. A repeated message for the same animal or fire is not counted twice. The
 * listeners that a step registers are taken off in its reset, so a step has to be reset before it
 * starts again.
 */
#include "guide/nodes/drag_guide_nodes.h"

#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "farm/crops/crop_batches.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "guide/views/work_node_view_arrow_guide_merge_game.h"
#include "net/net_manager.h"
#include "services/platform/sdk_service.h"
#include "tables/Guide2.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

using UI = WorkNode_Action_UI2;

constexpr char kUIAnimationView[] = "WorkNodeView_UIAnimation2";
constexpr char kFeedCowView[] = "FeedCowView";
constexpr char kMergeHandView[] = "WorkNodeView_ArrowGuide_MergeGame";

void CloseArrow() { WorkNode_Action_UI2::CloseViewUGUI(ArrowHelper::kViewKey); }

void CloseCropDialogs() {
  UI::CloseViewUGUI(WorkNode_Action_BuildDragGuide2::UI_FarmPlantView);
  UI::CloseViewUGUI(WorkNode_Action_BuildDragGuide2::UI_FarmReapView);
}

// Tells whether the slot was counted before and records it if not: slots 3, 3, 5 answer false,
// true, false.
bool Counted(std::vector<int>& list, int slot) {
  if (std::ranges::find(list, slot) != list.end()) return true;
  list.push_back(slot);
  return false;
}

// The pasture's view, if open, and the animals of it in that state.
struct Pasture {
  Handle<Node> object;
  Ref<FeedCowView> view;
  int animals = 0;
};

Pasture FindPasture(bool (*counts)(CowState)) {
  // A closed view, or a module of another type, gives an empty Pasture, so callers test its view
  // before they use the rest. Null cells in the list are skipped.
  const GuideViewLookup found = WorkNode_Action_UI2::GetUGUIView(kFeedCowView);
  const auto view = RefCast<FeedCowView>(found.module);
  if (!found || !view) return {};
  const int animals = static_cast<int>(std::ranges::count_if(
      view->cowitemScriptList, [&](const auto& cell) { return cell && counts(cell->GetState()); }));
  return {found.object, view, animals};
}

bool Unlocked(CowState state) { return state != CowState::LockState && state != CowState::ReqIng; }
bool Producing(CowState state) { return state == CowState::ProductState; }

}  // namespace

// The seed and sickle drags.

bool WorkNode_Action_BuildDragGuide2::HasAllCrop(Vec3i& firstEmpty) const {
  // firstEmpty is written only when the answer is false. A field without plots counts as fully
  // planted.
  const auto empty = std::ranges::find_if(pos_array, [](Vec3i cell) { return !HasCrop(cell); });
  if (empty == pos_array.end()) return true;
  firstEmpty = *empty;
  return false;
}

// Goes the other way round from HasAllCrop: true means that some plot still has its crop, and only
// then is firstGrown written. False means that nothing is left to reap.
bool WorkNode_Action_BuildDragGuide2::HasAllNotReap(Vec3i& firstGrown) const {
  const auto grown = std::ranges::find_if(pos_array, [](Vec3i cell) { return HasCrop(cell); });
  if (grown == pos_array.end()) return false;
  firstGrown = *grown;
  return true;
}

void WorkNode_Action_BuildDragGuide2::DragToGameObject(Vec3i cell) {
  DispatchEvent(LocalMessageType::WorkFlow_Only_FARM, GetBuildingSIDByCellPos(cell));
}

std::string WorkNode_Action_BuildDragGuide2::_OnStart_LogicUI() const {
  // The planting dialog is asked first, so it wins if both are open. An empty result means neither
  // is, and the update asks again.
  if (WorkNode_Action_UI2::ExistUGUIView(UI_FarmPlantView)) return UI_FarmPlantView;
  if (WorkNode_Action_UI2::ExistUGUIView(UI_FarmReapView)) return UI_FarmReapView;
  return {};
}

void WorkNode_Action_BuildDragGuide2::OnStart() {
  WorkNode_Action_WorldMap2::OnStart();
  Listen(LocalMessageType::OnPlantForGuideEvent);
  Listen(LocalMessageType::OnReapForGuideEvent);
  pos_index = 0;
  pos_array = GetAllCellPosByBuildingId();
  pos_count = static_cast<int>(pos_array.size());
  if (pos_array.empty()) {
    // A field without plots leaves nothing to teach.
    Log::Warning(Format("The guide's field has no plots. id:{0}", ID()));
    mStatus = WorkFlowStatus::Success;
    isWaitTime = true;
    // The count starts at the full pause, so the first update that adds time to it ends the step.
    mWait_DurationCount = mWait_Duration;
  } else {
    DragToGameObject(pos_array.front());
  }
  mUICurrent = _OnStart_LogicUI();
  CloseArrow();
}

void WorkNode_Action_BuildDragGuide2::handleEvent(const EventObject& event) {
  const Vec3i cell = event.m_eventData.GetOr<Vec3i>();
  if (event.Is(LocalMessageType::OnPlantForGuideEvent)) NextOnPlantForGuideEvent(cell);
  if (event.Is(LocalMessageType::OnReapForGuideEvent)) NextOnReapForGuideEvent(cell);
}

// Handed to ToServer as its callback. The closing pause begins here and not at the last planted or
// reaped plot.
void WorkNode_Action_BuildDragGuide2::Confirmed() {
  mStatus = WorkFlowStatus::Success;
  pos_index = 0;
  isWaitTime = true;
}

void WorkNode_Action_BuildDragGuide2::NextOnPlantForGuideEvent(Vec3i) {
  UI::CloseViewUGUI(kUIAnimationView);
  Vec3i empty;
  // The whole field is scanned again, and the cell of the message is not used, so the player may
  // work in whatever order they like. With plots A, B, C and C planted first, the next target is
  // A.
  if (HasAllCrop(empty)) {
    if (NetManager::IsInLevel()) Game::Sdk()->OpenPlantViewEvent("0发送新手教程收割");
    // mStatus is left alone here: the step ends through Confirmed, once the callback comes.
    TempPlantData::ToServer({this, [this] { Confirmed(); }});
    return;
  }
  mStatus = WorkFlowStatus::Running;
  ++pos_index;
  DragToGameObject(empty);
}

void WorkNode_Action_BuildDragGuide2::NextOnReapForGuideEvent(Vec3i) {
  UI::CloseViewUGUI(kUIAnimationView);
  Vec3i grown;
  // The mirror of planting: while a crop is left the step moves on to the first one, and otherwise
  // the reaping is sent and Confirmed ends the lesson.
  if (HasAllNotReap(grown)) {
    mStatus = WorkFlowStatus::Running;
    ++pos_index;
    DragToGameObject(grown);
    return;
  }
  TempReapData::ToServer({this, [this] { Confirmed(); }});
}

// The crop dialog stays up while plots are left: a player who closes it gets it back.
void WorkNode_Action_BuildDragGuide2::_OnUpdate_LogicUI() {
  // The dialog that a tap on a plot opens may come once the camera has glided there, after the
  // step began.
  if (mUICurrent.empty()) mUICurrent = _OnStart_LogicUI();
  if (mUICurrent.empty()) return;
  Vec3i cell;
  // With the work done, the dialog must not be opened again, or it would come back while the step
  // waits for its confirmation. The next line does the same for reaping.
  if (mUICurrent == UI_FarmPlantView && HasAllCrop(cell)) return;
  if (mUICurrent == UI_FarmReapView && !HasAllNotReap(cell)) return;
  if (!UI::ExistUGUIView(mUICurrent)) UI::OpenViewUGUI(mUICurrent);
}

WorkFlowStatus WorkNode_Action_BuildDragGuide2::OnUpdate() {
  if (mStatus == WorkFlowStatus::Running) {
    _OnUpdate_LogicUI();
  } else {
    // A tap on a plot while the finished lesson waits out its pause opens the other dialog: a
    // reaped plot offers its seeds. Neither may stay over what the next step points at.
    CloseCropDialogs();
  }
  // Past this line the lesson is done and only its pause is left. The step keeps reporting Running
  // until the summed frame times exceed mWait_Duration.
  if (mStatus != WorkFlowStatus::Success || !isWaitTime) return mStatus;
  mWait_DurationCount += engine::Clock::DeltaTime();
  return mWait_DurationCount > mWait_Duration ? WorkFlowStatus::Success : WorkFlowStatus::Running;
}

bool WorkNode_Action_BuildDragGuide2::OnJumpNode() {
  // A refused jump leaves the dialogs open, since the lesson goes on and still needs them.
  if (!IsCanJumpNode()) return false;
  CloseCropDialogs();
  return true;
}

void WorkNode_Action_BuildDragGuide2::ResetEvent() {
  StopListening(LocalMessageType::OnPlantForGuideEvent);
  StopListening(LocalMessageType::OnReapForGuideEvent);
}

void WorkNode_Action_BuildDragGuide2::OnReset() {
  WorkNode_Action_WorldMap2::OnReset();
  ResetEvent();
  mUICurrent.clear();
  mStatus = WorkFlowStatus::Running;
  isWaitTime = false;
}

// The food drag.

void WorkNode_Action_FeedCowView2DragFertilizer::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  // OnReset sends the counterpart, ClickMilkAvailable. The two have to stay paired, or the
  // listeners would be left in the guide's state.
  DispatchEvent(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_ClickMilkNotAvailable);
}

// A pasture's view that shows no unlocked animal leaves nothing to feed, and the step goes on.
bool WorkNode_Action_FeedCowView2DragFertilizer::OnUpdateInit() {
  const Pasture pasture = FindPasture(Unlocked);
  // False makes OnUpdate try again at its next call, so the step may start before the view is
  // open.
  if (!pasture.view) return false;
  gameObject = pasture.object;
  viewModule = pasture.view;
  // The number is fixed here; later changes of the animals' states do not move the goal.
  _items = pasture.animals;
  if (_items == 0) {
    mStatus = WorkFlowStatus::Success;
    return true;
  }
  Listen(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_RUNNING);
  mCurrentIndex = 0;
  mList.clear();
  return true;
}

WorkFlowStatus WorkNode_Action_FeedCowView2DragFertilizer::OnUpdate() {
  // isInit is needed besides the handle: if the handle turned null later, a second init would
  // clear the count and register the listener again.
  if (!gameObject && !isInit) isInit = OnUpdateInit();
  return mStatus;
}

void WorkNode_Action_FeedCowView2DragFertilizer::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_RUNNING)) return;
  // With three animals, the slots 0, 1, 1, 2 end the step at the fourth message, because the
  // second 1 is dropped here.
  if (Counted(mList, event.m_eventData.GetOr<int>())) return;
  ++mCurrentIndex;
  mStatus = mCurrentIndex < _items ? WorkFlowStatus::Running : WorkFlowStatus::Success;
}

void WorkNode_Action_FeedCowView2DragFertilizer::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  mStatus = WorkFlowStatus::Running;
  isInit = false;
  StopListening(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_RUNNING);
  _items = 0;
  viewModule = nullptr;
  gameObject = nullptr;
  mCurrentIndex = 0;
  mList.clear();
  DispatchEvent(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_ClickMilkAvailable);
}

// The product collection.

bool WorkNode_Action_FeedCowView2DragMilk::AddData() {
  const Pasture pasture = FindPasture(Producing);
  if (!pasture.view) {
    Log::Error("obj is null. view name:FeedCowView");
    return false;
  }
  gameObject = pasture.object;
  viewModule = pasture.view;
  // The number has to match exactly. With more or fewer producing animals this stays false, and
  // OnUpdate asks again at each call.
  if (pasture.animals != COLLECT_COUNT) return false;
  countItems = COLLECT_COUNT;
  return true;
}

void WorkNode_Action_FeedCowView2DragMilk::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  mIsInit = AddData();
  Listen(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_CollectMilk);
}

WorkFlowStatus WorkNode_Action_FeedCowView2DragMilk::OnUpdate() {
  if (!mIsInit) mIsInit = AddData();
  return mStatus;
}

void WorkNode_Action_FeedCowView2DragMilk::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_CollectMilk)) return;
  const auto view = RefCast<FeedCowView>(UI::GetUGUIView(kFeedCowView).module);
  // The view is tested first, so a message that comes without one does not record its slot and can
  // still count later.
  if (!view || Counted(mList, event.m_eventData.GetOr<int>())) return;
  ++count;
  // The arrow goes away from the third counted product on, whether or not more are left.
  if (count > 2) CloseArrowGuide();
  if (count < countItems) {
    mStatus = WorkFlowStatus::Running;
    return;
  }
  mStatus = WorkFlowStatus::Success;
  // Collected goods are not sent one by one: this single call follows once the count has reached
  // countItems.
  view->CollectGoodsToServer();
}

void WorkNode_Action_FeedCowView2DragMilk::CloseArrowGuide() { CloseArrow(); }

void WorkNode_Action_FeedCowView2DragMilk::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  gameObject = nullptr;
  viewModule = nullptr;
  mStatus = WorkFlowStatus::Running;
  countItems = 0;
  count = 0;
  mList.clear();
  StopListening(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_CollectMilk);
}

// The fires.

void WorkNode_Action_PutoutFireGuide::OnStart() {
  WorkNode_Action_WorldMap2::OnStart();
  Listen(LocalMessageType::CC_GUIDE_PUTOUT_FIRE);
  _firstIndex = 0;
  _buildings = GetAllCellPosByBuildingId();
  // With no building there is no fire to wait for, so the step succeeds without an arrow.
  if (_buildings.empty()) {
    _curStatus = WorkFlowStatus::Success;
    return;
  }
  UpdateArrow(_buildings.at(_firstIndex));
}

void WorkNode_Action_PutoutFireGuide::UpdateArrow(Vec3i cell) {
  // The arrow view is closed and opened anew for each target, so its type, place and animations
  // are all set up again below.
  CloseArrow();
  const auto arrow = RefCast<WorkNodeView_ArrowGuide2>(UI::OpenViewUGUI(ArrowHelper::kViewKey));
  if (!arrow) return;
  arrow->SetArrowType(ArrowType::Arrow, ArrowDir::Center, true, false);
  // The cell is turned into a world position and then into a canvas position, because the arrow is
  // placed on the canvas while the fire is on the map.
  const Vec2 p(
      UIUtil::WorldPos2CanvasPos(WorldUtil::CellPos2WorldPos(cell), Game::UI()->GetCanvas()));
  arrow->SetArrowAnchorPos(p);
  arrow->SetArrowGuide_Pos_Dir_4UI(p, ArrowAnchors::DirDown, nullptr);
  arrow->StartArrowAnimation_Color();
  // Both ends are the same point, so the arrow is given no distance to travel.
  arrow->StartArrowAnimation_Fixed(Vec3(p, 0), Vec3(p, 0), ArrowAnchors::DirDown);
}

void WorkNode_Action_PutoutFireGuide::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_GUIDE_PUTOUT_FIRE)) Next(event.m_eventData.GetOr<Vec3i>());
}

// The arrow moves on only when the fire it pointed at is out.
void WorkNode_Action_PutoutFireGuide::Next(Vec3i cell) {
  const auto found = std::ranges::find(_buildings, cell);
  // Cells outside the list are ignored. That covers a second message for the same fire too, since
  // its cell has been erased by then.
  if (found == _buildings.end()) return;
  const auto index = static_cast<int>(found - _buildings.begin());
  _buildings.erase(found);
  if (_buildings.empty()) {
    _curStatus = WorkFlowStatus::Success;
  } else if (index == _firstIndex) {
    // After the erase, the next fire has moved into this index. With fires A, B, C and the arrow
    // on A, putting out C leaves the arrow alone; putting out A then moves it to B.
    UpdateArrow(_buildings.at(std::min(index, static_cast<int>(_buildings.size()) - 1)));
  }
}

void WorkNode_Action_PutoutFireGuide::OnReset() {
  CloseArrow();
  StopListening(LocalMessageType::CC_GUIDE_PUTOUT_FIRE);
  WorkNode_Action_WorldMap2::OnReset();
}

// The merge board's drag.

Vec3i WorkNode_Action_MergeGame::ParseCellPos() const {
  const std::vector<std::string> parts =
      SplitString(TableData()->ArrowGuideToGameObjectName_3D, '|');
  // "3|4" gives (3, 4, 0). A different number of parts, or a part that is no integer, throws with
  // the step's id.
  const auto x = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
  const auto y = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
  if (!x || !y) throw std::invalid_argument(Format("Id:{0} split error.", ID()));
  return {*x, *y, 0};
}

void WorkNode_Action_MergeGame::OnStart() {
  WorkNode_Action_UI2::OnStart();
  const Ref<const Guide2_GuideData> row = TableData();
  DispatchEvent(LocalMessageType::CC_MERGE_GAME_GUIDE_PLACE, row->ArrowGuideToGameObjectName_3D);
  Listen(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM);
  Listen(LocalMessageType::CC_GuideDragEnd);
  _workFlowStatus = WorkFlowStatus::Running;
  const Handle<UIDataBinder> binder = FindViewBinder(UI::GetUGUIView(row->ArrowGuideUIName).object);
  const Handle<Node> source = binder ? binder->FindByID(row->ArrowGuideFromID_UI) : nullptr;
  // Both this check and the parsing of the target cell come before the hand view is opened, so a
  // bad row throws without leaving a hand on the screen.
  if (!source) {
    throw std::invalid_argument(Format("Id:{0} UiName:{1} is not binder {2}", row->ID,
                                       row->ArrowGuideUIName, row->ArrowGuideFromID_UI));
  }
  const Vec3 to = UIUtil::CellPos2CanvasPos(ParseCellPos(), Game::UI()->GetCanvas());
  _arrowView = RefCast<WorkNodeView_ArrowGuide_MergeGame>(OpenView(kMergeHandView));
  // Both ends are kept, so that handleEvent can show the same path again after a failed drag.
  _fromPos = source->Position();
  _toPos = to;
  if (_arrowView) _arrowView->Reset(_fromPos, _toPos);
}

void WorkNode_Action_MergeGame::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_GuideDragEnd)) {
    // True ends the step. False means that the drag missed, and the hand that was hidden when the
    // item was chosen is set on its path again.
    if (event.m_eventData.GetOr<bool>()) {
      _workFlowStatus = WorkFlowStatus::Success;
    } else if (_arrowView) {
      _arrowView->Reset(_fromPos, _toPos);
    }
  }
  if (event.Is(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM) && _arrowView) _arrowView->Hide();
}

void WorkNode_Action_MergeGame::OnReset() {
  WorkNode_Action_UI2::OnReset();
  // Closes the hand even when the step is reset before a drag succeeded.
  UI::CloseViewUGUI(kMergeHandView);
  StopListening(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM);
  StopListening(LocalMessageType::CC_GuideDragEnd);
  _arrowView = nullptr;
}

}  // namespace thornvale
