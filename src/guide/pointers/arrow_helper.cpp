/*
 * Places the one shared arrow view at widgets, map cells, buildings and walkers, and decides which
 * taps on it count for what it points at. A placement cancels the pending close timer, opens the
 * view through CreateArrowView, positions it and, unless it slides between two points, may arm a
 * new timer. Map targets come together in PointOnTheMap, which can also make the pointer follow a
 * walker or a building's tap spot. The tap queries read that state back from the open view, so
 * opening it clears the earlier links first.
 */
#include "guide/arrow_helper.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/run_local.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "guide/work_flow_utils.h"
#include "hud/drop_targets.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/on_tap_down.h"
#include "world/regions/region_point_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr int kGenieWishBuilding = 835101;
constexpr int kGenieWishBinder = -51;
constexpr int kGenieWishBinderAb = -40;
constexpr int kTimeLimitBinder = -4;
constexpr char kCommonView[] = "CommonView";
constexpr char kMainTaskWindowView[] = "MainTaskWindowView";

// The timer that will close the arrow view, or 0 for none. There is one because all pointers share
// one view. The timer's own callback does not reset it, so a nonzero id may belong to a timer that
// has already run.
RunLocal<int> s_AnimationTimer;

Handle<Node> ViewObject(const std::string& key) {
  const Ref<IUIService> ui = Game::UI();
  return ui->IsOpened(key) ? ui->GetOpenedView(key) : nullptr;
}

// Gives null when there is no binder; UI_Pos turns a null node into the canvas point (0, 0).
Handle<Node> BoundNode(const std::string& key, int binderId) {
  const auto binder = FindViewBinder(ViewObject(key));
  return binder ? binder->FindByID(binderId) : nullptr;
}

// Looks at the direct parent alone: a node deeper inside a tag does not count. The placements use
// this to choose CanvasRealTimeUpdate over the other ways of following.
bool AmongTheTags(Handle<Node> view) {
  const Ref<IUIService> ui = Game::UI();
  const Handle<Node> parent = view ? view->Parent() : nullptr;
  return parent && (parent == ui->PendNode() || parent == ui->TagsNode());
}

void CloseArrowView() { Game::UI()->CloseView(ArrowHelper::kViewKey); }

// The pointer on the setting's side of a widget, pointing where it stands unless it is still.
void PlaceBeside(WorkNodeView_ArrowGuide2& view, Handle<Node> target, const ArrowSetting& setting) {
  // The caller must have set the anchor position already: it is read here, and again below for the
  // animation.
  view.SetArrowGuide_Pos_Dir_4UI(view.ArrowAnchorPos(), setting.Anchor(), target);
  if (setting.IsStatic) return;
  view.StartArrowAnimation_Color();
  // Both ends of the animation are the same point, so the pointer has no distance to travel,
  // unlike in SlideBetween.
  const Vec3 at(view.ArrowAnchorPos(), 0);
  view.StartArrowAnimation_Fixed(at, at, setting.Anchor());
}

bool PopupCovers() {
  const Ref<IUIService> ui = Game::UI();
  for (const Handle<Node>& layer : {ui->ToastNode(), ui->PopupNode()}) {
    if (layer && layer->ChildCount() > 0) return true;
  }
  return false;
}

// Selects the building as a tap would and points at it, once the camera has arrived.
void PointAtBuildingOnArrival(Vec3i cell, Vec3 posWorld, ArrowSetting setting, bool isLogin) {
  // Tested on arrival rather than when the camera sets off, so a popup that opened during the move
  // also stops a login pointer. The building is then not put in its tapped state either.
  if (isLogin && PopupCovers()) return;
  BuildingUtils::SetBuildingTapState(cell);
  ArrowHelper::Handle_To_Building(cell, posWorld, setting);
}

// Finds the building that covers the cell, which need not have its origin there; null without a
// world.
Handle<Node> BuildingOn(Vec3i cell) {
  const Handle<World> world = World::Current();
  return world ? world->GetBuildingGameObject(cell) : nullptr;
}

// The bubbles over the map pass a tap on the go-to pointer at a walker on to the walker: one that
// drifted under the fingertip took the tap that the pointer promised to the walker, as a house's
// wish rising over an elf fed the house.
bool PassesToTheWalker(Handle<Node> object, Vec2 screenPoint) {
  return Game::UI()->LiesOnTheBubbles(object) && ArrowHelper::WalkerUnderTheHandAt(screenPoint);
}

