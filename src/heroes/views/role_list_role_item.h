#pragma once

#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "heroes/views/role_list_roles.h"
#include "ui/base_item.h"

namespace thornvale {

class PlayerData;

// Where a hero cell stands: in the hero list, in a list of heroes to raise, or choosing a team.
enum class RoleItemType { RoleList_ItemType = 0, EvolveList_ItemType = 1, BossSelect_ItemType = 2 };

// A hero in the lists that choose heroes. A hero the player lacks (sid 0) shows its sale mark and
// glows on and off.
class RoleListView_RoleItem : public BaseItem {
 public:
  void OnInit();
  void SetData(RoleItemType type, const Ref<PlayerData>& hero, int index);
  void ShowArrow();
  void HideArrow();
  void UpdateIsSelect(bool flag);
  bool IsSelected() const;
  // Flips the selection and redraws its marks.
  void handle();
  const Ref<PlayerData>& playerdata() const { return _playerdata; }
  int index() const { return _index; }
  RoleItemType roleItemType() const { return _roleItemType; }

 protected:
  void OnDestroy() override;

 private:
  void OnClick();
  void StopGlow();
  Task<> HideArrowSoon();

  bool _inited = false;
  Ref<PlayerData> _playerdata;
  int _index = 0;
  RoleItemType _roleItemType = RoleItemType::RoleList_ItemType;
  bool isSelect = false;
  Ref<Tween> _glow;
};

// The strip under a hero's picture that turns it when dragged.
class RoleListView_RoleModelItem : public Component, public DragHandler {
 public:
  void Start() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override {}

 private:
  Vec2 _lastPosition{};
};

}  // namespace thornvale
