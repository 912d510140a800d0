/*
 * Maps a board skill to its effect prefab and reads the animation settings on first demand.
 */
#include "modes/merge/merge_game_const.h"

#include "engine/assets/setting.h"
#include "engine/base/run_local.h"

namespace thornvale {
namespace {

RunLocal<std::optional<MergeGameSetting>> LoadedSetting;

}  // namespace

std::string MergeGameConst::MergeSkillEffDic(MergeGameSkillItemType skill) {
  switch (skill) {
    case MergeGameSkillItemType::Clear:
      return "Prefab/Effect/uitx_hecheng_xi";
    case MergeGameSkillItemType::ExChange:
      return "Prefab/Effect/uitx_hecheng_kx";
    default:
      return {};
  }
}

const MergeGameSetting& MergeGameConst::Setting() {
  if (!LoadedSetting->has_value()) {
    MergeGameSetting setting;
    // A failed load still stores the struct's defaults, such as 0.25 for MergeMoveTime, so later
    // calls find a value and don't load again.
    if (const auto asset = engine::Setting::Load(settingPath)) ReadSetting(*asset, setting);
    *LoadedSetting = setting;
  }
  return **LoadedSetting;
}

}  // namespace thornvale
