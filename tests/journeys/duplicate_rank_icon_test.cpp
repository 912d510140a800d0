/*
 * Follows a duplicate's icon through its life in the strip's column: shown while the run lasts,
 * asking by event to be removed at its end, replaced when its node is lost, moved by a guide and
 * found by the go-to hooks. SetUp lays the tables and announces the run before the island is
 * entered, and opens the strip only afterwards. The tests then fetch the icon with Spawn, which
 * searches the column and creates nothing itself.
 */
#include "hud/strip/duplicate_rank_icon.h"
#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "core/game.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "protos/all.h"
#include "sandbox/activities.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kIsland = 200001;

// Hears the icon's requests to be taken out of the column.
struct RemovalRequests : RefCounted, EventObserver {
  void handleEvent(const EventObject& event) override {
    // Checks the payload's type before reading it, so an event that carries anything else is
    // ignored.
    if (event.m_eventData.Is<Handle<DuplicateRankIcon>>()) {
      asked.push_back(event.Data<Handle<DuplicateRankIcon>>());
    }
  }
  std::vector<Handle<DuplicateRankIcon>> asked;
};

// A duplicate of the island that runs for twenty seconds, and the strip of the home island.
class DuplicateRankIconJourney : public Journey {
 protected:
  void SetUp() override {
    // The island's row reuses the home row's title, map and audio; the id 200001 ties it to the
    // two activity tables and to the announced run.
    ReplaceTable<Instance_Data>(
        "Id,MapVersion,InstanceType,Title,Level,WorldMap,FarmAudio",
        {"100000,100000,1,instance_home_title,1,Prefab/Farm/WorldMap/Home,Home",
         "200001,200001,3,instance_home_title,1,Prefab/Farm/WorldMap/Home,Home"});
    ReplaceTable<LimitTimeActivity_LimitTime>("id,tpye,instanceId,UnLockLv", {"1,2,200001,0"});
    ReplaceTable<LimitTimeActivity_ActivityData>("instanceId,activityIcon,rankIcon,RankViewData",
                                                 {RankRow()});
    server.Arrange([](sandbox::Player& farmer) {
      const auto duplicate = MakeRef<protos::ActivityInfo>();
      duplicate->activityType = static_cast<int>(ActivityType::Duplicate);
      duplicate->instanceId = kIsland;
      duplicate->icon = 501;
      duplicate->seasonId = 7;
      duplicate->startTime = farmer.Now() - 1000;
      // The end is counted from this moment, in milliseconds, so entering the island and each
      // later wait use up part of the twenty seconds.
      duplicate->endTime = farmer.Now() + 20'000;
      farmer.Part<sandbox::ActivitySchedule>().announced.push_back(duplicate);
    });
    player.EnterIsland();
    strip = OpenView<HudGiftAndActivityView>();
    player.Wait(0.5);
  }

  // SetUp calls this, not a constructor, so a derived fixture's override decides the row that the
  // strip is built from.
  virtual std::string_view RankRow() const { return "200001,🦋,🏆,0"; }

  // The icon that the strip made for the duplicate, in its column.
  Handle<DuplicateRankIcon> Spawn() {
    for (const Handle<Node>& child : strip->Find("DuplicateActivityContent")->Children()) {
      // Children without the icon component are passed over, and the first that has it is taken.
      if (const auto icon = child->Get<DuplicateRankIcon>()) return icon;
    }
    // This marks the test as failed but lets it run on, so the caller gets an empty handle.
    ADD_FAILURE() << "the strip has no button for the duplicate";
    return {};
  }

  Ref<HudGiftAndActivityView> strip;
};

TEST_F(DuplicateRankIconJourney, ItShowsWhileTheDuplicateRunsAndAsksToGoWhenItEnds) {
  const auto removals = MakeRef<RemovalRequests>();
  // The event system is given a plain pointer, so the test unsubscribes the observer before its
  // own reference goes.
  Game::Event().subscribeEvent(LocalMessageType::TimeLimitDuplicateEndDeleteRankIcon,
                               removals.get());
  const auto icon = Spawn();
  player.Wait(1.2);
  player.Shot("duplicate icon");

  EXPECT_TRUE(icon->GetNode()->ActiveSelf());
  EXPECT_EQ(icon->Key(), ActivityIconKey::DuplicateButterfly);
  EXPECT_FALSE(icon->GetNode()->FindDeep<Text>("AwardTime")->GetText().empty())
      << "the award button counts down to the end";
  EXPECT_EQ(icon->GetNode()->FindDeep<Text>("RankText")->GetText(), "?");
  EXPECT_TRUE(icon->GetNode()->FindDeep("DuplicateRankBtn")->ActiveSelf())
      << "at home the first duplicate of its season shows its rank";
  EXPECT_FALSE(icon->GetNode()->FindDeep("DuplicateRed")->ActiveSelf());
  EXPECT_FALSE(icon->GetNode()->FindDeep("DuplicateTicketBtn")->ActiveSelf());
  const auto binder = FindViewBinder(strip->gameobject);
  // The strip's buttons are bound under numbers made from the island: 200001 gives 2000010 for the
  // award button and 2000011 for the rank button.
  EXPECT_EQ(binder->FindByID(kIsland * 10), icon->GetNode()->FindDeep("DuplicateAwardBtn"));
  EXPECT_EQ(binder->FindByID(kIsland * 10 + 1), icon->GetNode()->FindDeep("DuplicateRankBtn"));
  // No request may come before the end, so the one found later belongs to the end of the run.
  EXPECT_TRUE(removals->asked.empty());

  // Longer than the whole run, so the end has passed however little time was used before.
  player.Wait(22);
  // Stops the test here when nothing was asked, since the next line reads the first element.
  ASSERT_FALSE(removals->asked.empty());
  EXPECT_EQ(removals->asked.front(), icon);
  EXPECT_FALSE(Game::UI()->IsOpened("PopupTipOneBtn")) << "no notice away from the duplicate";

  EXPECT_FALSE(icon->GetNode()->ActiveInTree()) << "the strip has put it away";
  EXPECT_FALSE(binder->FindByID(kIsland * 10)) << "its buttons are unbound";
  Game::Event().UnsubscribeAll(removals.get());
}

