/*
 * Shows a popup that lists missing items and currencies as rows under one combined price, and
 * reports the player's answer through the callbacks in its data. SetData comes after the opening:
 * it builds the rows and keeps a copy that the buttons and Price read. Buying runs the purchase
 * callback, and the two ways of refusing pass CloseAction different flags. A row's own button
 * leads away to a source of the missing thing: the island's gifts, then an instance source, then
 * the general shortage prompt.
 */
#include "ui/common/confirm/buy_common_item_view.h"

#include "core/data_manager.h"
#include "core/storage_service.h"
#include "engine/base/date_time.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/toggle.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_const.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kEntryPath[] = "Prefab/UI/_Common/PaymentView/BuyCommonItem";

// The island's gift view turns to the gifts that hold the missing item.
void OpenIslandGift(int itemId) {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  OpenView("ActivityGiftDuplicateView");
  // The event goes out after the view is opened, so that the view is there to turn. Item 1203 on
  // island 7 is sent as "1203|7".
  Game::Event().Dispatch(LocalMessageType::SKIP_DUPLICATEGIFT, Format("{0}|{1}", itemId, island));
}

}  // namespace

void BuyCommonItemView::InitUI() {
  OnClick("Buy", {this, &BuyCommonItemView::Buy});
  OnClick("closeButton", {this, &BuyCommonItemView::Decline});
}

void BuyCommonItemView::SetData(const BuyCommonItemViewData& data) {
  _data = data;
  Find<Text>("titleText")->SetText(data.Title);
  Find("Toggle")->SetActive(data.CurrencyType == CurrencyType::Di);

  // Rows from an earlier call go first, or a second SetData would add to them.
  ClearItem();
  const auto addEntry = [this] {
    return AddItem<BuyCommonItemView_ItemScript>(kEntryPath, Find("itemContent"));
  };
  for (const Ref<ItemData>& item : data.BuyitemList) {
    addEntry()->SetData(item, data.JumpAction, data.IsCanSkipItem);
  }
  for (const auto& [currency, amount] : data.Currencies) {
    addEntry()->SetData(currency, amount, data.JumpAction, data.IsCanSkipItem);
  }
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("currencyNumText"), Price());
  LoadSprite(Find<Image>("currencyIcon"), data.CurrencyType);
  RebuildLayout(Find("bgImage"));
}

// Each item adds its diamond value times its count, and each currency its worth in diamonds.
// Discount is the percentage still to be paid, and 0 or less means the full price: a sum of 99 at
// 85 gives 8415 * 0.01 = 84.15, floored to 84.
int BuyCommonItemView::Price() const {
  int price = 0;
  for (const Ref<ItemData>& item : _data.BuyitemList) {
    price += item->localItemData->diamond * item->itemNum;
  }
  for (const auto& [currency, amount] : _data.Currencies) {
    price += Game::DataCurrency()->GetSourceDiWithOtherCurrency(currency, amount);
  }
  // In single precision, as those who then pay compute it.
  return _data.Discount > 0 ? FloorToInt(static_cast<float>(price * _data.Discount) * 0.01f)
                            : price;
}

void BuyCommonItemView::Buy() {
  PlayNormalUIBtnSound();
  // A purchase that offers no such choice must not make it.
  if (Find("Toggle")->ActiveSelf()) BuyCommonMng::SetSilencedToday(Find<Toggle>("Toggle")->IsOn());
  _data.BtnAction();
  CloseView();
}

void BuyCommonItemView::Decline() {
  std::vector<int> itemIds;
  // The ids are gathered before the callback and the close, since the last call uses them after
  // the view has closed.
  for (const Ref<ItemData>& item : _data.BuyitemList) itemIds.push_back(item->id);
  _data.CloseAction(true);
  CloseView();
  Skip::Helper()->SkipGodKeyAndProp(itemIds);
}

bool BuyCommonItemView::OnBgClick() {
  // False marks a tap outside and true the close button, so the caller can tell them apart.
  // Returning true lets OnEscape close the view.
  _data.CloseAction(false);
  return true;
}

