/*
 * Checks how drop rates and their extras, written as item:percent pairs joined by bars, become the
 * figures on a hero's card. The fixture builds bare rows for FillDropRows to fill and reads their
 * texts back, while a table of cases asks DropChance for single items.
 */
#include "heroes/hero_card.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tables/Character.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kClover = 43013039;
constexpr int kSunflower = 43013040;

class HeroCardTest : public UiTest {
 protected:
  HeroCardTest() {
    // Three rows for two items, so that one is left over. The names of the children matter, since
    // the text is found by the name handed to FillDropRows.
    for (int row = 0; row < 3; ++row) {
      const Handle<Node> drop = Node::CreateRect("Drop" + std::to_string(row));
      Node::CreateRect("SeedImage", drop)->Add<Image>();
      Node::CreateRect("DropRateText", drop)->Add<Text>();
      rows.push_back(drop);
    }
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const Handle<Node>& row : rows)
      texts.push_back(row->Find<Text>("DropRateText")->GetText());
    return texts;
  }

  std::vector<Handle<Node>> rows;
};

// The rows follow the hero's own rates; an extra raises a row's figure but not its place.
TEST_F(HeroCardTest, DropRowsRankTheHerosOwnRatesAndShowEachWithItsExtra) {
  Character_PropertyData property;
  property.Guarant = std::to_string(kClover) + ":5|" + std::to_string(kSunflower) + ":10";
  property.ExtraDropProb = std::to_string(kClover) + ":8";
  HeroCard::FillDropRows(rows, property, "DropRateText");
  // Sunflower's own 10 ranks above Clover's 5, so Clover stays second although it shows 5 + 8 =
  // 13. The row left over gets an empty text.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"10%", "13%", ""}));
}

struct Chance {
  const char* rates;
  const char* extras;
  int item;
  int percent;
};

class HeroDropChance : public testing::TestWithParam<Chance> {};

TEST_P(HeroDropChance, IsTheOwnRateAndTheExtraOfTheItem) {
  Character_PropertyData property;
  property.Guarant = GetParam().rates;
  property.ExtraDropProb = GetParam().extras;
  EXPECT_EQ(HeroCard::DropChance(property, GetParam().item), GetParam().percent);
}

// Item 5001 adds up to 10 + 5 = 15, and 5002 has no extra and stays at 4. An item in neither list
// gives 0.
INSTANTIATE_TEST_SUITE_P(Items, HeroDropChance,
                         testing::Values(Chance{"5001:10|5002:4", "5001:5", 5001, 15},
                                         Chance{"5001:10|5002:4", "5001:5", 5002, 4},
                                         // Found only as an extra: a row kept from another hero.
                                         Chance{"5001:10", "5001:5|5002:50", 5002, 50},
                                         Chance{"5001:10", "", 5003, 0}));

}  // namespace
}  // namespace thornvale
