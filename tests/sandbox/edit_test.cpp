#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

// Two by two each, on a new player's island.
constexpr int kCabin = 830101;
constexpr int kBrambleDen = 871001;
constexpr int kCoop = 818101;

using Cell = engine::Vec2i;

class EditSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override { client.LogIn(); }

  Building Only(int cid) {
    return Look([cid](Player& player) { return BuildingsOfKind(player, cid).front(); });
  }
  Cell CellOf(int cid) {
    const Building building = Only(cid);
    return {building->x, building->y};
  }

  struct Move {
    int cid;
    Cell to;
  };
  int Send(std::initializer_list<Move> moves) {
    protos::BuildMoreBuilding_C batch;
    for (const Move& move : moves) {
      const auto info = batch.infos.emplace_back(engine::MakeRef<protos::batchBuildInfo>());
      info->sid = Only(move.cid)->sid;
      info->options = 2;
      info->x = move.to.x;
      info->y = move.to.y;
    }
    return client.Ask(batch)->state;
  }
};

// The server keeps the layout: a building set down on any cell of another is refused with its
// batch, whatever cells the client sent.
TEST_F(EditSandbox, RefusesABuildingSetDownOnAnother) {
  const Cell cabin = CellOf(kCabin);
  const Cell den = CellOf(kBrambleDen);
  for (const Cell onTheDen :
       {den, Cell{den.x + 1, den.y + 1}, Cell{den.x - 1, den.y - 1}, Cell{den.x + 1, den.y - 1}}) {
    EXPECT_EQ(Send({{kCabin, onTheDen}}), kBadRequest) << onTheDen.x << "," << onTheDen.y;
  }
  EXPECT_EQ(CellOf(kCabin), cabin);

  // Right behind the den, touching it, is free ground.
  const Cell behind{den.x + 1, den.y + 2};
  EXPECT_EQ(Send({{kCabin, behind}}), 0);
  EXPECT_EQ(CellOf(kCabin), behind);
}

// Tested once the whole batch stands: two buildings may trade places in one save.
TEST_F(EditSandbox, TwoBuildingsMayTradePlacesInOneBatch) {
  const Cell cabin = CellOf(kCabin);
  const Cell coop = CellOf(kCoop);
  EXPECT_EQ(Send({{kCabin, coop}, {kCoop, cabin}}), 0);
  EXPECT_EQ(CellOf(kCabin), coop);
  EXPECT_EQ(CellOf(kCoop), cabin);
}

}  // namespace
}  // namespace sandbox
