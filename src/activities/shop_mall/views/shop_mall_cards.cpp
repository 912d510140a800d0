#include "activities/shop_mall/views/shop_mall_cards.h"

#include "activities/gifts/activity_gift_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/shop_mall/shop_mall_placement.h"
#include "activities/shop_mall/views/shop_mall_view.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/skins/building_skin_module.h"
#include "config/character_cfg.h"
#include "config/item_cfg.h"
#include "core/client_state.h"
#include "core/constants/c_path.h"
#include "core/data_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/expend_discount_data.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "sdk/ads/ad_manager.h"
#include "services/platform/sdk_service.h"
#include "services/pools/object_pool_extension.h"
#include "tables/Currency.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/layout/screen_fit.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kShopView[] = "ShopMallView";
constexpr float kReclickGuardSeconds = 2;
constexpr int kStoreCurrency = 6;  // A price in real money, sold in the store.

// The card effects by index; 0 has none.
constexpr std::array<const char*, 11> kEffects = {"",
                                                  "Prefab/Effect/uitx_sc_baoxiang1",
                                                  "Prefab/Effect/uitx_sc_baoxiang2",
                                                  "Prefab/Effect/uitx_sc_baoxiang3",
                                                  "Prefab/Effect/uitx_sc_kapai1",
                                                  "Prefab/Effect/uitx_sc_kapai2",
                                                  "Prefab/Effect/uitx_sc_daoju1",
                                                  "Prefab/Effect/uitx_sc_daoju2",
                                                  "Prefab/Effect/uitx_sc_daoju3",
                                                  "Prefab/Effect/uitx_sc_jinbi1",
                                                  "Prefab/Effect/uitx_sc_zuanshi1"};

// The names of the currencies in the purchase record, by CurrencyType.
constexpr std::array<const char*, 12> kCurrencyNames = {"无",   "金币",   "钻石",   "不知道这是啥",
                                                        "经验", "加速卷", "人民币", "广告卷",
                                                        "体力", "机票",   "铁镐",   "粉尘"};

struct AE_shopping {
  std::string goods_id, goods_name, goods_price;
  int buy_num = 1;

  void Fields(auto& visit) {
    visit("goods_id", goods_id);
    visit("goods_name", goods_name);
    visit("goods_price", goods_price);
    visit("buy_num", buy_num);
  }
};

int Now() { return TimeUtil::GetNowTimeStamp(); }
int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }
void SetShopRed(int count) { RedManager::Instance().SetRedNum(RedConst::main_ui_shopmall, count); }

std::string PriceRecord(const ShopMall_Data& row) {
  const auto price = ShopMallPrice(row);
  if (!price) return {};
  const auto name = price->id >= 0 && price->id < std::ssize(kCurrencyNames)
                        ? std::string(kCurrencyNames.at(price->id))
                        : std::to_string(price->id);
  return name + "_" + engine::Split(row.realPrice, '_').at(1);
}

// The first-purchase bonus of the row's store twin: its count, unless the twin was bought once.
std::optional<std::string> FirstChargeBonus(int id) {
  const auto purchase = ShopMall_Purchase::Get(id);
  if (!purchase || purchase->rewardAdd.empty()) return std::nullopt;
  if (Injected<BuildingSkinModule>()->isBuyPurchaseId(id)) return std::nullopt;
  const auto parts = engine::Split(purchase->rewardAdd, '_');
  return parts.size() < 3 ? std::nullopt : std::optional("x" + parts[2]);
}

// What the first-purchase bonus brings, as its icon shows it.
std::optional<AssetsEntry> FirstChargeAsset(int id) {
  const auto purchase = ShopMall_Purchase::Get(id);
  if (!purchase) return std::nullopt;
  const std::vector<AssetsEntry> assets = CovertToMultAssets(purchase->rewardAdd);
  if (assets.empty()) return std::nullopt;
  return assets.front();
}

}  // namespace

