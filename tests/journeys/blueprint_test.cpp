/*
 * Drives the blueprint view through its own buttons and checks what it shows against the client's
 * item counts. The fixture stocks the server and enters the island, and each test then opens the
 * view itself. One test follows a fountain from its materials through the timed making to
 * collecting; the other moves between tabs and entries, brings in a missing blueprint and reopens
 * the view.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/widgets/image.h"
#include "player/item_data_module.h"
#include "protos/farm.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kFountainPrint = 850101;
constexpr int kBenchPrint = 850103;
constexpr int kFountain = 850201;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kFountainSeconds = 120;
constexpr char kView[] = "BluePrintView";

std::string In(const std::string& path) { return std::string(kView) + "/" + path; }

class BluePrintJourney : public Journey {
 protected:
  // The stock is set before the island is entered, so a test starts with it in place. There is
  // exactly one fountain blueprint, which the first test relies on: making one fountain leaves
  // none for a second.
  void SetUp() override {
    server.Set(sandbox::Items(kFountainPrint, 1));
    server.Set(sandbox::Items(kPlank, 5));
    server.Set(sandbox::Items(kNail, 5));
    player.EnterIsland();
  }

  void Open() {
    OpenView(kView);
    player.WaitFor(In("Create"));
    player.Wait(0.5);
  }

  // The view hides its buttons by scale, and they stay active.
  bool Shown(const std::string& name) { return player.Find(In(name))->LocalScale().x > 0; }

  // This is the client's count, not the server's, so a reply that the client failed to apply would
  // show up here.
  static int Held(int item) { return Game::DataItem()->getItemNumById(item); }
};

TEST_F(BluePrintJourney, AFountainIsMadeFromItsBlueprintAndCollectedWhenItsTimeIsUp) {
  Open();
  EXPECT_EQ(player.Reads(In("Name")), "Fountain");
  EXPECT_EQ(player.Reads(In("ownedNum")), "0");
  EXPECT_EQ(player.Reads(In("expendList/*[0]/needNum")), "5 / 2");
  EXPECT_EQ(player.Reads(In("expendList/*[1]/needNum")), "5 / 3");
  EXPECT_TRUE(Shown("Create"));
  EXPECT_FALSE(Shown("Collect"));
  player.Shot("blueprint");

  player.Tap(In("Create"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BluePrintHandle_C>(), 1);
  EXPECT_FALSE(Shown("Create"));
  EXPECT_TRUE(Shown("Creating"));
  EXPECT_TRUE(Shown("CreatingProgress"));
  EXPECT_EQ(Held(kFountainPrint), 0);
  // Five planks less the two that the first material entry asks for.
  EXPECT_EQ(Held(kPlank), 3);
  player.Wait(30);
  const int left = std::stoi(player.Reads(In("CreatingTimes")));
  // Thirty of the 120 seconds have passed, so about 90 should remain. The bounds accept 88 to 92,
  // which leaves room for the time spent on the tap and on waiting for quiet.
  EXPECT_GT(left, kFountainSeconds - 33);
  EXPECT_LT(left, kFountainSeconds - 27);
  player.Shot("creating");

  // A whole making time on top of the 30 seconds already waited puts the clock well past the end.
  player.Wait(kFountainSeconds);
  EXPECT_TRUE(Shown("Collect"));
  EXPECT_FALSE(Shown("Creating"));
  player.Tap(In("Collect"));
  player.WaitUntilQuiet();
  EXPECT_EQ(Held(kFountain), 1);
  EXPECT_EQ(player.Reads(In("ownedNum")), "1");
  // The record is gone, and with no blueprint left the making cannot start again.
  EXPECT_TRUE(Shown("Create"));
  EXPECT_FALSE(player.Find(In("Create"))->Get<Button>()->interactable);
  player.Shot("collected");
}

TEST_F(BluePrintJourney, AnotherTabShowsItsBlueprintsAndTheShownTabKeepsTheSelection) {
  Open();
  EXPECT_EQ(player.Count(In("ScrollView/Viewport/Content/*")), 2);
  player.Tap(In("ScrollView/Viewport/Content/*[1]"));
  EXPECT_EQ(player.Reads(In("Name")), "Garden Lamp");
  EXPECT_EQ(player.Reads(In("ownedNum")), "0/999");
  // The lamp's entry without an item is left out.
  EXPECT_EQ(player.Count(In("expendList/*")), 1);

  // This tab is already in front. Had the tap reset the selection to the first entry, the name
  // would read Fountain again.
  player.Tap(In("btnList/*[0]"));
  EXPECT_EQ(player.Reads(In("Name")), "Garden Lamp");
  // Each tab shows what it holds.
  const auto tabPicture = [&](int tab) {
    return player.Find(In(fmt::format("btnList/*[{}]/Icon", tab)))->Get<Image>()->sprite;
  };
  EXPECT_NE(tabPicture(0), tabPicture(1));

  player.Tap(In("btnList/*[1]"));
  EXPECT_EQ(player.Count(In("ScrollView/Viewport/Content/*")), 1);
  EXPECT_EQ(player.Reads(In("Name")), "Bench");
  EXPECT_FALSE(player.Find(In("Create"))->Get<Button>()->interactable);
  player.Shot("benches");

  // The fixture gives no bench blueprint, which is why the button was disabled above. The sync
  // comes before the entry is tapped again, so the button is judged with the new blueprint in
  // stock.
  server.Set(sandbox::Items(kBenchPrint, 1));
  player.Sync();
  player.Tap(In("ScrollView/Viewport/Content/*[0]"));
  EXPECT_TRUE(player.Find(In("Create"))->Get<Button>()->interactable);

  // Opened again, it shows the tab it was left on.
  player.Tap(In("closeBtn"));
  player.WaitUntilGone(kView);
  Open();
  EXPECT_EQ(player.Count(In("ScrollView/Viewport/Content/*")), 1);
  EXPECT_EQ(player.Reads(In("Name")), "Bench");
}

}  // namespace
}  // namespace thornvale
