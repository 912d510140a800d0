/*
 * Drives the paged lists of a visit centre: comments on the board, the player's own comments,
 * visit records and blocked players. One template, VisitEnScroll, does the paging, merging and
 * removing, and a traits struct per list supplies the request, the key and the cell filling.
 * Control runs from a drag that ends on the last row to requestCommMessage, through mergeData into
 * _beans, and from there through Reload and FillCell to the traits' Fill. _beans is the one source
 * for what the rows show, so a change to it becomes visible with the next Reload. Cells call back
 * into their list by index.
 */
#include "social/visit/views/visit_lists.h"

#include <algorithm>

#include "core/client_state.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "launch/farm_state_param.h"
#include "net/net_manager.h"
#include "protos/visit.h"
#include "services/localization/localization_service.h"
#include "social/other_build_farm_state_param.h"
#include "social/visit/views/comment_moderation.h"
#include "social/visit/views/other_farm_panels.h"
#include "tables/AccountHeadIcon.h"
#include "tables/FriendNpc.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// Both ends belong to the range: 10001 and 999999 are looked up as NPCs, while 1000000 is taken as
// a player.
constexpr int64_t kFirstNpcId = 10001;
constexpr int64_t kLastNpcId = 999999;
constexpr int kFromAList = 1;
// The state on which OnDragEndHandle acts; Awake sends 1 for a drag that ends anywhere else.
constexpr int kEndOfListInView = 2;
constexpr int kUnblock = 1;
constexpr char kOwnWords[] = "4";

std::string Raw(const std::string& key) { return Game::LocalizationService()->GetRawString(key); }

}  // namespace

const std::vector<Ref<protos::CommentBean>>& BoardTraits::Page(const protos::getComment_S& reply) {
  return reply.commentBean;
}
int64_t BoardTraits::Key(const Bean& bean) { return bean.cid; }

void BoardTraits::Fill(VisitEnScroll<BoardTraits>& list, Handle<Node> cell, int index) {
  // The traits get the base template, so the concrete component is fetched from the node to serve
  // as the target of the cell's callbacks.
  const auto self = list.GetNode()->Get<OtherFarmMessageBoardEnScroll>();
  cell->GetOrAdd<OtherFarmMessageBoardEnScrollCell>()->SetData(
      list.Beans().at(index), {self, [self](int at) { self->Remove(at, true); }},
      {self, [self](int at) { self->Remove(at, true); }},
      {self, [self](int64_t uid) { BlockAuthor(*self, uid); }}, index);
}

// Every comment of a blocked author leaves the board at once.
void BoardTraits::BlockAuthor(VisitEnScroll<BoardTraits>& list, int64_t uid) {
  // Walks from the back so that an erase does not shift the entries still to be checked. The last
  // match found is the lowest one, so with authors A, B, A and A blocked, first goes from 2 to 0
  // and the list jumps to 0. Without a match, first stays -1 and the max turns it into 0.
  auto& beans = list.Beans();
  int first = -1;
  for (int i = static_cast<int>(beans.size()) - 1; i >= 0; --i) {
    if (beans[i]->fromUid != uid) continue;
    beans.erase(beans.begin() + i);
    first = i;
  }
  list.Reload();
  list.GetNode()->Get<RecyclingList>()->JumpTo(std::max(first, 0));
}

const std::vector<Ref<protos::MyCommentBean>>& MyMessageTraits::Page(
    const protos::getMyPostComment_S& reply) {
  return reply.myCommentBean;
}
int64_t MyMessageTraits::Key(const Bean& bean) { return bean.cid; }
void MyMessageTraits::Fill(VisitEnScroll<MyMessageTraits>& list, Handle<Node> cell, int index) {
  cell->GetOrAdd<OtherFarmMyMessageEnScrollCell>()->SetData(list.Beans().at(index));
}

