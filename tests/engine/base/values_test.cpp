/*
 * Checks the small value types and helpers: containers, observables, formatting, parsing, named
 * enums, dates, random numbers, stack traces and smoothing. Most tests are independent tables of
 * inputs and expected results, where the edge cases sit in the rows. Those that touch state shared
 * by the process, such as the clock, the time zone or the random seed, set it themselves before
 * they read it.
 */
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/angles.h"
#include "engine/base/clock.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/observable.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Mixes a negative value, a hexadecimal one, counted ones and an alias: Summer is 0x10 + 1 = 17,
// and Fall shares 18 with Autumn.
ENGINE_ENUM(Season, None = -1, Spring = 0x10, Summer, Autumn, Fall = Autumn);
// The gap at 3 is used below for a name added at run time.
ENGINE_ENUM(Weather, Sun = 1, Rain = 2, Fog = 5);

TEST(OrderedMap, KeepsItsOrderAndSurvivesChangesDuringAWalk) {
  OrderedMap<int, std::string> map = {{5, "a"}, {1, "b"}, {9, "c"}, {3, "d"}};
  std::string seen;
  for (const auto& [key, value] : map) {
    // Erases the current entry, one already passed and one still ahead, then appends. The walk
    // must skip 9, reach the new 2, and still be able to read the erased value it stands on, which
    // gives a, b, d, e.
    if (key == 1) {
      map.erase(1);
      map.erase(5);
      map.erase(9);
      map[2] = "e";
    }
    seen += value;
  }

  EXPECT_EQ(seen, "abde");
  EXPECT_THAT(map.Keys(), ElementsAre(3, 2));
  EXPECT_THROW(map.at(9), std::out_of_range);
  EXPECT_THROW(map.Add(3, "again"), std::invalid_argument);
  // Replacing the whole map during a walk must end the walk, not leave the iterator on freed
  // entries.
  for (auto entry = map.begin(); entry != map.end(); ++entry) map = {};
}

