/*
 * Fills a ranking list from a model and keeps the player's own row in view. Cells are recycled:
 * FillRow gives a cell its row object and the data of its index, while a separate copy of the own
 * row, MainRank, is pinned to an edge as LateUpdate compares the own index with the rows in sight.
 * Awake must come before SetData, as it finds the list and the pinned row. The ranking is also
 * saved as old data, against which the own row later compares its points to decide whether to
 * shine and count up.
 */
#include "activities/ranking/views/ranking_activity_scroll.h"

#include <cstdlib>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion_ranking.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/ranking/template_loader.h"
#include "activities/ranking/views/rank_row_parts.h"
#include "activities/ranking/views/ranking_activity_visit.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Common.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Counts a frame off a wait; true on the frame that ends it.
bool EndsThisFrame(int& frames) {
  // Zero means no wait is running. A counter set to 1 gives true on the next call and false from
  // then on, so the action happens once.
  if (frames <= 0) return false;
  --frames;
  return frames == 0;
}

constexpr char kPointsSprite[] = "RankingCenterView_glod";
// The chest pictures of ranks 1, 2 and 3, and of every rank after them.
constexpr int kChestRows[] = {322, 323, 324, 325};
constexpr float kTipSeconds = 5;
// The shine is switched on 0.5 seconds after the row is filled and off 2 seconds later, while the
// points count for 0.8 seconds without that wait.
constexpr float kShineWait = 0.5f;
constexpr float kShineSeconds = 2;
constexpr float kCountSeconds = 0.8f;
constexpr float kVisitSeconds = 3;

Ref<IRankingCenterModule> Center() { return Injected<IRankingCenterModule>(); }

// Accepts an empty handle, so a row whose layout lacks a part can still be filled.
void Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
Handle<Node> NodeOf(const Handle<T>& component) {
  return component ? component->GetNode() : Handle<Node>();
}

// Uses the icon of the item named by the activity's dressID, and the default sprite when the row,
// the item or its icon is missing.
std::string PointsSprite(ActivityType type) {
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
  const auto item = row ? Item_items::Get(row->dressID) : nullptr;
  return item && !item->icon.empty() ? item->icon : kPointsSprite;
}

void OpenTip(Handle<Node> near, const RewardTips::Rewards& rewards, bool description) {
  // Moves the tip left by half the width of the node: 100 wide gives -50. The node must exist, as
  // its size is read.
  const Vec3 offset{-near->Size().x / 2, 0, 0};
  if (description) {
    RewardTips::Open<RewardTips2Params>(near, TipDirection::Left, offset, rewards, kTipSeconds);
  } else {
    RewardTips::Open<RewardTipsParams>(near, TipDirection::Left, offset, rewards, kTipSeconds);
  }
}

}  // namespace

void RankingActivityScroll::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
  if (MainRank) _mineRank = MainRank->GetOrAdd<RankingActivityItem>();
}

void RankingActivityScroll::SetData(Ref<IChampionRankingModule> model, bool first) {
  // Measured once, before any pinning, because PinTop moves the row and a later reading could
  // record the top place. The layout is rebuilt first so the position is the settled one. Despite
  // its name, minY holds the whole local position.
  if (!_pinsMeasured && MainRank) {
    RebuildLayout(MainRank->Parent());
    minY = MainRank->LocalPosition();
    _pinsMeasured = true;
  }
  // The model and _isFirst are set before the list is shown, since FillRow reads both.
  _rankingModule = std::move(model);
  _rankingIndex = _rankingModule->GetRankingIndex();
  _isFirst = first;
  scroller->Show(_rankingModule->GetRankingCount(), {this, &RankingActivityScroll::FillRow});
  // SetData may run again on the same list; without the removal each run would add another
  // handler.
  scroller->Scroll()->onScrollingChanged.RemoveAll(Owner(this));
  scroller->Scroll()->onScrollingChanged.Add({this, [this](bool scrolling) {
                                                if (_rankingModule)
                                                  _rankingModule->ScrollChanged(scrolling);
                                              }});
  Show(MainRank, false);
  // An index of -1 means the player is not in the ranking, so the pinned row stays hidden.
  if (_rankingIndex == -1 || !_mineRank) return;
  // The pinned copy is marked as neither a list row nor the first one, so it shows no top-rank
  // effects and opens no tip by itself.
  _mineRank->SetData(ChampionRanking::Create(_rankingModule, _rankingModule->GetRankingBean()),
                     false, false);
  // A starting place; LateUpdate corrects it once the rows in sight are known.
  PinBottom();
  // Saving is put off for some frames because GoToShiny compares with the old data. Saved at once,
  // an own row filled a moment later would find no difference and would not count up.
  _saveInFrames = kSaveFrames;
}

