// Making building items from blueprints: the making uses the blueprint and its materials, takes
// its time, and the item is collected after.
#include "tables/Blueprint.h"
#include "engine/base/text.h"
#include "protos/farm.h"
#include "protos/map_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

using Row = thornvale::Blueprint_buliding;
using Record = Ref<protos::BluePrint>;

constexpr int kCreate = 1;
constexpr int kCollect = 2;

// Holds the makings in progress, at most one for each blueprint row; Collect removes the record.
struct BluePrints {
  static constexpr char kName[] = "blueprints";
  std::map<int, Record> byCid;

  void Fields(auto& visit) { visit("byCid", byCid); }
};

// The blueprint itself is the first material. For row 7 with "101_5|102_3" the price is one of
// item 7, five of 101 and three of 102.
Assets MaterialsOf(const Row& row) {
  Assets materials{Items(row.Id, 1)};
  for (const auto& entry : engine::Split(row.itemExpends, '|')) {
    const auto parts = engine::Split(entry, '_');
    if (parts.size() < 2) continue;
    const Asset material = Items(std::stoi(parts[0]), std::stoi(parts[1]));
    // An entry with a zero id or number, such as "0_0", adds nothing to the price.
    if (material.cid != 0 && material.num != 0) materials.push_back(material);
  }
  return materials;
}

void Create(Player& player, const Row& row) {
  auto& records = player.Part<BluePrints>().byCid;
  // Checked before Pay, so a second request for the same blueprint costs nothing and cannot
  // overwrite the running start time.
  Require(!records.contains(row.Id), kBadRequest, "being made already");
  Pay(player, MaterialsOf(row));
  auto record = MakeRef<protos::BluePrint>();
  record->cid = row.Id;
  record->createTime = static_cast<int>(player.NowSeconds());
  records[row.Id] = record;
  player.updates->blueprint.push_back(record);
}

void Collect(Player& player, const Row& row) {
  auto& records = player.Part<BluePrints>().byCid;
  const auto found = records.find(row.Id);
  Require(found != records.end(), kBadRequest, "nothing is being made");
  // Both times are in seconds: a making begun at 1000 with a time of 60 can be collected from 1060
  // on.
  Require(player.NowSeconds() >= found->second->createTime + row.time, kBadRequest, "not made yet");
  // Erasing the record means that a repeated request finds nothing to collect, and the same
  // blueprint can be made again.
  records.erase(found);
  Grant(player, Items(row.itemid, 1));
  player.removes->blueprint.push_back(row.Id);
}

void Handle(Player& player, const protos::BluePrintHandle_C& request, protos::BluePrintHandle_S&) {
  const auto row = player.Row<Row>(request.cid);
  // With other states refused here, whatever is not kCreate below must be kCollect.
  Require(request.state == kCreate || request.state == kCollect, kBadRequest, "unknown state");
  if (request.state == kCreate) return Create(player, *row);
  Collect(player, *row);
}

// Finished makings are sent too, since they stay in the records until collected.
void ShowBluePrints(Player& player, Login&) {
  for (const auto& [cid, record] : player.Part<BluePrints>().byCid)
    player.updates->blueprint.push_back(record);
}

const Feature kBluePrints("blueprints", [](Registry& registry) {
  registry.Route(Handle);
  registry.On(ShowBluePrints);
});

}  // namespace
}  // namespace sandbox