// They pass a tap on the pointer at a building on to the building as well: the goat's ask for corn
// that wandered under the hand at the feed mill took the newcomer's tap and asked for diamonds.
bool PassesToWhatTheHandPointsAt(Handle<Node> object, Vec2 screenPoint) {
  return Game::UI()->LiesOnTheBubbles(object) && ArrowHelper::TapOnTheHandAt(screenPoint);
}

// A pointer drawn straight at a point of a building keeps to a spot that a tap reaches, as a
// villager walking in front of the building takes the taps where it stands.
void FollowTheBuildingTaps(WorkNodeView_ArrowGuide2& view, Handle<Node> building, Vec3 posWorld,
                           Vec3 offset) {
  // Only an offset of exactly zero qualifies. With any other offset the view is given no building,
  // so BuildingUnderTheHandAt has none to return.
  if (!building || offset != Vec3(0)) return;
  view.PointAtBuilding(building);
  // This moves the handle away, so the view has to receive the building on the line before.
  TapSpot spot(std::move(building), posWorld);
  view.FollowOnTheMap({kNoOwner, [spot]() mutable { return spot.Now(); }});
  PointerDispatcher::Current().LetTapsPass({kNoOwner, &PassesToWhatTheHandPointsAt});
}

// How far above the fingertip a tap still counts as one at the fingertip, in the screen's pixels:
// little, for the walker's own ask shows just above it.
constexpr float kFingerRoom = 6;

void ShowRegionPoints(Vec3i cell, float seconds) {
  // Whatever the cell already shows is taken down first, so the new duration applies to a fresh
  // display.
  RegionPointUtil::Hide(cell);
  RegionPointUtil::Show(cell, seconds);
}

// The hand's picture hangs below its fingertip, so the fingertip stays at a walker's feet and the
// walker stands in sight above the hand: held at the middle of its figure, the hand hid a small
// elf on a small window, and a newcomer saw it point at an empty spot of the road. A tap on the
// hand still reaches the walker.
std::optional<Vec3> FeetOf(const Handle<Node>& walker) {
  // The follower calls this again later, when the walker's handle may have become null; it then
  // reports no point instead of reading a position.
  if (!walker) return std::nullopt;
  return walker->Position();
}

}  // namespace

// Holds the settings that carry an itemId. PointOnTheMap adds them, and a timer of its own takes
// out each one that has a positive DelayedTime.
std::vector<ArrowSetting>& ArrowHelper::ArrowSettingCaches() {
  static constinit RunLocal<std::vector<ArrowSetting>> settings;
  return *settings;
}

// Placements call this before they open the view; otherwise the timer of an earlier pointer would
// close the new one too soon. The id is cleared even when its timer has already run.
void ArrowHelper::ClosePendingTimer() {
  if (*s_AnimationTimer != 0 && Timer::IsTimerOpen(*s_AnimationTimer)) {
    Timer::CloseOneTimerImmediately(*s_AnimationTimer, true);
  }
  *s_AnimationTimer = 0;
}

void ArrowHelper::Withdraw() {
  ClosePendingTimer();
  CloseArrowView();
}

// A pointer without a time limit gives false even when it is on the map, because the close timer
// must still be running. The open check is needed since a finished timer leaves its id behind.
bool ArrowHelper::TimedPointerOnTheMap() {
  if (*s_AnimationTimer == 0 || !Timer::IsTimerOpen(*s_AnimationTimer)) return false;
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  return view && view->PointsOnTheMap();
}

void ArrowHelper::ArmCloseTimer(const ArrowSetting& setting) {
  // Zero or less means that the pointer has no time limit. The caller must have run
  // ClosePendingTimer, as storing a new id here would lose hold of a timer still running.
  if (setting.DelayedTime <= 0) return;
  *s_AnimationTimer =
      Timer::OpenOneTimerWithSecond(setting.DelayedTime, {kNoOwner, [] { CloseArrowView(); }});
}

Ref<BaseUIView> ArrowHelper::OpenViewUGUI(const std::string& uiName) {
  return uiName.empty() ? nullptr : OpenView(uiName);
}

