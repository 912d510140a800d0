/*
 * Stores the crop records by plot sid, and fills them from server updates or from local changes
 * through the same two functions.
 */
#include "farm/crops/plant_data_module_impl.h"

#include "guide/guide_data_manager.h"
#include "protos/farm.h"

namespace thornvale {

PlantData::PlantData(const protos::PlantCrop& crop, bool isupdateAnim) : sid(crop.sid) {
  Refresh(crop);
  // Comes after Refresh, which turns the flag on and would overwrite the caller's value.
  this->isupdateAnim = isupdateAnim;
}

void PlantData::Refresh(const protos::PlantCrop& crop) {
  cropCid = crop.CropCid;
  startTime = crop.st;
  endTime = crop.et;
  isupdateAnim = true;
}

Ref<protos::PlantCrop> PlantData::ToPlantCrop() const {
  const auto crop = MakeRef<protos::PlantCrop>();
  crop->sid = sid;
  crop->CropCid = cropCid;
  crop->st = startTime;
  crop->et = endTime;
  return crop;
}

Ref<PlantData> PlantDataModuleImpl::GetData(const std::string& sid) const {
  const auto found = plantDic.find(sid);
  return found == plantDic.end() ? nullptr : found->second;
}

void PlantDataModuleImpl::LocalUpdateData(const std::vector<Ref<protos::PlantCrop>>& updateData) {
  for (const auto& crop : updateData) {
    if (const Ref<PlantData> known = GetData(crop->sid)) {
      // Changed in place, so a plot that already holds this record sees the new times without
      // fetching it again.
      known->Refresh(*crop);
    } else {
      plantDic[crop->sid] = MakeRef<PlantData>(*crop, true);
    }
  }
}

void PlantDataModuleImpl::LocalRemoveData(const std::vector<std::string>& updateData) {
  // A sid without a record is passed over.
  for (const std::string& sid : updateData) plantDic.erase(sid);
}

void PlantDataModuleImpl::UpdateData(const std::vector<Ref<protos::PlantCrop>>& updateData, bool) {
  // Updates are dropped whole while this check fails; removals do not pass through it.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) LocalUpdateData(updateData);
}

}  // namespace thornvale