void ShopMallBaseCardView::FindWidgets() {
  chaozhiPanel = Find("chaozhi");
  chaozhiImg = Find<Image>("chaozhi/frame");
  chaozhiText = Find<Text>("chaozhi/frame/Text");
  priceNode = Find("priceNode");
  discountNode = Find("priceNode/discountNode");
  currencyIcon = Find<Image>("priceNode/discountNode/currencyIcon");
  priceText = Find<Text>("priceNode/discountNode/priceText");
  rmbNode = Find("priceNode/rmbNode");
  rmbText = Find<Text>("priceNode/rmbNode/rmbText");
  Btn = Find<Button>("Button");
  limitBuyNode = Find("limitBuy");
  limitBuyText = Find<Text>("limitBuy");
  selloutTxt = Find<Text>("sellout");
  hadBuyTimesText = Find<Text>("buyTimes");
  adIcon = Find("Button/adIcon");
}

void ShopMallBaseCardView::InitNode(Handle<Node> parentNode, Ref<BaseUIView> view,
                                    ShopMallCardModel cardModel) {
  _freeTxt = Game::Localize("10029");
  _soldTxt = Game::Localize("17");
  FindWidgets();
  priceNode->SetActive(false);
  selloutTxt->GetNode()->SetActive(false);
  SetContent(selloutTxt, _freeTxt);
  if (limitBuyNode) limitBuyNode->SetActive(false);
  parentView = std::move(view);
  SetParent(parentView);
  model = std::move(cardModel);
  cfgData = model->cfgData;
  if (GetNode()->Parent() != parentNode) GetNode()->SetParent(parentNode, Keep::Local);
  GetNode()->SetLocalScale(1);
  GetNode()->SetActive(true);
  // The button comes on before the drawing, which turns it off again for a card sold out or locked
  // by level: turned on after it, a sold-out card looked as if it could still be bought.
  Btn->interactable = true;
  Init();
  SetOnClick(Btn, {this, &ShopMallBaseCardView::OnClick});
}

std::optional<AssetsEntry> ShopMallBaseCardView::FirstGoods() const {
  const auto goods = CovertToMultAssets(cfgData->itemContent);
  if (goods.empty()) return std::nullopt;
  return goods.front();
}

void ShopMallBaseCardView::Init() {
  clearGos();
  if (adIcon) adIcon->SetActive(false);
  // A card drawn again sold out shows no count left from its last drawing.
  if (limitBuyNode) limitBuyNode->SetActive(false);
  ShowCornerTag();
  Btn->interactable = true;
  if (ShowLevelGate() || ShowChainCoolDown()) return;
  model->Refresh();
  if (ShowCountAndLimit()) return;
  changeState(true, true);
  ShowPrice();
  if (cfgData->priceType == ShopMallPriceType::Free) return;
  if (cfgData->buyType == ShopMallBueType::Limited && limitBuyNode) {
    const int left = ShopMallLimit(*cfgData).value_or(0) -
                     (model->serveData ? model->serveData->hadBuyTimes : 0);
    limitBuyNode->SetActive(true);
    SetTips(limitBuyText, "10063", left);
    if (left < 1) sellout();
    return;
  }
  if (model->IsLimitBuy()) StartCd(model->GetLimitEndBuyTimes());
}

void ShopMallBaseCardView::ShowCornerTag() {
  const bool tagged = !cfgData->tab.empty();
  chaozhiPanel->SetActive(tagged);
  if (!tagged) return;
  const std::string& value = cfgData->tabvalue;
  SetContent(chaozhiText, value.starts_with('|') ? value.substr(1) : Game::Localize(value));
  LoadSprite(chaozhiImg, cfgData->tab);
}

bool ShopMallBaseCardView::ShowLevelGate() {
  if (PlayerLevel() >= cfgData->NeedLevel) return false;
  changeState(false, false);
  selloutTxt->GetNode()->SetActive(true);
  SetTips(selloutTxt, "7", cfgData->NeedLevel);
  return true;
}

// The next row of a chain waits for its previous row's cool-down, counted from today's purchase.
bool ShopMallBaseCardView::ShowChainCoolDown() {
  const auto previous = ShopMallNetHelper::PrevCfg(cfgData);
  if (!previous || previous->BuyCD < 1) return false;
  const auto record = Injected<IShopMallDataModule>()->Get(previous->ID);
  if (!record || BoughtBeforeToday(*record)) return false;
  const int ready = static_cast<int>(record->lastBuyTimes) + previous->BuyCD;
  if (Now() >= ready) return false;
  if (cfgData->buyType == ShopMallBueType::DailyRefresQueue) {
    SetContent(hadBuyTimesText, Format("0/{0}", cfgData->buyTypePar));
  }
  // A row to be paid for shows its own price while it waits: the card stays buyable, and the
  // price of the row before it would otherwise stand there. A free row shows the video's sign.
  if (cfgData->priceType != ShopMallPriceType::Free) ShowPrice();
  StartCd(ready);
  return true;
}

