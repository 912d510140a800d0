/*
 * Plays through the offer of a present for items the player lacks, from its first showing to its
 * purchase, and checks the pictures and tips in its small cells. The first journey raises the
 * offer through the shop mall module and pays in the store sheet. The second puts its own rows in
 * two tables, then opens the view directly by gift id. It opens one present after another in a
 * single run, because what one leaves in the cells could show in the next.
 */
#include "activities/gifts/new_present.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "protos/purchase.h"
#include "tables/ItemsSpecial.h"
#include "tables/ShopMall.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kPresent[] = "NewPresentView";
constexpr int kCorn = 1002;
constexpr int kPresentCorn = 20;

class NewPresentJourney : public Journey {
 protected:
  // As a ship order that lacks corn does when it closes.
  void LackCorn() {
    // The order lacks 16 corn while the present holds 20, so the amounts checked later are the
    // present's own and not the size of the lack.
    PresentNeedItems need{.type = NewPresentType::ShipOrder};
    need.items[kCorn] = 16;
    Injected<IShopMallDataModule>()->OpenNewPresentGift(need);
    // Gives the view time to open, so that a check made right after the call means something even
    // when it expects no present.
    player.Wait(1);
  }
};

TEST_F(NewPresentJourney, APresentForWhatIsLackingIsSoldOnceAndNotOfferedAgainAfterARestart) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  LackCorn();
  ASSERT_TRUE(player.Sees(kPresent));
  player.Shot("new present");
  EXPECT_EQ(player.Reads("NewPresentView/targetText"), "$1.99");
  EXPECT_EQ(player.Reads("NewPresentView/DisText"), "60%");
  EXPECT_EQ(player.Reads("NewPresentView/Content/*/num"), "x20");
  EXPECT_TRUE(player.Sees("NewPresentView/Reward2"));
  EXPECT_FALSE(player.Sees("NewPresentView/Reward3"));
  EXPECT_TRUE(player.Sees("NewPresentView/CoolDown"));

  // Closed and offered again within its hour, it shows the same offer still running.
  player.Tap("NewPresentView/CloseBtn");
  player.Wait(60);
  LackCorn();
  ASSERT_TRUE(player.Sees(kPresent));

  // Read just before paying, so the check on the stock doesn't depend on what the player started
  // with.
  const int corn = server.Stock(kCorn);
  player.Tap("NewPresentView/buybtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Stock(kCorn), corn + kPresentCorn);
  EXPECT_FALSE(player.Sees(kPresent));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  LackCorn();
  // Little more than two minutes of waiting separate this from the first offer, well within its
  // hour, so it is the purchase that keeps the present away.
  EXPECT_FALSE(player.Sees(kPresent));
}

// Two presents whose small cells hold every kind of reward but the plain ones, the second drawn in
// the cells that the first left behind.
class NewPresentKindsJourney : public NewPresentJourney {
 protected:
  static constexpr int kEveryKind = 1398;
  static constexpr int kBuildingAndSpecial = 1399;
  void SetUp() override {
    // Corn comes first in both rows, and the entries after it fill the cells from 1. In row 1398,
    // 2_850007_1 lands in cell 1 as the fence and 9_1_5 in cell 5, with the icon of row 1 in the
    // table below.
    ReplaceTable<ShopMall_Purchase>(
        "ID,name,price,reward,Discount,PayType,GiftBg,CoolDown",
        {"1398,new_present_corn,1.99,1_1002_20|2_850007_1|3_23003_1|5_3_1|6_3_1|9_1_5,60,inapp,"
         "PresentCorn,3600",
         "1399,new_present_corn,1.99,1_1002_20|9_1_5|2_850001_1,60,inapp,PresentCorn,3600"});
    ReplaceTable<ItemsSpecial_Data>("id,name,icon", {"1,head_cow,🎟️"});
    NewPresentJourney::SetUp();
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  void OpenPresent(int giftId) {
    OpenView(kPresent, NewPresentParams{.GiftId = giftId, .Btype = 2});
    player.WaitFor(kPresent);
    player.Wait(0.5);
  }
  static std::string Cell(int index) {
    return std::string(kPresent) + "/Reward" + std::to_string(index);
  }
  // The tip that pressing the cell shows, or nothing.
  std::optional<std::string> TipWhilePressed(const std::string& cell) {
    // The title is copied while the press lasts; the lift and the second wait let the tip go
    // before the next cell is tried.
    player.Press(cell);
    player.Wait(0.3);
    std::optional<std::string> title;
    if (player.Sees("TipCommon")) title = player.Reads("TipCommon/Bg/TitleRoot/Title");
    player.Lift();
    player.Wait(0.3);
    return title;
  }
  std::string IconOf(const std::string& cell) {
    const auto icon = player.Find(cell + "/Icon")->Get<Image>();
    // An empty name contains none of the expected parts, so a cell without a sprite fails its
    // case.
    return icon->sprite ? icon->sprite->name : "";
  }
  bool HoldsModel(const std::string& cell) { return player.Find(cell + "/Icon")->ChildCount() > 0; }
};

TEST_F(NewPresentKindsJourney, EachKindOfRewardShowsItsOwnPictureAndTip) {
  struct Case {
    int cell;
    std::string icon;  // A part of the sprite's name.
    std::optional<std::string> tip;
  };
  OpenPresent(kEveryKind);
  player.Shot("every kind of reward");
  for (const Case& test :
       {Case{1, "fence", "Picket Fence"}, Case{2, "nettle_body1", "Nettle"}, Case{3, "🐔", "Hen"},
        Case{4, "headframe_flower", "Flower frame"}, Case{5, "🎟", std::nullopt}}) {
    EXPECT_NE(IconOf(Cell(test.cell)).find(test.icon), std::string::npos)
        << test.cell << ": " << IconOf(Cell(test.cell));
    EXPECT_EQ(TipWhilePressed(Cell(test.cell)), test.tip) << test.cell;
    EXPECT_FALSE(HoldsModel(Cell(test.cell))) << test.cell;
  }

  // The same cells, drawn again: the fence's tip goes with it, and a building comes as its model.
  player.Tap(std::string(kPresent) + "/CloseBtn");
  player.WaitUntilGone(kPresent);
  OpenPresent(kBuildingAndSpecial);
  player.Shot("a building and a special");
  // Cell 1 held the fence before and holds 9_1_5 now, so a tip left over would read Picket Fence
  // here.
  EXPECT_EQ(TipWhilePressed(Cell(1)), std::nullopt);
  EXPECT_TRUE(HoldsModel(Cell(2)));
  EXPECT_EQ(TipWhilePressed(Cell(2)), "Flower Bed");
  player.Tap(std::string(kPresent) + "/CloseBtn");
  player.WaitUntilGone(kPresent);
  OpenPresent(kEveryKind);
  EXPECT_FALSE(HoldsModel(Cell(2))) << "the building's model stays behind";
}

}  // namespace
}  // namespace thornvale
