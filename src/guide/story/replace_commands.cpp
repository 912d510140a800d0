/*
 * Plays the scene commands that swap buildings and lay roads on the island. ReplaceCmd::Enter
 * works out the effect's path, and the OnEnter of each command starts a routine that runs every
 * group after its own delay and then waits for the longest delay plus waitTime. Buildings are
 * placed through World as each group comes up, and their satisfaction is summed for one display at
 * the end. Roads are laid first and then sent to the server as one batch. Continue lets the
 * scene's block go on, so each way out of a routine has to consider it.
 */
#include "guide/story/replace_commands.h"

#include <algorithm>
#include <set>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "core/game.h"
#include "core/log.h"
#include "edit/temp_tile_data.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "util/string_extension.h"
#include "util/tools.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kAlwaysTurned = 52017259;
constexpr float kEffectSeconds = 3;
constexpr float kAfterEndSeconds = 0.5f;

// Turns "_Resources/Prefab/Effect" into "Prefab/Effect": the first erase leaves "/Prefab/Effect",
// and the loop takes the slash off. The first erase goes by length alone, so the constant must
// begin with that folder.
std::string EffectFolder() {
  std::string folder = ReplaceCmd::SPrefabEffectPath;
  folder.erase(0, std::string_view("_Resources").size());
  while (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
  return folder;
}

// Every group's delay, or none when one cannot be read (which is logged).
std::optional<std::vector<float>> ReadDelays(const std::vector<ReplaceCmd::Group>& groups) {
  // Holds one delay per group in the same order, so Lay can use one index for both.
  std::vector<float> delays;
  for (const ReplaceCmd::Group& group : groups) {
    const std::optional<float> delay = TryToFloat(group.delayTime);
    if (!delay) {
      Log::Error("DelayTime error. Message:" + group.delayTime);
      return std::nullopt;
    }
    delays.push_back(*delay);
  }
  return delays;
}

}  // namespace

void ReplaceCmd::Enter() {
  // Set before OnEnter, because SpawnEffect reads it once the groups run.
  RealEffectPath = EffectFolder() + "/" + effectPath;
  OnEnter(ParseAllReplaceBuilding());
}

bool ReplaceCmd::HasGroups() {
  if (!groups.empty()) return true;
  Continue();
  Log::Error("ReplaceCmd. Message:group is null!");
  return false;
}

std::string ReplaceCmd::ParseAllReplaceBuilding() {
  if (!HasGroups()) return {};
  std::vector<std::string> cells;
  std::set<std::string> seen;
  for (const Group& group : groups) {
    for (const Vector4Int& grid : group.grids) {
      // A grid (3, 4, 10, 1) gives "3_4_10_1", and two grids give a text such as
      // "3_4_10_1|5_4_10_0".
      std::string cell = Format("{0}_{1}_{2}_{3}", grid.x, grid.y, grid.z, grid.w);
      if (!seen.insert(cell).second) {
        Continue();
        Log::Error(Format("Already Grid. x:{0}  y:{1}", grid.x, grid.y));
        return {};
      }
      cells.push_back(std::move(cell));
    }
  }
  return Join(cells, "|");
}

bool ReplaceCmd::CheckSync() {
  if (!HasGroups()) return false;
  return std::ranges::any_of(groups, [](const Group& group) {
    return std::ranges::any_of(
        group.grids, [](const Vector4Int& grid) { return grid.SYNC == OptionType::SYNC; });
  });
}

void ReplaceCmd::SyncCellPos(int x, int y, int cid, int turn) {
  if (!HasGroups()) return;
  const bool standing =
      static_cast<bool>(GameApp::Resolve<IBuildingDataModule>()->GetBuilding(Vec3i(x, y, 0)));
  for (Group& group : groups) {
    for (Vector4Int& grid : group.grids) {
      if (grid.SYNC != OptionType::SYNC) continue;
      grid.x = x;
      grid.y = y;
      // With no building on the cell, the entry takes the new position but keeps its old z and w.
      if (standing) {
        grid.z = cid;
        grid.w = turn;
      } else {
        Tip::T("建筑获取失败");
      }
      // The mark goes in both cases, so the next picked cell does not move this entry again.
      grid.SYNC = OptionType::NO;
    }
  }
}

