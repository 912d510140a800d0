/*
 * Shows the general tip, whose look and contents follow from its TipData. SetData chooses the
 * background, lets Fill write the part that fits the type, then sizes and places the view. The
 * data is kept, because a later click on the background or the skip button reads it in OnSkipBtn.
 * That click moves the guide on and, if the first listed item leads somewhere, announces the jump
 * through events.
 */
#include "ui/common/tips/tip_common_view.h"

#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/row_costs.h"
#include "protos/instance.h"
#include "services/guide/guide_service.h"
#include "tables/Currency.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "tables/ItemsSpecial.h"
#include "tables/PhotoCard.h"
#include "ui/common/tips/tip_placement.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// SetData indexes this with the number of TipBg, so the order must match that enum; a number past
// the end throws.
constexpr std::array kBackgrounds = {"Bg", "Bg2", "Bg3", "Bg4"};
constexpr int kMostColumns = 4;

// Empty for a kind that has no picture here, and for a missing row.
std::string IconOf(const DisplayAssetsEntry& asset) {
  // Logs the missing row and gives an empty name, so the tip still opens with its other entries.
  const auto missing = [&](const char* row) {
    Log::Error("TipCommonView.LoadShowItem() {0} == null, itemId:{1}", row, asset.id);
    return std::string();
  };
  switch (asset.type) {
    case AssetsType::Currency: {
      const auto row = Currency_currency::Get(asset.id);
      return row ? row->ImageUrl : missing("currencyData");
    }
    case AssetsType::Item: {
      const auto row = Item_items::Get(asset.id);
      return row ? row->icon : missing("itemData");
    }
    case AssetsType::Special: {
      const auto row = ItemsSpecial_Data::Get(asset.id);
      return row ? row->icon : missing("itemData2");
    }
    case AssetsType::JouneryPhotos: {
      const auto row = PhotoCard_CardPack::Get(asset.id);
      return row ? row->Icon : missing("cardPack");
    }
    default:
      return {};
  }
}

bool HasCount(AssetsType type) {
  using enum AssetsType;
  return type == Currency || type == Item || type == Special || type == JouneryPhotos;
}

// A ready text wins over a key; with neither, the result is empty, which hides the title.
std::string TextOr(const std::string& text, const std::string& key) {
  return text.empty() && !key.empty() ? Game::Localize(key) : text;
}

}  // namespace

void TipCommonView::SetData(const TipData& tipData, Handle<Node> target) {
  _tipData = tipData;
  // A button from an earlier skip tip would otherwise still answer OnSkip for a tip that has none.
  btnObject = {};
  const char* chosen = kBackgrounds.at(static_cast<size_t>(tipData.TipBg));
  // This compares pointers, not letters. It works because chosen was taken from the same array.
  for (const char* name : kBackgrounds) Find(name)->SetActive(name == chosen);
  OnClick(chosen, {this, &TipCommonView::OnSkipBtn});

  const Handle<Node> bg = Find(chosen);
  Fill(bg);
  // The order matters: contents decide the background's size, the view takes over that size, and
  // only then can it be placed beside the target.
  RebuildLayout(bg);
  GetNode()->SetSize(bg->Size());
  SetDirectionData(bg, target);
  NetManager::Post(protos::GetAllDuplicateInfo_C());
}

void TipCommonView::Fill(Handle<Node> bg) {
  // A background may lack a title, so this part is optional, unlike the nodes looked up below.
  if (const Handle<Node> titleRoot = bg->FindDeep("TitleRoot")) {
    const std::string title = TextOr(_tipData.Title, _tipData.TitleKey);
    titleRoot->SetActive(!title.empty());
    titleRoot->FindDeep<Text>("Title")->SetText(title);
  }
  const TipType type = _tipData.Type;
  // This type fills PanelRoot alone and leaves before the lookups of the other parts.
  if (type == TipType::UpgradeLimit) return LoadUpgradeLimit(bg->FindDeep("PanelRoot"));

  const bool listsItems = type == TipType::ShowItem || type == TipType::ShowItem2;
  bg->FindDeep("DescRoot")->SetActive(!listsItems);
  bg->FindDeep("ItemContent")->SetActive(listsItems);
  bg->FindDeep("SkipButton")->SetActive(type == TipType::Skip);
  if (listsItems) return LoadShowItem(bg->FindDeep("ItemContent"));

  bg->FindDeep("DescRoot")
      ->FindDeep<Text>("Text")
      ->SetText(TextOr(_tipData.Content, _tipData.ContentKey));
  if (type == TipType::Skip) {
    btnObject = bg->FindDeep<Button>("SkipButton");
    SetOnClick(btnObject, {this, &TipCommonView::OnSkipBtn});
  }
}

