#pragma once

#include "buildings/building_battle_model.h"
#include "buildings/tags/tag_tools.h"
#include "ui/base_item.h"

namespace thornvale {

// Over a building that bosses guard: the current boss and how far the chain is, or, once every
// boss is beaten, the unlock. The first tap shows it for a while; a tap while it shows presses it.
class BossEnterTag : public baseObject {
 public:
  static constexpr char kTemplate[] = "Prefab/Farm/Tags/BossEnterTag";
  static constexpr float MAX_DISPLAY_TIME = 5;

  static Handle<BossEnterTag> GenerateTag(Ref<BuildingbattleModel> model, bool isAlwaysShow);
  static void ClearTag() {}

  void Init(Ref<BuildingbattleModel> battleModel, bool alwaysShow);
  void UpdateClickState();
  void OnUnlockBtnClick();
  void OnGoBattleClick();
  void handleEvent(const EventObject& event) override;

 protected:
  void LateUpdate() override;

 private:
  void DrawProgress();
  void DrawBoss();
  void Place();

  Ref<BuildingbattleModel> model;
  Vec3 worldPos{0};
  TagTools::ShowTime curDisplayTime;
  bool isAlwaysShow = false;
  float buildingHeight = 0;
  Handle<Node> _tipTran;
  bool sendFlag = false;
  int sendSerialId = -1;
};

}  // namespace thornvale
