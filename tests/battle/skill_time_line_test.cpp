/*
 * Checks how a skill's timeline sorts its timed events, says which are due, reads them from a
 * template and moves them, and how an event's text parameters become typed values. The timelines
 * and events are built by hand and questioned directly. The parameter readers take an event and an
 * index, so one event with several strings serves as a table of inputs. The config checks walk the
 * list of event names and hold each against its handler and its described parameters. The last
 * test splits the points of a blow into the parts that a text of shares asks for.
 */
#include <gtest/gtest.h>

#include "battle/boss/boss_battle_util.h"
#include "battle/skills/hit_point_event_handlers.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "engine/assets/setting.h"

namespace thornvale {
namespace {

using Handler = SkillTimeLineEventHandler;

// Fills in only the parameter strings; the name and the time keep their defaults.
SkillTimeLineEvent EventWith(std::vector<std::string> params) {
  SkillTimeLineEvent event;
  event.m_params = std::move(params);
  return event;
}

TEST(SkillTimeLine, AnEventIsDueOnceTheClockHasPassedItsTime) {
  SkillTimeLine timeLine;
  // Added out of order and with one time twice, so that the sort has work to do: it leaves 0, 0.5,
  // 0.5 and 1 at indexes 0 to 3.
  for (const float at : {1.f, 0.5f, 0.f, 0.5f}) timeLine.addEvent({.m_time = at});
  timeLine.sortEventsByTime();
  ASSERT_EQ(timeLine.getEventByIndex(0).m_time, 0);
  ASSERT_EQ(timeLine.getEventByIndex(3).m_time, 1);
  // Here from is the index of the last event already fired, -1 for none, and due is the last one
  // now due, which equals from when nothing new is.
  struct Case {
    float clock;
    int from;
    int due;
  };
  const Case cases[] = {
      {0, -1, -1},     // Time 0 waits for a frame that moves the clock.
      {0.01f, -1, 0},  // ...and fires on the first that does.
      {0.5f, 0, 0},    // Equal is not yet.
      {0.51f, 0, 2},   // Events of one time come due together.
      {2, -1, 3},      // A long frame reaches every one.
      {2, 3, 3},       // Nothing after the last.
      {0.3f, 2, 2},    // The cursor never goes back.
  };
  for (const Case& c : cases)
    EXPECT_EQ(timeLine.queryEventIndexByTime(c.clock, c.from), c.due) << c.clock << " " << c.from;
}

TEST(SkillTimeLine, EventsReadFromTheirTemplateKeepEmptyParametersAndGiveNoneBeyond) {
  const Setting setting = Setting::Parse(
      R"(<Event m_eventName="BulletEvent" m_time="0.25" m_params="14||Prefab/x|"/>)", "test");
  SkillTimeLineEvent event;
  ParseSetting(setting, event);
  EXPECT_EQ(event.getName(), "BulletEvent");
  EXPECT_EQ(event.m_time, 0.25f);
  // The empty pieces between two bars and after the last one are kept, so that each later
  // parameter stays at its own index.
  EXPECT_EQ(event.m_params, (std::vector<std::string>{"14", "", "Prefab/x", ""}));
  EXPECT_EQ(event.getParam(9), "");
  // Asking for fewer than the four present drops none of them.
  event.setNumParams(2);
  EXPECT_EQ(event.m_params.size(), 4u);
  event.setNumParams(6);
  EXPECT_EQ(event.getParam(5), "");
}

TEST(SkillTimeLine, TiedEventsMoveWithTheChosenOne) {
  SkillTimeLine timeLine;
  for (const float at : {0.f, 0.5f, 0.8f}) timeLine.addEvent({.m_time = at});
  // The tie is taken before the move and applied after it. Event 2 lies 0.3 behind event 1, so
  // when that one goes to 1 it follows to 1.3, while the earlier event 0 stays.
  timeLine.setDelayTimeByBindingType(timeLine.getEventByIndex(1));
  timeLine.getEventByIndex(1).m_time = 1;
  timeLine.resetDelayTimeByBindingType(timeLine.getEventByIndex(1));
  EXPECT_EQ(timeLine.getEventByIndex(0).m_time, 0);
  EXPECT_EQ(timeLine.getEventByIndex(1).m_time, 1);
  EXPECT_FLOAT_EQ(timeLine.getEventByIndex(2).m_time, 1.3f);
}

TEST(SkillTimeLineEventHandler, ParametersReadAlikeInEveryLocale) {
  const auto event = EventWith({"1.5", "1,5", "", " -2e1 ", "abc"});
  EXPECT_EQ(Handler::getParamAsFloat(event, 0), 1.5f);
  // A comma is no decimal sign, so this is 0 and not 1.5. Empty or unreadable text and an index
  // past the end give 0 too, while spaces around a number and an exponent are accepted.
  EXPECT_EQ(Handler::getParamAsFloat(event, 1), 0);
  EXPECT_EQ(Handler::getParamAsFloat(event, 2), 0);
  EXPECT_EQ(Handler::getParamAsFloat(event, 3), -20);
  EXPECT_EQ(Handler::getParamAsFloat(event, 4), 0);
  EXPECT_EQ(Handler::getParamAsFloat(event, 7), 0);

  const auto bools = EventWith({"true", " True ", "FALSE", "1", "yes", ""});
  const bool expected[] = {true, true, false, false, false, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Handler::getParamAsBoolean(bools, i), expected[i]) << i;

  const auto vectors = EventWith({"1.5,2,3", "", "4,x", "1;2;3"});
  EXPECT_EQ(Handler::getVector3ParamAsString(vectors, 0), Vec3(1.5f, 2, 3));
  EXPECT_EQ(Handler::getVector3ParamAsString(vectors, 1), Vec3(0));
  // A component that cannot be read is 0, and so is one that is absent. Semicolons do not part the
  // components, so the next text gives 0 throughout.
  EXPECT_EQ(Handler::getVector3ParamAsString(vectors, 2), Vec3(4, 0, 0));
  EXPECT_EQ(Handler::getVector3ParamAsString(vectors, 3), Vec3(0));

  const auto colours = EventWith({"", "0.5,0.25,1,0", "1,1"});
  EXPECT_EQ(Handler::getParamAsColor(colours, 0), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Handler::getParamAsColor(colours, 1), (Color{0.5f, 0.25f, 1, 0}));
  // Empty text means opaque white, but a colour with too few components throws, where a vector
  // would be filled up with zeros.
  EXPECT_THROW(Handler::getParamAsColor(colours, 2), std::invalid_argument);
}

TEST(SkillTimeLineEventHandler, MembersAreNamedInAnyCaseButPicksInTheirOwn) {
  const auto event = EventWith({"battlehpnum_stunt", "", "Bogus", "Target", "target"});
  using Style = Battle_NumAnimationType;
  EXPECT_EQ(Handler::getParamAsEnum(event, 0, Style::BattleHpNum_Physic), Style::BattleHpNum_Stunt);
  // Empty text gives the fallback passed in, whereas a name that is no member throws.
  EXPECT_EQ(Handler::getParamAsEnum(event, 1, Style::BattleHpNum_AddHp), Style::BattleHpNum_AddHp);
  EXPECT_THROW(Handler::getParamAsEnum(event, 2, Style::BattleHpNum_Physic), std::invalid_argument);
  // With nothing to pick from, both spellings give an empty result instead of throwing.
  EXPECT_TRUE(Handler::getParamAsGameobjByType(event, 3, {}, {}, {}).empty());
  EXPECT_TRUE(Handler::getParamAsGameobjByType(event, 4, {}, {}, {}).empty());
}

TEST(SkillTimeLineEventConfig, EveryNameHasOneHandlerAndTheUnwrittenOnesNone) {
  const std::vector<std::string> names = SkillTimeLineEventConfig::getAllSkillTimeEventNames();
  std::set<std::string> seen;
  for (const std::string& name : names) {
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_NE(SkillTimeLineEventConfig::getHandlerByEventName(name), nullptr) << name;
  }
  // A wrong count ends the test here, before index 26 is read from the list.
  ASSERT_EQ(names.size(), 52u);
  EXPECT_EQ(names.front(), "NormalAttackEffEvent");
  EXPECT_EQ(names[26], "CreateBackFeatureCameraEvent");
  EXPECT_EQ(names.back(), "CreateAnimationBGEvent");
  EXPECT_TRUE(seen.contains("MoveAttackEvent"));
  EXPECT_TRUE(seen.contains("MultipleTargetHpChangedEvent"));
  // This name is described, so its parameters can be counted below, but it has no handler: the
  // list leaves it out and the lookup gives null.
  EXPECT_FALSE(seen.contains("ChangeSkillBGColorEvent"));
  EXPECT_EQ(SkillTimeLineEventConfig::getHandlerByEventName("ChangeSkillBGColorEvent"), nullptr);

  // Every handled name, and the one without a handler, is described for authoring.
  for (const std::string& name : names) {
    const SkillTimeLineEvent made = SkillTimeLineEventConfig::createSkillTimeLineEventByName(name);
    EXPECT_EQ(std::ssize(made.m_params),
              SkillTimeLineEventConfig::getNumSkillTimeEventParamsByName(name))
        << name;
  }
  EXPECT_EQ(SkillTimeLineEventConfig::getNumSkillTimeEventParamsByName("BulletEvent"), 24);
  EXPECT_EQ(SkillTimeLineEventConfig::getNumSkillTimeEventParamsByName("ChangeSkillBGColorEvent"),
            4);
  EXPECT_EQ(SkillTimeLineEventConfig::getSkillTimeEventParamDesc("BlackScreenEvent", 0),
            "\"Duation\", float");
  EXPECT_THROW(SkillTimeLineEventConfig::getNumSkillTimeEventParamsByName("NoSuchEvent"),
               std::invalid_argument);
}

TEST(MultipleTargetHpChangedEvent, TheSharesOfABlowAddUpToIt) {
  struct Case {
    int total;
    std::string shares;
    std::vector<int> parts;
  };
  // The parts fit shares that are rounded up and held to what is left. A quarter of 5 is 1.25, so
  // the first two take 2 each, the third the last 1 and the fourth nothing.
  const Case cases[] = {
      {7, "0_50,0.5_50", {4, 3}},
      {10, "0_30,0.2_30,0.4_40", {3, 3, 4}},
      {5, "0_25,0.15_25,0.3_25,0.45_25", {2, 2, 1, 0}},
      {9, "0_50,nonsense,0.3_50", {5, 4}},  // An entry without '_' is left out.
      {0, "0_100", {0}},
      {6, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PartOfBlow(c.total, c.shares), c.parts) << c.shares;
}

}  // namespace
}  // namespace thornvale
