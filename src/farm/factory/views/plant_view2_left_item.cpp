/*
 * Shows one material of a recipe as held against needed, and sells the shortfall for diamonds.
 * SetIcon has to run first, because it stores the type and id that pricing and buying rely on, and
 * isEnough must be up to date before either text method, since the marks are drawn from it. After
 * a purchase the held amount is counted again and sent through the same text methods, then an
 * event tells the rest of the view.
 */
#include "farm/factory/views/plant_view2_left_item.h"

#include "core/data_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Used to report the click, to test whether the view is still open and to close it, so it must
// match the name the view is opened under.
constexpr char kFactoryView[] = "PlantView2";

int Held(AssetsType type, int id) {
  return type == AssetsType::Currency
             ? Game::DataCurrency()->GetCurrencyNum(static_cast<CurrencyType>(id))
             : Game::DataItem()->getItemNumById(id);
}

}  // namespace

void PlantView2LeftItem::SetIcon(AssetsType assettype, int id) {
  _assettype = assettype;
  _id = id;
  LoadSprite(Find<Image>("bgImage/Icon"), UIUtil::GetItemIcon({assettype, id, 0}));
}

void PlantView2LeftItem::SetText(int owned, int needed) {
  // Negative when more is held than needed: 8 held of 5 gives -3, so the price is 0 and the button
  // hides. With 2 held at 4 diamonds each, 3 are missing and the price is 12.
  _buynum = needed - owned;
  _neednum = needed;
  SetCompareColor(Find<Text>("Text"), owned, needed);
  ShowMarks();
  const Ref<Item_items> item = Item_items::Get(_id);
  SetConsumeDiamond(item && _buynum > 0 ? item->diamond * _buynum : 0);
}

void PlantView2LeftItem::SetCurrencyText(int owned, int needed) {
  _buynum = needed - owned;
  _neednum = needed;
  SetCompareColor2(Find<Text>("Text"), owned, needed);
  ShowMarks();
  // Must follow ShowMarks, which would switch these two marks back on; a currency keeps only the
  // shortage mark.
  SelfSetActive(Find("findGo"), false);
  SelfSetActive(Find("enoughGo"), false);
  SetConsumeDiamond(_buynum > 0 ? Game::DataCurrency()->GetSourceDiWithOtherCurrency(
                                      static_cast<CurrencyType>(_id), _buynum)
                                : 0);
}

void PlantView2LeftItem::ShowMarks() {
  SelfSetActive(Find("findGo"), !isEnough);
  SelfSetActive(Find("enoughGo"), isEnough);
  SelfSetActive(Find("notEnoughGo"), !isEnough);
  if (!isEnough) SetContent(Find<Text>("notEnoughGo"), Game::Localize("shoptage"));
}

void PlantView2LeftItem::SetConsumeDiamond(int price) {
  const Handle<Node> button = Find("buyButton");
  SelfSetActive(button, price > 0);
  if (price > 0)
    Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("buyButton/Text"), price);
}

Handle<Node> PlantView2LeftItem::FlagBtn() const { return Find("bgImage/handlerButton"); }

void PlantView2LeftItem::SetOnClickListener(Callback<> action) {
  _action = std::move(action);
  OnClick("bgImage/handlerButton", {this, [this] {
                                      PlayNormalUIBtnSound();
                                      _action();
                                    }});
  OnClick("buyButton", {this, &PlantView2LeftItem::Buy});
}

void PlantView2LeftItem::Buy() {
  Game::Sdk()->ViewButtonClick(kFactoryView, "LeftItemBuy_左侧单个物品购买按钮",
                               Format("{0}_{1}", _id, _buynum));
  const auto bought = [this](bool paid) {
    // Payment can finish after the view has closed, in which case nothing is redrawn.
    if (!paid || !Game::UI()->IsOpened(kFactoryView)) return;
    const int owned = Held(_assettype, _id);
    // Updated before the text methods below, which draw the marks from it.
    isEnough = owned >= _neednum;
    if (_assettype == AssetsType::Currency) {
      SetCurrencyText(owned, _neednum);
    } else {
      SetText(owned, _neednum);
    }
    // The view's word that materials are missing goes once the last of them is bought.
    Game::Event().Dispatch(LocalMessageType::RefreshPlantView2Left);
  };
  TryPayNotEnoughAssets({{_assettype, _id, _buynum}}, {this, bought}, true, "FactoryPlantView",
                        {kNoOwner, [] { Game::UI()->CloseView(kFactoryView); }});
}

}  // namespace thornvale
