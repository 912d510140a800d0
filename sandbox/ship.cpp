#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "protos/order_records.h"
#include "protos/ranking.h"
#include "protos/ship_order.h"
#include "sandbox/discounts.h"
#include "sandbox/duplicates.h"
#include "sandbox/prosperity.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/scura.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/visits.h"
#include "tables/Formula.h"
#include "tables/ShipOrder.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::ShipOrder_Default;

constexpr int kShipUnlock = 115;
constexpr int kResetFormula = 1;
constexpr int kShownSlots = 4;
constexpr int kFirstOrderRow = 1;
constexpr int kLaterOrderRow = 2;
constexpr int kTicketFallback = 43020001;
constexpr int kShipRanking = 3;
constexpr int kScuraRanking = 1;
constexpr int kProsperityRanking = 19;
constexpr size_t kChampions = 3;

// The ship: docked with its order, or away until `time`; and the gifts that wait to be received.
struct Ship {
  static constexpr char kName[] = "ship";
  Ref<protos::ShipOrderInfoPackage> package;
  int64_t time = 0;
  std::vector<Ref<protos::Assets>> waiting;
  int departures = 0;
  int nextId = 1;
  // Goods loaded onto ships, the player's score on the ship leaderboard.
  int loads = 0;

  void Fields(auto& visit) {
    visit("package", package);
    visit("time", time);
    visit("waiting", waiting);
    visit("departures", departures);
    visit("nextId", nextId);
    visit("loads", loads);
  }
};

bool Unlocked(Player& player) {
  return Profile(player).ageLevel >= player.Row<thornvale::Unlock_Data>(kShipUnlock)->Level;
}

int TicketItem(Player& player) {
  const auto value = CommonSetting(player, "ShipOrderView_TicketID");
  return value ? std::stoi(*value) : kTicketFallback;
}

Ref<protos::ShipOrderData> Section(Player& player, const Ship& ship) {
  auto section = MakeRef<protos::ShipOrderData>();
  section->time = ship.time;
  section->infoPackage = ship.package;
  if (!ship.waiting.empty()) {
    auto gift = MakeRef<protos::ShipOrderReceiveGift>();
    gift->assets = ship.waiting;
    section->unReceiveGifts.push_back(gift);
  }
  return section;
}

// The whole state goes out with every change, as the client expects.
void Report(Player& player, std::vector<Ref<protos::Assets>> received = {}) {
  const Ship& ship = player.Part<Ship>();
  auto section = Section(player, ship);
  if (!received.empty()) {
    section->receiveGift = MakeRef<protos::ShipOrderReceiveGift>();
    section->receiveGift->assets = std::move(received);
  }
  player.updates->shipOrderData = section;
}

std::vector<std::string> CellGifts(const ShipOrder_Default& row) {
  return {row.Reward_1, row.Reward_2, row.Reward_3, row.Reward_4, row.Reward_5,
          row.Reward_6, row.Reward_7, row.Reward_8, row.Reward_9, row.Reward_10};
}

// The boxes lie at the ends of equal stretches of the track.
void AddBoxes(const ShipOrder_Default& row, protos::ShipOrderInfoPackage& package) {
  const std::vector<std::string> boxes = {row.Reward_Big_1, row.Reward_Big_2, row.Reward_Big_3};
  const int cells = static_cast<int>(package.giftGrid.size());
  const int count =
      static_cast<int>(std::ranges::count_if(boxes, [](const auto& box) { return !box.empty(); }));
  int placed = 0;
  for (const std::string& content : boxes) {
    if (content.empty()) continue;
    auto box = MakeRef<protos::ShipOrderGiftBox>();
    box->index = std::max(1, (++placed) * cells / count - 1);
    box->assets = ToMessages(ParseAssets(content));
    package.giftBox.push_back(box);
  }
}

void Arrive(Player& player) {
  Ship& ship = player.Part<Ship>();
  const bool first = ship.departures == 0;
  const auto row = player.Row<ShipOrder_Default>(first ? kFirstOrderRow : kLaterOrderRow);
  auto package = MakeRef<protos::ShipOrderInfoPackage>();
  package->captainId = row->Captain;
  package->isDefaultOrder = first;
  const Assets goods = ParseAssets(row->Consumables, kItemAsset);
  const std::vector<std::string> gifts = CellGifts(*row);
  for (size_t index = 0; index < goods.size(); ++index) {
    auto consumable = MakeRef<protos::ShipOrderConsumables>();
    consumable->id = ship.nextId++;
    consumable->index = static_cast<int>(index);
    consumable->assets = ToMessages({goods.at(index)}).front();
    package->consumables.push_back(consumable);
    auto cell = MakeRef<protos::ShipOrderGiftGrid>();
    cell->index = static_cast<int>(index);
    const Assets gift = index < gifts.size() ? ParseAssets(gifts.at(index)) : Assets{};
    if (!gift.empty()) cell->assets = ToMessages(gift).front();
    package->giftGrid.push_back(cell);
  }
  package->maxCount = static_cast<int>(goods.size());
  AddBoxes(*row, *package);
  ship.package = package;
  ship.time = player.Now() + row->OnTime * 1000LL;
}

