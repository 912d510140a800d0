// From a tap to the handler of the building's kind.

#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/taps/tap_steps.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "config/cash_cow_cfg.h"
#include "config/tile_cfg.h"
#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "net/net_response_package.h"
#include "player/utility.h"
#include "protos/factory.h"
#include "protos/flower.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Common.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "ui/screen_mask_view.h"
#include "ui/ui_service.h"
#include "world/objects/cash_cow_event.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Behaviour = CConst::BuildingTapBehaviour;

// The Common_items row whose value holds the three spacing ranges that SetBuildingRedTip splits.
constexpr int kRedTipSpacingRow = 315;
constexpr int kRenameTab = 1;

// Leaves both as they are unless the text is two numbers.
void ReadPair(const std::string& text, char separator, float& first, float& second) {
  // Parsed into a local first, so a text that fails cannot leave one of the two numbers changed.
  std::vector<float> values;
  if (!Utility::GetExcelParam(2, text, values, separator)) return;
  first = values[0];
  second = values[1];
}

void ReportTap(const std::string& button, const BuildingModel& model) {
  // A building with sid 42 and cid 1001 is reported as "42_1001".
  Game::Sdk()->ViewButtonClick("FarmScene农场", button, Format("{0}_{1}", model.sid, model.cid));
}

void ChangeNameEvent() {
  PlayNormalUIBtnSound();
  OpenView("SettingView", kRenameTab);
  Game::Sdk()->ViewButtonClick("AccountInfoView", "Rename_修改名字", "");
}

bool IsPeopleHouse(int cid) {
  const auto& houses =
      TileCfg::Instance().GetBuildingByType(static_cast<int>(CConst::BuildingType::PeopleHouse));
  return std::ranges::any_of(houses, [cid](const auto& row) { return row->ID == cid; });
}

Handle<Node> NodeOf(const Handle<BuildingEvent>& building) { return building->GetNode(); }

}  // namespace

// Fills the table that OnBuildingClickEvent looks taps up in. An entry marked `first` has the
// building's OnClick run before its answer; for the others the dispatcher leaves OnClick out, so
// the answer alone decides what the building does.
BuildingTaps::BuildingTaps() {
  using Tapped = Handle<BuildingEvent>;
  using Row = const Ground_tile&;
  constexpr Feedback first = Feedback::First;
  // An empty answer is not the same as none: a behaviour missing from the table falls to
  // DefaultEvent, while these two take the tap and do nothing.
  const Answer nothing = [](Tapped, Row) {};
  Add(Behaviour::Incubator, nothing);
  Add(Behaviour::PhotoAlbum, nothing);
  Add(Behaviour::Farm, [](Tapped building, Row) {
    BuildingManager::Instance().FarmEvent(NodeOf(building), building->cellPos, building->model);
  });
  Add(Behaviour::Account, [](Tapped building, Row) { CottageEvent(building->cellPos); }, first);
  Add(
      Behaviour::WareHouse,
      [](Tapped building, Row) {
        BuildingManager::Instance().WareHouseEvent(NodeOf(building), building->cellPos,
                                                   building->model);
      },
      first);
  Add(
      Behaviour::FarmCow,
      [](Tapped building, Row) {
        ReportTap("FarmCowBuildingClick_蜂鸟蛋屋 和 养鸡场点击", *building->model);
        BuildingManager::Instance().FarmCowEvent(NodeOf(building), building->cellPos,
                                                 building->model);
      },
      first);
  Add(Behaviour::Plant, [](Tapped building, Row) {
    ReportTap("FarmCowBuildingClick_植物建筑点击", *building->model);
    BuildingManager::Instance().FarmPlantEvent(NodeOf(building), building->cellPos,
                                               building->model);
  });
  Add(Behaviour::Guidepost, [](Tapped building, Row) { GuidepostEvent(building); }, first);
  Add(
      Behaviour::TapToTipWithouCellPos,
      [](Tapped, Row row) { GuidepostEventWithoutCellPos(row.ID); }, first);
  Add(Behaviour::GiftBuilding, [](Tapped building, Row) { GiftBuildingEvent(building); }, first);
  Add(Behaviour::ChangeName, [](Tapped, Row) { ChangeNameEvent(); });
  Add(
      Behaviour::TransmitScene,
      [](Tapped, Row row) {
        BuildingManager::Instance().TransmitSceneEvent(row.TapBehaviourParam);
      },
      first);
  // These go into the same table, so a behaviour added both here and there throws.
  AddElvesAndNamedViewTaps(*this);
}

