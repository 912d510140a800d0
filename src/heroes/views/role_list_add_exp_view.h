#pragma once

#include <vector>

#include "engine/widgets/slider.h"
#include "heroes/views/hero_level_preview.h"
#include "heroes/views/role_list_roles.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ItemData;
class PlayerData;
class RoleListView_AddExpView_PropItem;

// Feeds lore books to the hero chosen in the open hero list, in a popup of its own.
class RoleListView_AddExpView : public BasePopup, public IRoleLevelup {
 public:
  int OriginLevel() const override { return _preview.Level(); }
  int MaxLevel() const override { return maxLevel; }
  void RefreshUIExp(int addexp) override;
  void RefreshProp() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshData();
  void ReadHero();
  void AfterFeeding();
  void upLevButtonHandler();
  void Skip();

  Ref<BaseUIView> _list;  // The hero list, an IRoleProperty.
  Ref<PlayerData> _hero;
  HeroLevelPreview _preview;
  int maxLevel = 0;
  int uplastlev = 0;
  std::vector<Ref<ItemData>> proplist;
  std::vector<Handle<RoleListView_AddExpView_PropItem>> _cells;
};

}  // namespace thornvale
