/*
 * Drives a strip of reward cells, a score label and a slider from the festival's stage progress.
 * SetData must come first: it finds the nodes under the view and draws the present score without
 * motion. SetProgress then redraws the cells and moves label and slider from the remembered score
 * to the new one. Claim marks come from the data module, not from the score passed in. Tapping a
 * cell claims its reward or opens a tip, which closes at the next press, key, arrow tap or
 * disabling.
 */
#include "activities/festival/building/views/festival_activity_reward_bar.h"

#include <algorithm>
#include <cmath>

#include "activities/festival/festival_activity_data_module.h"
#include "core/container.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "protos/activity_records.h"
#include "tables/FestivalActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kTweenSeconds = 0.2f;
constexpr float kTipSeconds = 5;

Injected<IFestivalActivityDataModule> Festivals() { return {}; }

// Covers mouse, touch and keyboard alike; any one of them is enough to close an open tip.
bool AnythingHeld() {
  return Input::PointerHeld() || Input::TouchCount() > 0 || !Input::Keystrokes().empty();
}

}  // namespace

void FestivalActivityRewardBar::SetData(Handle<Node> viewRoot,
                                        const Ref<protos::QingRenJieDataBean>& bean) {
  // Stored before anything else because GroupId reads it, and the score and cells are looked up by
  // that group.
  mQingRenJieDataBean = bean;
  _score = Festivals()->GetRewardScore(GroupId());
  _progressRoot = ViewTools::FindByPath(viewRoot, "ProgressRoot");
  const Handle<Node> slider = ViewTools::FindByPath(viewRoot, "ExpSlider");
  _expSlider = slider ? slider->Get<engine::Slider>() : nullptr;
  _rewardScroll = ViewTools::FindByPath(viewRoot, "RewardScroll");
  _rewardContent = ViewTools::FindByPath(viewRoot, "Content");
  _rewardGroup = ViewTools::FindByPath(viewRoot, "RewardGroup");
  const Handle<Node> value = ViewTools::FindByPath(_progressRoot, "RewardValue/Image");
  _valueImg = value ? value->Get<Image>() : nullptr;
  const Handle<Node> text = ViewTools::FindByPath(_progressRoot, "RewardValue/ValueTxt");
  _valueTxt = text ? text->Get<Text>() : nullptr;
  const Handle<Node> fly = ViewTools::FindByPath(viewRoot, "Image (2)");
  flyBoxIcon = fly ? fly->Get<Image>() : nullptr;
  if (const auto scroll = _rewardScroll ? _rewardScroll->Get<ScrollView>() : nullptr) {
    // SetData may run again on the same scroll view, so the old listener is removed to keep just
    // one.
    scroll->onValueChanged.RemoveAll(this);
    scroll->onValueChanged.Add({this, [](Vec2) {
                                  // Movement alone does not close the tip here; something must be
                                  // held, which tells a drag from a scroll that runs by itself.
                                  if (AnythingHeld()) RewardTips::Close();
                                }});
  }
  if (const Handle<Node> arrow = ViewTools::FindByPath(viewRoot, "ArrowBg"))
    SetOnClick(arrow->GetOrAdd<Button>(), {this, &FestivalActivityRewardBar::ScrollOn});
  ShowCostIcon();
  ShowCells();
  // The score equals _score here, so both calls set their value at once and start no tween.
  PlayText(_score);
  PlaySlider(_score);
}

void FestivalActivityRewardBar::SetProgress(int score) {
  ShowCostIcon();
  ShowCells();
  // The label goes before the slider because PlaySlider stores the new score; the other way round
  // PlayText would find no change and jump to the end.
  PlayText(score);
  PlaySlider(score);
}

