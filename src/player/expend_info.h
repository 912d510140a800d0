#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// A cost of one or more entries, before and after the running discounts.
class ExpendInfo {
 public:
  ExpendInfo() = default;
  explicit ExpendInfo(const std::string& expendContent) { InitByExpend(expendContent); }

  void InitByExpend(const std::string& expendContent);
  // Multiplies every count, for a multiple of 2 or more.
  void GetMultipleAssets(int multiple);

  int GetAssetCount() const { return static_cast<int>(_assets.size()); }
  bool HasExpend() const { return !_assets.empty(); }
  std::vector<AssetsEntry> GetAssets(bool withDiscount = true) const;
  // All zero, and empty, when nothing is to be paid.
  AssetsEntry GetAssetFirst(bool withDiscount = true) const;
  std::string GetExpendIcon() const;
  // Undiscounted.
  std::vector<Ref<protos::Assets>> AssetsToProto() const;

  bool IsEnough() const { return GetLackAssets().empty(); }
  std::vector<AssetsEntry> GetLackAssets() const;
  // Whether something that lacks can be bought.
  bool HasCanPayAsset() const;

  // What this cost asks of the entry's currency or item.
  int GetOriginalPrice(const AssetsEntry& expendFirst) const;
  int GetDiscountPrice(const AssetsEntry& expendFirst) const;
  bool HasDiscount(const AssetsEntry& expendFirst) const;

 private:
  std::vector<AssetsEntry> _assets;
};

}  // namespace thornvale
