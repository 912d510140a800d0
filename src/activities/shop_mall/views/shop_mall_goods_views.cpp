/*
 * Fills two popups with the same goods cell: one lists an item box's contents from its table row,
 * the other splits a purchase's reply into the row's listed goods and what is left over. In the
 * second, each cell drawn is also noted in DropTargets, which links opening to closing: the drop
 * animation reads the icons' places from there before the view goes.
 */
#include "activities/shop_mall/views/shop_mall_goods_views.h"

#include "config/item_cfg.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "player/assets_extension.h"
#include "player/item_data_module.h"
#include "protos/assets.h"
#include "protos/envelope.h"
#include "tables/Currency.h"
#include "tables/ItemBox.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kGoodsCell[] = "Prefab/UI/ShopMall/ShopMallGoodsItem";
constexpr float kTipRise = 1.2f;

void ShowGoods(Handle<Node> cell, const AssetsEntry& entry) {
  LoadSprite(cell->Find<Image>("itemIcon"), entry.type, entry.id);
  SetContent(cell->Find<Text>("itemNum"), entry.count);
}

// The tip of an entry stands above its icon, pointing down at it.
void ShowTip(Handle<Node> icon, const AssetsEntry& entry) {
  Vec3 place = icon->Position();
  place.y += kTipRise;
  // Items get their tip from the item data module; a currency takes its name and description from
  // its own table row, and shows no tip when it has none.
  if (entry.type != AssetsType::Currency) {
    return Tip::SkipFunTip(Injected<IItemDataModule>()->GetItemDataById(entry.id), place, {},
                           SkipFunArrowDirType::BottomType);
  }
  const auto currency = Currency_currency::Get(entry.id);
  if (!currency) return;
  Tip::SkipFunTip(Game::Localize(currency->DisplayName), Game::Localize(currency->Description),
                  place, SkipFunArrowDirType::BottomType);
}

}  // namespace

void ShopMallBuyView::InitUI() { OnClick("Image", {this, &ShopMallBuyView::OnBGClick}); }

void ShopMallBuyView::onOpen(const Payload& arg) {
  ClearItem();
  const auto box = arg.Get<Ref<ItemBox_Data>>();
  // Entries are split by '|' and must have exactly four fields, of which the last is dropped:
  // "1_20_5_100" is read as "1_20_5", while "1_20_5" alone is skipped.
  for (const std::string& part : engine::Split(box->content, '|')) {
    const auto fields = engine::Split(part, '_');
    if (fields.size() != 4) continue;
    SetItem(CovertToAssets(fields[0] + "_" + fields[1] + "_" + fields[2]));
  }
  RebuildLayout(Find("content"));
  RebuildLayout(Find("popupPanel"));
}

void ShopMallBuyView::SetItem(const AssetsEntry& entry) {
  const Handle<Node> cell = AddItem(kGoodsCell, Find("content"));
  ShowGoods(cell, entry);
  const Handle<Node> icon = cell->Find("itemIcon");
  // The handler runs long after this call returns, so it holds its own copy of the entry, not the
  // reference.
  SetOnClick(icon->GetOrAdd<Button>(), {this, [icon, entry] { ShowTip(icon, entry); }});
}

void ShopMallGetView::InitUI() { OnClick("bg", {this, &ShopMallGetView::OnBGClick}); }

void ShopMallGetView::onOpen(const Payload& arg) {
  const auto param = arg.Is<ShopMallGetViewParam>() ? std::optional(arg.Get<ShopMallGetViewParam>())
                                                    : std::nullopt;
  if (!param || !param->cfgData || !param->update) return OnBGClick();
  ClearItem();
  DropTargets.clear();
  // What the reply brought beyond the listed goods is what the box held.
  std::vector<Ref<protos::Item>> items;
  // Copied because the counts are reduced below, and the reply's own messages must keep theirs.
  for (const auto& item : param->update->item) items.push_back(MakeRef<protos::Item>(*item));
  std::vector<Ref<protos::Currency>> currencies;
  for (const auto& money : param->update->currency) {
    currencies.push_back(MakeRef<protos::Currency>(*money));
  }
  bool endedAtBox = false;
  // Listed goods are taken off the reply's counts up to the first box: with 100 listed and 150
  // received, 50 remain for the box panel. Entries after the box are neither listed nor
  // subtracted.
  for (const AssetsEntry& entry : CovertToMultAssets(param->cfgData->itemContent)) {
    if (entry.type != AssetsType::Currency && ItemCfg::Instance().ItemIsBox(entry.id)) {
      LoadSprite(Find<Image>("box"), entry.id);
      endedAtBox = true;
      break;
    }
    if (entry.type == AssetsType::Currency) {
      for (const auto& money : currencies) {
        if (money->type == entry.id) money->num -= entry.count;
      }
    } else {
      for (const auto& item : items) {
        if (item->cid == entry.id) item->num -= entry.count;
      }
    }
    SetItem(entry, Find("content"));
  }
  const Handle<Node> boxContent = Find("boxContent");
  // Set in both cases, so a panel shown for an earlier purchase is hidden again for a row without
  // a box.
  boxContent->Parent()->SetActive(endedAtBox);
  for (const auto& money : currencies) {
    // Goods the row fully accounts for stand at zero or below by now and get no cell.
    if (money->num > 0)
      SetItem(AssetsEntry{AssetsType::Currency, money->type, money->num}, boxContent);
  }
  for (const auto& item : items) {
    if (item->num > 0) SetItem(AssetsEntry::OfItem(item->cid, item->num), boxContent);
  }
}

void ShopMallGetView::SetItem(const AssetsEntry& entry, Handle<Node> parentNode) {
  const Handle<Node> cell = AddItem(kGoodsCell, parentNode);
  ShowGoods(cell, entry);
  DropTargets.push_back({cell->Find("itemIcon"), entry});
}

void ShopMallGetView::OnBGClick() {
  // The drop starts from the icons' places on screen, so it has to come before the close.
  DoDropAnim();
  CloseView();
}

void ShopMallGetView::DoDropAnim() {
  for (const dropTarget& target : DropTargets) {
    if (!target.iconTran) continue;
    DropHelper::Drop(DropSetting(target.asset.type, target.asset.id, target.asset.count)
                         .From(ScreenRect(target.iconTran).center()));
  }
}

}  // namespace thornvale
