#include "core/class_registry.h"
#include "social/other_farm_jump_button.h"
#include "social/prosperity/prosperity_rank_data_module.h"
#include "social/prosperity/views/banner_view.h"
#include "social/prosperity/views/prosperity_view.h"
#include "social/visit/other_build_farm_data_module_impl.h"
#include "social/visit/other_build_farm_state.h"
#include "social/visit/views/other_farm_building_main_view.h"
#include "social/visit/views/other_farm_bullet_screen.h"
#include "social/visit/views/other_farm_get_red_lucky.h"
#include "social/visit/views/other_farm_input_view.h"
#include "social/visit/views/other_farm_top.h"

namespace thornvale {

void RegisterSocial(ClassRegistry& registry) {
  registry.Add<OtherBuildFarmDataModuleImpl, IOtherBuildFarmDataModule>();
  registry.Add<OtherBuildFarmState>();
  registry.Add<OtherFarmJumpButton>();
  registry.Add<OtherFarmBuildingMainView>();
  registry.Add<OtherFarmBulletScreen>();
  registry.Add<OtherFarmTop>();
  registry.Add<OtherFarmInputView>();
  registry.Add<OtherFarmGetRedLucky>();

  registry.Add<ProsperityRankDataModule, IProsperityRankDataImp>();
  registry.Add<ProsperBuildingGainBeanModule>();
  registry.Add<ProsperityView>();
  registry.Add<ItemChildProsperity>();
  registry.Add<BannerView>();
  registry.Add<BannerItem>();
}

}  // namespace thornvale
