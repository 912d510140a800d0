/*
 * Fills the two pages of the ranking activity view: a day's group page with buffs, milestones and
 * score slider, and the plainer page of the final day. In both, SetData comes first and collects
 * the nodes by name, then UpdateView picks the day and draws what needs no ranking data, and
 * RefreshView draws the list once that data is there. On the group page RefreshView also leads
 * through ShowMineReward, which lays out the milestones, moves the slider and pays pending rewards
 * when the slider arrives. The day's type, kept in _activityType, ties the later steps and clicks
 * together.
 */
#include "activities/ranking/views/ranking_activity_panels.h"

#include <algorithm>

#include "activities/enter_game/reward_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/champion_ranking.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/ranking/views/ranking_activity_scroll.h"
#include "activities/ranking/views/ranking_activity_tips.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "navigation/skip.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/player_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Champion.h"
#include "tables/CostDiscount.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/tip.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kSliderDelay = 0.5f;
constexpr float kSliderSeconds = 0.6f;
constexpr float kCountSeconds = 0.8f;
constexpr float kStepSeconds = 0.2f;
constexpr float kTipSeconds = 5;

Ref<IRankingCenterModule> Center() { return Injected<IRankingCenterModule>(); }

Ref<LimitTimeActivity_LimitTime> RowOf(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
}

std::string NameOf(ActivityType type) {
  const auto row = RowOf(type);
  return row ? Game::Localize(row->name) : std::string();
}

// The cup of a day that the registry knows; the error line otherwise.
void ShowCup(Handle<Image> cup, ActivityType type, const char* panel) {
  if (!Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, 0)) {
    Log::Error(fmt::format("{}.UpdateView() activityType={}! ", panel, static_cast<int>(type)));
    return;
  }
  if (const auto row = Center()->QueryChampion_Data(static_cast<int>(type)))
    LoadSprite(cup, row->CupBG);
}

void ShowCountdown(Handle<Node> label, ActivityType type) {
  // A timer id of 0 or less means that there is nothing to count, and the label is left as it is.
  const int timer = Injected<ILimitTimeActivityImp>()->ActivityTimeID(type, 0);
  if (label && timer > 0) TimerComponent::Spawn(label)->SetTimer(timer);
}

}  // namespace

// Each milestone takes an equal share of the bar, however far apart the scores are. With
// thresholds 100, 300 and 600, a score of 200 lies halfway through the second share: (1 + 100 /
// 200) / 3 = 0.5. A score of 300 gives 2 / 3, and anything above 600 gives 1. The thresholds must
// ascend, since the first one above the score decides the share.
float RankingActivityGroupPanel::Progress(int score, const std::vector<int>& thresholds) {
  const auto n = static_cast<float>(thresholds.size());
  if (score == 0 || thresholds.empty()) return 0;
  int previous = 0;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    const int threshold = thresholds[i];
    if (score == threshold) return static_cast<float>(i + 1) / n;
    if (score < threshold) {
      // The divisor is held at 1 or more, so a share without width cannot divide by zero.
      const float within = static_cast<float>(score - previous) /
                           static_cast<float>(std::max(threshold - previous, 1));
      return (static_cast<float>(i) + within) / n;
    }
    previous = threshold;
  }
  return 1;
}

// Must run before the other methods, which use the handles and the view pointer set here. The
// panel does not own the view, so the view has to outlive its use. Meant to run once: another call
// would append the same milestone nodes to _rewardObj again.
void RankingActivityGroupPanel::SetData(IRankingActivityView& view) {
  goDic = &view;
  _titleTxt = view.Item("Title")->Get<Text>();
  _capBg = view.Item("CapBG")->Get<Image>();
  _descBtn = view.Item("DescBtn")->Get<Button>();
  _buffRoot = view.Item("BuffGroup");
  _timerTxt = view.Item("AllTimerTxt");
  _skipButton = view.Item("skipButton")->Get<Button>();
  _skipTxt = _skipButton->GetNode()->GetInChildren<Text>(Include::Inactive);
  _rankingScroll = view.Item("GroupRoot")->Get<RankingActivityScroll>();
  _progressRoot = view.Item("ProgressRoot");
  _expSlider = view.Item("ExpSlider")->Get<Slider>();
  _rewardScroll = view.Item("RewardScroll");
  _rewardContent = _rewardScroll->Get<ScrollView>()->content;
  _rewardGroup = view.Item("RewardGroup");
  for (int i = 0; i < _rewardGroup->ChildCount(); ++i) _rewardObj.push_back(_rewardGroup->Child(i));
  _valueImg = _progressRoot->Find<Image>("RankValue/Image");
  _valueTxt = _progressRoot->Find<Text>("RankValue/ValueTxt");
  _arrowBtn = view.Item("ArrowBg")->Get<Button>();
  SetOnClick(_descBtn, {this, &RankingActivityGroupPanel::OnDescClick});
  SetOnClick(_skipButton, {this, &RankingActivityGroupPanel::OnSkipButton});
  SetOnClick(_arrowBtn, {this, &RankingActivityGroupPanel::OnArrow});
  // A reward tip is placed at a milestone that moves with the row, so it is closed as soon as the
  // row scrolls.
  _rewardScroll->Get<ScrollView>()->onScrollingChanged.Add({this, [](bool scrolling) {
                                                              if (scrolling) RewardTips::Close();
                                                            }});
  _leftFade = view.Item("LeftFade");
  _rightFade = view.Item("RightFade");
  _rewardScroll->Get<ScrollView>()->onValueChanged.Add({this, [this](Vec2) { ShowEdgeFades(); }});
}