void Depart(Player& player) {
  Ship& ship = player.Part<Ship>();
  const auto row =
      player.Row<ShipOrder_Default>(ship.departures == 0 ? kFirstOrderRow : kLaterOrderRow);
  ship.package = nullptr;
  ship.time = player.Now() + row->OutTime * 1000LL;
  ++ship.departures;
}

// Grants the gifts that wait and reports them received, for the ship's thanks to show them.
void HandOutTheGifts(Player& player) {
  Ship& ship = player.Part<Ship>();
  Grant(player, FromMessages(ship.waiting));
  Report(player, std::exchange(ship.waiting, {}));
}

// An order that the player has filled, or emptied, ends there: the ship sails, and the gifts that
// wait are handed out as its thanks. A ship that sails when its time is up may find the player
// away, so its gifts go on waiting at the lighthouse.
void SailWhenEmptied(Player& player) {
  if (!player.Part<Ship>().package->consumables.empty()) return Report(player);
  Depart(player);
  HandOutTheGifts(player);
}

// The gifts of the cell just filled, and of its box.
void EarnCell(Player& player, int cellIndex) {
  Ship& ship = player.Part<Ship>();
  for (const auto& cell : ship.package->giftGrid) {
    if (cell->index == cellIndex && cell->assets) ship.waiting.push_back(cell->assets);
  }
  for (const auto& box : ship.package->giftBox) {
    if (box->index == cellIndex)
      ship.waiting.insert(ship.waiting.end(), box->assets.begin(), box->assets.end());
  }
}

// Takes a consumable off the order; the first of those waiting behind the slots moves into its
// place. Gives the id of the one that moved up, or 0.
int TakeOff(Player& player, int id) {
  auto& consumables = player.Part<Ship>().package->consumables;
  const auto taken = std::ranges::find(consumables, id, &protos::ShipOrderConsumables::id);
  Require(taken != consumables.end(), kNotFound, "no such consumable");
  const int slot = (*taken)->index;
  consumables.erase(taken);
  Ref<protos::ShipOrderConsumables> next;
  for (const auto& waiting : consumables) {
    if (waiting->index >= kShownSlots && (!next || waiting->index < next->index)) next = waiting;
  }
  if (!next) return 0;
  next->index = slot;
  return next->id;
}

void Settle(Player& player, CatchUp&) {
  if (!Unlocked(player)) return;
  Ship& ship = player.Part<Ship>();
  // The client asks a little after the moment; a truncated timer may ask a second early.
  if (ship.time != 0 && ship.time > player.Now() + kGraceMilliseconds) return;
  if (ship.package) {
    Depart(player);
  } else {
    Arrive(player);
  }
  Report(player);
}

void ShowShip(Player& player, Login&) {
  if (Unlocked(player) && player.Part<Ship>().time == 0) Arrive(player);
  Report(player);
}

void OpenWithTheEra(Player& player, EraReached&) {
  if (!Unlocked(player) || player.Part<Ship>().time != 0) return;
  Arrive(player);
  Report(player);
}

Ref<protos::ShipOrderInfoPackage> RequireOrder(Player& player) {
  const auto& package = player.Part<Ship>().package;
  Require(static_cast<bool>(package), kNotReady, "the ship is away");
  return package;
}

void Refresh(Player& player, const protos::TryRefreshShipOrder_C&,
             protos::TryRefreshShipOrder_S& reply) {
  Report(player);
  reply.successful = true;
}

void Finish(Player& player, const protos::TryFinishConsumable_C& request,
            protos::TryFinishConsumable_S& reply) {
  const auto package = RequireOrder(player);
  const auto consumable =
      std::ranges::find(package->consumables, request.id, &protos::ShipOrderConsumables::id);
  Require(consumable != package->consumables.end(), kNotFound, "no such consumable");
  const auto& wanted = (*consumable)->assets;
  Pay(player, request.isUseTicket ? Items(TicketItem(player), 1)
                                  : Items(wanted->AssetsCid, wanted->AssetsNum));
  EarnCell(player, package->completeCount++);
  ++player.Part<Ship>().loads;
  reply.oldId = request.id;
  reply.newId = TakeOff(player, request.id);
  reply.successful = true;
  SailWhenEmptied(player);
}

