/*
 * Turns each call into a toast or a popup: it settles the captions, chooses the view and hands
 * over the texts and callbacks. Some views are opened first and then filled through Init or
 * SetData, while others get everything in the argument of OpenView. The player's answer comes back
 * later through the callbacks, so callers must not expect a result when the call returns. Several
 * methods first look for an open view of their kind and then drop the new call whole, callbacks
 * included. Nothing is remembered here between calls; what is open is asked of the UI each time.
 */
#include "ui/common/tip.h"

#include "buildings/skins/skin_view_args.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/currency_ex.h"
#include "player/item_data.h"
#include "player/item_util.h"
#include "services/localization/localization_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/ItemBox.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/confirm/buy_common_view.h"
#include "ui/common/confirm/confirm_buy.h"
#include "ui/common/confirm/confirm_popups.h"
#include "ui/common/confirm/icon_popups.h"
#include "ui/common/confirm/price_popups.h"
#include "ui/common/tip_queue.h"
#include "ui/common/tips/item_tips.h"
#include "ui/common/tips/mask_tips.h"
#include "ui/common/tips/tip_control.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The text itself is compared, so a caller who passes the default key explicitly gets the
// translation too. Each caption knows only its own default: "16" is translated as a cancel
// caption, but shown as the plain digits when given as a confirm caption.
std::string LocalizeDefault(const std::string& text, std::string_view defaultKey) {
  return text == defaultKey ? Game::Localize(text) : text;
}
std::string ConfirmCaption(const std::string& text) { return LocalizeDefault(text, "btn_ok"); }
std::string CancelCaption(const std::string& text) { return LocalizeDefault(text, "16"); }
std::string Heading(const std::string& text) { return LocalizeDefault(text, "ui_tips"); }

// Shared by the popups with two buttons. `extra` carries whatever a view's Init takes after the
// two callbacks. If a View is already open, it keeps its own text and callbacks, and neither
// callback of the new call ever runs.
template <class View, class... Extra>
void AskTwoWays(const std::string& content, Callback<> confirmCb, Callback<> cancelCb,
                const std::string& confirmStr, const std::string& cancelStr,
                const std::string& title, Extra... extra) {
  if (FindOpenView<View>()) return;
  OpenView<View>()->Init(content, ConfirmCaption(confirmStr), CancelCaption(cancelStr),
                         Heading(title), std::move(confirmCb), std::move(cancelCb), extra...);
}

// Shared by both ItemTip popups, which differ only in where the icon path comes from.
void ShowIconPopup(const std::string& title, const std::string& content, const std::string& btnTxt,
                   const std::string& iconPath, Callback<> confirmCb, Callback<> cancelCb) {
  // Closes the popup before the action runs. The other way round, an action that opens this same
  // popup again would have it closed straight away. The action is captured by value because the
  // button is pressed long after this function has returned.
  const auto afterClosing = [](Callback<> action) -> Callback<> {
    return {kNoOwner, [action] {
              BaseUIView::CloseView("PopUpCommonView");
              action();
            }};
  };
  OpenView<PopUpCommonView>()->SetData({title, content, btnTxt,
                                        ResourceServiceExtension::LoadSprite(iconPath),
                                        afterClosing(confirmCb), afterClosing(cancelCb)});
}

// The part that the item and the currency offers have in common. The caller then fills in either
// BuyitemList or Currencies before showing it.
BuyCommonItemViewData MissingThings(Callback<> buy, Callback<> jump, bool isCanSkip, int discount) {
  return {.Title = Game::LocalizationService()->GetRawString("51"),
          .BtnAction = std::move(buy),
          .JumpAction = std::move(jump),
          .Discount = discount,
          .IsCanSkipItem = isCanSkip};
}

}  // namespace

// A missing style is passed on as missing, so the choice of a default is left to the queue.
void Tip::T(const std::string& str, std::optional<TipStyle> style) { TipQueue::Add(str, style); }

void Tip::TL(Key langKey, std::optional<TipStyle> style) { T(Game::Localize(langKey), style); }

// Does not look for an open popup first, unlike P1Mask, so a second call reaches Init as well. The
// final false is what sets it apart from P1Mask, which passes true to the same view.
void Tip::P1(const std::string& content, Callback<> confirmCb, Key confirmStr, Key title) {
  OpenView<PopupTipOneBtn>()->Init(content, ConfirmCaption(confirmStr), Heading(title),
                                   std::move(confirmCb), false);
}

void Tip::P1Mask(const std::string& content, Callback<> confirmCb, Key confirmStr, Key title,
                 bool isautoClose) {
  // P1 uses the same view, so a popup from P1 holds this one back too, and `confirmCb` is then
  // dropped.
  if (FindOpenView<PopupTipOneBtn>()) return;
  OpenView<PopupTipOneBtn>(isautoClose)
      ->Init(content, ConfirmCaption(confirmStr), Heading(title), std::move(confirmCb), true);
}