// The milestone row fades out under each edge of its window past which it runs on, so that its bar
// is not seen to end there, cut flat.
void RankingActivityGroupPanel::ShowEdgeFades() {
  // The slack of one unit keeps a fade from showing for a mere fraction of the way. With a largest
  // offset of 400, the right fade shows at 398 but not at 399.5.
  constexpr float kSlack = 1;
  const auto scroll = _rewardScroll->Get<ScrollView>();
  const float at = scroll->Offset().x;
  SelfSetActive(_leftFade, at > kSlack);
  SelfSetActive(_rightFade, at < scroll->MaxOffset().x - kSlack);
}

void RankingActivityGroupPanel::UpdateView(ActivityType type) {
  _activityType = type;
  if (_titleTxt) _titleTxt->SetText(NameOf(type));
  ShowCup(_capBg, type, "RankingActivityGroupPanel");
  ShowBuffs();
  ShowCountdown(_timerTxt, type);
  const bool running = Center()->GetActivityState(type) == ActivityState::Starting;
  // The button follows the day's state at this moment; OnSkipButton asks again at the tap, because
  // the day can end while the page is open.
  _skipButton->interactable = running;
  if (_skipTxt) _skipTxt->SetText(Game::Localize(running ? "77bisai_btn" : "ACTIVITY_IS_CLOSE"));
  if (Center()->IsFirst()) OpenDesc();
  // The list is drawn here only if the group's ranking has already arrived; until then the view's
  // loading state is not ended by this call.
  if (Injected<IChampionImp>()->HasGroupRank(type)) {
    goDic->OnLoading(false);
    RefreshView(false);
  }
}

// One button for each buff id of the day's timetable, opening the times of that buff.
void RankingActivityGroupPanel::ShowBuffs() {
  const auto row = CostDiscount_Activity::Get(static_cast<int>(_activityType));
  const auto infos = RankingActivityBuffTips::CreateInfos(row ? row->TimeReward : "");
  const auto groups = infos.Values();
  // Buttons are added by copying the first child, so the root needs at least one. They are never
  // removed: a later day with fewer buffs hides the surplus ones and reuses the rest.
  while (_buffRoot->ChildCount() < static_cast<int>(groups.size()))
    Instantiate(_buffRoot->Child(0), _buffRoot);
  for (int i = 0; i < _buffRoot->ChildCount(); ++i) {
    const Handle<Node> child = _buffRoot->Child(i);
    const bool shown = i < static_cast<int>(groups.size());
    child->SetActive(shown);
    if (!shown) continue;
    const auto& list = groups[i];
    const auto config = CostDiscount_Config::Get(list.front().buffId);
    if (!config) continue;
    if (const auto skin = CostDiscount_skin::Get(config->type))
      LoadSprite(child->Find<Image>("Image"), skin->leftIcon);
    // The click keeps its own copy of the list, because the groups end with this method. The
    // button's place is worked out at the tap, when the layout has settled.
    SetOnClick(child->Get<Button>(), {this, [child, list] {
                                        const Vec2 place = PositionToCanvasPosition(child);
                                        OpenView("RankingActivityBuffTips",
                                                 RankingActivityBuffTips::OpenParams{
                                                     list, {place.x + child->Size().x, place.y}});
                                      }});
  }
}

void RankingActivityGroupPanel::RefreshView(bool first) {
  const auto model = ChampionRanking::Create(_activityType, true);
  const auto own = Injected<IChampionImp>()->GetChampionMineGroupInfo(_activityType);
  // A player without an entry in the group counts as having 0 points.
  ShowMineReward(own ? own->totalNumber : 0);
  _rankingScroll->SetData(model, first);
  if (!first) RewardTips::Close();
}

