/*
 * Holds the parts that a grid's page is assembled from: reading the opening argument, arming the
 * end timer, filling the box row, moving the score bar and turning reward text into popup entries.
 * The functions keep nothing between calls. Timers, cells and tweens go back to the caller, which
 * has to close, keep or kill them.
 */
#include "activities/gifts/grid/views/grid_gift_bar.h"

#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tables/GiftGrid.h"
#include "ui/base_ui_view.h"
#include "util/bar_cells.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kBoxCell[] = "Prefab/UI/GridGiftView/GridGiftView_RewardItem";
constexpr float kSliderSeconds = 0.5f;

}  // namespace

// A hub entry's numeric value doubles as the grid key, so both forms lead to the same lookup. Any
// other payload gives nullopt.
std::optional<int> GridKeyOfArgument(const Payload& arg) {
  if (arg.Is<int>()) return arg.Get<int>();
  if (arg.Is<OperatingItemType>()) return static_cast<int>(arg.Get<OperatingItemType>());
  return std::nullopt;
}

int ArmGridCountdown(const ActivityGridData& grid, Handle<engine::Text> label,
                     Callback<void(const Payload&)> onEnd) {
  const int seconds = grid.SecondsLeft();
  // With no time left no timer is opened, so onEnd isn't called from here; the caller sees only
  // the 0.
  if (seconds <= 0) return 0;
  const int timer = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), std::move(onEnd));
  // The label is optional: without one the timer still runs and still calls onEnd.
  if (label) AddTimerComponent(label->GetNode(), timer);
  return timer;
}

std::vector<Handle<GridGiftView_RewardItem>> FillGridBar(BaseUIView& view, Handle<Node> parent,
                                                         const Ref<ActivityGridData>& grid) {
  std::vector<Handle<GridGiftView_RewardItem>> cells;
  if (!parent) return cells;
  const auto& boxes = grid->rewardDataList;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto cell = view.AddItem<GridGiftView_RewardItem>(kBoxCell, parent);
    // Names count from 1 while the list counts from 0, so boxes.at(0) becomes Box1.
    cell->GetNode()->name = "Box" + std::to_string(i + 1);
    cell->SetData(grid, boxes.at(i));
    cells.push_back(cell);
  }
  // The boxes stand along the bar beside them, at its marks.
  const Handle<Node> row = parent->Parent();
  const Handle<Node> bar = row ? row->Find("scoreSlider") : Handle<Node>();
  // Only an activity's grid spreads its cells; on the other kind they stay where the parent's own
  // layout puts them.
  if (grid->kindtype == GridKindType::ActivityType && bar) {
    SpreadCellsAlongBar(parent, bar->Size().x, boxes.size());
  }
  return cells;
}

Ref<engine::Tween> SetGridSlider(Handle<engine::Slider> slider, const ActivityGridData& grid,
                                 bool animate) {
  if (!slider) return nullptr;
  const float value = grid.SliderValue();
  if (!animate) {
    // Set silently so that moving the bar by code isn't taken for a change made by the player.
    slider->SetValueSilently(value);
    return nullptr;
  }
  // The slider is tested again on each step because the view can be taken down while the tween is
  // still running.
  return TweenValue(slider->Value(), value, kSliderSeconds, {slider.get(), [slider](float v) {
                                                               if (slider)
                                                                 slider->SetValueSilently(v);
                                                             }});
}

GridRewards SplitRewards(const std::string& contents, const std::vector<std::string>& icons,
                         const std::string& allIcons) {
  GridRewards rewards;
  const std::vector<AssetsEntry> entries = CovertToMultAssets(contents);
  for (size_t i = 0; i < entries.size(); ++i) {
    const AssetsEntry& item = entries.at(i);
    // A card pack only raises the flag and adds no template, so contents made up of packs alone
    // give an empty list with cardPacks set.
    if (item.type == AssetsType::JouneryPhotos) {
      rewards.cardPacks = true;
    } else if (!allIcons.empty()) {
      rewards.templates.emplace_back(static_cast<RewardDataType>(item.type), item.id, item.count,
                                     allIcons);
    } else if (item.type == AssetsType::Currency && i < icons.size() && !icons.at(i).empty()) {
      rewards.templates.emplace_back(static_cast<RewardDataType>(item.type), item.id, item.count,
                                     icons.at(i));
    } else {
      rewards.templates.emplace_back(item);
    }
  }
  return rewards;
}

}  // namespace thornvale
