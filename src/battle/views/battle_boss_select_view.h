#pragma once

#include <map>
#include <vector>

#include "battle/battle_boss_selected_view_param.h"
#include "characters/reward/role_dress.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BattleBossSelectedViewParam;
class BattleBossSelectedDataModule;
class BuildingbattleModel;
class PlayerData;
class RoleListView_RoleItem;
struct Boss_Boss;

// One of the three places of the team: the hero's figure, name, level, stars and quality, or an
// empty look.
class BattleBossSelectItemView : public BaseItem {
 public:
  // Shows the hero, or the empty look without one; its figure is drawn as the dress of that name.
  void Init(const Ref<PlayerData>& hero, const std::string& dressName);
  const Ref<PlayerData>& role() const { return _role; }

 protected:
  void OnDestroy() override;

 private:
  void FindChildren();
  // A tap on a filled place empties its look and its figure; the team is chosen in the list.
  void OnTapped();

  Ref<PlayerData> _role;
  RoleDress _dress;
  bool _found = false;
  bool selectedFlag = false;
};

// Before a boss fight of a monster building: the boss's figure and power, the boss that comes
// next, what the building's bosses give, the team's three places and power, and the heroes to
// choose from, with heroes on sale among them. Start fights it; two buttons show the bosses to
// come and the boss's story.
class BattleBossSelectView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SizeTheFigures();
  void ShowNoBoss();
  static void SizeDress(const std::string& dressName, float size);
  void SetBossInfo();
  void SetNextBoss();
  void SetRewards();
  void SetSelectMyRoleList(const std::vector<Ref<PlayerData>>& team);
  void UpdateSelectMyRoleList();
  void SetRoleList();
  std::vector<Ref<PlayerData>> ListedHeroes() const;
  void OnHeroTapped(const EventObject& event);
  void TapCell(const Handle<RoleListView_RoleItem>& cell);
  void OnHeroChanged(const EventObject& event);
  void HideArrows();
  void OnStartClick();
  void OnNextPanelClick();
  void OnBossInfoClick();
  void PointAtTheStartOnce();
  Task<> PointAtTheStart();
  std::string BattleTypeName() const;

  Ref<BattleBossSelectedDataModule> model;
  CConst::BattleBossType viewTp = CConst::BattleBossType::Building;
  int curBossId = 0;
  Ref<BuildingbattleModel> buildingbattleModel;
  Ref<const Boss_Boss> info;
  int bossLevelId = 0;
  std::vector<Handle<BattleBossSelectItemView>> roleItemList;
  std::map<int, Handle<RoleListView_RoleItem>> cells;
  RoleDress _bossDress;
  float _heroCameraSize = 1;
  float _bossCameraSize = 1;
  bool _isClickStartBattleButton = false;
};

}  // namespace thornvale
