#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class BuildingData;
class BuildingModel;
class BuildingUpdata;
class CurrencyBlank;
struct BenifitData;

// The texts that tell a benefit of an upgrade level; a stock benefit gives the capacity of the
// model's level and of the next one.
std::pair<std::string, std::string> BenifitTexts(int gainType, float value,
                                                 const BuildingModel* model);
int HouseCapacityAt(const BuildingModel* model, int levelsAhead);

// Raises one building of the home island by a level: the materials of the step, handed in one by
// one or bought, the benefits of the next level, the upgrade gift, and arrows to the other
// buildings that can go up now. Its argument is the building's Ref<BuildingModel>.
class BuildUp : public BasePopup {
 public:
  static constexpr char kKey[] = "BuildUp";
  static constexpr char buildupItemPrefabPath[] = "Prefab/UI/BuildingUpGrade/BuildUpItem";

  void OnClose();
  // The rows of the materials, and then the upgrade buttons.
  void RefreshItems(int ignored = 0);
  int GetMaxHouseCapacity(int warehouseCid) const;
  int GetMaxVi() const;
  float GetMaxSaveTime() const;
  float GetMaxExtraExp() const;
  // Plays its animator's state "buildUp_1" from the start; for templates to bind.
  static void ShowBtnEffect(Handle<Node> node);

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void OnOpenAnimationOver() override;
  void onClose() override;
  bool OnBgClick() override;

 private:
  // One material row while it is shown.
  struct Material {
    int assetsType = 0;
    int id = 0;
    int count = 0;
    int ownedCount = 0;
    int diamond = 0;
    Handle<Node> tf;
  };

  // The frame.
  void Init(Ref<BuildingModel> model);
  void initWithPrefab(Ref<BuildingModel> model);
  void initWithOpen();
  void PointTheGuide();
  void RefreshTitle();
  void RefreshInfo();
  void ShowUpgradeButtons(int price, bool arrowShown);
  void RefreshButton();
  void OnBtnUpLevel();
  bool CountShortfall(std::vector<Ref<class ItemData>>& items,
                      OrderedMap<CurrencyType, int>& currencies, int& diamonds);
  void OfferShortfall(std::vector<Ref<class ItemData>> items,
                      OrderedMap<CurrencyType, int> currencies);
  void OnShortfallPaid(bool paid, OrderedMap<CurrencyType, int> currencies);
  void TryUpBuildLevel();
  void OnClickShop(int tab);
  // What the next level adds to storage time and experience, in a card by the button.
  void OnTipClick();
  void OnItemsChanged();
  void Click(const std::string& button, const std::string& parameter = {}) const;
  Ref<BuildUpdate_data> CurrentRow() const;
  Ref<BuildUpdate_data> NextRow() const;
  Ref<BuildingUpdata> Upgrade() const;

  // The material rows.
  int RefreshItem(Material& row, bool& arrowShown);
  bool ShowHeldAndNeeded(Material& row);
  bool LockHandIn(Handle<Node> tf, Handle<Node> handIn);
  static int DiamondsForLack(const Material& row);
  static void ShowLackArrow(Handle<Node> arrow, bool lacks, bool& arrowShown);
  void ShowPrice(Material& row, int price);
  void payAssets(const Material& row);
  void OnBuyItemNow(const Material& row);
  void TryBuyItem(const Material& row);
  void TryBuyCurrency(const Material& row);
  void OnSourceClicked(const Material& row);
  void OnSkipClicked(int id);
  bool tryOtherItemSkip(const std::string& list) const;
  void handleSkipLogic(const std::string& list) const;
  void OnItemBtnClicked(Handle<Node> transform, int itemId);
  static void dealWithUseBtnTextColorToEnable(bool enabled, Handle<Node> transform);

  // The benefits and the gift.
  void BindGains();
  void ForgetGainSlots();
  void RefreshGain(const Ref<BuildUpdate_data>& next);
  void MainBenifitShow(const BenifitData& benefit);
  void OtherBenifitShow(const std::vector<BenifitData>& benefits);
  std::pair<std::string, std::string> GetBenifitType(int gainType, float value) const;
  int GetCurrentHouseCapacity(int ignored = 0) const;
  int GetNextHousCapacity(int ignored = 0) const;
  void GetBuildUpGift();

  // The switcher.
  void InitSwitchFactory();
  void RefreshSelectPoint(int index);
  void nextBtnHandler(int index, bool leftward);
  void SmoothMoveBuilding(const std::string& sid, Callback<> callback);
  void ShowArrows(int index);

  // The energy bar and the multiplier.
  void SetEn(int value);
  int MaxVigor() const;
  void AddVimultipleOpenShow();
  void AddVimultipleShow();
  void AddVimultipleOnClick();

  Ref<BuildingModel> modelData;
  std::vector<Ref<BuildingData>> list;
  bool isClickOnBtnUpLevel = false;
  Handle<Node> root;
  std::string rootPath;
  std::vector<Material> materials;

  int enValue = 0;
  Handle<CurrencyBlank> enCtl;
  Handle<Slider> enSlider;
  Handle<Slider> virtualEnSlider;
  int s_cacheTimer2 = 0;

  std::array<Handle<Text>, 4> BenefitNumText;
  std::array<Handle<Image>, 4> BenefitIcon;
  std::array<Handle<Node>, 4> mBenefitItem;
  std::array<Handle<Node>, 4> mNewSign;
  std::array<Handle<Node>, 4> mAddSign;
  std::array<Handle<Text>, 4> mAddText;
  std::array<Handle<Node>, 4> mDoubleText;

  std::vector<Handle<Node>> processPointList;
  int position = -1;
};

}  // namespace thornvale
