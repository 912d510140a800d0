/*
 * Fills the mine's shop with one card for each row that may be displayed and keeps the dust and
 * diamond counters up to date. InitUI loads the rows once and sets the card template aside;
 * ReceshScroll can then rebuild the list as often as needed, making a fresh card from that
 * template for each row. The counters are filled on opening and after that follow the currency
 * update event.
 */
#include "modes/mine/views/mine_shop_view.h"

#include "core/local_message_type.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "modes/mine/mine_ids.h"
#include "player/currency_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/currency_blank.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"

namespace thornvale {

void ShopMallMineCardView::Init() {
  ShopMallBaseCardView::Init();
  const auto parts = engine::Split(cfgData->itemContent, '_');
  // The count is the third part of a text such as "a_b_50", giving "50"; with any other number of
  // parts it stays empty.
  const std::string count = parts.size() == 3 ? parts[2] : std::string();
  const auto name = Find<Text>("name");
  if (cfgData->type == ShopMallType::Currency_only) {
    SetContent(name, count);
  } else if (!cfgData->name.empty()) {
    SetTips(name, cfgData->name);
  }
  SetContent(Find<Text>("num"), count);
  if (!yellowFramePath.empty()) LoadSprite(GetNode()->Get<Image>(), yellowFramePath);
  const auto icon = Find<Image>("icon");
  ShowIcon(icon);
  SetEffNode(GetNode(), engine::TryParseInt(cfgData->itemContent_Eff).value_or(0));
}

void MineShopView::InitUI() {
  dic[ShopMallPageType::None] = ShopMallCfg::Instance().GetAll(MineIds::kShopType);
  shopMallMineTemplate = Find("ShopMallMineTemplate");
  // Moved out to the view's own node because each refresh destroys the children of SmallContent,
  // and the template has to outlive them.
  shopMallMineTemplate->SetParent(gameobject, Keep::Local);
  shopMallMineTemplate->SetActive(false);
  DiamondBlank = Find<CurrencyBlank>("Diamond");
  DustBlank = Find<CurrencyBlank>("Dust");
  mineSmallContent = Find("SmallContent");
}

void MineShopView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, {this, &MineShopView::UpdateCurrencyPanel});
  ReceshScroll();
  InitCurrencyPanel();
  Find<ScrollView>("ScrollView")->SetOffset({0, 0});
  PlayBgm("105");
}

void MineShopView::ReceshScroll() {
  RefeshMine();
  // Comes after the cards' own container has been laid out, so that the outer content is measured
  // with its cards in place.
  RebuildLayout(Find<ScrollView>("ScrollView")->content);
}

void MineShopView::RefeshMine() { RefreshByPageType(ShopMallPageType::None, mineSmallContent); }

void MineShopView::RefreshByPageType(ShopMallPageType page, Handle<Node> parent) {
  // Clearing first keeps a repeated refresh from adding the cards twice.
  parent->DestroyChildren();
  const Ref<MineShopView> self = RefCast<MineShopView>(Ref<BaseUIView>(this));
  for (const auto& row : dic[page]) {
    ShopMallCardModel model(row->ID);
    if (!model.IsDisplay()) continue;
    const Handle<Node> card = Instantiate(shopMallMineTemplate, parent);
    card->GetOrAdd<ShopMallMineCardView>()->InitNode(parent, self, model);
  }
  RebuildLayout(parent);
}

void MineShopView::InitCurrencyPanel() {
  DustBlank->Init(Game::DataCurrency()->GetCurrencyNum(MineIds::Dust), 0, true);
  DiamondBlank->Init(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di), 0, true);
}

void MineShopView::UpdateCurrencyPanel() {
  DustBlank->SetCount(Game::DataCurrency()->GetCurrencyNum(MineIds::Dust));
  DiamondBlank->SetCount(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
}

void MineShopView::onClose() {
  BaseDialog::onClose();
  PlayBgm("101");
}

}  // namespace thornvale
