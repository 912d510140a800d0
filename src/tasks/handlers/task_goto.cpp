// Where a task's go-to takes the player: a building on the map, the farm store, a view.
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_behaviours.h"
#include "config/farm_store_cfg.h"
#include "core/constants/c_const.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "farm/factory/factory_data_module_impl.h"
#include "farm/store/skip_farm_store_data.h"
#include "farm/store/views/farm_store_item.h"
#include "guide/arrow_helper.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "services/entities/entity_service.h"
#include "services/guide/guide_service.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/BuildingGift.h"
#include "tables/Farm.h"
#include "tables/FarmStore.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tables/MainTask.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/input/gesture_service_impl.h"
#include "world/on_tap_down.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/region_data_module.h"

namespace thornvale::task_goto {
namespace {

constexpr int kOrderBoard = 822101;
constexpr int kFireBuilding = 43050242;
constexpr int kShipOrder = 823001;
constexpr int kShipOrderOld = 823101;
constexpr int kEraBuilding = 800101;
constexpr char kFeaturesView[] = "FeaturesView";
constexpr int kBuildButton = -5;
constexpr char kGoHomeTip[] = "lxb_tiaozhuan_03";
// Before the arrow points at the ship order building the camera draws back at least this far.
constexpr float kShipOrderViewSize = 5.5f;

bool AwayFromHome() { return !Injected<IInstanceDataModule>()->ExistMajorCity(); }

// Nothing to lead to: the server checks the task against the buildings again.
bool NotFound(KindTaskHandler& handler) {
  handler.FixBuildingCheckError();
  return false;
}

bool IsPlaced(int cid) { return ArrowHelper::GetCellPosByBuildingId(cid) != Vec3i(); }

bool ArrowAtBuilding(int cid, const ArrowSetting& setting) {
  return ArrowHelper::Handle_To_Ground_Only(cid, setting, true, false);
}

bool OpenStoreOn(int cid) {
  const Ref<FarmStore_Level> row = FarmStoreCfg::Instance().GetfarmStoreByCid(cid);
  if (!row) return false;
  OpenView("FarmStoreView", SkipFarmStoreData(row->tab, cid, row));
  return true;
}

Ref<BuildingData> OwnBuilding(int cid) {
  return Injected<IBuildingDataModule>()->GetBuildingByCid(cid, false);
}

// A camera glide to the building's middle, and the building arrow there.
void GlideToBuilding(const BuildingData& building) {
  const Vec3 centre = BuildingUtils::GetBuildingCenterWorldPos(building.Cell(), building.cid);
  CameraController::Instance()->SmoothMove(
      centre, 0.5f, {kNoOwner, [centre] {
                       ArrowHelper::Handle_To_Ground_Only(centre, ArrowSetting::BuildingSetting(0),
                                                          std::nullopt, false);
                     }});
}

}  // namespace

void StopTheSwipesGlide() {
  if (const Handle<CameraController> camera = CameraController::Instance()) camera->StopMove();
}

bool ToBuilding(int cid, bool toStore) { return Skip::Helper()->SkipToBuilding(cid, toStore); }

bool Planting(KindTaskHandler&, int id) {
  Skip::Helper()->SkipFarmWithItemId(id, false);
  return true;
}

bool GetItem(KindTaskHandler& handler, int id) {
  if (Skip::Helper()->SkipWithItemId(id, true, false, false)) return true;
  return NotFound(handler);
}

bool ProcessedGoods(KindTaskHandler&, int id) {
  Skip::Helper()->SkipWithItemId(id, true, true, false);
  return true;
}

bool BuildBuilding(KindTaskHandler&, int id) {
  if (!OpenStoreOn(id))
    ArrowHelper::Handle_To_UI_Only(kFeaturesView, kBuildButton,
                                   ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool Order(KindTaskHandler&, int) {
  if (AwayFromHome()) {
    Tip::TL(kGoHomeTip);
    return false;
  }
  ArrowAtBuilding(kOrderBoard, ArrowSetting::BuildingSetting(0));
  return true;
}

// A building that should stand on the map: a ruin to repair, or one to upgrade.
bool StandingBuilding(KindTaskHandler& handler, int id) {
  const bool upgrade = handler.Kind() == TaskType::BuildingUpgrade;
  if (IsPlaced(id)) {
    if (!upgrade && id == kShipOrder)
      CameraStateHelper::ChangeMainCameraLessSize(kShipOrderViewSize);
    const ArrowSetting setting = upgrade ? ArrowSetting::DelayedTimeSetting(kArrowSeconds)
                                         : ArrowSetting::BuildingSetting(0);
    if (ArrowAtBuilding(id, setting)) return true;
    return NotFound(handler);
  }
  if (handler.Kind() == TaskType::Ruin && OpenStoreOn(id)) return true;
  if (handler.Kind() != TaskType::BuildGiftType) return NotFound(handler);
  handler.FixBuildingCheckError();
  return true;
}

bool BuildRoad(KindTaskHandler&, int) { return ViewArrow("hud_main", -1); }

bool ClickBuilding(KindTaskHandler& handler, int id) {
  return ToBuilding(id, false) || NotFound(handler);
}

// A housing ruin to repair; without one, the build button, whose store then offers the house. Only
// that second way answers true, so that only it leaves the store its hint.
bool PopulationHouse(KindTaskHandler&, int) {
  if (Skip::Helper()->SkipToPopulationHouseRuin()) return false;
  return ViewArrow(kFeaturesView, kBuildButton);
}

int HouseToBuild(const KindTaskHandler&) {
  const Ref<FarmStore_Level> row = FarmStoreNoPoepleView::GetTargetPeopleBuildingCfgData();
  return row ? row->ID : 0;
}

bool HousingRuin(KindTaskHandler&, int) { return Skip::Helper()->SkipToPopulationHouseRuin(); }

bool Feed(KindTaskHandler&, int id) {
  for (const Ref<Farm_FarmData>& row : Farm_FarmData::All()) {
    if (row->ProductGoodId != id) continue;
    ArrowAtBuilding(row->FarmId, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
    return true;
  }
  return false;
}

bool ShipOrder(KindTaskHandler&, int) {
  Ref<BuildingData> building = OwnBuilding(kShipOrder);
  if (!building) building = OwnBuilding(kShipOrderOld);
  if (!building) {
    Tip::TL("tip_no_channel_get");
    return false;
  }
  GlideToBuilding(*building);
  return true;
}

bool OffersCurrencyGoTo(const KindTaskHandler& handler) {
  const Ref<MainTask_Data> row = handler.Row();
  return row && TryParseInt(row->TargetId) == static_cast<int>(CurrencyType::Co);
}

// Coins come from the order board: the arrow there when it stands, else its store. The answer says
// whether the player was taken somewhere, so an arrow shown is not logged as a target not found,
// and a board that neither stands nor is sold is.
bool CurrencyAdd(KindTaskHandler&, int id) {
  if (id != static_cast<int>(CurrencyType::Co)) return false;
  if (IsPlaced(kOrderBoard)) {
    ArrowAtBuilding(kOrderBoard, ArrowSetting::BuildingSetting(0));
    return true;
  }
  return OpenStoreOn(kOrderBoard);
}

bool EraBuilding(KindTaskHandler&, int) { return ToBuilding(kEraBuilding, false); }

bool FireBuilding(KindTaskHandler&, int) {
  ArrowAtBuilding(kFireBuilding, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool Nowhere(KindTaskHandler&, int) { return false; }

// A glide to an elf takes about a second.
constexpr float kGlideAndArrowSeconds = kArrowSeconds + 1.5f;
// The order in which the elf and what stands about it are drawn settles a moment after the glide.
constexpr float kCoverSettles = 0.3f;

// How high above an elf's feet the bottom, middle and top of its figure stand, in world units.
constexpr float kFigureRises[] = {0.15f, 0.5f, 0.85f};
// How far from where it stands an elf looks for open grass, in cells.
constexpr int kOpenGrassReach = 3;
// The longest that an elf's step out into the open takes, in seconds.
constexpr float kLongestStepOut = 1.5f;

// Whether a bubble over the map is seen at the point, though it takes no tap: the hand lay on the
// lighthouse's clock, and a newcomer took the hand for the lighthouse's.
bool ShowsABubble(Vec2 screenPoint) {
  const auto ui = Game::UI();
  return std::ranges::any_of(
      engine::PointerDispatcher::Current().HitTest(screenPoint, engine::HitFor::Sight),
      [&ui](const engine::Hit& hit) { return hit.object && ui->LiesOnTheBubbles(hit.object); });
}

// Whether the hand below the elf's feet would lie on the interface, as on a building's bubble: the
// hand lay on the cabin's bubble, which asks for wheat as Sky does, and a newcomer told to tap the
// wheat in its bubble tapped the bubble under the hand and fed the cabin.
bool HandLiesOnTheInterface(Vec2 feetOnScreen) {
  const Rect hand = ArrowHelper::TappingHandAt(feetOnScreen);
  for (const float x : {hand.min().x, hand.center().x, hand.max().x}) {
    for (const float y : {hand.min().y, hand.center().y, hand.max().y}) {
      if (LandsOnTheInterface(Vec2(x, y)) || ShowsABubble(Vec2(x, y))) return true;
    }
  }
  return false;
}

// Whether nothing else that takes taps is drawn where the elf's figure would stand on the cell, so
// that the player sees it whole and a tap anywhere on it reaches it, and the hand below it lies on
// the island.
bool OpenFor(const Handle<Node>& walker, Vec3i cell) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return false;
  const Vec3 feet = WorldUtil::CellPos2WorldPos(cell);
  if (HandLiesOnTheInterface(Vec2(camera->WorldToScreen(feet)))) return false;
  return std::ranges::all_of(kFigureRises, [&](float rise) {
    const Vec2 point(camera->WorldToScreen(feet + Vec3(0, rise, 0)));
    if (LandsOnTheInterface(point)) return false;
    const auto taker = RegistTapDown::TakerAt(camera, point);
    return !taker || (*taker && (*taker)->GetNode() == walker);
  });
}

// The open cells about the elf that it may stand on, the nearest first. A walk may end on a cell
// that the elf may not walk on, where it gives the walk up and wanders off: sent under the clouds
// to step out, Sky gave its step up at their edge and walked on under the hand.
std::vector<Vec3i> OpenCellsAbout(FarmElf_AI& elf, Vec3i from) {
  std::vector<Vec3i> cells;
  for (int dx = -kOpenGrassReach; dx <= kOpenGrassReach; ++dx) {
    for (int dy = -kOpenGrassReach; dy <= kOpenGrassReach; ++dy) {
      const Vec3i cell = from + Vec3i(dx, dy, 0);
      if (cell != from && elf.CanWalk(cell) && OpenFor(elf.GetNode(), cell)) cells.push_back(cell);
    }
  }
  std::ranges::stable_sort(cells, {}, [from](Vec3i cell) {
    const Vec3i apart = cell - from;
    return apart.x * apart.x + apart.y * apart.y;
  });
  return cells;
}

// An elf that a hold keeps under the hand stands there for all of the hand's time: held from the
// magnifier, a slow elf that the hand met still stepping out into the open wandered off under the
// hand before it went.
void ShowTheHandOn(const Handle<Node>& walker) {
  ArrowHelper::Handle_To_Walker(walker, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  if (const auto elf = walker ? walker->Get<FarmElf_AI>() : nullptr)
    elf->ProlongTheHold(kArrowSeconds);
}

// An elf that something in front of it hides, as a tree's crown or the barn hides one behind it,
// steps out onto the nearest open grass and stands there, and the hand shows once it is there:
// shown at once, the hand pointed at the hidden elf while it stepped out, and a tap under it went
// to what stood in front. Where no open grass is near, the hand shows and the elf walks on, the
// hand following it at its feet.
void StepIntoTheOpenUnderTheHand(const Handle<Node>& walker) {
  const auto elf = walker ? walker->Get<FarmElf_AI>() : Handle<FarmElf_AI>();
  if (!elf || elf->IsBusy() || elf->IsWork()) return ShowTheHandOn(walker);
  const Vec3i from = elf->CurrentCell();
  if (OpenFor(walker, from)) return ShowTheHandOn(walker);
  // Its walk's end gives the elf back to its wandering: held again there, it stands under the hand.
  // A walk cut short, as by a tap on the elf, still leaves the hand to show a moment later.
  const auto shown = std::make_shared<bool>(false);
  const auto standUnderTheHand = [elf, walker, shown](bool arrived) {
    if (std::exchange(*shown, true)) return;
    if (arrived && elf) elf->HoldStill(kArrowSeconds);
    ShowTheHandOn(walker);
  };
  for (const Vec3i cell : OpenCellsAbout(*elf, from)) {
    if (!elf->MoveToTarget(cell, {kNoOwner, standUnderTheHand})) continue;
    Timer::OpenOneTimerWithSecond(kLongestStepOut, {kNoOwner, [standUnderTheHand](const Payload&) {
                                                      standUnderTheHand(false);
                                                    }});
    return;
  }
  ShowTheHandOn(walker);
  TapSpot spot(walker);
  spot.Now();
  if (spot.Covered()) elf->StartOrStopBehaviour(true);
}

// An idle elf stands still while the camera glides to it and the hand shows, for a newcomer to tap
// it there: walking on, it led the hand over other things and away from the player's tap. The hand
// follows it all the same, as a busy elf walks on.
void PointAtWalker(const Handle<Node>& walker) {
  if (const auto elf = walker->Get<FarmElf_AI>()) elf->HoldStill(kGlideAndArrowSeconds);
  skip_moves::GlideTo(walker->Position(), {kNoOwner, [walker] {
                                             Timer::OpenOneTimerWithSecond(
                                                 kCoverSettles,
                                                 {kNoOwner, [walker](const Payload&) {
                                                    StepIntoTheOpenUnderTheHand(walker);
                                                  }});
                                           }});
}

// The elves that ask for this task's items: the camera goes to each, and a hand points at it.
bool ElvesAsking(KindTaskHandler& handler, int) {
  const Ref<MainTask_Data> row = handler.Row();
  if (!row) return false;
  const auto entities = Injected<IEntityService>();
  for (const auto& [character, serial] : FarmElfAIController::Instance().ModelDic()) {
    const Handle<Entity> elf = entities->GetEntity(serial);
    if (!elf) continue;
    for (const Handle<FarmElfAi_AskForTask>& wish :
         elf->GetNode()->GetAllInChildren<FarmElfAi_AskForTask>(Include::Inactive)) {
      if (std::ranges::count(wish->taskIDs, row->id) == 0) continue;
      PointAtWalker(elf->GetNode());
    }
  }
  return false;
}

// The ground lock's tag cell of a region of this island: "x_y" of its coolDownTagPos.
std::optional<Vec3i> RegionTagCell(int regionId, Ref<GroundLock_tile>* row) {
  const auto found = GroundLockCfg::Instance().GetCfgDataById(
      Injected<IInstanceDataModule>()->InstanceId(), regionId);
  if (!found) return std::nullopt;
  if (row) *row = found;
  const std::vector<std::string> parts = Split(found->coolDownTagPos, '_');
  if (parts.size() != 2) return std::nullopt;
  const auto x = TryParseInt(parts[0]);
  const auto y = TryParseInt(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vec3i(*x, *y, 0);
}

bool UnlockTileMap(KindTaskHandler& handler, int id) {
  Ref<GroundLock_tile> row;
  const std::optional<Vec3i> cell = RegionTagCell(id, &row);
  if (!cell || Injected<IRegionDataModule>()->IsUnlockRegion(row->RegionId)) {
    handler.FixBuildingCheckError();
    return false;
  }
  const Vec3i at = *cell;
  CameraController::Instance()->SmoothMove(
      WorldUtil::CellPos2WorldPos(at), 0.5f,
      {kNoOwner, [at] {
         ArrowSetting setting = ArrowSetting::DelayedTimeSetting(2);
         setting.ArrowType = ArrowSetting::kBigArrow;
         const Vec3 tip = BuildingUtils::GetBuildingLockTipPoint(at);
         const bool noTip = glm::dot(tip, tip) < 1e-10f;
         const Vec3 point = noTip ? WorldUtil::CellPos2WorldPos(at) : tip;
         if (noTip) setting.SetOffset({0, 100});
         ArrowHelper::Handle_To_Ground_Only(point, setting, true, false);
       }});
  return true;
}

// The placed one of a linked group that comes last.
bool LinkBuildingRuin(KindTaskHandler&, int id) {
  const RepairChain chain = Injected<IBuildingDataModule>()->IsLinkBuilding(id);
  if (!chain.linked) return false;
  for (auto cid = chain.chain.rbegin(); cid != chain.chain.rend(); ++cid) {
    if (!IsPlaced(*cid)) continue;
    ArrowAtBuilding(*cid, ArrowSetting::BuildingSetting(0));
    return true;
  }
  Tip::T(Game::Localize("Exl_ErrorCode_NOT_FIND_OBJECT"));
  return false;
}

bool BuildingCollectRope(KindTaskHandler& handler, int id) {
  if (const Ref<BuildingData> building = OwnBuilding(id)) {
    GlideToBuilding(*building);
    return true;
  }
  if (!Skip::Helper()->SkipWithItemId(id, true, false, false)) handler.FixBuildingCheckError();
  if (handler.Kind() != TaskType::BuildingCollectRope || !handler.Row()) return true;
  for (const Ref<BuildingGift_MainCity>& gift : BuildingGift_MainCity::All()) {
    if (gift->id < 1 || gift->Reward.find(std::to_string(id)) == std::string::npos) continue;
    if (!OwnBuilding(gift->id)) handler.FixBuildingCheckError();
    break;
  }
  return true;
}

// Buildings that are placed from the player's store.
bool FromStorage(KindTaskHandler& handler, int id) {
  if (handler.Kind() == TaskType::HolidayPutBuilding) {
    OpenView("FarmStoreView", SkipFarmStoreData(CConst::Rollback(), id));
    return true;
  }
  const bool stored = Injected<IBuildingDataModule>()->HasIdleBuildings(id);
  if (DataManager::Instance().Get<ProsperityData>()->IsProsperityBuild(id)) {
    if (stored) {
      handler.FixBuildingCheckError();
      return false;
    }
    OpenView("ProsperityView", id);
    return true;
  }
  OpenView("FarmStoreView", SkipFarmStoreData(CConst::Rollback(), id));
  if (!stored) handler.FixBuildingCheckError();
  return true;
}

bool UnlockBuild(KindTaskHandler& handler, int id) {
  if (id == 0) {
    static constexpr int kTags[] = {1, 2, 4};  // Grass, stone and wood.
    const int tag = kTags[Random::Range(0, static_cast<int>(std::size(kTags)))];
    if (Skip::Helper()->SkipBuildingWithBuildingTag(tag, true, true)) return true;
    handler.FixBuildingCheckError();
    return false;
  }
  if (ArrowAtBuilding(id, ArrowSetting::BuildingSetting(0))) return true;
  Tip::TL("tip_farm_collectitem_notinscene");
  handler.FixBuildingCheckError();
  return false;
}

bool CollectType(KindTaskHandler& handler, int id) {
  if (Skip::Helper()->SkipBuildingWithBuildingTag(id, true, true)) return true;
  Tip::TL("tip_farm_collectitem_notinscene");
  handler.FixBuildingCheckError();
  return false;
}

// A navigator answer, with a re-check when it finds nothing.
bool Rechecked(KindTaskHandler& handler, bool found) {
  if (!found) handler.FixBuildingCheckError();
  return found;
}

bool FindBuilding(KindTaskHandler& handler, int id) {
  return Rechecked(handler, Skip::Helper()->SkipSimulationBuilding(id, true));
}
bool BeachItem(KindTaskHandler&, int id) { return Skip::Helper()->SkipBanchWithItemID(id, true); }
bool ItemRemove(KindTaskHandler&, int id) {
  return Skip::Helper()->SkipBuildingWithExpendID(id, true, true);
}
bool LevelUpTo(KindTaskHandler&, int id) {
  return Skip::Helper()->SkipBuildingWithBuildingID(id, true, true);
}
bool Elves(KindTaskHandler&, int) { return Skip::Helper()->SkipToElves(true); }

bool CreateItem(KindTaskHandler& handler, int id) {
  const Ref<MainTask_Data> row = handler.Row();
  if (!row) return Skip::Helper()->SkipWithItemId(id, true, true, false);
  if (const std::optional<int> item = TryParseInt(row->TargetId)) {
    FactoryDataModuleImpl::itemId() = *item;
  }
  return Skip::Helper()->SkipWithItemId(id, false, true, false);
}

// An arrow at a button of a HUD view.
bool ViewArrow(const char* view, int bind) {
  ArrowHelper::Handle_To_UI_Only(view, bind, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}
bool Elfs(KindTaskHandler&, int) { return ViewArrow(kFeaturesView, 1005); }
bool Satisfaction(KindTaskHandler&, int) {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(kArrowSeconds);
  setting.ArrowAnchor = static_cast<int>(ArrowAnchors::DirRight);
  setting.SetOffset({25, 0});
  ArrowHelper::Handle_To_UI_Only("hud_main", 1, setting);
  return true;
}
bool TaskIcon(KindTaskHandler&, int) { return ViewArrow("HudGiftAndActivityView", -100); }
bool Market(KindTaskHandler&, int) {
  if (Game::Guide()->HasGoingGuide()) return false;
  OpenView("MarketView");
  return true;
}

namespace {

constexpr char kHudViews[][16] = {"FeaturesView", "CommonView", "hud_main"};
constexpr float kArrowAfterOpening = 0.2f;

bool IsHudView(const std::string& key) {
  return std::ranges::any_of(kHudViews, [&](const char* hud) { return key == hud; });
}

void LogNotABinder(const KindTaskHandler& handler, const std::string& arg) {
  Log::Error("{0}.GotoTip() bindKey:{1} is not int type!",
             TaskKinds::Instance().HandlerName(handler.Kind()), arg);
}

// A key of two parts: the view, and a bound widget or the view's argument.
bool GoToViewWithArgument(KindTaskHandler& handler, const std::string& key, const std::string& arg,
                          const Callback<bool()>& recheck) {
  const std::optional<int> bind = TryParseInt(arg);
  const bool finishesItself = handler.Kind() == TaskType::OpenUIFinishTask;
  if (key == "HudGiftAndActivityView") {
    if (bind) return ViewArrow(key.c_str(), *bind);
    HudGiftAndActivityView::Handle_To_DuplicateBtn(arg);
    return true;
  }
  if (IsHudView(key)) {
    if (!bind) {
      LogNotABinder(handler, arg);
      return recheck();
    }
    if (key == "CommonView" && *bind == (finishesItself ? -4 : -40)) {
      finishesItself ? ArrowHelper::Handle_To_TimeLimitBtn()
                     : ArrowHelper::Handle_To_GenieWishBtn();
      return true;
    }
    return ViewArrow(key.c_str(), *bind);
  }
  if (key == "OperatingCenterView") {
    if (bind) {
      OpenView(key, static_cast<OperatingItemType>(*bind));
    } else {
      LogNotABinder(handler, arg);
      recheck();
    }
    return true;
  }
  if (!bind) {
    OpenView(key, arg);
    return true;
  }
  if (Game::UI()->IsOpened(key)) return ViewArrow(key.c_str(), *bind);
  OpenView(key);
  const std::string view = key;
  const int binder = *bind;
  DelayedCall(kArrowAfterOpening, {kNoOwner, [view, binder] { ViewArrow(view.c_str(), binder); }});
  return true;
}

}  // namespace

// The row's UIKey: a view key, and maybe "_" and one argument.
bool ViewKey(KindTaskHandler& handler, int) {
  const Ref<MainTask_Data> row = handler.Row();
  if (!row) return false;
  const std::string name = TaskKinds::Instance().HandlerName(handler.Kind());
  // Only a view that is itself the task's target asks the server to check again.
  const Callback<bool()> recheck = {kNoOwner, [&handler] {
                                      if (handler.Kind() == TaskType::OpenFrame) {
                                        handler.FixBuildingCheckError();
                                      }
                                      return false;
                                    }};
  try {
    const std::string key = Trim(row->UIKey);
    if (key.empty()) {
      Log::Error("{0}.GotoTip(): TaskId:{1}, UIKey is null or empty!", name, row->id);
      return recheck();
    }
    if (handler.Kind() == TaskType::OpenUIFinishTask && key == "TimeLimitDuplicateAwardView") {
      const auto duplicates = GameApp::Resolve<TimeLimitDuplicateDataModule>();
      duplicates->OpenTaskRewards(TimeLimitDuplicateDataModule::ShownMainInstance(), 0);
      return true;
    }
    if (handler.Kind() == TaskType::OpenUIFinishTask && key == "InstanceEntryView") {
      OpenView(key, row->TargetId);
    }
    const std::vector<std::string> parts = Split(key, '_');
    if (parts.front().empty()) {
      Log::Error("{0}.GotoTip(): TaskId:{1}, uiKey is null or empty!", name, row->id);
      return recheck();
    }
    if (parts.size() == 1) {
      if (!Game::UI()->IsOpened(parts[0])) OpenView(parts[0]);
      return true;
    }
    return GoToViewWithArgument(handler, parts[0], parts[1], recheck);
  } catch (const std::exception& error) {
    Log::Error("{0}.GotoTip() taskId:{1} error:{2}", name, row->id, error.what());
    return recheck();
  }
}

}  // namespace thornvale::task_goto

namespace thornvale {

void KindTaskHandler::TryFinish() {
  const Ref<MainTask_Data> row = Row();
  if (!row) return;
  const std::optional<int> id = TryParseInt(row->TargetId);
  const Ref<Instance_Data> island = id ? Instance_Data::Get(*id) : nullptr;
  if (island && Injected<IMainTaskModule>()->IsCompleteTask(island->FinishTask)) {
    FixBuildingCheckError();
  }
}

}  // namespace thornvale