// A pointer belongs to no view until its placement says which it points into.
Ref<WorkNodeView_ArrowGuide2> ArrowHelper::OpenArrowView() {
  const auto view = RefCast<WorkNodeView_ArrowGuide2>(OpenViewUGUI(kViewKey));
  if (view) {
    // The view may still carry the links of an earlier placement. Since they are cleared here,
    // callers must set their own view, walker or building after opening, never before.
    view->GoWith({});
    view->PointAtWalker({});
    view->PointAtBuilding({});
  }
  return view;
}

Ref<WorkNodeView_ArrowGuide2> ArrowHelper::CreateArrowView(const ArrowSetting& setting) {
  // A row id wins over the setting's own type, direction, particle and shadow, which are then not
  // passed on.
  if (setting.arrowDataId != 0) return CreateArrowView(setting.arrowDataId);
  return CreateArrowView(setting.Type(), setting.Dir(), setting.isShowParticle,
                         setting.isShowShadow);
}

Ref<WorkNodeView_ArrowGuide2> ArrowHelper::CreateArrowView(ArrowType type, ArrowDir dir,
                                                           bool isShowParticle, bool isShowShadow) {
  const auto view = OpenArrowView();
  if (view) view->SetArrowType(type, dir, isShowParticle, isShowShadow);
  return view;
}

Ref<WorkNodeView_ArrowGuide2> ArrowHelper::CreateArrowView(int arrowDataId) {
  const auto view = OpenArrowView();
  if (view) view->SetArrowType(arrowDataId);
  return view;
}

Ref<WorkNodeView_ArrowGuide2> ArrowHelper::CreateArrowView(const Ref<const Arrow_Data>& row) {
  const auto view = OpenArrowView();
  if (view) view->SetArrowType(row);
  return view;
}

Vec2 ArrowHelper::UI_Pos(Handle<Node> node) { return node ? UI_Pos(node->Position()) : Vec2(0); }

Vec2 ArrowHelper::UI_Pos(Vec3 world) { return UIUtil::WorldPos2CanvasPosWithCamera(world); }

Vec3i ArrowHelper::GetCellPosByBuildingId(int id) {
  return WorkFlowUtils::GetCellPosByBuildingId(id);
}

void ArrowHelper::Handle_To_UI_Only(const std::string& viewKey, int binderId,
                                    const ArrowSetting& setting) {
  ClosePendingTimer();
  const auto view = CreateArrowView(setting);
  const Handle<Node> object = ViewObject(viewKey);
  if (object && view) {
    const auto binder = FindViewBinder(object);
    const Handle<Node> target = binder ? binder->FindByID(binderId) : nullptr;
    // The arrow view is already open at this point, so a missing target has to close it again.
    // Returning here also leaves no timer armed.
    if (!target) {
      Log::Debug(Format("binder is null. name:{0}. binder id :{1}", viewKey, binderId));
      return CloseArrowView();
    }
    const Vec3 offset(setting.Offset(), 0);
    // Ties the pointer to the view that holds the target, which can differ from the view named by
    // the key.
    view->GoWith(Game::UI()->ViewHolding(target));
    view->SetArrowAnchorPos(setting.Offset());
    // Three ways of following: a tag is tracked on the canvas, the main task window has the node
    // itself tracked, and other views use the spot that PointedSpot gives. The last argument is 1
    // for these interface targets and 0 where map points are followed.
    if (AmongTheTags(object)) {
      view->CanvasRealTimeUpdate(target, offset);
    } else if (viewKey == kMainTaskWindowView) {
      view->RealTimeUpdateByGameObject(target, offset, 1);
    } else {
      view->RealTimeUpdate(PointedSpot(target), offset, 1);
    }
    PlaceBeside(*view, target, setting);
  }
  ArmCloseTimer(setting);
}

void ArrowHelper::Handle_To_UI_Only(Handle<Node> target, const ArrowSetting& setting,
                                    const std::string& viewName) {
  ClosePendingTimer();
  const auto view = CreateArrowView(setting);
  if (!view) return;
  // Here too the view is open before the target is checked, so it must be closed. The view name
  // serves the log alone.
  if (!target) {
    Log::Debug(Format("binder is null. name:{0}. to :{1}", viewName, "none"));
    return CloseArrowView();
  }
  view->GoWith(Game::UI()->ViewHolding(target));
  view->SetArrowAnchorPos(setting.Offset());
  view->RealTimeUpdate(PointedSpot(target), Vec3(setting.Offset(), 0), 1);
  PlaceBeside(*view, target, setting);
  ArmCloseTimer(setting);
}