const std::vector<Ref<protos::VisitRecordBean>>& VisitRecordTraits::Page(
    const protos::getVisitRecord_S& reply) {
  return reply.visitRecordBean;
}
// A visitor's uid is the key here, so a visitor already held from an earlier page is not added
// again by a later one.
int64_t VisitRecordTraits::Key(const Bean& bean) { return bean.fromUid; }
void VisitRecordTraits::Fill(VisitEnScroll<VisitRecordTraits>& list, Handle<Node> cell, int index) {
  cell->GetOrAdd<OtherFarmVisitRecordEnScrollCell>()->SetData(list.Beans().at(index));
}

const std::vector<Ref<protos::VisitBlackBean>>& BlackListTraits::Page(
    const protos::getVisitBlack_S& reply) {
  return reply.visitBlackBean;
}
int64_t BlackListTraits::Key(const Bean& bean) { return bean.blackUid; }
void BlackListTraits::Fill(VisitEnScroll<BlackListTraits>& list, Handle<Node> cell, int index) {
  const auto self = list.GetNode()->Get<OtherFarmBlackListEnScroll>();
  // The black list removes without a jump, unlike the board, whose cells pass true.
  cell->GetOrAdd<OtherFarmBlackListEnScrollCell>()->SetData(
      list.Beans().at(index), {self, [self](int at) { self->Remove(at, false); }}, index);
}

template <class Traits>
void VisitEnScroll<Traits>::Awake() {
  BaseItem::Awake();
  _scroller = Get<RecyclingList>();
  // The row is compared with the last index, not the count: with 30 entries, a drag that ends with
  // row 29 in view gives kEndOfListInView.
  _scroller->Scroll()->onDragEnd.Add({this, [this] {
                                        const bool atTheEnd =
                                            _scroller->LastIndex() >= _scroller->Count() - 1;
                                        OnDragEndHandle(atTheEnd ? kEndOfListInView : 1);
                                      }});
}

template <class Traits>
void VisitEnScroll<Traits>::Clean() {
  // Emptying _beans also sends the next request back to startIndex 0, and clearing _isStart lets
  // its reply go through StartShow again. The scroller itself is not redrawn here.
  _beans.clear();
  _isStart = false;
}

template <class Traits>
Task<> VisitEnScroll<Traits>::requestCommMessage() {
  typename Traits::Request request;
  // The number of entries held is the offset of the next page: 30 held entries ask for those from
  // 30 on. Entries removed locally lower it, which is one way a page can overlap what is already
  // held.
  request.startIndex = static_cast<int>(_beans.size());
  request.count = kPageSize;
  const auto reply = co_await NetManager::Ask(request);
  // A failed request leaves the entries and _isStart as they were, so a later one asks from the
  // same offset.
  if (!reply) co_return;
  if (!Traits::Page(*reply.reply).empty()) mergeData(Traits::Page(*reply.reply));
  // The first answered request shows the list even when its page is empty. Later pages are merged
  // without a redraw here and appear with the next Reload.
  if (!_isStart) StartShow();
}

template <class Traits>
void VisitEnScroll<Traits>::StartShow() {
  Reload();
  _isStart = true;
}

template <class Traits>
void VisitEnScroll<Traits>::Reload() {
  _scroller->Show(static_cast<int>(_beans.size()), {this, &VisitEnScroll::FillCell});
}

template <class Traits>
void VisitEnScroll<Traits>::FillCell(Handle<Node> cell, int index) {
  Traits::Fill(*this, cell, index);
}

// Entries that the server has shifted into the next page are not shown twice.
template <class Traits>
void VisitEnScroll<Traits>::mergeData(const std::vector<Ref<Bean>>& page) {
  // New entries are gathered apart and appended after the loop, so each one is compared with what
  // was held before this page, not with its neighbours in the page. The server's order is kept.
  std::vector<Ref<Bean>> fresh;
  for (const auto& bean : page) {
    const bool known = std::ranges::any_of(
        _beans, [&](const auto& held) { return Traits::Key(*held) == Traits::Key(*bean); });
    if (!known) fresh.push_back(bean);
  }
  _beans.insert(_beans.end(), fresh.begin(), fresh.end());
}

