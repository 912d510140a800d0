#pragma once

#include <string>

#include "buildings/tags/tag_tools.h"
#include "services/entities/view_bind_entity.h"

namespace thornvale {

class BuildingModel;
struct BuildingLock_tile;

class BuildingUnLockTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  Ref<BuildingLock_tile> BuildingLockTile;
  std::string Sid;
  Ref<thornvale::BuildingModel> BuildingModel;
  Callback<> CallBack;
};

// What it costs to clear a locked thing; a tap on the tag confirms. One is shown at a time.
class BuildingUnLockTagLogic final : public ViewBindEntityLogic<BuildingUnLockTagData> {
 public:
  // For the building whose tag is up, this is a click. `isshowTip` keeps the level tip away.
  static void Show(const Handle<Node>& binder, const std::string& sid,
                   const Ref<BuildingLock_tile>& buildingLockTile,
                   const Ref<BuildingModel>& buildingModel, Callback<> callBack, int buildingCid,
                   Vec3i buildingCellPos, bool isshowTip = false);
  static void CloseAll();
  static bool IsShow();
  // Empty while no tag is shown.
  static const std::string& GetBuildingSid();

  void OnTagClick(bool isshowtip);
  void UpdateExpend(bool isShowEffect);
  // Hides it in the next frame.
  void RemoveTag();

 protected:
  void OnShow(const Ref<BuildingUnLockTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void SubscribeEvent(EventSystem& eventSystem) override;
  Vec3 GetOffset() override;

 private:
  void ResetLayout();
  void ShowNeededLevel();
  void ShowByLockType();
  void ShowScrapsBonus(int cid);
  void ShowMultiplierEffects(int multiple, bool isShowEffect);
  bool LevelReached() const;
  void Pay();
  void Finish(bool confirmed);
  void OnTagHandler() { OnTagClick(false); }
  void OnTagAdVipHandler();
  void OnCostChanged();
  void OnGuideCameraMove();
  Task<> HideNextFrame();
  void ExpireNow();

  Ref<BuildingLock_tile> cfgData;
  Callback<> clickCb;
  TagTools::ShowTime showTagTime;
  float BindHeight = 0;
  bool _isAlreadyHideTag = false;
  int _showVersion = 0;
  int _backKeyHold = 0;
};

class BuildingUnlockingTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;
};

// The ring over a thing that is being cleared. It shares the template of the cost tag.
class BuildingUnlockingTagLogic final : public ViewBindEntityLogic<BuildingUnlockingTagData> {
 public:
  void FillAmount(float amount);
  void SetRepairLocalScale();

 protected:
  void OnShow(const Ref<BuildingUnlockingTagData>& data) override;
  Vec3 GetOffset() override;

 private:
  float BindHeight = 0;
};

}  // namespace thornvale