void TipCommonView::LoadShowItem(Handle<Node> content) {
  if (const Handle<GridLayout> grid = content->Get<GridLayout>()) {
    grid->columns = std::min<int>(_tipData.TipAssets.size(), kMostColumns);
  }
  const bool plain = _tipData.Type == TipType::ShowItem2;
  for (const DisplayAssetsEntry& asset : _tipData.TipAssets) {
    const Handle<Node> cell = AddItem(plain ? "Prefab/UI/_Common/Tips/TipPopupView_Item2"
                                            : "Prefab/UI/_Common/Tips/TipPopupView_Item",
                                      content);
    const Handle<Image> icon = cell->FindDeep<Image>("itemIcon");
    // Cleared so that the prefab's own picture does not show in place of the asset's.
    icon->sprite = nullptr;
    LoadSprite(icon, IconOf(asset));
    if (asset.type == AssetsType::Item) {
      UIDataBinder::DynamicBindProxy(asset.id, GetNode(), icon->GetNode());
    }
    const std::string count = plain ? asset.count : Game::FormatColor(asset.count, "#a17b5b");
    cell->FindDeep<Text>("count")->SetText(HasCount(asset.type) ? count : "");
  }
}

void TipCommonView::LoadUpgradeLimit(Handle<Node> panel) const {
  if (_tipData.Content.empty()) {
    return Log::Error("TipCommonView.LoadUpgradeLimit() content is null! ");
  }
  // Content needs four parts, or at() throws: "frame|3|10|20" loads the sprite frame, writes 3
  // beside it and shows a step from 10 to 20.
  const auto parts = Split(_tipData.Content, '|');
  LoadSprite(panel->Find<Image>("IconImage/Image"), parts.at(0));
  panel->Find<Text>("IconImage/Text")->SetText(parts.at(1));
  panel->Find<Text>("ArrowImage/FromText")->SetText(parts.at(2));
  panel->Find<Text>("ArrowImage/ToText")->SetText(parts.at(3));
}

void TipCommonView::SetDirectionData(Handle<Node> bg, Handle<Node> target) {
  PlaceTipBeside(GetNode(), bg, target, _tipData.Direction, _tipData.PosOffect);
}

Callback<> TipCommonView::OnSkip() {
  // An empty callback tells the caller that there is no skip button or that it is not pressed.
  if (!btnObject || !btnObject->IsPressed()) return {};
  return {this, &TipCommonView::OnSkipBtn};
}

void TipCommonView::OnSkipBtn() {
  // The background's click lands here for every type, so the others are turned away.
  if (_tipData.Type != TipType::Skip) return;
  // Going there may open another tip in this very view.
  const TipData tip = _tipData;
  // The guide moves on even when no item is listed or the jump fails; the events and the callback
  // below need a jump that worked.
  Game::Guide()->Next();
  if (tip.TipAssets.empty()) return;
  if (!Skip::Helper()->SkipWithItemId(tip.TipAssets.front().id, true, true, false)) return;
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_SKIP_FUN_TIP_Close);
  Game::Event().Dispatch(LocalMessageType::Skip);
  tip.ClickCallBack();
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_GuideProductState_Open);
}

// Tries the listed goods in order and stops at the first whose product is an item that can be gone
// to. In "5|8|9", if 5 has no row and 8 works, 9 is not tried.
bool TipCommonView::tryOtherItemSkip(const std::string& list) {
  for (const auto& id : Split(list, '|')) {
    const auto recipe = Goods_goods::Get(ParseInt(id));
    const std::optional<PropInfo> product = recipe ? GetRewardInfo(*recipe) : std::nullopt;
    if (product && product->GetAssetType() == AssetsType::Item &&
        Skip::Helper()->SkipWithItemId(product->GetPropId(), true, true, false)) {
      return true;
    }
  }
  return false;
}

}  // namespace thornvale
