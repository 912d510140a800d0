// Which of the edit dialog's panels each mode shows, and how the side panels slide in and out.
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "devtools/is_gm.h"
#include "edit/building_editor_panel_move_arg.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "edit/views/dialog_edit.h"
#include "edit/views/scroll_item.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"

namespace thornvale {
namespace {

using Mode = CConst::EditMode;

constexpr int kViewOnly = 1;
// The mode buttons stop this much short of the building panel's slide, beside the panel.
constexpr float kModeBtnsShortOfPanel = 100;

struct Slide {
  bool isActivity = false;
  bool changed = false;
};
constexpr Slide kIn{true, false};
constexpr Slide kOut{false, true};
constexpr Slide kOutAtOnce{false, false};

struct Layout {
  bool modeBtns = true;
  bool batchBtns = false;
  bool backBtn = true;
  std::optional<Slide> road, building, catalogue;
};

// Developers paint ground with the box left where it is, and store buildings with the road panel
// left where it is.
Layout LayoutOf(Mode mode, bool offline, bool developer) {
  switch (mode) {
    case Mode::ReadyEdit_OneBuilding:
    case Mode::BatchBuilding_OneBuilding:
      return {false,
              false,
              false,
              developer && mode == Mode::BatchBuilding_OneBuilding ? std::nullopt
                                                                   : std::optional(kOutAtOnce),
              kOutAtOnce,
              kOutAtOnce};
    case Mode::ChooseBaseTile:
    case Mode::Ground:
    case Mode::Road:
    case Mode::RemoveRoad:
      if (developer) return {true, false, true, kIn, std::nullopt, std::nullopt};
      return {true, false, true, kIn, kOut, kOut};
    case Mode::BatchBuilding:
    case Mode::BackBuilding:
      return {true,
              true,
              true,
              developer ? std::nullopt : std::optional(kOut),
              offline ? std::nullopt : std::optional(kIn),
              offline ? std::optional(kIn) : std::nullopt};
    case Mode::EraserBuilding:
      return {false, false, true, kOut, kOut, kOut};
    default:
      return {true, false, true, kOut, kOut, kOut};
  }
}

Vec3 Along(Vec3 from, float x, float y) { return from + Vec3(x, y, 0); }

}  // namespace

void dialog_edit::InitPanelSlides() {
  const auto building = Find("building_edit_panel");
  _buildingEditorPanelMoveArg = building->Get<BuildingEditorPanelMoveArg>();
  const float distance = _buildingEditorPanelMoveArg->MoveDistance;
  _buildingEditorPanelInitLocalPos = building->LocalPosition();
  _buildingEditorPanelTargetLocalPos = Along(_buildingEditorPanelInitLocalPos, distance, 0);
  _ModeBtnsPanelInitLocalPos = Find("ModeBtns")->LocalPosition();
  _ModeBtnsPanelTargetLocalPos =
      Along(_ModeBtnsPanelInitLocalPos, distance - kModeBtnsShortOfPanel, 0);

  const auto catalogue = Find("allitem_edit_panel");
  _offlineBuildingEditorPanelMoveArg = catalogue->Get<BuildingEditorPanelMoveArg>();
  _offlineBuildingEditorPanelInitLocalPos = catalogue->LocalPosition();
  _offlineBuildingEditorPanelTargetLocalPos = Along(
      _offlineBuildingEditorPanelInitLocalPos, _offlineBuildingEditorPanelMoveArg->MoveDistance, 0);

  const auto road = Find("road_edit_panel");
  _roadEditPanelMoveArg = road->Get<BuildingEditorPanelMoveArg>();
  _roadEditPanelInitLocalPos = road->LocalPosition();
  _roadEditPanelTargetLocalPos =
      Along(_roadEditPanelInitLocalPos, 0, _roadEditPanelMoveArg->MoveDistance);
}

void dialog_edit::SetPanelDisplay() {
  if (currentMode == Mode::ReadyEdit_OneBuilding && _editorMode == kViewOnly) return;
  const Layout layout = LayoutOf(currentMode, openOfflineMode, IsGM::Get());
  // The tools would drop the changes that wait to be saved, so those hide them.
  ShowModeButtons(layout.modeBtns && !TempBuildingData::HasChange() && !TempTileData::HasChange());
  Find("batchBtnPanel")->SetActive(layout.batchBtns);
  Find("roadBtnPanel")->SetActive(layout.road && layout.road->isActivity);
  Find("normalBackBtn")->SetActive(layout.backBtn);
  if (layout.road) MoveRoadEditPanel(layout.road->isActivity, layout.road->changed);
  if (layout.building) MoveBuildingEditPanel(layout.building->isActivity, layout.building->changed);
  if (layout.catalogue)
    MoveOfflineBuildingEditPanel(layout.catalogue->isActivity, layout.catalogue->changed);
}

// The view-only mode, the share icon's, has no tools, but it keeps the capture: showing the island
// is what it is opened for.
void dialog_edit::ShowModeButtons(bool shown) {
  Find("ModeBtns")->SetActive(shown && _editorMode != kViewOnly);
  ShowCapture(shown);
}

// It comes and goes with the tools, though never over the developer's catalogue.
void dialog_edit::ShowCapture(bool shown) { Find("capture")->SetActive(shown && !openOfflineMode); }

// The shade behind a panel comes at once with it, and goes once the panel has slid away, unless
// the view has been given up meanwhile with its nodes.
void dialog_edit::ShadeWhileShown(const char* mask, bool changed, float duration,
                                  Callback<> afterSlide) {
  const Handle<Node> shade = Find(mask);
  if (!changed) return shade->SetActive(true);
  DelayedCall(duration, {shade, [shade, afterSlide] {
                           shade->SetActive(false);
                           afterSlide();
                         }});
}

void dialog_edit::MoveRoadEditPanel(bool isActivity, bool changedRoadModeBtnActivity) {
  const auto panel = Find("road_edit_panel");
  const float duration = _roadEditPanelMoveArg->Duration;
  KillTweens(panel);
  ShadeWhileShown("roadMaskImage", changedRoadModeBtnActivity, duration, {});
  const Curve& ease = _buildingEditorPanelMoveArg->Curve;
  if (isActivity) {
    SlideIn(panel);
    TweenLocalMove(panel, _roadEditPanelTargetLocalPos, duration)->SetEase(ease);
    return;
  }
  SlideAway(panel, _roadEditPanelInitLocalPos, duration, ease);
}

void dialog_edit::MoveBuildingEditPanel(bool isActivity, bool changedBuildingModeBtnActivity) {
  const auto panel = Find("building_edit_panel");
  const auto& arg = *_buildingEditorPanelMoveArg;
  KillTweens(panel);
  ShadeWhileShown("buildingMaskImage", changedBuildingModeBtnActivity, arg.Duration,
                  {this, [this] { RefreshBuildingRed(); }});
  if (isActivity) {
    SlideIn(panel);
    Find("ModeBtns/clearModeBtn")->SetActive(true);
    TweenLocalMove(panel, _buildingEditorPanelTargetLocalPos, arg.Duration)->SetEase(arg.Curve);
    TweenLocalMove(Find("ModeBtns"), _ModeBtnsPanelTargetLocalPos, arg.Duration)
        ->SetEase(arg.Curve);
    return;
  }
  Find("ModeBtns/clearModeBtn")->SetActive(false);
  TweenLocalMove(Find("ModeBtns"), _ModeBtnsPanelInitLocalPos, arg.Duration)->SetEase(arg.Curve);
  SlideAway(panel, _buildingEditorPanelInitLocalPos, arg.Duration, arg.Curve);
}

void dialog_edit::MoveOfflineBuildingEditPanel(bool isActivity,
                                               bool changedBuildingModeBtnActivity) {
  const auto panel = Find("allitem_edit_panel");
  const auto& own = *_offlineBuildingEditorPanelMoveArg;
  const auto& building = *_buildingEditorPanelMoveArg;
  KillTweens(panel);
  ShadeWhileShown("buildingMaskImage", changedBuildingModeBtnActivity, own.Duration, {});
  if (isActivity) {
    SlideIn(panel);
    TweenLocalMove(panel, _offlineBuildingEditorPanelInitLocalPos, own.Duration)
        ->SetEase(own.Curve);
    TweenLocalMove(Find("ModeBtns"), _ModeBtnsPanelTargetLocalPos, own.Duration)
        ->SetEase(own.Curve);
    ShowCapture(false);
    return;
  }
  Find("ModeBtns/clearModeBtn")->SetActive(false);
  TweenLocalMove(Find("ModeBtns"), _ModeBtnsPanelInitLocalPos, building.Duration)
      ->SetEase(building.Curve);
  SlideAway(panel, _buildingEditorPanelInitLocalPos, own.Duration, own.Curve);
}

void dialog_edit::SlideIn(Handle<Node> panel) {
  panel->SetActive(true);
  panel->GetOrAdd<CanvasGroup>()->blocksRaycasts = true;
}

// A panel that is already away is only put in its place. One whose list a building is being
// dragged out of stays active, so that the drag goes on. On its way out it takes no taps: a tool
// of the mode just left would act in the next.
void dialog_edit::SlideAway(Handle<Node> panel, Vec3 to, float duration, const Curve& ease) {
  if (!panel->ActiveSelf()) return panel->SetLocalPosition(to);
  panel->GetOrAdd<CanvasGroup>()->blocksRaycasts = false;
  TweenLocalMove(panel, to, duration)->SetEase(ease)->OnComplete({this, [this, panel] {
                                                                    if (!IsDraggingOutOfTheBox())
                                                                      panel->SetActive(false);
                                                                  }});
}

// A drag that left the list goes on only while the list's cell is active.
bool dialog_edit::IsDraggingOutOfTheBox() const {
  const auto content = BuildingListContent();
  for (int i = 0; i < content->ChildCount(); ++i) {
    const auto cell = content->Child(i)->Get<scrollItem>();
    if (cell && cell->IsDragging()) return true;
  }
  return false;
}

}  // namespace thornvale
