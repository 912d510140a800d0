/*
 * Keeps the picture of one crop plot in step with the record of what grows on it. ReadRecord
 * fetches the record, UpdateCrop turns its times into a stage, and SetState draws that stage.
 * Events from the data module run the whole path, while the tick starts at UpdateCrop with the
 * record already held. `hasCrop` and `state` are separate on purpose: a plot just reaped has no
 * crop although its state is still Ripe. Init must come before the rest, which reads the model and
 * the nodes that it sets.
 */
#include "farm/crops/farm_event.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "config/crop_cfg.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/render/sprite_renderer.h"
#include "farm/crops/crop_batches.h"
#include "protos/farm.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "ui/tween/curve_holders.h"
#include "util/cells.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/ui_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

using CConst::CropState;

constexpr int kSearchedRings = 10;

// Empty for a cell on locked land, for one without a building, and for a building that is no crop
// plot.
Handle<FarmEvent> PlotOn(Vec3i cell) {
  if (World::Current()->IsLockTile(cell)) return {};
  const Ref<BuildingModel> building = BuildingUtils::GetBuildingModelByCellpos(cell);
  if (!building || building->cid != kCropPlotCid) return {};
  const Handle<Node> node = BuildingUtils::GetBuildingGoByCellPos(cell);
  return node ? node->Get<FarmEvent>() : Handle<FarmEvent>();
}

}  // namespace

void FarmEvent::Init(Ref<BuildingModel> building, Vec3i pos) {
  model = std::move(building);
  cellPos = pos;
  cropNode = Find("crop");
  eff = Find("EffNode");
  _ripeParticle = Find("nongzuowuchengshu");
  // Stays hidden for good: it is the template that each harvest clones for its effect.
  SelfSetActive(eff, false);
  // The object may be a pooled one, so count from the soil and not from the crop's last order.
  const int soil = Find<SpriteRenderer>("sprite/sprite")->sortingOrder;
  // With the soil at order 10, the crop is drawn at 11, the ripe particles at 12 and the reaping
  // effect at 14.
  UIUtil::SetAllRenderSorting(cropNode, soil + 1);
  UIUtil::SetAllRenderSorting(_ripeParticle, soil + 2);
  UIUtil::SetAllRenderSorting(eff, soil + 4);
  ShowRecord();

  // Drops the bindings of an earlier Init, or a plot that is set up again would handle each event
  // twice.
  UnAllBindEvent();
  const auto crops = GameApp::Resolve<IPlantDataModule>();
  BindEvent(LocalMessageType::OnUseGemSpeedUpCropEvent, {this, &FarmEvent::OnSpedUp});
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, &FarmEvent::OnCropsChanged}, crops);
  BindEvent(LocalMessageType::EVENT_REMOVE, {this, &FarmEvent::OnCropsChanged}, crops);
  BindEvent(protos::PlantSpeedUpWithGuide_C::kId, {this, &FarmEvent::OnCropsChanged});
}

void FarmEvent::Dispose() {
  UnAllBindEvent();
  serverData = nullptr;
  hasCrop = false;
  SetState(CropState::None);
}

void FarmEvent::ShowRecord() {
  hasCrop = false;
  // Back to None first, because UpdateCrop leaves a ripe plot as it is, and in a crop's first
  // second accepts a stage of growth only from None.
  SetState(CropState::None);
  ReadRecord();
  UpdateCrop(false);
}

int FarmEvent::GetCropItemCount() const {
  return cropCfg ? TryParseInt(cropCfg->ReapProduce).value_or(0) : 0;
}

float FarmEvent::GetLastTimes() const {
  return static_cast<float>(TimeUtil::InterVal(serverData->endTime));
}

Handle<FarmEvent> FarmEvent::BySid(const std::string& sid) {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(sid);
  return building ? building->GetNode()->Get<FarmEvent>() : Handle<FarmEvent>();
}

bool FarmEvent::IsFarm(const std::string& sid) {
  const Ref<BuildingModel> building = BuildingUtils::GetBuildingModelBySid(sid);
  return building && building->cid == kCropPlotCid;
}

// True for a ripe crop as well, until it is reaped.
bool FarmEvent::IsPlant(const std::string& sid) {
  const Handle<FarmEvent> plot = BySid(sid);
  return plot && plot->hasCrop;
}

bool FarmEvent::IsRipe(const std::string& sid) {
  const Handle<FarmEvent> plot = BySid(sid);
  return plot && plot->IsRipe();
}

float FarmEvent::GetLastTimes(const std::string& sid) {
  const Handle<FarmEvent> plot = BySid(sid);
  return plot ? plot->GetLastTimes() : 0;
}

Handle<FarmEvent> FarmEvent::FindDistanceMinFarm(Vec3i cellPos, bool isPlant) {
  std::vector<Vec3i> cells = GetSurrounded(cellPos, 2, 2, kSearchedRings);
  // The rings go around a block of two by two, which they leave out.
  const std::vector<Vec3i> block = {cellPos, Right(cellPos), Up(cellPos), Up(Right(cellPos))};
  // The block goes in front of the rings because the first plot that fits is returned as the
  // nearest.
  cells.insert(cells.begin(), block.begin(), block.end());
  for (const Vec3i cell : cells) {
    const Handle<FarmEvent> plot = PlotOn(cell);
    if (plot && (isPlant ? !plot->hasCrop : plot->IsRipe())) return plot;
  }
  return {};
}

