#include "net/record_times.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "net/messages/message_type.h"
#include "protos/envelope.h"
#include "protos/map_records.h"
#include "protos/order_records.h"
#include "protos/task_records.h"

namespace thornvale {
namespace {

using protos::FieldInfo;
using protos::FieldKind;
using protos::FieldLabel;

constexpr int64_t kEarly = 100;
constexpr int64_t kLate = 200;

// One plain record in each section of the message, or one plain key in each list of keys.
template <class Message>
Ref<Message> OneOfEach() {
  const auto message = MakeRef<Message>();
  for (const FieldInfo& field : Message::kType.fields) {
    void* member = protos::MemberOf(*message, field);
    if (field.kind == FieldKind::Record) {
      if (field.label == FieldLabel::Repeated) {
        field.record->append(member);
      } else {
        field.record->getOrCreate(member);
      }
    } else if (field.label == FieldLabel::Repeated) {
      protos::VisitScalar(*message, field, [](auto& list) {
        if constexpr (requires { list.emplace_back(); }) list.emplace_back();
      });
    }
  }
  return message;
}

// How many records or keys the field holds.
size_t CountOf(const protos::Message& message, const FieldInfo& field) {
  const void* member = protos::MemberOf(message, field);
  if (field.kind == FieldKind::Record) {
    return field.label == FieldLabel::Repeated ? field.record->size(member)
                                               : (field.record->get(member) ? 1 : 0);
  }
  size_t count = 0;
  protos::VisitScalar(message, field, [&](const auto& value) {
    if constexpr (requires { value.size(); }) count = value.size();
  });
  return field.label == FieldLabel::Repeated ? count : 0;
}

Ref<protos::Updates> Buildings(std::initializer_list<const char*> sids) {
  const auto updates = MakeRef<protos::Updates>();
  for (const char* sid : sids)
    updates->building.emplace_back(MakeRef<protos::Building>())->sid = sid;
  return updates;
}

Ref<protos::Removes> Removing(const char* sid) {
  const auto removes = MakeRef<protos::Removes>();
  removes->building.emplace_back(sid);
  return removes;
}

std::vector<std::string> SidsOf(const Ref<protos::Updates>& updates) {
  std::vector<std::string> sids;
  for (const auto& building : updates->building) sids.push_back(building->sid);
  return sids;
}

// What is news to the client whenever it comes: a change of an amount (though its total is out of
// date), a region opened, a notice, a like, a token to report, a card pack to open.
bool IsNews(std::string_view section) {
  static const std::set<std::string_view> kNews = {
      "item",          "unlockTile",     "bigRegionUnlock", "bepraised",
      "userBroadcast", "eventTokenBean", "photoCardPacks"};
  return kNews.contains(section);
}

TEST(RecordTimes, AnOlderReplyTellsNothingOfAnyKindThatANewerOneTold) {
  RecordTimes times;
  times.Fresh(OneOfEach<protos::Updates>(), kLate);
  const auto late = times.Fresh(OneOfEach<protos::Updates>(), kEarly);
  const auto newer = times.Fresh(OneOfEach<protos::Updates>(), kLate + 1);

  for (const FieldInfo& field : protos::Updates::kType.fields) {
    if (field.kind == FieldKind::String && field.label != FieldLabel::Repeated) continue;
    const std::string section = field.name;
    // An empty list of the era's changed tasks tells nothing, nor does a section told in parts
    // that leaves each part at nothing; see their own tests.
    if (section == "ageTaskBean" || section == "marketBean" || section == "accountTask") continue;
    EXPECT_EQ(CountOf(*late, field), IsNews(section) ? 1u : 0u) << section;
    EXPECT_EQ(CountOf(*newer, field), 1u) << section;
  }
  EXPECT_FALSE(times.IsLatest("item", "0", kEarly));
  EXPECT_TRUE(times.IsLatest("item", "0", kLate + 1));
}

TEST(RecordTimes, AnOlderRemovalTakesNothingThatANewerReplyTold) {
  RecordTimes times;
  times.Fresh(OneOfEach<protos::Updates>(), kLate);
  const auto late = times.Fresh(OneOfEach<protos::Removes>(), kEarly);
  const auto newer = times.Fresh(OneOfEach<protos::Removes>(), kLate + 1);

  for (const FieldInfo& field : protos::Removes::kType.fields) {
    EXPECT_EQ(CountOf(*late, field), 0u) << field.name;
    EXPECT_EQ(CountOf(*newer, field), 1u) << field.name;
  }
}

TEST(RecordTimes, EachRecordKeepsTheTimeOfItsOwnLastReply) {
  RecordTimes times;
  times.Fresh(Buildings({"a"}), kLate);
  EXPECT_EQ(SidsOf(times.Fresh(Buildings({"a", "b", "a"}), kEarly)), std::vector<std::string>{"b"});
  // The same time is no older: the records of one reply all count.
  EXPECT_EQ(SidsOf(times.Fresh(Buildings({"a", "a"}), kLate)),
            (std::vector<std::string>{"a", "a"}));
}

TEST(RecordTimes, ARemovalAndAReAddAreTakenInTheServersOrder) {
  RecordTimes times;
  EXPECT_EQ(times.Fresh(Removing("a"), kLate)->building.size(), 1u);
  EXPECT_TRUE(times.Fresh(Buildings({"a"}), kEarly)->building.empty());
  EXPECT_EQ(times.Fresh(Buildings({"a"}), kLate + 2)->building.size(), 1u);
  EXPECT_TRUE(times.Fresh(Removing("a"), kLate + 1)->building.empty());
}

TEST(RecordTimes, ARecordWithoutAKeyIsItsWholeSection) {
  RecordTimes times;
  const auto stories = [](int count) {
    const auto updates = MakeRef<protos::Updates>();
    for (int i = 0; i < count; ++i) updates->story.push_back(MakeRef<protos::Story>());
    updates->Order = MakeRef<protos::Order>();
    return updates;
  };
  times.Fresh(stories(1), kLate);
  const auto late = times.Fresh(stories(2), kEarly);
  EXPECT_TRUE(late->story.empty());
  EXPECT_FALSE(late->Order);
}

// The order board with an order in each of those slots, and one on its way to the boat or none.
Ref<protos::Updates> Board(std::initializer_list<int> slots, bool delivering) {
  const auto updates = MakeRef<protos::Updates>();
  updates->Order = MakeRef<protos::Order>();
  for (const int slot : slots)
    updates->Order->Grid.emplace_back(MakeRef<protos::OrderGrid>())->orderId = slot;
  if (delivering) updates->Order->ReceiveOrder = MakeRef<protos::OrderGrid>();
  return updates;
}

std::vector<int> SlotsOf(const protos::Order& board) {
  std::vector<int> slots;
  for (const auto& grid : board.Grid) slots.push_back(grid->orderId);
  return slots;
}

TEST(RecordTimes, EachSlotOfTheOrderBoardIsARecordAndSoIsTheDelivery) {
  RecordTimes times;
  times.Fresh(Board({1}, true), kLate);
  const auto late = times.Fresh(Board({1, 2}, true), kEarly)->Order;
  ASSERT_TRUE(late);
  EXPECT_EQ(SlotsOf(*late), std::vector{2});
  EXPECT_FALSE(late->ReceiveOrder);
  EXPECT_FALSE(times.Fresh(Board({1}, false), kEarly)->Order);
  EXPECT_TRUE(times.Fresh(Board({}, false), kLate + 1)->Order);
}

// The era's tasks, as a whole list or as the changed ones, with the progress of each.
Ref<protos::Updates> EraTasks(bool whole, std::initializer_list<std::pair<int, int>> tasks) {
  const auto updates = MakeRef<protos::Updates>();
  updates->ageTaskBean = MakeRef<protos::AgeTaskBean>();
  updates->ageTaskBean->type = whole ? 1 : 0;
  for (const auto& [id, done] : tasks) {
    const auto task =
        updates->ageTaskBean->ageTaskList.emplace_back(MakeRef<protos::AgeTaskList>());
    task->taskId = id;
    task->curNum = done;
  }
  return updates;
}

std::vector<int> EraTaskIds(const Ref<protos::Updates>& updates) {
  std::vector<int> ids;
  if (!updates->ageTaskBean) return ids;
  for (const auto& task : updates->ageTaskBean->ageTaskList) ids.push_back(task->taskId);
  return ids;
}

TEST(RecordTimes, EachEraTaskIsARecordAndAWholeListIsTakenUnlessANewerOneCame) {
  RecordTimes times;
  times.Fresh(EraTasks(false, {{1, 2}}), kLate);
  EXPECT_EQ(EraTaskIds(times.Fresh(EraTasks(false, {{1, 1}, {2, 1}}), kEarly)), std::vector{2});
  // The late whole list may be the only one of its era.
  EXPECT_EQ(EraTaskIds(times.Fresh(EraTasks(true, {{1, 0}, {2, 0}}), kEarly)), (std::vector{1, 2}));
  times.Fresh(EraTasks(true, {{3, 0}}), kLate + 2);
  EXPECT_TRUE(EraTaskIds(times.Fresh(EraTasks(true, {{1, 0}}), kLate + 1)).empty());
  EXPECT_TRUE(EraTaskIds(times.Fresh(EraTasks(false, {{4, 1}}), kLate + 1)).empty());
  EXPECT_EQ(EraTaskIds(times.Fresh(EraTasks(false, {{3, 1}}), kLate + 3)), std::vector{3});
}

// The market with those stalls and the time of its next refresh, 0 for none told.
Ref<protos::Updates> Market(std::initializer_list<int> stalls, int64_t refresh) {
  const auto updates = MakeRef<protos::Updates>();
  updates->marketBean = MakeRef<protos::MarketBean>();
  for (const int stall : stalls)
    updates->marketBean->gridBeans.emplace_back(MakeRef<protos::MarketGridBean>())->index = stall;
  updates->marketBean->nextRefreshGridTime = refresh;
  return updates;
}

std::vector<int> StallsOf(const protos::MarketBean& market) {
  std::vector<int> stalls;
  for (const auto& stall : market.gridBeans) stalls.push_back(stall->index);
  return stalls;
}

TEST(RecordTimes, ASectionToldInPartsKeepsWhatNoNewerReplyTold) {
  RecordTimes times;
  times.Fresh(Market({1}, 500), kLate);
  const auto late = times.Fresh(Market({1, 2}, 400), kEarly)->marketBean;
  ASSERT_TRUE(late);
  EXPECT_EQ(StallsOf(*late), std::vector{2});
  EXPECT_EQ(late->nextRefreshGridTime, 0);
  EXPECT_FALSE(times.Fresh(Market({1}, 400), kEarly)->marketBean);
  // A part left at nothing is not told: the refresh time of the later reply still counts.
  times.Fresh(Market({3}, 0), kLate + 2);
  EXPECT_EQ(times.Fresh(Market({}, 600), kLate + 1)->marketBean->nextRefreshGridTime, 600);
}

TEST(RecordTimes, AReplyWithoutATimeIsTakenWholeAndNotesNothing) {
  RecordTimes times;
  const auto predicted = Buildings({"a"});
  EXPECT_EQ(times.Fresh(predicted, 0), predicted);
  EXPECT_EQ(times.Fresh(Buildings({"a"}), kEarly)->building.size(), 1u);
}

TEST(RecordTimes, AReturnToTheLoginForgetsEveryTime) {
  RecordTimes times;
  times.Fresh(Buildings({"a"}), kLate);
  times.Forget();
  EXPECT_EQ(times.Fresh(Buildings({"a"}), kEarly)->building.size(), 1u);
}

TEST(RecordTimes, TheKeyIsWhatTheRemovalsName) {
  protos::Tile tile;
  tile.x = 4;
  tile.y = 7;
  protos::TilePK corner;
  corner.x = 4;
  corner.y = 7;
  corner.layer = {2};
  EXPECT_EQ(RecordTimes::KeyOf("tile", tile), "4,7");
  EXPECT_EQ(RecordTimes::KeyOf("tile", corner), "4,7");
  protos::Story story;
  story.cid = 3;
  EXPECT_EQ(RecordTimes::KeyOf("story", story), "");
}

}  // namespace
}  // namespace thornvale