void BuyCommonItemView_ItemScript::SetData(Ref<ItemData> item, Callback<> jump, bool isCanSkip) {
  // A row stands for an item or a currency, so both overloads set both fields; a null itemData
  // keeps GoAndGet from the item sources.
  itemData = item;
  _currencyType = CurrencyType::UnKnow;
  LoadSprite(Find<Image>("iconImage"), item->id);
  Show(item->itemNum, std::move(jump), isCanSkip);
}

void BuyCommonItemView_ItemScript::SetData(CurrencyType currency, int amount, Callback<> jump,
                                           bool isCanSkip) {
  itemData = nullptr;
  _currencyType = currency;
  LoadSprite(Find<Image>("iconImage"), currency);
  Show(amount, std::move(jump), isCanSkip);
}

void BuyCommonItemView_ItemScript::Show(int count, Callback<> jump, bool isCanSkip) {
  jumpAct = std::move(jump);
  Find<Text>("numText")->SetText(Format("x{0}", count));
  OnClick("skipbtn", {this, &BuyCommonItemView_ItemScript::GoAndGet});
  Find("skipbtn")->SetActive(isCanSkip);
}

bool BuyCommonItemView_ItemScript::GetCDState() const {
  const auto limit = Tip::CurrentDuplicateData();
  if (!limit) return true;
  const auto closed =
      DateTime::TryParse(Game::Storage()->ConfigureLoad(std::to_string(limit->ID), ""));
  // With a CDTime of 600, a close 599 seconds ago still blocks the offer and one 600 seconds ago
  // does not. A stored text that does not parse as a time blocks nothing.
  return !closed || (DateTime::Now() - *closed).TotalSeconds() >= limit->CDTime;
}

bool BuyCommonItemView_ItemScript::CanOfferIslandGift() const {
  if (!itemData || Injected<IInstanceDataModule>()->ExistMajorCity()) return false;
  const auto limit = Tip::CurrentDuplicateData();
  return limit && Tip::SkipGiftInDuplicate() && GetCDState() &&
         Skip::Helper()->HasItemInGift(itemData->id, limit->ID);
}

void BuyCommonItemView_ItemScript::GoToIslandGift() {
  const int itemId = itemData->id;
  Game::Event().Dispatch(LocalMessageType::Skip);
  BaseUIView::CloseView("BuyCommonItemView");
  BaseUIView::CloseView("RepairBuildingView");
  OpenIslandGift(itemId);
}

bool BuyCommonItemView_ItemScript::GoToInstanceSource() const {
  if (!itemData) return false;
  const int id = itemData->id;
  // For a gold prop the stock is added to the shortfall, so 3 missing and 2 owned asks for 5.
  // Other items ask for the shortfall alone.
  const int owned = ItemConst::IsGoldProp(id) ? Game::DataItem()->getItemNumById(id) : 0;
  return Skip::Helper()->SkipInstanceItemABJump(MakeRef<ItemData>(id, itemData->itemNum + owned));
}

// On an island that sells the missing item, its gifts are offered first, as often as their pause
// and the day's closes allow.
void BuyCommonItemView_ItemScript::GoAndGet() {
  if (CanOfferIslandGift()) return GoToIslandGift();
  // Copied, like the currency below, because the last path uses both after closing the view that
  // holds this row.
  const Callback<> jump = jumpAct;
  if (GoToInstanceSource()) {
    Game::Event().Dispatch(LocalMessageType::Skip);
    jump();
    BaseUIView::CloseView("BuyCommonItemView");
    BaseUIView::CloseView("RepairBuildingView");
    return;
  }
  const CurrencyType currency = _currencyType;
  BaseUIView::CloseView("BuyCommonItemView");
  Game::Event().Dispatch(LocalMessageType::Skip);
  Tip::ItemNotEnough(currency);
  jump();
}

}  // namespace thornvale
