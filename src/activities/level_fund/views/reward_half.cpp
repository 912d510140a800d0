#include "activities/level_fund/views/reward_half.h"

#include "ui/base_item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale::level_fund {
namespace {

constexpr float kIconSide = 128;  // A picture of the table's own fits this square.

void ShowIcon(const Handle<Image>& image, const RewardHalf& shown) {
  if (shown.icon.empty()) {
    LoadSprite(image, shown.reward.type, shown.reward.id);
    return;
  }
  LoadSprite(image, shown.icon, false);
  image->GetNode()->SetSizeDelta({kIconSide, kIconSide});
}

// The reward's tip opens above its icon. A half that can be collected takes the tap for itself,
// so that the icon, which fills most of it, does not stand in the way of collecting it.
void ShowTip(const Handle<Image>& image, const RewardHalf& shown) {
  if (shown.status == LevelFundStatus::CanReceive) {
    return TipControlExtension::RemoveTip(image->GetNode());
  }
  TipControlExtension::Tip(image->GetNode(), TipDirection::Up, "ui_levelup_Reward", shown.reward);
}

}  // namespace

void FillRewardHalf(const baseObject& cell, const std::string& half, const RewardHalf& shown,
                    Callback<> collect) {
  const std::string button = half + "Btn";
  SetContent(cell.Find<Text>(button + "/Count"), std::to_string(shown.reward.count));
  const Handle<Image> image = cell.Find<Image>(button + "/Icon");
  ShowIcon(image, shown);
  ShowTip(image, shown);
  const LevelFundStatus status = shown.status;
  SelfSetActive(cell.Find(button + "/Light"),
                shown.light && status != LevelFundStatus::AlreadyReceive);
  SelfSetActive(cell.Find(button + "/Collect"), status == LevelFundStatus::CanReceive);
  SelfSetActive(cell.Find(button + "/AlreadyReceive"), status == LevelFundStatus::AlreadyReceive);
  SelfSetActive(cell.Find(button + "/Lock"), status == LevelFundStatus::Lock);
  SetOnClick(cell.Find<Button>(button),
             status == LevelFundStatus::CanReceive ? std::move(collect) : Callback<>{});
}

}  // namespace thornvale::level_fund
