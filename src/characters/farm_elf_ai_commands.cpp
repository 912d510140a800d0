/*
 * Picks characters out of the controller's registry and sends them about the map: to a tapped
 * spot, to a building, or to standing room near the camera. The registry gives serial ids, which
 * CommonOf turns into components and FigureOf into scene nodes; either may come back empty, so
 * results are tested before use. Taps and camera moves go through a filter first, so that occupied
 * characters stay where they are. Spreading and first placement share one free-cell search, whose
 * answer (0, 0, 0) means that nothing was found. The two coroutines look their characters up or
 * test them again after a wait.
 */
#include <algorithm>
#include <cmath>

#include "characters/animator_controller.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_behaviours.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Build.h"
#include "tables/CharacterStatic.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/objects/daily_building_box_data_module.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr const char* kWanderTree = "RandomNormal";
constexpr int kCanClickMove = 1;
constexpr int kDefaultLeadShare = 50;
// Percentage used when the "lead_role" setting does not parse as a number.
constexpr int kFramesBetweenResets = 10;
constexpr float kHelloSeconds = 10;

// The rays of the free-cell search, in the order they are tried.
constexpr Vec2i kRays[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

// Falls back to the world's origin while there is no camera controller or main camera.
Vec3 CameraPosition() {
  const Handle<CameraController> camera = CameraController::Instance();
  const Handle<engine::Camera> main = camera ? camera->MainCamera() : nullptr;
  return main ? main->GetNode()->Position() : Vec3(0, 0, 0);
}

// Without a current world no cell counts as walkable, so callers send nobody.
bool Walkable(int sid, Vec3i cell) {
  const Handle<World> world = World::Current();
  return world && world->CheckPosWalk(sid, cell.x, cell.y);
}

// A spot where an idle character goes to stand about, away from the water's edge.
bool StandingRoom(int sid, Vec3i cell) {
  const Handle<World> world = World::Current();
  return world && world->CheckWanderWalk(sid, cell.x, cell.y);
}

bool WandersFreely(const Handle<FarmElfAI_Common>& common) {
  return common && common->Config() && common->Config()->AITree == kWanderTree;
}

}  // namespace

// Gives nothing when the tap falls on a character, busy or not, since the occupancy check runs
// before the filter. A figure also covers the cell one step up on both axes: one standing at (4,
// 4) blocks taps on (4, 4) and (5, 5).
Handle<FarmElfAI_Common> FarmElfAIController::GetNearFarmElfAi(Vec3 realWorldPosition,
                                                               Vec3i realCellPoint) const {
  // A position within about 0.00001 of the origin counts as no position.
  if (glm::dot(realWorldPosition, realWorldPosition) < 1e-10f || _modelDic.empty()) return {};
  std::vector<Handle<FarmElfAI_Common>> characters;
  for (const auto& [cid, serialId] : _modelDic) characters.push_back(CommonOf(serialId));
  for (const Handle<FarmElfAI_Common>& common : characters) {
    const Handle<FarmElf_AI> ai = common ? common->GetNode()->Get<FarmElf_AI>() : nullptr;
    if (!ai) continue;
    const Vec3i last = ai->LastCellPoint();
    if (last == realCellPoint || last + Vec3i(1, 1, 0) == realCellPoint) return {};
  }
  // One that a task's hand holds stays under the hand: sent off by a tap on the grass beside it,
  // it walked away from the player who was reaching for it.
  std::erase_if(characters, [](const Handle<FarmElfAI_Common>& common) {
    if (!common || common->IsBusy() || !common->Config()) return true;
    const Handle<FarmElf_AI> ai = common->FarmAi();
    return (ai && ai->IsHeld()) || common->Config()->CanClickMove != kCanClickMove ||
           !common->GetNode()->ActiveInTree();
  });
  if (characters.empty()) return {};
  const auto distance = [realWorldPosition](const Handle<FarmElfAI_Common>& common) {
    // Measured on x and y alone, so a difference in depth does not affect who is nearest.
    return glm::length(Vec2(common->GetNode()->Position()) - Vec2(realWorldPosition));
  };
  return *std::ranges::min_element(characters, {}, distance);
}

