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
#include "modes/merge/merge_game_data_module.h"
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

constexpr int kRedTipSpacingRow = 315;
constexpr int kRenameTab = 1;
constexpr float kMergeGameFadeSeconds = 1;
constexpr const char* kMergeGameGuide = "MergeGame";

// The kinds that answer a tap with a squash, a sound and their name before their handler runs.
constexpr std::array kKindsWithFeedback = {
    Behaviour::Account,        Behaviour::WareHouse,     Behaviour::FarmCow,
    Behaviour::Order,          Behaviour::Airport,       Behaviour::Mine,
    Behaviour::MergeGame,      Behaviour::ShipOrder,     Behaviour::Instance,
    Behaviour::Guidepost,      Behaviour::OtherFarm,     Behaviour::Market,
    Behaviour::ActivityCenter, Behaviour::TurnTable,     Behaviour::GiftBuilding,
    Behaviour::ElvesBegging,   Behaviour::TransmitScene, Behaviour::TapToTipWithouCellPos};

// Leaves both as they are unless the text is two numbers.
void ReadPair(const std::string& text, char separator, float& first, float& second) {
  std::vector<float> values;
  if (!Utility::GetExcelParam(2, text, values, separator)) return;
  first = values[0];
  second = values[1];
}

void ReportTap(const std::string& button, const BuildingModel& model) {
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

}  // namespace

bool BuildingManager::BuildingRedTipConfig::TryGetCameraSize(float& min, float& max) const {
  if (Zoom_Min <= 0 || Zoom_Max <= 0) return false;
  min = Zoom_Min;
  max = Zoom_Max;
  return true;
}

bool BuildingManager::BuildingRedTipConfig::TryGetCellSpacing(int number, float& max,
                                                              float& min) const {
  if (number > 7) return false;
  max = number == 7 ? range_7_max : number == 6 ? range_6_max : range_2_5_max;
  min = number == 7 ? range_7_min : number == 6 ? range_6_min : range_2_5_min;
  return true;
}

void BuildingManager::SetBuildingRedTip(Ref<Instance_Camera> cameraConfig,
                                        Ref<Common_items> commonConfig) {
  BuildingRedTipConfig& config = redTipConfig;
  if (cameraConfig)
    ReadPair(cameraConfig->CamereScaleElasticityRange, '|', config.Zoom_Min, config.Zoom_Max);
  if (!commonConfig) return;
  std::vector<std::string> ranges = Split(commonConfig->value, '|');
  ranges.resize(3);
  ReadPair(ranges[0], '_', config.range_2_5_max, config.range_2_5_min);
  ReadPair(ranges[1], '_', config.range_6_max, config.range_6_min);
  ReadPair(ranges[2], '_', config.range_7_max, config.range_7_min);
}

void BuildingManager::Init() {
  BindAllEvent();
  SetBuildingRedTip(Instance_Camera::Get(static_cast<int>(CConst::MapVersion::MyCity)),
                    Common_items::Get(kRedTipSpacingRow));
}

void BuildingManager::Dispose() {
  UnBindAllEvent();
  Injected<IRepairBuildingDataModule>()->ReleaseAllTag();
  Injected<BuildingUpdataDataModuleImp>()->ReleaseAllTag();
  feedcowviewData = nullptr;
}

void BuildingManager::BindAllEvent() {
  UnBindAllEvent();
  BindEvent(LocalMessageType::OnBuildingClickEvent);
  BindEvent(protos::FactoryBuildingNewGetDates_C::kId);
  BindEvent(protos::FlowerBuildingNewGetData_C::kId);
}

void BuildingManager::UnBindAllEvent() { UnBindAllEvents(); }

void BuildingManager::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::OnBuildingClickEvent))
    return OnBuildingClickEvent(event.Data<Vec3i>());
  const auto package = event.Data<NetResponsePackage>();
  if (event.Is(protos::FactoryBuildingNewGetDates_C::kId)) return SeverDataHandler(package);
  if (const auto reply = package.GetData<protos::FlowerBuildingNewGetData_S>())
    OnFlowerGetDataSuccess(reply);
}

Handle<Node> BuildingManager::GetBuildingGoByCellPos(Vec3i cell) {
  return BuildingUtils::GetBuildingGoByCellPos(cell);
}

Handle<BuildingEvent> BuildingManager::GetBuildingEventByCellPos(Vec3i cell) {
  return GetBuildingGoByCellPos(cell) ? World::Current()->GetBuildingEvent(cell) : nullptr;
}

Handle<BuildingEvent> BuildingManager::GetBuildingEventBySid(const std::string& sid) {
  return BuildingUtils::GetBuildingEventBySid(sid);
}
std::vector<Vec3i> BuildingManager::GetBuildingRectBySid(const std::string& sid) {
  return BuildingUtils::GetBuildingRectBySid(sid);
}

