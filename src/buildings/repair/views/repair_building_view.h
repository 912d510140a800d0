#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class BuildingModel;
class CurrencyBlank;

// Repairs one ruin: its materials, handed in one by one or bought, what the repair gives, and the
// button that starts it. Its argument is the ruin's Ref<BuildingModel>.
class RepairBuildingView : public BasePopup {
 public:
  static constexpr char kKey[] = "RepairBuildingView";

  void OnClose();
  // Whether the golden key was asked for while its building stands and its gift was bought.
  static bool GoldItemLogicHandle(int itemID);
  void TryBuyItem(int id, int count, int ownedCount, int diamond);
  void TryBuyCurrency(int id, int count, int ownedCount, int diamond);
  void RepairSuccess();
  // Lifts the popup's frame to just above the building, within the screen.
  void SetViewPos();
  static void InitialClick(const Handle<Node>& object);
  static void MakeTappable(const Handle<Node>& rowNode);

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
  bool OnBgClick() override;

 private:
  // One cost row, as it was when the panel was built.
  struct Row {
    AssetsType type = AssetsType::Currency;
    int id = 0;
    int need = 0;
    int owned = 0;
    int price = 0;
    int diamonds = 0;
    Handle<Node> tf;
  };

  bool LoadTemplate();
  void initWithOpen();
  void ShowTexts();
  void InitExpendPanel();
  void FillRow(Row& row, int& lacking, int& total, bool& arrowShown);
  void BindRowActions(const Row& row);
  void ShowRowPrice(const Row& row);
  void ShowRepairButton(int lacking, int total);
  void GetBuildingGift();
  void OnRefresh();
  std::string CostText() const;
  std::vector<AssetsEntry> Costs() const;

  // The row buttons and the repair button.
  void jumpHandle(const Row& row);
  void OnHandIn(const Row& row);
  void OnBuyItemNow(const Row& row);
  bool isEndSumit() const;
  void payAssets(AssetsType type, int id, int count, RepairAssets payassets = {},
                 RepairAssets getassets = {});
  // Pays diamonds for what lacks of `count`, then hands in the whole `count`.
  Callback<> BuyLackWithDiamonds(AssetsType type, int id, int count, int ownedCount);
  void OnRepairBtnClick();
  void SeverRepairSuccess(std::vector<AssetsEntry> notEnoughAssets);
  void LocalRepairSuccess() { SeverRepairSuccess({}); }
  void startrepair(bool ishavetime, RepairAssets payassets, RepairAssets getassets);
  void SpecialLogicHandle(int cid);
  void PlayCompletion();
  void ShowCompletionEffects();
  void TryPopGoldPropsGift();
  void whetherOpenNewPresent();
  void OfferInstanceGift();

  // The currency strip.
  void UpdateCurrencyPanel();
  void SetEn(int value);
  void OnClickShop(int idx);
  void AddVimultipleOnClick();

  Ref<BuildingModel> model;
  Ref<BuildingLock_tile> cfgData;
  OrderedMap<int, int> ExpendItem;
  std::vector<Handle<Node>> listExpendGo;
  std::vector<Row> rows;
  Handle<Node> _root;
  int _enValue = 0;
  int s_cacheTimer2 = 0;
  // The common pay flow of the local mode is open.
  bool _popBuy = false;
  // Ends the "repairing" word of the last repair started without its buttons.
  int _disposable = 0;
  // What lacked while the popup was open, for the offer when it closes.
  PresentNeedItems _needPresent;
  Handle<CurrencyBlank> _enCtl;
  Handle<Slider> _enSlider;
  Handle<Slider> _virtualEnSlider;
};

}  // namespace thornvale
