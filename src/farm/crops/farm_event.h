#pragma once

#include <string>

#include "core/constants/c_const_enums.h"
#include "farm/crops/plant_data_module.h"
#include "player/job.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

class BuildingModel;

// The data of OnCropPlantEvent. That of OnCropReapEvent is the world position alone, a Vec3.
struct FarmCropPos {
  Vec3 pos{0};
  Ref<Crop_Crop> crop;
};

// What "dialog_farm_grow" is opened with. The other two dialogs of a plot take its sid.
struct GrowingPlot {
  std::string sid;
  Vec3i cellPos{0};
  Job job;
};

// A crop plot on the map: shows its crop's stage, and is planted and reaped.
class FarmEvent : public baseObject {
 public:
  void Init(Ref<BuildingModel> model, Vec3i pos);
  void Dispose();
  // Drops what it showed ahead of the server, and shows the data module's record.
  void ShowRecord();

  // Offers to buy the coins when the player has too few.
  void Plant(Ref<Crop_Crop> crop, bool isDoubleClick);
  // Only for a ripe plot. Does nothing but warn when the warehouse has no room.
  void Reap(bool isDoubleClick);
  // Buys coins, and then sends the plots that the drag has planted.
  void HandleBuyCoinData(int needCoin, int needDi);

  bool IsRipe() const { return hasCrop && state == CConst::CropState::Ripe; }
  bool IsNoNone() const { return hasCrop && state != CConst::CropState::None; }
  bool HasCrop() const { return hasCrop; }
  Ref<Item_items> GetCrop() const { return hasCrop ? itemCfg : nullptr; }
  int GetCropItemId() const { return serverData ? serverData->cropCid : 0; }
  int GetCropItemCount() const;
  // Seconds since the crop ripened; negative while it grows. These two need a crop.
  float GetLastTimes() const;
  Job GetJob() const { return {serverData->startTime, serverData->endTime}; }

  static Handle<FarmEvent> BySid(const std::string& sid);
  static bool IsFarm(const std::string& sid);
  static bool IsPlant(const std::string& sid);
  static bool IsRipe(const std::string& sid);
  static float GetLastTimes(const std::string& sid);
  // The nearest empty plot, or without `isPlant` the nearest ripe one.
  static Handle<FarmEvent> FindDistanceMinFarm(Vec3i cellPos, bool isPlant);

 private:
  void Update() override;
  void OnCropsChanged();
  void OnSpedUp(const EventObject& event);
  void ReadRecord();
  bool AwaitsSending() const;
  bool AwaitsReaping() const;
  void UpdateCrop(bool force);
  void SetState(CConst::CropState next);
  void ShowCropSprite();
  void HideCrop();

  void OfferCoins(Ref<Crop_Crop> crop, bool isDoubleClick);
  void PlantWithDiamonds(Ref<Crop_Crop> crop, bool isDoubleClick);
  void PlantSeed(Ref<Crop_Crop> crop, bool isDoubleClick);

  bool WarehouseTakesHarvest() const;
  void PlayReapEffect();
  void ShowHarvestDrops() const;

  Handle<Node> cropNode;
  bool hasCrop = false;
  CConst::CropState state = CConst::CropState::None;
  Ref<Crop_Crop> cropCfg;
  Ref<Item_items> itemCfg;
  Vec3i cellPos{0};
  Ref<BuildingModel> model;
  Ref<PlantData> serverData;
  Handle<Node> eff;
  Handle<Node> _ripeParticle;
  float deltaTime = 0;
};

}  // namespace thornvale