void BuildingManager::OnBuildingClickEvent(Vec3i cell) {
  Log::Debug("OnBuildingClickEvent：x:{0}  y:{1}", cell.x, cell.y);
  const Handle<BuildingEvent> building = GetBuildingEventByCellPos(cell);
  if (!building || Utility::IsOtherCityScene()) return;
  const Ref<BuildingModel> model = building->model;
  if (model->IsBeingPlaced() || Injected<BuildingUpdataDataModuleImp>()->IsInUpgrade(model->sid))
    return;
  const int bid = World::Current()->GetTileId(CConst::TileMapType::Building, cell);
  const auto row = Ground_tile::Get(bid);
  if (!row)
    throw std::runtime_error(Format("This building '{0}' is not exist [Ground] Excel.", bid));
  if (GuideHasLockBuilding(model)) return;

  if (std::ranges::count(kKindsWithFeedback, Behaviour{row->TapBehviour}) > 0)
    building->OnClick(false);
  Dispatch(building, *row);
}

void BuildingManager::Dispatch(Handle<BuildingEvent> building, const Ground_tile& row) {
  const Ref<BuildingModel> model = building->model;
  const Vec3i cell = building->cellPos;
  switch (Behaviour{row.TapBehviour}) {
    case Behaviour::Incubator:
    case Behaviour::PhotoAlbum:
      return;
    case Behaviour::OtherFarm:
      return VisitEntranceEvent(building);
    case Behaviour::Mail:
      OpenView("MailView");
      return;
    case Behaviour::Farm:
      return FarmEvent(building->GetNode(), cell, model);
    case Behaviour::Account:
      return CottageEvent(cell);
    case Behaviour::WareHouse:
      return WareHouseEvent(building->GetNode(), cell, model);
    case Behaviour::FarmCow:
      ReportTap("FarmCowBuildingClick_蜂鸟蛋屋 和 养鸡场点击", *model);
      return FarmCowEvent(building->GetNode(), cell, model);
    case Behaviour::Plant:
      ReportTap("FarmCowBuildingClick_植物建筑点击", *model);
      return FarmPlantEvent(building->GetNode(), cell, model);
    case Behaviour::Order:
      PierEvent(building);
      return;
    case Behaviour::Explore:
      return ExploreEvent(building);
    case Behaviour::Airport:
      return AirportTapEvent(building);
    case Behaviour::Mine:
      return MineEvent(building);
    case Behaviour::MergeGame:
      return MergeGameEvent();
    case Behaviour::ShipOrder:
      return LightHouseEvent(building);
    case Behaviour::Instance:
      return InstanceEvent(building);
    case Behaviour::Guidepost:
      return GuidepostEvent(building);
    case Behaviour::TapToTipWithouCellPos:
      return GuidepostEventWithoutCellPos(row.ID);
    case Behaviour::Market:
      return MarketFarmEvent(building);
    case Behaviour::GiftBuilding:
      return GiftBuildingEvent(building);
    case Behaviour::ElvesBegging:
      return ElvesBeggingEvent(building);
    case Behaviour::ChangeName:
      return ChangeNameEvent();
    case Behaviour::TransmitScene:
      return TransmitSceneEvent(row.TapBehaviourParam);
    default:
      if (!ActivityBuildingEvent(building)) DefaultEvent(building);
  }
}

void BuildingManager::DefaultEvent(Handle<BuildingEvent> building) {
  const Ref<BuildingModel> model = building->model;
  building->OnClick(false);
  if (isSpecialBuilding(model->cid))
    Broadcast(LocalMessageType::CC_ARIPORT_BUILDING_CLICK, model->cid);
  if (CashCowCfg::Instance().IsCashCow(model->cid))
    building->GetNode()->GetOrAdd<CashCowEvent>()->OnTap();
  if (IsPeopleHouse(model->cid))
    RedManager::Instance().Refresh(RedConst::farm_peopleHouse, model->sid);
  OfferGift(model->sid);
}

void BuildingManager::MergeGameEvent() {
  if (std::exchange(isReqMergeGame, true)) return;
  Injected<IMergeGameDataModule>()->TryGetRunningMergeGame(
      {this, &BuildingManager::OnMergeGameKnown}, {this, [this] { isReqMergeGame = false; }});
}

void BuildingManager::OnMergeGameKnown() {
  if (Injected<IMergeGameDataModule>()->IsExistMapData()) {
    Injected<IGestureService>()->LockScreen(LockType::All);
    OpenView("ScreenMaskView", ScreenMaskParam{false, kMergeGameFadeSeconds});
    Timer::OpenOneTimerWithSecond(kMergeGameFadeSeconds,
                                  {this, [this] {
                                     isReqMergeGame = false;
                                     GameApp::Instance()->activeState(ClientState::STATE_MergeGame);
                                   }});
    return;
  }
  isReqMergeGame = false;
  if (!Game::Guide()->HasGoingGuide() || Game::Guide()->CheckGuideIsCompleted(kMergeGameGuide)) {
    QueueView("MergeGameEntranceView");
  } else if (RunningGuideGroup() == kMergeGameGuide) {
    OpenView("MergeGameEntranceView");
  }
}

}  // namespace thornvale
