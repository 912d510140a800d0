/*
 * Reads boat paths and standing points from the pier's node tree and brings the elves in along
 * them. Init does this once, until Dispose lowers its flag, and then raises an arrival for each
 * elf the data module holds; later arrivals come by event or straight from that module. An arrival
 * passes through CreatElvesEvent to BoatCome, which sends the boat to the first point of the elf's
 * path and lets the elf walk once the boat has landed. Changes in the player's items pick the pier
 * skeleton's clip again.
 */
#include "characters/pier/elves_controller.h"

#include <limits>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "characters/pier/elves_ai_view.h"
#include "characters/pier/elves_boat.h"
#include "characters/pier/elves_data_module_impl.h"
#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "engine/base/parse.h"
#include "orders/beach_market_data_module.h"
#include "player/utility.h"
#include "protos/hero_records.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Path nodes are named "boat0" to "boat4", one for each of the five slots, counted from 0.
constexpr int kPaths = 5;

Handle<Node> PierObject() {
  const Handle<World> world = World::Current();
  return world
             ? world->GetBuildingGameObject(static_cast<int>(CConst::BuildingIds::ElvesBeggingPier))
             : Handle<Node>();
}

// Gives the slot's place data, adding it when the module has none yet. The dictionary is searched
// again after the add, because the earlier iterator marks only a failed search.
Ref<ElveLocalData> LocalOf(const Ref<protos::Elves>& elves) {
  const auto module = Injected<IElvesDataModuleImp>();
  const auto& local = module->AllElvesLocalDic();
  const auto found = local.find(elves->wayPrimaryKey);
  if (found != local.end()) return found->second;
  module->addElvesLocalDatas(elves->wayPrimaryKey, elves, {});
  const auto made = module->AllElvesLocalDic().find(elves->wayPrimaryKey);
  return made == module->AllElvesLocalDic().end() ? nullptr : made->second;
}

}  // namespace

ElvesController::ElvesController() {
  auto& bus = EventSystem::Instance();
  bus.Listen(LocalMessageType::CreatFeedElves,
             {_listener.get(), [this](const EventObject& event) {
                // An event that carries anything but an elf is ignored.
                if (event.m_eventData.Is<Ref<protos::Elves>>())
                  CreatElvesEvent(event.Data<Ref<protos::Elves>>());
              }});
  bus.Listen(LocalMessageType::ShopShip_Skin_Change, {_listener.get(), [] {}});
  bus.Listen(LocalMessageType::ITEM_CHANGED,
             {_listener.get(), [this] {
                // The item count decides which elves can be served, so both the clip and the red
                // mark may have changed.
                PlayAnimalByTask();
                RedManager::Instance().Refresh(RedConst::farm_Elves_Begging);
              }});
}

void ElvesController::FindPier() {
  beggingBuilding = PierObject();
  if (!beggingBuilding) return;
  boatsPosParentObj = beggingBuilding->FindDeep("boatPoints");
  elfPoints = beggingBuilding->FindDeep("elfPoints");
}

void ElvesController::Init() {
  if (!Utility::IsMajorCityScene()) {
    // Leaving the flag down outside the city makes the next Init there read the pier afresh.
    IsInit = false;
    return;
  }
  // The flag is raised only once the pier has an object, so a call that comes too early changes
  // nothing and a later one can still succeed.
  if (!PierObject() || IsInit) return;
  IsInit = true;
  // The order matters: the paths are read from the nodes FindPier stores, and the arrivals below
  // need those paths to find their berths.
  FindPier();
  InitBoatPosPoint();
  const auto elves = Injected<IElvesDataModuleImp>()->AllElvesList();
  Log::Debug("{0}.Init() count={1}", "ElvesController", elves.size());
  for (const auto& elf : elves) CreatElvesEvent(elf);
  InitSpinAnimal();
}

// Only the flag is lowered; the node handles and paths stay as they are until the next Init
// replaces them.
void ElvesController::Dispose() { IsInit = false; }

void ElvesController::CreatElvesEvent(const Ref<protos::Elves>& elves) {
  Log::Debug("{0}.CreatElvesEvent() wayPrimaryKey={1}, {2}", "ElvesController",
             elves->wayPrimaryKey, elves->elvesSid);
  BoatCome(elves);
}

// The elf steps off its boat once the boat has come in to the start of the elf's path.
void ElvesController::BoatCome(const Ref<protos::Elves>& elves) {
  const Ref<ElveLocalData> local = LocalOf(elves);
  if (!local) {
    return Log::Error("{0}.BoatCome() wayPrimaryKey={1}, {2}", "ElvesController",
                      elves->wayPrimaryKey, elves->elvesSid);
  }
  // The first point doubles as the boat's berth. With no path, the pier's own position stands in
  // for it.
  const std::vector<Vec3> path = GetPointListByElves(elves, false);
  const Handle<Node> pier = beggingBuilding;
  if (pier) {
    ElvesBoat111::Come(local, pier, path.empty() ? pier->Position() : path.front(),
                       {_listener.get(), [elves, pier] { ElvesAIView111::Arrive(elves, pier); }});
  }
  PlayAnimalByTask();
}