// The order matters: the milestone nodes are set up first, because FitTrack measures their row
// afterwards. The thresholds are taken from the same milestones, so a step of the bar and a node
// of the row stand for the same score.
void RankingActivityGroupPanel::ShowMineReward(int score) {
  auto ships = Injected<IChampionImp>()->ChampionMyRankInfo(_activityType);
  // A player without a record gets a new one, so the code below can read its reward and last score
  // without a null check.
  if (!ships) ships = Center()->NewSelfChampionShips(static_cast<int>(_activityType));
  const auto milestones = Center()->QueryChampion_TimeLimits(static_cast<int>(_activityType), 0);
  ShowMilestones(score, milestones);
  std::vector<int> thresholds;
  for (const auto& milestone : milestones) thresholds.push_back(milestone->Experience);
  const float to = Progress(score, thresholds);
  // With no reward pending the slider jumps to its place. Otherwise it runs from the score of the
  // last payment to the present one, and the payment follows at the end of the run.
  if (ships->reward.empty()) {
    _expSlider->SetValueSilently(to);
  } else {
    MoveSlider(ships, Progress(ships->lastGetScore, thresholds), to);
  }
  const auto row = RowOf(_activityType);
  if (!row) return;
  if (const auto item = Item_items::Get(row->dressID); item && !item->icon.empty())
    LoadSprite(_valueImg, item->icon);
  CountPoints(score);
  FitTrack(to);
}

// The slider spans the milestone row, and the row opens with the player's progress (where a moving
// slider is heading) in the middle of the scroll area, or as near as its ends allow.
void RankingActivityGroupPanel::FitTrack(float progress) {
  // Nodes may just have been added, shown or hidden, so the layout is rebuilt before its width is
  // read; the old width would give a wrong track.
  RebuildLayout(_rewardGroup);
  const float width = _rewardGroup->Size().x;
  const auto row = _rewardGroup->Get<LinearLayout>();
  // The right padding is not part of the track. With a row of 1000, a padding of 40 and a visible
  // width of 400, the slider is 960 wide, and a progress of 0.5 asks for an offset of 480 - 200 =
  // 280.
  const float sliderWidth = width - (row ? row->padding.right : 0);
  _expSlider->GetNode()->SetWidth(sliderWidth);
  _rewardContent->SetWidth(width);
  const auto scroll = _rewardScroll->Get<ScrollView>();
  const float visible = scroll->Viewport()->Size().x;
  scroll->SetOffset({progress * sliderWidth - visible / 2, scroll->Offset().y});
  // The widths can change while the offset stays the same, so the fades are worked out here
  // without waiting for a scroll event.
  ShowEdgeFades();
}

void RankingActivityGroupPanel::ShowMilestones(
    int score, const std::vector<Ref<Champion_TimeLimit>>& milestones) {
  // Missing nodes are copies of the last one, so the group needs at least one child from the
  // start. With 5 nodes and 7 milestones two are added; a later day with 4 milestones hides the
  // last three.
  while (_rewardObj.size() < milestones.size())
    _rewardObj.push_back(Instantiate(_rewardObj.back(), _rewardGroup));
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    const Handle<Node> node = _rewardObj[i];
    node->SetActive(i < milestones.size());
    if (i >= milestones.size()) continue;
    const auto& milestone = milestones[i];
    SelfSetActive(node->Find("ImgStart"), false);
    LoadSprite(node->Find<Image>("icon"), milestone->Icon);
    SelfSetActive(node->Find("icon_open"), score >= milestone->Experience);
    if (const auto text = node->Find<Text>("ValueTxt"))
      text->SetText(std::to_string(milestone->Experience));
    // Copied for the click, because `milestone` refers into the caller's vector, which is gone by
    // the time of a tap.
    const std::string reward = milestone->RewardItemTeam;
    // The milestone's mark stands at the end of its share of the row: the tip points at the mark.
    const Handle<Node> mark = node->Find("icon");
    SetOnClick(node->Get<Button>(), {this, [node, mark, reward] {
                                       if (reward.empty()) return;
                                       // Without a mark the tip points at the whole node. The
                                       // offset of half the height is measured on whichever of the
                                       // two is used.
                                       const Handle<Node> at = mark ? mark : node;
                                       RewardTips::Open<RewardTipsParams>(at, TipDirection::Up,
                                                                          {0, at->Size().y / 2, 0},
                                                                          reward, kTipSeconds);
                                     }});
  }
}

// The track runs on from where the last payment left it; at its end the payment pops up once.
void RankingActivityGroupPanel::MoveSlider(const Ref<protos::ChampionShips>& ships, float from,
                                           float to) {
  // An earlier run is stopped first, or two tweens would write to the same slider.
  if (_sliderTween) _sliderTween->Kill();
  _expSlider->SetValueSilently(from);
  const Handle<Slider> slider = _expSlider;
  _sliderTween = TweenValue(from, to, kSliderSeconds,
                            {this,
                             [slider](float value) {
                               // The handle is checked on each step, since the slider can be gone
                               // before the run of 0.5 seconds of delay and 0.6 of movement is
                               // over.
                               if (slider) slider->SetValueSilently(value);
                             }})
                     ->SetDelay(kSliderDelay)
                     ->OnComplete({this, [this, ships] { PayMilestones(ships); }});
}