template <class Traits>
void VisitEnScroll<Traits>::OnDragEndHandle(int state) {
  if (state != kEndOfListInView) return;
  _routines.Start(requestCommMessage());
  // The request above is not awaited; this part works on what _beans holds now. The bound is 30 -
  // 10 = 20: a list of 20 entries stays as it is, while one of 21 is redrawn and jumps to index
  // 20.
  if (std::ssize(_beans) <= kPageSize - 10) return;
  Reload();
  _scroller->JumpTo(std::max(static_cast<int>(_beans.size()) - 1, 0));
}

// After the last entry goes, the list stands on the entry before it rather than past the end.
template <class Traits>
void VisitEnScroll<Traits>::Remove(int index, bool jump) {
  // The index comes from a cell, so one outside the list is ignored instead of erasing past the
  // end.
  if (index < 0 || index >= std::ssize(_beans)) return;
  _beans.erase(_beans.begin() + index);
  Reload();
  // With five entries and index 4 removed, last is 3 and the jump goes to 3; removing index 1
  // stays at 1. The max keeps the upper bound at 0 for an emptied list, since std::clamp needs its
  // bounds in order.
  const int last = std::max(static_cast<int>(_beans.size()) - 1, 0);
  if (jump) _scroller->JumpTo(std::clamp(index, 0, last));
}

// The template's members are defined in this source file, so other files can link only against the
// versions instantiated here. A further list needs its own line.
template class VisitEnScroll<BoardTraits>;
template class VisitEnScroll<MyMessageTraits>;
template class VisitEnScroll<VisitRecordTraits>;
template class VisitEnScroll<BlackListTraits>;

// Head and frame are separate ids from separate tables; one without a row skips its own sprite and
// does not affect the other.
void ShowVisitHead(BaseItem& cell, int head, int headFrame) {
  if (const auto icon = AccountHeadIcon_event::Get(head))
    LoadSprite(cell.Find<Image>("Icon"), icon->ImageUrl, false);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(headFrame))
    LoadSprite(cell.Find<Image>("IconSelect"), frame->Image, false);
}

// A flag counts only when it is exactly 1. Both set give {1, 2}, and with neither set the empty
// vector is still handed on, so a reused cell's tip also gets the new row's state.
void ShowVisitTags(BaseItem& cell, int64_t uid, int isCanHelp, int isHaveLikeRedPacket) {
  std::vector<int> tags;
  if (isCanHelp == 1) tags.push_back(1);
  if (isHaveLikeRedPacket == 1) tags.push_back(2);
  if (const auto tips = cell.Find<OtherFarmTip>("Tips")) tips->SetData(uid, std::move(tags));
}

// The time is in milliseconds. A value in seconds, such as 1700000000, would come out as a date in
// January 1970.
std::string VisitDate(int64_t createTime) {
  return CreateDateTimeFromJavaMillis(createTime).ToString("yyyy-MM-dd");
}

void VisitIslandOf(int64_t uid) {
  EnterVisit(
      {.IsNpc = false, .NpcId = 0, .OtherUserUid = uid, .NpcType = kFromAList, .FromMyMap = false});
}