void Tip::P1Icon(const std::string& content, int itemId, Callback<> confirmCb, Key confirmStr,
                 Key title) {
  OpenView<PopupTipOneBtnWithIcon>()->Init(content, itemId, ConfirmCaption(confirmStr),
                                           Heading(title), std::move(confirmCb));
}

// The caption and the title go to Init exactly as given, without the translation of default keys
// that ConfirmCaption and Heading do for the other popups.
void Tip::Notice(const std::string& content, Callback<> confirmCb, const std::string& confirmStr,
                 const std::string& title) {
  if (FindOpenView<Popup_tip_notice>()) return;
  OpenView<Popup_tip_notice>()->Init(content, confirmStr, title, std::move(confirmCb));
}

void Tip::P2(const std::string& content, Callback<> confirmCb, Callback<> cancelCb, Key confirmStr,
             Key cancelStr, Key title) {
  AskTwoWays<PopupTipTwoBtn>(content, confirmCb, cancelCb, confirmStr, cancelStr, title);
}

// Looks only for its own view class, so an open P2 popup does not hold it back, nor the reverse.
void Tip::Popup_P2(const std::string& content, Callback<> confirmCb, Callback<> cancelCb,
                   Key confirmStr, Key cancelStr, Key title) {
  AskTwoWays<PopupTipTwoBtn2>(content, confirmCb, cancelCb, confirmStr, cancelStr, title);
}

void Tip::P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb, Key confirmStr,
             Key cancelStr, Key title, Tip3FunToggleType funtoggletype) {
  // The toggle type and the false travel through `extra` to the end of Init's arguments.
  AskTwoWays<Popup_tip_twoBtnOneX>(content, confirmCb, cancelCb, confirmStr, cancelStr, title,
                                   funtoggletype, false);
}

void Tip::P4(const std::string& content, Key title, Callback<> closeCb) {
  if (FindOpenView<PopupTipOneBtn>()) return;
  OpenView<popup_tip4>()->Init(content, Heading(title), std::move(closeCb), false);
}

// Lists a box's content through the price popup. An id without a row opens nothing.
void Tip::PItemBox(int id) {
  const auto box = ItemBox_Data::Get(id);
  if (!box) return;
  std::vector<AssetsEntry> entries;
  for (const auto& piece : Split(box->content, '|')) {
    const auto parts = Split(piece, '_');
    // Pieces are split by '|' and their fields by '_'; a piece counts only with exactly four
    // fields, of which the first three are used. For example, "1_7_20_5|2_9" gives one entry, from
    // 1, 7 and 20, and the second piece is skipped.
    if (parts.size() != 4) continue;
    entries.push_back(
        {static_cast<AssetsType>(ParseInt(parts[0])), ParseInt(parts[1]), ParseInt(parts[2])});
  }
  // The empty callback means that nobody hears the player's answer, as the popup only informs
  // here.
  PPriceAssets(std::move(entries), {}, Game::Localize(box->name));
}

void Tip::PPriceAssets(std::vector<AssetsEntry> assets, Callback<void(bool)> callBack,
                       const std::string& title, const std::string& confirmStr) {
  OpenView<PopupTipPriceAssets>(PopupTipPriceParam{title, callBack, confirmStr, std::move(assets)});
}

// Wraps the single asset in a list, so that both overloads open the popup in the same way.
void Tip::PPriceAssets(AssetsEntry asset, Callback<void(bool)> callBack, const std::string& title,
                       const std::string& confirmStr) {
  PPriceAssets(std::vector{asset}, std::move(callBack), title, confirmStr);
}

// Uses the same parameter struct as PPriceAssets, with a list of one currency entry and an empty
// confirm caption, but opens a different view.
void Tip::PPriceCurrency(CurrencyType currencyType, int count, Callback<void(bool)> callBack,
                         const std::string& title) {
  OpenView<PopupTipPriceCurrency>(
      PopupTipPriceParam{title, callBack, {}, {AssetsEntry::OfCurrency(currencyType, count)}});
}

void Tip::ItemTip(int cid, Vec3 pos) {
  // A tip already open is given the new item and position instead of being opened again. The
  // namespace is spelled out because inside Tip the bare name means the method.
  if (const auto open = FindOpenView<thornvale::ItemTip>()) return open->SetData({cid, pos});
  OpenView("ItemTip", ItemTipPar{cid, pos});
}

void Tip::SkipFunTip(int id, Vec3 pos, Callback<> skipCallBack, SkipFunArrowDirType dirtype) {
  SkipFunTip(MakeRef<ItemData>(id, 1), pos, std::move(skipCallBack), dirtype);
}

// `itemdata` must not be null, since its id is read here for the name and the description. The
// item itself goes along with them to the view.
void Tip::SkipFunTip(Ref<ItemData> itemdata, Vec3 pos, Callback<> skipCallBack,
                     SkipFunArrowDirType dirtype) {
  OpenView("SkipFunTip",
           SkipFunTipData{ItemUtil::GetName(itemdata->id), ItemUtil::GetDesc(itemdata->id), pos,
                          dirtype, itemdata, std::move(skipCallBack)});
}