bool ShopMallBaseCardView::ShowCountAndLimit() {
  const auto& record = model->serveData;
  const int limit = ShopMallLimit(*cfgData).value_or(0);
  switch (cfgData->buyType) {
    case ShopMallBueType::DailyRefresQueue:
      SetContent(hadBuyTimesText,
                 Format("{0}/{1}", record ? record->hadBuyTimes : 0, cfgData->buyTypePar));
      if (record && record->hadBuyTimes >= limit) return sellout(), true;
      return false;
    case ShopMallBueType::NoneLimited:
      if (record && cfgData->BuyCD > 0 && Now() < record->lastBuyTimes + cfgData->BuyCD) {
        StartCd(static_cast<int>(record->lastBuyTimes) + cfgData->BuyCD);
        return true;
      }
      return false;
    case ShopMallBueType::Limited:
    case ShopMallBueType::DailyRefreshTimes:
      if (record && record->hadBuyTimes >= limit) return sellout(), true;
      return false;
    default:
      if (record) return sellout(), true;
      return false;
  }
}

void ShopMallBaseCardView::ShowPrice() {
  if (cfgData->priceType == ShopMallPriceType::Free) return ShowFreeReady();
  if (cfgData->priceType != ShopMallPriceType::Paid) return DisplayPriceNode(PriceType::Ad);
  const auto price = ShopMallPrice(*cfgData);
  if (!price) return;
  if (price->id == kStoreCurrency) {
    DisplayPriceNode(PriceType::RMB);
    SetContent(rmbText, Game::Sdk()->GetSkuPrice(cfgData->ID));
    return;
  }
  DisplayPriceNode(PriceType::Currency);
  if (const auto currency = Currency_currency::Get(price->id)) {
    LoadSprite(currencyIcon, currency->ImageUrl);
  }
  if (price->count < 1) return SetContent(priceText, _freeTxt);
  // The discount display weighs the price against the diamonds held, so other prices stand as
  // they are.
  if (!price->Is(CurrencyType::Di)) return SetContent(priceText, price->count);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(priceText, price->count);
}

// The struck price reads in the money of the price it stands over: a price of the game's
// currencies with that currency's icon, a store price as the store's price before its discount.
void ShopMallBaseCardView::ShowReferencePrice() {
  const Handle<Node> reference = Find("displayPrice");
  const bool shown = cfgData->showPrice >= 1;
  reference->SetActive(shown);
  if (!shown) return;
  const auto price = ShopMallPrice(*cfgData);
  const bool store = price && price->id == kStoreCurrency;
  const auto currency = price && !store ? Currency_currency::Get(price->id) : nullptr;
  const Handle<Image> icon = Find<Image>("displayPrice/Icon");
  icon->GetNode()->SetActive(currency != nullptr);
  if (currency) LoadSprite(icon, currency->ImageUrl);
  SetContent(Find<Text>("displayPrice/displayText"),
             store ? Game::Sdk()->GetBeforeDiscountSkuPrice(cfgData->ID)
                   : std::to_string(cfgData->showPrice));
  RebuildLayout(reference);
}

void ShopMallBaseCardView::ReweighDiamondPrice() {
  if (!cfgData || cfgData->priceType != ShopMallPriceType::Paid) return;
  const auto price = ShopMallPrice(*cfgData);
  if (!price || !price->Is(CurrencyType::Di) || price->count < 1) return;
  Game::Data().ExpendDiscount->currencyDiamondDiscount(priceText, price->count);
}

void ShopMallBaseCardView::ShowFreeReady() {
  SetContent(selloutTxt, _freeTxt);
  LightRedDot();
}

void ShopMallBaseCardView::LightRedDot() {
  redDot = RedUtil::SetRedNum(Btn->GetNode(), 1, -20, -10, 0.5f, true);
  SetShopRed(1);
  RecountFreeGifts();
}

