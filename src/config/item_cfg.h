#pragma once

#include "core/singleton.h"
#include "tables/Item.h"

namespace thornvale {

// The catalogue of items.
class ItemCfg : public Singleton<ItemCfg> {
 public:
  Ref<Item_items> GetById(int id) const { return Item_items::Get(id); }
  // Empty for an unknown item.
  std::string GetIconPath(int id) const;
  bool ItemIsBox(int itemId) const;

  // These throw for an unknown item. Quality 0 has no frame, and so an empty path.
  std::string GetBgPath(int id) const;
  std::string GetName(int id) const;
  std::string GetDesc(int id) const;
  std::string GetEffectDesc(int id) const;
  int GetDiamond(int id) const { return GetById(id)->diamond; }
};

}  // namespace thornvale