// Each behaviour has one answer. emplace keeps the earlier entry, and the throw makes a second one
// show up while the table is being built rather than be dropped in silence.
void BuildingTaps::Add(Behaviour behaviour, Answer answer, Feedback feedback) {
  if (!_taps.emplace(behaviour, Tap{answer, feedback}).second)
    throw std::invalid_argument(
        Format("a second answer to the tap behaviour {0}", static_cast<int>(behaviour)));
}

// Null means that the behaviour has no answer of its own, upon which the caller runs DefaultEvent.
const BuildingTaps::Tap* BuildingTaps::Find(Behaviour behaviour) const {
  const auto found = _taps.find(behaviour);
  return found == _taps.end() ? nullptr : &found->second;
}

// Both limits must be above zero; otherwise the result is false and `min` and `max` keep what the
// caller put in them.
bool BuildingManager::BuildingRedTipConfig::TryGetCameraSize(float& min, float& max) const {
  if (Zoom_Min <= 0 || Zoom_Max <= 0) return false;
  min = Zoom_Min;
  max = Zoom_Max;
  return true;
}

// Takes `max` before `min`, the reverse of TryGetCameraSize; both are float references, so a swap
// would compile. 7 and 6 have ranges of their own, any smaller number shares the 2 to 5 range, and
// above 7 the result is false with both left untouched.
bool BuildingManager::BuildingRedTipConfig::TryGetCellSpacing(int number, float& max,
                                                              float& min) const {
  if (number > 7) return false;
  max = number == 7 ? range_7_max : number == 6 ? range_6_max : range_2_5_max;
  min = number == 7 ? range_7_min : number == 6 ? range_6_min : range_2_5_min;
  return true;
}

// Either row may be null, and its part of the config then stays as it was.
void BuildingManager::SetBuildingRedTip(Ref<Instance_Camera> cameraConfig,
                                        Ref<Common_items> commonConfig) {
  BuildingRedTipConfig& config = redTipConfig;
  if (cameraConfig)
    ReadPair(cameraConfig->CamereScaleElasticityRange, '|', config.Zoom_Min, config.Zoom_Max);
  if (!commonConfig) return;
  std::vector<std::string> ranges = Split(commonConfig->value, '|');
  // Brought to exactly three parts, so that the indexes below exist: a value with two ranges gets
  // an empty third, and a fourth would be dropped.
  ranges.resize(3);
  // The larger number comes first here: "3_1" gives a maximum of 3 and a minimum of 1. The
  // camera's range above is read the other way round, minimum first.
  ReadPair(ranges[0], '_', config.range_2_5_max, config.range_2_5_min);
  ReadPair(ranges[1], '_', config.range_6_max, config.range_6_min);
  ReadPair(ranges[2], '_', config.range_7_max, config.range_7_min);
}

void BuildingManager::Init() {
  BindAllEvent();
  SetBuildingRedTip(Instance_Camera::Get(static_cast<int>(CConst::MapVersion::MyCity)),
                    Common_items::Get(kRedTipSpacingRow));
}

// Events are unbound first, so that no tap or reply is handled here once the tags are released.
void BuildingManager::Dispose() {
  UnBindAllEvent();
  Injected<IRepairBuildingDataModule>()->ReleaseAllTag();
  Injected<BuildingUpdataDataModuleImp>()->ReleaseAllTag();
  feedcowviewData = nullptr;
}

void BuildingManager::BindAllEvent() {
  // Clears earlier bindings, so that calling Init again does not bind the same events twice.
  UnBindAllEvent();
  BindEvent(LocalMessageType::OnBuildingClickEvent);
  BindEvent(protos::FactoryBuildingNewGetDates_C::kId);
  BindEvent(protos::FlowerBuildingNewGetData_C::kId);
}

void BuildingManager::UnBindAllEvent() { UnBindAllEvents(); }

