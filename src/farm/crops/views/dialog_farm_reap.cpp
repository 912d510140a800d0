/*
 * Sets up the dialog that holds the sickle: it creates the reap item once, gives it the chosen
 * plot's cell on opening, and resets it on closing.
 */
#include "farm/crops/views/dialog_farm_reap.h"

#include "buildings/building_data_module.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/plant_data_module.h"
#include "farm/crops/views/farm_reap_item.h"
#include "guide/manual/manual_guide.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {

void dialog_farm_reap::InitUI() {
  reapItem = UIUtil::InstantiateByPath("Prefab/UI/FarmCrops/farmReapItem", Find("Scroll View"))
                 ->GetOrAdd<farmReapItem>();
}

void dialog_farm_reap::onOpen(const Payload& arg) {
  OpenFor(arg, TempReapData::FirstPlantSid());
  ShowLowerPanel(true);
  DispatchEvent(LocalMessageType::CC_GUIDE_DIALOG_FARM_REAP_Open);
  // Without a building the item gets no new cell from this opening.
  if (const auto plot = BuildingDataModule()->GetBuilding(_buildingSid))
    reapItem->UpdateCellPos({plot->x, plot->y, 0});
  if (FarmBuildingHarvestArguments::NeedGuide(kCropPlotCid))
    StartManualGuide(FarmBuildingHarvestArguments(transform->Get<ManualGuideScript>()));
}

void dialog_farm_reap::onClose() {
  // Resetting comes before the rest of the closing, so a batch from an unfinished drag is still
  // sent.
  reapItem->onReset();
  reapItem->Dispose();
  PlotDialog::onClose();
}

void dialog_farm_reap::ShowLowerPanel(bool show) {
  // Scaled to 0 instead of deactivated, so the parts stay active while out of sight.
  for (const char* part : {"panel", "BackGround"}) Find(part)->SetLocalScale(Vec3(show ? 1 : 0));
}

}  // namespace thornvale
