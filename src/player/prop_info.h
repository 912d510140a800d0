#pragma once

#include <string>
#include <vector>

#include "util/assets_entry.h"

namespace thornvale {

// One cost or reward, as it is shown.
class PropInfo {
 public:
  static std::vector<PropInfo> ParseByContent(const std::string& itemContent);

  bool IsEmpty() const { return _propId == 0; }
  AssetsType GetAssetType() const { return _propType; }
  int GetPropId() const { return _propId; }
  int GetCount() const { return _count; }

 private:
  AssetsType _propType = AssetsType::Currency;
  int _propId = 0;
  int _count = 0;
};

}  // namespace thornvale
