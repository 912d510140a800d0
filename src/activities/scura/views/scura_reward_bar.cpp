/*
 * Fills a scrolling strip of score stages and plays a score's rise along it. SetData binds the
 * nodes first; Show then reads the player's record, draws the stages, sizes content and slider,
 * scrolls to the slider's front and hands over to Display. Display is a tween sequence that counts
 * the number up, moves the slider and last opens the granted rewards. The score it ends on is kept
 * in user storage, and comparing against it decides whether the next run has waits or goes
 * straight through.
 */
#include "activities/scura/views/scura_reward_bar.h"

#include <algorithm>
#include <cmath>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/scura/views/time_limit_activity_cells.h"
#include "core/container.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/string_utils.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kRiseWait = 2;
constexpr float kCountSeconds = 0.8f;
constexpr float kSliderSeconds = 0.6f;
constexpr float kArrowSeconds = 0.2f;
constexpr float kTipSeconds = 5;
// The length that the display reports: its first two waits, and the count's again for the third.
constexpr float kReportedLength = kRiseWait + kCountSeconds + kCountSeconds;
// Both bars save under this one key, so a score that one has finished showing counts as already
// shown on the other.
constexpr char kOldScoreKey[] = "TimelimitActivityOldScore";
constexpr char kDescView[] = "RankingActivityDescTips";
constexpr char kShareView[] = "TimeLimitActivityShareView";

using Stages = std::vector<Ref<Champion_TimeLimit>>;

// Show reads the result without a null check, so a player with no record yet gets a new one from
// the ranking center.
Ref<protos::ChampionShips> RecordOf(ActivityType type) {
  const auto record = Injected<IChampionImp>()->ChampionMyRankInfo(type);
  return record ? record
                : Injected<IRankingCenterModule>()->NewSelfChampionShips(static_cast<int>(type));
}

float Width(const Handle<Node>& node) { return node ? node->Size().x : 0; }

}  // namespace

// Thresholds must rise from stage to stage, as the first one above the score ends the search. With
// thresholds 100, 300, 600 and 1000 each stage takes 0.25; a score of 200 lies halfway through the
// second, giving 0.25 + 0.25 * 0.5 = 0.375, and exactly 300 gives 0.5. No stages or no score gives
// 0, which also keeps the division below from a zero count.
float ScuraStageBar::ShowSlider(const Stages& stages, float score, float scale) {
  if (score <= 0 || stages.empty()) return 0;
  const float step = 1.0f / static_cast<float>(stages.size());
  float previous = 0;
  for (size_t i = 0; i < stages.size(); ++i) {
    const auto threshold = static_cast<float>(stages[i]->Experience);
    if (score < threshold) {
      const float span = threshold - previous;
      const float within = span > 0 ? (score - previous) / span : 1;
      return (step * static_cast<float>(i) + step * within) * scale;
    }
    if (score == threshold) return step * static_cast<float>(i + 1) * scale;
    previous = threshold;
  }
  // Past the last threshold the slider is full: with a scale of 0.95, a score equal to the last
  // threshold gives 0.95 and one point more gives 1.
  return 1;
}

void ScuraStageBar::SetData(const BaseUIView& view) {
  if (_seq) _seq->Kill();
  _owner = view.gameobject;
  _progressRoot = view.Find("ProgressRoot");
  _expSlider = view.Find<engine::Slider>("ExpSlider");
  _rewardScroll = view.Find("RewardScroll");
  _rewardContent = view.Find("Content");
  _rewardGroup = view.Find("RewardGroup");
  if (const auto scroll = _rewardScroll ? _rewardScroll->Get<engine::ScrollView>() : nullptr) {
    // A tip closes when a finger or pointer drags the strip. Movement by code passes this check
    // untouched, so StepArrow closes the tip itself.
    scroll->onValueChanged.Set({this, [](Vec2) {
                                  if (engine::Input::PointerHeld() ||
                                      engine::Input::TouchCount() > 0)
                                    RewardTips::Close();
                                }});
  }
  _rewardObj.clear();
  if (_rewardGroup) _rewardObj = _rewardGroup->Children();
  const std::string root = std::string(_twin.valueRoot);
  _valueImg = view.Find<Image>(root + "/Image");
  _valueTxt = view.Find<Text>(root + "/ValueTxt");
  if (const auto arrow = view.Find<Button>("ArrowBg")) {
    arrow->onClick.Set({this, &ScuraStageBar::StepArrow});
  }
}

void ScuraStageBar::SetActive(bool value) { GetNode()->SetActive(value); }

void ScuraStageBar::OnDisable() { RewardTips::Close(); }

void ScuraStageBar::OpenDesc() {
  if (Game::Guide()->HasGoingGuide()) return;
  OpenView(kDescView, _activityType);
}

