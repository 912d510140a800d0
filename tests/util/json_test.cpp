/*
 * Encodes a record to JSON and back, feeds the decoder bad input, and sends dates through both
 * ways. Record reaches the codec through its Fields visitor, so the names given there are the keys
 * in the text.
 */
#include "util/json.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/ordered_map.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

struct Record : RefCounted {
  int Count = 4;
  float rate = 3;
  AssetsType kind = AssetsType::Item;
  OrderedMap<int, std::pair<int, int>> pairs;
  std::vector<std::string> names;
  Ref<Record> next;

  void Fields(auto& visit) {
    visit("Count", Count);
    visit("rate", rate);
    visit("kind", kind);
    visit("pairs", pairs);
    visit("names", names);
    visit("next", next);
  }
};

TEST(Json, WritesRecordsCompactlyAndReadsThemBack) {
  Record record;
  record.pairs = {{9, {1, 2}}, {3, {-5, 6}}};
  record.names = {"a\"b", "农"};
  const std::string text = JSON::Encode(record);

  // Pair 9 stays ahead of 3 because insertion order is kept; a whole float is still written with
  // its fraction, and the enum as its number.
  EXPECT_EQ(text, R"({"Count":4,"rate":3.0,"kind":1,"pairs":{"9":{"Item1":1,"Item2":2},)"
                  R"("3":{"Item1":-5,"Item2":6}},"names":["a\"b","农"],"next":null})");
  EXPECT_EQ(JSON::Encode(JSON::Decode<Ref<Record>>(text)), text);
  EXPECT_EQ(JSON::Decode<Record>(R"({"count":7,"unknown":[]})").Count, 7);
}

TEST(Json, FailuresGiveDefaults) {
  // 4294967296 is 2^32, too big for int, and 1.5 is refused, not rounded.
  for (const char* bad : {"", "abc", "1.5", "4294967296", "[1]"}) {
    EXPECT_EQ(JSON::Decode<int>(bad), 0) << bad;
  }
  EXPECT_FALSE(JSON::Decode<Ref<Record>>(R"({"Count":"x"})"));
  EXPECT_FALSE(JSON::TryDecode<JsonValue>(std::string(5000, '[') + std::string(5000, ']')));

  const auto loop = MakeRef<Record>();
  loop->next = loop;
  EXPECT_EQ(JSON::Encode(loop), "");
  // The record holds a counted reference to itself; unless it is cut here, the count never reaches
  // zero.
  loop->next = nullptr;
}

TEST(Json, DatesKeepTheirFractionAndZone) {
  // -(3 * 3600 + 1800) is -12600 seconds, the -03:30 of the last text.
  Clock::Simulate(0, -(3 * 3600 + 1800));
  for (const std::string text : {R"("2024-01-02T03:04:00")", R"("2024-01-02T03:04:05.25Z")",
                                 R"("2024-01-02T03:04:05.0000001-03:30")"}) {
    EXPECT_EQ(JSON::Encode(JSON::Decode<DateTime>(text)), text);
  }
}

}  // namespace
}  // namespace thornvale
