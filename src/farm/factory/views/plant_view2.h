/*
 * Declares the popup that joins a factory's recipe list, the chosen recipe's ingredients and the
 * slot bar, and carries a drag from one to the other. The three parts are kept as separate
 * widgets, and the data they share lives in the members here. The slot bar reaches back through
 * FactoryBuildData and GetRoot, so both are public. Drag state sits in members because it has to
 * last from OnBeginDrag through OnDrag to OnEndDrag.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "farm/factory/factory_build_data.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
// Naming the type is enough here, since the pointer handlers take it only by reference and this
// header never reads its fields.
struct PointerEvent;
}

namespace thornvale {

class BasePlantBottom;
class IManualGuide;
class ItemDataPlantView2;
class PlantDataModule;
class PlantView2DataModule;
class PlantView2LeftItem;
class PlantView2RightItem;
class PlantView2RightItemIcon;
// An enum class declared without a base type is int underneath, so it can be passed by value
// before its values are known. The full definition has to keep that same underlying type.
enum class BoxBehave;

// One factory: its recipes, a page of five at a time, the chosen recipe's materials and time, and
// its slots below. A recipe is dragged out of the list to be made. It is opened with the factory's
// Ref<FactoryBuildData>.
class PlantView2 : public BasePopup {
 public:
  using Cell = Handle<PlantView2RightItem>;
  using Assets = std::vector<Ref<protos::Assets>>;

  // The recipe's main task is not done yet.
  static bool isGoodsTaskLock(const Ref<Goods_goods>& goods);

  // The getter has the same name as its type, so within this class the plain name means the
  // method. That is why the type is written with thornvale:: here, in Open and in
  // _factoryBuildData.
  Ref<thornvale::FactoryBuildData> FactoryBuildData() const { return _factoryBuildData; }
  std::string BuildingSid() const;
  // The upgrade row of the factory's level, or of its first level.
  Ref<BuildUpdate_data> UpLevelData();
  // The slot bar binds its collect and speed buttons against this node, so it has to be the root
  // of the popup and not one of its panels.
  Handle<Node> GetRoot() const { return gameobject; }

  void SetLeft(Ref<Goods_goods> goods, bool isMustRefresh);
  void SetLeftListView(const std::string& needGoods, const Ref<Goods_goods>& goods);
  bool ShowIngredient(Handle<PlantView2LeftItem> cell, const AssetsEntry& need);
  void OnIngredientTapped(int id);
  void SetBottomGoods(const FactoryFields& fieldList);
  void ArrowToLevelup();
  void isScroll(bool enable);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Open(Ref<thornvale::FactoryBuildData> data);
  void ClearOpening();
  void ChooseBottom(int cid);
  int Title() const;
  void SetRightListView(int cid);
  void RefreshRightList();
  // An empty optional is the answer when there is no recipe to point at, so no id has to be set
  // aside to mean none.
  std::optional<int> PointedRecipe();
  Ref<ItemDataPlantView2> ItemFor(const Ref<Goods_goods>& recipe);
  void ShowNextPage();
  int PageCount() const;
  void SetLeftTime(const Goods_goods& goods);
  void ShowTitle(const Goods_goods& goods);
  void SetUpSwitching();
  void SwitchBy(int step);
  void refreshUplev();
  void BuildUp();
  void OpenCardSlot();
  void closeBuildingCardSlot();
  void TaskWeakGuide();
  void HintUnlockCardSlot();
  void ShowArrowFor(float seconds, int binderId, float delay);
  void RunOpeningGuides();
  void Subscribe();
  void OnSlotsAnswered(const EventObject& event);
  void OnLeftRefresh();
  void OnCardSlotSelected();

  void OnRecipeDown(PointerEvent& event, Cell cell);
  void OnRecipeClick(PointerEvent& event, Cell cell);
  void ShowSelection(const Cell& chosen);

  // In plant_view2_drag.cpp.
  void OnBeginDrag(PointerEvent& event, Cell cell);
  void OnDrag(PointerEvent& event, Cell cell);
  void OnEndDrag(PointerEvent& event, Cell cell);
  void CreateDragRightItemIcon(const Ref<Goods_goods>& goods);
  bool IncludeArc(float x, float y) const;
  void DragFinish4RightItemIcon(float x, float y);
  void HintAddSlot();
  void DragFinish4RightItemIconResult(const Ref<Goods_goods>& goods, const std::string& needGoods);
  void DragRequest(const Ref<Goods_goods>& goods, BoxBehave behave, Assets payAssets,
                   Assets getAssets);
  void ToSeverPrepareComplete(const Ref<Goods_goods>& goods, Ref<FactoryFieldData> slot,
                              BoxBehave toState, Assets payAssets, Assets getAssets);
  bool DiamondBuyMerge(const Ref<Goods_goods>& goods,
                       const std::vector<AssetsEntry>& notEnoughAssets,
                       Callback<void(bool)> callBack);
  void PointAtFirstShortMaterial();

  Ref<thornvale::FactoryBuildData> _factoryBuildData;
  Ref<Build_buliding> building;
  Ref<PlantDataModule> mPlantData1Module;
  Ref<PlantView2DataModule> mPlantData2Module;
  // Held by its base type, so the view needs no knowledge of the concrete bar.
  Handle<BasePlantBottom> _bottom;
  std::string _bottomTemplate;
  std::vector<Cell> _cells;
  std::vector<Ref<Goods_goods>> mShowGoodsList;
  int mCurRightPage = 0;
  Ref<Goods_goods> _curLeftGoods;
  std::vector<Handle<PlantView2LeftItem>> _allLeftItems;
  std::vector<std::string> _sids;
  int _index = 0;

  Vec2 mDragScreenMousePos{0};
  float mDragDistance = 5;
  Handle<PlantView2RightItemIcon> mDragRightItemIcon;
  Ref<ItemDataPlantView2> mCurrentItem;
  bool IsGuideToServe = false;
  bool _guideJoinLock = false;

  bool isweakArrow = false;
  int arrowtween = 0;
  Ref<IManualGuide> _manualGuide;
  PresentNeedItems _needPresent;
  int _needPresentTime = -1;
  bool _showsCardSlot = false;
};

}  // namespace thornvale
