#include <optional>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/container.h"
#include "core/game.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/story.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tables/Common.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kOldBakery = 842002;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kNewGiftChanceRow = 335;
constexpr int kSeenGiftChanceRow = 336;
constexpr char kView[] = "RepairBuildingView";
constexpr char kGiftCard[] = "ActivityGiftDuplicateView/ItemContent_GiftPackBiology";
constexpr Vec2i kCovesOldBakery{32, 142};

void Chances(const std::string& fresh, const std::string& seen) {
  Common_items::Get(kNewGiftChanceRow)->value = fresh;
  Common_items::Get(kSeenGiftChanceRow)->value = seen;
}

struct FakeShop : RefCounted, IShopMallDataModule {
  Ref<protos::ShopMall> Get(int) const override { return nullptr; }
  NewPresentGift GetNeedPresent(const PresentNeedItems&) const override { return {}; }
  int RecordNewPresentCoolDownTime(int, const NewPresentParams&) override { return -1; }
  void ForceCloseCoolDown() override {}
  void RepairBuildCheckBusinessGift(int) override {}
  std::optional<InstanceGiftParams> GetInstanceGiftParamsByGiftId(int) const override {
    return std::nullopt;
  }
  void OpenInstanceGiftByClick(int, int) override {}
  void OpenNewPresentGift(const PresentNeedItems&) override { ++presentsOffered; }
  void SaveInstanceGiftParamsByGiftId(int) override {}
  bool HasInstanceGiftByRepairBuilding(int cid) const override { return cid == kOldBakery; }
  std::optional<InstanceGiftParams> GetInstanceGiftParamsByBuildCid(int) const override {
    return saved;
  }
  void SaveInstanceGiftParam(const InstanceGiftParams& params) override { saved = params; }

  std::optional<InstanceGiftParams> saved;
  int presentsOffered = 0;
};

// An old bakery whose island sells a gift for its repair.
class RepairOfferJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kOldBakery, island::kMeadow.x, island::kMeadow.y);
    });
    player.EnterIsland();
    Container::Current().RegisterInstance<IShopMallDataModule>(shop);
  }

  void OpenAndClose() {
    player.Tap(island::kMeadow);
    player.WaitFor(std::string(kView) + "/BtnClose");
    player.Tap(std::string(kView) + "/BtnClose");
    player.WaitUntilGone(kView);
  }

  Ref<FakeShop> shop = MakeRef<FakeShop>();
};

TEST_F(RepairOfferJourney, ClosingWithoutAnOfferKeepsTheSavedStateAndABoughtGiftEndsTheOffers) {
  struct Case {
    const char* what;
    std::optional<InstanceGiftParams> saved;
    int presentsOffered;
  };
  const int island = Injected<IUserDataModule>()->GetSelfUser()->InstanceId;
  const InstanceGiftParams seen{.InstanceID = island, .BuildCid = kOldBakery, .Num = 3};
  InstanceGiftParams bought = seen;
  bought.HasBuy = true;
  const Case cases[] = {
      {"never offered, and the roll misses", std::nullopt, 1},
      {"offered before, and the roll misses", seen, 1},
      {"bought: nothing more at all", bought, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop->saved = c.saved;
    shop->presentsOffered = 0;
    Chances(c.saved && c.saved->HasBuy ? "99" : "-1", c.saved && c.saved->HasBuy ? "99" : "-1");
    OpenAndClose();
    ASSERT_EQ(shop->saved.has_value(), c.saved.has_value());
    if (c.saved) EXPECT_EQ(shop->saved->Num, c.saved->Num);
    EXPECT_EQ(shop->presentsOffered, c.presentsOffered);
  }
}

TEST_F(RepairOfferJourney, ASureRollOffersTheIslandsGiftOnClosing) {
  Chances("99", "99");
  OpenAndClose();
  ASSERT_TRUE(shop->saved.has_value());
  EXPECT_EQ(shop->saved->BuildCid, kOldBakery);
  EXPECT_EQ(shop->saved->Num, 1);
  EXPECT_EQ(shop->presentsOffered, 1);
}

// A buy-now confirmation that is turned down, and a repair that starts, take the popup away
// without a word of the island's gift, however sure the roll.
TEST_F(RepairOfferJourney, ARepairStartOrADeclinedBuyNowOffersNoGift) {
  struct Case {
    const char* what;
    sandbox::Asset materials[3];
    std::vector<std::string> taps;
  };
  const Case cases[] = {
      {"the buy-now confirmation is declined",
       {sandbox::Items(kPlank, 0), sandbox::Items(kNail, 0), sandbox::Diamonds(500)},
       {"expend1/bg/BtnUp", "BuyCommonItemView/closeButton"}},
      {"then the repair starts",
       {sandbox::Items(kPlank, 3), sandbox::Items(kNail, 2), sandbox::Coins(100)},
       {"repairBtnBlue"}},
  };
  Chances("99", "99");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const sandbox::Asset& asset : c.materials) server.Set(asset);
    player.Sync();
    player.OpenBy(island::kMeadow, std::string(kView) + "/BtnClose");
    for (const std::string& tap : c.taps) {
      const std::string path = tap.starts_with("Buy") ? tap : std::string(kView) + "/" + tap;
      player.WaitFor(path);
      player.Tap(path);
    }
    player.WaitUntilGone(kView);
    player.WaitUntilQuiet();
    EXPECT_FALSE(shop->saved.has_value());
    EXPECT_EQ(shop->presentsOffered, 0);
    EXPECT_FALSE(player.Sees("ActivityGiftDuplicateView"));
  }
}

