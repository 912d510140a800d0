/*
 * Finds a beach object's row by id through an index built in the constructor, and lists row ids by
 * reward item, type or id by walking the whole table.
 */
#include "world/beach/kill_time_cfg.h"

#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/item_type.h"
#include "player/user_data_module.h"
#include "tables/Item.h"
#include "tables/Unlock.h"
#include "world/regions/unlock_const.h"

namespace thornvale {
namespace {

// Once the elves come begging, the beach is no longer where a player is sent for bait.
bool IsBaitFoundElsewhere(int itemId) {
  const int beggingLevel =
      Unlock_Data::Get(static_cast<int>(UnlockConst::UnlockID::ElvesBegging))->Level;
  const auto item = Item_items::Get(itemId);
  return item && ItemType{item->type} == ItemType::FishBait &&
         GameApp::Resolve<IUserDataModule>()->GetSelfUser()->Level >= beggingLevel;
}

// The member pointer picks the column to compare; a value of 0 matches every row.
std::vector<int> KindsWith(int32_t KillTime_Level::* column, int value) {
  std::vector<int> ids;
  for (const auto& kind : KillTime_Level::All()) {
    if (value == 0 || (*kind).*column == value) ids.push_back(kind->id);
  }
  return ids;
}

}  // namespace

KillTimeCfg::KillTimeCfg() : _kinds(IndexRows(&KillTime_Level::id)) {}

Ref<KillTime_Level> KillTimeCfg::Get(int id) const { return FindRow(_kinds, id); }

// A reward is a list of entries split at '|', each with three fields split at '_', the middle one
// being the item id: "1_205_3|1_300_1" matches 205 and 300. Entries with another field count are
// skipped. Bait yields an empty list from the begging level on.
std::vector<int> KillTimeCfg::GetByRewardItem(int itemid) const {
  std::vector<int> ids;
  if (IsBaitFoundElsewhere(itemid)) return ids;
  for (const auto& kind : KillTime_Level::All()) {
    for (const std::string& entry : Split(kind->reward, '|')) {
      const std::vector<std::string> fields = Split(entry, '_');
      if (fields.size() == 3 && ParseInt(fields[1]) == itemid) ids.push_back(kind->id);
    }
  }
  return ids;
}

std::vector<int> KillTimeCfg::GetItemListByItemType(int itemType) const {
  return KindsWith(&KillTime_Level::type, itemType);
}

std::vector<int> KillTimeCfg::GetItemListByItemID(int id) const {
  return KindsWith(&KillTime_Level::id, id);
}

}  // namespace thornvale