void FarmEvent::Update() {
  // PlantSeed makes its record with this flag off, so a planting that is not yet sent stays a
  // seedling here, whatever the clock says.
  if (serverData && !serverData->isupdateAnim) return;
  deltaTime += Clock::DeltaTime();
  if (deltaTime < 1) return;
  // The part above one second is dropped. The stage does not drift by it, as it is worked out from
  // the clock and not from counted ticks.
  deltaTime = 0;
  UpdateCrop(false);
}

void FarmEvent::OnCropsChanged() {
  if (AwaitsSending()) return;
  ReadRecord();
  UpdateCrop(true);
}

// A reply about other plots may come in the middle of a gesture; it must not empty this one.
bool FarmEvent::AwaitsSending() const {
  const auto holds = [this](const std::vector<TempPlantCls>& batch) {
    return std::ranges::count(batch, model->sid, &TempPlantCls::sid) > 0;
  };
  return holds(TempPlantData::ListTemp()) || holds(DoubleClickTempPlantData::ListTemp());
}

// A plot reaped by the gesture and drawn again from its record before the harvest went looks ripe;
// it is in the harvest once, or the server refuses the whole of it as reaping an empty plot.
bool FarmEvent::AwaitsReaping() const {
  const auto holds = [this](const std::vector<TempReapCls>& batch) {
    return std::ranges::count(batch, model->sid, &TempReapCls::sid) > 0;
  };
  return holds(TempReapData::ListTemp()) || holds(DoubleClickTempReapData::ListTemp());
}

// The cell picks out the one plot that the event is about. It turns ripe ahead of its record, and
// UpdateCrop then keeps it so even while the recorded end still lies in the future.
void FarmEvent::OnSpedUp(const EventObject& event) {
  if (event.Data<Vec3i>() == cellPos) SetState(CropState::Ripe);
}

void FarmEvent::ReadRecord() {
  serverData = GameApp::Resolve<IPlantDataModule>()->GetData(model->sid);
  // Without a record the two configs keep the last crop's rows, so `hasCrop` has to be asked
  // before they are trusted to describe this plot.
  if (!serverData) return;
  cropCfg = CropCfg::Instance().Get(serverData->cropCid);
  itemCfg = Item_items::Get(serverData->cropCid);
}

// With `force`, a plot that already shows a growing crop keeps its picture unless the crop has
// ripened or its record is gone; the step from seedling to growth is left to the tick.
void FarmEvent::UpdateCrop(bool force) {
  if (!serverData) {
    hasCrop = false;
    return SetState(CropState::None);
  }
  // The times alone do not take a plot out of Ripe. That needs a missing record, as above, or a
  // reset or new planting from outside.
  if (state == CropState::Ripe) return;
  CropState stage = CropState::Ripe;
  if (TimeUtil::InterVal(serverData->endTime) < 0) {
    // A plot that shows nothing yet does not wait for its tick, or it could be planted again.
    const int elapsed = TimeUtil::InterVal(serverData->startTime);
    if (state != CropState::None && (force || elapsed < 1)) return;
    // A crop of 60 seconds is still a seedling at 30 elapsed and shows growth from 31. The half is
    // taken from the configured time, not from the record's start and end.
    stage = elapsed > cropCfg->Time / 2 ? CropState::Growth : CropState::Seedling;
  }
  // Drawing the same stage again would replay the stretch and the sound.
  if (stage == state) return;
  // Set before the state, because ShowCropSprite draws nothing while `hasCrop` is false.
  hasCrop = true;
  SetState(stage);
}

// An emptied plot and a seedling change at once. Growth and ripeness stretch the plot first, swap
// the sprite between the two halves of the movement, and then let it settle at a scale of 1.
void FarmEvent::SetState(CropState next) {
  state = next;
  if (state == CropState::None) return HideCrop();
  if (state == CropState::Seedling) return ShowCropSprite();

  const auto curve = LoadCurveHolder<BuildingClickCurve>("Prefab/Curve/BuildingClickCure");
  TweenSequence(this)
      ->Append(TweenScaleY(GetNode(), curve->ScaleMax, curve->ScaleToMaxTime)
                   ->SetEase(curve->ScaleToMaxCurve))
      ->AppendCallback({this, &FarmEvent::ShowCropSprite})
      ->Append(TweenScaleY(GetNode(), 1, curve->ScaleToOriginalTime)
                   ->SetEase(curve->ScaleToOriginalCurve));
}

void FarmEvent::ShowCropSprite() {
  // It may have been reaped while the plot was stretching.
  if (!IsNoNone()) return;
  SelfSetActive(cropNode, true);
  if (cropCfg) {
    // The sprite's name ends in the number of the stage, so renumbering CropState would break the
    // link to the pictures.
    LoadSprite(GetOrAddComponent<SpriteRenderer>(cropNode),
               Format("{0}{1}", cropCfg->Sprite, static_cast<int>(state)));
  }
  PlayUISound("1041");
  SelfSetActive(_ripeParticle, state == CropState::Ripe);
}

// Leaves `state` alone, which lets Reap hide a crop and still keep the plot at Ripe.
void FarmEvent::HideCrop() {
  SelfSetActive(cropNode, false);
  SelfSetActive(_ripeParticle, false);
}

}  // namespace thornvale
