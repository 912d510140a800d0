#pragma once

#include <string>
#include <vector>

#include "util/assets_entry.h"

namespace thornvale {

class ItemData;

// One cost or reward, as it is shown.
class PropInfo {
 public:
  static PropInfo ParseByItemId(int itemId, int count, AssetsType assetsType = AssetsType::Item);
  static PropInfo ParseByItemData(const ItemData& itemData,
                                  AssetsType assetsType = AssetsType::Item);
  // "kind_id_count|..."; bad parts are skipped.
  static std::vector<PropInfo> ParseByContent(const std::string& itemContent);

  void Init(int itemType, int propId, int propCount);

  bool IsEmpty() const { return _propId == 0; }
  AssetsType GetAssetType() const { return _propType; }
  int GetPropId() const { return _propId; }
  int GetCount() const { return _count; }
  AssetsEntry ToEntry() const { return {_propType, _propId, _count}; }

  int GetCountHave() const;
  bool IsEnough() const { return GetCountHave() >= _count; }
  // The key of the name, not its text.
  std::string GetName() const;
  std::string GetIcon() const;
  int GetDiamondPrice(int sellCount) const;

 private:
  AssetsType _propType = AssetsType::Currency;
  int _propId = 0;
  int _count = 0;
};

}  // namespace thornvale
