/*
 * Fills the group award list and the total ranking, both recycling lists fed from the module's
 * shared data. StartShow needs that data in place: it shows the cells, and each cell build maps an
 * index past separator rows to an entry and passes it to a row's SetData. An award row counts from
 * the last shown score to the current one and, for the player, sends boxes to the list's counter
 * and releases the screen lock that the list took. The ranking instead follows the player's cell
 * in Update and moves a separate pinned row to the edge.
 */
#include "activities/scura/views/time_limit_lists.h"

#include <algorithm>

#include "activities/scura/time_limit_activity_module.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/recycling_list.h"
#include "player/user_data_module.h"
#include "protos/ranking.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "social/other_farm_jump_button.h"
#include "tables/AccountHeadIcon.h"
#include "tables/ItemBox.h"
#include "ui/effects/bezier_mono.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "TimeLimitActivityView";
constexpr float kAwardRow = 150;
constexpr float kAwardTip = 92.27f;
constexpr float kRankRow = 133;
constexpr float kRankTip = 124;
constexpr float kLockSeconds = 6;
constexpr float kJumpDelay = 0.1f;
constexpr float kJumpSeconds = 1;
constexpr float kBeltStep = 10;
constexpr float kBoxFlight = 2;
constexpr float kPinDelay = 0.1f;
constexpr int kFallbackFrame = 1;
const Color kNoBoxes{1, 1, 1, 1};
const Color kBoxes{0, 1, 0, 1};

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>().Get(); }
int64_t Self() { return Injected<IUserDataModule>()->UiD; }

// A missing icon or frame row leaves that image as it was. Only ranking rows ask for the fallback
// frame; award rows pass false.
void ShowHead(const Handle<Image>& head, const Handle<Image>& frame, int photo, int frameId,
              bool frameFallback) {
  if (const auto icon = AccountHeadIcon_event::Get(photo); icon && head)
    LoadSprite(head, icon->ImageUrl);
  auto row = AccountHeadIcon_HeadFrame::Get(frameId);
  if (!row && frameFallback) row = AccountHeadIcon_HeadFrame::Get(kFallbackFrame);
  if (row && frame) LoadSprite(frame, row->Image);
}

// Separator rows: how many of their places lie at or before the index.
int TipsAtOrBefore(const std::vector<int>& tips, int index) {
  // The places must be in ascending order, as the search runs from the back and stops at the first
  // hit. With places 0 and 4, index 3 gives 1 and index 4 gives 2.
  for (int i = static_cast<int>(tips.size()) - 1; i >= 0; --i) {
    if (tips[i] <= index) return i + 1;
  }
  return 0;
}

// A separator counts only if its place is no greater than the number of entries. With places 0 and
// 4 and 3 entries there are 4 cells, because 4 lies past the end.
int Cells(const std::vector<int>& tips, size_t entries) {
  return static_cast<int>(entries) +
         static_cast<int>(std::ranges::count_if(
             tips, [entries](int tip) { return tip <= static_cast<int>(entries); }));
}

void ShowCount(const Handle<Text>& text, int count) {
  if (!text) return;
  text->SetText(std::to_string(count));
  text->color = count < 1 ? kNoBoxes : kBoxes;
}

}  // namespace

void TimeLimitAwardItem::Awake() {
  _awardBg = Find("AwardBg");
  _tipBg = Find("TipBg");
  _rank = Find<Text>("AwardBg/AwardRank/Text");
  _head = Find<Image>("AwardBg/HeadImg");
  _frame = Find<Image>("AwardBg/HeadKWhite");
  _name = Find<Text>("AwardBg/NameTxt");
  _anim = Find("AwardBg/Track/Anim");
  _animScore = Find("AwardBg/Track/Anim/CurScore");
  _score = Find<Text>("AwardBg/Track/Anim/CurScore/Text");
  _greenBg = Find("AwardBg/Bg/GreenBg");
  _box = Find("AwardBg/Track/Box");
  _boxImg = Find<Image>("AwardBg/Track/Box/BoxImg");
  _boxScore = Find<Text>("AwardBg/Track/Box/QiZi/Text");
  const Handle<Node> track = Find("AwardBg/Track");
  // The bubble's own width is taken off so that it stays within the track: a track of 600 and a
  // bubble of 100 leave 500 to travel.
  _allTrackWidth = (track ? track->Size().x : 0) - (_anim ? _anim->Size().x : 0);
  _animScoreRecord = _animScore ? _animScore->LocalPosition().x : 0;
  if (_greenBg && _greenBg->ChildCount() > 0) {
    _greenStartx = _greenBg->Child(0)->LocalPosition().x;
    _greenEndx = _greenBg->Child(_greenBg->ChildCount() - 1)->LocalPosition().x;
  }
  if (const auto list = GetNode()->GetInParents<TimeLimitAwardEnScroll>()) {
    _animBox = list->AnimBox;
    _animBoxEnd = list->AnimBoxEnd;
    _animBoxTxt = list->AnimBoxTxt;
  }
}