// The pointer slides, over and over, between two points of the canvas; the view stands still.
void ArrowHelper::SlideBetween(Vec2 from, Vec2 to, const ArrowSetting& setting) {
  // No close timer is armed for a slide, so DelayedTime does not end it; it lasts until something
  // else closes or replaces the pointer.
  const auto view = CreateArrowView(setting);
  if (!view) return;
  view->SetArrowAnchorPos(from);
  view->StartArrowAnimation_Color();
  view->StartArrowAnimation_Any(Vec3(from, 0), Vec3(to, 0));
}

void ArrowHelper::Handle_UI_To_UI(const std::string& viewKey, int fromBinderId, int toBinderId,
                                  const ArrowSetting& setting) {
  ClosePendingTimer();
  ArrowSetting own = setting;
  own.isShowParticle = false;
  // The offset shifts the start alone, so the slide still ends exactly on the second node.
  const Vec2 from = UI_Pos(BoundNode(viewKey, fromBinderId)) + own.Offset();
  const Vec2 to = UI_Pos(BoundNode(viewKey, toBinderId));
  SlideBetween(from, to, own);
}

bool ArrowHelper::Handle_To_UI(const std::string& viewKey, const std::string& nodeName) {
  return Handle_To_UI(viewKey, std::vector{nodeName}, ArrowSetting::DelayedTimeSetting(4));
}

bool ArrowHelper::Handle_To_UI(const std::string& viewKey,
                               const std::vector<std::string>& nodeNames) {
  return Handle_To_UI(viewKey, nodeNames, ArrowSetting::DelayedTimeSetting(4));
}

bool ArrowHelper::Handle_To_UI(const std::string& viewKey, const std::string& nodeName,
                               const ArrowSetting& setting) {
  return Handle_To_UI(viewKey, std::vector{nodeName}, setting);
}

bool ArrowHelper::Handle_To_UI(const std::string& viewKey,
                               const std::vector<std::string>& nodeNames,
                               const ArrowSetting& setting) {
  const Ref<IUIService> ui = Game::UI();
  // False can mean that the view is closed, that its module does not implement IHandleView, or
  // that the module itself declined the nodes.
  if (!ui->IsOpened(viewKey)) return false;
  const Ref<BaseUIView> view = ui->GetVmByName(viewKey);
  // A dynamic_cast of a null pointer gives null, so a view without a module falls through to false
  // with no check of its own.
  auto* handler = dynamic_cast<IHandleView*>(view.get());
  return handler && handler->Handle_To_Node(nodeNames, setting);
}

namespace {

// A pointer turned to the right beside a button of the home buttons' view.
void PointAtCommonButton(int binderId, float seconds, Vec2 offset) {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(seconds);
  setting.ArrowDir = static_cast<int>(ArrowDir::DirRight);
  setting.SetOffset(offset);
  ArrowHelper::Handle_To_UI_Only(kCommonView, binderId, setting);
}

}  // namespace

// The true says that the request was made, not that the button was found; PointAtCommonButton
// reports nothing back.
bool ArrowHelper::Handle_To_TimeLimitBtn() {
  PointAtCommonButton(kTimeLimitBinder, 4, {40, 40});
  return true;
}

bool ArrowHelper::Handle_To_Common_GenieWishBtn() {
  PointAtCommonButton(kGenieWishBinder, 3, {40, 40});
  return true;
}

// Without a well the pointer goes to the home button at once. With one, the camera travels to the
// first well, and the pointer appears when it arrives, though true is returned before that.
bool ArrowHelper::Handle_To_GenieWishBtn() {
  const BuildingList wells = Injected<IBuildingDataModule>()->GetBuildingsByCid(kGenieWishBuilding);
  if (wells.empty()) {
    // An AbVersion of 1 selects binder -40, and 0 selects -51. The tip and the pointer must use
    // the same id to mark the same button.
    const int binderId =
        Injected<IUserDataModule>()->AbVersion > 0 ? kGenieWishBinderAb : kGenieWishBinder;
    Tip::CommonMaskTip(CommonViewDropTarget(binderId));
    PointAtCommonButton(binderId, 4, {50, 50});
    return true;
  }
  const Vec3i cell = wells.front()->Cell();
  CameraController::Instance()->SmoothMove(
      cell, kCameraSeconds, {kNoOwner, [cell] {
                               // The setting is built inside the callback, so its 4 seconds count
                               // from the pointer's appearance and not from the start of the
                               // camera's move.
                               ArrowSetting setting = ArrowSetting::DelayedTimeSetting(4);
                               setting.SetOffset({0, 50});
                               Handle_To_Ground_Only(WorldUtil::CellPos2WorldPos(cell), setting,
                                                     std::nullopt, false);
                             }});
  return true;
}

