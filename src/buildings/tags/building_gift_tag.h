/*
 * Declares a tag shown over a gift building, along with the data it is opened with. The static
 * pair puts a tag up and takes it down by serial id; the shown tag gets its data in OnShow and its
 * passing time in OnUpdate.
 */
#pragma once

#include <string>

#include "buildings/tags/tag_tools.h"
#include "services/entities/view_bind_entity.h"

namespace thornvale {

class BuildingEvent;
class GiftBuildingData;
// Declared without a base, the enum has int beneath it, so SpeedUp can take it by value before its
// values are known.
enum class BuildingGiftSpeedupType;

class BuildingGiftTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  Ref<GiftBuildingData> BuildingGiftData;
  // The member has the name of its type, so the type is written with its namespace; inside this
  // class the bare name then means the member.
  Handle<thornvale::BuildingEvent> BuildingEvent;
};

// Over a gift building: the gift to collect, or the countdown to the next one.
class BuildingGiftTagLogic final : public ViewBindEntityLogic<BuildingGiftTagData> {
 public:
  // Replaces the building's tag, and keeps the new id in the gift's entitySerialId.
  static bool ShowBuildingGiftTag(const Handle<Node>& binder, const std::string& buildingSid,
                                  const Ref<GiftBuildingData>& buildinggiftdata,
                                  const Handle<BuildingEvent>& buildingEvent);
  static void HideBuildingTag(int entitySerialId);

  void OnClickGiftIcon();
  void OnClickSpeedUpBuyItem();
  void OnClickSpeedUpBuyDiamond();
  void SetIsRepeatedlyClick(bool isRepeatedly);

 protected:
  void OnShow(const Ref<BuildingGiftTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void UpdateView();
  void UpdateGiftIcon();
  void UpdateProductView();
  void UpdateProductCD();
  void UpdateSpeedUp();
  void CloseSpeedUp();
  void SpeedUp(BuildingGiftSpeedupType type);

  Ref<GiftBuildingData> giftBuildingData;
  TagTools::ShowTime _speedUpTime;
  int _backKeyHold = 0;
  float showTagTime = 0;
  int countdown = 0;
  bool m_isRepeatedlyClick = true;
};

}  // namespace thornvale
