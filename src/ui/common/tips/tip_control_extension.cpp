/*
 * Builds the TipData for each sort of tip and leaves it on a node, where TipControl opens it on
 * its trigger. Tip is the dispatcher: it looks the asset up in the tables and passes box contents
 * to TipBox and other assets to TipItems. Grid tips meet in AttachList, while text and go-to tips
 * start from Plain; both paths end in the local Attach. Card packs go through TipKinds instead and
 * do not touch TipControl.
 */
#include "ui/common/tips/tip_control_extension.h"
#include "ui/common/tips/tip_kinds.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/widgets/image.h"
#include "player/item_type.h"
#include "tables/AccountHeadIcon.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "ui/common/tips/tip_control.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"

namespace thornvale::TipControlExtension {
namespace {

// Puts the data on the node's TipControl, reusing one that is there, so a second call replaces the
// first tip. An image on the node is made a raycast target because otherwise it would not catch
// the pointer events that open the tip; a node without an image is left as it is.
void Attach(Handle<Node> node, TipData data) {
  if (const Handle<Image> image = node->Get<Image>()) image->raycastTarget = true;
  node->GetOrAdd<TipControl>()->SetTip(std::move(data));
}

// Keeps the order and turns each count into text, so a count of 5 is shown as "5".
std::vector<DisplayAssetsEntry> ForDisplay(const std::vector<AssetsEntry>& assets) {
  std::vector<DisplayAssetsEntry> shown;
  for (const AssetsEntry& asset : assets) {
    shown.push_back({asset.type, asset.id, std::to_string(asset.count)});
  }
  return shown;
}

void AttachList(Handle<Node> node, TipType type, TipDirection direction,
                const std::string& titleKey, std::vector<DisplayAssetsEntry> assets,
                TipTrigger trigger, Callback<> closed, Callback<> shown, TipBg bg) {
  Log::Guard([&] {
    Attach(node, {.Type = type,
                  .Trigger = trigger,
                  .Direction = direction,
                  .TipBg = bg,
                  .TipAssets = std::move(assets),
                  .TitleKey = titleKey,
                  .ShowCallBack = shown,
                  .CloseCallBack = closed});
  });
}

// The common start of the tips without a grid. Type stays at its default, ShowDesc, and the
// background at TipBg1, so callers that need others set them afterwards.
TipData Plain(TipDirection direction, TipTrigger trigger, int offset = 0) {
  return {.Trigger = trigger, .Direction = direction, .PosOffect = static_cast<float>(offset)};
}

}  // namespace

void Tip(Handle<Node> node, TipDirection direction, const std::string& titleKey,
         const AssetsEntry& asset, TipTrigger trigger, Callback<> closeCallBack,
         Callback<> showCallBack) {
  bool isBox = asset.type == AssetsType::ItemBox;
  if (asset.type == AssetsType::Item) {
    // The blind box table is asked first, so an item listed there shows its ShowReward even if its
    // own row also calls it a box.
    if (const auto blindBox = ActivityBlindbox_Data::Get(asset.id)) {
      return TipBox(node, direction, titleKey, CovertToMultAssets2(blindBox->ShowReward), trigger,
                    closeCallBack, showCallBack);
    }
    const auto item = Item_items::Get(asset.id);
    // An item counts as a box by the type in its row. Without a row it is treated as a plain item.
    isBox = item && item->type == static_cast<int>(ItemType::ItemBox);
  }
  // A box with no row in the box table gets no grid and falls through to the plain tip below.
  if (const auto box = isBox ? ItemBox_Data::Get(asset.id) : nullptr) {
    return TipBox(node, direction, titleKey, CovertToMultAssets(box->content), trigger);
  }
  // The title key given by the caller is not used here, since TipItems takes the name from the
  // asset's own row.
  TipItems(node, direction, asset, trigger);
}

void TipItems(Handle<Node> node, TipDirection direction, const AssetsEntry& asset,
              TipTrigger trigger, Callback<> showCallBack, TipBg bg) {
  TipData data = Plain(direction, trigger);
  // The result is not needed: for a kind without texts both keys come back empty, and the tip is
  // attached all the same.
  TipTitleDesc(asset, data.TitleKey, data.ContentKey);
  data.TipBg = bg;
  data.ShowCallBack = std::move(showCallBack);
  Attach(node, std::move(data));
}

// The result tells whether the kind of asset has texts at all, not whether the row was found. A
// currency with an unknown id returns true with two empty keys; an unsupported kind returns false,
// also with empty keys.
bool TipTitleDesc(const AssetsEntry& asset, std::string& titleKey, std::string& contentKey) {
  // Pointers to members let one body serve tables whose name and description columns are called
  // differently.
  const auto take = [&](const auto& row, auto title, auto content) {
    titleKey = row ? (*row).*title : "";
    contentKey = row ? (*row).*content : "";
    return true;
  };
  switch (asset.type) {
    case AssetsType::Currency:
      return take(Currency_currency::Get(asset.id), &Currency_currency::DisplayName,
                  &Currency_currency::Description);
    case AssetsType::Item:
    // Buildings have their texts in the item table, under the same id.
    case AssetsType::Building:
      return take(Item_items::Get(asset.id), &Item_items::name, &Item_items::describe);
    case AssetsType::HeroIcon:
      return take(AccountHeadIcon_event::Get(asset.id), &AccountHeadIcon_event::Name,
                  &AccountHeadIcon_event::ReminderInformation);
    case AssetsType::HeroFrame:
      return take(AccountHeadIcon_HeadFrame::Get(asset.id), &AccountHeadIcon_HeadFrame::Name,
                  &AccountHeadIcon_HeadFrame::Description);
    default:
      titleKey = contentKey = "";
      return false;
  }
}

void TipSkipItems(Handle<Node> node, TipDirection direction, const AssetsEntry& asset,
                  TipTrigger trigger, Callback<> clickCallBack, Callback<> showCallBack) {
  TipData data = Plain(direction, trigger);
  const bool isCurrency = asset.type == AssetsType::Currency;
  // Anything but a currency is looked up as an item of the same id, while TipAssets below keeps
  // the asset with its own type.
  TipTitleDesc(isCurrency ? asset : AssetsEntry::OfItem(asset.id, asset.count), data.TitleKey,
               data.ContentKey);
  data.Type = TipType::Skip;
  data.TipAssets = ForDisplay({asset});
  data.ClickCallBack = std::move(clickCallBack);
  data.ShowCallBack = std::move(showCallBack);
  Attach(node, std::move(data));
}

// For callers whose count texts are ready. The background is fixed to TipBg1; the overload below
// lets the caller choose it.
void TipBox(Handle<Node> node, TipDirection direction, const std::string& titleKey,
            std::vector<DisplayAssetsEntry> assets, TipTrigger trigger, Callback<> closeCallBack,
            Callback<> showCallBack) {
  AttachList(node, TipType::ShowItem, direction, titleKey, std::move(assets), trigger,
             closeCallBack, showCallBack, TipBg::TipBg1);
}

void TipBox(Handle<Node> node, TipDirection direction, const std::string& titleKey,
            const std::vector<AssetsEntry>& assets, TipTrigger trigger, Callback<> closeCallBack,
            Callback<> showCallBack, TipBg bg) {
  AttachList(node, TipType::ShowItem, direction, titleKey, ForDisplay(assets), trigger,
             closeCallBack, showCallBack, bg);
}

void TipBox(Handle<Node> node, TipDirection direction, const AssetsEntry& box) {
  Log::Guard([&] {
    // The title comes from the item row and the contents from the box row, both found under the
    // same id.
    TipBox(node, direction, Item_items::Get(box.id)->name,
           CovertToMultAssets(ItemBox_Data::Get(box.id)->content), TipTrigger::Pressed);
  });
}

void TipBox2(Handle<Node> node, TipDirection direction, const std::string& titleKey,
             const std::vector<AssetsEntry>& assets, TipTrigger trigger, Callback<> closeCallBack,
             Callback<> showCallBack, TipBg bg) {
  TipBox3(node, direction, titleKey, ForDisplay(assets), closeCallBack, showCallBack, bg, trigger);
}

// Differs from TipBox in the cell kind, ShowItem2. The trigger comes last here, after the
// background, unlike in the other grid functions.
void TipBox3(Handle<Node> node, TipDirection direction, const std::string& titleKey,
             std::vector<DisplayAssetsEntry> assets, Callback<> closeCallBack,
             Callback<> showCallBack, TipBg bg, TipTrigger trigger) {
  AttachList(node, TipType::ShowItem2, direction, titleKey, std::move(assets), trigger,
             closeCallBack, showCallBack, bg);
}

void TipTitleAndDesc(Handle<Node> node, TipDirection direction, const std::string& titleKey,
                     const std::string& descKey, TipTrigger trigger, int offset) {
  TipData data = Plain(direction, trigger, offset);
  data.TitleKey = titleKey;
  data.ContentKey = descKey;
  Attach(node, std::move(data));
}

void TipTitleAndContent(Handle<Node> node, TipDirection direction, const std::string& title,
                        const std::string& content, TipTrigger trigger, int offset) {
  TipData data = Plain(direction, trigger, offset);
  // Fills the ready texts and leaves the keys empty, where TipTitleAndDesc does the opposite.
  data.Title = title;
  data.Content = content;
  Attach(node, std::move(data));
}

void TipUpgrade(Handle<Node> node, TipDirection direction, const std::string& title,
                const std::string& content, TipTrigger trigger, int offset) {
  TipData data = Plain(direction, trigger, offset);
  data.Type = TipType::UpgradeLimit;
  data.TipBg = TipBg::TipBg4;
  data.Title = title;
  // The content is passed on as one string; it is not split or checked here.
  data.Content = content;
  Attach(node, std::move(data));
}

void JouneryPhotosCardPackageTip(Handle<Node> node, int cardPackId, TipDirection direction,
                                 TipTrigger trigger) {
  TipKinds::Instance().Attach(AssetsType::JouneryPhotos, node, cardPackId, direction, trigger);
}

void RemoveTipListen(Handle<Node> node) { RemoveComponent<TipControl>(node); }

void RemoveTip(Handle<Node> node) {
  if (const Handle<TipControl> control = node->Get<TipControl>()) {
    // Must come before the control is destroyed, because DisposeTip reads the close callback from
    // the control's own data.
    control->DisposeTip();
    control->DestroyNow();
  }
}

// Ends the shared tip whichever node opened it, without running a close callback or a pending
// go-to.
void CloseTip() { TipControl::CloseTip(); }

}  // namespace thornvale::TipControlExtension
