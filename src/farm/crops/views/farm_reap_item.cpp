/*
 * Lets the player reap by dragging a sickle over plots or by double-clicking it. Starting a drag
 * hides the sickle's picture and puts a copy under the finger; each move then sends out a reap
 * point unless another view is in the way. Crops reaped by a drag gather in TempReapData, which
 * onReset sends once when the drag ends or the dialog closes. During a guide that batch is neither
 * cleared nor sent from here.
 */
#include "farm/crops/views/farm_reap_item.h"

#include "buildings/building_event.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/plant_data_module.h"
#include "farm/crops/views/dialog_farm_reap.h"
#include "farm/farm_analytics.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float MaxScale = 1.4f;
// Used both for lifting the picture and for holding the dragged copy above the finger.
constexpr float MaxUpDistance = 25;
constexpr float Duration = 0.2f;

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

// Where the sickle reaps: the plot whose picture is under the finger, its ripe ears above the soil
// too, as a tap on them opens it; elsewhere the ground under the finger.
Vec3 ReapPointAt(Vec2 screenPoint) {
  const Handle<CameraController> camera = CameraController::Instance();
  if (camera && camera->MainCamera()) {
    // Hits that do not belong to a crop plot are skipped, so something in front of a plot does not
    // hide it. The result is the plot's own cell position, so touching tall ears does not reap the
    // cell drawn behind them.
    for (const Handle<Node>& hit : PickNodes(camera->MainCamera(), screenPoint)) {
      const Handle<BuildingEvent> building = hit ? hit->GetInParents<BuildingEvent>() : nullptr;
      const Ref<BuildingModel> plot = building ? building->GetModel() : nullptr;
      if (plot && plot->cid == kCropPlotCid) return WorldUtil::CellPos2WorldPos(plot->cellPos);
    }
  }
  return WorldUtil::Screen2WorldPos(screenPoint);
}

// A view that lies over the island under the finger, other than the sickle's own dialog, keeps
// the plots behind it from the sickle: a drag across an open popup reaps nothing through it.
bool ViewInTheWay(Vec2 screenPoint, Handle<Node> sickleDialog) {
  for (const Hit& hit : PointerDispatcher::Current().HitTest(screenPoint)) {
    if (!hit.object || hit.object->IsWithin(sickleDialog)) continue;
    // The first hit outside the dialog decides: under a canvas it blocks the sickle, otherwise it
    // does not, and later hits are not looked at.
    return static_cast<bool>(hit.object->GetInParents<Canvas>());
  }
  return false;
}

}  // namespace

void farmReapItem::Awake() {
  m_rt = Find("Image");
  // The events sit on the item's node, not on the picture, so hiding the picture during a drag
  // does not switch off the node that receives them.
  const auto trigger = GetNode()->GetOrAdd<ButtonEventTrigger>();
  trigger->onPointerDown = {this, [this](PointerEvent&) { Lift(true); }};
  trigger->onPointerUp = {this, [this](PointerEvent&) { Lift(false); }};
  trigger->onBeginDrag = {this, &farmReapItem::OnBeginDrag};
  trigger->onDrag = {this, &farmReapItem::OnDrag};
  trigger->onEndDrag = {this, &farmReapItem::OnEndDrag};
  trigger->onDoubleClick = {this, &farmReapItem::OnDoubleClick};
}

// Runs at the end of a drag and again when the dialog closes. Tweens are stopped first, or a lift
// still running would move the picture after it was put back.
void farmReapItem::onReset() {
  KillTweens(m_rt);
  m_rt->SetLocalPosition(Vec3(0));
  m_rt->SetLocalScale(Vec3(1));
  m_rt->SetActive(true);
  if (const auto copy = std::exchange(tmpImgGo, {})) copy->Destroy();
  // The flag is cleared as it is read, so the second call does not send the batch again.
  if (std::exchange(sendFlag, false) && !InGuide()) TempReapData::ToServer();
}

void farmReapItem::Lift(bool lifted) {
  // Stops the opposite movement when press and release follow quickly.
  KillTweens(m_rt);
  TweenScale(m_rt, lifted ? MaxScale : 1, Duration);
  TweenLocalMoveY(m_rt, lifted ? MaxUpDistance : 0, Duration);
}

void farmReapItem::OnBeginDrag(PointerEvent& event) {
  const Ref<dialog_farm_reap> dialog = FindOpenView<dialog_farm_reap>();
  if (!dialog) return;
  Game::Sdk()->AnalyticsTrigger(AE_Drop{.drop_id = "FarmPlant_农场", .drop_name = "Reap_收割"});
  // Copied before the picture is hidden. The copy starts at the lifted size, so it matches the
  // picture it replaces.
  tmpImgGo = Instantiate(m_rt, dialog->Find("TempCropNode"));
  tmpImgGo->SetLocalScale(Vec3(MaxScale));
  MoveCopyTo(event.position);
  m_rt->SetActive(false);
  // A guide keeps what earlier drags reaped.
  if (!InGuide()) TempReapData::Clear();
  sendFlag = true;
  dialog->ShowLowerPanel(false);
  Game::Event().Dispatch(LocalMessageType::CC_MoveDragOut);
  if (InGuide()) dialog->CloseGuideHand();
}

void farmReapItem::OnDrag(PointerEvent& event) {
  // The flag is set only after the copy exists and is cleared along with it, so MoveCopyTo has a
  // copy to move whenever this check passes.
  if (!sendFlag) return;
  MoveCopyTo(event.position);
  const Ref<dialog_farm_reap> dialog = FindOpenView<dialog_farm_reap>();
  // The copy has already followed the finger; a view in the way holds back only the reaping.
  if (ViewInTheWay(event.position, dialog ? dialog->gameobject : Handle<Node>())) return;
  Game::Event().Dispatch(LocalMessageType::OnCropReapEvent, ReapPointAt(event.position));
}

void farmReapItem::OnEndDrag(PointerEvent&) {
  // Sends the batch before the view closes; the onReset made on closing then finds nothing to
  // send.
  onReset();
  Game::UI()->CloseView("dialog_farm_reap");
}

void farmReapItem::OnDoubleClick() {
  // With no cell set there is nowhere to search from.
  if (!_cellPos) return;
  const Handle<FarmEvent> plot = FarmEvent::FindDistanceMinFarm(*_cellPos, false);
  if (!plot) return;
  plot->Reap(true);
  // Goes through its own batch, which a drag's Clear does not empty.
  if (!InGuide()) DoubleClickTempReapData::ToServerAfterPause();
}

void farmReapItem::MoveCopyTo(Vec2 screenPoint) {
  const Vec2 point =
      UIUtil::ScreenPos2CanvasPos(screenPoint, tmpImgGo->Parent(), Game::UI()->GetCanvas());
  // The offset is added after converting to the parent's space: a finger at (40, 10) there puts
  // the copy at (40, 35).
  tmpImgGo->SetLocalPosition({point.x, point.y + MaxUpDistance, 0});
}

}  // namespace thornvale
