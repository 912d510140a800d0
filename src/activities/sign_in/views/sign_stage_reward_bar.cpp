/*
 * Draws the track of signed days and hands its parts to the claim animation. Init takes the nodes
 * from the calendar view and must come before SetData, which pairs markers with stage rows by
 * position and slides the bar from the remembered day count to the current one. The data module
 * keeps the remembered count, which moves on when the slide completes. GetReward relies on the
 * same pairing to find a stage's icon.
 */
#include "activities/sign_in/views/sign_stage_reward_bar.h"

#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/sign_factory.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "tables/DaySign.h"
#include "tables/ItemBox.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.6f;
constexpr char kDaysFormat[] = "sign_days_format";
constexpr char kAllDaysFormat[] = "sign_days_all_format";

}  // namespace

void SignStageRewardBar::Init(const ISignStageRewardViewModule& vm) {
  _progressRoot = vm.Item("ProgressRoot");
  if (const auto slider = vm.Item("ExpSlider")) _expSlider = slider->Get<Slider>();
  _rewardScroll = vm.Item("RewardScroll");
  _rewardGroup = vm.Item("RewardGroup");
  if (const auto scroll = _rewardScroll ? _rewardScroll->Get<ScrollView>() : nullptr) {
    // Scrolling by hand puts away the reward's tip; the mouse's button is a touch too.
    scroll->onValueChanged.Add({this, [](Vec2) {
                                  // A scroll made by code, with nothing pressed, leaves the tip
                                  // open.
                                  if (engine::Input::TouchCount() > 0 ||
                                      engine::Input::AnyKeyHeld()) {
                                    RewardTips::Close();
                                  }
                                }});
  }
  _rewardObj.clear();
  if (_rewardGroup) {
    for (int i = 0; i < _rewardGroup->ChildCount(); ++i)
      _rewardObj.push_back(_rewardGroup->Child(i));
  }
  if (_progressRoot) {
    // A view that has ProgressRoot must have both of these paths under it; a view without it
    // leaves the two handles empty.
    _valueImg = ViewTools::FindByPath(_progressRoot, "RankValue/Image")->Get<Image>();
    _valueTxt = ViewTools::FindByPath(_progressRoot, "RankValue/ValueTxt")->Get<Text>();
  }
}

void SignStageRewardBar::SetData(int days) {
  const auto& rows = DaySign_Stage::All();
  // Four markers and seven rows make three copies of the last marker. With no marker there is
  // nothing to copy, and the check for empty ends the loop. Markers beyond the rows are hidden
  // below.
  while (!_rewardObj.empty() && _rewardObj.size() < rows.size()) {
    _rewardObj.push_back(Instantiate(_rewardObj.back(), _rewardGroup));
  }
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    if (i < rows.size()) ShowMarker(_rewardObj[i], rows[i], days);
    SelfSetActive(_rewardObj[i], i < rows.size());
  }
  int from = _dataModule->GetLastDays();
  const int next = _dataModule->GetNextDays(1);
  // A count below the remembered one means that counting began anew: with 6 remembered and 1 now,
  // the bar slides from 0 to 1, not backwards.
  if (days < from) {
    _dataModule->SetLastDays(0);
    from = 0;
  }
  if (_expSlider) {
    KillTweens(_expSlider);
    // Set at once, because the tween waits half a second before its first step.
    _expSlider->SetValue(rows.empty() ? 0 : GetSliderValue(rows, from));
    if (!rows.empty()) {
      // The slide ends about 1.1 seconds after this call, and the new count is remembered then.
      // SetTarget ties the tween to the slider, so that the KillTweens above can find it on the
      // next call.
      TweenValue(GetSliderValue(rows, from), GetSliderValue(rows, days), kFillSeconds,
                 {_expSlider, [slider = _expSlider](float value) { slider->SetValue(value); }})
          ->SetTarget(_expSlider)
          ->SetDelay(kFillDelay)
          ->OnComplete({this, [this, days] { _dataModule->SetLastDays(days); }});
    }
  }
  ShowDays(_valueTxt, days, next);
}

void SignStageRewardBar::ShowMarker(Handle<Node> marker, const Ref<DaySign_Stage>& row, int days) {
  const auto find = [&](std::string_view name) { return ViewTools::FindByPath(marker, name); };
  SelfSetActive(find("ImgStart"), false);
  if (const auto icon = find("icon")) LoadSprite(icon->Get<Image>(), row->Icon);
  SelfSetActive(find("icon_open"), days >= row->Days);
  if (const auto label = find("ValueTxt")) label->Get<Text>()->SetText(std::to_string(row->Days));
  const auto button = marker->GetOrAdd<Button>();
  // SetData comes back to the same markers, so listeners from an earlier call are dropped first.
  button->onClick.Clear();
  button->onClick.Add([] {});
  const AssetsEntry first = CovertToAssets(row->Rewards);
  if (!SignFactory::IsBox(first)) return;
  if (const auto box = ItemBox_Data::Get(first.id)) {
    TipControlExtension::TipBox(marker, TipDirection::Down, "ui_levelup_Reward",
                                CovertToMultAssets(box->content));
  }
}

// Only an exact match gives a stage icon: with stages at 3 and 7 days, 5 leaves stageImage empty
// while the other targets are still filled.
SignStageRewardBar::Targets SignStageRewardBar::GetReward(int signDays) const {
  Targets targets{_valueImg, _valueTxt, {}, _expSlider};
  const auto& rows = DaySign_Stage::All();
  for (size_t i = 0; i < rows.size() && i < _rewardObj.size(); ++i) {
    if (rows[i]->Days != signDays) continue;
    if (const auto icon = ViewTools::FindByPath(_rewardObj[i], "icon")) {
      targets.stageImage = icon->Get<Image>();
    }
    break;
  }
  return targets;
}

void SignStageRewardBar::ShowDays(Handle<engine::Text> text, int days, int nextDays) {
  if (nextDays > 0) {
    SetTips(text, kDaysFormat, days, nextDays);
  } else {
    SetTips(text, kAllDaysFormat, days);
  }
}

// Rows must be in rising order of Days. With stages at 3, 7, 14 and 28, each has a share of 0.25;
// 5 days lie halfway from 3 to 7, which gives 0.25 * (1 + 0.5) = 0.375. Exactly 7 days give 0.5,
// and more than 28 give 1.
float SignStageRewardBar::GetSliderValue(const std::vector<Ref<DaySign_Stage>>& rows, int days) {
  if (days == 0 || rows.empty()) return 0;
  const float share = 1.0f / static_cast<float>(rows.size());
  int previous = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int stage = rows[k]->Days;
    if (days < stage) {
      const float span = static_cast<float>(stage - previous);
      const float into = span > 0 ? static_cast<float>(days - previous) / span : 0;
      return share * (static_cast<float>(k) + into);
    }
    if (days == stage) return share * static_cast<float>(k + 1);
    previous = stage;
  }
  return 1;
}

}  // namespace thornvale