TEST(Observable, TellsThePresentValueAndThenOnlyChanges) {
  Observable<int> level(1);
  std::vector<int> heard;
  // Subscribing reports the present 1 straight away, so setting 1 again and the second 2 add
  // nothing.
  level.Subscribe({kNoOwner, [&](int value) { heard.push_back(value); }});
  for (int value : {1, 2, 2, 3}) level.Set(value);
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST(Observable, ListTellsEachChangeWithItsPosition) {
  ObservableList<int> tasks;
  std::vector<std::string> heard;
  tasks.onAdded.Add(
      {kNoOwner, [&](size_t at, int id) { heard.push_back(Format("+{0}@{1}", id, at)); }});
  tasks.onRemoved.Add(
      {kNoOwner, [&](size_t at, int id) { heard.push_back(Format("-{0}@{1}", id, at)); }});
  tasks.onReplaced.Add({kNoOwner, [&](size_t at, int old, int id) {
                          heard.push_back(Format("{0}>{1}@{2}", old, id, at));
                        }});
  tasks.Add(5);
  tasks.Add(7);
  tasks.Replace(0, 9);
  EXPECT_TRUE(tasks.Remove(7));
  // The value is already gone: the answer is false and no listener is told.
  EXPECT_FALSE(tasks.Remove(7));
  EXPECT_THAT(heard, ElementsAre("+5@0", "+7@1", "5>9@0", "-7@1"));
  EXPECT_THAT(tasks.items(), ElementsAre(9));
  EXPECT_THROW(tasks.Replace(3, 1), std::out_of_range);
}

TEST(Format, FillsFieldsInTheirStyles) {
  // Rounding goes by the decimal digits a float prints with: 9.995f is stored slightly below 9.995
  // and still gives 10.00. Halves round away from zero, a negative that rounds to zero loses its
  // sign, the sign does not count towards the width in 00, and an alias prints the first name of
  // its value.
  const std::tuple<const char*, FormatArg, const char*> cases[] = {
      {"{0} {{x}} {0}", "a", "a {x} a"},
      {"{0:D2}", 7, "07"},
      {"{0:00}", -7, "-07"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:F1}", 0.25f, "0.3"},
      {"{0:F2}", 9.995f, "10.00"},
      {"{0:F1}", -0.004, "0.0"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:0%}", 0.255f, "26%"},
      {"{0:X2}", 10, "0A"},
      {"[{0,3}|{0,-3}]", 1, "[  1|1  ]"},
      {"{0}", 0.1f + 0.2f, "0.3"},
      {"{0}", Season::Fall, "Autumn"},
      {"{0:yyyy/M/d HH:mm}", DateTime(2024, 2, 29, 7, 5), "2024/2/29 07:05"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected);
  // In turn: an index past the arguments, two unpaired braces, and a field that is not a number.
  for (const char* bad : {"{1}", "{", "}", "{a}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Parse, TakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("1,000.5"), 1000.5f);
  EXPECT_EQ(ParseEnum<Season>("Summer"), static_cast<Season>(17));
  // The last one is one more than the largest 32-bit int, so overflow is refused and not wrapped.
  for (const char* bad : {"", "1.0", "12a", "+-1", "2147483648"}) {
    EXPECT_FALSE(TryParseInt(bad)) << bad;
  }
  EXPECT_THROW(ParseFloat("nan"), FormatError);
  // Each short digit is doubled, so 8 becomes 0x88. Five digits fit no colour form.
  EXPECT_EQ(Color::Parse("#f008"), Color::FromBytes(255, 0, 0, 0x88));
  EXPECT_FALSE(Color::Parse("#12345"));
  // The invalid byte becomes one replacement character, and decoding picks up again at the next
  // byte.
  EXPECT_EQ(ToCodePoints("a\xff\xe4\xb8\xad"), U"a\ufffd\u4e2d");
}

// A value that the declaration leaves out is known by the name added for it, after the declared
// ones, and a declared name keeps its value.
TEST(NamedEnum, AnAddedNameIsNamedParsedAndListedAfterTheDeclaredOnes) {
  EXPECT_EQ(EnumName(Weather{3}), "3");
  EXPECT_FALSE(IsDefined(Weather{3}));
  AddEnumName(Weather{3}, "Snow");
  EXPECT_EQ(EnumName(Weather{3}), "Snow");
  EXPECT_TRUE(IsDefined(Weather{3}));
  // The second argument makes the match ignore case.
  EXPECT_EQ(ParseEnum<Weather>("snow", true), Weather{3});
  EXPECT_EQ(ParseEnum<Weather>("Fog"), Weather::Fog);
  // Snow has value 3 but stands after Fog with 5: the list follows declaration and then addition,
  // not value.
  EXPECT_EQ(EnumValues<Weather>(),
            (std::vector{Weather::Sun, Weather::Rain, Weather::Fog, Weather{3}}));
}

TEST(DateTime, FollowsTheSimulatedClockAndItsZone) {
  // 20:00 UTC plus eight hours is 04:00 on the next day, which is also the next year; the
  // 90-second frame then makes it 04:01:30.
  Clock::Simulate(DateTime(2023, 12, 31, 20, 0, 0, Zone::kUtc).ToUnixMilliseconds(), 8 * 3600);
  Clock::BeginFrame(90);

  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.ToString(), "2024-01-01 04:01:30");
  // Days count from Sunday as 0, so 1 is a Monday.
  EXPECT_EQ(now.DayOfWeek(), 1);
  EXPECT_EQ(now.ToUnixMilliseconds(), 1704052890000);
  EXPECT_EQ(DateTime::TryParse("2024/1/1"), now.Date());
  EXPECT_FALSE(DateTime::TryParse("2023-02-29"));
}

// The device's own zone, set for the test: summer time moves the offset but not the standard one.
TEST(Clock, TellsTheZonesStandardOffsetAlsoInSummer) {
  const char* const kept = std::getenv("TZ");
  // Copied, because setenv below may invalidate the pointer from getenv.
  const std::string before = kept ? kept : "";
  // In these zone strings the sign is reversed: EST5 lies five hours behind UTC and AEST-10 ten
  // hours ahead. The southern rows have their summer time in January.
  const struct {
    const char* zone;
    DateTime moment;
    int offsetHours;
    int standardHours;
  } cases[] = {
      {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 7, 1, 12, 0, 0, Zone::kUtc), -4, -5},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 1, 15, 12, 0, 0, Zone::kUtc), -5, -5},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2024, 1, 15, 12, 0, 0, Zone::kUtc), 11, 10},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2024, 7, 1, 12, 0, 0, Zone::kUtc), 10, 10},
      {"JST-9", DateTime(2024, 7, 1, 12, 0, 0, Zone::kUtc), 9, 9},
  };
  for (const auto& test : cases) {
    setenv("TZ", test.zone, 1);
    // Makes the C library read TZ again; changing the variable alone need not be enough.
    tzset();
    const int64_t at = test.moment.ToUnixMilliseconds();
    EXPECT_EQ(Clock::UtcOffsetSeconds(at), test.offsetHours * 3600) << test.zone;
    EXPECT_EQ(Clock::StandardUtcOffsetSeconds(at), test.standardHours * 3600) << test.zone;
  }
  // Puts the zone back for later tests. A variable that was unset is removed, since an empty TZ is
  // not the same as none.
  if (kept) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(Random, RepeatsWithItsSeedAndStaysInRange) {
  const auto draw = [] {
    Random::Seed(42);
    std::vector<int> numbers(50);
    // The upper bound is excluded, so the draws are -1, 0 or 1.
    for (int& number : numbers) number = Random::Range(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_EQ(numbers, draw());
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
}

// The calls in the trace, from `below` calls further down; the write after each call keeps the
// compiler from folding the calls into one.
[[gnu::noinline]] size_t CallsTraced(int below) {
  // Lines are parted by newlines, so there is one more line than newlines.
  if (below == 0) return std::ranges::count(StackTrace(), '\n') + 1;
  volatile int after = 0;
  const size_t calls = CallsTraced(below - 1);
  after = 1;
  return calls + after - 1;
}

TEST(StackTrace, TellsEachCallThatLedThere) {
  const size_t here = CallsTraced(0);
  EXPECT_GT(here, 1u);
  // Three calls further down must add exactly three lines, whatever lies above the test.
  EXPECT_EQ(CallsTraced(3), here + 3);
}

TEST(DeltaAngle, TurnsTheShortWayRound) {
  struct Case {
    float from, to, turn;
  };
  // Results lie above -180 and up to 180, so a half turn is positive from either side. Whole turns
  // drop out: -720 to 45 is 45.
  for (const auto [from, to, turn] :
       {Case{0, 90, 90}, Case{0, 270, -90}, Case{270, 0, 90}, Case{350, 10, 20}, Case{10, 350, -20},
        Case{0, 180, 180}, Case{180, 0, 180}, Case{-720, 45, 45}, Case{30, 30, 0}}) {
    EXPECT_FLOAT_EQ(DeltaAngle(from, to), turn) << from << " to " << to;
  }
  // Seen from 90, the angle 315 is nearer as -45, 135 degrees away instead of 225.
  EXPECT_EQ(NearestAngles({0, 90, 0}, {0, 315, 0}), Vec3(0, -45, 0));
}

TEST(SmoothDamp, SettlesOnItsTargetWithoutPassingIt) {
  for (const auto& [from, to] : {std::pair(1000.f, 100.f), std::pair(0.f, 50.f)}) {
    // SmoothDamp updates the velocity through its reference, so it has to be carried from frame to
    // frame.
    float value = from, velocity = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const float next = SmoothDamp(value, to, velocity, 0.5f, 1 / 60.f);
      // The distance may never grow; the 240 frames are four seconds, eight times the smoothing
      // time.
      EXPECT_LE(std::abs(next - to), std::abs(value - to));
      value = next;
    }
    EXPECT_NEAR(value, to, 0.5f);
  }
  float velocity = 0;
  // One huge step must land on the target too, not overshoot or blow up.
  EXPECT_NEAR(SmoothDamp(10, 0, velocity, 0.5f, 1000), 0, 1e-3);
}

}  // namespace
}  // namespace engine
