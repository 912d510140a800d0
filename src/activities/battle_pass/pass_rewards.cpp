#include "activities/battle_pass/pass_rewards.h"

#include <algorithm>

#include "ui/base_ui_view.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale::PassRewards {
namespace {

constexpr float kPayViewCloseSeconds = 2;
constexpr int kDiamonds = 2;

}  // namespace

void Drop(const std::vector<AssetsEntry>& rewards, const Handle<Node>& origin) {
  DropSetting drop(rewards, true);
  Vec2 from{};
  if (origin) {
    const Vec3 position = origin->Position();
    from = {position.x, position.y};
  }
  drop.From(from, PosType::Screen);
  drop.straightLineFlyDirection = TipDirection::Up;
  DropHelper::Drop(drop, {});
}

bool HaveDiamonds(const std::vector<AssetsEntry>& rewards) {
  return std::ranges::any_of(rewards, [](const AssetsEntry& entry) {
    return entry.type == AssetsType::Currency && entry.id == kDiamonds;
  });
}

Task<> ClosePayViewLater(std::string viewKey) {
  co_await DelayReal(kPayViewCloseSeconds);
  BaseUIView::CloseView(viewKey);
}

}  // namespace thornvale::PassRewards