// The shop's preferential tab counts the free gifts that wait.
void ShopMallBaseCardView::RecountFreeGifts() const {
  if (const auto shop = RefCast<ShopMallView>(parentView)) shop->ShowFreeGiftCount();
}

// A card of goods from a box shows the first item's icon, any other its own.
void ShopMallBaseCardView::ShowIcon(Handle<Image> icon) const {
  const auto goods = FirstGoods();
  if (cfgData->type == ShopMallType::Currency_Box && goods) {
    LoadSprite(icon, goods->type, goods->id);
  } else {
    LoadSprite(icon, cfgData->contentIcon);
  }
}

void ShopMallBaseCardView::changeState(bool isEnbable, bool btncanclick) {
  const bool free = cfgData->priceType == ShopMallPriceType::Free;
  if (adIcon && !isEnbable) adIcon->SetActive(false);
  selloutTxt->GetNode()->SetActive(isEnbable && free);
  priceNode->SetActive(isEnbable && !free);
  Btn->interactable = btncanclick;
}

void ShopMallBaseCardView::sellout() {
  StopTick();
  // The guard against a second tap would turn the button of a sold-out card on again.
  Timer::CloseOneTimer(activityTimerid);
  changeState(false, false);
  selloutTxt->GetNode()->SetActive(true);
  SetContent(selloutTxt, _soldTxt);
}

void ShopMallBaseCardView::DisplayPriceNode(PriceType type) {
  rmbNode->SetActive(type == PriceType::RMB);
  discountNode->SetActive(type == PriceType::Currency);
  // A price paid with a video shows the video's sign.
  if (adIcon) adIcon->SetActive(type == PriceType::Ad);
}

void ShopMallBaseCardView::StopTick() {
  Timer::CloseOneTimer(_disposableCD);
  _disposableCD = 0;
}

// Keeps the card buyable while it waits, and lights its red dot once a free gift is ready.
void ShopMallBaseCardView::StartCd(int time) {
  if (!Game::UI()->IsOpened(kShopView)) return StopTick();
  changeState(true, true);
  const bool waiting = Now() < time;
  ShowFreeWait(waiting);
  if (waiting) {
    StopTick();
    _disposableCD =
        Timer::OpenOneTimerWithSecond(1, {this, [this, time] { StartCd(time); }}, {}, true);
    return;
  }
  if (cfgData->priceType == ShopMallPriceType::Free) LightRedDot();
}

// A free gift that waits for its hour is had at once for a video, so it shows the video's sign in
// place of the word for free until the hour is over.
void ShopMallBaseCardView::ShowFreeWait(bool waiting) {
  if (cfgData->priceType != ShopMallPriceType::Free) return;
  selloutTxt->GetNode()->SetActive(!waiting);
  if (adIcon) adIcon->SetActive(waiting);
}

void ShopMallBaseCardView::SetEffNode(Handle<Node> parentNode, int effIndex) {
  const Handle<Node> effects = parentNode ? parentNode->FindDeep("EffNode") : Handle<Node>();
  if (!effects) return;
  // The light shines behind the goods that it stands with.
  effects->SetAsFirstSibling();
  effects->DestroyChildren();
  if (effIndex <= 0 || effIndex >= std::ssize(kEffects)) return;
  const Handle<Node> effect = SpawnGo(kEffects.at(effIndex));
  effect->SetParent(effects, Keep::Local);
  effect->SetLocalPosition({});
  createdGos.push_back(effect);
  // The effect plays only while its card is in sight, as the card scrolls along its page.
  const auto show = [effects](bool shown) {
    if (effects) effects->SetActive(shown);
  };
  parentNode->GetOrAdd<InScreen>()->SetSb({this, [show] { show(true); }},
                                          {this, [show] { show(false); }});
}

// The effects go back to their pool, also those on goods that the next draw destroys.
void ShopMallBaseCardView::clearGos() {
  for (const Handle<Node>& effect : createdGos) {
    if (effect) UnSpawnGo(effect);
  }
  createdGos.clear();
}