// For things that are not items: no ItemData and no callback are handed over, so those fields keep
// their defaults.
void Tip::SkipFunTip(const std::string& name, const std::string& desc, Vec3 pos,
                     SkipFunArrowDirType dirtype) {
  OpenView("SkipFunTip", SkipFunTipData{name, desc, pos, dirtype});
}

// Shares only its name with the hover tip above: this is a popup with buttons, and its callbacks
// run after it has closed.
void Tip::ItemTip(const std::string& title, const std::string& content, const std::string& btnTxt,
                  int itemId, Callback<> confirmCb, Callback<> cancellCb) {
  ShowIconPopup(title, content, btnTxt, ItemUtil::GetIconPath(itemId), confirmCb, cancellCb);
}

void Tip::ItemTip(const std::string& title, const std::string& content, const std::string& btnTxt,
                  CurrencyType currencyId, Callback<> confirmCb, Callback<> cancellCb) {
  ShowIconPopup(title, content, btnTxt, CurrencyEx::GetIconPath(currencyId), confirmCb, cancellCb);
}

bool Tip::CloseHoverTip() { return TipControl::DisposeShownTip(); }

void Tip::CommonMaskTip(Vec3 pos) {
  OpenView<thornvale::CommonMaskTip>()->CutMaskHole(pos, 100, 100);
}

void Tip::CommonMaskEffTip(Vec3 pos) { OpenView<thornvale::CommonMaskEffTip>()->CutMaskHole(pos); }

// The two overloads are told apart by their third argument. This one sets the time limit flag and
// leaves the cancel callback empty; the other does the reverse.
void Tip::ConfirmBuy(CurrencyType tp, const std::string& priceTxt, bool isShowTimeLimit,
                     Callback<void(int)> confirmCb) {
  OpenView("ConfirmBuy", ConfirmBuyInfo{.currencyTp = tp,
                                        .confirmBtnPriceTxt = priceTxt,
                                        .confirmCb = std::move(confirmCb),
                                        .isShowLimitTime = isShowTimeLimit});
}

void Tip::ConfirmBuy(CurrencyType tp, const std::string& priceTxt, Callback<void(int)> confirmCb,
                     Callback<> cancelCb) {
  OpenView("ConfirmBuy", ConfirmBuyInfo{.currencyTp = tp,
                                        .confirmBtnPriceTxt = priceTxt,
                                        .confirmCb = std::move(confirmCb),
                                        .cancelCb = std::move(cancelCb)});
}

void Tip::ConfirmBuyForSkinCoin(Ref<SkinShopData> data, Callback<void(int)> confirmCb,
                                const std::string& from) {
  OpenView(
      "BuySkinView",
      ConfirmBuySkinInfo{.ConfirmCb = std::move(confirmCb), .Data = std::move(data), .from = from});
}

void Tip::CommonWatchADTip(const Payload& data) { OpenView("CommonWatchADPop", data); }

// Sets only the item list; CommonCurrencyTip is its twin for currencies, and both end in the same
// purchase popup.
void Tip::CommonItemTip(std::vector<Ref<ItemData>> itemList, Callback<> buttonAction,
                        Callback<> jumpAction, bool isCanSkip, int discount) {
  BuyCommonItemViewData data = MissingThings(buttonAction, jumpAction, isCanSkip, discount);
  data.BuyitemList = std::move(itemList);
  BuyCommonMng::ShowBuyCommonItemUI(data);
}

void Tip::CommonCurrencyTip(OrderedMap<CurrencyType, int> currencyDict, Callback<> buttonAction,
                            Callback<> jumpAction, bool isCanSkip, int discount) {
  BuyCommonItemViewData data = MissingThings(buttonAction, jumpAction, isCanSkip, discount);
  data.Currencies = std::move(currencyDict);
  BuyCommonMng::ShowBuyCommonItemUI(data);
}

// `confirmTxt` is a number, not a text: it is shown on the confirm button beside the Di icon. With
// `num` 30 and `confirmTxt` 5, the popup shows 30 with the JP icon and 5 on the button. The two
// are not checked against each other, so the caller must work out a matching pair.
void Tip::CommonJPTip(int num, int confirmTxt, Callback<> confirmCb, Callback<> cancelCb) {
  OpenView<BuyCommon2BtnView>()->SetData(
      {.title = Game::Localize("title_tobuy"),
       .iconPath = CurrencyEx::GetIconPath(CurrencyType::JP),
       .numText = std::to_string(num),
       .confirmBtnTxt = std::to_string(confirmTxt),
       .confirmBtnIcon = CurrencyEx::GetIconPath(CurrencyType::Di),
       .cancelBtnTxt = Game::Localize("16"),
       .confirmAction = std::move(confirmCb),
       .cancelAction = std::move(cancelCb)});
}

}  // namespace thornvale