// Lantern Cove's old bakery stands in ruins where the player lands, and the cove sells a gift for
// its repair: leaving the repair popup by its cross may bring up the cove's gifts.
class CoveRepairJourney : public lantern_cove::CoveJourney {
 protected:
  // The go of the lacking planks in the popup that offers to buy them.
  void AskWhereToGetPlanks() {
    const std::string buy = std::string(kView) + "/expend1/bg/BtnUp";
    player.OpenBy(kCovesOldBakery, buy);
    player.Tap(buy);
    player.WaitFor(kPlanksGo);
    player.Tap(kPlanksGo);
    player.Wait(1);
  }

  static constexpr char kPlanksGo[] = "BuyCommonItemView/itemContent/*[0]/skipbtn";
  static constexpr char kGifts[] = "ActivityGiftDuplicateView";
};

TEST_F(CoveRepairJourney, LeavingTheRepairOfTheCovesOldBakeryOffersTheCovesGifts) {
  lantern_cove::LandPastTheGreeting(player);
  Chances("99", "99");
  player.OpenBy(kCovesOldBakery, std::string(kView) + "/BtnClose");
  player.Shot("the cove's old bakery to repair");
  player.Tap(std::string(kView) + "/BtnClose");
  player.WaitUntilGone(kView);
  player.WaitFor(std::string(kGiftCard) + "/TileText");
  player.Wait(1);
  player.Shot("the cove's gifts after the repair popup");
  const auto saved = Injected<IShopMallDataModule>()->GetInstanceGiftParamsByBuildCid(kOldBakery);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->InstanceID, lantern_cove::kCove);
  EXPECT_EQ(saved->Num, 1);
  player.Back();
  player.WaitUntilGone("ActivityGiftDuplicateView");
}

// Short of planks on the cove, the go of the popup that offers them leads to the cove's supply
// chest, which holds planks. Each close of the cove's gifts starts a pause of half an hour before
// they are offered so again, and of the day's closes three are allowed; the fourth is the last.
TEST_F(CoveRepairJourney,
       LackingPlanksLeadToTheCovesSupplyChestBetweenItsPausesAndUpToItsClosesOfTheDay) {
  constexpr int kPauseSeconds = 1800;
  server.Set(sandbox::Items(kPlank, 0));
  server.Set(sandbox::Diamonds(500));
  lantern_cove::LandPastTheGreeting(player);
  Chances("-1", "-1");
  const auto offered = [this] {
    AskWhereToGetPlanks();
    const bool shown = player.Sees(kGifts);
    if (shown) {
      EXPECT_FALSE(player.Sees(kView));
      EXPECT_FALSE(player.Sees("BuyCommonItemView"));
      player.Back();
      player.WaitUntilGone(kGifts);
    }
    // Elsewhere the planks are sought where they are got: here the repair shows again.
    if (player.Sees(kView)) {
      player.Tap(std::string(kView) + "/BtnClose");
      player.WaitUntilGone(kView);
    }
    player.WaitUntilQuiet();
    return shown;
  };

  AskWhereToGetPlanks();
  player.Shot("the cove's gifts for lacking planks");
  EXPECT_TRUE(player.SeesText("Cove supply chest"));
  // No three-and-one stage is on, so neither its reward nor its end stands over the gifts.
  EXPECT_EQ(player.Reads(std::string(kGifts) + "/TitleText"), "The island's gifts");
  EXPECT_FALSE(player.Sees(std::string(kGifts) + "/Image_rewardicon"));
  EXPECT_FALSE(player.Sees(std::string(kGifts) + "/EndTimmer"));
  player.Back();
  player.WaitUntilGone(kGifts);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.All<protos::SaveRecordData_C>().back()->recordData->dataValue.substr(0, 2),
            "1|");

  EXPECT_FALSE(offered()) << "within the pause";
  for (int close = 2; close <= 4; ++close) {
    player.Wait(kPauseSeconds);
    EXPECT_TRUE(offered()) << "close " << close;
  }
  player.Wait(kPauseSeconds);
  EXPECT_FALSE(offered()) << "after the day's closes";
}

}  // namespace
}  // namespace thornvale
