#pragma once

#include "buildings/skins/skin_view_args.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Shows the model of a skin, a decoration or nothing for a gift, by what the entry sells.
void LoadShopPreview(Handle<Node> holder, int id, int shopType);
// Of the images named "icon0" to "icon2" under `icons`, the one of the entry's kind shows.
void ShowEntryKind(Handle<Node> icons, int kind);

// The preview of one entry in the buy-all confirmation.
class BuySkinItem : public BaseItem {
 public:
  void SetBuyData(int id, int shopType);
  void SetSpinePos(float scale);
};

// Confirms one entry paid with an item (the skin coin): its preview, kind, total price and, for
// skins, how many more of it are of use. It hands the count to the caller, which buys.
class BuySkinView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void refreshSkinNum();
  void onDeleteHandle();
  void onAddHandle();
  void checkButtonState();
  void OnConfirmBtnClick();
  void OnCancelBtnClick();

  ConfirmBuySkinInfo _info;
  int buyNum = 1;
  int left = 9999;
};

// Confirms buying every entry of a tab still missing: a preview of each and the totals.
class BuyMulitySkinView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnConfirmBtnClick();
  void OnCancelBtnClick();
  void OnDestropShopList();

  ConfirmBuyMulitySkinInfo _info;
  bool isenougth = false;
  std::string _currencytype;
  std::string _currencyid;
  std::vector<Ref<SkinShopData>> _items;
  std::vector<Handle<Node>> _objects;
};

}  // namespace thornvale
