/*
 * Draws the reward bar by reading the score and the steps afresh on each update and passing them
 * through one chain: slider value, step nodes, net icon, layout, scroll. Node handles are gathered
 * once in OnEnable, and updates before that are ignored. Layout has to come after the step nodes
 * are switched, since it measures their row, and scrolling after layout, since it uses the
 * slider's new width and value.
 */
#include "modes/fishing/views/fishing_item_slider_view.h"

#include <algorithm>
#include <string>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "protos/activity_records.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

Ref<IRankingCenterModule> Center() { return Injected<IRankingCenterModule>(); }

// The step that the score is working towards: the first whose need it is below.
size_t StepWorkedOn(const std::vector<Ref<Champion_TimeLimit>>& steps, int score) {
  // With needs of 10, 30 and 60, a score of 30 gives index 2, since a step just met is finished;
  // 60 or more gives 3, which matches no step.
  const auto next =
      std::ranges::find_if(steps, [score](const auto& step) { return score < step->Experience; });
  return static_cast<size_t>(next - steps.begin());
}

int FirstRewardCount(const std::string& assets) {
  const auto entries = CovertToMultAssets(assets);
  return entries.empty() ? 0 : entries.front().count;
}

}  // namespace

// Needs must rise from step to step. With needs of 10, 30 and 60 and a scale of 0.9, a score of 20
// is halfway through the second step: (1 + 0.5) / 3 * 0.9 = 0.45. A score of 60 gives 0.9, and 61
// gives 1, without the scale.
float FishingItemSliderView::ShowSlider(const std::vector<Ref<Champion_TimeLimit>>& steps,
                                        int score, float sliderScale) {
  if (score == 0 || steps.empty()) return 0;
  const auto n = static_cast<float>(steps.size());
  int previous = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const int need = steps[i]->Experience;
    if (score == need) return static_cast<float>(i + 1) / n * sliderScale;
    if (score < need) {
      const float within =
          static_cast<float>(score - previous) / static_cast<float>(std::max(need - previous, 1));
      return (static_cast<float>(i) + within) / n * sliderScale;
    }
    previous = need;
  }
  return 1;
}

void FishingItemSliderView::OnEnable() {
  // Enabling again must not gather the children a second time, or _rewardObj would hold them
  // twice. The flag is set before the update below, which returns while it is false.
  if (_made) return;
  _made = true;
  _progressRoot = GetNode();
  _expSlider = Find<Slider>("ExpSlider");
  _rewardScroll = Find("RewardScroll");
  _rewardContent = _rewardScroll->Get<ScrollView>()->content;
  _rewardGroup = Find("RewardGroup");
  _valueImg = Find<Image>("RankValue/Image");
  _valueTxt = Find<Text>("RankValue/ValueTxt");
  for (int i = 0; i < _rewardGroup->ChildCount(); ++i) _rewardObj.push_back(_rewardGroup->Child(i));
  MakeStepObjects(Center()->QueryChampion_TimeLimits(activityType, 0).size());
  UpdateProgressReward(false);
}

// Copies the last node until each step has one. Nodes are never removed; ShowSteps hides those
// left over.
void FishingItemSliderView::MakeStepObjects(size_t count) {
  if (_rewardObj.empty()) return;
  while (_rewardObj.size() < count)
    _rewardObj.push_back(Instantiate(_rewardObj.back(), _rewardGroup));
}

void FishingItemSliderView::UpdateProgressReward(bool first) {
  if (!_made) return;
  auto ships =
      Injected<IChampionImp>()->ChampionMyRankInfo(static_cast<ActivityType>(activityType));
  // A player with no record yet gets a new one, so the score can be read below.
  if (!ships) ships = Center()->NewSelfChampionShips(activityType);
  const int score = first ? ships->lastGetScore : ships->score;
  const auto steps = Center()->QueryChampion_TimeLimits(activityType, 0);
  _valueTxt->SetText(std::to_string(score));
  _expSlider->SetValueSilently(ShowSlider(steps, score, _sliderScale));
  ShowSteps(steps, score);
  ShowNetIcon();
  // ScrollToProgress reads the first step, so an empty list must stop here.
  if (steps.empty()) return;
  LayOut(steps, score);
  ScrollToProgress(steps, score);
}

void FishingItemSliderView::ShowSteps(const std::vector<Ref<Champion_TimeLimit>>& steps,
                                      int score) {
  const size_t workedOn = StepWorkedOn(steps, score);
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    const Handle<Node> node = _rewardObj[i];
    node->SetActive(i < steps.size());
    if (i >= steps.size()) continue;
    const auto& step = steps[i];
    const bool reached = score >= step->Experience;
    SelfSetActive(node->Find("ImgStart"), false);
    LoadSprite(node->Find<Image>("icon"), step->Icon);
    SelfSetActive(node->Find("icon_open"), reached);
    // With needs of 10, 30 and 60 and a score of 20, the first step hides its amount, and the
    // second shows both its amount and "20/30".
    if (const auto amount = node->Find<Text>("ValueTxt")) {
      amount->SetText(std::to_string(FirstRewardCount(step->RewardItemTeam)));
      amount->GetNode()->SetActive(!reached);
    }
    if (const auto progress = node->Find<Text>("ValueTxt1")) {
      progress->SetText(std::to_string(score) + "/" + std::to_string(step->Experience));
      progress->GetNode()->SetActive(i == workedOn);
    }
  }
}

// During the fishing rankings the score is counted in nets.
void FishingItemSliderView::ShowNetIcon() {
  const auto activities = Injected<ILimitTimeActivityImp>();
  if (!activities->GetLimitTimeActivityTableData(ActivityType::AnglingChampion, 0) &&
      !activities->GetLimitTimeActivityTableData(ActivityType::SeafoodDay, 0))
    return;
  if (const auto item = Item_items::Get(netItemid); item && !item->icon.empty())
    LoadSprite(_valueImg, item->icon);
}

// The slider spans the steps but the group's right margin.
void FishingItemSliderView::LayOut(const std::vector<Ref<Champion_TimeLimit>>& steps, int score) {
  RebuildLayout(_rewardGroup);
  const float width = _rewardGroup->Size().x;
  // Dividing by a width of 0 would spoil the scale, so the earlier one stays.
  if (width <= 0) return;
  const auto group = _rewardGroup->Get<LayoutGroup>();
  const float sliderWidth = width - (group ? group->padding.right : 0);
  const Handle<Node> slider = _expSlider->GetNode();
  slider->SetSize({sliderWidth, slider->Size().y});
  _sliderScale = sliderWidth / width;
  // The value set in UpdateProgressReward used the earlier scale, so it is worked out again.
  _expSlider->SetValueSilently(ShowSlider(steps, score, _sliderScale));
  RebuildLayout(_rewardContent);
}

// The strip scrolls to put the progress point in the middle of the window; below the first step
// it shows its start.
void FishingItemSliderView::ScrollToProgress(const std::vector<Ref<Champion_TimeLimit>>& steps,
                                             int score) {
  const auto scroll = _rewardScroll->Get<ScrollView>();
  if (score < steps.front()->Experience) return scroll->SetOffset({0, scroll->Offset().y});
  const float window = _rewardScroll->Size().x;
  // A value of 0.45 on a slider 900 wide is point 405; in a window of 300 the offset is 405 - 150
  // = 255.
  const float point = _expSlider->Value() * _expSlider->GetNode()->Size().x;
  scroll->SetOffset({point - window / 2, scroll->Offset().y});
}

}  // namespace thornvale