// An icon whose node went without the strip hearing of it is replaced at the next refresh of the
// duplicates, where the refresh waited on it for ever.
TEST_F(DuplicateRankIconJourney, AnIconGoneUnheardIsReplacedAtTheNextRefresh) {
  const auto gone = Spawn();
  gone->GetNode()->Destroy();
  player.Wait(0.2);
  Game::Event().Dispatch(LocalMessageType::RefreshAllDuplicateInfo);
  player.Wait(0.5);
  const auto made = Spawn();
  ASSERT_TRUE(made);
  // Finding an icon is not enough; it must be a different one from the icon destroyed above.
  EXPECT_NE(made, gone);
  EXPECT_TRUE(made->GetNode()->ActiveSelf());
}

// Differs from the base row only in its last column, -1 in place of 0; with 0 the first test sees
// the rank button.
class HiddenRankJourney : public DuplicateRankIconJourney {
  std::string_view RankRow() const override { return "200001,🦋,🏆,-1"; }
};

TEST_F(HiddenRankJourney, ARowThatHidesTheRankHidesItOnlyForItsIsland) {
  EXPECT_FALSE(DuplicateRankIcon::IsShowDuplicateRankIcon(kIsland));
  EXPECT_TRUE(DuplicateRankIcon::IsShowDuplicateRankIcon(999)) << "an island without a row";
  const auto icon = Spawn();
  player.Wait(0.5);
  EXPECT_FALSE(icon->GetNode()->FindDeep("DuplicateRankBtn")->ActiveSelf());
}

// A guide brings the icon to the top of the column and puts it one place after where it stood.
TEST_F(DuplicateRankIconJourney, TheGuideBringsTheIconToTheTopAndBack) {
  const Handle<Node> column = strip->Find("DuplicateActivityContent");
  const auto icon = Spawn();
  const int before = icon->GetNode()->SiblingIndex();
  // An icon already at the top would make the move to the front prove nothing.
  ASSERT_GT(before, 0);
  const auto adjustment =
      icon->GetNode()->FindDeep("DuplicateAwardBtn")->Get<DuplicateRankIconAdjustment>();
  adjustment->Adjust();
  EXPECT_EQ(column->Children().front(), icon->GetNode());
  adjustment->Restore();
  // The place is capped at the last index: with five children, an icon from place 2 returns to 3,
  // while one from place 4 stays at 4.
  EXPECT_EQ(icon->GetNode()->SiblingIndex(),
            std::min<int>(before + 1, column->Children().size() - 1));
  // Were the step repeated, the icon would move one place further, unless it already stood last.
  adjustment->Restore();
  EXPECT_EQ(icon->GetNode()->SiblingIndex(),
            std::min<int>(before + 1, column->Children().size() - 1))
      << "a second restore does nothing";
}

// The task go-tos and the guide find the duplicate's button in the column, and nothing for an
// island that has none.
TEST_F(DuplicateRankIconJourney, TheGuideHooksPointOnlyAtAButtonThatTheColumnHolds) {
  const auto icon = Spawn();
  player.Wait(1.2);
  ASSERT_TRUE(icon->GetNode()->ActiveSelf());
  EXPECT_TRUE(HudGiftAndActivityView::Handle_To_DuplicateBtn("DuplicateAwardBtn"));
  // The hook does more than find the button: it also brings the icon to the top of the column.
  EXPECT_EQ(strip->Find("DuplicateActivityContent")->Children().front(), icon->GetNode());
  // The duplicate is there, but an unknown button name still gives false.
  EXPECT_FALSE(HudGiftAndActivityView::Handle_To_DuplicateBtn("NoSuchButton"));
  EXPECT_TRUE(HudGiftAndActivityView::Handle_To_DuplicateActivityContentScrapsIconBtn(
      "DuplicateAwardBtn", kIsland));
  // Island 201001 has no button in the column, so the same button name that succeeded above must
  // fail here.
  EXPECT_FALSE(HudGiftAndActivityView::Handle_To_DuplicateActivityContentScrapsIconBtn(
      "DuplicateAwardBtn", kIsland + 1000))
      << "no arrow, so no guide waits for a tap on it";
  const auto info =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, kIsland);
  // The position handed out is that of the rank button, not of the award button that the hooks
  // above look for.
  EXPECT_EQ(strip->GetDuplicateIconPosById(info),
            icon->GetNode()->FindDeep("DuplicateRankBtn")->Position());
}

}  // namespace
}  // namespace thornvale