std::tuple<Ref<FestivalActivity_StageReward_Stage>, Handle<Node>>
FestivalActivityRewardBar::PlayReward(int stageId) {
  ShowCells();
  const auto rows = Festivals()->GetStageRewardList(GroupId());
  const auto found = std::ranges::find(rows, stageId, &FestivalActivity_StageReward_Stage::ID);
  if (found == rows.end() || !_rewardGroup) return {nullptr, nullptr};
  const int index = static_cast<int>(found - rows.begin());
  // A strip may have fewer cells than there are rows. With 4 cells and 5 rows, the fifth row comes
  // back with a null cell, so callers must check the two parts separately.
  if (index >= _rewardGroup->ChildCount()) return {*found, nullptr};
  return {*found, _rewardGroup->Child(index)};
}

int FestivalActivityRewardBar::GroupId() const {
  // Without a bean the group is 0, and the lookups go on with that id.
  return mQingRenJieDataBean ? mQingRenJieDataBean->groupId : 0;
}

// The cost of the stage being raised, or of the last one once all are done.
void FestivalActivityRewardBar::ShowCostIcon() {
  const int group = GroupId();
  Ref<FestivalActivity_Reward_Stage> stage;
  if (Festivals()->IsStagesCompleted(group)) {
    const auto stages = Festivals()->GetRewardList(group);
    if (!stages.empty()) stage = stages.back();
  } else if (const auto bean = Festivals()->FestivalBean(group)) {
    stage = FestivalActivity_Reward_Stage::Get(bean->curLevelUpId);
  }
  // With no stage or no image the icon keeps its former picture.
  if (!stage || !_valueImg) return;
  const AssetsEntry cost = CovertToAssets(stage->LevelUpCost);
  LoadSprite(_valueImg, cost.type, cost.id);
}

void FestivalActivityRewardBar::ShowCells() {
  if (!_rewardGroup) return;
  const auto rows = Festivals()->GetStageRewardList(GroupId());
  const int score = Festivals()->GetRewardScore(GroupId());
  // Walks the cells already in the strip and creates none. With 6 cells and 4 rows the last two
  // are hidden; rows beyond the last cell are not drawn.
  for (int i = 0; i < _rewardGroup->ChildCount(); ++i) {
    const Handle<Node> cell = _rewardGroup->Child(i);
    if (i >= static_cast<int>(rows.size())) {
      cell->SetActive(false);
      continue;
    }
    ShowCell(cell, rows[i], i, score);
  }
}

void FestivalActivityRewardBar::ShowCell(Handle<Node> cell,
                                         const Ref<FestivalActivity_StageReward_Stage>& row,
                                         int index, int score) {
  const bool received = Festivals()->IsStageRewardReceived(GroupId(), row->ID);
  // Index counts from 0 and score counts finished stages, so the cell at index 2 needs a score of
  // 3. At a score of 2, the cells at 0 and 1 can be claimed unless already received.
  const bool canGet = !received && score >= index + 1;
  SelfSetActive(ViewTools::FindByPath(cell, "ImgStart"), canGet);
  if (const Handle<Node> icon = ViewTools::FindByPath(cell, "icon"))
    LoadSprite(icon->Get<Image>(), row->icon);
  SelfSetActive(ViewTools::FindByPath(cell, "icon_open"), received);
  if (const Handle<Node> number = ViewTools::FindByPath(cell, "ValueTxt"))
    number->Get<Text>()->SetText(std::to_string(index + 1));
  RewardTips::SetJouneryPhotos(cell, row->Reward);
  // The handler keeps canGet as it was at this drawing, so the cells must be drawn again after a
  // claim or a tap would still send a request.
  SetOnClick(cell->GetOrAdd<Button>(),
             {this, [this, cell, row, canGet] { OnCell(cell, row, canGet); }});
  cell->SetActive(true);
}

