/*
 * Declares the planting dialog, which pages through seed cells and turns gestures on them into
 * plantings. The gesture handlers take the touched cell and pass a drag along through the drag
 * fields at the end of the class. They rely on the order begin, drag, end: begin stores the press
 * point and clears the drag flag, drag sets it, and end acts only when it is set.
 */
#pragma once

#include <vector>

#include "farm/crops/views/plot_dialog.h"
#include "tables/fwd.h"

namespace thornvale {

class FarmCropsItem;
class PlantView2RightItemIcon;

// Offers the island's seeds, a page at a time. One is planted by dragging it over empty plots, or
// by double-clicking it.
class DialogFarmCropsPlant : public PlotDialog {
 public:
  static bool CropsIsLock(const Crop_Crop& crop);
  int RightCropsMaxCount() const { return static_cast<int>(_allCropsEntities.size()); }
  int CurBatch() const { return _curBatch; }
  void SetCurBatch(int batch);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float, float) override;
  void onClose() override;

 private:
  using Seed = Handle<FarmCropsItem>;

  void StartFirstTimeHint();
  void CountBatches();
  void FillCells();
  void FillCell(Seed cell, const Ref<Crop_Crop>& crop);
  void ShowNextBatch();
  void UpdateLeftPanel(const Ref<Crop_Crop>& crop);
  void PointAtWantedSeed();
  bool GrowsHere(int seedId) const;
  int JumpedSeed() const;
  int LackingSeedOf(int goodsItemId) const;
  int RunningTaskSeed() const;
  void PlaceSowingHand(const Seed& cell);
  void PointAtNextButton();
  void ShowLowerPanel(bool show);
  void OpenCardSlots();
  void OnCardSlotChanged();

  // In dialog_farm_crops_plant_gestures.cpp.
  void OnSeedDown(Seed seed);
  void OnSeedBeginDrag(Seed seed, Vec2 point);
  void OnSeedDrag(Seed seed, Vec2 point);
  void BeginPlanting(Seed seed, Vec2 point);
  void OnSeedEndDrag(Seed seed);
  void OnSeedUp(Seed seed);
  void ShowTheHandPressing(const Seed& seed);
  void OnSeedDoubleClick(Seed seed);
  void CreateDragIcon(const Ref<Crop_Crop>& crop);
  void RemoveDragIcon();
  void FinishDrag();
  void ReportPlantingDrag(const FarmCropsItem& seed) const;

  std::vector<Seed> _allCropsEntities;
  std::vector<Ref<Crop_Crop>> _islandCrops;
  int _maxBatch = 0;
  int _curBatch = -1;
  // Empty until a drag passes its distance. RemoveDragIcon empties it again before the node is
  // released.
  Handle<PlantView2RightItemIcon> _dragRightItemIcon;
  // Where the finger went down, in screen pixels; the drag distance is measured from here.
  Vec2 _dragScreenMousePos{};
  // Updated while an unlocked seed is dragged, and read once more for the report when the drag
  // ends.
  Vec2 _lastDragPoint{};
  bool _drag = false;  // The pointer has gone far enough to plant.
  bool _showsCardSlots = false;
};

}  // namespace thornvale