void OtherFarmMyMessageEnScrollCell::SetData(const Ref<protos::MyCommentBean>& bean) {
  _bean = bean;
  std::string name = bean->name;
  // The range check comes before the cast, so a larger player uid is never narrowed to int. An id
  // in the range but without a table row falls back to the head and name sent with the comment.
  const auto npc = bean->toUid >= kFirstNpcId && bean->toUid <= kLastNpcId
                       ? FriendNpc_Data::Get(static_cast<int>(bean->toUid))
                       : nullptr;
  if (npc) {
    name = Raw(npc->Name);
    LoadSprite(Find<Image>("Icon"), npc->Icon, false);
    LoadSprite(Find<Image>("IconSelect"), npc->HeadFrame, false);
  } else {
    ShowVisitHead(*this, bean->head, bean->headFrame);
  }
  SetContent(Find<Text>("myText"), bean->content);
  SetContent(Find<Text>("upText"), bean->good);
  SetContent(Find<Text>("downText"), bean->bad);
  // The greeting is drawn on each fill, so the same comment may carry another one after a redraw.
  SetContent(Find<Text>("name"), Game::Localize(randomDear[Random::Range(0, 3)]) + name);
  SetContent(Find<Text>("timeText"), VisitDate(bean->createTime));
  Find("upNew")->SetActive(bean->isHaveNewGood == 1);
  Find("downNew")->SetActive(bean->isHaveNewBad == 1);
  ShowVisitTags(*this, bean->toUid, bean->isCanHelp, bean->isHaveLikeRedPacket);
  // The handler reads _bean at the click instead of capturing the uid, so a cell refilled with
  // another comment leads to that comment's island.
  OnClick("goBtn", {this, [this] { VisitIslandOf(_bean->toUid); }});
}

void OtherFarmVisitRecordEnScrollCell::SetData(const Ref<protos::VisitRecordBean>& bean) {
  _bean = bean;
  ShowVisitHead(*this, bean->head, bean->headFrame);
  SetContent(Find<Text>("myText"), VisitDate(bean->createTime));
  SetContent(Find<Text>("name"), bean->name);
  SetContent(Find<Text>("level"), bean->level);
  SetContent(Find<Text>("likeNum"), bean->likeNum);
  ShowVisitTags(*this, bean->fromUid, bean->isCanHelp, bean->isHaveLikeRedPacket);
  Find("likeSeal")->SetActive(bean->isLike == 1);
  Find("new")->SetActive(bean->isLike == 1);
  OnClick("goBtn", {this, [this] { VisitIslandOf(_bean->fromUid); }});
}

std::string OtherFarmBlackListEnScrollCell::ReasonsText(const protos::VisitBlackBean& bean) {
  std::vector<std::string> texts;
  for (const std::string& part : Split(bean.reportType, ',')) {
    if (part.empty()) continue;
    // This test must come before the table lookup: language has five entries, so 4 is also a valid
    // index there and would show a fixed text in place of the player's words.
    if (part == kOwnWords) {
      texts.push_back(bean.reportContent);
      continue;
    }
    // Parts that are no number, or outside 1 to 4, are dropped. For "1,4,9" the result is the text
    // of language[1], a slash and reportContent; an empty reportType gives an empty text.
    const std::optional<int> reason = TryParseInt(part);
    if (reason && *reason > 0 && *reason < std::ssize(language))
      texts.push_back(Raw(language[*reason]));
  }
  return Join(texts, "/");
}

void OtherFarmBlackListEnScrollCell::SetData(const Ref<protos::VisitBlackBean>& bean,
                                             Callback<void(int)> deleteAct, int index) {
  _bean = bean;
  _deleteAct = std::move(deleteAct);
  _index = index;
  ShowVisitHead(*this, bean->head, bean->headFrame);
  SetContent(Find<Text>("timeText"), VisitDate(bean->createTime));
  SetContent(Find<Text>("myText"), bean->name);
  SetContent(Find<Text>("level"), bean->level);
  SetTextWithEllipsis(Find<Text>("contentText"), ReasonsText(*bean));
  OnClick("goBtn", {this, &OtherFarmBlackListEnScrollCell::Unblock});
}

void OtherFarmBlackListEnScrollCell::Unblock() {
  protos::OperationBlack_C request;
  request.operUid = _bean->blackUid;
  request.type = kUnblock;
  // The entry leaves the list from the reply handler, not at the click, so the row stays while the
  // request is under way.
  NetManager::Post(request,
                   {this, [this](const Ref<protos::OperationBlack_S>&) { _deleteAct(_index); }});
}

}  // namespace thornvale
