/*
 * Builds asset entries from a type, an id and an amount; the currency and item helpers go through
 * MakeAssets, with the currency's enum value or the item's id as AssetsCid.
 */
#pragma once

#include "protos/assets.h"
#include "util/assets_entry.h"

// The entries of a request's `payAssets` and `getAssets`.
namespace thornvale {

inline Ref<protos::Assets> MakeAssets(AssetsType type, int cid, int num) {
  const auto asset = MakeRef<protos::Assets>();
  asset->AssetsType = static_cast<int>(type);
  asset->AssetsCid = cid;
  asset->AssetsNum = num;
  return asset;
}

inline Ref<protos::Assets> CurrencyAssets(CurrencyType currency, int num) {
  return MakeAssets(AssetsType::Currency, static_cast<int>(currency), num);
}

inline Ref<protos::Assets> ItemAssets(int itemId, int num) {
  return MakeAssets(AssetsType::Item, itemId, num);
}

}  // namespace thornvale
