#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"

namespace engine {
class RecyclingList;
}  // namespace engine

namespace thornvale {

template <class Traits>
class VisitEnScroll;

// What tells the four lists apart: the request, its entries, their key, the cell that shows one.
struct BoardTraits {
  using Bean = protos::CommentBean;
  using Request = protos::getComment_C;
  static const std::vector<Ref<Bean>>& Page(const protos::getComment_S& reply);
  static int64_t Key(const Bean& bean);
  static void Fill(VisitEnScroll<BoardTraits>& list, Handle<Node> cell, int index);
  static void BlockAuthor(VisitEnScroll<BoardTraits>& list, int64_t uid);
};

struct MyMessageTraits {
  using Bean = protos::MyCommentBean;
  using Request = protos::getMyPostComment_C;
  static const std::vector<Ref<Bean>>& Page(const protos::getMyPostComment_S& reply);
  static int64_t Key(const Bean& bean);
  static void Fill(VisitEnScroll<MyMessageTraits>& list, Handle<Node> cell, int index);
};

struct VisitRecordTraits {
  using Bean = protos::VisitRecordBean;
  using Request = protos::getVisitRecord_C;
  static const std::vector<Ref<Bean>>& Page(const protos::getVisitRecord_S& reply);
  static int64_t Key(const Bean& bean);
  static void Fill(VisitEnScroll<VisitRecordTraits>& list, Handle<Node> cell, int index);
};

struct BlackListTraits {
  using Bean = protos::VisitBlackBean;
  using Request = protos::getVisitBlack_C;
  static const std::vector<Ref<Bean>>& Page(const protos::getVisitBlack_S& reply);
  static int64_t Key(const Bean& bean);
  static void Fill(VisitEnScroll<BlackListTraits>& list, Handle<Node> cell, int index);
};

// The visit center's lists of the player's own account, each paged from the server 30 at a time.
template <class Traits>
class VisitEnScroll : public BaseItem {
 public:
  using Bean = typename Traits::Bean;
  static constexpr int kPageSize = 30;

  void Clean();
  Task<> requestCommMessage();
  void StartShow();
  void mergeData(const std::vector<Ref<Bean>>& page);
  void OnDragEndHandle(int state);
  // Takes the entry at `index` out of the list, and shows the list from there.
  void Remove(int index, bool jump);
  std::vector<Ref<Bean>>& Beans() { return _beans; }
  void Reload();

 protected:
  void Awake() override;

 private:
  void FillCell(Handle<Node> cell, int index);

  Handle<RecyclingList> _scroller;
  std::vector<Ref<Bean>> _beans;
  bool _isStart = false;
  Routines _routines;
};

class OtherFarmMessageBoardEnScroll final : public VisitEnScroll<BoardTraits> {};
class OtherFarmMyMessageEnScroll final : public VisitEnScroll<MyMessageTraits> {};
class OtherFarmVisitRecordEnScroll final : public VisitEnScroll<VisitRecordTraits> {};
class OtherFarmBlackListEnScroll final : public VisitEnScroll<BlackListTraits> {};

// A comment that the player left on another island.
class OtherFarmMyMessageEnScrollCell : public BaseItem {
 public:
  static constexpr const char* randomDear[] = {"visit_to_1", "visit_to_2", "visit_to_3",
                                               "visit_to_4"};
  void SetData(const Ref<protos::MyCommentBean>& bean);

 private:
  Ref<protos::MyCommentBean> _bean;
};

// A player who visited the player's island, and whether they liked it.
class OtherFarmVisitRecordEnScrollCell : public BaseItem {
 public:
  void SetData(const Ref<protos::VisitRecordBean>& bean);

 private:
  Ref<protos::VisitRecordBean> _bean;
};

// A blocked player, why they were blocked, and the way to let them back.
class OtherFarmBlackListEnScrollCell : public BaseItem {
 public:
  static constexpr const char* language[] = {"", "visit_Block_1", "visit_Block_3", "visit_Block_4",
                                             "visit_Block_7"};
  void SetData(const Ref<protos::VisitBlackBean>& bean, Callback<void(int)> deleteAct, int index);
  // The reasons as the black list shows them: "4" stands for the player's own words.
  static std::string ReasonsText(const protos::VisitBlackBean& bean);

 private:
  void Unblock();

  Ref<protos::VisitBlackBean> _bean;
  Callback<void(int)> _deleteAct;
  int _index = 0;
};

// What the cells share: the other player's head, a date, and the visit to their island.
void ShowVisitHead(BaseItem& cell, int head, int headFrame);
// The badge of what can be done for the row's player: 1 help them, 2 take a red packet.
void ShowVisitTags(BaseItem& cell, int64_t uid, int isCanHelp, int isHaveLikeRedPacket);
std::string VisitDate(int64_t createTime);
void VisitIslandOf(int64_t uid);

}  // namespace thornvale