// A row put away while it counts still counts as shown.
void TimeLimitAwardItem::OnDisable() {
  if (_isInit && tween && tween->IsActive()) {
    EventSystem::Instance().Dispatch(LocalMessageType::TimeLimitAwardItemAnimEnd, _uid);
  }
  _isInit = false;
  BaseItem::OnDisable();
}

// With no top score the track has no length, and every score stands at its start.
float TimeLimitAwardItem::TrackX(double score) const {
  const int max = Scura()->MaxAwardValue();
  if (max <= 0) return -_allTrackWidth / 2;
  // The track's centre is 0. With 500 to travel and a top score of 1000, score 0 stands at -250,
  // 500 at 0 and 1000 at 250.
  return _allTrackWidth * static_cast<float>(score) / static_cast<float>(max) - _allTrackWidth / 2;
}

void TimeLimitAwardItem::SetData(const Ref<protos::PersonBean>& person) {
  _isInit = true;
  _isMine = person->userId == Self();
  _uid = person->userId;
  SelfSetActive(_tipBg, false);
  SelfSetActive(_awardBg, true);
  if (_rank) _rank->SetText(std::to_string(person->ranking));
  if (_name) _name->SetText(person->userName);
  if (_score) _score->SetText(std::to_string(person->totalNumber));
  ShowHead(_head, _frame, person->userHeadPhoto, person->userHeadFrame, false);
  // A recycled cell may still be counting for its previous entry. If the new entry is another
  // member, that count is completed; if it is the player, it is only killed. EndAnimation clears
  // tween, hence the second test.
  if (!_isMine && tween && tween->IsActive()) tween->Complete();
  if (tween) tween->Kill();
  tween = nullptr;
  // The bubble's move is a tween of its own on _anim, so killing the count alone would leave it
  // sliding.
  if (_anim) KillTweens(_anim);
  const auto group = Scura()->LocalGroupData();
  const auto shown = group->Source.find(person->userId);
  const int64_t last = shown == group->Source.end() ? 0 : shown->second;
  Animate(last, person->totalNumber);
}

void TimeLimitAwardItem::Animate(int64_t last, int64_t total) {
  if (!_anim) return;
  // Nothing to count, so no tween will end later and the player's row has to release the screen
  // right here.
  if (last >= total) {
    _anim->SetLocalPosition(Vec3(TrackX(static_cast<double>(total)), 0, 0));
    SetMarker(0);
    SetSide(total);
    if (_isMine) Unlock();
    return;
  }
  _anim->SetLocalPosition(Vec3(TrackX(static_cast<double>(last)), 0, 0));
  SetMarker(0);
  SetSide(last);
  _recordIndex = -1;
  // The index of the next box has to last from one tween callback to the next; the lambda shares
  // it and Step advances it by reference.
  auto record = std::make_shared<size_t>(0);
  TweenLocalMoveX(_anim, TrackX(static_cast<double>(total)), _animTime);
  tween = TweenValue(static_cast<float>(last), static_cast<float>(total), _animTime,
                     {this,
                      [this, record](float value) {
                        if (_score) _score->SetText(std::to_string(static_cast<int64_t>(value)));
                        Step(static_cast<int64_t>(value), *record);
                      }})
              ->SetTarget(GetNode())
              ->OnComplete({this, &TimeLimitAwardItem::EndAnimation});
}

void TimeLimitAwardItem::Step(int64_t shown, size_t& record) {
  if (_greenBg && _greenBg->ChildCount() > 0) {
    // The belt moves by a fixed step per callback, and its first child goes to the far end once it
    // reaches the start. With a start of 0 and a spacing of 40, the first child wraps on the first
    // step and the next on the fourth.
    for (const Handle<Node>& child : _greenBg->Children())
      child->SetLocalPosition(child->LocalPosition() - Vec3(kBeltStep, 0, 0));
    const Handle<Node> first = _greenBg->Child(0);
    if (first->LocalPosition().x <= _greenStartx) {
      first->SetSiblingIndex(_greenBg->ChildCount() - 1);
      first->SetLocalPosition(Vec3(_greenEndx, first->LocalPosition().y, 0));
    }
  }
  const auto& records = Scura()->GetRewardBoxRecord();
  // At most one box is sent per callback. With thresholds 100 and 200 and a score that leaps to
  // 250, the first box leaves now and the second on the next callback.
  if (_isMine && record < records.size() && shown >= records[record].Score &&
      _recordIndex != static_cast<int>(record)) {
    // FlyBox takes its start from the marker's present place, so it must run before SetMarker
    // moves the marker to the next threshold.
    FlyBox(record);
    _recordIndex = static_cast<int>(record);
    SetMarker(++record);
  }
  SetSide(shown);
}

