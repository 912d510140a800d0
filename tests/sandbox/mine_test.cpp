/*
 * Digs a mine over the wire. The fixture creates the first layer and keeps the cells from the
 * reply; a test marks some of them as opened and sends the whole list back, as each save repeats
 * every mark made so far. The server must work out which marks are new, charge a pickaxe for a dug
 * cell, pay its dust once, and refuse the save if a cell is out of reach or opened without being
 * paid for.
 */
#include <gtest/gtest.h>

#include "protos/item.h"
#include "protos/mine.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPickax = 10;
constexpr int kDust = 11;
constexpr int kBomb = 43014001;

using Cells = std::vector<Ref<protos::MineGridData>>;

class MineSandbox : public testing::Test, protected WiredSandbox {
 protected:
  MineSandbox() {
    client.LogIn();
    protos::createNewMine_C create;
    create.layer = 1;
    const auto reply = client.Ask(create);
    EXPECT_EQ(reply->state, 0);
    cells = ReplyOf<protos::createNewMine_S>(reply)->mineData->mineGridDates;
  }

  Ref<protos::MineGridData> At(int x, int y) const {
    for (const auto& cell : cells)
      if (cell->x == x && cell->y == y) return cell;
    return nullptr;
  }
  int Balance(int currency) {
    int balance = 0;
    server.Inspect(client.uid,
                   [&](Player& player) { balance = sandbox::Balance(player, currency); });
    return balance;
  }
  int Save() {
    protos::saveProgress_C save;
    save.mineGridDates = cells;
    return client.Ask(save)->state;
  }
  // Changes the cell inside the kept list, so the mark goes out with every later save until a test
  // takes it back.
  void Open(int x, int y, bool dug) {
    At(x, y)->mineGridTapStatus = 2;
    At(x, y)->isConsumeCurrency = dug;
  }

  // The client's view of the layer. A refused save does not undo the marks made here.
  Cells cells;
};

TEST_F(MineSandbox, ADugCellIsChargedAndPaysItsDustOnceThoughEverySaveRepeatsItsMark) {
  ASSERT_EQ(cells.size(), 35u);
  EXPECT_TRUE(At(2, 0)->isExistRole);
  const auto cell = At(2, 1);
  const bool holdsDust = cell->assets && cell->assets->assetsType == 0 && cell->assets->id == kDust;
  // A cell can hold dust in two places, its own value and an asset of that currency; the expected
  // pay is their sum.
  const int dust = cell->dustValue + (holdsDust ? cell->assets->count : 0);
  Open(2, 1, true);
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(Save(), 0);
  // One pickaxe of the twenty is gone after two saves, so the repeated mark was not charged again.
  EXPECT_EQ(Balance(kPickax), 19);
  EXPECT_EQ(Balance(kDust), dust);
}

TEST_F(MineSandbox, ACellOutOfReachOrOpenedForFreeIsRefusedAndChangesNothing) {
  // Far from the entrance at 2, 0, with nothing opened on the way, so even a paid dig is refused.
  Open(0, 6, true);
  EXPECT_EQ(Save(), kBadRequest);
  Open(0, 6, false);
  // Takes the mark back, so that the next refusal can only be due to the cell at 1, 0, which is
  // beside the entrance but not paid for.
  At(0, 6)->mineGridTapStatus = 0;
  Open(1, 0, false);
  EXPECT_EQ(Save(), kBadRequest);
  EXPECT_EQ(Balance(kPickax), 20);
}

TEST_F(MineSandbox, ASpentBombLetsTheNextSaveOpenItsCellsWithoutPickaxes) {
  protos::AddOrRmItem_C give;
  give.isAdd = true;
  const auto bomb = give.item.emplace_back(MakeRef<protos::Item>());
  bomb->cid = kBomb;
  bomb->num = 1;
  ASSERT_EQ(client.Ask(give)->state, 0);
  // Removing the bomb through the same request is what spends it and allows the next save its free
  // cells.
  give.isAdd = false;
  ASSERT_EQ(client.Ask(give)->state, 0);
  Open(1, 0, false);
  Open(3, 0, false);
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(Balance(kPickax), 20);
  // The bomb is used up by then.
  Open(2, 1, false);
  EXPECT_EQ(Save(), kBadRequest);
}

// What a new layer offers to dig beside the entrance is never stone, which no save may open.
TEST_F(MineSandbox, NoLayerOffersAStoneToDig) {
  constexpr int kLayers = 40;
  // Each pass checks the layer in hand before asking for a new one, so the first to be checked is
  // the fixture's own.
  for (int layer = 0; layer < kLayers; ++layer) {
    for (const auto& cell : cells) {
      EXPECT_FALSE(cell->mineGridStatus == 5 && cell->mineGridTapStatus != 0)
          << "layer " << layer << " offers the stone at " << cell->x << " " << cell->y;
    }
    const auto reply = client.Ask(protos::resetCurMine_C());
    ASSERT_EQ(reply->state, 0);
    cells = ReplyOf<protos::resetCurMine_S>(reply)->mineData->mineGridDates;
  }
}

TEST_F(MineSandbox, AnotherRunWaitsForTheEndAndForAFullStock) {
  protos::createNewMine_C create;
  create.layer = 1;
  EXPECT_EQ(client.Ask(create)->state, kBadRequest);
  // This dig leaves 19 pickaxes of 20, which is why the create after the end is refused for want
  // of currency.
  Open(2, 1, true);
  protos::endProgress_C end;
  end.mineGridDates = cells;
  EXPECT_EQ(client.Ask(end)->state, 0);
  EXPECT_EQ(client.Ask(create)->state, kNotEnoughCurrency);
  create.layer = 2;
  // The stock is still short here, so the lock is judged before the price.
  EXPECT_EQ(client.Ask(create)->state, kLocked);
}

}  // namespace
}  // namespace sandbox
