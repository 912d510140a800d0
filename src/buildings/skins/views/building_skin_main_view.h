#pragma once

#include <map>
#include <string>
#include <vector>

#include "buildings/building_picture.h"
#include "buildings/skins/skin_shop_data.h"
#include "engine/base/ordered_map.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BuildSkinShopItem;
struct SkinBuilding_SkinShop;

// A tab of the skin shop, with its red dot of entries not seen yet.
class ToggleButton : public baseObject {
 public:
  Signal<int> OnSelectedDelegate;

  void OnInit(int index, int shopType, const std::string& tabNeme);
  void OnSelectedToggle(bool active);
  void RedDot(bool issave);
  void OnRemoveEventListener();
  int ShopType() const { return _shopType; }

 private:
  void OnToggleValueChange();

  int _shopType = 0;
};

// The skin shop: a tab for each shop type, the entries of the current one in rows of four on
// pedestals, the three balances, and buy-all with the price of what the tab still lacks. From an
// entry the player looks at a skin on its building, buys it, or places a bought decoration.
class BuildingSkinMainView : public BaseDialog {
 public:
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  using Rows = std::vector<Ref<SkinBuilding_SkinShop>>;

  void OnCreateToggleButton(std::optional<int> wanted);
  void OnSelecteToggledDelegate(int i);
  void OnShowShopList(int shopType);
  void OnShowNormalItemList();
  void OnDestropShopList();
  void FollowScroll();
  void refreshCurrentShopItems();
  void refreshCurrentPrice();
  void refreshText(bool isenougth, int total);
  void refreshSelect();
  void RefreshCurrency();
  void OnBuildFilter();
  void OnDecorationFilter();
  Task<> RestFilter(const char* name);
  void OnBuyAll();
  void GoToShop(int page);

  void OnBtnUseDelegate(int skinID, std::string sid, int cid, SkinUseType skinUseType);
  void OnBtnResetDelegate(int skinID, std::string sid, SkinUseType skinUseType);
  void OnBtnPriceDelegate(int buyConfigId, std::string sid, int skinID, int price, int num);
  // `slot` is that of the ship's skin: 1 to 5, 1 for the big and small ship.
  void OnChangeSkin(int skinId, const std::string& sid, SkinUseType skinUseType, int slot);
  void OnChangeShipSkin(int skinID, const std::string& sid, SkinUseType skinUseType, int slot);

  int _shopType = 0;
  OrderedMap<int, Handle<ToggleButton>> _tabs;
  std::vector<Handle<BuildSkinShopItem>> _cells;
  std::vector<Ref<SkinShopData>> _buyList;
  int _guideClicks = 0;
};

}  // namespace thornvale