// Adjusts both the setting and the position through its references. Other arrow types, and cells
// that no building covers, leave both untouched. Callers must run it before they create the view,
// because it can change the arrow's type.
void ArrowHelper::MathBuildingArrow(ArrowSetting& setting, Vec3& posWorld, Vec3i cell) {
  if (setting.Type() != ArrowType::Building) return;
  const std::string sid = BuildingUtils::GetSidByCellpos(cell);
  const bool simulated = !sid.empty() && Injected<IBuildingDataModule>()->IsSimulationBuilding(sid);
  // The building covering the cell, not only one whose origin it is: a go-to points at a
  // building's centre, and the centre of a building wider than a cell is not its origin.
  const Handle<World> world = World::Current();
  const Handle<Node> building = world ? world->GetBuildingGameObject(cell) : nullptr;
  if (!building) return;
  const Handle<Node> mark = building->FindDeep(simulated ? "locktip" : "arrowpos");
  setting.ArrowType = simulated ? ArrowSetting::kBigArrow : ArrowSetting::kHand;
  // A mark moves the position and keeps the setting's offset. Without one the position stays and
  // the offset is replaced: a building height of 200 gives (0, 50), and such a nonzero offset
  // keeps FollowTheBuildingTaps from acting.
  if (mark) {
    posWorld = mark->Position();
  } else {
    setting.SetOffset({0, BuildingUtils::GetBuildingHeight(building) * 0.25f});
  }
}

void ArrowHelper::Handle_To_Ground_Only(Vec3 posWorld, ArrowSetting setting,
                                        std::optional<bool> isShowShadow, bool) {
  // The type is read before the setting is moved away below. For types other than Building a null
  // building goes on, so the pointer keeps to the given point and does not follow the building's
  // tap spot.
  const bool atBuilding = setting.Type() == ArrowType::Building;
  const Handle<Node> building =
      atBuilding ? BuildingOn(WorldUtil::WorldPos2CellPos(posWorld)) : nullptr;
  PointOnTheMap(posWorld, std::move(setting), isShowShadow, building);
}

// Takes the building from the cell rather than from the position, which may have been shifted away
// from that cell by an offset or a mark.
void ArrowHelper::Handle_To_Building(Vec3i cell, Vec3 posWorld, const ArrowSetting& setting) {
  PointOnTheMap(posWorld, setting, std::nullopt, BuildingOn(cell));
}

void ArrowHelper::Handle_To_Walker(Handle<Node> walker, const ArrowSetting& setting) {
  if (!walker) return;
  if (const auto view = PointOnTheMap(walker->Position(), setting, std::nullopt)) {
    // These links come after PointOnTheMap, since opening the view clears the walker. No building
    // is passed to it, so the walker's feet are the point followed.
    view->FollowOnTheMap({kNoOwner, [walker] { return FeetOf(walker); }});
    view->PointAtWalker(walker);
    PointerDispatcher::Current().LetTapsPass({kNoOwner, &PassesToTheWalker});
  }
}

std::optional<ArrowHelper::PointedWalker> ArrowHelper::WalkerPointedAt() {
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  if (!view || !view->gameobject || !view->gameobject->ActiveInTree()) return std::nullopt;
  if (!view->Walker() || !view->Pointer()) return std::nullopt;
  // The rectangle is in world coordinates; the tap tests use ScreenRect instead.
  return PointedWalker{view->Walker(), view->Pointer()->WorldRect()};
}

std::optional<Rect> ArrowHelper::PointerKeptToATapSpot() {
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  if (!view || !view->gameobject || !view->gameobject->ActiveInTree()) return std::nullopt;
  // What counts is a followed point, so a pointer at a walker qualifies as well as one at a
  // building.
  if (!view->FollowedPoint() || !view->Pointer()) return std::nullopt;
  return view->Pointer()->WorldRect();
}