void ElvesController::BoatBack(const Ref<protos::Elves>& elves, Callback<>) {
  Injected<IElvesDataModuleImp>()->DeleteElvesEmotion(elves->wayPrimaryKey);
}

void ElvesController::PlayAnimalByTask() {
  if (!spinAnimation) return;
  // One elf that can be served is enough for "happy".
  PlayAnimal(Injected<IElvesDataModuleImp>()->GetCanCompletedOrderCount() > 0 ? "happy" : "idle");
}

void ElvesController::PlayAnimal(const std::string& animalName) {
  if (spinAnimation) spinAnimation->SetAnimation(0, animalName, true);
}

// On this island the pier's bird answers to the beach market's orders, which loop its clips
// themselves; a second voice would hold it in one clip.
void ElvesController::InitSpinAnimal() {
  if (Injected<BeachMarketDataModule>()) return;
  spinAnimation = beggingBuilding ? beggingBuilding->FindDeep<Skeleton>("spine") : nullptr;
  if (spinAnimation) PlayAnimalByTask();
}

// Each path runs from its last point to its first.
void ElvesController::InitBoatPosPoint() {
  // Emptied first, since the points are appended and a second Init would otherwise double each
  // path.
  pathpointDic.clear();
  if (!boatsPosParentObj) return;
  for (int n = 0; n < kPaths; ++n) {
    const Handle<Node> boat = boatsPosParentObj->FindDeep("boat" + std::to_string(n));
    // A missing node leaves no entry for its number, and GetPointListByElves then starts at the
    // elf's standing point.
    if (!boat) continue;
    std::vector<Vec3>& path = pathpointDic[n];
    const auto points = boat->Children();
    // Children p0, p1, p2 are stored as p2, p1, p0, so p2 is where the boat berths.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
      path.push_back((*point)->Position());
  }
}

// Joins the boat's path to a walk along the standing points, from the one nearest the path's end
// to the elf's own. The result is empty when the elf's place or its "elf" node cannot be found.
std::vector<Vec3> ElvesController::GetPointListByElves(const Ref<protos::Elves>& elves,
                                                       bool isback) {
  if (!elfPoints) FindPier();
  const Ref<ElveLocalData> local = LocalOf(elves);
  if (!local || !elfPoints) return {};
  const int end = local->elvePosId;
  if (!elfPoints->FindDeep("elf" + std::to_string(end))) return {};
  std::vector<Vec3> path;
  if (const auto found = pathpointDic.find(local->boatPosId); found != pathpointDic.end())
    path = found->second;
  // From here the standing points are taken by child index, while the check above goes by name, so
  // the children must stand in the order of their numbers.
  const auto stands = elfPoints->Children();
  int nearest = 0;
  if (!path.empty()) {
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k < std::ssize(stands); ++k) {
      const float distance = glm::distance(stands[k]->Position(), path.back());
      // The strict comparison keeps the lower index when two points are equally near.
      if (distance < best) best = distance, nearest = k;
    }
  } else {
    nearest = end;
  }
  // With nearest 4 and end 1 the walk adds 4, 3, 2, 1. When both are the same, one point is added
  // and the loop ends.
  const int step = end < nearest ? -1 : 1;
  for (int k = nearest;; k += step) {
    // An index outside the children adds no point, but the loop still steps on to its end.
    if (k >= 0 && k < std::ssize(stands)) path.push_back(stands[k]->Position());
    if (k == end) break;
  }
  if (isback) std::ranges::reverse(path);
  return path;
}

// Unlike GetPointListByElves, this does not create missing place data; an unknown elf or standing
// point gives a default Vec3.
Vec3 ElvesController::GetEndPointByElves(const Ref<protos::Elves>& elves) {
  const auto& local = Injected<IElvesDataModuleImp>()->AllElvesLocalDic();
  const auto found = local.find(elves->wayPrimaryKey);
  if (found == local.end() || !elfPoints) return {};
  const Handle<Node> stand = elfPoints->FindDeep("elf" + std::to_string(found->second->elvePosId));
  return stand ? stand->Position() : Vec3();
}

// "3,7" becomes (3, 7, 0). Text without a comma gives a default vector, and a half that does not
// parse counts as 0.
Vec3i ElvesController::StringToVec3Int(const std::string& str) {
  const auto comma = str.find(',');
  if (comma == std::string::npos) return {};
  return {TryParseInt(str.substr(0, comma)).value_or(0),
          TryParseInt(str.substr(comma + 1)).value_or(0), 0};
}

void ElvesController::BackRemoveRank(const Ref<protos::Elves>& elves) {
  // Matched by elvesSid rather than by slot; only the first match is removed, and entries without
  // an elf are passed over.
  const auto mine = std::ranges::find_if(elvesmovedataList, [&](const ElvesMoveData& data) {
    return data.elves && data.elves->elvesSid == elves->elvesSid;
  });
  if (mine != elvesmovedataList.end()) elvesmovedataList.erase(mine);
}

}  // namespace thornvale