// The walk's target comes from the world position; realCellPoint serves only to tell whether a
// character was tapped.
void FarmElfAIController::MoveToTarget(Vec3 realWorldPosition, Vec3i realCellPoint) {
  const Vec3i target = WorldUtil::WorldPos2CellPos(realWorldPosition);
  const Handle<FarmElfAI_Common> nearest = GetNearFarmElfAi(realWorldPosition, realCellPoint);
  if (!nearest || nearest->IsBusy() || !Walkable(nearest->Sid(), target)) return;
  // The grid is told the cell last recorded for this character along with the new one; a first
  // move reports (0, 0, 0) as the previous cell.
  const auto cached = _elfTargetCache.find(nearest->Sid());
  const Vec3i previous = cached == _elfTargetCache.end() ? Vec3i(0, 0, 0) : cached->second;
  if (const Handle<World> world = World::Current())
    world->RefreshElfCellPos(nearest->Sid(), target, previous);
  _elfTargetCache[nearest->Sid()] = target;
  if (nearest->FarmAi()->StartMoveToTarget(target)) nearest->FarmAi()->LetAHoldStopTheWalk();
  if (const Handle<FarmElfAI_TapTalk> talk = nearest->GetNode()->Get<FarmElfAI_TapTalk>())
    talk->Dispose();
}

// The first character found with the box behaviour decides: its result is returned even when
// false, and later ones are not tried.
bool FarmElfAIController::TryCreateBuildingBox(Vec3 cellPos) {
  for (const auto& [cid, serialId] : _modelDic) {
    const Handle<FarmElfAI_Common> common = CommonOf(serialId);
    if (!common || !common->ElfBehaviour().contains(CConst::FarmBehaviourType::CreateBuildingBox))
      continue;
    return Injected<IDailyBuildingBoxDataModule>()->TryCreateBox(
        common->Sid(), WorldUtil::WorldPos2CellPos(cellPos));
  }
  return false;
}

// Ids are separated by '|', and a list passed in elfs overrides the building's table row. Unknown
// ids and characters at work are left out; the result keeps the list's order.
std::vector<Handle<FarmElfAI_Common>> FarmElfAIController::CheckEatAiSModule(
    int buildingid, const std::string& elfs) const {
  std::string ids = elfs;
  if (ids.empty()) {
    const Ref<Build_eatFoodElf> row = Build_eatFoodElf::Get(buildingid);
    if (!row || row->EatElf.empty()) return {};
    ids = row->EatElf;
  }
  std::vector<Handle<FarmElfAI_Common>> eaters;
  for (const std::string& piece : engine::Split(ids, '|')) {
    const int cid = engine::ParseInt(piece);
    const Handle<FarmElfAI_Common> common = GetHeroByCid(cid);
    if (common && !common->FarmAi()->IsWork()) eaters.push_back(common);
  }
  return eaters;
}

Handle<FarmElfAI_Common> FarmElfAIController::CheckEatAiModule(int buildingid) const {
  const std::vector<Handle<FarmElfAI_Common>> eaters = CheckEatAiSModule(buildingid, "");
  // The random index below needs at least one entry, as at() throws on an empty list.
  if (eaters.empty()) return {};
  return eaters.at(engine::Random::Range(0, static_cast<int>(eaters.size())));
}

void FarmElfAIController::Food(Vec3i buildingCellPosition) {
  for (const auto& [cid, serialId] : _modelDic) {
    if (const Handle<FarmElfAI_Common> common = CommonOf(serialId))
      common->FarmAi()->StartMoveToTarget(buildingCellPosition);
  }
}

// Only the eight rays are probed, not whole rings.
Vec3i FarmElfAIController::BornPositionFrom(int sid, Vec3 origin) const {
  // The start cell is tried first, then cells outward along the rays. From (4, 2), ring 2 on the
  // ray (-1, 1) probes (2, 4). Ring 0 is the start again, so the reach is _searchLayerNum - 1
  // cells.
  const Vec3i start = WorldUtil::WorldPos2CellPos(origin);
  if (StandingRoom(sid, start)) return start;
  for (int ring = 0; ring < _searchLayerNum; ++ring) {
    for (const Vec2i ray : kRays) {
      const Vec3i probe{start.x + ring * ray.x, start.y + ring * ray.y, 0};
      // Cells with a negative coordinate are passed over before the grid is asked.
      if (probe.x >= 0 && probe.y >= 0 && StandingRoom(sid, probe)) return probe;
    }
  }
  return {0, 0, 0};
}

Vec3i FarmElfAIController::CalculateBornPosition(int sid, Vec3 offset) const {
  return BornPositionFrom(sid, CameraPosition() + offset);
}

