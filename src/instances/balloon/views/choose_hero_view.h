#pragma once

#include <array>
#include <vector>

#include "core/container.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BattleBossSelectedDataModule;
class PlayerData;
class RoleListView_RoleItem;

// The squad of up to three heroes for a balloon boss: the heroes to pick from, the squad with its
// count, and its combat power.
class ChooseHeroView : public BasePopup {
 public:
  static constexpr std::array<const char*, 3> myroleArr = {"myRole1", "myRole2", "myRole3"};

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowHeroes();
  void ShowSquad(const std::vector<Ref<PlayerData>>& squad);
  void OnHeroTapped(const EventObject& event);

  Injected<BattleBossSelectedDataModule> _team;
};

}  // namespace thornvale
