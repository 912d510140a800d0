// Buildings that give a reward each time their countdown ends, and gifts hidden on islands.

#include <algorithm>

#include "protos/building.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingGift.h"
#include "tables/Prosperity.h"

namespace sandbox {
namespace {

using Gift = Ref<protos::GiftBuildInfo>;
using GiftRow = thornvale::BuildingGift_MainCity;

constexpr int kUnlimited = -1;
constexpr int kSpeedUpWithDiamonds = 2;
constexpr int kProsperityBuilding = 1;
constexpr int kProsperityTier = 2;
constexpr int kMoreGoods = 1;

// Gift records are keyed by the building's sid and made on first use by GiftOf; foundHidden holds
// the row ids of hidden gifts already handed out.
struct Gifts {
  static constexpr char kName[] = "gift_buildings";
  std::map<std::string, Gift> bySid;
  std::set<int> foundHidden;

  void Fields(auto& visit) {
    visit("bySid", bySid);
    visit("foundHidden", foundHidden);
  }
};

// A building's first gift is ready at once.
Gift GiftOf(Player& player, const std::string& sid) {
  // The building is looked up before bySid is touched, because operator[] adds an entry for
  // whatever sid it is given.
  const Building building = RequireBuilding(player, sid);
  Gift& gift = player.Part<Gifts>().bySid[sid];
  // A building that keeps its sid but changes its cid starts over with a new record, its receive
  // and repair counts at 0.
  if (!gift || gift->cid != building->cid) {
    gift = MakeRef<protos::GiftBuildInfo>();
    gift->sid = sid;
    gift->cid = player.Row<GiftRow>(building->cid)->id;
    gift->instanceId = building->instanceId;
    gift->timestamp = player.Now();
  }
  return gift;
}

// With a Count of 3 the gift can be taken at receive counts 0, 1 and 2 and is used up at 3; a
// Count of -1 never runs out.
bool IsUsedUp(const protos::GiftBuildInfo& gift, const GiftRow& row) {
  return row.Count != kUnlimited && gift.receiveCount >= row.Count;
}

void List(Player& player, const protos::TryGetGiftBuildingInfo_C&,
          protos::TryGetGiftBuildingInfo_S& reply) {
  for (const Building& building : Buildings(player)) {
    // Buildings without a gift row are skipped here, so GiftOf is asked only for those that have
    // one.
    if (player.FindRow<GiftRow>(building->cid))
      reply.giftBuildInfos.push_back(GiftOf(player, building->sid));
  }
}

// The extra goods of each gift that the player's prosperity has reached for a building that it
// reaches, as the client counts them on the building's bubble.
int ProsperityBonus(Player& player, int giftCid) {
  using thornvale::Prosperity_data;
  const auto& rows = player.Rows<Prosperity_data>();
  // This first pass only asks whether a building row names this gift; the prosperity needed is
  // compared in the second pass.
  const bool reached = std::ranges::any_of(rows, [&](const Ref<Prosperity_data>& row) {
    return row->Type == kProsperityBuilding && row->repairBuild == giftCid;
  });
  if (!reached) return 0;
  int bonus = 0;
  // Tiers add up. If one needs 100 and gains 1 and another needs 200 and gains 2, a prosperity of
  // 150 gives 1 and one of 200 gives 3.
  for (const auto& row : rows) {
    if (row->Type == kProsperityTier && row->ProsperityBuildId == giftCid &&
        row->GainType == kMoreGoods && row->NeedProsperityNum <= Profile(player).prosperNum)
      bonus += row->GainNum;
  }
  return bonus;
}

void Collect(Player& player, const protos::ReceiveGiftBuilding_C& request,
             protos::ReceiveGiftBuilding_S& reply) {
  // The reply and the player's part share one record, so the count and time changed further down
  // reach the client too.
  const Gift gift = reply.buildinfo = GiftOf(player, request.sid);
  const auto row = player.Row<GiftRow>(gift->cid);
  Require(!IsUsedUp(*gift, *row), kLimitReached, "the gift building needs repairing");
  // The client counts whole seconds, and takes less than one for none.
  Require(gift->timestamp < player.Now() + 1000, kNotReady, "the gift is not ready");
  Assets reward = ParseAssets(row->Reward);
  // The bonus goes in full to each asset of the reward, not split among them, and before Grant, so
  // that the grant and the reply show the same amounts.
  for (Asset& asset : reward) asset.num += ProsperityBonus(player, row->id);
  Grant(player, reward);
  reply.assets = ToMessages(reward);
  ++gift->receiveCount;
  // The next countdown runs from the moment of collection, so time that a ready gift waited is not
  // credited. The 64-bit factor keeps long countdowns from overflowing: 30 days are 2,592,000,000
  // ms, more than a 32-bit int holds.
  gift->timestamp = player.Now() + row->CountDownTime * int64_t{1000};
}

void SpeedUp(Player& player, const protos::SpeedUpGiftBuilding_C& request,
             protos::SpeedUpGiftBuilding_S& reply) {
  const Gift gift = reply.buildinfo = GiftOf(player, request.sid);
  const auto row = player.Row<GiftRow>(gift->cid);
  // The diamond price decides for both ways of paying: a row without one refuses the other cost as
  // well.
  Require(row->diCost > 0, kBadRequest, "this gift cannot be sped up");
  // A gift that is already due returns before Pay, so nothing is charged.
  if (gift->timestamp <= player.Now()) return;
  Pay(player, request.type == kSpeedUpWithDiamonds ? Assets{Diamonds(row->diCost)}
                                                   : ParseAssets(row->otherCost));
  gift->timestamp = player.Now();
}

// Follows the repair itself, which has been paid for by then.
void Renew(Player& player, const protos::RepairUpdateGiftBuilding_C& request,
           protos::RepairUpdateGiftBuilding_S& reply) {
  const Gift gift = reply.buildinfo = GiftOf(player, request.sid);
  const auto row = player.Row<GiftRow>(gift->cid);
  // A gift that can still be taken is left as it is, so a repeated request uses up no repair.
  if (!IsUsedUp(*gift, *row)) return;
  Require(row->repairCount == kUnlimited || gift->repairCount < row->repairCount, kLimitReached,
          "no repairs are left");
  ++gift->repairCount;
  // A repair gives the full number of receipts again, while repairCount keeps growing toward its
  // own limit.
  gift->receiveCount = 0;
  gift->timestamp = player.Now();
}

// The reply names no gift when it was found before.
void FindHidden(Player& player, const protos::TryGetDressGift_C& request,
                protos::TryGetDressGift_S& reply) {
  const auto row = player.Row<thornvale::BuildingGift_Instance>(request.buildingGiftId);
  // The insert both tests and marks the gift, so a second request for the same row ends here
  // without a grant.
  if (!player.Part<Gifts>().foundHidden.insert(row->Id).second) return;
  Grant(player, ParseAssets(row->Reward));
  reply.buildingGiftId = row->Id;
  reply.instanceId = row->InstanceId;
  reply.pos = row->Pos;
}

void ListAtLogin(Player& player, LoginData& login) {
  auto& gifts = login.batch.buildingDataBean->tryGetGiftBuildingInfo;
  // The list must exist before List fills it through the reference.
  gifts = MakeRef<protos::TryGetGiftBuildingInfo_S>();
  List(player, {}, *gifts);
}

const Feature kGiftBuildings("gift_buildings", [](Registry& registry) {
  registry.Route(List);
  registry.Route(Collect);
  registry.Route(SpeedUp);
  registry.Route(Renew);
  registry.Route(FindHidden);
  registry.On(ListAtLogin);
  registry.On(ForgetRemoved<&Gifts::bySid>);
});

}  // namespace
}  // namespace sandbox
