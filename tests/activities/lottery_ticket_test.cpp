/*
 * Checks the lottery ticket module's board and red count as server replies arrive, and that the
 * ticket's icon differs from the skin coin's. Bean() builds a board and Arrives() dispatches it as
 * a data reply; the module keeps the board, and later pay and use replies act on it. The red count
 * is read from that board and from the number of tickets the player holds.
 */
#include "protos/lottery_ticket.h"
#include "activities/lottery/lottery_ticket_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "services/resources/resource_service_extension.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/common/asset_icons.h"

namespace thornvale {
namespace {

constexpr int kGroup = 3601;
constexpr int kTicket = 43040036;

class LotteryTicketTest : public UiTest {
 protected:
  LotteryTicketTest() {
    // One draw costs five of item 43040036, so 4 held are too few and 5 are enough.
    ReplaceTable<LotteryTicket_Data>("groupId,OnceCost,enterIcon", {"3601,1_43040036_5,🎟️"});
    StartDataModules();
    draw = GameApp::Resolve<LotteryTicketDataModule>();
  }

  static Ref<protos::LotteryTicketBean> Bean(int group, bool paid, bool shared) {
    const auto bean = MakeRef<protos::LotteryTicketBean>();
    bean->groupId = group;
    bean->isCost = paid;
    bean->isShare = shared;
    return bean;
  }
  static void Arrives(const Ref<protos::LotteryTicketBean>& bean) {
    protos::TryGetLotteryTicketData_S reply;
    reply.ticketbean = bean;
    EventSystem::Instance().Dispatch(protos::TryGetLotteryTicketData_C::kId,
                                     NetResponsePackage::Of(reply));
  }

  Ref<LotteryTicketDataModule> draw;
};

// The red count: a board to pay for or one paid, unless the server says it was shared.
TEST_F(LotteryTicketTest, TheRedCountFollowsTheTicketsHeldAndThePaidBoard) {
  // No board has arrived yet, so there is nothing to count.
  EXPECT_EQ(draw->GetRed("", 0), 0);
  // A paid board is red with no tickets left, since its cost is already met; a shared one is not,
  // though 9 are held.
  const struct {
    int held;
    bool paid, shared;
    int red;
  } cases[] = {{4, false, false, 0},
               {5, false, false, 1},
               {0, true, false, 1},
               {9, true, true, 0},
               {9, false, true, 0}};
  for (const auto& step : cases) {
    Injected<IItemDataModule>()->setItemNumById(kTicket, step.held);
    Arrives(Bean(kGroup, step.paid, step.shared));
    EXPECT_EQ(draw->GetRed("", 0), step.red) << step.held << step.paid << step.shared;
    EXPECT_EQ(draw->GetPayGiftNum(0, 0), step.held);
  }
  EXPECT_EQ(draw->EnterIcon(0), "🎟️");
}

// A paid reply marks the board; a use reply of a group without a row leaves the board as it was.
TEST_F(LotteryTicketTest, RepliesTakeTheBoardOnlyForAConfiguredGroup) {
  Arrives(Bean(kGroup, false, false));
  // The pointer is kept to tell a board changed in place from one replaced.
  const auto held = draw->GetTicketBean(0);
  protos::TryLotteryTicketCost_S paid;
  paid.groupId = kGroup;
  EventSystem::Instance().Dispatch(protos::TryLotteryTicketCost_C::kId,
                                   NetResponsePackage::Of(paid));
  EXPECT_TRUE(held->isCost);

  protos::TryLotteryTicketUse_S stray;
  // Group 77 has no row in the table, so the reply is dropped with one logged error, and the board
  // stays the same object.
  stray.groupId = 77;
  stray.ticketbean = Bean(77, true, false);
  EventSystem::Instance().Dispatch(protos::TryLotteryTicketUse_C::kId,
                                   NetResponsePackage::Of(stray));
  EXPECT_EQ(draw->GetTicketBean(5), held);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with(
      "LotteryTicketDataModule.handleEvent() ticketData is null, groupId=77"));
  // The error was expected; it is taken out of the list before the steps that follow.
  errors.clear();

  EventSystem::Instance().Dispatch(protos::TryLotteryTicketUse_C::kId,
                                   NetResponsePackage{.ErrorCode = 1103});
  EXPECT_EQ(draw->GetTicketBean(0), held);

  protos::TryLotteryTicketUse_S opened;
  opened.groupId = kGroup;
  opened.ticketbean = Bean(kGroup, true, false);
  // A use reply for the configured group brings a board of its own, and the module then reports
  // that board's grids.
  opened.ticketbean->getGrids = {2};
  EventSystem::Instance().Dispatch(protos::TryLotteryTicketUse_C::kId,
                                   NetResponsePackage::Of(opened));
  EXPECT_EQ(draw->GetTicketBean(0)->getGrids, std::vector<int>{2});
  EXPECT_EQ(LotteryTicketDataModule::PayGiftKey(12, 0), "LotteryTicketView_PayGift_12_0");
}

// The lucky draw's tickets and the skin shop's coins are two currencies, and must not look alike
// wherever either is counted.
using LotteryTicketArtTest = UiTest;

TEST_F(LotteryTicketArtTest, TheTicketLooksUnlikeTheSkinCoin) {
  constexpr int kSkinCoin = 43040006;
  // Pixels are compared, not icon names, so two names for one picture would still fail. A missing
  // sprite fails here and yields no bytes.
  const auto picture = [](int item) {
    const std::string icon = UIUtil::GetItemIcon({AssetsType::Item, item, 1});
    const Ref<Sprite> sprite = ResourceServiceExtension::LoadSprite(icon);
    EXPECT_TRUE(sprite) << icon;
    return sprite ? sprite->texture->Pixels().EncodePng() : std::vector<uint8_t>();
  };
  const std::vector<uint8_t> ticket = picture(kTicket);
  EXPECT_FALSE(ticket.empty());
  EXPECT_NE(ticket, picture(kSkinCoin));
}

}  // namespace
}  // namespace thornvale