void BuildingManager::handleEvent(const EventObject& event) {
  // A click carries a cell and the other two events a network package, so the click has to be
  // dealt with before the data is read as a package.
  if (event.Is(LocalMessageType::OnBuildingClickEvent))
    return OnBuildingClickEvent(event.Data<Vec3i>());
  const auto package = event.Data<NetResponsePackage>();
  if (event.Is(protos::FactoryBuildingNewGetDates_C::kId)) return SeverDataHandler(package);
  // What is left is taken for the flower reply; one without that data is ignored.
  if (const auto reply = package.GetData<protos::FlowerBuildingNewGetData_S>())
    OnFlowerGetDataSuccess(reply);
}

Handle<Node> BuildingManager::GetBuildingGoByCellPos(Vec3i cell) {
  return BuildingUtils::GetBuildingGoByCellPos(cell);
}

// The world is asked for the event only when a building's node is found at the cell; otherwise the
// result is null.
Handle<BuildingEvent> BuildingManager::GetBuildingEventByCellPos(Vec3i cell) {
  return GetBuildingGoByCellPos(cell) ? World::Current()->GetBuildingEvent(cell) : nullptr;
}

Handle<BuildingEvent> BuildingManager::GetBuildingEventBySid(const std::string& sid) {
  return BuildingUtils::GetBuildingEventBySid(sid);
}
std::vector<Vec3i> BuildingManager::GetBuildingRectBySid(const std::string& sid) {
  return BuildingUtils::GetBuildingRectBySid(sid);
}

// The path of a tap: find the building at the cell, drop taps that must not be answered, read the
// Ground row of the tile, let the guide step in, then run the answer for the row's behaviour. The
// checks come before any feedback, so a dropped tap leaves the building still.
void BuildingManager::OnBuildingClickEvent(Vec3i cell) {
  Log::Debug("OnBuildingClickEvent：x:{0}  y:{1}", cell.x, cell.y);
  const Handle<BuildingEvent> building = GetBuildingEventByCellPos(cell);
  if (!building || Utility::IsOtherCityScene()) return;
  const Ref<BuildingModel> model = building->model;
  // A building still being placed, or one in upgrade, does not answer taps.
  if (model->IsBeingPlaced() || Injected<BuildingUpdataDataModuleImp>()->IsInUpgrade(model->sid))
    return;
  // The id comes from the tile map at the tapped cell, not from the model, and its row is the one
  // handed to the answer. Answers that need the row of the building's own kind fetch it
  // themselves.
  const int bid = World::Current()->GetTileId(CConst::TileMapType::Building, cell);
  const auto row = Ground_tile::Get(bid);
  // A tile id without a Ground row throws here, before the guide or an answer sees the tap.
  if (!row)
    throw std::runtime_error(Format("This building '{0}' is not exist [Ground] Excel.", bid));
  if (GuideHasLockBuilding(model)) return;

  const BuildingTaps::Tap* tap = BuildingTaps::Instance().Find(Behaviour{row->TapBehviour});
  // Returns before the feedback below, because DefaultEvent calls OnClick itself and it would
  // otherwise run twice.
  if (!tap) return DefaultEvent(building);
  if (tap->feedback == BuildingTaps::Feedback::First) building->OnClick(false);
  tap->answer(building, *row);
}

// For behaviours without an answer in the table. The checks do not exclude one another: a building
// that fits several gets each of their steps, and the gift is offered whichever of them apply.
void BuildingManager::DefaultEvent(Handle<BuildingEvent> building) {
  const Ref<BuildingModel> model = building->model;
  building->OnClick(false);
  if (isSpecialBuilding(model->cid))
    Broadcast(LocalMessageType::CC_ARIPORT_BUILDING_CLICK, model->cid);
  // The component is added by the first tap that needs it and used again by later ones.
  if (CashCowCfg::Instance().IsCashCow(model->cid))
    building->GetNode()->GetOrAdd<CashCowEvent>()->OnTap();
  if (IsPeopleHouse(model->cid))
    RedManager::Instance().Refresh(RedConst::farm_peopleHouse, model->sid);
  OfferGift(model->sid);
}

}  // namespace thornvale