void ShopMallBaseCardView::OnClick() {
  Btn->interactable = false;
  Timer::CloseOneTimer(activityTimerid);
  activityTimerid = Timer::OpenOneTimerWithSecond(kReclickGuardSeconds, {this, [this] {
                                                                           if (Btn)
                                                                             Btn->interactable =
                                                                                 true;
                                                                         }});
  if (cfgData->priceType == ShopMallPriceType::Paid) {
    const auto price = ShopMallPrice(*cfgData);
    if (!price) return;
    if (price->id == kStoreCurrency) return SendBuy();
    const auto goods = FirstGoods();
    if (goods && goods->type == AssetsType::Building &&
        ClientState::IsCurrent(ClientState::SKIN_STATE)) {
      return Tip::TL("tip_boom");
    }
    if (BuyCommonMng::IsSilencedToday()) return SendBuy();
    return ConfirmCurrencyPrice(*price);
  }
  if (cfgData->priceType == ShopMallPriceType::Free) {
    const auto previous = ShopMallNetHelper::PrevCfg(cfgData);
    const auto record = previous ? Injected<IShopMallDataModule>()->Get(previous->ID) : nullptr;
    if (record && previous->BuyCD > 0 && Now() < record->lastBuyTimes + previous->BuyCD) {
      return AdManager::TriggerAD({.successCb = {this, &ShopMallBaseCardView::SendFree},
                                   .failCb = {this, [] { Tip::TL("tip_Ad_playFail"); }},
                                   .isShowContinue = true});
    }
    return SendFree();
  }
  if (!AdManager::CanShow(false)) return Tip::TL("tip_Ad_notready");
  AdManager::Instance()->ShowRewardAd({this, [this] { SendBuy(); }},
                                      {this, [] { Tip::TL("tip_Ad_playFail"); }}, {});
}

void ShopMallBaseCardView::ConfirmCurrencyPrice(const AssetsEntry& price) {
  Tip::ConfirmBuy(static_cast<CurrencyType>(price.id), std::to_string(price.count), true,
                  {this, [this](int num) { SendBuy(num); }});
}

void ShopMallBaseCardView::SendFree() {
  SetShopRed(0);
  if (redDot) redDot->SetActive(false);
  RecountFreeGifts();
  SendBuy();
}

void ShopMallBaseCardView::SendBuy(int) {
  if (ShopMallCfg::Instance().IsRMB(cfgData->ID)) {
    return Game::Sdk()->Purchase(cfgData->ID, {this, &ShopMallBaseCardView::refreshSelf});
  }
  if (const auto goods = FirstGoods(); goods && goods->type == AssetsType::Building) {
    BaseUIView::CloseView(kShopView);
    return ShopMallBuilding::GeneralCursorBuilding(cfgData->ID, goods->id, true);
  }
  const auto limit = ShopMallLimit(*cfgData);
  if (limit && model->serveData && model->serveData->hadBuyTimes >= *limit) return;
  ShopMallNetHelper::Buy(cfgData, {this, &ShopMallBaseCardView::OnBought});
}

void ShopMallBaseCardView::OnBought(std::vector<AssetsEntry> granted) {
  Game::Sdk()->AnalyticsTrigger(AE_shopping{.goods_id = std::to_string(cfgData->ID),
                                            .goods_name = Game::Localize(cfgData->name),
                                            .goods_price = PriceRecord(*cfgData)});
  ShowBoxView(granted);
  refreshSelf();
  Game::Event().Dispatch(LocalMessageType::CC_NOVI_TO_MAINAD, false);
}

// The row's goods as the reward shows them. Goods with an item box show all that the purchase
// granted, since the box's contents are known only from the reply.
void ShopMallBaseCardView::ShowBoxView(const std::vector<AssetsEntry>& granted) {
  std::vector<RewardTemplate> rewards;
  for (const AssetsEntry& entry : CovertToMultAssets(cfgData->itemContent)) {
    if (entry.type == AssetsType::Item && ItemCfg::Instance().ItemIsBox(entry.id)) {
      rewards.assign(granted.begin(), granted.end());
      break;
    }
    const auto kind = entry.type == AssetsType::Currency   ? RewardDataType::Currency
                      : entry.type == AssetsType::Building ? RewardDataType::Building
                                                           : RewardDataType::Item;
    rewards.emplace_back(kind, entry.id, entry.count);
  }
  // The word that the purchase is complete comes once its goods are collected, as after a store
  // purchase: shown at once, it lay under the screen of the goods.
  OpenView("RewardView", RewardModule(std::move(rewards), {kNoOwner, [] { Tip::TL("10"); }}, true));
}

