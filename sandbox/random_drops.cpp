// Things that the server drops on open ground of the home island now and then: a bush to collect
// on its clock, and weeds on the clock that it tells of in its updates.
#include "protos/login_data.h"
#include "protos/map_objects.h"
#include "protos/map_records.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kCollectionType = 1;
constexpr int kCollectable = 860003;
constexpr int kDropped = 860004;
constexpr int kOpenGround = 0;  // The big region of ground that is open from the start.
constexpr int64_t kCollectionEvery = 20 * 60 * 1000;
constexpr int64_t kDropEvery = 30 * 60 * 1000;

struct RandomDrops {
  static constexpr char kName[] = "random_drops";
  std::map<int, int64_t> collectionDue;
  int64_t dropDue = 0;

  void Fields(auto& visit) {
    visit("collectionDue", collectionDue);
    visit("dropDue", dropDue);
  }
};

int64_t& CollectionDue(Player& player, int type) {
  return player.Part<RandomDrops>()
      .collectionDue.try_emplace(type, player.Now() + kCollectionEvery)
      .first->second;
}

bool IsDue(Player& player, int64_t due) { return player.Now() + 1000 >= due; }

// The client tests the cell that the server picked before it asks to keep the drop there, but the
// island may have changed since the server saw it free, and the layout is the server's to keep: a
// drop lands only on the home island where the server sees it may stand, and a cell taken since
// is answered as one that the client found taken.
bool MayLand(Player& player, int cid, bool clientSawItFree, int x, int y) {
  return clientSawItFree && Profile(player).instanceId == kHomeIsland &&
         IsFreeGroundToBuildOn(player, cid, x, y, false);
}

Ref<protos::PVection3> Pick(Player& player, const std::vector<Ref<protos::PVection3>>& grids) {
  if (grids.empty()) return nullptr;
  return grids.at(player.Roll(0, int(grids.size()) - 1));
}

std::vector<Ref<protos::RandomDropTimeBean>> Times(Player& player) {
  const auto bean = MakeRef<protos::RandomDropTimeBean>();
  bean->type = kCollectionType;
  bean->time = CollectionDue(player, kCollectionType);
  return {bean};
}

void ListTimes(Player& player, const protos::GetRandomDropTime_C&,
               protos::GetRandomDropTime_S& reply) {
  reply.timeBean = Times(player);
}

void TellAtLogin(Player& player, LoginData& login) {
  login.batch.timeDataBean->getRandomDropTime = MakeRef<protos::GetRandomDropTime_S>();
  login.batch.timeDataBean->getRandomDropTime->timeBean = Times(player);
}

void CollectionInfo(Player& player, const protos::GetRandomCollectionBuildingInfo_C& request,
                    protos::GetRandomCollectionBuildingInfo_S& reply) {
  reply.dropType = request.dropType;
  reply.buildingCid = kCollectable;
  reply.bigRegionId = kOpenGround;
  reply.dropTime = IsDue(player, CollectionDue(player, request.dropType)) ? 0 : -1;
}

void CollectionPlace(Player& player, const protos::GetRandomCollectionBuildingXY_C& request,
                     protos::GetRandomCollectionBuildingXY_S& reply) {
  reply.dropType = request.dropType;
  reply.buildingCid = request.buildingCid;
  reply.groupId = request.groupId;
  int64_t& due = CollectionDue(player, request.dropType);
  const auto cell = IsDue(player, due) ? Pick(player, request.emptyGrids) : nullptr;
  if (!cell) {
    if (IsDue(player, due)) due = player.Now() + kCollectionEvery;
    reply.dropTime = due;
    return;
  }
  reply.x = int(cell->x);
  reply.y = int(cell->y);
}

void CollectionSave(Player& player, const protos::CanSaveCollectionToDB_C& request,
                    protos::CanSaveCollectionToDB_S& reply) {
  int64_t& due = CollectionDue(player, request.dropType);
  reply.dropType = request.dropType;
  reply.groupId = request.groupId;
  if (IsDue(player, due) && MayLand(player, kCollectable, request.isSave, request.x, request.y)) {
    AddBuilding(player, kCollectable, request.x, request.y);
    reply.x = request.x;
    reply.y = request.y;
    reply.isRefresh = true;
  }
  due = player.Now() + kCollectionEvery;
  reply.dropTime = due;
}

void TellDropClock(Player& player, IslandData& island) {
  if (island.instanceId != kHomeIsland) return;
  int64_t& due = player.Part<RandomDrops>().dropDue;
  if (due == 0) due = player.Now() + kDropEvery;
  player.updates->dropBuildings = MakeRef<protos::RandomDropBuildings>();
  player.updates->dropBuildings->time = due;
}

void DropInfo(Player& player, const protos::GetRandomDropBuilding_C&,
              protos::GetRandomDropBuilding_S& reply) {
  reply.buildingCid = IsDue(player, player.Part<RandomDrops>().dropDue) ? kDropped : 0;
  reply.bigRegionId = kOpenGround;
}

void DropPlace(Player& player, const protos::GetRandomDropBuildingXY_C& request,
               protos::GetRandomDropBuildingXY_S& reply) {
  const auto cell = request.buildingCid != 0 ? Pick(player, request.emptyGrids) : nullptr;
  if (!cell) return;
  reply.x = int(cell->x);
  reply.y = int(cell->y);
  reply.buildingCid = request.buildingCid;
  reply.groupId = request.groupId;
}

void DropSave(Player& player, const protos::CanSaveToDB_C& request, protos::CanSaveToDB_S& reply) {
  RandomDrops& drops = player.Part<RandomDrops>();
  if (!IsDue(player, drops.dropDue) ||
      !MayLand(player, kDropped, request.isSave, request.x, request.y))
    return;
  AddBuilding(player, kDropped, request.x, request.y);
  reply.x = request.x;
  reply.y = request.y;
  reply.isSave = true;
  drops.dropDue = player.Now() + kDropEvery;
  player.updates->dropBuildings = MakeRef<protos::RandomDropBuildings>();
  player.updates->dropBuildings->time = drops.dropDue;
}

const Feature kRandomDrops("random_drops", [](Registry& registry) {
  registry.On(TellAtLogin);
  registry.On(TellDropClock);
  registry.Route(ListTimes);
  registry.Route(CollectionInfo);
  registry.Route(CollectionPlace);
  registry.Route(CollectionSave);
  registry.Route(DropInfo);
  registry.Route(DropPlace);
  registry.Route(DropSave);
});

}  // namespace
}  // namespace sandbox
