/*
 * Checks the tree of red dot counts, the badge that draws a count, and the number of free shop
 * offers. In the tree tests a source supplies a leaf's number, a refresh asks for it, and
 * callbacks record what each node then hears. The badge tests run in the game's interface, while
 * the shop test builds its clock, player, table and purchases anew for each case.
 */
#include <gtest/gtest.h>

#include "activities/shop_mall/shop_mall_data_module_impl.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/container.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/run_local.h"
#include "engine/widgets/text.h"
#include "protos/offer_records.h"
#include "tables/ShopMall.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using Counts = std::vector<int>;

// The paths are set up by InitRedTree before a test binds or registers anything, as a path outside
// the tree takes no callback.
class RedTree : public testing::Test {
 protected:
  RedTree() { tree.InitRedTree(); }

  // Every count that the node's callback hears, from the binding on.
  Counts& Watch(const std::string& path, const std::string& sid = RedManager::kNoSid) {
    // A deque keeps references to its elements valid when more are added at the end. Both the
    // callback and the caller hold such a reference, which a growing vector would break.
    Counts& heard = _heard.emplace_back();
    tree.SetRedCallBack(
        path, {kNoOwner, [&heard](const RedNode& node) { heard.push_back(node.pointNum); }}, sid);
    return heard;
  }

  void Source(const std::string& path, const std::string& sid, int count) {
    tree.RegisterRedType(path, {kNoOwner, [count] { return count; }}, sid);
  }

  // Declared before the runtime and so destroyed after it: the lists that the callbacks write to
  // outlast the runtime.
  std::deque<Counts> _heard;
  Runtime runtime;
  RedManager& tree = RedManager::Instance();
};

TEST_F(RedTree, ALeafHearsEverySetAndItsParentOnlyChanges) {
  const Counts& farm = Watch(RedConst::farm);
  Source(RedConst::farm_cow, "a", 2);
  Source(RedConst::farm_cow, "b", 3);
  const Counts& leaf = Watch(RedConst::farm_cow, "a");
  tree.Refresh(RedConst::farm_cow, "a");
  tree.Refresh(RedConst::farm_cow, "b");

  // The leaf hears 2 when it is bound and 2 again at its refresh, though nothing changed. The farm
  // hears 0 at first, then 2, and 2 + 3 = 5 once "b" counts too.
  EXPECT_EQ(leaf, (Counts{2, 2}));
  EXPECT_EQ(farm, (Counts{0, 2, 5}));
}

TEST_F(RedTree, ASumClimbsOneLevelAndAnInnerNodeCannotBeSet) {
  Source(RedConst::main_ui_farmstore_people, RedManager::kNoSid, 4);
  const Counts& hud = Watch(RedConst::main_ui);
  const Counts& store = Watch(RedConst::main_ui_farmstore);
  tree.Refresh(RedConst::main_ui_farmstore_people);
  tree.SetRedNum(RedConst::main_ui_farmstore, 9);

  // The 4 reaches the store but not the HUD above it, which has only the 0 of its binding. The 9
  // is dropped, because the store has a child and takes its number from there.
  EXPECT_EQ(store, (Counts{0, 4}));
  EXPECT_EQ(hud, Counts{0});
}

// The build button counts by a source of its own, and the farm store's tabs hang below it while
// the store is open. A tab that goes leaves the sum as it was; once the last has gone, the button
// counts by its own source again.
TEST_F(RedTree, ANodeWhoseLastChildGoesCountsByItsOwnSourceAgain) {
  Source(RedConst::main_ui_farmstore, RedManager::kNoSid, 2);
  Source(RedConst::main_ui_farmstore_people, RedManager::kNoSid, 4);
  Source(RedConst::main_ui_farmstore_build, RedManager::kNoSid, 3);
  const Counts& store = Watch(RedConst::main_ui_farmstore);
  tree.Refresh(RedConst::main_ui_farmstore_people);
  tree.Refresh(RedConst::main_ui_farmstore_build);
  tree.UnRegister(RedConst::main_ui_farmstore_people);
  tree.Refresh(RedConst::main_ui_farmstore);
  // The sum goes from 4 to 4 + 3 = 7. Neither the tab that goes nor the refresh of the store
  // itself adds an entry, as one child is still there.
  EXPECT_EQ(store, (Counts{0, 4, 7}));

  tree.UnRegister(RedConst::main_ui_farmstore_build);
  // Removing the last child asks the store's own source at once, without a refresh. From then on
  // SetRedNum works on it as on a leaf.
  EXPECT_EQ(store, (Counts{0, 4, 7, 2}));
  tree.SetRedNum(RedConst::main_ui_farmstore, 5);
  EXPECT_EQ(store.back(), 5);
}

TEST_F(RedTree, OnlyRegisteredPathsBelowTheRootTakeACallback) {
  // The root, an empty path, a foreign root and an unknown name: not even the first call at the
  // binding is made.
  for (const char* path : {"Main", "", "Other.Farm", "Main.Farm.Unknown"}) {
    EXPECT_TRUE(Watch(path).empty()) << path;
  }
  Source(RedConst::farm_cow, "a", 1);
  EXPECT_EQ(Watch(RedConst::farm_cow, "no leaf yet"), Counts{0});
}

