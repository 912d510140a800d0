#pragma once

#include <utility>

#include "engine/input/pointer_event.h"
#include "heroes/views/role_list_roles.h"
#include "ui/base_item.h"

namespace thornvale {

class PlayerData;
struct Item_items;
struct SkillVO;

// One hero in the hero list.
class LeftRoleItem : public BaseItem {
 public:
  void SetData(const Ref<PlayerData>& hero, int index);
  void Dispose();
  // The same as a tap.
  void NoneSelect();
  void UpdateIsSelect(bool selected);
  void handleEvent(const EventObject& event) override;
  const Ref<PlayerData>& Hero() const { return _hero; }

 private:
  void ShowLevel();

  Ref<PlayerData> _hero;
};

// An experience item under the level bar: a tap feeds one, a hold one every 0.2 seconds. What it
// spends is told to its own host alone, so that two open hosts never both spend it.
class RoleListView_AddExpView_PropItem : public Component,
                                         public PointerDownHandler,
                                         public PointerUpHandler,
                                         public PointerClickHandler {
 public:
  static constexpr double LONG_DELAY = 0.6;
  static constexpr double LONG_INTERVAL = 0.2;

  void SetData(const Ref<Item_items>& row, int count, Ref<BaseUIView> host);
  void SetData(int count);
  int ItemId() const;

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerClick(PointerEvent&) override;
  void Update() override;

 private:
  void Find();
  void ShowCount(int count);
  void FinishHold();
  void FeedOne();
  void OfferToBuy();
  int Experience() const;
  void ShowMask();

  Handle<Image> _mask;
  Handle<Text> _count;
  Handle<Node> _add;
  Ref<Item_items> _row;
  IRoleLevelup& Host() const { return dynamic_cast<IRoleLevelup&>(*_host); }

  Ref<BaseUIView> _host;  // An IRoleLevelup.
  int _itemNum = 0;
  bool _isPress = false;
  bool _isStart = false;
  bool _afterHold = false;  // The click that ends a hold feeds nothing more.
  double _lastTime = 0;
  int _lastNum = 0;
};

// One skill of a fighter, or one item that a farm worker's work yields.
class RoleListView_SkillItem : public Component {
 public:
  void setData(Ref<BaseUIView> host, const Ref<PlayerData>& hero, const Ref<SkillVO>& skill,
               bool hasAnim);
  void setData(Ref<BaseUIView> host, const Ref<PlayerData>& hero, std::pair<int, int> item,
               bool hasAnim);
  void SetNull(bool showsLockFrame);

 private:
  void Find();
  void OnTap();

  Ref<BaseUIView> _host;  // An IRoleSkillbar.
  Ref<PlayerData> _hero;
  Ref<SkillVO> _skill;
  std::pair<int, int> _itemInfo;
  Handle<Node> _lockFrame;
  Handle<Image> _icon;
  Handle<Text> _unlockText;
  Handle<Text> _levelText;
};

// The tip beside a skill cell.
class RoleListView_SkillTips : public Component {
 public:
  void SetData(const Ref<SkillVO>& skill);
  void SetData(std::pair<int, int> item);
  void HideNow();

 private:
  void Fill(const std::string& icon, const std::string& name, const std::string& level,
            const std::string& description);
};

// A property's name, its value and what it gained.
class RoleListView_proScript : public Component {
 public:
  void SetData(const std::string& name, int value);
  void RefreshValue(int newValue);
  void SpecialSetData(const std::string& name, int value, const std::string& addText);
  void SpecialRefreshValue(int newValue, const std::string& addText);

 private:
  int _value = 0;
};

}  // namespace thornvale