std::optional<Vec2> ArrowHelper::FingertipOfTheHandAt(Vec2 screenPoint) {
  if (Game::Guide()->HasGoingGuide()) return std::nullopt;
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  const std::optional<Vec3> fingertip = view ? view->FollowedPoint() : std::nullopt;
  const Handle<Camera> camera = Camera::Main();
  // Without a view there is no fingertip, so testing the fingertip first keeps the view from being
  // read when it is null.
  if (!fingertip || !view->Pointer() || !camera) return std::nullopt;
  if (!ScreenRect(view->Pointer()).Contains(screenPoint)) return std::nullopt;
  return Vec2(camera->WorldToScreen(*fingertip));
}

// The walker itself must still be active, not just the pointer, before a tap is handed to it. The
// shape of the tap area is left to TapOnTheHandAt.
Handle<Node> ArrowHelper::WalkerUnderTheHandAt(Vec2 screenPoint) {
  const std::optional<PointedWalker> hand = WalkerPointedAt();
  if (!hand || !hand->walker->ActiveInTree()) return nullptr;
  return TapOnTheHandAt(screenPoint) ? hand->walker : nullptr;
}

// The view has a building only when FollowTheBuildingTaps set one, so pointers with an offset give
// null here.
Handle<Node> ArrowHelper::BuildingUnderTheHandAt(Vec2 screenPoint) {
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  const Handle<Node> building = view ? view->Building() : nullptr;
  if (!building || !building->ActiveInTree()) return nullptr;
  return TapOnTheHandAt(screenPoint) ? building : nullptr;
}

bool ArrowHelper::TapOnTheHandAt(Vec2 screenPoint) {
  // While a guide is going on, no tap is passed through the hand.
  if (Game::Guide()->HasGoingGuide()) return false;
  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  if (!view || !view->gameobject || !view->gameobject->ActiveInTree()) return false;
  const std::optional<Vec3> fingertip = view->FollowedPoint();
  const Handle<Camera> camera = Camera::Main();
  if (!fingertip || !view->Pointer() || !camera) return false;
  const Rect picture = ScreenRect(view->Pointer());
  // The tap area is the picture, raised where needed to reach above the fingertip. With a
  // fingertip at y 300 and a picture top at 303 the area ends at 306; with a picture top at 310 it
  // ends at 310.
  const float top = std::max(picture.max().y, camera->WorldToScreen(*fingertip).y + kFingerRoom);
  if (Rect::FromMinMax(picture.min(), Vec2(picture.max().x, top)).Contains(screenPoint))
    return true;
  // The hand steps off a spot that a walker comes to cover: a click on it where the player saw it
  // a moment before fell where it had just left, and the elf there took it and opened its food.
  const std::optional<Vec3> left = view->PointJustLeft();
  return left && TappingHandAt(Vec2(camera->WorldToScreen(*left))).Contains(screenPoint);
}

Rect ArrowHelper::TappingHandAt(Vec2 fingertipOnScreen) {
  // Screen pixels per canvas unit on each axis. On a screen 2000 wide with a canvas 1000 wide the
  // scale is 2, so an edge 20 units left of the fingertip lies 40 pixels left of it.
  const Vec2 interfaceScale = Vec2(Screen::Size()) / UIUtil::GetCanvasSize();
  const Rect hand = WorkNodeView_ArrowGuide2::TappingHandAboutItsFingertip();
  return Rect::FromMinMax(fingertipOnScreen + hand.min() * interfaceScale,
                          fingertipOnScreen + hand.max() * interfaceScale);
}

