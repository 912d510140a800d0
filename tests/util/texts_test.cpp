/*
 * Pins down how configuration cells, durations, number shapes, random surnames and byte streams
 * are read or written. The lenient readers answer a bad piece with a default or leave it out,
 * depending on the reader, while the strict ones throw. Position matters where a default holds a
 * place, since later entries keep their index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "util/byte_stream.h"
#include "util/random_name_helper.h"
#include "util/string_extension.h"
#include "util/text_forms.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

AssetsEntry Item(int id, int count) { return AssetsEntry::OfItem(id, count); }

TEST(ConfigCells, LenientReadersKeepAPlaceForWhatTheyCannotRead) {
  // The empty piece and the two-part 1_100 become default entries, and the fourth part of 1_7_2_9
  // is ignored.
  EXPECT_THAT(
      CovertToMultAssets("1_100_5||0_1_20|1_100|1_7_2_9"),
      ElementsAre(Item(100, 5), AssetsEntry(), AssetsEntry::OfCurrency(CurrencyType::Co, 20),
                  AssetsEntry(), Item(7, 2)));
  EXPECT_EQ(CovertToAssets2("1_100_1~3|0_1_1").count, "1~3");
  // This reader wants four parts, so the three-part entry that suits the others becomes a default
  // here.
  EXPECT_THAT(ItemBoxToMultAssets("1_100_5_30|1_100_5"), ElementsAre(Item(100, 5), AssetsEntry()));
  // The last part is the weight. With weights 0, 5 and 0 only the middle entry can be drawn, which
  // makes a random pick testable.
  EXPECT_EQ(RandomWithWeight("1_1_1_0|1_2_1_5|1_3_1_0"), Item(2, 1));
  EXPECT_THAT(ConvertToAssetList("101:30|102|x:5|103:y"),
              ElementsAre(IdValue{101, 30}, IdValue{102, 0}, IdValue{103, 0}));
  // A lone 7 fills all three axes. In 4_x_6 the unreadable part costs the 6 as well, giving 4, 0,
  // 0, and a piece with no leading number is dropped.
  EXPECT_THAT(ToVector3Ints("1_2_3|bad|4_x_6|7"),
              ElementsAre(Vec3i(1, 2, 3), Vec3i(4, 0, 0), Vec3i(7, 7, 7)));
  EXPECT_THAT(ToInts("3||x|-4|5.5|6"), ElementsAre(3, -4, 6));
  EXPECT_THAT(ToFloats("0.5|x|2"), ElementsAre(0.5f, 2.f));
  EXPECT_TRUE(ContainsTag("a|7", 7));
  EXPECT_TRUE(Between("5|10", 10));
  EXPECT_FALSE(Between("x|10", 7));
  EXPECT_EQ(ResetAsset("1_1001_5", 10, 2), "1_1001_12");
}

// Rewards are searched for an item by their entries' ids, never by a piece of their text.
TEST(ConfigCells, AnEntryIsFoundByItsWholeId) {
  struct Case {
    const char* entries;
    int id;
    bool found;
  };
  for (const Case& c :
       {Case{"1_12_3", 12, true}, Case{"3_120_1", 12, false}, Case{"1_112_1|0_1_50", 12, false},
        Case{"1_5_1|2_12_1", 12, true}, Case{"1_12_1~3", 12, true}, Case{"12", 12, false},
        Case{"1_x_12|bad", 12, false}, Case{"", 12, false}}) {
    SCOPED_TRACE(c.entries);
    EXPECT_EQ(HasEntryOf(c.entries, c.id), c.found);
  }
}

TEST(ConfigCells, StrictReadersThrow) {
  // One trailing bar is allowed even here; it adds no entry.
  EXPECT_THAT(CoverToMultassetsT("1_100_5|"), ElementsAre(Item(100, 5)));
  EXPECT_THROW(CoverToMultassetsT("1_100"), std::out_of_range);
  EXPECT_THROW(CoverToMultassetsT("1_x_5"), FormatError);
  EXPECT_THROW(Between("5", 7), std::out_of_range);
  EXPECT_FALSE(TryToFloat("1,5"));
}

TEST(Durations, ShowTheirLargestUnits) {
  // Each row holds the seconds, then the texts of LogicChanged, LogicChangedMaxTime and
  // LogicChangedCapitalize. Exactly 0 has unpadded forms of its own, while 0.4 already takes the
  // padded ones.
  const std::tuple<double, const char*, const char*, const char*> cases[] = {
      {0, "0M 0S", "0S", "0M 0S"},
      {0.4, "00S", "00S", "00M00S"},
      {61, "01M01S", "01M", "01M01S"},
      {3725, "01H02M", "01H", "01H 02M 05S"},
      {86399, "23H59M", "23H", "23H 59M 59S"},
      {100 * 86400 + 5 * 3600, "100D05H", "100D", "100D05H"},
      {-5, "-05S", "-05S", "00M-05S"},
  };
  for (const auto& [seconds, two, one, three] : cases) {
    EXPECT_EQ(LogicChanged(seconds), two);
    EXPECT_EQ(LogicChangedMaxTime(seconds), one);
    EXPECT_EQ(LogicChangedCapitalize(seconds), three);
  }
  EXPECT_EQ(LogicChanged(3725, false, 30, 20),
            "<size=30>01</size><size=20>H</size> <size=30>02</size><size=20>M</size>");
  EXPECT_EQ(LogicChangedCapitalize(3725, true), "01时 02分 05秒");
}

TEST(TextForms, NumbersAreKnownByShape) {
  for (const char* text : {"", "+", ".", "-1.5"}) EXPECT_TRUE(IsNumeric(text)) << text;
  for (const char* text : {"1e5", "1.2.3", "--1"}) EXPECT_FALSE(IsNumeric(text)) << text;
  EXPECT_TRUE(isTel("call 0123-4567890"));
  EXPECT_EQ(StrToV3(V3ToStr({1.5f, -2, 0.1f})), Vec3(1.5f, -2, 0.1f));
}

TEST(TextForms, SurnamesAreCapitalizedWords) {
  // The names are random, so many are drawn to meet both the prefixed and the plain form.
  for (int i = 0; i < 300; ++i) {
    EXPECT_THAT(GenerateSurname(), testing::MatchesRegex("(Mc)?[A-Z][a-z]{3,}"));
  }
}

TEST(ByteStreams, AStreamIsReadFromWhereItStandsToItsLengthAndWoundBack) {
  std::istringstream stream("abcd");
  EXPECT_THAT(StreamToBytes(stream), ElementsAre('a', 'b', 'c', 'd'));
  stream.seekg(2);
  // The result has the stream's whole length of 4, not the 2 bytes left, so its tail stays zero.
  EXPECT_THAT(StreamToBytes(stream), ElementsAre('c', 'd', 0, 0));
  EXPECT_EQ(stream.get(), 'a');

  const std::vector<uint8_t> bytes = {7, 0, 9};
  EXPECT_EQ(StreamToBytes(*BytesToStream(bytes)), bytes);
  EXPECT_TRUE(StreamToBytes(*BytesToStream({})).empty());
}

}  // namespace
}  // namespace thornvale