void FestivalActivityRewardBar::OnCell(Handle<Node> cell,
                                       const Ref<FestivalActivity_StageReward_Stage>& row,
                                       bool canGet) {
  const Handle<Node> icon = ViewTools::FindByPath(cell, "icon");
  // The picture is copied before the request goes out, so FlyBoxIcon already shows the tapped
  // reward when the answer arrives.
  if (icon && flyBoxIcon) flyBoxIcon->sprite = icon->Get<Image>()->sprite;
  if (row->Reward.empty())
    return Log::Error("FestivalActivityRewardBar.SetStageData() Reward is null or empty! ");
  if (canGet) return Festivals()->RequestFestivalStageReward(row);
  // The tip is offset upward by half the cell's height: 60 for a cell 120 high.
  RewardTips::Open<RewardTipsParams>(cell, TipDirection::Up, Vec3(0, cell->Size().y / 2, 0),
                                     row->Reward, kTipSeconds);
}

float FestivalActivityRewardBar::GetProgress(int score) const {
  const auto rows = Festivals()->GetStageRewardList(GroupId());
  // The empty check also keeps the division below from dividing by zero.
  if (score == 0 || rows.empty()) return 0;
  // With 8 rows, a score of 2 gives 0.25 and a score of 3 gives 0.375. The casts keep the fraction
  // that whole-number division would drop.
  return static_cast<float>(score) / static_cast<float>(rows.size());
}

// Counts from the shown number to the new one; the slider then moves on the same way.
void FestivalActivityRewardBar::PlayText(int score) {
  if (!_valueTxt) return;
  _valueTxt->SetText(std::to_string(_score));
  if (score == _score) return;
  const Handle<Text> label = _valueTxt;
  TweenValue(static_cast<float>(_score), static_cast<float>(score), kTweenSeconds,
             {this,
              [label](float value) {
                // Rounding down means that a count from 2 to 3 shows 2 until the tween arrives at
                // 3. The label is checked at each step because it may be gone before the tween
                // ends.
                if (label) label->SetText(std::to_string(static_cast<int>(std::floor(value))));
              }})
      ->SetTarget(GetNode());
}

void FestivalActivityRewardBar::PlaySlider(int score) {
  if (!_expSlider) return;
  _expSlider->SetValue(GetProgress(_score));
  if (score == _score) return;
  const Handle<engine::Slider> slider = _expSlider;
  TweenValue(GetProgress(_score), GetProgress(score), kTweenSeconds,
             {this,
              [slider](float value) {
                if (slider) slider->SetValue(value);
              }})
      ->SetTarget(GetNode());
  // Stored as soon as the tween starts, not when it ends, so a further SetProgress begins from
  // this score even if the slider is still moving.
  _score = score;
}

// One cell further along, never past the end of the strip.
void FestivalActivityRewardBar::ScrollOn() {
  // The first cell is measured below, so an empty strip has no step to take.
  if (!_rewardContent || !_rewardScroll || !_rewardGroup || _rewardGroup->ChildCount() == 0) return;
  const auto layout = _rewardGroup->Get<LinearLayout>();
  const float spacing = layout ? layout->gap : 0;
  const float width = _rewardGroup->Child(0)->Size().x;
  const Vec2 at = _rewardContent->AnchoredPosition();
  // Half the width that does not fit, to the left. Content of 1000 in a window of 600 ends at
  // -200, so from -100 a step of 160 stops at -200 rather than -260.
  const float end = -(_rewardContent->Size().x - _rewardScroll->Size().x) / 2;
  // Ends a move still under way, so that two tweens do not pull the content to different places.
  KillTweens(_rewardContent);
  TweenAnchoredMove(_rewardContent, {std::max(at.x - (spacing + width), end), at.y}, kTweenSeconds);
  RewardTips::Close();
}

void FestivalActivityRewardBar::FixedUpdate() {
  if (AnythingHeld()) RewardTips::Close();
}

// A tip left open would otherwise stay on screen without the strip it belongs to.
void FestivalActivityRewardBar::OnDisable() { RewardTips::Close(); }

}  // namespace thornvale
