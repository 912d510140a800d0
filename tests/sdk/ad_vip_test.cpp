/*
 * Tests the ad card's data module and its offer page against a small replaced table, with server
 * replies dispatched as events instead of fetched. Frames are run after requests and after views
 * are opened or closed, so that the UI has caught up before it is checked.
 */
#include "sdk/ads/ad_vip_data_module.h"

#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/month_card.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/views/advip_view.h"
#include "tables/MonthlyPass.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class AdVipTest : public UiTest {
 protected:
  AdVipTest() {
    ReplaceTable<MonthlyPass_Data>("Id,Type,PurchaseId,DurationDays", {"7,6,999999,7"});
    StartDataModules();
  }
};

TEST_F(AdVipTest, ACardWhoseStoreRowIsGoneCanBeAskedForAgain) {
  const auto vip = GameApp::Resolve<IADVIPImp>();
  // The second round is the point: a first request that ended in the popup must not leave the
  // module waiting, or the popup would not come again.
  for (int asked = 0; asked < 2; ++asked) {
    vip->ReqBuyMonthCard(MonthlyPass_Data::Get(ADVIPDataModule::kSevenDayOffer), {});
    Frames();
    EXPECT_TRUE(Game::UI()->IsOpened("PopupTipOneBtn"));
    BaseUIView::CloseView("PopupTipOneBtn");
    Frames();
  }
}

TEST_F(AdVipTest, TheNextPlayerDoesNotInheritTheLastOnesCard) {
  // The server's list of cards, as the login and the card request bring it.
  const auto listCards = [](bool withCard) {
    protos::GetMonthCardData_S reply;
    if (withCard) {
      const auto card = MakeRef<protos::MonthCardData>();
      card->monthCardType = ADVIPDataModule::kCardType;
      card->day = 7;
      reply.monthCardData.push_back(card);
    }
    // The reply is dispatched under the request's id, the one its listeners are registered for.
    EventSystem::Instance().Dispatch(protos::GetMonthCardData_C::kId,
                                     NetResponsePackage::Of(reply));
  };
  const auto vip = GameApp::Resolve<ADVIPDataModule>();
  listCards(true);
  // Without this check the last expectation would also pass if the card had never been taken in.
  ASSERT_TRUE(vip->isADVIP());
  vip->ClearAllData(false);
  // An empty list brings no card to overwrite the old one, so the clearing has to have removed it.
  listCards(false);
  EXPECT_FALSE(vip->isADVIP());
}

// Only a page that interrupted an ad that allows it may go on to that ad.
TEST_F(AdVipTest, TheOfferPageGoesOnToAnAdOnlyForARequestThatAllowsIt) {
  ReplaceTable<MonthlyPass_Data>("Id,Type,PurchaseId,DurationDays", {"7,6,101,7"});
  const struct {
    const char* opened;
    Payload arg;
    bool continues;
  } cases[] = {
      {"by an ad", AdData{}, true},
      {"by an ad that does not allow it", AdData{.isShowContinue = false}, false},
      {"for itself", Payload(), false},
  };
  for (const auto& page : cases) {
    OpenView("ADVIPView", page.arg);
    Frames();
    const auto view = FindOpenView<ADVIPView>();
    ASSERT_TRUE(view) << page.opened;
    EXPECT_EQ(view->Find("continueButton")->ActiveSelf(), page.continues) << page.opened;
    // The page is closed before the next case, so that FindOpenView cannot return the one opened
    // with the previous argument.
    BaseUIView::CloseView("ADVIPView");
    Frames();
  }
}

}  // namespace
}  // namespace thornvale