void ShopMallBaseCardView::refreshSelf() {
  Btn->interactable = true;
  model->Refresh();
  Injected<ActivityGiftModule>()->ReqPurchaseIds();
  RecountFreeGifts();
  if (cfgData->NextId != 0) {
    if (cfgData->buyType != ShopMallBueType::DailyRefresQueue) return refreshui(cfgData->NextId);
    const auto next = ShopMallNetHelper::FilterDailyQueue(cfgData);
    if (next) refreshui(next->ID);
    return;
  }
  const auto& record = model->serveData;
  if (cfgData->buyType == ShopMallBueType::NoneLimited) {
    if (cfgData->BuyCD > 0 && record) {
      StartCd(static_cast<int>(record->lastBuyTimes) + cfgData->BuyCD);
      RedUtil::StartFreeCD(cfgData->BuyCD);
      return;
    }
    if (FirstChargeBonus(cfgData->ID)) {
      Injected<BuildingSkinModule>()->AddPurchasedPayId(cfgData->ID);
      Init();
    }
    return;
  }
  if (cfgData->buyType == ShopMallBueType::DailyRefresQueue && record) {
    SetContent(hadBuyTimesText, Format("{0}/{1}", record->hadBuyTimes, cfgData->buyTypePar));
    if (record->hadBuyTimes >= ShopMallLimit(*cfgData).value_or(0)) sellout();
    return;
  }
  // A counted offer shows what is left of it, or that it is sold out: left as it was, a "1 left"
  // bought stood on sale with its price live.
  if (cfgData->buyType == ShopMallBueType::Limited ||
      cfgData->buyType == ShopMallBueType::DailyRefreshTimes) {
    Init();
  }
}

// The card moves on to the next row at once, which waits out the cool-down of the row bought, so
// that a gift already had is never shown as still to be had.
void ShopMallBaseCardView::refreshui(int cid) {
  model = ShopMallCardModel(cid);
  cfgData = model->cfgData;
  Init();
}

void ShopMallBaseCardView::ShowFirstChargeBonus(Handle<Node> bonus, std::optional<int> iconItem) {
  if (!bonus) return;
  bonus->SetActive(false);
  SetTips(Find<Text>("firstcharge/firstdesc"), "Exl_skin_shoptab_name_11");
  const auto count = FirstChargeBonus(cfgData->ID);
  if (!count) return;
  bonus->SetActive(true);
  SetContent(Find<Text>("firstcharge/firsttext"), *count);
  const Handle<Image> icon = Find<Image>("firstcharge/firstIcon");
  // Goods other than an item show what the bonus brings beside its count: "x80" alone read as
  // "times 80" where the first purchase brings 80 diamonds more.
  const auto asset = iconItem ? std::nullopt : FirstChargeAsset(cfgData->ID);
  icon->GetNode()->SetActive(iconItem || asset);
  if (iconItem) LoadSprite(icon, *iconItem);
  if (asset) LoadSprite(icon, asset->type, asset->id);
}

void ShopMallBaseCardView::OnDestroy() {
  StopTick();
  Timer::CloseOneTimer(activityTimerid);
  BaseItem::OnDestroy();
}

void ShopMallSmallCardView::Init() {
  ShopMallBaseCardView::Init();
  const auto entries = engine::Split(cfgData->itemContent, '|');
  const auto title = Find<Text>("Title");
  const auto num = Find<Text>("num");
  SetContent(num, "");
  SetTips(title, cfgData->name);
  num->GetNode()->SetActive(entries.size() == 1);
  const auto goods = FirstGoods();
  if (entries.size() == 1 && goods) SetContent(num, goods->count);
  if (!cfgData->quality.empty()) LoadSprite(GetNode()->Get<Image>(), cfgData->quality);
  ShowReferencePrice();
  const auto icon = Find<Image>("icon");
  ShowIcon(icon);
  SetEffNode(GetNode(), engine::TryParseInt(cfgData->itemContent_Eff).value_or(0));
  if (goods) {
    if (goods->type == AssetsType::Item && ItemCfg::Instance().ItemIsBox(goods->id)) {
      baseObject::OnClick("icon", {this, [id = goods->id] { Tip::PItemBox(id); }});
    } else {
      TipControlExtension::TipItems(icon->GetNode(), TipDirection::Up, *goods);
    }
  }
  const bool itemIcon = goods && goods->type == AssetsType::Item;
  ShowFirstChargeBonus(Find("firstcharge"), itemIcon ? std::optional(goods->id) : std::nullopt);
}