void RankingActivityScroll::FillRow(Handle<Node> cell, int index) {
  const auto row = cell->GetOrAdd<RankingActivityItem>();
  row->SetData(_rankingModule->GetRankingData(index), true, _isFirst);
  // Cleared after one row, so a single reward tip opens by itself however many cells are filled.
  _isFirst = false;
  // World height of the check point, which the row's Update compares with its own height to switch
  // the top-rank effect.
  if (CheckPos) row->_maskHeight = CheckPos->Position().y;
}

void RankingActivityScroll::SaveData() {
  if (_rankingModule) Center()->SaveOldRankData(*_rankingModule);
}

void RankingActivityScroll::OnDisable() {
  SaveData();
  // The data has just been saved, so the pending save is dropped.
  _saveInFrames = 0;
}

// The own row pins to the top while the real one is above the rows in sight, to the bottom while
// it is below them, and hides while it is in sight.
void RankingActivityScroll::LateUpdate() {
  if (EndsThisFrame(_saveInFrames)) SaveData();
  if (_rankingIndex == -1 || !_rankingModule || !MainRank) return;
  // Judged on the whole list, the rows under the pinned row included.
  const int first = scroller->FirstIndexBeneathCover();
  const int last = scroller->LastIndex();
  const int own = _rankingIndex;
  // With rows 3 to 9 in sight, own index 5 hides the pinned row, 2 or 3 pins it to the top, and 9
  // or 12 pins it to the bottom. Index 9 hides it instead when the list has exactly 10 rows.
  if (own < last && own > first) return Unpin();
  if (own < last) {
    // Index 0 can never be greater than first, so the top of the list needs its own test.
    // StartInset counts as part of the top, so the pinned row goes away once the list is scrolled
    // back that far.
    const bool atTop = own == 0 && first == 0 &&
                       scroller->Scroll()->Offset().y <= scroller->Scroll()->StartInset();
    return atTop ? Unpin() : PinTop();
  }
  if (own > last) return PinBottom();
  // The last row of the list has nothing below it to scroll to, so reaching it counts as being in
  // sight.
  if (own == _rankingModule->GetRankingCount() - 1) return Unpin();
  PinBottom();
}

// Pinned at either edge the own row stands over no row of the list, which gives the room back
// once the row is put away.
void RankingActivityScroll::PinTop() {
  RankRow::ShowPinned(MainRank, true);
  const Vec3 at = MainRank->LocalPosition();
  // Only the height changes; without a Top marker the row stays where it is.
  MainRank->SetLocalPosition({at.x, Top ? Top->LocalPosition().y : at.y, at.z});
  // Room is kept at one edge at a time, so the other edge's room is released in the same step.
  scroller->Scroll()->StartPast(MainRank);
  scroller->Scroll()->EndPast({});
}

void RankingActivityScroll::PinBottom() {
  RankRow::ShowPinned(MainRank, false);
  MainRank->SetLocalPosition({minY.x, minY.y, 0});
  scroller->Scroll()->StartPast({});
  scroller->Scroll()->EndPast(MainRank);
}

void RankingActivityScroll::Unpin() {
  MainRank->SetActive(false);
  scroller->Scroll()->StartPast({});
  scroller->Scroll()->EndPast({});
}

