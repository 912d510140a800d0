/*
 * Turns a reward, given as a text or as lists, into one request that the server grants. Boxes
 * among the items are drawn on the device first, and what they yield travels in the same request
 * as the caller's entries. Once the reply comes, the gains fly to the HUD if that was asked for,
 * and then the caller's callback runs.
 */
#include "player/all_owner.h"

#include <algorithm>

#include "config/item_box_cfg.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "player/item_util.h"
#include "protos/map_tools.h"
#include "services/buildings/building_records.h"
#include "ui/drop_flights.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using IdNums = std::vector<Ref<protos::IdNum>>;

// A box names a building by its item's id followed by three digits.
constexpr int kBuildingIdScale = 1000;

struct BoxPart {
  AssetsEntry prize;
  int weight = 0;
};

Ref<protos::IdNum> MakeIdNum(int cid, int num) {
  const auto entry = MakeRef<protos::IdNum>();
  entry->cid = cid;
  entry->num = num;
  return entry;
}

// Each part reads "kind_id_count_weight". A part with more or fewer fields is skipped and the rest
// are still read.
std::vector<BoxPart> ReadParts(const std::string& content) {
  std::vector<BoxPart> parts;
  for (const std::string& part : Split(content, '|')) {
    const std::vector<std::string> fields = Split(part, '_');
    if (fields.size() != 4) continue;
    const auto type = static_cast<AssetsType>(ParseInt(fields[0]));
    parts.push_back({{type, ParseInt(fields[1]), ParseInt(fields[2])}, ParseInt(fields[3])});
  }
  return parts;
}

// Picks a part by weight and removes it from the pool. With weights 10, 30 and 60 and a roll of
// 35, the first part is passed (35 >= 10), the roll drops to 25, and the second is taken (25 <
// 30). A part of weight 0 is never taken, so a pool of such parts gives nothing, as an empty pool
// does.
std::optional<AssetsEntry> TakeOne(std::vector<BoxPart>& pool) {
  int total = 0;
  for (const BoxPart& part : pool) total += part.weight;
  int roll = total > 0 ? Random::Range(0, total) : 0;
  for (auto part = pool.begin(); part != pool.end(); roll -= part++->weight) {
    // The loop's step still runs after this and takes the passed weight off the roll.
    if (roll >= part->weight) continue;
    // Copied before the erase, which invalidates the iterator.
    const AssetsEntry prize = part->prize;
    pool.erase(part);
    return prize;
  }
  return std::nullopt;
}

protos::AllOwner_C MakeRequest(const AllOwnerParam& all) {
  protos::AllOwner_C request;
  for (const auto& currency : all.Currencies) {
    request.currency.push_back(MakeIdNum(currency->type, currency->num));
  }
  IdNums drawn;
  IdNums others;
  for (const auto& item : all.items) {
    if (ItemUtil::GetType(item->cid) != ItemType::ItemBox) continue;
    const AllOwner::BoxDraw draw = AllOwner::RandomGetFromItemBox(item->cid);
    std::ranges::copy(draw.items, std::back_inserter(drawn));
    std::ranges::copy(draw.currencies, std::back_inserter(request.currency));
    std::ranges::copy(draw.others, std::back_inserter(others));
  }
  // The division drops the last three digits, so an id of 41007 becomes 41.
  for (const auto& other : others) {
    drawn.push_back(MakeIdNum(other->cid / kBuildingIdScale, other->num));
  }

  // Drawn items go before the caller's, and drawn buildings after the caller's.
  const auto isBuilding = [](int cid) { return ItemUtil::GetType(cid) == ItemType::Building; };
  // Held apart until the caller's buildings are in the request.
  IdNums drawnBuildings;
  for (const auto& entry : drawn) {
    (isBuilding(entry->cid) ? drawnBuildings : request.item).push_back(entry);
  }
  // The opened boxes are not filtered out, so they are sent too, along with what was drawn from
  // them.
  for (const auto& item : all.items) {
    IdNums& list = isBuilding(item->cid) ? request.buildings : request.item;
    list.push_back(MakeIdNum(item->cid, item->num));
  }
  std::ranges::copy(drawnBuildings, std::back_inserter(request.buildings));
  return request;
}

// Items and buildings come from the reply, but the currencies are those that were asked for. A
// building is known by its sid alone, and one that the records cannot resolve flies nothing.
void FlyGains(const protos::AllOwner_S& reply, const IdNums& currencies, const FlyParam& fly) {
  const auto drop = [&](DropSetting gain) {
    Injected<IDropFlights>()->Drop(
        gain.From(fly.ScreenOriginPos, fly.isWorldPos ? PosType::World : PosType::Screen));
  };
  for (const auto& item : reply.item) drop(DropSetting(item->cid, item->num));
  for (const auto& currency : currencies) {
    drop(DropSetting(static_cast<CurrencyType>(currency->cid), currency->num));
  }
  for (const std::string& sid : reply.buildingSids) {
    if (const auto cid = Injected<IBuildingRecords>()->GetBuildingCid(sid)) {
      drop(DropSetting(*cid, 1));
    }
  }
}

}  // namespace

void AllOwner::GetAll(const std::string& getStr, Granted cb, const FlyParam& DoFlyAnim) {
  AllOwnerParam all;
  // Entries of other kinds are dropped without a word.
  for (const auto& [type, id, count] : CovertToMultAssets(getStr)) {
    if (type == AssetsType::Item) all.AddItem(MakeItem(id, count));
    if (type == AssetsType::Currency) {
      all.AddCurrency(MakeCurrency(static_cast<CurrencyType>(id), count));
    }
  }
  GetAll(all, std::move(cb), DoFlyAnim);
}

void AllOwner::GetAll(const AllOwnerParam& all, Granted cb, const FlyParam& DoFlyAnim) {
  const protos::AllOwner_C request = MakeRequest(all);
  // The request is gone by the time the reply comes, so its currency list is copied into the
  // callback.
  const auto onReply = [cb, DoFlyAnim,
                        currencies = request.currency](const Ref<protos::AllOwner_S>& reply) {
    if (DoFlyAnim.DoFlyAnim) FlyGains(*reply, currencies, DoFlyAnim);
    cb(reply);
  };
  NetManager::Post(request, {kNoOwner, onReply});
}

// All draws share one pool, which is why no part comes twice. A row with a contentCount of 5 but
// three weighted parts gives three prizes and stops. A box without a row is logged and gives an
// empty draw.
AllOwner::BoxDraw AllOwner::RandomGetFromItemBox(int cid) {
  BoxDraw draw;
  const auto box = ItemBoxCfg::Instance().Get(cid);
  if (!box) {
    Log::Error("ItemBox_Data has no row {0}", cid);
    return draw;
  }
  std::vector<BoxPart> pool = ReadParts(box->content);
  for (int i = 0; i < box->contentCount; ++i) {
    const std::optional<AssetsEntry> prize = TakeOne(pool);
    if (!prize) break;
    // Whatever is neither currency nor item lands in `others`, whose ids MakeRequest shortens.
    IdNums& list = prize->type == AssetsType::Currency ? draw.currencies
                   : prize->type == AssetsType::Item   ? draw.items
                                                       : draw.others;
    list.push_back(MakeIdNum(prize->id, prize->count));
  }
  return draw;
}

}  // namespace thornvale