// Sets the id on every entry, marked or not.
void ReplaceCmd::SyncItemId(int itemId) {
  if (!HasGroups()) return;
  for (Group& group : groups) {
    for (Vector4Int& grid : group.grids) grid.z = itemId;
  }
}

void ReplaceCmd::SyncEffect(const std::string& name) {
  if (!name.empty()) effectPath = name;
}

void ReplaceCmd::SpawnEffect(int x, int y) {
  ShowParticleEntity(RealEffectPath, WorldUtil::CellPos2WorldPos(Vec3i(x, y, 0)), kEffectSeconds);
}

void ReplaceBuildingCmd::OnEnter(const std::string&) { StartRoutine(Replace()); }

// Cell (0, 0) stands for no cell, and places nothing.
std::vector<ReplaceBuildingCmd::Info> ReplaceBuildingCmd::createSimulatorBuildingInfo() const {
  std::vector<Info> infos;
  for (const Group& group : groups) {
    for (const Vector4Int& grid : group.grids) {
      // For example (5, 2, 12, 1) keeps id 12, while (0, 0, 12, 1) gets id 0, and ReplaceBuilding
      // returns on an id below 1 before it places anything.
      infos.push_back({grid.x, grid.y, grid.x == 0 && grid.y == 0 ? 0 : grid.z, grid.w, {}});
    }
  }
  return infos;
}

// Keyed by x and y alone, whatever building is named; emplace keeps the first entry of a position.
ReplaceBuildingCmd::Index ReplaceBuildingCmd::CreateIndex(const std::vector<Info>& infos) {
  Index map;
  for (const Info& info : infos) {
    if (!map.emplace(std::pair(info.x, info.y), info).second) {
      Continue();
      Log::Error(Format("Already Grid. x:{0}  y:{1} id:{2}", info.x, info.y, info.cid));
      return map;
    }
  }
  return map;
}

Task<> ReplaceBuildingCmd::Replace() {
  // The totals start over, so a command entered again does not show the satisfaction of its
  // previous run.
  _appendSatisfaction = 0;
  _allBuildingPosition.clear();
  const std::vector<Info> infos = createSimulatorBuildingInfo();
  // When the scene does not wait, its block goes on here and the replacing continues beside it.
  if (!isWaitEnd) Continue();
  const Index map = CreateIndex(infos);
  if (map.empty()) {
    if (isWaitEnd) Continue();
    co_return;
  }
  float longest = 0;
  for (const Group& group : groups) {
    const std::optional<float> delay = TryToFloat(group.delayTime);
    if (!delay) {
      Continue();
      Log::Error("DelayTime error. Message:" + group.delayTime);
      break;
    }
    longest = std::max(longest, *delay);
    // The routine takes its grids and index by value, so they stay valid across its waits, and
    // each group works on its own copy of the index.
    StartRoutine(ReplaceBuilding(*delay, group.grids, map));
  }
  // With delays "0.5" and "2" and a waitTime of 1, longest is 2 and this waits 3 seconds.
  co_await Delay(longest + waitTime);
  // Has no owner and uses global services only, so it does not depend on this command still being
  // there.
  DelayedCall(kAfterEndSeconds,
              {kNoOwner, [] {
                 Game::Event().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding);
                 RequestData::RequestGiftBuildingInfo(
                     GameApp::Resolve<IInstanceDataModule>()->InstanceId());
               }});
  if (isWaitEnd) Continue();
  ShowSatisfaction();
}

Task<> ReplaceBuildingCmd::ReplaceBuilding(float delayTime, std::vector<Vector4Int> grids,
                                           Index map) {
  if (delayTime > 0) {
    co_await Delay(delayTime);
  } else {
    // Even a group without delay waits for a frame, so it does not place its buildings during the
    // start of the routine.
    co_await NextFrame();
  }
  // Past the wait, the try in StoryCommand::OnEnter no longer covers this code, so errors are
  // logged here. The rest of this group is then skipped.
  try {
    for (const Vector4Int& grid : grids) ReplaceBuilding(grid.x, grid.y, map);
  } catch (const std::exception& error) {
    Log::Error(ErrorPrefix() + error.what());
  }
}

