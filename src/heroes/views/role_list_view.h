#pragma once

#include <array>
#include <vector>

#include "engine/widgets/slider.h"
#include "heroes/views/role_list_roles.h"
#include "ui/layer_bases.h"

namespace thornvale {

class LeftRoleItem;
class PlayerData;
class RoleListView_AddExpView_PropItem;
class RoleListView_SkillItem;
class RoleListView_SkillTips;
struct Character_LevelUp;
class ItemData;

// The hero list: the heroes on the left, and the chosen one's picture, properties, skills and level
// bar on the right, where experience items raise its level.
class RoleListView : public BasePopup,
                     public IRoleListView,
                     public IRolePreview,
                     public IRoleProperty,
                     public IRoleLevelup,
                     public IRoleSkillbar {
 public:
  Ref<PlayerData> selectCardData() const override { return _selectCardData; }
  void SelectRole(const Ref<PlayerData>& hero, int sid) override;
  void UpdateRoleModelRotation(float) override {}
  void SetPropertyData() override;
  int OriginLevel() const override { return _originLevel; }
  int MaxLevel() const override { return maxLevel; }
  void RefreshUIExp(int addexp) override;
  void RefreshProp() override;
  void ShowSkillTips(const Ref<SkillVO>& skill, Vec3 position) override;
  void ShowItemTips(std::pair<int, int> item, Vec3 position) override;
  // The top level: the id of the row of Character_LevelUp that is as high as the rows are many.
  static int ReadMaxLevel();
  // The experience that a hero lacks to reach the top.
  static int GetSumExpFromHero(const PlayerData& hero, int maxLevel);
  // How many of each item, in order, bring a hero the experience it lacks to the top.
  static std::vector<std::pair<int, int>> ItemsToTheTop(
      const std::vector<std::pair<int, int>>& experienceAndCounts, int need);

  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void UpdatePlayerData(int cardId);
  void ShowRoleItemList();
  void SetRoleModel();
  void UpdatePropertyText();
  void ShowFarmProperties(bool next);
  void RefreshShopView();
  void OpenShop();
  void SkipToBuilding();
  void Back();
  Task<> PlayMusicSoon();
  Task<> SendOpenedSoon();
  Ref<PlayerData> getNextCardData() const;

  // The level-up panel.
  void InitLevelup();
  void OnOpenLevelup();
  void SetLevelData();
  void RefreshData();
  void HandleEventLevelup(const EventObject& event);
  void ConsumeProps(int itemId, int count);
  void ReadHeroExperience();
  void upLevButtonHandler();
  void GoToExperience();
  Task<> ArrowGuide(int index);
  void PlayLevelUp();

  // The skill bar.
  void InitSkillbar();
  void SetSkillData(bool hasAnim);
  Task<> HideTipsSoon();

  std::vector<Ref<PlayerData>> _playerDates;
  std::vector<Handle<LeftRoleItem>> roleItemList;
  Ref<PlayerData> _selectCardData;
  int _selectSid = 0;
  Ref<PlayerData> nextLevelData;
  bool selectCardDataIsIdle = false;
  int skipBuildingCid = 0;
  int maxLevel = 0;
  bool _levelup = true;
  bool _arrowGuide = false;
  int _expBookId = 0;

  float _originExp = 0;
  int _originLevel = 0;
  int uplastlev = 0;
  int consumePropGetExp = 0;
  Ref<Character_LevelUp> curleveupdata;
  std::vector<Ref<ItemData>> proplist;
  std::vector<Handle<RoleListView_AddExpView_PropItem>> propItemScripts;
  std::vector<Handle<RoleListView_SkillItem>> skillItemArr;
  Handle<RoleListView_SkillTips> skillTips;
  Handle<Slider> _expSlider;
};

}  // namespace thornvale
