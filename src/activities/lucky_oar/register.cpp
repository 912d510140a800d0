#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "activities/lucky_oar/lucky_oar_game_object.h"
#include "activities/lucky_oar/views/lucky_oar_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLuckyOar(ClassRegistry& registry) {
  registry.Add<LuckyOarDataModule, ILuckyOarDataImpl>();
  registry.Add<LuckyOarView>();
  registry.Add<LuckyOarTipView>();
  registry.Add<LuckyOarGameObject>();
}

}  // namespace thornvale