void RankingActivityItem::Bind() {
  // Recycled cells are filled many times, but their parts are looked up and their clicks wired
  // once.
  if (_bound) return;
  _bound = true;
  _bgImg1 = Find<Image>("RankBg/MineBg1");
  _bgImg2 = Find<Image>("RankBg/MineBg2");
  _shiny = Find("RankBg/MineBg2/Shine");
  _rankTxt = Find<Text>("RankBg/RankNum/Text");
  _rankIcon = Find<Image>("RankBg/RankNum");
  _rankBtn = Find<Button>("RankBg");
  _headIcon = Find<Image>("RankBg/Bg/HeadImg");
  _headFrame = Find<Image>("RankBg/Bg/HeadKWhite");
  _headBtn = Find<Button>("RankBg/Bg");
  _levelTxt = Find<Text>("RankBg/LV/Text");
  _nameTxt = Find<Text>("RankBg/NameTxt");
  _titleTxt = Find("RankBg/TitleTxt");
  _rewardBtn = Find<Button>("RankBg/Reward/RewardButton");
  _rewardImg = Find<Image>("RankBg/Reward/RewardButton/Image");
  _iconBtn = Find<Button>("RankBg/Reward/IconButton");
  _iconImg = Find<Image>("RankBg/Reward/IconButton/Image");
  _frameBtn = Find<Button>("RankBg/Reward/FrameButton");
  _frameImg = Find<Image>("RankBg/Reward/FrameButton/Image");
  _scoreImg = Find<Image>("RankBg/RankValue/Image");
  _scoreTxt = Find<Text>("RankBg/RankValue/ValueTxt");
  _stateRoot = Find("RankBg/State");
  _stateUp = Find("RankBg/State/Up");
  _stateDown = Find("RankBg/State/Down");
  _stateNone = Find("RankBg/State/None");
  _effectRoot = Find("Effect");
  for (const Handle<Node>& hidden : {_stateUp, _stateDown, _stateNone, _titleTxt, Find("TipBg")})
    Show(hidden, false);
  SetOnClick(_rewardBtn, {this, &RankingActivityItem::OnRewardClick});
  SetOnClick(_iconBtn, {this, &RankingActivityItem::OnIconClick});
  SetOnClick(_frameBtn, {this, &RankingActivityItem::OnFrameClick});
  // The score picture gets a button if it has none, so that it can be tapped.
  if (_scoreImg)
    SetOnClick(_scoreImg->GetNode()->GetOrAdd<Button>(),
               {this, &RankingActivityItem::OnScoreClick});
  // A tap on the row's background puts away an open tip.
  SetOnClick(_rankBtn, {this, [] { RewardTips::Close(); }});
  SetOnClick(_headBtn, {this, &RankingActivityItem::OnHeadClick});
}

void RankingActivityItem::SetData(Ref<IChampionRankingData> data, bool isScroll, bool isFirst) {
  Bind();
  // The cell may have shown another player a moment ago; a count still running would write that
  // player's points over the new ones.
  if (_seq) _seq->Kill();
  if (_count) _count->Kill();
  _rankingData = std::move(data);
  _isScroll = isScroll;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  isSelf = self && _rankingData->userId() == self->Uid;
  Show(NodeOf(_bgImg1), !isSelf);
  Show(NodeOf(_bgImg2), isSelf);
  const int ranking = _rankingData->ranking();
  if (_rankTxt)
    _rankTxt->SetText(RankRow::RankText(ranking, _rankingData->module()->GetRankingCount()));
  if (_levelTxt) _levelTxt->SetText(std::to_string(_rankingData->level()));
  if (_nameTxt) _nameTxt->SetText(_rankingData->userName());
  RankRow::ShowHead(_headIcon, _headFrame, _rankingData->userHeadPhoto(),
                    _rankingData->userHeadFrame());
  SetRewards();
  LoadSprite(_scoreImg, PointsSprite(_rankingData->activityType()));
  const ActivityType type = _rankingData->activityType();
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, 0);
  // A rise or fall is shown only in a group ranking whose Today() is not -1, and only when both
  // the last and the present rank are above 0, since otherwise there is nothing to compare.
  const bool moved = Center()->IsGroupRankingActivity(type) && info &&
                     info->ActivityData().Today() != -1 && _rankingData->lastRanking() > 0 &&
                     ranking > 0;
  Show(_stateRoot, moved);
  // The up or down mark carries the direction, so the number is shown without its sign.
  if (moved) SetState(_rankingData->rankState(), std::abs(_rankingData->rankLifting()));
  Show(JumpBtn, false);
  // The visit popup was opened for the player this cell showed before.
  if (_visit) Show(_visit->GetNode(), false);
  if (isScroll) RankRow::HideEffects(_effectRoot);
  // The tip opens in the next Update rather than here, while the row is still being filled.
  _openTipInFrames = isFirst ? 1 : 0;
  // The own row leaves its points text to GoToShiny, which may start it from the old value.
  if (isSelf) return GoToShiny();
  if (_scoreTxt) _scoreTxt->SetText(std::to_string(_rankingData->totalNumber()));
}

