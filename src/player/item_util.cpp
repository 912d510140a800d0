/*
 * Turns item texts into lists or counts, looks up an item's properties, and fills the cells that
 * show items. SpawnItem takes a cell from the pool and passes it to SetItem, which sets pictures,
 * count and tap. SetAssets goes through PropInfo instead, so it can also show entries that aren't
 * items.
 */
#include "player/item_util.h"

#include "config/item_cfg.h"
#include "core/constants/c_path.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/prop_info.h"
#include "services/pools/object_pool_extension.h"
#include "ui/tip_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Callers test the returned handle and leave out that part of the cell if it is empty.
template <class T>
Handle<T> Part(Handle<Node> cell, std::string_view name) {
  return GetOrAddComponent<T>(ViewTools::FindByPath(cell, name));
}

void ShowCount(Handle<Node> cell, int num) {
  if (const auto label = Part<Text>(cell, "num")) SetContent(label, num);
}

}  // namespace

Item::Item(const std::string& id, const std::string& num) : id(ParseInt(id)), num(ParseInt(num)) {}

std::vector<Item> ItemUtil::GetItemsByStr(const std::string& text) {
  std::vector<Item> items;
  for (const std::string& part : Split(text, ',')) {
    const std::vector<std::string> fields = Split(part, '_');
    // "101_5,102,103_2" gives {101, 5} and {103, 2}: the middle part has one field and is dropped
    // before ParseInt sees it.
    if (fields.size() == 2) items.push_back({ParseInt(fields[0]), ParseInt(fields[1])});
  }
  return items;
}

ItemCounts ItemUtil::GetItemDicByStr(const std::string& text) {
  ItemCounts counts;
  // A repeated id is overwritten, not summed: "101_5,101_2" ends as 2 for item 101.
  for (const auto& [id, num] : GetItemsByStr(text)) counts[id] = num;
  return counts;
}

void ItemUtil::SetItem(Handle<Node> itemGo, int itemCid, int num) {
  if (!itemGo) return;
  if (const auto icon = Part<Image>(itemGo, "icon")) LoadSprite(icon, GetIconPath(itemCid));
  if (const auto frame = Part<Image>(itemGo, "iconBg")) LoadSprite(frame, GetIconBgPath(itemCid));
  ShowCount(itemGo, num);
  const auto button = itemGo->GetOrAdd<Button>();
  // The position is read at the tap, so the tip appears where the cell is by then.
  SetOnClick(button, {kNoOwner, [itemGo, itemCid] {
                        Injected<ITipService>()->ItemTip(itemCid, itemGo->Position());
                      }});
  // Set explicitly, as a button that was already on the cell may have been left off.
  button->interactable = true;
}

void ItemUtil::SetAssets(Handle<Node> itemGo, AssetsType assettype, int id, int num) {
  if (!itemGo) return;
  const std::string sprite = PropInfo::ParseByItemId(id, num, assettype).GetIcon();
  if (const auto icon = Part<Image>(itemGo, "icon")) LoadSprite(icon, sprite);
  ShowCount(itemGo, num);
}

Handle<Node> ItemUtil::SpawnItem(int itemCid, int num) {
  const Handle<Node> cell = SpawnGo(CPath::ItemPrefab);
  SetItem(cell, itemCid, num);
  return cell;
}

std::string ItemUtil::GetIconPath(int itemId) { return ItemCfg::Instance().GetIconPath(itemId); }

bool ItemUtil::IsHeroCard(int itemId) {
  // The row is tested first because GetType answers CardChip for a missing row, which would make
  // unknown ids count as hero cards.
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
  // Rounds up, so a started fraction costs a whole diamond: a price of 10 at progress 0.25 is 2.5
  // and becomes 3.
  return CeilToInt(static_cast<float>(ItemCfg::Instance().GetDiamond(itemId)) * progress);
}

}  // namespace thornvale
