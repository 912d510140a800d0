#pragma once

#include <map>
#include <string>
#include <vector>

#include "buildings/tags/timed_building_tag.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class BuyCommonItemView_ItemScript;
class ICurrencyDataModule;

class BuildingTipTagData_Duplicate final : public TimedBuildingTagData {
 public:
  using TimedBuildingTagData::TimedBuildingTagData;
  const Ref<BuildingLimitedTimeData>& buildingLimitedTimeData() const { return limitedTimeData(); }
};

// Over a building of an island that stays until it is unlocked: a tap opens its rewards and one
// button, which unlocks it when the player can pay, and else names what is missing.
class BuildingTipTagLogic_Duplicate final
    : public TimedBuildingTagLogic<BuildingTipTagData_Duplicate> {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
  // Over every building of the island on show that has one.
  static void ShowAllBuildingLimitedTag();
  static bool ShowBuildingLimitedTag(Handle<Node> binder, const std::string& sid,
                                     Ref<BuildingLimitedTimeData> data,
                                     Handle<BuildingEvent> building, bool isshowNormal);

  void showTagView() override;
  void UpdateView();
  void handleEvent(const EventObject& event) override { HearTap(event); }

 protected:
  void OnShow(const Ref<BuildingTipTagData_Duplicate>& data) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void ShowCost();
  void ShowFree();
  void noConsumeBtnHandler() override;
  void ShowUnlockButton() override;

  int mConsumAssetId = 0;
  int mConsumCnt = 0;
  std::string mCountstr;
  int mHaveItemCount = 0;
  int mNeedCount = 0;
};

// What a timed building's cost lacks: the item with the count owned and needed, bought here with
// diamonds or found where it comes from.
class BuildingTipTagView : public BasePopup {
 public:
  static constexpr char kKey[] = "BuildingTipTagView";
  void SetData(const BuyCommonItemViewData& _viewdata, const std::string& text);
  static void OncloseHandler();

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void onClose() override;

 private:
  void OnConfirm();
  void OnFind();
  void SkipGodKeyAndProp();
  Ref<ICurrencyDataModule> CurrencyDataManager() const;

  std::map<std::string, Handle<Node>> gameobjectDic;
  Handle<engine::Text> count;
  Handle<engine::Image> itemIcon;
  Handle<engine::Button> closeButton, confirmButton, mFindBtn;
  BuyCommonItemViewData buydata;
  std::vector<Handle<BuyCommonItemView_ItemScript>> itemList;
};

}  // namespace thornvale