void TimeLimitAwardItem::EndAnimation() {
  EventSystem::Instance().Dispatch(LocalMessageType::TimeLimitAwardItemAnimEnd, _uid);
  if (_isMine) Unlock();
  tween = nullptr;
}

void TimeLimitAwardItem::Unlock() {
  if (const auto list = GetNode()->GetInParents<TimeLimitAwardEnScroll>()) list->LetGoOfTheScreen();
}

// Past the last box nothing is marked.
void TimeLimitAwardItem::SetMarker(size_t record) {
  const auto& records = Scura()->GetRewardBoxRecord();
  const bool shown = _isMine && record < records.size();
  SelfSetActive(_box, shown);
  if (!shown) return;
  _box->SetLocalPosition(Vec3(TrackX(records[record].Score), 0, 0));
  if (const auto box = ItemBox_Data::Get(records[record].RewardID); box && _boxImg)
    LoadSprite(_boxImg, box->Icon);
  if (_boxScore) _boxScore->SetText(std::to_string(records[record].Score));
}

void TimeLimitAwardItem::SetSide(int64_t score) {
  if (!_animScore) return;
  // Integer half: with a top score of 1000, 499 stands left and 500 right.
  const int half = Scura()->MaxAwardValue() / 2;
  const bool left = score < half;
  const Vec3 angles = left ? Vec3(0) : Vec3(0, 180, 0);
  if (_animScore->LocalAngles() == angles) return;
  _animScore->SetLocalAngles(angles);
  // The text turns with the bubble and would read mirrored; the same half turn on the text cancels
  // it.
  if (_score) _score->GetNode()->SetLocalAngles(angles);
  const Vec3 at = _animScore->LocalPosition();
  _animScore->SetLocalPosition(Vec3(left ? _animScoreRecord : -_animScoreRecord, at.y, 0));
}

void TimeLimitAwardItem::FlyBox(size_t record) {
  const auto view = Game::UI()->GetVmByName(kView);
  if (!_animBox || !_animBoxEnd || !_box || !view) return;
  const Vec3 p0 = _box->Position();
  const Vec3 p1(p0.x + 2, p0.y + 1, 0);
  const Vec3 p2 = _animBoxEnd->GetNode()->Position();
  // The copy hangs under the window rather than the row, so it does not move with the list or
  // vanish when the cell is recycled.
  const Handle<Node> copy = Instantiate(_animBox->GetNode(), view->gameobject);
  copy->SetPosition(_animBox->GetNode()->Position());
  copy->SetLocalScale(1.0f);
  const auto image = copy->Get<Image>();
  const int boxId = Scura()->GetRewardBoxRecord()[record].RewardID;
  if (const auto box = ItemBox_Data::Get(boxId); box && image) LoadSprite(image, box->Icon);
  copy->SetActive(true);
  copy->SetPosition(p0);
  const Handle<Image> counter = _animBoxEnd;
  const Handle<Text> count = _animBoxTxt;
  copy->GetOrAdd<BezierMono>()->Play(
      p0, p1, p2, kBoxFlight,
      {this, [copy, image, counter, count] {
         const int boxes = static_cast<int>(Scura()->GroupRewardBoxLst().size());
         // The label itself holds the running count, and text that is no number counts as 0. The
         // cap matters when RefreshBox has already written the full count: with 3 boxes, 2 becomes
         // 3 and 3 stays 3.
         const int now = count ? engine::TryParseInt(count->GetText()).value_or(0) : 0;
         const int landed = std::min(now + 1, boxes);
         ShowCount(count, landed);
         if (counter && image) counter->sprite = image->sprite;
         if (copy) copy->Destroy();
         EventSystem::Instance().Dispatch(
             LocalMessageType::CC_TimeLimitAward_RewardBoxNumFlyend_Refresh, landed);
       }});
}

void TimeLimitAwardEnScroll::Awake() {
  scroller = GetNode()->Get<engine::RecyclingList>();
  if (!scroller) return;
  scroller->lengthOf = {this, [this](int index) { return GetCellViewSize(index); }};
  if (AnimBoxEnd) {
    AnimBoxEnd->GetNode()->GetOrAdd<Button>()->onClick.Set(
        {this, &TimeLimitAwardEnScroll::OnGetBoxBtnClick});
  }
}

