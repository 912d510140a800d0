#include "player/item_util.h"

#include "config/item_cfg.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {

std::vector<Item> ItemUtil::GetItemsByStr(const std::string& text) {
  std::vector<Item> items;
  for (const std::string& part : Split(text, ',')) {
    const std::vector<std::string> fields = Split(part, '_');
    if (fields.size() == 2) items.push_back({ParseInt(fields[0]), ParseInt(fields[1])});
  }
  return items;
}

ItemCounts ItemUtil::GetItemDicByStr(const std::string& text) {
  ItemCounts counts;
  for (const auto& [id, num] : GetItemsByStr(text)) counts[id] = num;
  return counts;
}

std::string ItemUtil::GetIconPath(int itemId) { return ItemCfg::Instance().GetIconPath(itemId); }

bool ItemUtil::IsHeroCard(int itemId) {
  return Item_items::Get(itemId) && GetType(itemId) == ItemType::CardChip;
}

ItemType ItemUtil::GetType(int itemId) {
  const auto row = Item_items::Get(itemId);
  return row ? static_cast<ItemType>(row->type) : ItemType::CardChip;
}

std::string ItemUtil::GetIconBgPath(int itemId) { return ItemCfg::Instance().GetBgPath(itemId); }
std::string ItemUtil::GetName(int itemId) { return ItemCfg::Instance().GetName(itemId); }
std::string ItemUtil::GetDesc(int itemId) { return ItemCfg::Instance().GetDesc(itemId); }
std::string ItemUtil::GetEffectDesc(int itemId) {
  return ItemCfg::Instance().GetEffectDesc(itemId);
}
int ItemUtil::GetQuality(int itemId) { return Item_items::Get(itemId)->quality; }

int ItemUtil::GetDiamond(int itemId, float progress) {
  return CeilToInt(static_cast<float>(ItemCfg::Instance().GetDiamond(itemId)) * progress);
}

}  // namespace thornvale
