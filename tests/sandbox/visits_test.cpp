/*
 * Follows the news of visitors through the server's answers: likes and comments are told until the
 * player looks at them, each cleared by requests of its own, and both return a day later. The
 * client calls the server in process, and News takes the pair out of whatever answer it is given.
 */
#include <gtest/gtest.h>

#include "protos/player_records.h"
#include "protos/visit.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kNeighboursComments = 2;
constexpr int kNeighboursLikes = 1;

// A sandbox whose clock the test moves on.
class VisitNewsSandbox : public ::testing::Test {
 protected:
  int64_t now = 1'700'000'000'000;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [this] { return now; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};

  // The news from visitors that an answer tells of, as {likes, comments}; nothing when none.
  static std::optional<std::pair<int, int>> News(const WireClient::Response& response) {
    const auto& news = response->updates ? response->updates->userVisitBean : nullptr;
    if (!news) return std::nullopt;
    return std::pair{news->likeNum, news->msgNum};
  }
  WireClient::Response AskAnything() { return client.Ask(protos::getMyVisitUserData_C{}); }
};

TEST_F(VisitNewsSandbox, TellsOfTheNeighboursUntilTheyAreSeenAndAgainTheNextDay) {
  const std::pair<int, int> all{kNeighboursLikes, kNeighboursComments};
  EXPECT_EQ(News(client.LogIn()), all);
  EXPECT_EQ(News(AskAnything()), all) << "every answer tells until the player looks";

  protos::getComment_C board;
  board.count = 10;
  client.Ask(board);
  // Opening the comment board clears the comments alone; the likes wait for the visit record
  // below.
  EXPECT_EQ(News(AskAnything()), std::pair(kNeighboursLikes, 0));
  protos::getVisitRecord_C record;
  record.count = 10;
  client.Ask(record);
  EXPECT_EQ(News(AskAnything()), std::nullopt);

  now += kDayMs;
  EXPECT_EQ(News(AskAnything()), all);
  // Going to the own island clears the likes as the record did, but only after its own answer has
  // told them. The comments stay, since the board was not opened again that day.
  protos::GetFriendMap_C ownIsland;
  ownIsland.otherUid = client.uid;
  EXPECT_EQ(News(client.Ask(ownIsland)), all) << "the likes fly in on the own island";
  EXPECT_EQ(News(AskAnything()), std::pair(0, kNeighboursComments));
}

}  // namespace
}  // namespace sandbox