int TimeLimitAwardEnScroll::GetNumberOfCells() const {
  return Cells(_awardTipIndexLst, Scura()->AllAwardLst.size());
}

float TimeLimitAwardEnScroll::GetCellViewSize(int index) const {
  return std::ranges::count(_awardTipIndexLst, index) ? kAwardTip : kAwardRow;
}

void TimeLimitAwardEnScroll::GetCellView(Handle<Node> cell, int index) {
  // With separators at 0 and 4, cell 3 has one separator before it and shows member 2.
  _index = TipsAtOrBefore(_awardTipIndexLst, index);
  if (std::ranges::count(_awardTipIndexLst, index)) return;
  const auto& members = Scura()->AllAwardLst;
  const size_t entry = static_cast<size_t>(index - _index);
  if (entry < members.size()) cell->GetOrAdd<TimeLimitAwardItem>()->SetData(members[entry]);
}

// The player's own row is counted up while the list holds the screen still.
void TimeLimitAwardEnScroll::StartShow() {
  int own = 0;
  for (const auto& person : Scura()->AllAwardLst) {
    if (person->userId == Self()) {
      own = person->ranking;
      break;
    }
  }
  // Frees a lock left from an earlier call, so that locks do not pile up.
  LetGoOfTheScreen();
  // The lock has to be taken before Show: a row with nothing to count releases it as its cell is
  // filled, and a lock taken after that would stay until the timer ends.
  if (own != 0) HoldTheScreen();
  if (AnimBox) AnimBox->GetNode()->SetActive(false);
  RefreshBox();
  _index = 0;
  if (!scroller) return;
  scroller->Show(GetNumberOfCells(), {this, &TimeLimitAwardEnScroll::GetCellView});
  // Ranks start at 1 and cells at 0, so rank 4 jumps to cell 3 while no separator comes before it.
  // A player who is not listed gives -1, which the call below raises to the top cell.
  const int target = own - 1;
  DelayedCall(kJumpDelay, {this, [this, target] {
                             if (scroller) scroller->JumpTo(std::max(target, 0), 0, kJumpSeconds);
                           }});
}

// The one release comes from the row when it is done, from the timer should the row never count,
// or from the list when it goes: a second one would free a lock that some other feature holds.
void TimeLimitAwardEnScroll::HoldTheScreen() {
  Injected<IGestureService>()->LockScreen(LockType::OnlyUI, 0);
  _holdsTheScreen = true;
  _screenTimer = Timer::OpenOneTimerWithSecond(kLockSeconds,
                                               {this, &TimeLimitAwardEnScroll::LetGoOfTheScreen});
}

void TimeLimitAwardEnScroll::LetGoOfTheScreen() {
  // Each mark is cleared before its service is called, so a repeated or nested call finds nothing
  // left to release.
  if (const std::optional<int> timer = std::exchange(_screenTimer, std::nullopt)) {
    Timer::CloseOneTimer(*timer);
  }
  if (std::exchange(_holdsTheScreen, false)) {
    Injected<IGestureService>()->UnlockScreen(LockType::OnlyUI);
  }
}

void TimeLimitAwardEnScroll::OnDisable() {
  LetGoOfTheScreen();
  BaseItem::OnDisable();
}

void TimeLimitAwardEnScroll::RefreshBox() {
  ShowCount(AnimBoxTxt, Scura()->LocalGroupData()->RewardBoxNum);
}

// Only a counter that shows every box waiting claims them.
void TimeLimitAwardEnScroll::OnGetBoxBtnClick() {
  // A missing or unreadable label gives -1, which matches no size. While boxes are in flight the
  // label lags, say 2 of 3, and the tap is ignored.
  const int shown = AnimBoxTxt ? engine::TryParseInt(AnimBoxTxt->GetText()).value_or(-1) : -1;
  if (shown != static_cast<int>(Scura()->GroupRewardBoxLst().size())) return;
  if (Game::Guide()->HasGoingGuide()) Game::Guide()->Next();
  Scura()->ReqRewardBox();
}

void TimeLimitRankItem::FindParts() {
  _rankBg = Find("RankBg");
  _mineBg = Find("RankBg/MineBg");
  _rank = Find<Text>("RankBg/RankNum/Text");
  _head = Find<Image>("RankBg/HeadImg");
  _frame = Find<Image>("RankBg/HeadKWhite");
  _name = Find<Text>("RankBg/NameTxt");
  _score = Find<Text>("RankBg/RankValue/ValueTxt");
  _level = Find<Text>("RankBg/LV/Text");
  _tipBg = Find("TipBg");
  isInit = true;
}

