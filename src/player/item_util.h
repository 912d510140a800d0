#pragma once

#include <string>
#include <vector>

#include "player/item_data.h"
#include "player/item_type.h"
#include "util/assets_entry.h"

namespace engine {
class Node;
}

namespace thornvale {

struct Item {
  int id = 0;
  int num = 0;

  Item() = default;
  Item(int id, int num) : id(id), num(num) {}
  // Both texts are read as decimal numbers; one that is no number throws.
  Item(const std::string& id, const std::string& num);

  bool operator==(const Item&) const = default;
};

// The names, pictures and prices of items.
class ItemUtil {
 public:
  // "id_count,id_count". Parts of another shape are skipped; a field that is no number throws.
  static std::vector<Item> GetItemsByStr(const std::string& text);
  static ItemCounts GetItemDicByStr(const std::string& text);

  // Fills a cell's children "icon", "iconBg" and "num"; a tap on it shows the item's tip.
  static void SetItem(Handle<Node> itemGo, int itemCid, int num);
  // Only "icon" and "num".
  static void SetAssets(Handle<Node> itemGo, AssetsType assettype, int id, int num);
  // A filled cell from the pool.
  static Handle<Node> SpawnItem(int itemCid, int num);

  // For an item without a row: empty, false and CardChip.
  static std::string GetIconPath(int itemId);
  static bool IsHeroCard(int itemId);
  static ItemType GetType(int itemId);

  // These throw for an item without a row. The texts are in the player's language.
  static std::string GetIconBgPath(int itemId);
  static std::string GetName(int itemId);
  static std::string GetDesc(int itemId);
  static std::string GetEffectDesc(int itemId);
  static int GetQuality(int itemId);
  static int GetDiamond(int itemId, float progress = 1);
};

}  // namespace thornvale