void RankingActivityItem::SetRewards() {
  const auto& rewards = _rankingData->rewards();
  // Rank 7 becomes 4 and takes the last entry, 325; a rank of 0 or less becomes 1 and takes 322.
  // This keeps the index within the four chest entries.
  const int ranking = std::clamp(_rankingData->ranking(), 1, 4);
  if (!rewards.empty()) {
    if (const auto chest = Common_items::Get(kChestRows[ranking - 1]))
      LoadSprite(_rewardImg, chest->value);
  }
  Show(NodeOf(_rewardImg), !rewards.empty());
  const auto& icons = _rankingData->icons();
  Show(NodeOf(_iconBtn), !icons.empty());
  // The button shows the first icon alone, and OnIconClick describes that same one.
  if (!icons.empty()) {
    if (const auto head = AccountHeadIcon_event::Get(icons.front().id))
      LoadSprite(_iconImg, head->ImageUrl);
  }
  const auto& frames = _rankingData->frames();
  Show(NodeOf(_frameBtn), !frames.empty());
  if (!frames.empty()) {
    if (const auto frame = AccountHeadIcon_HeadFrame::Get(frames.front().id))
      LoadSprite(_frameImg, frame->Image);
  }
}

void RankingActivityItem::SetState(int index, int ranking) {
  // 0 is down, 1 is unchanged and 2 is up; any other value hides all three. Only up and down have
  // a number to fill in.
  Show(_stateDown, index == 0);
  Show(_stateNone, index == 1);
  Show(_stateUp, index == 2);
  const Handle<Node> shown = index == 0 ? _stateDown : index == 2 ? _stateUp : Handle<Node>();
  if (const auto text = shown ? shown->GetInChildren<Text>(Include::Inactive) : nullptr)
    text->SetText(std::to_string(ranking));
}

// Points that changed since the last visit to this instance shine and count up.
void RankingActivityItem::GoToShiny() {
  const int total = _rankingData->totalNumber();
  const auto old = Center()->ReadOldRankData(static_cast<int>(_rankingData->activityType()));
  // Without old data, or with equal points, the total is written at once and nothing moves.
  if (!old || old->Score == total) {
    if (_scoreTxt) _scoreTxt->SetText(std::to_string(total));
    return;
  }
  const Handle<Node> shine = _shiny;
  // _seq first holds the wait and then the shine's own timer, so killing it in SetData stops
  // whichever is pending.
  _seq = DelayedCall(kShineWait, {this, [this, shine] {
                                    Show(shine, true);
                                    _seq = DelayedCall(kShineSeconds,
                                                       {this, [shine] { Show(shine, false); }});
                                  }});
  const Handle<Text> label = _scoreTxt;
  if (label) label->SetText(std::to_string(old->Score));
  _count = TweenValue(static_cast<float>(old->Score), static_cast<float>(total), kCountSeconds,
                      {this, [label](float value) {
                         // Fractions are cut off while counting: from 100 to 250, a value of 175.9
                         // shows as 175.
                         if (label) label->SetText(std::to_string(static_cast<int>(value)));
                       }});
}

void RankingActivityItem::Update() {
  if (EndsThisFrame(_openTipInFrames)) OnRewardClick();
  // The pinned copy has _isScroll false and stops here, so only list rows show the top-rank
  // effect, and the height test passes while they are at or below the check point.
  if (!_isScroll || !_rankingData) return;
  RankRow::ShowTopEffect(_effectRoot, _rankingData->ranking(),
                         GetNode()->Position().y <= _maskHeight);
}

void RankingActivityItem::OnRewardClick() {
  if (_rankingData && !_rankingData->rewards().empty())
    OpenTip(NodeOf(_rewardBtn), _rankingData->rewards(), false);
}

void RankingActivityItem::OnIconClick() {
  if (!_rankingData || _rankingData->icons().empty()) return;
  if (const auto head = AccountHeadIcon_event::Get(_rankingData->icons().front().id))
    OpenTip(NodeOf(_iconBtn), head->Description, true);
}

void RankingActivityItem::OnFrameClick() {
  if (!_rankingData || _rankingData->frames().empty()) return;
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(_rankingData->frames().front().id))
    OpenTip(NodeOf(_frameBtn), frame->Description, true);
}

void RankingActivityItem::OnHeadClick() {
  RewardTips::Close();
  // The player's own row offers no visit, though a tap on its head still closes an open tip.
  if (!_rankingData || isSelf || !_headBtn) return;
  // Created on the first tap and kept for later ones. It is moved to the head and given the
  // current player on each tap, as the cell may have changed hands.
  if (!_visit)
    _visit =
        TemplateLoader::AddItem<RankingActivityVisit>(RankingActivityVisit::kPath, GetNode(), true);
  if (!_visit) return;
  _visit->GetNode()->SetPosition(_headBtn->GetNode()->Position());
  _visit->SetUID(_rankingData, kVisitSeconds);
}

void RankingActivityItem::OnScoreClick() {
  OpenTip(NodeOf(_scoreImg), std::string("score_describe"), true);
}

}  // namespace thornvale
