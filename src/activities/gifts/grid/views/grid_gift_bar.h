#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/gifts/grid/activity_grid_data.h"
#include "ui/common/rewards/reward_module.h"

namespace engine {
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class BaseUIView;
class GridGiftView_RewardItem;

// The grid key that a grid's view is opened with: a number, or an entry of the hub.
std::optional<int> GridKeyOfArgument(const Payload& arg);

// Opens the one-shot timer to the grid's end and counts it down on `label`; 0 when it has ended.
int ArmGridCountdown(const ActivityGridData& grid, Handle<engine::Text> label,
                     Callback<void(const Payload&)> onEnd);

// A box cell for each box of the grid under `parent`, named Box1, Box2 and on. On an activity's
// grid the cells stand at the bar's equal parts, each a part wide.
std::vector<Handle<GridGiftView_RewardItem>> FillGridBar(BaseUIView& view, Handle<Node> parent,
                                                         const Ref<ActivityGridData>& grid);

// Moves the bar to the grid's value: at once, or over half a second by a tween that is given back.
Ref<engine::Tween> SetGridSlider(Handle<engine::Slider> slider, const ActivityGridData& grid,
                                 bool animate);

// The rewards of a step or a box as the reward popup shows them; card packs open by themselves.
struct GridRewards {
  std::vector<RewardTemplate> templates;
  bool cardPacks = false;
};
// `icons` replace the pictures of the currencies at their places; `allIcons` replaces every one.
GridRewards SplitRewards(const std::string& contents, const std::vector<std::string>& icons = {},
                         const std::string& allIcons = {});

}  // namespace thornvale
