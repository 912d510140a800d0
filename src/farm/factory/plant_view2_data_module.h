#pragma once

#include <string>
#include <vector>

#include "buildings/tips/red_tip_data.h"
#include "core/constants/const_string.h"
#include "core/data_module_manager.h"
#include "farm/factory/factory_build_data.h"
#include "protos/fwd.h"

namespace thornvale {

struct EventObject;
class ItemData;

// What can be done to a factory's slot.
enum class BoxBehave {
  JoinInFoctory = 1,
  TimerEnd,
  PayForTimerEnd,
  Get,
  Unlock,
  GuideJoinIn,
  GuidePayForTimerEnd,
  PayItemJoinin,
  Repeal,
  GuiPayForTimerEndCost1
};

// Sends the actions on factories' slots, and answers the production views' small questions.
class PlantView2DataModule : public DataModule {
 public:
  using AssetsList = std::vector<Ref<protos::Assets>>;
  using OnReply = Callback<void(const Ref<protos::FactoryBuildingNewUpdateData_S>&,
                                const Ref<thornvale::FactoryBuildData>&)>;

  static Ref<PlantView2DataModule> Get() {
    return DataModuleManager::Instance().getDataModule<PlantView2DataModule>(
        DatasName::PlantView2DataModule);
  }
  std::string getName() const override { return DatasName::PlantView2DataModule; }
  void subscribeEvents(EventSystem& events) override;

  // Collected goods fly from `worldPos`. `istip` marks a collect from a bubble.
  void SeverUpdateFieldState(Ref<FactoryFieldData> fieldData, BoxBehave state, int goodsId,
                             Vec3 worldPos, OnReply callback = {}, bool istip = false,
                             AssetsList payAssets = {}, AssetsList getAssets = {});
  void SeverUpdateFieldState(Ref<FactoryFieldData> fieldData, BoxBehave state,
                             const Ref<Goods_goods>& goods, Vec3 worldPos, OnReply callback,
                             bool istip);
  // Collects the slot behind a bubble's item.
  void SeverUpdateFieldState(const RedTipFactoryData& redtipdata, Vec3 worldPos,
                             const std::string& buildingSid);

  // Whether the player holds all of a cost text.
  static bool IsEnoughMaterials(const std::string& stuffLst);
  static Ref<Goods_goods> GetGoodsByFieldData(const Ref<FactoryFieldData>& fieldData);
  void CollectExp(const std::string& buildingId, const Goods_goods& productgoods, Vec3 worldPos,
                  int extra);
  // Sprite paths.
  static std::string GetIconByGoodID(int goodID);
  static std::string GetIconByItemID(int itemID);
  // How much of what the goods yield the player holds.
  static int GetCountByGoodID(int goodID);
  static std::vector<Ref<ItemData>> GetNeedBuyItem(const std::string& needGoods);
  static std::vector<Ref<ItemData>> GetNeedRemoveItem(const std::string& needGoods);
  // "mm:ss", the minutes unbounded.
  static std::string GetTimeStr(int time);
  // Whether this collect is the first of the first energy food, which the cap does not stop.
  static bool checkFirstGetVi(const Goods_goods& goods);

  Ref<thornvale::FactoryBuildData> FactoryBuildData;  // The factory that the production view shows.
  int GuideShowCost = 0;
  AssetsList guide_dropAssetsList;
  int collectExpNum = 0;
  Vec3 worldpos{0};

 private:
  bool MayCollect(int goodsId) const;
  void SendToServer(Ref<FactoryFieldData> fieldData, BoxBehave state, int goodsId, Vec3 worldPos,
                    OnReply callback, bool istip, const AssetsList& payAssets,
                    const AssetsList& getAssets);
  void AnswerLocally(Ref<FactoryFieldData> fieldData, BoxBehave state, int goodsId, Vec3 worldPos,
                     OnReply callback, bool istip);
  void ShowAnswer(BoxBehave state, int goodsId, Vec3 worldPos, bool istip,
                  const Ref<protos::FactoryBuildingNewUpdateData_S>& reply);
  static void ReportFoodEaten(int goodsId, const Ref<protos::FactoryBuildingNewUpdateData_S>& reply,
                              const char* separator);
  void OnGuideSpeedUp(const EventObject& event);
  void OnApplicationPause(const EventObject& event);
  void OnGuideCostState(const EventObject& event);
  void OnLoginSuccessful();
  void OnGuideDrop();
};

}  // namespace thornvale
