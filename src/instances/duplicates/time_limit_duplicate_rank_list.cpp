/*
 * Fills the list of a duplicate's ranking and keeps the player's own place visible through a
 * pinned copy of their row. StartShow stores the instance and the ranking kind, which the later
 * steps read, hands the list a callback for its cells, then fills the copy. Entries are fetched
 * from the data module at each fill; what stays here between fills is the player's index, and
 * LateUpdate compares it with the rows in sight to move or hide the copy. List rows and the copy
 * share one item type, whose two SetData overloads bring both kinds of entry to the same Fill.
 */
#include "instances/duplicates/time_limit_duplicate_rank_list.h"

#include <algorithm>

#include "activities/ranking/views/rank_row_parts.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/user_data_module.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kAwardView[] = "TimeLimitDuplicateAwardView";
constexpr int kRobotHead = -1;
// Rewards take these slots in the order they are written, so the first asset lands in the first
// path.
constexpr const char* kRewardSlots[] = {"RankItem/Award/GD", "RankItem/Award/VI",
                                        "RankItem/Award/Exp"};

int64_t OwnUid() { return Injected<IUserDataModule>()->UiD; }

template <class Bean>
bool InRange(const std::vector<Ref<Bean>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// A rank that the table of prizes does not reach still shows its player, with no prize: left
// unfilled, its row would read as the template or as the player it last showed.
std::string RewardOf(const std::vector<std::string>& rewards, int index) {
  // The size is signed here, so the int index compares without conversion. A negative index is not
  // caught: the callers pass InRange on the ranking first.
  return index < std::ssize(rewards) ? rewards[index] : std::string();
}

}  // namespace

void TimeLimiteDuplicateRankEnScroll::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
  // The pinned row gets its item component here if the template gave it none, so it can be filled
  // just like a list cell.
  if (MainRank) mine = MainRank->GetOrAdd<TimeLimitDuplicateRankItem>();
}

int TimeLimiteDuplicateRankEnScroll::RowCount() {
  return static_cast<int>(cfgType == kGroup ? _dataModule->GetGroupRankingList(instanceid).size()
                                            : _dataModule->GetFinalRankingList(instanceid).size());
}

void TimeLimiteDuplicateRankEnScroll::StartShow(int instance, int cfg) {
  // The lower pin is wherever the template puts the row, so it is read once, after a forced layout
  // and before PinTop can move the row. Measured again later, it could record the upper pin as the
  // lower one.
  if (!_pinsMeasured && MainRank) {
    RebuildLayout(MainRank->Parent());
    minY = MainRank->LocalPosition();
    _pinsMeasured = true;
  }
  // Both fields must be set before Show, because RowCount and FillRow choose their ranking by
  // them.
  instanceid = instance;
  cfgType = cfg;
  if (scroller) scroller->Show(RowCount(), {this, &TimeLimiteDuplicateRankEnScroll::FillRow});
  FillOwnRow();
}

void TimeLimiteDuplicateRankEnScroll::FillOwnRow() {
  int ranking = 0;
  if (cfgType == kGroup) {
    if (const auto own = _dataModule->GetMineGroupRanking(instanceid)) ranking = own->ranking;
  } else if (const auto own = _dataModule->GetMineFinalRanking(instanceid)) {
    ranking = own->ranking;
  }
  // Places count from 1 and list indexes from 0: place 4 becomes index 3. A missing entry or a
  // place of 0 becomes -1, which hides the copy and stops LateUpdate at its first test.
  _rankingIndex = ranking >= 1 ? ranking - 1 : -1;
  SelfSetActive(MainRank, _rankingIndex != -1);
  if (_rankingIndex == -1 || !mine) return;
  if (cfgType == kGroup) {
    _dataModule->GetRewardList(instanceid, AllAwardData);
    const auto& list = _dataModule->GetGroupRankingList(instanceid);
    if (InRange(list, _rankingIndex))
      mine->SetData(instanceid, list[_rankingIndex], RewardOf(AllAwardData, _rankingIndex), true);
  } else {
    const auto& list = _dataModule->GetFinalRankingList(instanceid);
    if (InRange(list, _rankingIndex)) mine->SetData(instanceid, list[_rankingIndex], true);
  }
}

// Cells are recycled, so the component is added on a cell's first use and found again afterwards.
// An index past the present list leaves the cell as it is.
void TimeLimiteDuplicateRankEnScroll::FillRow(Handle<Node> cell, int index) {
  const auto row = cell->GetOrAdd<TimeLimitDuplicateRankItem>();
  if (cfgType == kGroup) {
    _dataModule->GetRewardList(instanceid, AllAwardData);
    const auto& list = _dataModule->GetGroupRankingList(instanceid);
    if (!InRange(list, index)) return;
    row->SetData(instanceid, list[index], RewardOf(AllAwardData, index),
                 list[index]->userId == OwnUid());
    return;
  }
  const auto& list = _dataModule->GetFinalRankingList(instanceid);
  if (InRange(list, index)) row->SetData(instanceid, list[index], list[index]->userId == OwnUid());
}