void RankingActivityGroupPanel::PayMilestones(const Ref<protos::ChampionShips>& ships) {
  const Injected<IChampionImp> champions;
  // The rewards are taken out before ClearRewardInfo, so that clearing the record cannot affect
  // what the popup shows.
  const auto rewards = ProtoToAssets(champions->MergeAsset(ships->reward));
  Injected<IRewardPopupModule>()->InsertReward(RewardModule(rewards, {}, true));
  // The type comes from the record and not from _activityType, because the panel may have been
  // switched to another day during the slider's run.
  champions->ClearRewardInfo(static_cast<ActivityType>(ships->type));
  ships->isHaveGift = false;
}

// From the points last seen up to those of now.
void RankingActivityGroupPanel::CountPoints(int score) {
  if (_countTween) _countTween->Kill();
  const auto old = Center()->ReadOldRankData(static_cast<int>(_activityType));
  // Without a stored record the count starts from 0. The label shows the starting value at once,
  // and fractions are cut off on the way, so 173.9 reads as 173.
  const float from = old ? static_cast<float>(old->Score) : 0;
  const Handle<Text> label = _valueTxt;
  if (label) label->SetText(std::to_string(static_cast<int>(from)));
  _countTween = TweenValue(from, static_cast<float>(score), kCountSeconds,
                           {this, [label](float value) {
                              if (label) label->SetText(std::to_string(static_cast<int>(value)));
                            }});
}

void RankingActivityGroupPanel::OnArrow() {
  const float step =
      (_rewardObj.empty() ? 0 : _rewardObj.front()->Size().x) +
      (_rewardGroup->Get<LinearLayout>() ? _rewardGroup->Get<LinearLayout>()->gap : 0);
  // Steps are counted from the scroll's own offset, so that the row moves on by one node and
  // stops at its end whatever the content's pivot.
  const auto scroll = _rewardScroll->Get<ScrollView>();
  // Ends an earlier arrow step and any remaining drift, so the new target is counted from a row at
  // rest. With nodes of 120 and a gap of 20 a step is 140; from an offset of 300 with a largest
  // offset of 380 it stops at 380.
  KillTweens(_rewardContent);
  scroll->StopMovement();
  const Vec2 at = scroll->Offset();
  scroll->ScrollTo({std::min(at.x + step, scroll->MaxOffset().x), at.y}, kStepSeconds);
  RewardTips::Close();
}

void RankingActivityGroupPanel::OnSkipButton() {
  // Sent before the check below, so a guide waiting for this tap hears of it even if the day has
  // closed.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_RANKINGACTIVITYVIEW_SKIP_BTN);
  if (Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(_activityType, 0)) {
    PlayNormalUIBtnSound();
    BaseUIView::CloseView(RankingActivityView::kKey);
    Skip::SkipByElfGuardian(_activityType);
    return;
  }
  const auto row = RowOf(_activityType);
  Tip::T(Game::Localize("Exl_ErrorCode_Data_Describe_13", row ? row->UnLockLv : 0));
}

void RankingActivityGroupPanel::OnDescClick() {
  // While a guide is under way the tap does nothing, so the description does not open over it.
  if (Game::Guide()->HasGoingGuide()) return;
  OpenView("RankingActivityDescTips", _activityType);
}

// The final page has its own nodes, named with a trailing 2, and no buffs, milestones or slider.
// As on the group page, this has to run before UpdateView.
void RankingActivityFinalPanel::SetData(IRankingActivityView& view) {
  goDic = &view;
  _titleTxt = view.Item("Title2")->Get<Text>();
  _capBg = view.Item("CapBG2")->Get<Image>();
  _timerTxt = view.Item("AllTimerTxt2");
  _rankingScroll = view.Item("GroupRoot2")->Get<RankingActivityScroll>();
}

void RankingActivityFinalPanel::UpdateView(ActivityType type) {
  _activityType = type;
  if (_titleTxt) _titleTxt->SetText(NameOf(type));
  ShowCountdown(_timerTxt, type);
  ShowCup(_capBg, type, "RankingActivityFinalPanel");
  // The title, countdown and cup are drawn without the ranking; the loading state is ended here
  // only if the final ranking has already arrived.
  if (Injected<IChampionImp>()->HasFinalRank(type)) {
    goDic->OnLoading(false);
    RefreshView(false);
  }
}

// The final day shows its own group list, not the season's total.
void RankingActivityFinalPanel::RefreshView(bool first) {
  _rankingScroll->SetData(ChampionRanking::Create(_activityType, true), first);
}

}  // namespace thornvale
