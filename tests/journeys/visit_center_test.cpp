#include "protos/visit.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kVisitLevel = 6;
constexpr int kLuckMoney = 55555555;
constexpr char kCenter[] = "OtherFarmMessageView";

class VisitCenterJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kVisitLevel);
    server.Give(sandbox::Items(kLuckMoney, 100));
    player.Restart();
    player.WaitUntilQuiet();
    OpenView(kCenter);
    player.WaitFor(std::string(kCenter) + "/MessageBoardScrollbar");
    player.WaitUntilQuiet();
  }
  static std::string Board(int row) {
    return std::string(kCenter) + "/MessageBoardScrollbar/Content/*[" + std::to_string(row) + "]";
  }
};

TEST_F(VisitCenterJourney, TheBoardListsTheNeighboursCommentsAndABlockedAuthorMovesToTheBlackList) {
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 2);
  EXPECT_EQ(player.Reads(Board(0) + "/myText"), "Your orchard is coming along nicely!");
  player.Shot("board");

  player.Tap(Board(1) + "/deleteBtn");
  player.WaitFor("OtherFarmConfirm/Delete");
  player.Tap("OtherFarmConfirm/Delete");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::OperationComment_C>()->type, 0);
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 1);

  player.Tap(Board(0) + "/blackBtn");
  player.WaitFor("OtherFarmBlackReport/Sure");
  player.Tap("OtherFarmBlackReport/ToogleRoot1/Toggle");
  player.Tap("OtherFarmBlackReport/Sure");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::OperationBlack_C>()->reportType, "1,");
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 0);

  player.Tap(std::string(kCenter) + "/OtherFrameToggle4");
  player.WaitFor(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/contentText");
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/myText"), "Mira");
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/contentText"),
            "Rude");
  player.Shot("blocked");
  player.Tap(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/goBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count(std::string(kCenter) + "/BlackListScrollbar/Content/*"), 0);
}

TEST_F(VisitCenterJourney, RedPacketsArePaidFromTheLuckyMoneyAndAWelcomeTextIsSaved) {
  player.Tap(std::string(kCenter) + "/package1Field");
  player.Type("10");
  player.Tap(std::string(kCenter) + "/package2Field");
  player.Type("3");
  player.Tap(std::string(kCenter) + "/Send");
  player.WaitFor("OtherFarmRedLuckyMoney/Sure");
  EXPECT_EQ(player.Reads("OtherFarmRedLuckyMoney/luckText2"), "30 lucky money in all");
  player.Tap("OtherFarmRedLuckyMoney/Sure");
  player.WaitUntilGone("OtherFarmRedLuckyMoney");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kLuckMoney), 70);
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/luckyMoneyText"), "70");

  player.Tap(std::string(kCenter) + "/package1Field");
  player.Type("0");
  player.Tap(std::string(kCenter) + "/Send");
  EXPECT_TRUE(player.SeesText("A red packet holds 1 to 9999."));

  player.Tap(std::string(kCenter) + "/reText");
  player.WaitFor("OtherFarmInputView/InputField");
  player.Tap("OtherFarmInputView/InputField");
  player.Type("Come and see the bees");
  player.Tap("OtherFarmInputView/Sure");
  player.WaitUntilGone("OtherFarmInputView");
  EXPECT_EQ(server.Only<protos::UpdateWelcomeMsg_C>()->welcomeMsg, "Come and see the bees");

  player.Tap(std::string(kCenter) + "/ForbiddenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::OperationCommentSwitch_C>()->type, 1);
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/ForbiddenText"), "Comments closed");
}

}  // namespace
}  // namespace thornvale