void TimeLimitRankItem::SetData(const Ref<protos::RankingBean>& entry) {
  _bean = entry;
  if (JumpBtn) {
    JumpBtn->SetUID(static_cast<int>(entry->robotId & 0xffffffff), entry->userId, entry->userName,
                    entry->level);
  }
  _isMine = entry->userId == Self();
  if (!isInit) FindParts();
  SelfSetActive(_rankBg, true);
  SelfSetActive(_mineBg, _isMine);
  SelfSetActive(_tipBg, false);
  // A rank of -1 or one past the listed entries shows as dots: with 100 listed, 100 is printed and
  // 101 is not.
  const int listed = static_cast<int>(Scura()->AllRankLst.size());
  if (_rank) {
    _rank->SetText(
        entry->ranking == -1 || entry->ranking > listed ? "..." : std::to_string(entry->ranking));
  }
  if (_name) _name->SetText(entry->userName);
  if (_score) _score->SetText(std::to_string(entry->totalNumber));
  if (_level) _level->SetText(std::to_string(entry->level));
  ShowHead(_head, _frame, entry->userHeadPhoto, entry->userHeadFrame, true);
}

void TimeLimitRankEnScroll::Awake() {
  scroller = GetNode()->Get<engine::RecyclingList>();
  if (scroller) scroller->lengthOf = {this, [this](int index) { return GetCellViewSize(index); }};
  // Both edges are read once, here, because Update moves MainRank and its later position would no
  // longer tell the lower edge.
  if (MainRank) minY = Vec2(MainRank->Position());
  if (Top) maxY = Vec2(Top->Position());
}

int TimeLimitRankEnScroll::GetNumberOfCells() const {
  return Cells(_rankTipIndexLst, Scura()->AllRankLst.size());
}

float TimeLimitRankEnScroll::GetCellViewSize(int index) const {
  return std::ranges::count(_rankTipIndexLst, index) ? kRankTip : kRankRow;
}

void TimeLimitRankEnScroll::GetCellView(Handle<Node> cell, int index) {
  _index = TipsAtOrBefore(_rankTipIndexLst, index);
  if (std::ranges::count(_rankTipIndexLst, index)) return;
  const auto& entries = Scura()->AllRankLst;
  const int entry = index - _index;
  if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
  rank = cell->GetOrAdd<TimeLimitRankItem>();
  rank->SetData(entries[entry]);
  if (entry == _mineRankIndex) mine = rank;
}

void TimeLimitRankEnScroll::StartShow() {
  mine = {};
  // Until the short delay below ends, Update does not judge the row's position, because the cells
  // may not have settled yet.
  _isInit = false;
  _index = 0;
  if (scroller) scroller->Show(GetNumberOfCells(), {this, &TimeLimitRankEnScroll::GetCellView});
  // Rank 7 is entry 6; without an own entry, -1 matches no cell.
  _mineRankIndex = Scura()->MineRank ? Scura()->MineRank->ranking - 1 : -1;
  if (MainRank) MainRank->SetPosition(Vec3(minY.x, minY.y, 0));
  if (scroller) scroller->Scroll()->StartPast({});
  DelayedCall(kPinDelay, {this, [this] { _isInit = true; }});
}

// The own row pins to the edge that it has scrolled past, and hides while it is in sight.
void TimeLimitRankEnScroll::Update() {
  if (!MainRank) return;
  if (mine) {
    // Once the cell is reused for someone else, IsMine turns false and the pinned row stays at the
    // edge where it was last put. GetCellView sets mine again when the entry comes back.
    if (!_isInit || !mine->IsMine() || _mineRankIndex == -1) return;
    const float y = mine->GetNode()->Position().y;
    if (y > maxY.y) {
      MainRank->SetActive(true);
      MainRank->SetPosition(Vec3(maxY.x, maxY.y, 0));
    } else if (y < minY.y) {
      MainRank->SetActive(true);
      MainRank->SetPosition(Vec3(minY.x, minY.y, 0));
    } else {
      MainRank->SetActive(false);
    }
    // Pinned at the top, the row stands over no row of the list.
    if (scroller) scroller->Scroll()->StartPast(y > maxY.y ? MainRank : Handle<Node>{});
  } else if (Scura()->MineRank) {
    MainRank->SetActive(true);
    MainRank->SetPosition(Vec3(minY.x, minY.y, 0));
  }
}

}  // namespace thornvale