void ReplaceBuildingCmd::ReplaceBuilding(int x, int y, Index& map) {
  const auto found = map.find({x, y});
  if (found == map.end()) return;
  Info& info = found->second;
  const Handle<World> world = World::Current();
  const Vec3i cell(x, y, 0);
  // The sid is read before OnRecoveryBuilding deals with the standing building, and is passed on
  // to the new one. On an empty cell it stays empty.
  if (const auto standing = world->GetBuildingEvent(cell)) info.sid = standing->Sid;
  world->OnRecoveryBuilding(cell, info.cid > 0);
  if (info.cid < 1) return;
  const Ref<Ground_tile> row = Ground_tile::Get(info.cid);
  if (!row) return;
  Log::Warning("sid:{0}", info.cid);
  // This one id is placed turned whatever its entry says.
  const bool turned = info.cid == kAlwaysTurned || info.isTurn > 0;
  world->SetBuildingTileByManual(info.sid, row, cell, turned, true);
  // Rows that bring no satisfaction are left out of the positions too, so they do not shift the
  // centre where the drop appears.
  if (row->Satisfaction > 0) {
    _appendSatisfaction += row->Satisfaction;
    _allBuildingPosition.push_back(WorldUtil::CellPos2WorldPos(cell));
  }
  SpawnEffect(x, y);
}

// A display only: the satisfaction itself comes with the island's data.
void ReplaceBuildingCmd::ShowSatisfaction() const {
  if (_appendSatisfaction <= 0) return;
  DropSetting drop(CurrencyType::Satisfaction, _appendSatisfaction);
  DropHelper::Drop(drop.From(Tools::GetCenterPoint(_allBuildingPosition), PosType::World), {});
}

void ReplaceRoadCmd::OnEnter(const std::string&) { StartRoutine(Lay()); }

// Clearing the world is the signal to stop: Lay, ReplaceRoad and Saved test it when they resume.
void ReplaceRoadCmd::OnExit() { _world = {}; }

// The delays are all read before any road is laid: a scene that stopped at a bad one would leave
// roads on the island that are never saved.
Task<> ReplaceRoadCmd::Lay() {
  try {
    TempTileData::Ready();
    _world = World::Current();
    const std::optional<std::vector<float>> delays = ReadDelays(groups);
    if (!delays) {
      Continue();
      co_return;
    }
    for (size_t at = 0; at < groups.size(); ++at) {
      StartRoutine(ReplaceRoad(delays->at(at), groups[at].grids));
    }
    float longest = 0;
    for (const float delay : *delays) longest = std::max(longest, delay);
    // Waits until the last group's delay and the extra time are over, so that the batch is sent
    // after the groups have had their turn.
    co_await Delay(longest + waitTime);
    if (!_world) co_return;
    // A refused batch stays on the island, waiting to be saved, as in the edit mode; the scene
    // goes on either way.
    TempTileData::UpdateToServer({this, &ReplaceRoadCmd::Saved}, {this, &ReplaceRoadCmd::Continue});
  } catch (const std::exception& error) {
    Log::Error(ErrorPrefix() + error.what());
    Continue();
  }
}

Task<> ReplaceRoadCmd::ReplaceRoad(float delayTime, std::vector<Vector4Int> grids) {
  if (delayTime > 0) co_await Delay(delayTime);
  try {
    for (const Vector4Int& grid : grids) {
      // Tested after the delay and before each tile, since OnExit may have cleared the world in
      // the meantime.
      if (!_world) co_return;
      // For roads, z is the tile's id; w is not read.
      const Ref<Ground_tile> row = Ground_tile::Get(grid.z);
      if (!row) co_return;
      SpawnEffect(grid.x, grid.y);
      _world->SetRoadTile(row, Vec3i(grid.x, grid.y, 0));
    }
  } catch (const std::exception& error) {
    Log::Error(ErrorPrefix() + error.what());
  }
}

// The simulated grid is cleared on a successful save only; a refused one goes straight to
// Continue.
void ReplaceRoadCmd::Saved() {
  if (_world) _world->ClearSimGrid();
  Continue();
}

}  // namespace thornvale