// The own row pins to the top while the real one is above the rows in sight, to the bottom while
// it is below them, and hides while it is in sight.
void TimeLimiteDuplicateRankEnScroll::LateUpdate() {
  if (_rankingIndex == -1 || !MainRank || !scroller) return;
  // Judged on the whole list, the rows under the pinned row included.
  const int first = scroller->FirstIndexBeneathCover();
  const int last = scroller->LastIndex();
  // With rows 2 to 8 in sight, index 5 unpins, index 1 pins to the top and index 9 pins to the
  // bottom.
  const int own = _rankingIndex;
  if (own < last) {
    if (own > first) return Unpin();
    // Index 0 is never greater than the first row, so without this test first place would stay
    // pinned over its own row even with the list scrolled to its start.
    const bool atRest = own == 0 && first == 0 &&
                        scroller->Scroll()->Offset().y <= scroller->Scroll()->StartInset();
    return atRest ? Unpin() : PinTop();
  }
  // The last row in sight counts as visible only when it ends the list. With 20 rows, index 19
  // unpins there, while index 8 as the last in sight still pins to the bottom.
  if (own == last && own == RowCount() - 1) return Unpin();
  PinBottom();
}

void TimeLimiteDuplicateRankEnScroll::PinTop() {
  MainRank->SetActive(true);
  const Vec3 at = MainRank->LocalPosition();
  MainRank->SetLocalPosition({at.x, Top ? Top->LocalPosition().y : at.y, at.z});
  // There it stands over no row of the list.
  scroller->Scroll()->StartPast(MainRank);
}

void TimeLimiteDuplicateRankEnScroll::PinBottom() {
  MainRank->SetActive(true);
  // Restores the measured x and y, undoing whatever height PinTop gave the row.
  MainRank->SetLocalPosition({minY.x, minY.y, 0});
  scroller->Scroll()->StartPast({});
}

void TimeLimiteDuplicateRankEnScroll::Unpin() {
  MainRank->SetActive(false);
  scroller->Scroll()->StartPast({});
}

void TimeLimitDuplicateRankItem::SetData(int instanceid, const Ref<protos::PersonBean>& entry,
                                         const std::string& reward, bool isMine) {
  _instanceid = instanceid;
  // A null entry hides the whole row; Fill shows it again when the cell next gets a real one.
  if (!entry) return SelfSetActive(GetNode(), false);
  Fill({entry->userId, entry->userName, entry->userHeadPhoto, entry->userHeadFrame, entry->ranking,
        entry->totalNumber},
       isMine, true);
  ShowRewards(reward);
}

void TimeLimitDuplicateRankItem::SetData(int instanceid, const Ref<protos::RankingBean>& entry,
                                         bool isMine) {
  _instanceid = instanceid;
  if (!entry) return SelfSetActive(GetNode(), false);
  Fill({entry->userId, entry->userName, entry->userHeadPhoto, entry->userHeadFrame, entry->ranking,
        entry->totalNumber},
       isMine, false);
}

void TimeLimitDuplicateRankItem::Fill(const Entry& entry, bool isMine, bool withRewards) {
  SelfSetActive(GetNode(), true);
  SelfSetActive(JumpBtn, false);
  _isMine = isMine;
  SelfSetActive(Find("Choose"), isMine);
  SelfSetActive(Find("RankItem/Award"), withRewards);
  RankingIconUtility::Load_frame_common_list_B(Find<Image>("RankItem/RImg"), entry.ranking);
  // Both the list's row for first place and the pinned copy of a leading player pass through here,
  // each binding its own node under key 1.
  if (entry.ranking == 1) {
    if (const auto view = Game::UI()->GetVmByName(kAwardView))
      UIDataBinder::DynamicBindProxy(1, view->gameobject, GetNode());
  }
  SetContent(Find<Text>("RankItem/Rank/RankTxt"),
             entry.ranking >= 1 ? std::to_string(entry.ranking) : "...");
  SetContent(Find<Text>("RankItem/NameTxt"), entry.userName);
  // A user id of 0 marks an entry without a real player, which gets the robot head in place of its
  // photo id.
  RankRow::ShowHead(Find<Image>("RankItem/Head/HeadIcon"), Find<Image>("RankItem/HeadKWhite"),
                    entry.userId == 0 ? kRobotHead : entry.userHeadPhoto, entry.userHeadFrame);
  SetContent(Find<Text>("RankItem/IntegralTxt"), std::to_string(entry.totalNumber));
  if (const auto row = LimitTimeActivity_ActivityData::Get(_instanceid))
    LoadSprite(Find<Image>("RankItem/Integral"), row->scoreItemId);
}

void TimeLimitDuplicateRankItem::ShowRewards(const std::string& reward) {
  // All slots are hidden first, since a recycled row may still show more prizes than its new rank
  // has. An empty reward string is the case RewardOf produces for ranks beyond the table.
  for (const char* slot : kRewardSlots) SelfSetActive(Find(slot), false);
  const auto assets = CovertToMultAssets(reward);
  // Stops at the shorter of the two lists: five assets fill three slots and the last two are not
  // shown.
  for (size_t i = 0; i < assets.size() && i < std::size(kRewardSlots); ++i) {
    const std::string slot = kRewardSlots[i];
    SelfSetActive(Find(slot), true);
    RankingIconUtility::SetData(assets[i], Find<Image>(slot + "/Image"),
                                Find<Text>(slot + "/Text"));
    TipControlExtension::TipItems(Find(slot + "/Image"), TipDirection::Up, assets[i],
                                  TipTrigger::Click, {}, TipBg::TipBg1);
  }
}

}  // namespace thornvale
