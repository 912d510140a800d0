/*
 * Wins boss battles and starts story sources against small replaced trigger tables, then checks
 * which dialogue opens, when the caller's continuation runs and which row id reaches the server.
 * Both fixtures set up their tables in a prepare hook before entering the island, so the expected
 * row ids depend on the rows written there. A trigger is filled by chained setters and then
 * invoked with a continuation, which runs at once if no story plays and otherwise after the last
 * line is tapped away. The remaining tests cover the records around this: view and line counts,
 * one-time marks and the end event of a flow.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/storage_service.h"
#include "guide/analyse_data_module.h"
#include "guide/story/story_dialogue_trigger.h"
#include "guide/work_flow.h"
#include "guide/work_flow_service.h"
#include "guide/workflow/guide_work_flow_engines.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/story.h"
#include "protos/system.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogueTrigger.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/story_dialog.h"

namespace thornvale {
namespace {

constexpr int kBoss = 7;
// The message number by which the test both intercepts the request for stored counts and looks it
// up among the sends.
constexpr int kGetAnalyse = 702;

// Trigger rows for the player's level, tried by a won boss battle: the battle's result view is the
// continuation that each must reach.
class StoryTriggerJourney : public Journey {
 protected:
  StoryTriggerJourney() {
    player.prepare = [] {
      // 11 needs the last line of the first dialogue seen; 12 names a dialogue that is missing; 13
      // plays the first dialogue after boss 7; 14 after any boss, once hud_main has opened twice.
      ReplaceTable<StoryDialogueTrigger_Data>(
          "ID,TriggerCondition_BossKilled,TriggerCondition_PreTask,StoryDialogueID,"
          "TriggerCondition_Level,TriggerCondition_UIEnter",
          {"11,0,1004,1004,1,", "12,8,,99999,1,", "13,7,,1001,1,", "14,0,,1004,1,hud_main|2"});
      // A guide of one step that waits for a tap.
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"901,-1,0,waitguide,-1,102"});
    };
    player.EnterIsland();
  }

  // The half second gives a dialogue time to open. By then the continuation has either run or is
  // being held back by the story, so a caller can check the counter straight away.
  void WinBoss(int boss) {
    MakeRef<AOPDelegateClass4StoryDialogue>()->SetBossKilledID(boss)->InvokeAuto(
        {kNoOwner, [this] { ++resultsShown; }});
    player.Wait(0.5);
  }
  // A failed assertion in here leaves only this helper, not the test that called it. The guide
  // waits for a tap that no test gives, so it keeps running until the test ends.
  void StartAGuide() {
    ASSERT_TRUE(Game::Guide()->StartGuide("waitguide"));
    player.WaitUntil("the guide", [] { return Game::Guide()->HasGoingGuide(); });
  }

  // A running total over the whole test: a second battle is checked against 2, not 1.
  int resultsShown = 0;
};

TEST_F(StoryTriggerJourney, AWonBossPlaysTheFirstQualifyingDialogueAndThenShowsItsResult) {
  // The rows are written for level 1, so the battles below mean something only if the player
  // starts there.
  ASSERT_EQ(Injected<IUserDataModule>()->GetSelfUser()->Level, 1);
  WinBoss(kBoss);
  ASSERT_TRUE(player.Sees(kStoryDialog)) << "row 11 waits for its line; row 13 plays";
  EXPECT_EQ(resultsShown, 0) << "the result waits for the story";
  TapThroughTheDialog(player);
  EXPECT_EQ(resultsShown, 1);
  EXPECT_EQ(server.Only<protos::SaveTrigger_C>()->cid, 13);

  // The line that row 11 needs has been seen now.
  WinBoss(kBoss);
  TapThroughTheDialog(player);
  EXPECT_EQ(resultsShown, 2);
  // Row 11 stands before row 13 and now has its line, so the same boss gives 11 this time. The
  // list also holds the first battle's save, hence the look at its last entry.
  EXPECT_EQ(server.All<protos::SaveTrigger_C>().back()->cid, 11);
}

TEST_F(StoryTriggerJourney, AStoryThatCannotPlayOrAGuideThatRunsLeavesTheResultToShowAtOnce) {
  ExpectError("story trigger 12 names the missing dialogue 99999");
  WinBoss(8);
  EXPECT_EQ(resultsShown, 1) << "the missing dialogue of row 12 still lets the result show";
  EXPECT_FALSE(player.Sees(kStoryDialog));
  EXPECT_EQ(server.Count<protos::SaveTrigger_C>(), 0);

  StartAGuide();
  // Boss 7 would play row 13, as in the test above, so the running guide is what holds the story
  // back.
  WinBoss(kBoss);
  EXPECT_EQ(resultsShown, 2) << "no story while a guide runs";
  EXPECT_EQ(server.Count<protos::SaveTrigger_C>(), 0);
}

TEST_F(StoryTriggerJourney, ViewsAndLinesAreCountedOutsideGuidesOnly) {
  // Read first instead of assumed to be zero, since entering the island may already have counted
  // this view.
  const int opened = Analyse_DataModule::GetAnalyzeUIEnterCount("hud_main");
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeUIEnterCount("HUD_MAIN"), 0) << "names are exact";
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeBuildingEnterCount(815101), 0);

  AnalyseBean bean;
  // An id not yet listed counts as 0, so the steps add 5 with 1, then 7 with 1, then 5 with 2. The
  // last replaces the older entry for 5 and goes to the end, leaving 7 before 5.
  for (const int id : {5, 7, 5})
    AnalyseBean::Add2ID({id, AnalyseBean::Get4ID(id, bean.DialogList) + 1}, bean.DialogList);
  ASSERT_EQ(bean.DialogList.size(), 2);
  EXPECT_EQ(bean.DialogList[0].id, 7);
  EXPECT_EQ(bean.DialogList[1].id, 5);
  EXPECT_EQ(bean.DialogList[1].count, 2);

  Analyse_DataModule::SaveAnalyzeUIEnterCount("hud_main");
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeUIEnterCount("hud_main"), opened + 1);
  StartAGuide();
  // The same call that raised the count above must leave it alone now that a guide is going.
  Analyse_DataModule::SaveAnalyzeUIEnterCount("hud_main");
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeUIEnterCount("hud_main"), opened + 1);
}

TEST_F(StoryTriggerJourney, ASavedDialogueFinishesWithTheIdThatTheServerStored) {
  std::vector<int> finished;
  AOPNetHelper::SaveDialog(1001, {kNoOwner, [&](int dialogId) { finished.push_back(dialogId); }});
  // The callback is optional: this save still reaches the server but adds nothing to the finished
  // list.
  AOPNetHelper::SaveDialog(1004);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::SaveStory_C>(), 2);
  EXPECT_EQ(server.All<protos::SaveStory_C>().front()->cid, 1001);
  EXPECT_EQ(finished, std::vector<int>{1001});
}

// The server's copy of the counts replaces each section that it sends, and only those.
TEST_F(StoryTriggerJourney, LoadedCountsReplaceOnlyTheSectionsThatTheServerSends) {
  // A reference to the live counts, so the sections filled here are the ones that the reply is
  // later merged into. Between them they cover a section that is sent, one that is unreadable and
  // two that are left out.
  AnalyseBean& bean = Analyse_DataModule::Bean();
  bean.UIList = {{"WareHouseView", 3}};
  bean.DialogList = {{5, 1}, {7, 1}};
  bean.ShareItemQuality = {{"gold", 2}};
  bean.RoleList = {{3, 1}};
  protos::Analyse_S stored;
  stored.jsonDialog = R"({"DialogList":[{"id":9,"count":2}]})";
  stored.jsonRole = "not a record";
  stored.jsonShareFarmEvent = R"({"rain":4,"fair":1})";
  server.Intercept(kGetAnalyse, 1, [stored](const JourneyServer::Send& send, const auto&) {
    // The refusal helper supplies a complete reply envelope. Only its payload is exchanged for the
    // stored counts, so the client unpacks the answer in its usual way.
    sandbox::HttpReply reply = JourneyServer::Refusal(send, 0);
    const auto response = protos::Parse<protos::Common_response_S>(
        protos::Bytes(reply.body.begin(), reply.body.end()));
    response->data->info = protos::Serialize(stored);
    const protos::Bytes body = protos::Serialize(*response);
    reply.body.assign(body.begin(), body.end());
    return reply;
  });

  Analyse_DataModule::RequestGetAnalyse();
  player.WaitUntilQuiet();
  const auto sends = server.Sends(kGetAnalyse);
  ASSERT_EQ(sends.size(), 1u);
  const auto asked = protos::Parse<protos::Analyse_C>(sends.front().Envelope()->data->info.value());
  EXPECT_EQ(asked->uid, server.Uid());
  // The request carries the player's id and leaves these sections empty: it asks for counts and
  // does not upload the ones set above.
  EXPECT_TRUE(asked->jsonUI.empty() && asked->jsonDialog.empty());

  EXPECT_EQ(Analyse_DataModule::GetAnalyzeUIEnterCount("WareHouseView"), 3) << "not sent: kept";
  // Dialogue 5 had a count of 1, but the section is replaced as a whole and not merged: entries 5
  // and 7 give way to the single entry 9 with count 2.
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeDialogCount(5), 0);
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeDialogCount(9), 2);
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeRoleEnterCount(3), 1) << "unreadable: kept";
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeShareFarmEvent("rain"), 4);
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeShareItemQuality("gold"), 2);
  // The same key in the item section has count 2, so a 0 here shows that the two sections are kept
  // apart.
  EXPECT_EQ(Analyse_DataModule::GetAnalyzeShareRoleQuality("gold"), 0);
}

// Rows found by their source: a boss numbered 7, a view named hud_main, and a row with no source.
class StorySourceJourney : public Journey {
 protected:
  StorySourceJourney() {
    player.prepare = [] {
      ReplaceTable<StoryDialogueTrigger_Data>(
          "ID,TriggerSrcID,TriggerSrcType,TriggerCondition_PreTask,StoryDialogueID,"
          "TriggerCondition_Level",
          {"21,-1,6,1004,1004,1", "22,hud_main,3,1004,1004,1", "23,7,6,,1001,1",
           "24,7,6,21004,1004,1"});
    };
    player.EnterIsland();
  }
};

TEST_F(StorySourceJourney, ARowIsFoundByAnEarlierLineThatItsNumberedSourceNames) {
  // The digits 1004, 2100 and 4 all occur inside 21004, the earlier line of row 24, and each finds
  // that row; 1001 does not occur there. Rows 21 and 22 name 1004 exactly but are passed over, as
  // their sources are -1 and a view's name.
  const struct {
    int cid;
    int row;
  } cases[] = {{1004, 24}, {2100, 24}, {21004, 24}, {1001, 0}, {4, 24}};
  for (const auto& c : cases) {
    const auto row = AOPDelegateClass4StoryDialogue::IsFullCID(c.cid);
    EXPECT_EQ(row ? row->ID : 0, c.row) << c.cid;
  }
}

TEST_F(StorySourceJourney, ASourceSetPieceByPiecePlaysItsRowAndATimeSourcePlaysNone) {
  int continued = 0;
  const Callback<> next{kNoOwner, [&] { ++continued; }};
  const auto trigger = MakeRef<AOPDelegateClass4StoryDialogue>()->SetSrcName("hud_main");
  // There is no wait before the check, so the continuation has to run within this call.
  trigger->SetTime(3)->InvokeManual(next);
  EXPECT_EQ(continued, 1) << "a time names no source: nothing to play";

  // The same trigger is used again: type and id now point it at boss 7, which leads to row 23. The
  // count stays at 1 until the dialogue is tapped through.
  trigger->SetType(AOPDelegateClassCondition::TypeBossKilled)->SetSrcID(7)->InvokeManual(next);
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees(kStoryDialog));
  EXPECT_EQ(continued, 1);
  TapThroughTheDialog(player);
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(server.Only<protos::SaveTrigger_C>()->cid, 23);
}

// A condition that has held once for a value is marked on the device under its kind and value.
TEST_F(StorySourceJourney, AOneTimeMarkIsKeptPerKindAndValue) {
  EXPECT_FALSE(AOPDelegateClassCondition::IsCheckOneTime("Level", "5"));
  AOPDelegateClassCondition::SaveCheckOneTime("Level", "5");
  EXPECT_TRUE(AOPDelegateClassCondition::IsCheckOneTime("Level", "5"));
  EXPECT_FALSE(AOPDelegateClassCondition::IsCheckOneTime("Level", "6"));
  EXPECT_FALSE(AOPDelegateClassCondition::IsCheckOneTime("BossKilled", "5"));
  // The storage key is the kind and the value joined by an underscore, which keeps Level 5 apart
  // from BossKilled 5.
  EXPECT_EQ(Game::Storage()->ConfigureLoad("Level_5", ""), "5");
}

// A story flow forked by an engine so told announces its end once its last line has gone.
TEST_F(StorySourceJourney, AFlowToldOfAnEventAnnouncesItsEndWithIt) {
  // Serves only as the listener's owner and is held for the length of the test.
  const auto mark = MakeRef<RefCounted>();
  int ended = 0;
  Game::Event().Listen(LocalMessageType::CC_StoryDialogEnd, {mark.get(), [&] { ++ended; }});
  const auto engine = MakeRef<AOPStoryDialogueGuideWorkFlowEngine>();
  engine->SetStoryDialogId(1001);
  // The dialogue id and the event are both given to the engine before the flow is forked and
  // started.
  MakeRef<AOPDelegateClass4StoryDialogue>()->SetEvent4FinishNotify(
      engine, LocalMessageType::CC_StoryDialogEnd);
  Injected<IWorkFlowService>()->Fork(engine)->Start();
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees(kStoryDialog));
  // The dialogue is already open here, so this rules out an event sent at the start of the flow.
  EXPECT_EQ(ended, 0);
  TapThroughTheDialog(player);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace thornvale