// Searches around the character's own figure, and around the camera when the sid is not registered
// or its figure is gone.
Vec3i FarmElfAIController::CalculateBornPositionWithoutCamera(int sid, Vec3 offset) const {
  const int* serialId = _npcModelDic.Find(sid);
  const Handle<Node> animal = serialId ? FigureOf(*serialId) : Handle<Node>();
  return BornPositionFrom(sid, (animal ? animal->Position() : CameraPosition()) + offset);
}

void FarmElfAIController::randomArray(std::vector<Handle<FarmElfAI_Common>>& characters) {
  // Shuffles in place from the back: each step swaps a random entry of the first n into slot n -
  // 1, which later steps leave alone.
  for (int n = static_cast<int>(characters.size()); n > 0; --n)
    std::swap(characters[engine::Random::Range(0, n)], characters[n - 1]);
}

// The "lead_role" share of the idle characters, rounded up, and never more than there are.
size_t FarmElfAIController::caculateNum(size_t idle) {
  // With 5 idle and a share of 50 this gives 2.5, so 3 go; a share of 150 gives 8, cut to 5.
  const int percentage =
      engine::TryParseInt(CommonCfg::Instance().Get("lead_role")).value_or(kDefaultLeadShare);
  return std::min(idle,
                  static_cast<size_t>(std::ceil(percentage * static_cast<double>(idle) / 100)));
}

// Only idle characters spread, and none that the player is dealing with: one sent off in the middle
// of its talk or its meal would take its food view away or outlive its bubble.
void FarmElfAIController::moveToNewPositionWhenCameraMove() {
  std::vector<Handle<FarmElfAI_Common>> idle;
  for (const auto& [cid, serialId] : _modelDic) {
    const Handle<FarmElfAI_Common> common = CommonOf(serialId);
    if (WandersFreely(common) && common->IsAtLeisure()) idle.push_back(common);
  }
  // Shuffled before the share is taken from the front, so the choice does not follow registry
  // order.
  randomArray(idle);
  const size_t count = caculateNum(idle.size());
  for (size_t i = 0; i < count; ++i) {
    // A separate offset for each walker keeps them from all searching from the same point.
    const Vec3 offset(engine::Random::Range(-2, 2), engine::Random::Range(-2, 2), 0);
    const Vec3i cell = CalculateBornPosition(idle[i]->Sid(), offset);
    if (cell != Vec3i(0, 0, 0)) idle[i]->FarmAi()->StartMoveToTarget(cell);
  }
}

void FarmElfAIController::ResetElfBornPosition() {
  // The flag is set before the coroutine starts, so a second call during its waits does nothing.
  if (isBorn) return;
  isBorn = true;
  ResetElfBornPositionOneByOne();
}

// Walks a copy of the registry, as characters may come and go between the waits.
Task<> FarmElfAIController::ResetElfBornPositionOneByOne() {
  // Keeps the controller alive across the waits.
  const Ref<FarmElfAIController> self(this);
  const std::vector<int> serialIds = _modelDic.Values();
  for (const int serialId : serialIds) {
    if (!WandersFreely(CommonOf(serialId))) continue;
    // Spaces the searches out over frames. The character may vanish meanwhile, so it is looked up
    // afresh below, and the camera's position is read anew.
    co_await WaitFrames(kFramesBetweenResets);
    // The grid knows its walkers by their characters' ids, not by their figures' serial ids.
    const Vec3i cell =
        CalculateBornPosition(CommonOf(serialId) ? CommonOf(serialId)->Sid() : 0, Vec3(0, 0, 0));
    // A search that found nothing leaves the character where it is.
    if (cell == Vec3i(0, 0, 0)) continue;
    // The figure is placed at the cell's centre at once, without walking there.
    if (const Handle<Node> figure = FigureOf(serialId))
      figure->SetPosition(SubWorld4FarmElf::GetCenterPos(cell));
  }
}

Task<> FarmElfAIController::PlayHelloAnimation(Handle<FarmElfAI_Common> character) {
  const Ref<FarmElfAIController> self(this);
  // Leaves before the behaviour is stopped, so a character without an entrance animation carries
  // on undisturbed.
  if (!character || !character->Config() || character->Config()->EnterMajorAnimation.empty())
    co_return;
  const Handle<FarmElf_AI> ai = character->FarmAi();
  ai->StartOrStopBehaviour(false);
  ai->RotateToDirection(CConst::ElfDirection::Down);
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), character->Config()->EnterMajorAnimation,
                                                false);
  // The pause is fixed, whatever the animation's length; the handle is tested afterwards because
  // the character may be gone by then.
  co_await Delay(kHelloSeconds);
  if (ai) ai->StartOrStopBehaviour(true);
}

}  // namespace thornvale