// One stage to the right, no further than the content's end.
void ScuraStageBar::StepArrow() {
  if (!_rewardContent || _rewardObj.empty()) return;
  KillTweens(_rewardContent);
  // One step is a card's width plus the layout's gap. With content 1000 wide in a 600 viewport the
  // bound is -200, so a step of 150 from -100 stops at -200 instead of -250. Killing the running
  // tween first makes a quick second click start from where the content stands.
  const auto layout = _rewardGroup->Get<engine::LinearLayout>();
  const float gap = layout ? layout->gap : 0;
  const float bound = -(Width(_rewardContent) - Width(_rewardScroll)) / 2;
  const float x =
      std::max(_rewardContent->AnchoredPosition().x - (gap + Width(_rewardObj[0])), bound);
  TweenAnchoredMove(_rewardContent, {x, _rewardContent->AnchoredPosition().y}, kArrowSeconds);
  RewardTips::Close();
}

// With `atLastClaim` the target and the starting score are both the last claimed score, so nothing
// earned since then is shown. For a claim at 200 and a score of 350, true ends on 200, while false
// counts from 200 to 350. The order matters: the stage nodes decide the group's width, Arrange
// turns that into the slider scale, and the shares need that scale.
float ScuraStageBar::Show(bool atLastClaim) {
  GetNode()->SetActive(true);
  const Ref<protos::ChampionShips> record = RecordOf(_activityType);
  const int score = atLastClaim ? record->lastGetScore : record->score;
  const int from = record->lastGetScore;
  const Stages stages = Injected<IRankingCenterModule>()->QueryChampion_TimeLimits(
      static_cast<int>(_activityType), 0);
  DrawStages(stages, score);
  Arrange();
  // While rewards wait, the slider keeps its earlier value here, and the content is placed by that
  // value; Display moves the slider later.
  if (record->reward.empty() && _expSlider)
    _expSlider->SetValueSilently(ShowSlider(stages, static_cast<float>(score), _sliderScale));
  PlaceContent(_expSlider ? _expSlider->Value() : 0);
  return Display(stages, record, score, from);
}

void ScuraStageBar::DrawStages(const Stages& stages, int score) {
  // Missing nodes are cloned from the last one, so the group needs at least one child as a
  // template. Surplus nodes are hidden below and kept for a longer list.
  while (_rewardGroup && !_rewardObj.empty() && _rewardObj.size() < stages.size()) {
    _rewardObj.push_back(Instantiate(_rewardObj.back(), _rewardGroup));
  }
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    const Handle<Node>& node = _rewardObj[i];
    node->SetActive(i < stages.size());
    if (i >= stages.size()) continue;
    const Ref<Champion_TimeLimit>& stage = stages[i];
    SelfSetActive(ViewTools::FindByPath(node, "ImgStart"), false);
    if (const auto icon = ViewTools::FindByPath<Image>(node, "icon")) LoadSprite(icon, stage->Icon);
    SelfSetActive(ViewTools::FindByPath(node, "icon_open"), score >= stage->Experience);
    if (const auto value = ViewTools::FindByPath<Text>(node, "ValueTxt"))
      value->SetText(StringUtils::FormatCurrency(stage->Experience, 1));
    const std::string reward = stage->RewardItemTeam;
    // The stage's card stands at the end of its share of the slider: the tip points at its icon.
    const Handle<Node> icon = ViewTools::FindByPath(node, "icon");
    const Handle<Node> mark = icon ? icon : node;
    if (const auto button = node->Get<Button>()) {
      // The handler holds its own copies of the icon and the reward text, since it runs long after
      // this loop. The offset is half the icon's height: 40 for an icon 80 high.
      button->onClick.Set({this, [mark, reward] {
                             if (reward.empty() || !mark) return;
                             RewardTips::Open<RewardTipsParams>(mark, TipDirection::Up,
                                                                Vec3(0, mark->Size().y / 2, 0),
                                                                reward, kTipSeconds);
                           }});
    }
    if (_twin.photoTips) RewardTips::SetJouneryPhotos(node, reward);
  }
  const auto row =
      Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(_activityType, 0);
  const auto item = row ? Item_items::Get(row->dressID) : nullptr;
  // A missing table row, item or icon name leaves the value image as it was.
  if (item && !item->icon.empty() && _valueImg) LoadSprite(_valueImg, item->icon);
}

// The slider and the stages span the content, which spans the stages.
void ScuraStageBar::Arrange() {
  if (!_rewardGroup || !_rewardContent) return;
  // The new and hidden nodes change the group's width, so the layout is rebuilt before that width
  // is read.
  RebuildLayout(_rewardGroup);
  const float group = Width(_rewardGroup);
  const auto layout = _rewardGroup->Get<engine::LinearLayout>();
  const float right = layout ? layout->padding.right : 0;
  _rewardContent->SetWidth(group);
  if (_expSlider) {
    const Handle<Node> slider = _expSlider->GetNode();
    slider->SetWidth(group - right);
    // The slider stops short of the group by the right padding: a group of 1000 with a padding of
    // 50 gives a scale of 0.95.
    if (_twin.scaledSlider && group > 0) _sliderScale = Width(slider) / group;
  }
  _rewardContent->SetAnchoredPosition(
      {(group - Width(_rewardScroll)) / 2, _rewardContent->AnchoredPosition().y});
}

