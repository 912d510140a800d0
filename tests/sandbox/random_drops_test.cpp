#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "protos/map_objects.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/server.h"
#include "tests/support/island.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

using Cell = engine::Vec2i;

constexpr int kCollectable = 860003;
constexpr int kDropped = 860004;
constexpr int kCollectionType = 1;
// Past both clocks, the collection's of twenty minutes and the drop's of thirty.
constexpr int64_t kPastBothClocks = 31 * 60 * 1000;

struct Landing {
  const char* where;
  Cell cell;
  bool lands;
};
// The client saw each of these free when it asked, as it does, and the island changed since.
constexpr Landing kLandings[] = {
    {"open grass", thornvale::island::kMeadow, true},
    {"a cell that the cottage covers", thornvale::island::kCottage, false},
    {"the pond", thornvale::island::kPond, false}};

// A sandbox whose clock the test moves on past the next drops.
class RandomDropsSandbox : public ::testing::Test {
 protected:
  int64_t now = 1'700'000'000'000;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [this] { return now; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};

  // The clocks start at the login, as the client hears them.
  void SetUp() override {
    client.LogIn();
    client.Ask(protos::GetRandomDropTime_C{});
  }

  int Owned(int cid) {
    int owned = 0;
    server.Inspect(client.uid, [&](Player& player) {
      owned = static_cast<int>(BuildingsOfKind(player, cid).size());
    });
    return owned;
  }
  // Asks for `save` of `kind` on each landing, past both clocks: what the island holds after
  // grows by one where it lands, and `heard` checks the reply, told whether it landed.
  template <class Reply, class Request>
  void DropOnEachLanding(int kind, Request save, const auto& heard) {
    for (const Landing& landing : kLandings) {
      SCOPED_TRACE(landing.where);
      now += kPastBothClocks;
      const int owned = Owned(kind);
      save.x = landing.cell.x;
      save.y = landing.cell.y;
      save.buildingCid = kind;
      save.isSave = true;
      const auto response = client.Ask(save);
      ASSERT_EQ(response->state, 0);
      heard(*ReplyOf<Reply>(response), landing.lands);
      EXPECT_EQ(Owned(kind), owned + (landing.lands ? 1 : 0));
    }
  }
};

// A collectable lands only where the server sees that it may stand; elsewhere nothing is put down,
// nothing is refused, and the next one comes on its clock.
TEST_F(RandomDropsSandbox, ACollectableLandsOnlyOnACellThatIsStillFree) {
  protos::CanSaveCollectionToDB_C save;
  save.dropType = kCollectionType;
  DropOnEachLanding<protos::CanSaveCollectionToDB_S>(
      kCollectable, save, [this](const protos::CanSaveCollectionToDB_S& reply, bool lands) {
        EXPECT_EQ(reply.isRefresh, lands);
        EXPECT_GT(reply.dropTime, now) << "the next one's clock";
      });
}

TEST_F(RandomDropsSandbox, ADroppedBuildingLandsOnlyOnACellThatIsStillFree) {
  DropOnEachLanding<protos::CanSaveToDB_S>(
      kDropped, protos::CanSaveToDB_C{},
      [](const protos::CanSaveToDB_S& reply, bool lands) { EXPECT_EQ(reply.isSave, lands); });
}

}  // namespace
}  // namespace sandbox
