// The box that a farm elf drops on a free cell of the home island, once in a while.
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/elves.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/DailyBuildingBox.h"

namespace sandbox {
namespace {

struct DailyBox {
  static constexpr char kName[] = "daily_box";
  int64_t nextAt = 0;  // Milliseconds; no box before then.

  void Fields(auto& visit) { visit("nextAt", nextAt); }
};

Ref<thornvale::DailyBuildingBox_Data> RowFor(Player& player, int level) {
  for (const auto& row : player.Rows<thornvale::DailyBuildingBox_Data>()) {
    if (row->LevelMin <= level && level <= row->LevelMax) return row;
  }
  return nullptr;
}

void CreateBox(Player& player, const protos::TryCreateBuildingBox_C& request,
               protos::TryCreateBuildingBox_S& reply) {
  DailyBox& box = player.Part<DailyBox>();
  Require(Profile(player).instanceId == kHomeIsland, kBadRequest, "boxes fall on the home island");
  Require(player.Now() >= box.nextAt, kBadRequest, "the next box is not due yet");
  const auto row = RowFor(player, Profile(player).level);
  Require(row != nullptr, kBadRequest, "no box for this level");
  const std::vector<std::string> kinds = engine::Split(row->RandomBox, '|');
  const int cid = engine::ParseInt(kinds.at(player.Roll(0, int(kinds.size()) - 1)));
  RequireFreeGroundToBuildOn(player, cid, request.x, request.y, false);
  const Building building = AddBuilding(player, cid, request.x, request.y);
  const int64_t wait = int64_t(row->CountDown * 1000);
  box.nextAt = player.Now() + wait;
  reply.x = request.x;
  reply.y = request.y;
  reply.sid = request.sid;
  reply.buildingId = building->sid;
  reply.buildingCid = cid;
  // The client waits for the seconds from this moment to now.
  reply.countDownTime = (player.Now() - wait) / 1000;
}

const Feature kDailyBox("daily_box", [](Registry& registry) { registry.Route(CreateBox); });

}  // namespace
}  // namespace sandbox
