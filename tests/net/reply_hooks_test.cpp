/*
 * Checks which hooks a reply id and stage call, and in what order. The hooks append their names to
 * the shared list heard, so a test reads off both the calls and their order. SetUp empties that
 * list before each test, since it outlives the fixture, and Run hands over a new response that the
 * hooks ignore.
 */
#include "net/reply_hooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protos/envelope.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stage = ReplyHooks::Stage;

std::vector<std::string> heard;

void First(const Ref<protos::Common_response_S>&) { heard.push_back("first"); }
void Second(const Ref<protos::Common_response_S>&) { heard.push_back("second"); }
void Third(const Ref<protos::Common_response_S>&) { heard.push_back("third"); }

class ReplyHooksTest : public testing::Test {
 protected:
  void SetUp() override { heard.clear(); }

  bool Run(int replyId, Stage stage) {
    return hooks.Run(replyId, stage, MakeRef<protos::Common_response_S>());
  }

  ReplyHooks hooks;
};

TEST_F(ReplyHooksTest, RunByRankAndOfOneRankInTheOrderOfTheirAdding) {
  // Added first but with rank 5, it must still come last: lower ranks run first, and the two added
  // without a rank keep the order of their adding.
  hooks.Add(7, Stage::After, &Third, 5);
  hooks.Add(7, Stage::After, &First);
  hooks.Add(7, Stage::After, &Second);

  EXPECT_TRUE(Run(7, Stage::After));
  EXPECT_THAT(heard, ElementsAre("first", "second", "third"));
}

TEST_F(ReplyHooksTest, RunOnlyForTheirOwnReplyAndStage) {
  hooks.Add(7, Stage::Before, &First);
  hooks.Add(9, Stage::Instead, &Second);

  EXPECT_FALSE(Run(7, Stage::Instead));
  EXPECT_FALSE(Run(9, Stage::Before));
  EXPECT_FALSE(Run(8, Stage::Before));
  EXPECT_THAT(heard, IsEmpty());

  EXPECT_TRUE(Run(9, Stage::Instead));
  EXPECT_THAT(heard, ElementsAre("second"));
}

}  // namespace
}  // namespace thornvale