TEST_F(RedTree, ACallbackMayRemoveLeavesWhileTheirPathIsRefreshed) {
  for (const char* sid : {"a", "b", "c"}) Source(RedConst::farm_cow, sid, 1);
  const Counts& removed = Watch(RedConst::farm_cow, "b");
  const Counts& kept = Watch(RedConst::farm_cow, "c");
  bool armed = false;
  const auto remove = [&] {
    // Binding calls the callback at once, so without this check the leaves would be gone before
    // the refresh under test.
    if (!armed) return;
    tree.UnRegister(RedConst::farm_cow, "a");
    tree.UnRegister(RedConst::farm_cow, "b");
  };
  tree.SetRedCallBack(RedConst::farm_cow, {kNoOwner, remove}, "a");
  // Taken after all bindings, whose calls are already in the lists, so that only the refresh is
  // measured.
  const size_t removedHeard = removed.size();
  const size_t keptHeard = kept.size();
  armed = true;
  tree.Refresh(RedConst::farm_cow);

  // The callback of "a" removes its own leaf and "b" in the middle of the round. "b" must not be
  // called any more, while "c" is still reached exactly once.
  EXPECT_EQ(removed.size(), removedHeard);
  EXPECT_EQ(kept.size(), keptHeard + 1);
}

using RedBadges = UiTest;

TEST_F(RedBadges, OneBadgeShowsEachCount) {
  const Handle<Node> button = Node::CreateRect("Button", Game::UI()->HudNode());
  // A count of 1 is a bare dot without a number, and above 99 the text is capped. The order
  // matters: 1 follows 5, so a text left over would show.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {5, "5"}, {1, ""}, {99, "99"}, {100, "99+"}};
  for (const auto& [count, text] : cases) {
    const Handle<Node> badge = RedUtil::SetRedNum(button, count);
    EXPECT_EQ(badge->ActiveSelf(), count > 0);
    EXPECT_EQ(badge->Find<Text>("bg/num")->GetText(), text);
    EXPECT_EQ(Vec2(badge->LocalPosition()), Vec2(50, 50));
  }
  // Five calls leave one child, so the badge is reused and not added anew.
  EXPECT_EQ(button->ChildCount(), 1);
}

TEST_F(RedBadges, NothingIsRefreshedAwayFromTheIsland) {
  int asked = 0;
  // The source counts its own calls, so 0 proves that neither registering nor refreshing asked it.
  RedManager::Instance().RegisterRedType(RedConst::farm_cow, {kNoOwner, [&] { return ++asked; }});
  RedManager::Instance().Refresh(RedConst::farm_cow);
  EXPECT_EQ(asked, 0);
}

// Free offers, one slot each: a chain whose first offer cools down for a minute once taken, an
// offer that begins no chain, and one shown after a row above the player's level, never bought.
TEST(ShopFreeBadge, EachFreeSlotCountsOnceItsOfferCanBeTaken) {
  constexpr int64_t kNoon = 1'780'286'400;
  struct Case {
    const char* what;
    std::optional<int> takenSecondsAgo;
    int count;
  };
  for (const Case test : {Case{"nothing taken", std::nullopt, 3}, Case{"taken 10 s ago", 10, 2},
                          Case{"taken 61 s ago", 61, 3}}) {
    engine::EndRun();
    // The clock is set in milliseconds, while the purchase record below keeps seconds.
    TimeUtil::ResetOffTime(kNoon * 1000);
    const auto users = MakeRef<FakeUsers>();
    users->self->Level = 5;
    Container::Current().RegisterInstance<IUserDataModule>(users);
    // The three values of Sort are the three slots. Offers 1 and 2 form a chain in the first and
    // count once. In the third, row 4 needs level 9 and the player has 5, so row 5 is the one
    // shown; row 6 differs from it only in priceType and adds nothing.
    ReplaceTable<ShopMall_Data>(
        "ID,shopType,NextId,BuyCD,NeedLevel,pageType,buyType,Sort,priceType",
        {"1,1,2,60,1,1,4,1,3", "2,1,0,0,1,1,4,1,3", "3,1,0,0,1,1,4,2,3", "4,1,5,60,9,1,0,3,3",
         "5,1,0,0,1,1,0,3,3", "6,1,0,0,1,1,0,3,2"});
    struct Purchases : ShopMallDataModuleImpl {
      using ShopMallDataModuleImpl::UpdateData;
    };
    const auto purchases = MakeRef<Purchases>();
    if (test.takenSecondsAgo) {
      const auto record = MakeRef<protos::ShopMall>();
      record->cid = 1;
      record->hadBuyTimes = 1;
      // With a BuyCD of 60, a purchase 10 seconds old still blocks the first slot and leaves 2,
      // while one of 61 seconds has cooled down and gives 3 again.
      record->lastBuyTimes = kNoon - *test.takenSecondsAgo;
      purchases->UpdateData({record}, false);
    }
    Container::Current().RegisterInstance<IShopMallDataModule>(purchases);
    EXPECT_EQ(RedUtil::ShopMallFreeNum(), test.count) << test.what;
  }
}

}  // namespace
}  // namespace thornvale