void ShopMallPreferCardView::Init() {
  ShopMallBaseCardView::Init();
  for (const Handle<Node>& made : _createInstantiateGos) {
    if (made) made->Destroy();
  }
  _createInstantiateGos.clear();
  SetTips(Find<Text>("name"), cfgData->name);
  LoadSprite(Find<Image>("Title"), cfgData->contentIcon);
  ShowReferencePrice();
  ShowGoods(engine::Split(cfgData->itemContent, '|'));
  const auto goods = FirstGoods();
  const bool itemIcon = goods && goods->type == AssetsType::Item;
  ShowFirstChargeBonus(Find("firstcharge"), itemIcon ? std::optional(goods->id) : std::nullopt);
}

// Each of the goods stands where the anchor of their number puts it.
void ShopMallPreferCardView::ShowGoods(const std::vector<std::string>& entries) {
  static constexpr std::array<const char*, 3> kAnchors = {"OneNode", "TwoNode", "ThreeNode"};
  if (entries.empty() || entries.size() > kAnchors.size()) return;
  const Handle<Node> anchor = Find(kAnchors.at(entries.size() - 1));
  const auto effects = engine::Split(cfgData->itemContent_Eff, '|');
  const Handle<Node> goodsTemplate = Find("itemTemplate");
  const Handle<Node> boxTemplate = Find("itemBoxTemplate");
  goodsTemplate->SetActive(false);
  boxTemplate->SetActive(false);
  for (size_t i = 0; i < entries.size(); ++i) {
    const AssetsEntry entry = CovertToAssets(entries[i]);
    const bool box = entry.type == AssetsType::Item && ItemCfg::Instance().ItemIsBox(entry.id);
    // Each stands on its anchor's child, so that the card's own layout leaves it where it is.
    const Handle<Node> place =
        std::cmp_less(i, anchor->ChildCount()) ? anchor->Child(static_cast<int>(i)) : anchor;
    const Handle<Node> made = Instantiate(box ? boxTemplate : goodsTemplate, place);
    made->name = "goods" + std::to_string(i);
    made->SetActive(true);
    made->SetLocalScale(1);
    made->SetLocalPosition({});
    if (entry.type == AssetsType::Currency || (entry.type == AssetsType::Item && !box)) {
      LoadSprite(made->Find<Image>("Icon"), entry.type, entry.id);
      TipControlExtension::TipItems(made, TipDirection::Up, entry);
    }
    SetContent(made->Find<Text>("Text"), entry.count);
    if (i < effects.size() && !effects[i].empty()) {
      SetEffNode(made, engine::TryParseInt(effects[i]).value_or(0));
    }
    _createInstantiateGos.push_back(made);
  }
}

// The goods "type_character_count" name the character; other goods leave the card as the base
// drew it.
void ShopMallElfCardView::Init() {
  ShopMallBaseCardView::Init();
  const auto parts = engine::Split(cfgData->itemContent, '_');
  if (parts.size() <= 2) return;
  const int character = engine::TryParseInt(parts[1]).value_or(0);
  const CharacterCfg& characters = CharacterCfg::Instance();
  const auto row = characters.Get(character);
  if (!row) return;
  SetTips(Find<Text>("name"), row->CardName);
  if (!cfgData->quality.empty()) LoadSprite(GetNode()->Get<Image>(), cfgData->quality);
  const int quality = characters.GetQuality(character);
  if (quality >= 1 && quality <= static_cast<int>(CPath::QualitySprite::Arr.size()))
    LoadSprite(Find<Image>("qualityImage"), CPath::QualitySprite::Arr[quality - 1]);
  LoadSprite(Find<Image>("roleIcon"), characters.GetIconPath(character));
  SetEffNode(GetNode(), engine::TryParseInt(cfgData->itemContent_Eff).value_or(0));
}

}  // namespace thornvale
