/*
 * Splits compact table texts into cells and rewards, with '_' between fields and '|' between
 * entries.
 */
#include "config/cfg_util.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "util/assets_entry.h"

namespace thornvale {

// "3_7" gives (3, 7, 0); fields after the second are ignored.
Vec3i CfgUtil::Str2V3Int(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  if (fields.size() < 2) return Vec3i(0);
  return {ParseInt(fields[0]), ParseInt(fields[1]), 0};
}

CfgUtil::Reward CfgUtil::Str2Reward(std::string_view text) {
  Reward reward;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> fields = Split(entry, '_');
    // Tested before any parsing, so an empty piece or one of the wrong length is passed over
    // without throwing.
    if (fields.size() != 3) continue;
    const auto type = static_cast<AssetsType>(ParseInt(fields[0]));
    const int cid = ParseInt(fields[1]);
    const int num = ParseInt(fields[2]);
    if (type == AssetsType::Currency) {
      const auto& currency = reward.currencyList.emplace_back(MakeRef<protos::Currency>());
      // For a currency the middle field is the currency's type.
      currency->type = cid;
      currency->num = num;
    } else {
      const auto& item = reward.itemList.emplace_back(MakeRef<protos::Item>());
      // The text gives a single id, which serves as both sid and cid.
      item->sid = item->cid = cid;
      item->num = num;
    }
  }
  return reward;
}

}  // namespace thornvale