// The shared path for pointers on the map. The setting is finished first, including type and
// shadow, because CreateArrowView reads it; the offset is scaled only after that. Returns null
// when the view does not open, and then no timer is armed and no route shown.
Ref<WorkNodeView_ArrowGuide2> ArrowHelper::PointOnTheMap(Vec3 posWorld, ArrowSetting setting,
                                                         std::optional<bool> isShowShadow,
                                                         Handle<Node> building) {
  ClosePendingTimer();
  if (setting.itemId > 0) {
    auto& caches = ArrowSettingCaches();
    // The cache and the timer below both copy the setting before it is changed further down, so
    // the search by equality can match. Among equal entries each timer removes one, and finding
    // none is allowed.
    caches.push_back(setting);
    if (setting.DelayedTime > 0) {
      Timer::OpenOneTimerWithSecond(setting.DelayedTime,
                                    {kNoOwner, [setting] {
                                       auto& left = ArrowSettingCaches();
                                       if (const auto kept = std::ranges::find(left, setting);
                                           kept != left.end())
                                         left.erase(kept);
                                     }});
    }
  }
  // Taken before MathBuildingArrow can move the position to a mark, so the shadow and the route
  // belong to the cell first asked for.
  const Vec3i cell = WorldUtil::WorldPos2CellPos(posWorld);
  MathBuildingArrow(setting, posWorld, cell);
  const Handle<World> world = World::Current();
  // An explicit choice wins; with none, the shadow shows on a locked tile and is off when there is
  // no world.
  setting.isShowShadow = isShowShadow.value_or(world && world->IsLockTile(cell));
  const auto view = CreateArrowView(setting);
  if (!view) return nullptr;
  view->SetArrowGuide_Pos_Dir_4UI(view->ArrowAnchorPos(), setting.Anchor(), nullptr);
  const Handle<CameraController> camera = CameraController::Instance();
  // The offset follows the camera's ratio: (0, 50) at a ratio of 0.5 becomes (0, 25). Without a
  // camera it stays as it is.
  setting.SetOffset(setting.Offset() * (camera ? camera->MainCameraRatio() : 1.f));
  const Vec3 offset(setting.Offset(), 0);
  view->SetArrowLocalPos(offset);
  if (!setting.IsStatic) {
    view->StartArrowAnimation_Color();
    view->StartArrowAnimation_Fixed(offset, offset, setting.Anchor());
  }
  view->RealTimeUpdate(posWorld, offset, 0);
  // Has to follow CreateArrowView, which clears the building. It tests the scaled offset.
  FollowTheBuildingTaps(*view, std::move(building), posWorld, offset);
  ArmCloseTimer(setting);
  if (setting.IsShowRegionPoint) ShowRegionPoints(cell, setting.DelayedTime);
  return view;
}

bool ArrowHelper::Handle_To_Ground_Only(int cid, const ArrowSetting& setting, bool isMoveToBuilding,
                                        bool isLogin) {
  ClosePendingTimer();
  return PointAtBuilding(cid, GetCellPosByBuildingId(cid), setting, isMoveToBuilding, isLogin);
}

bool ArrowHelper::Handle_To_Ground_OnlyByCellPos(int cid, Vec3i cell, const ArrowSetting& setting,
                                                 bool isMoveToBuilding) {
  // When the given cell has no building, the search falls back to the kind, and the pointer may
  // land on another cell.
  if (!BuildingUtils::GetBuildingGoByCellPos(cell)) {
    return Handle_To_Ground_Only(cid, setting, isMoveToBuilding, false);
  }
  ClosePendingTimer();
  return PointAtBuilding(cid, cell, setting, isMoveToBuilding, false);
}

// Points at the building on the cell, after the camera has come to it when asked; the route to the
// cell shows at once.
bool ArrowHelper::PointAtBuilding(int cid, Vec3i cell, const ArrowSetting& setting,
                                  bool isMoveToBuilding, bool isLogin) {
  // The zero cell is taken to mean that no building was found, and nothing is shown.
  if (cell == Vec3i(0)) return false;
  const Vec3 center = BuildingUtils::GetBuildingCenterWorldPos(cell, cid);
  Vec3 posWorld = center + Vec3(setting.Offset(), 0);
  ArrowSetting own = setting;
  MathBuildingArrow(own, posWorld, cell);
  // The route is shown at the end of this method without waiting for the camera, so the flag is
  // dropped to keep PointOnTheMap from showing it a second time.
  own.IsShowRegionPoint = false;
  if (isMoveToBuilding) {
    // The camera goes to the building's centre, while the pointer uses the adjusted position. The
    // callback captures copies because this method has returned by the time it runs.
    CameraController::Instance()->SmoothMove(
        center, kCameraSeconds, {kNoOwner, [cell, posWorld, own, isLogin] {
                                   PointAtBuildingOnArrival(cell, posWorld, own, isLogin);
                                 }});
  } else {
    Handle_To_Building(cell, posWorld, own);
  }
  ShowRegionPoints(cell, own.DelayedTime);
  return true;
}

void ArrowHelper::Handle_Ground_To_Ground(int cid, const ArrowSetting& setting) {
  ClosePendingTimer();
  const Vec2 p(UIUtil::CellPos2CanvasPos(GetCellPosByBuildingId(cid), Game::UI()->GetCanvas()));
  // The slide ends on the building's cell and starts at the offset: for p at (100, 200) and an
  // offset of (0, 50) it runs from (100, 250) to (100, 200).
  SlideBetween(p + setting.Offset(), p, setting);
}

