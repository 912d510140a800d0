#pragma once

#include <string>
#include <vector>

#include "buildings/skins/skin_shop_data.h"
#include "engine/widgets/book.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct SkinAtlas_SkinAtlas;
struct SkinBuilding_SkinShop;

// A book of skin themes: each picture of its pages takes the player to an island furnished in that
// theme, where what the player still lacks of it can be bought at once.
class SkinHandBook : public BasePopup {
 public:
  static constexpr float kFlipSpeed = 0.8f;

  // Visits the showroom of the theme, carrying its entries over to the detail that opens there.
  static void CallNpc(int npcid, int shoptype);
  // The theme's decorations and gifts, and the skins the player lacks for buildings it has.
  static void collectdata(int skinShopType);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseHandle();
  void OnLeftHandle();
  void OnRightHandle();
  void Flip(engine::FlipDirection direction, bool can);
  void checkButtonState();
  void setBtnState(bool value);
  void onFlipbook() { setBtnState(false); }
  void onFlipBackBook() { setBtnState(true); }
  void OnPageClick(const Ref<SkinAtlas_SkinAtlas>& page);
  void analyticsTrigger(const std::string& bid);

  Handle<engine::Book> _book;
  Handle<Button> _closeBtn;
  Handle<Button> _leftButton;
  Handle<Button> _rightButton;
  float _flipspeed = kFlipSpeed;
  int currentpage = 1;
};

// On the showroom island: the theme's name, what the player lacks of it in all, and buying it.
// Closing goes home, where the skin shop and the handbook open again.
class SkinHandBookDetail : public BaseDialog {
 public:
  void handleEvent(const EventObject& eventObject) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseHandle();
  void OnBuyAll();
  void refreshCurrentPrice();
  void ShowThemeLabel();

  Handle<Button> _closeBtn;
  std::vector<Ref<SkinBuilding_SkinShop>> _shoplist;
  std::vector<Ref<SkinShopData>> _shopdatas;
  Handle<Image> _nowIcon;
  Handle<Text> _nowPrice;
  Handle<Button> _buyall;
  Handle<Node> _atlas;
  SkinShopType _skinShopType = SkinShopType::LimitSpecial;
};

}  // namespace thornvale
