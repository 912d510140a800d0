/*
 * Runs the production queues of the player's factories, whose slots go from locked to free,
 * queued, making and done. Act finds the factory and the slot that a request names, wraps them in
 * a Job and calls the method for the action. That method checks the slot's state, moves the assets
 * and lets Advance, or Renumber for an unlock, put the slots back in order. The state sits in one
 * Factories part, where a factory's record is created when first asked for, and goods made for the
 * first time skip the queue's waiting time.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "protos/factory.h"
#include "protos/login_data.h"
#include "sandbox/buffs.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/history.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

using thornvale::Build_buliding;
using thornvale::Goods_goods;
using Slot = protos::FactoryBuildingGridData;
using SlotRef = Ref<Slot>;
using Request = protos::FactoryBuildingNewUpdateData_C;

enum SlotState : int { kLocked = 0, kFree = 1, kQueued = 2, kMaking = 3, kDone = 4 };
enum Action : int {
  kStart = 1,
  kFinish = 2,
  kSpeedUp = 3,
  kCollect = 4,
  kUnlock = 5,
  kBuyAndStart = 8,
  kCancel = 9,
};
constexpr int kDoubleChanceBenefit = 1;
constexpr int kSpeedUpBenefit = 2;

struct Factories {
  static constexpr char kName[] = "factories";
  std::map<std::string, Ref<protos::FactoryBuildingNewData>> bySid;
  std::set<int> produced;  // Goods made at least once: their first making takes no time.

  void Fields(auto& visit) {
    visit("bySid", bySid);
    visit("produced", produced);
  }
};

bool IsFactory(const Build_buliding& row) { return !row.Producible.empty() && row.MakeMax > 0; }

Ref<Build_buliding> FactoryRow(Player& player, const std::string& sid) {
  const auto row = player.Row<Build_buliding>(RequireBuilding(player, sid)->cid);
  Require(IsFactory(*row), kBadRequest, "not a factory");
  return row;
}

Ref<protos::FactoryBuildingNewData> Factory(Player& player, const std::string& sid) {
  // Checked before bySid is indexed, so a building that is no factory gets no entry. With a
  // MakeMax of 9 and a MakeInitial of 3, a new record has slots 1 to 3 free and 4 to 9 locked.
  const Ref<Build_buliding> row = FactoryRow(player, sid);
  auto& factory = player.Part<Factories>().bySid[sid];
  if (factory) return factory;
  factory = MakeRef<protos::FactoryBuildingNewData>();
  factory->building_sid = sid;
  for (int index = 1; index <= row->MakeMax; ++index) {
    const auto slot = factory->gridData.emplace_back(MakeRef<Slot>());
    slot->grid_index = slot->sort_index = index;
    slot->cow_state = index <= row->MakeInitial ? kFree : kLocked;
  }
  return factory;
}

// The values of one kind of benefit that the building's levels list; the highest level wins.
double Benefit(Player& player, const protos::Building& building, int kind) {
  // Each match overwrites the one before, so the last matching row counts, which is the highest
  // level when a building's rows stand in rising order. An entry needs all four numbers to be
  // read; in 2_0_0.2_0.3, kind 2 yields the third, 0.2.
  double value = 0;
  for (const auto& row : player.Rows<thornvale::BuildUpdate_data>()) {
    if (row->bulidId != building.cid || row->level > building.level) continue;
    std::string_view buffs = row->GainBuff;
    while (!buffs.empty()) {
      const size_t bar = buffs.find('|');
      const std::string entry(buffs.substr(0, bar));
      buffs = bar == std::string_view::npos ? std::string_view() : buffs.substr(bar + 1);
      int type = 0;
      int item = 0;
      double amount = 0;
      double real = 0;
      if (std::sscanf(entry.c_str(), "%d_%d_%lf_%lf", &type, &item, &amount, &real) == 4 &&
          type == kind)
        value = amount;
    }
  }
  return value;
}

// The same generator as the client's, so that both agree on which collects come out double.
bool DrawsDouble(double chance, int64_t seed) {
  if (chance <= 0) return false;
  // Unsigned arithmetic wraps instead of overflowing. Seed 1 gives 1015568748, whose last two
  // digits are 48: a chance of 0.5 draws a double, as 50 is above 48, and 0.4 does not.
  const auto state = static_cast<int64_t>((static_cast<uint64_t>(seed) * 1664525u + 1013904223u) %
                                          (uint64_t{1} << 32));
  return chance * 100 > static_cast<double>(state % 100);
}

int64_t Duration(Player& player, const protos::Building& building, const Goods_goods& goods) {
  const float buffed = BuffedSeconds(player, building, static_cast<float>(goods.NeedTime));
  const double seconds = buffed * (1 - Benefit(player, building, kSpeedUpBenefit));
  // Fractions of a second are cut before the change to milliseconds: 90 buffed seconds with a
  // benefit of 0.25 make 67.5, and so 67000.
  return int64_t{1000} * static_cast<int64_t>(seconds);
}

// Making slots first, then queued ones by start, then finished, free and locked ones.
void Renumber(protos::FactoryBuildingNewData& factory) {
  const auto rank = [](const SlotRef& slot) {
    switch (slot->cow_state) {
      case kMaking:
        return 0;
      case kQueued:
        return 1;
      case kDone:
        return 2;
      case kFree:
        return 3;
      default:
        return 4;
    }
  };
  std::ranges::stable_sort(factory.gridData, [&](const SlotRef& a, const SlotRef& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    // Free and locked slots go by sort_index, which stays fixed and so restores their first order;
    // grid_index is rewritten below.
    if (rank(a) >= 3) return a->sort_index < b->sort_index;
    return a->start_date < b->start_date;
  });
  int index = 0;
  for (const SlotRef& slot : factory.gridData) slot->grid_index = ++index;
}

// The head of the queue makes, and each queued slot starts when the one before it ends.
void Advance(protos::FactoryBuildingNewData& factory, int64_t now) {
  Renumber(factory);
  // With now at 100 and a making slot that ends at 160, a queued slot of length 50 gets 160 to 210
  // and the next continues from 210. If nothing makes, the first queued slot stands at grid_index
  // 1, starts at 100 and becomes the making one.
  int64_t base = now;
  for (const SlotRef& slot : factory.gridData) {
    if (slot->cow_state == kQueued) {
      const int64_t length = slot->end_date - slot->start_date;
      slot->start_date = base;
      slot->end_date = base + length;
      if (slot->grid_index == 1) slot->cow_state = kMaking;
    }
    if (slot->cow_state == kMaking || slot->cow_state == kQueued)
      base = std::max(base, slot->end_date);
  }
}

void ReportProduced(Player& player) {
  const auto record = MakeRef<protos::FactoryGoodRecordBean>();
  const auto& produced = player.Part<Factories>().produced;
  record->goodIdList.assign(produced.begin(), produced.end());
  player.updates->goodRecoredBean = record;
}

// Lives for one request. `slot` is held as a Ref and not as a position or iterator, because
// Advance sorts gridData and would leave those pointing at another slot.
struct Job {
  Player& player;
  const Request& request;
  protos::FactoryBuildingNewData& factory;
  const protos::Building& building;
  protos::FactoryBuildingNewUpdateData_S& reply;
  SlotRef slot;

  Assets Materials(int goodsId) { return ParseAssets(player.Row<Goods_goods>(goodsId)->Needgoods); }

  void Change(int from, int to) {
    Require(slot->cow_state == from, kNotReady, "the slot is in another state");
    slot->cow_state = to;
  }

  // The latest end among the other slots that make or wait.
  int64_t Tail() const {
    int64_t tail = 0;
    for (const SlotRef& other : factory.gridData) {
      if (other != slot && (other->cow_state == kMaking || other->cow_state == kQueued))
        tail = std::max(tail, other->end_date);
    }
    return tail;
  }

  // A finished slot taken again yields its goods first. Its double is drawn, as the client draws
  // it, from the time at which the slot starts anew.
  int64_t ReuseSeed(int64_t now) const {
    // With the other slots ending at 900 and now at 1000, a plain start seeds with 900 and a
    // buying one with 1000.
    const int64_t tail = Tail();
    if (tail == 0) return now;
    return request.behaver == kBuyAndStart ? std::max(tail, now) : tail;
  }

  void Start() {
    const int64_t now =
        BelievedTime(player, request.startTime > 0 ? request.startTime : player.Now());
    // Collecting empties the slot, which the change from kFree to kQueued below depends on.
    if (slot->cow_state == kDone) Collect(ReuseSeed(now));
    Change(kFree, kQueued);
    const auto goods = player.Row<Goods_goods>(request.itemId);
    // The purchase comes before Pay, so that what it brings can cover the materials.
    if (request.behaver == kBuyAndStart)
      BuyForDiamonds(player, FromMessages(request.payAssets), FromMessages(request.getAssets));
    Pay(player, Materials(goods->DefineID));
    const int64_t tail = Tail();
    auto& produced = player.Part<Factories>().produced;
    slot->item_id = goods->DefineID;
    slot->start_date = tail > 0 ? std::max(tail, now) : now;
    slot->end_date = slot->start_date;
    // The insertion succeeds only for goods never made before: the slot is then done at once, with
    // its end equal to its start. Otherwise, with a tail of 160, now at 100 and a duration of 50,
    // it runs from 160 to 210.
    if (produced.insert(goods->DefineID).second) {
      slot->cow_state = kDone;
    } else {
      slot->end_date += Duration(player, building, *goods);
    }
    CountHistory(player, "Make");
    ReportProduced(player);
    Advance(factory, now);
  }

  void Finish() {
    Require(slot->end_date <= player.Now() + kGraceMilliseconds, kNotReady, "still making");
    Change(kMaking, kDone);
    // Advances from the slot's end, not from the present, so a finish reported late does not cost
    // the next slot the time in between.
    Advance(factory, slot->end_date);
  }

  void SpeedUp() {
    PaySpeedUp(player, FromMessages(request.payAssets), slot->end_date);
    Change(kMaking, kDone);
    // A slot that had already run out keeps its earlier end. The queue moves on from the present.
    slot->end_date = std::min(slot->end_date, player.Now());
    Advance(factory, player.Now());
  }

  void Collect(int64_t seed) {
    Require(slot->cow_state == kDone && slot->item_id > 0, kNotReady, "nothing to collect");
    const auto goods = player.Row<Goods_goods>(slot->item_id);
    const Assets yield = Yield(*goods, seed);
    Grant(player, yield);
    for (const auto& asset : ToMessages(yield)) reply.assets.push_back(asset);
    for (const Asset& asset : yield) {
      if (asset.kind == kItemAsset) player.Raise(GoodsCollected{asset.cid, asset.num});
    }
    slot->cow_state = kFree;
    slot->item_id = 0;
    slot->start_date = slot->end_date = 0;
    Advance(factory, player.Now());
  }

  Assets Yield(const Goods_goods& goods, int64_t seed) {
    if (goods.ReplaceVi > 0) return {Energy(goods.ReplaceVi)};
    const bool twice = DrawsDouble(Benefit(player, building, kDoubleChanceBenefit), seed);
    Assets yield;
    for (Asset product : ParseAssets(goods.Reward)) {
      const auto item = player.FindRow<thornvale::Item_items>(product.cid);
      // Worked out before the doubling: 2 items of 3 experience each, drawn double, give 4 items
      // but still 6 experience. Goods with a ReplaceVi above 0 never get here and yield energy
      // alone.
      const int experience = item ? item->exp * product.num : 0;
      if (product.kind == kItemAsset && twice) product.num *= 2;
      yield.push_back(product);
      if (experience > 0) yield.push_back(Experience(experience));
    }
    return yield;
  }

  void Unlock() {
    const auto row = player.Row<Build_buliding>(building.cid);
    std::vector<int> prices;
    for (std::string_view gold = row->gold; !gold.empty();) {
      const size_t cut = gold.find('_');
      prices.push_back(std::stoi(std::string(gold.substr(0, cut))));
      gold = cut == std::string_view::npos ? std::string_view() : gold.substr(cut + 1);
    }
    // Goes by the present position, not by sort_index. Locked slots are sorted last, so the first
    // of them stands right after the opened ones: with prices 10_20_30, position 5 has place 2 and
    // costs 30 before any discount.
    const int place = slot->grid_index - 3;
    Require(place >= 0 && place < std::ssize(prices), kBadRequest, "the slot has no price");
    Change(kLocked, kFree);
    Pay(player, DiscountedPrice(player, Diamonds(prices[place])));
    Renumber(factory);
  }

  void Cancel() {
    // Only a waiting slot can be cancelled; one that is making is refused. The materials are
    // looked up by item_id, so they are granted before it is cleared, and Advance then closes the
    // gap in the queue.
    Change(kQueued, kFree);
    Grant(player, Materials(slot->item_id));
    slot->item_id = 0;
    slot->start_date = slot->end_date = 0;
    Advance(factory, player.Now());
  }
};

void Act(Player& player, const Request& request, protos::FactoryBuildingNewUpdateData_S& reply) {
  const auto factory = Factory(player, request.buildingSid);
  // Matched with sort_index, the lasting number of a slot; grid_index changes whenever the slots
  // are renumbered.
  const auto found = std::ranges::find(factory->gridData, request.gridIndex, &Slot::sort_index);
  Require(found != factory->gridData.end(), kNotFound, "no such slot");
  Job job{player, request, *factory, *RequireBuilding(player, request.buildingSid), reply, *found};

  switch (request.behaver) {
    case kStart:
    case kBuyAndStart:
      job.Start();
      break;
    case kFinish:
      job.Finish();
      break;
    case kSpeedUp:
      job.SpeedUp();
      break;
    case kCollect:
      job.Collect(job.slot->start_date);
      break;
    case kUnlock:
      job.Unlock();
      break;
    case kCancel:
      job.Cancel();
      break;
    default:
      Refuse(kBadRequest, "unknown action");
  }
  reply.factoryBuildingInfos = factory;
  player.updates->factoryBuildingNewData = factory;
}

void GetFactory(Player& player, const protos::FactoryBuildingNewGetData_C& request,
                protos::FactoryBuildingNewGetData_S& reply) {
  reply.factoryBuildingInfos = Factory(player, request.buildingSid);
}

std::vector<Ref<protos::FactoryBuildingNewData>> AllFactories(Player& player) {
  std::vector<Ref<protos::FactoryBuildingNewData>> all;
  for (const Building& building : Buildings(player)) {
    const auto row = player.FindRow<Build_buliding>(building->cid);
    // Buildings without a table row are passed over. Factory adds a record for one not asked for
    // before, so listing can also change the state.
    if (row && IsFactory(*row)) all.push_back(Factory(player, building->sid));
  }
  return all;
}

void GetFactories(Player& player, const protos::FactoryBuildingNewGetDates_C&,
                  protos::FactoryBuildingNewGetDates_S& reply) {
  reply.factoryBuildingInfos = AllFactories(player);
}

void ListFactories(Player& player, LoginData& login) {
  auto& all = login.batch.buildingDataBean->factoryBuildingNewGetDates;
  if (!all) all = MakeRef<protos::FactoryBuildingNewGetDates_S>();
  all->factoryBuildingInfos = AllFactories(player);
}

void ShowProduced(Player& player, Login&) { ReportProduced(player); }

const Feature kFactories("factories", [](Registry& registry) {
  registry.Route(GetFactory);
  registry.Route(GetFactories);
  registry.Route(Act);
  registry.On(ListFactories);
  registry.On(ShowProduced);
  registry.On(ForgetRemoved<&Factories::bySid>);
});

}  // namespace
}  // namespace sandbox