void Remove(Player& player, const protos::TryRemoveConsumable_C& request,
            protos::TryRemoveConsumable_S& reply) {
  const auto package = RequireOrder(player);
  Require(!package->isDefaultOrder, kBadRequest, "the first order keeps its goods");
  reply.oldId = request.id;
  reply.newId = TakeOff(player, request.id);
  reply.successful = true;
  SailWhenEmptied(player);
}

void Receive(Player& player, const protos::TryReceiveGift_C&, protos::TryReceiveGift_S&) {
  Ship& ship = player.Part<Ship>();
  Require(!ship.waiting.empty(), kNotFound, "no gifts wait");
  HandOutTheGifts(player);
}

// The client's ship timer runs this long past the ship's time, so that the ship has moved on by the
// time it asks, and its question prices the time left on that timer.
constexpr int64_t kClientTimerMarginMilliseconds = 5000;

// The price that the question shows: the time left on the client's timer, not on the ship's.
int ResetPrice(Player& player, int64_t endMilliseconds) {
  return TimePrice(player, kResetFormula,
                   endMilliseconds + kClientTimerMarginMilliseconds - player.Now());
}

void Reset(Player& player, const protos::TryResetShipOrder_C&, protos::TryResetShipOrder_S&) {
  Require(Unlocked(player), kLocked, "the ship does not come yet");
  Ship& ship = player.Part<Ship>();
  Require(!ship.package, kBadRequest, "the ship is here");
  // The price that the question shows, after the running diamond discount.
  if (const int price = ResetPrice(player, ship.time); price > 0)
    Pay(player, DiscountedPrice(player, Diamonds(price)));
  Arrive(player);
  Report(player);
}

// Neighbours have loaded a few goods each, the first the most.
int NeighbourLoads(int place) { return std::max(4 - place, 1); }

// The leaderboard: the player once they have loaded goods onto a ship, and the neighbours.
std::vector<Ref<protos::RankingBean>> Leaderboard(Player& player) {
  const int loads = player.Part<Ship>().loads;
  return BoardWithNeighbours(player, &NeighbourLoads,
                             loads > 0 ? std::optional<int>(loads) : std::nullopt);
}

// The ranking days' totals are the ranking seasons'.
std::vector<Ref<protos::RankingBean>> BoardOfType(Player& player,
                                                  const protos::GetRanking_C& request) {
  if (IsDuplicateRanking(request.rankingType)) return DuplicateBoard(player, request.duplicateId);
  if (IsRankingDayType(player, request.rankingType))
    return RankingDayBoard(player, request.rankingType);
  if (request.rankingType == kShipRanking) return Leaderboard(player);
  Require(request.rankingType == kProsperityRanking, kNotFound, "no such leaderboard");
  return ProsperityBoard(player);
}

void GetRanking(Player& player, const protos::GetRanking_C& request, protos::GetRanking_S& reply) {
  if (request.rankingType == kScuraRanking) {
    reply.duplicateId = request.duplicateId;
    return ScuraTotalBoard(player, reply);
  }
  reply.rankingType = request.rankingType;
  reply.duplicateId = request.duplicateId;
  reply.ranking = BoardOfType(player, request);
  for (const auto& entry : reply.ranking) {
    if (entry->userId == player.Uid()) reply.mySelf = entry;
  }
}

void GetChampion(Player& player, const protos::GetChampion_C& request,
                 protos::GetChampion_S& reply) {
  Require(request.rankingType == kShipRanking, kNotFound, "no such leaderboard");
  reply.rankingType = request.rankingType;
  reply.ranking = Leaderboard(player);
  if (reply.ranking.size() > kChampions) reply.ranking.resize(kChampions);
}

const Feature kShip("ship", [](Registry& registry) {
  registry.Route(GetRanking);
  registry.Route(GetChampion);
  registry.Route(Refresh);
  registry.Route(Finish);
  registry.Route(Remove);
  registry.Route(Receive);
  registry.Route(Reset);
  registry.On(Settle);
  registry.On(ShowShip);
  registry.On(OpenWithTheEra);
});

}  // namespace
}  // namespace sandbox
