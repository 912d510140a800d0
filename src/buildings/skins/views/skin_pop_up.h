#pragma once

#include <string>
#include <vector>

#include "buildings/skins/skin_shop_data.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingModel;
class ShowRankRewardItem;
struct BenifitData;

// Congratulates on one skin: bought, gained with prosperity, or given by a building's upgrade.
// Collecting credits its prosperity, opens the building's chooser on it when the building wears a
// skin of its own, and closes.
class SkinPopUp : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Reveal(int num);
  // The upgrade's rewards, then the benefits of the building's new level.
  void ShowRewardUIInfo();
  void BenifitShow(const std::vector<BenifitData>& otherBenifitList, size_t awardCount);
  Handle<ShowRankRewardItem> CellAt(size_t index);
  void ShowCells();
  void DropRewards();
  void onCloseBtnClicked();
  void AfterCollect();
  void CloseStep2();
  void OpenChooserOfTheUpgradedBuilding();
  // An opening that pops the picture, then the button; none of the popup's own steps plays it.
  void OnAnimation();

  static constexpr char _itemPath[] = "Prefab/UI/ShowRankRewardView/ShowRankRewardItem";
  std::vector<Handle<ShowRankRewardItem>> _showRankRewardItemLst;
  std::vector<AssetsEntry> rewards;

  std::string sid;
  int skinid = 0;
  int cid = 0;
  int updateId = 0;
  int level = 0;
  bool isProsperity = false;
  Ref<BuildingModel> modelData;
};

// One entry of the congratulation on a tab bought.
class SkinPopItem : public BaseItem {
 public:
  void SetBuyData(int id, int shopType);
};

// Every entry of a tab bought at once, revealed one after another in a grid.
class SkinMulityPopUp : public BasePopup {
 public:
  static Vec2 GetCellSizeByCount(size_t count);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  static constexpr float kMostScrollHeight = 560;
  static constexpr float kClipMargins = 12;  // The scroll's viewport is this much shorter.

  void FitScrollToRows(const Handle<Node>& grid);
  void SnapTo(Handle<Node> target);
  void OnDestropShopList();

  std::vector<Handle<Node>> _objects;
};

}  // namespace thornvale