// The content follows the slider's front, within its ends.
void ScuraStageBar::PlaceContent(float share) {
  if (!_rewardContent || !_expSlider) return;
  const float scroll = Width(_rewardScroll);
  const float half = std::max((Width(_rewardContent) - scroll) / 2, 0.0f);
  const float front = share * Width(_expSlider->GetNode());
  // With content 1000, viewport 600 and the front at 500, the scaled bar gets 200 + 300 - 500 = 0.
  // The clamp keeps the result within -200 and 200; content narrower than the viewport has a half
  // of 0 and stays at 0.
  const float x = _twin.scaledSlider ? half + scroll / 2 - front : scroll / 2 - front;
  _rewardContent->SetAnchoredPosition(
      {std::clamp(x, -half, half), _rewardContent->AnchoredPosition().y});
}

float ScuraStageBar::Display(const Stages& stages, const Ref<protos::ChampionShips>& record,
                             int score, int from) {
  const int old = Game::Storage()->UserLoad<int>(kOldScoreKey, 0);
  // An unchanged score drops the three waits but still runs every step, so rewards granted without
  // a rise are shown too. A changed score starts its count after 2 seconds and its slider after
  // 2.8.
  const bool unchanged = old == score;
  const int start = unchanged ? old : from;
  if (_seq) _seq->Kill();
  const auto seq = TweenSequence(GetNode());
  _seq = seq;
  seq->AppendCallback({this, &ScuraStageBar::FlyTakenOrders});
  if (!unchanged) seq->AppendInterval(kRiseWait);
  seq->AppendCallback({this, [this, start, score] {
                         if (!_valueTxt) return;
                         const Handle<Text> text = _valueTxt;
                         TweenValue(static_cast<float>(start), static_cast<float>(score),
                                    kCountSeconds,
                                    {this,
                                     [text](float value) {
                                       // The cast drops fractions, so the text shows whole points
                                       // on the way up.
                                       if (text)
                                         text->SetText(std::to_string(static_cast<int>(value)));
                                     }})
                             ->SetTarget(text);
                       }});
  if (!unchanged) seq->AppendInterval(kCountSeconds);
  seq->AppendCallback(
      {this, [this, stages, start, score] {
         if (!_expSlider) return;
         const Handle<engine::Slider> slider = _expSlider;
         const float to = ShowSlider(stages, static_cast<float>(score), _sliderScale);
         // Show may have set the slider to its final share already to place the content, so it is
         // put back to the starting share before it moves.
         slider->SetValueSilently(ShowSlider(stages, static_cast<float>(start), _sliderScale));
         TweenValue(slider->Value(), to, kSliderSeconds,
                    {this,
                     [slider](float value) {
                       if (slider) slider->SetValueSilently(value);
                     }})
             ->SetTarget(slider->GetNode());
       }});
  if (!unchanged) seq->AppendInterval(kSliderSeconds);
  seq->AppendCallback({this, [this, record] { ShowRewards(record); }});
  // Saved at the sequence's completion; until then the old score stays stored, and another Show
  // plays the rise again.
  seq->OnComplete({this, [score] { Game::Storage()->UserSave(kOldScoreKey, score); }});
  seq->Play();
  return unchanged ? 0 : kReportedLength;
}

void ScuraStageBar::FlyTakenOrders() {
  // A view without a GetOrder node skips this step, and the rest of the display goes on.
  const Handle<Node> orders = _owner ? ViewTools::FindByPath(_owner, "GetOrder") : Handle<Node>();
  if (!orders) return;
  for (const auto& cell : orders->GetAllInChildren<TimeLimitActivityReceiveItem>(Include::Inactive))
    cell->SetComponentValue(false);
}

// Once the stage's rewards are put away, the time-limit view offers to share the stage.
void ScuraStageBar::ShowRewards(const Ref<protos::ChampionShips>& record) {
  if (record->reward.empty()) return;
  std::vector<RewardTemplate> shown;
  for (const AssetsEntry& entry :
       ProtoToAssets(Injected<IChampionImp>()->MergeAsset(record->reward))) {
    // A reward made up of photos alone leaves the list empty here, so sharing follows at once with
    // no popup.
    if (_twin.photosOutOfPopup && entry.type == AssetsType::JouneryPhotos) continue;
    shown.emplace_back(entry);
  }
  // The share callback can run after the reward info is cleared below, so it holds its own copy of
  // the record.
  const auto paid = MakeRef<protos::ChampionShips>(*record);
  const Callback<> share = {this, [this, paid] { Share(*paid); }};
  if (shown.empty()) {
    share();
  } else {
    OpenView("RewardView", RewardModule(std::move(shown), share, true));
  }
  Injected<IChampionImp>()->ClearRewardInfo(_activityType);
}

// A stage just paid is worth sharing; the view it sits in stays open.
void TimeLimitActivityGroupPanel::Share(const protos::ChampionShips& record) {
  if (record.isHaveGift && !Game::UI()->IsOpened(kShareView)) OpenView(kShareView);
}

}  // namespace thornvale
