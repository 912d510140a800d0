/*
 * Groups the shop's table rows by shop type, reads their price and limit texts, and decides which
 * row of an offer chain a slot shows and whether a card is on display. The table rows are fixed
 * data; what the player bought comes from IShopMallDataModule under the same row ID, and a missing
 * record is read as no purchase. filterItemToShow first picks a row by level, then hands it to the
 * walk along NextId that suits its buyType. PrevCfg goes the other way along the same links.
 */
#include "activities/shop_mall/shop_mall_rows.h"

#include <algorithm>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"

namespace thornvale {
namespace {

constexpr char kBoughtSound[] = "1037";
constexpr int kStoreCurrency = 6;

void SortBySlot(ShopMallRows& rows) {
  // Stable, so rows sharing a Sort value keep the order they had before.
  std::ranges::stable_sort(rows, {}, [](const Ref<ShopMall_Data>& row) { return row->Sort; });
}

Ref<protos::ShopMall> RecordOf(const Ref<ShopMall_Data>& row) {
  return Injected<IShopMallDataModule>()->Get(row->ID);
}

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

Ref<ShopMall_Data> NextOf(const Ref<ShopMall_Data>& row) {
  return ShopMallCfg::Instance().Get(row->NextId);
}

// Never bought, not at all or not since the last reset of the day.
bool FreshToday(const Ref<ShopMall_Data>& row) {
  const auto record = RecordOf(row);
  return !record || record->hadBuyTimes == 0 || BoughtBeforeToday(*record);
}

}  // namespace

ShopMallCfg::ShopMallCfg() {
  for (const auto& row : ShopMall_Data::All()) {
    shopMalls[static_cast<ShopType>(row->shopType)].push_back(row);
  }
}

ShopMallRows ShopMallCfg::GetByPageType(ShopType shop, ShopMallPageType page) const {
  const auto found = shopMalls.find(shop);
  if (found == shopMalls.end()) return {};
  ShopMallRows rows;
  std::ranges::copy_if(found->second, std::back_inserter(rows),
                       [page](const auto& row) { return row->pageType == static_cast<int>(page); });
  SortBySlot(rows);
  return rows;
}

// Sorts the stored list in place and hands out a reference to it, so callers see later changes. A
// shop without rows gets an empty list entered in the map.
const ShopMallRows& ShopMallCfg::GetAll(ShopType shop) {
  ShopMallRows& rows = shopMalls[shop];
  SortBySlot(rows);
  return rows;
}

Ref<ShopMall_Data> ShopMallCfg::Get(int id) const { return ShopMall_Data::Get(id); }

bool ShopMallCfg::IsRMB(int id) const {
  const auto row = Get(id);
  if (!row) return false;
  const auto parts = engine::Split(row->realPrice, '_');
  // "6_30" is a store price; "2_30" is not, and neither is a text without exactly two parts.
  return parts.size() == 2 && engine::TryParseInt(parts[0]) == kStoreCurrency;
}

std::optional<AssetsEntry> ShopMallPrice(const ShopMall_Data& row) {
  const auto parts = engine::Split(row.realPrice, '_');
  if (parts.size() != 2) return std::nullopt;
  // A store price is in money, which the store words; its amount counts for nothing here.
  const int currency = engine::ParseInt(parts[0]);
  const int amount = currency == kStoreCurrency ? 0 : engine::ParseInt(parts[1]);
  return AssetsEntry{AssetsType::Currency, currency, amount};
}

// None when buyTypePar is not a number. The walks below read that as 0, so such a Limited row
// counts as having nothing left.
std::optional<int> ShopMallLimit(const ShopMall_Data& row) {
  return engine::TryParseInt(row.buyTypePar);
}

bool IsFreePurchase(const ShopMall_Purchase& row) {
  return row.price.find_first_not_of(' ') == std::string::npos;
}

bool BoughtBeforeToday(const protos::ShopMall& record) {
  return TimeUtil::IsYesterday(record.lastBuyTimes);
}

void ShopMallNetHelper::Refesh() { NetManager::Post(protos::ShopMallRefesh_C{}); }

void ShopMallNetHelper::Buy(const Ref<ShopMall_Data>& row, BuyCb cb) {
  protos::ShopMallBuy_C request;
  request.cid = row->ID;
  // The callback is captured by value because the reply comes after Buy has returned.
  NetManager::Post(request, {kNoOwner, [cb](const Ref<protos::ShopMallBuy_S>& reply) {
                               if (cb) cb(ProtoToAssets(reply->assets));
                               PlayUISound(kBoughtSound);
                             }});
}

// The rows must not be empty. With NeedLevel 30, 20, 10, a level 25 player gets the 20 row, the
// first one reached; a level 5 player gets the last, the 10 row.
Ref<ShopMall_Data> ShopMallNetHelper::filterItemToShow(const ShopMallRows& rows) {
  const int level = PlayerLevel();
  const auto reached =
      std::ranges::find_if(rows, [level](const auto& row) { return row->NeedLevel <= level; });
  const Ref<ShopMall_Data> row = reached == rows.end() ? rows.back() : *reached;
  const auto record = RecordOf(row);
  const int buyTimes = record ? record->hadBuyTimes : 0;
  switch (row->buyType) {
    case ShopMallBueType::DailyRefresQueue: {
      if (FreshToday(row)) return row;
      const auto next = FilterDailyQueue(row);
      // With every later row bought today the slot keeps this row instead of going empty.
      return next ? next : row;
    }
    case ShopMallBueType::NoneLimited:
      return FilterNoLimitQueue(row);
    case ShopMallBueType::Limited:
      return FilterLimitd(row, buyTimes);
    default:
      return row;
  }
}

// Steps before it tests, so the given row itself is never returned unless the chain leads back to
// it. The chain must end in a NextId of 0 or one without a row.
Ref<ShopMall_Data> ShopMallNetHelper::FilterDailyQueue(const Ref<ShopMall_Data>& row) {
  for (auto current = row; current && current->NextId != 0;) {
    current = NextOf(current);
    if (current && FreshToday(current)) return current;
  }
  return nullptr;
}

Ref<ShopMall_Data> ShopMallNetHelper::FilterNoLimitQueue(const Ref<ShopMall_Data>& row) {
  auto current = row;
  while (current->NextId != 0) {
    const auto next = NextOf(current);
    // A NextId without a row ends the chain as 0 does, so the result is the last row reached, not
    // null.
    if (!next) break;
    current = next;
    if (!RecordOf(current)) break;
  }
  return current;
}

Ref<ShopMall_Data> ShopMallNetHelper::FilterLimitd(const Ref<ShopMall_Data>& row, int buyTimes) {
  // With a limit of 3, two purchases leave 1 and the row stays; a third leaves 0 and the walk
  // begins.
  if (ShopMallLimit(*row).value_or(0) - buyTimes >= 1) return row;
  auto current = row;
  while (current->NextId != 0) {
    const auto next = NextOf(current);
    if (!next) break;
    current = next;
    const auto record = RecordOf(current);
    // Each later row is measured against its own limit and record. If all are used up, the chain's
    // last row is returned, sold out.
    if (!record || record->hadBuyTimes < ShopMallLimit(*current).value_or(0)) break;
  }
  return current;
}

Ref<ShopMall_Data> ShopMallNetHelper::PrevCfg(const Ref<ShopMall_Data>& row) {
  static constinit RunLocal<std::map<int, Ref<ShopMall_Data>>> prevDict;
  if (!row) return nullptr;
  // A null result is cached too, so a row that starts a chain is searched for only once.
  if (const auto cached = prevDict->find(row->ID); cached != prevDict->end()) {
    return cached->second;
  }
  // Only the NORMAL shop is searched; a row that no row there points to gets null.
  const ShopMallRows& rows = ShopMallCfg::Instance().GetAll(ShopType::NORMAL);
  const auto found =
      std::ranges::find_if(rows, [&](const auto& r) { return r->NextId == row->ID; });
  const Ref<ShopMall_Data> previous = found == rows.end() ? nullptr : *found;
  (*prevDict)[row->ID] = previous;
  return previous;
}

// An unknown cid leaves both fields null. Refresh copes with that, but the other methods read
// cfgData unchecked.
ShopMallCardModel::ShopMallCardModel(int cid) : cfgData(ShopMallCfg::Instance().Get(cid)) {
  Refresh();
}

void ShopMallCardModel::Refresh() {
  serveData = cfgData ? Injected<IShopMallDataModule>()->Get(cfgData->ID) : nullptr;
}

bool ShopMallCardModel::IsLimitBuy() const {
  // Both ends must be filled in; a row with just one of them counts as on sale at any time.
  return !cfgData->BuyStartTime.empty() && !cfgData->BuyEndTime.empty();
}

int ShopMallCardModel::GetLimitEndBuyTimes() const { return engine::ParseInt(cfgData->BuyEndTime); }

bool ShopMallCardModel::InBuyTime() const {
  if (!IsLimitBuy()) return true;
  const int now = TimeUtil::GetNowTimeStamp();
  // Both ends are inclusive: a sale from 100 to 200 is still on at 200 and over at 201.
  return engine::ParseInt(cfgData->BuyStartTime) <= now && now <= GetLimitEndBuyTimes();
}

bool ShopMallCardModel::IsDisplay() const {
  if (!InBuyTime()) return false;
  if (!serveData) return true;
  const bool counted = cfgData->buyType == ShopMallBueType::Limited ||
                       cfgData->buyType == ShopMallBueType::DailyRefreshTimes;
  // Only the counted kinds disappear once used up: a limit of 2 hides the card at the second
  // purchase. The other kinds stay however often they were bought, and their buyTypePar is not
  // parsed.
  return !counted || serveData->hadBuyTimes < engine::ParseInt(cfgData->buyTypePar);
}

}  // namespace thornvale
