/*
 * Saves guide progress over the wire and reads it back from the reply to the next login, for a new
 * account and for a player whose record has no guide progress. Progress maps a group to its last
 * index, where -1 marks a group that is over.
 */
#include <gtest/gtest.h>

#include "protos/guide.h"
#include "protos/login.h"
#include "sandbox/guide.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

using Progress = std::map<std::string, int>;

class GuideSandbox : public ::testing::Test, protected WiredSandbox {
 protected:
  Progress LogInAndReadProgress() {
    const auto response = client.LogIn();
    const auto reply = ReplyOf<protos::Login_S>(response);
    Progress progress;
    const Ref<protos::GuideData>& data = reply->loginResponseData->GuideData;
    // Keys and values come as two parallel lists, paired by position.
    for (int i = 0; i < data->size; ++i) progress[data->key.at(i)] = data->value.at(i);
    return progress;
  }
  int Save(const std::string& group, int index) {
    protos::GuideBeginner_C request;
    request.guide_group = group;
    request.guide_index = index;
    return client.Ask(request)->state;
  }
};

TEST_F(GuideSandbox, ANewAccountMeetsTheBeginnerGuideAndKeepsWhatItSaves) {
  EXPECT_EQ(LogInAndReadProgress(), Progress{});
  EXPECT_EQ(Save("initguide", 1004), 0);
  EXPECT_EQ(Save("harbour", 7), 0);
  EXPECT_EQ(LogInAndReadProgress(), (Progress{{"harbour", 7}, {"initguide", 1004}}));
  // A group that is over stays over, whatever a late save says.
  EXPECT_EQ(Save("initguide", -1), 0);
  // The late save is answered with 0 yet dropped, so the index stays -1 instead of going back to
  // 1002.
  EXPECT_EQ(Save("initguide", 1002), 0);
  EXPECT_EQ(LogInAndReadProgress(), (Progress{{"harbour", 7}, {"initguide", -1}}));
  EXPECT_NE(Save("", 3), 0);
}

TEST_F(GuideSandbox, APlayerSavedBeforeGuidesWereKeptIsPastTheBeginnerGuide) {
  client.LogIn();
  // An empty record stands for the older save, and the next login reports its beginner guide as
  // over.
  server.Arrange(client.uid, [](Player& player) { player.Part<GuideProgress>() = {}; });
  EXPECT_EQ(LogInAndReadProgress(), (Progress{{"initguide", -1}}));
  // Puts the same player where a new account starts, with no progress reported.
  server.Arrange(client.uid, MeetBeginnerGuide);
  EXPECT_EQ(LogInAndReadProgress(), Progress{});
}

}  // namespace
}  // namespace sandbox
