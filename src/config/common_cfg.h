#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/singleton.h"

namespace thornvale {

// The named settings of table Common_items, as they were when first asked for.
class CommonCfg : public Singleton<CommonCfg> {
 public:
  // Throws if two rows have one key.
  CommonCfg();

  // A missing setting is logged and reads as the empty text.
  std::string Get(std::string_view key) const;
  // Throws for a missing setting.
  int GetInt(std::string_view key) const;
  // 0 for a missing setting.
  float GetFloat(std::string_view key) const;

  bool IsCloud(int buildingCid) const;

  // The facing vector of a walking character; zero if the table has none.
  Vec3 GetFarmElfDirection(CConst::ElfDirection direction);
  // That of the direction nearest to the way from `cur` to `target`.
  Vec3 GetFarmElfDirection(Vec3 cur, Vec3 target);

 private:
  std::map<std::string, std::string, std::less<>> _settings;
  std::vector<int> _cloudIds;
  std::map<CConst::ElfDirection, Vec3> _directions;
};

}  // namespace thornvale