void ArrowHelper::Handle_UI_To_Ground(const std::string& viewKey, int binderId, int cid,
                                      const ArrowSetting& setting) {
  ClosePendingTimer();
  SlideToBuilding(viewKey, binderId, cid, GetCellPosByBuildingId(cid), setting);
}

// Leaves the close timer alone, so its callers cancel that first. The offset again applies to the
// start, at the widget, and not to the building.
void ArrowHelper::SlideToBuilding(const std::string& viewKey, int binderId, int cid, Vec3i cell,
                                  const ArrowSetting& setting) {
  const Vec2 from = UI_Pos(BoundNode(viewKey, binderId)) + setting.Offset();
  const Vec2 to(UIUtil::WorldPos2CanvasPos(BuildingUtils::GetBuildingCenterWorldPos(cell, cid),
                                           Game::UI()->GetCanvas()));
  SlideBetween(from, to, setting);
}

void ArrowHelper::Handle_UI_To_GroundByPos(const std::string& viewKey, int binderId, int cid,
                                           Vec3i cell, const ArrowSetting& setting) {
  // An empty cell falls back to a building of the kind, as in Handle_To_Ground_OnlyByCellPos.
  if (!BuildingUtils::GetBuildingGoByCellPos(cell)) {
    return Handle_UI_To_Ground(viewKey, binderId, cid, setting);
  }
  ClosePendingTimer();
  SlideToBuilding(viewKey, binderId, cid, cell, setting);
}

void ArrowHelper::Handle_To_GameObject3D_Only(const std::string& name,
                                              const ArrowSetting& setting) {
  ClosePendingTimer();
  Handle<Node> object = Node::FindInScene(name);
  if (!object) {
    std::string bare = name;
    // Each "(Clone)" of 7 characters is cut out, not just the last: "Tree(Clone)(Clone)" is looked
    // up as "Tree".
    for (size_t at; (at = bare.find("(Clone)")) != std::string::npos;) bare.erase(at, 7);
    object = Node::FindInScene(bare);
  }
  if (!object) return;
  const Vec3 world = object->Position() + Vec3(setting.Offset(), 0);
  const auto view = CreateArrowView(setting);
  if (!view) return;
  const bool onInterface = object->IsWithin(Game::UI()->Canvas());
  if (onInterface && AmongTheTags(object)) {
    view->SetArrowAnchorPos(setting.Offset());
    view->CanvasRealTimeUpdate(object, Vec3(setting.Offset(), 0));
  } else if (onInterface) {
    // The place on the canvas is worked out once here, so the pointer does not follow this object
    // if it moves later.
    view->SetArrowAnchorPos(UI_Pos(world));
  } else {
    view->SetArrowAnchorPos(setting.Offset());
    // The offset is already part of this world point, hence the zero offset argument.
    view->RealTimeUpdate(world, Vec3(0), 0);
  }
  view->StartArrowAnimation_Color();
  const Vec3 at(view->ArrowAnchorPos(), 0);
  view->StartArrowAnimation_Fixed(at, at, setting.Anchor());
}

void HandHelper::Handle_To_GameObject3D_Only(const std::string&) { CreateHandView(); }
void HandHelper::Handle_UI_To_Ground(const std::string&, int, int) { CreateHandView(); }
void HandHelper::Handle_Ground_To_Ground(int) { CreateHandView(); }
void HandHelper::Handle_To_Ground_Only(int, ArrowAnchors, float) { CreateHandView(); }
void HandHelper::Handle_UI_To_UI(const std::string&, int, int) { CreateHandView(); }

void HandHelper::Handle_To_UI_Only(const std::string&, int, ArrowAnchors, float delayedTime) {
  CreateHandView();
  // A delay of zero or less schedules no closing. The arrow view is the one closed, as hands are
  // shown through it.
  if (delayedTime > 0) {
    DelayedCall(delayedTime, {kNoOwner, [] { CloseArrowView(); }});
  }
}

// The hand has no view of its own yet: the guide shows its hands through the arrow view.
Ref<WorkNodeView_HandGuide2> HandHelper::CreateHandView() { return nullptr; }

}  // namespace thornvale
