#pragma once

#include <string>

#include "buildings/skins/skin_shop_data.h"
#include "ui/base_item.h"

namespace thornvale {

// One skin in the chooser: its model, name and prosperity, and its price and buy button, its use
// button, or the mark that it is worn or which level it needs. On an unselected card each button
// first selects it; the card raises its callbacks for the chooser and sends nothing.
class SkinItem : public BaseItem {
 public:
  Signal<int> _onClickDelegate;
  Signal<int> BtnUseDelegate;
  Signal<int> BtnResetDelegate;
  Signal<int, std::string, int, int> BtnPriceDelegate;

  void InitUI();
  void SetBuildSpine(int id, SkinUseType UseType_);
  void SetSkinItemData(int skinId, Ref<SkinShopData> skinShopData, int lastSaveSkinID);
  void HideAllBtn();
  void ShowUseBtn(bool isShow);
  void OnSelectedItemCard();
  void OnCancelSelectedItemCard();
  void OnClickBtnSmall();
  void OnRemoveListener();

  int Index = 0;
  std::string Sid;
  int Cid = 0;
  int SkinID = 0;
  int BuyConfigId() const { return _buyConfigId; }
  bool IsSelect = false;

 private:
  void SetProsperity(int buildId);
  void ShowPrice(const SkinShopData& data);
  bool Selected() const { return _selected; }
  void OnClickBtnPrice();
  void SendBuy(int num);
  void OnClickBtnUse();
  void OnClickBtnReset();

  int _buyConfigId = 0;
  bool _selected = false;  // Once the selection's growth is over.
  bool _locked = false;    // Its marker names the level it needs: it is not worn.
  bool _priceIsItem = false;
  int _havaNum = 0;
  Ref<SkinShopData> _shopItemData;
};

}  // namespace thornvale
