/*
 * Keeps the entries parsed from a cost string and answers questions about them: the price before
 * and after discounts, and what the player still lacks. The stored entries stay undiscounted. Each
 * discounted answer is worked out on a copy, so asking for one never changes what a later
 * undiscounted question returns.
 */
#include "player/expend_info.h"

#include <algorithm>

#include "core/data_manager.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Matches on type and id alone; the count in wanted is ignored. An entry that the cost does not
// contain gives 0.
int CountOf(const AssetsEntry& wanted, const std::vector<AssetsEntry>& entries) {
  const auto found = std::ranges::find_if(entries, [&](const AssetsEntry& entry) {
    return entry.type == wanted.type && entry.id == wanted.id;
  });
  return found == entries.end() ? 0 : found->count;
}

}  // namespace

void ExpendInfo::InitByExpend(const std::string& expendContent) {
  _assets.clear();
  if (!expendContent.empty()) _assets = CovertToMultAssets(expendContent);
}

// Changes the stored entries in place, so calls build on each other: a count of 5 becomes 10 after
// a multiple of 2, and 30 after a further 3.
void ExpendInfo::GetMultipleAssets(int multiple) {
  if (multiple < 2) return;
  for (AssetsEntry& entry : _assets) entry.count *= multiple;
}

std::vector<AssetsEntry> ExpendInfo::GetAssets(bool withDiscount) const {
  std::vector<AssetsEntry> assets = _assets;
  if (!withDiscount) return assets;
  for (AssetsEntry& entry : assets) {
    entry.count = DataManager::Instance().ExpendDiscount->GetDiscountAfter(entry.id, entry.count);
  }
  return assets;
}

AssetsEntry ExpendInfo::GetAssetFirst(bool withDiscount) const {
  return _assets.empty() ? AssetsEntry() : GetAssets(withDiscount).front();
}

std::string ExpendInfo::GetExpendIcon() const {
  return _assets.empty() ? "" : DataManager::GetPropIcon(_assets[0].type, _assets[0].id);
}

std::vector<Ref<protos::Assets>> ExpendInfo::AssetsToProto() const {
  return thornvale::AssetsToProto(_assets);
}

// Compares the discounted need with the held count. A need of 10 discounted to 8, with 5 held, is
// reported as 3.
std::vector<AssetsEntry> ExpendInfo::GetLackAssets() const {
  std::vector<AssetsEntry> lacking;
  for (const auto& [type, id, need] : GetAssets(true)) {
    const int have = DataManager::GetPropCount(type, id);
    if (have < need) lacking.push_back({type, id, need - have});
  }
  return lacking;
}

bool ExpendInfo::HasCanPayAsset() const {
  const std::vector<AssetsEntry> lacking = GetLackAssets();
  return !lacking.empty() && IsContainCanPayAsset(lacking);
}

int ExpendInfo::GetOriginalPrice(const AssetsEntry& expendFirst) const {
  return CountOf(expendFirst, _assets);
}

int ExpendInfo::GetDiscountPrice(const AssetsEntry& expendFirst) const {
  return CountOf(expendFirst, GetAssets(true));
}

bool ExpendInfo::HasDiscount(const AssetsEntry& expendFirst) const {
  return DataManager::Instance().ExpendDiscount->HasDiscount(expendFirst);
}

}  // namespace thornvale
