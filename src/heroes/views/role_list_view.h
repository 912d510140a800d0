#pragma once

#include <array>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "heroes/views/hero_level_preview.h"
#include "heroes/views/role_list_roles.h"
#include "player/item_const.h"
#include "ui/layer_bases.h"

namespace thornvale {

class LeftRoleItem;
class PlayerData;
class RoleListView_AddExpView_PropItem;
class RoleListView_SkillItem;
class RoleListView_SkillTips;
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

  // The arrow tip on `parent` while the hero can be raised a star.
  static void RoleRedNumRefresh(const Ref<PlayerData>& hero, Handle<Node> parent, float xOffset,
                                float yOffset);

  void handleEvent(const EventObject& event) override;
  // A skill's tip goes first, as the panels inside other views do.
  void OnEscape() override;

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
  // Shows or hides the panel, with the next level's texts.
  void OnLevelup(bool isOn);
  void OnCloseLevelup();
  void OpenFeeding();
  void AfterFeeding();
  void SetLevelData();
  void RefreshData();
  void ReadPreview();
  void HandleEventLevelup(const EventObject& event);
  void ConsumeProps(int itemId, int count);
  void upLevButtonHandler();
  void GoToExperience();
  Task<> ArrowGuide(int index);
  void PlayLevelUp();

  // The skill bar.
  void InitSkillbar();
  void OnOpenSkillbar();
  void SetSkillData(bool hasAnim);
  Task<> HideTipsSoon();
  void ShowTipAt(Vec3 position);

  // The star-up: the selected hero's values, from which its numbers roll up when a star raises
  // them.
  void UpStarEffectComplete();
  void TextEffect(int last, int current, Handle<Text> text);
  void UpStarEffect();
  void setactiveFalse();
  void clearTweener();
  void RollUpAfterStar(int starBefore);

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
  bool _skillsMayPop = false;
  int _expBookId = 0;

  HeroLevelPreview _preview;
  int _originLevel = 0;  // The preview's.
  int uplastlev = 0;
  int consumePropGetExp = 0;
  static constexpr std::array propItems = ItemConst::ExpBookIds;
  std::vector<Ref<ItemData>> proplist;
  std::vector<Handle<RoleListView_AddExpView_PropItem>> propItemScripts;
  std::vector<Handle<RoleListView_SkillItem>> skillItemArr;
  Handle<RoleListView_SkillTips> skillTips;
  Handle<Slider> _expSlider;

  float valueChangeTime = 1.5f;
  int last_attack = 0;
  int last_zhanli = 0;
  int last_hp = 0;
  int last_work = 0;
  int last_profession = 0;
  int last_concentration = 0;
  std::vector<Ref<Tween>> _tweens;
};

}  // namespace thornvale
