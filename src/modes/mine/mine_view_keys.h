#pragma once

namespace thornvale {

// The mine's keys of the AssetsUtil_Ui table, by which its views are opened.
struct MineViewKeys {
  static constexpr char KeyRoleMineView[] = "RoleMineView";
  static constexpr char KeyRoleMineSelectLayerView[] = "RoleMineSelectLayerView";
  static constexpr char KeyRoleMineRecoverPickaxView[] = "RoleMineRecoverPickaxView";
  static constexpr char KeyMineShopView[] = "MineShopView";
};

}  // namespace thornvale
