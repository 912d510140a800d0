/*
 * Checks the sign-in calendars from the server's reply to what the player sees. A test sends a
 * calendar through the event system, then reads SignDataModule or opens a view on it; a dispatched
 * claim reply starts the view's chain of effects, during which the view is busy. Tables are
 * replaced before the data modules start, and the expected days, stages and rewards are worked out
 * from those rows. Further tests cover the helpers that turn reward texts into view data, and the
 * ActionGroup that runs steps in turn.
 */
#include <algorithm>
#include <functional>

#include "activities/sign_in/action_sequence.h"
#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/sign_factory.h"
#include "activities/sign_in/sign_utility.h"
#include "activities/sign_in/views/sign_calendar_view.h"
#include "activities/sign_in/views/sign_item_views.h"
#include "activities/sign_in/views/sign_stage_reward_bar.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "protos/assets.h"
#include "protos/sign_in.h"
#include "tables/ActivityBlindbox.h"
#include "tables/DaySign.h"
#include "tables/EnterGame.h"
#include "tables/ItemBox.h"
#include "tables/ItemsSpecial.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "tests/support/ui_test.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/common/rewards/open_chest_box_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/press_tip_views.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/tip_pop_up.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

using State = SignDataModule::SignState;

class SignInTest : public UiTest {
 protected:
  SignInTest() {
    ReplaceTable<DaySign_Type>("ID,SignType", {"1,1", "2,2"});
    // A reward reads type_id_count, with several joined by a bar. Some rows exist for their gaps:
    // group 9 has a day but no row in DaySign_Type, hero 99999 has no first level, row 10 has
    // spaces around its blind box id, and row 11 names box 308, which has no row.
    ReplaceTable<DaySign_Data>(
        "ID,GroupID,DayID,Reward,BlindBoxID",
        {"1,1,1,0_1_100,", "2,1,2,1_1001_5-8,", "3,1,3,0_2_5,", "4,9,1,0_1_5,", "5,2,1,0_1_10,",
         "6,2,2,0_1_20,", "7,1,4,3_23003_1,", "8,1,5,3_99999_1,", "9,3,2,1_1001_4|0_1_10,",
         "10,3,9,0_2_3, 307 ", "11,3,3,0_2_3,308"});
    ReplaceTable<ActivityBlindbox_Data>("ID,ShowReward", {"307,1_1503_1|1_1504_2"});
    // The stages all belong to group 1, so other groups have no stage of their own. Their unequal
    // gaps of 3, 4 and 7 days make an equal share on the track differ from a share by days.
    ReplaceTable<DaySign_Stage>("ID,GroupID,Days,Rewards",
                                {"1,1,3,0_1_100", "2,1,7,0_2_10", "3,1,14,0_2_30"});
    StartDataModules();
  }

  Ref<SignDataModule> Module() { return GameApp::Resolve<SignDataModule>(); }

  // The calendar of that group sent as the server would, then opened in the view of that key.
  template <class View>
  auto OpenCalendar(const char* key, int group, std::vector<State> days, int stageSignDay = 0) {
    // The calendar is sent before the view opens, so that the view is built on it. The frames that
    // follow let the opening settle before the view is looked up.
    SendCalendar(group, std::move(days), stageSignDay);
    OpenView(key);
    Frames(5);
    return FindOpenView<View>();
  }

  // The server's calendar of that group, with the days in those states.
  void SendCalendar(int group, std::vector<State> days, int stageSignDay = 0) {
    // Position in the vector decides the day: the first state becomes index 1. The signed days
    // that count for the stages are passed apart, in stageSignDay, and need not match the number
    // of SignIn states.
    protos::GetSignWithSevenDayInfo_S reply;
    reply.signInData = MakeRef<protos::SignInData>();
    reply.signInData->type = group;
    reply.signInData->stageSignDay = stageSignDay;
    for (size_t i = 0; i < days.size(); ++i) {
      auto day = MakeRef<protos::SignInGridData>();
      day->index = static_cast<int>(i) + 1;
      day->state = static_cast<int>(days[i]);
      reply.signInData->signInGridDates.push_back(day);
    }
    EventSystem::Instance().Dispatch(protos::GetSignWithSevenDayInfo_C::kId,
                                     NetResponsePackage::Of(reply));
  }

  // A queue row that carries nothing but data_param, the one field these tests vary.
  static Ref<EnterGame_Popup> Row(int dataParam) {
    auto row = MakeRef<EnterGame_Popup>();
    row->data_param = dataParam;
    return row;
  }
};

TEST_F(SignInTest, ACalendarAnswersTheQueueForItsOwnKindOrForAnyKind) {
  // A data_param of 0 accepts any calendar, and any other value must equal the sign type of the
  // calendar's group. Group 9 has no type, so it answers to 0 alone.
  const struct {
    int group;
    int dataParam;
    bool popsUp;
  } cases[] = {
      {1, 1, true},  {1, 2, false}, {1, 0, true},  {1, 5, false}, {2, 2, true},
      {2, 1, false}, {9, 1, false}, {9, 2, false}, {9, 0, true},
  };
  for (const auto& c : cases) {
    SendCalendar(c.group, {State::SignIn, State::CanSignIn, State::Lock});
    EXPECT_EQ(Module()->IsPopup(Row(c.dataParam)), c.popsUp)
        << "group " << c.group << ", data_param " << c.dataParam;
  }
  EXPECT_FALSE(Module()->IsOpen(0));
  // With no claimable day left the calendar does not pop up, even for a row that accepts any kind.
  SendCalendar(1, {State::SignIn, State::SignIn, State::Lock});
  EXPECT_FALSE(Module()->IsPopup(Row(0)));
}

TEST_F(SignInTest, ClaimableDaysAreCountedAndTheGoldDayNeedsSixDays) {
  // Days 2 and 3 are claimable, so the red count is 2. Signed days on both sides of them show that
  // the count does not stop at, or include, days already taken.
  SendCalendar(1, {State::SignIn, State::CanSignIn, State::CanSignIn, State::Lock, State::SignIn});
  EXPECT_EQ(Module()->GetSignIndex(), 2);
  EXPECT_EQ(Module()->IsRed("noSid"), 2);
  EXPECT_FALSE(Module()->HasSignFisish());
  EXPECT_FALSE(Module()->HasGetRewardGold());
  // Six signed days and no seventh: enough for the gold reward, and with no day claimable the
  // index turns to -1.
  SendCalendar(1, std::vector<State>(6, State::SignIn));
  EXPECT_TRUE(Module()->HasGetRewardGold());
  EXPECT_TRUE(Module()->HasSignFisish());
  EXPECT_EQ(Module()->GetSignIndex(), -1);
  EXPECT_FALSE(Module()->HaveRed(0));
}

TEST_F(SignInTest, TheNextStageIsTheFirstAheadAndNoneOnceEveryStageIsReached) {
  // The next stage must lie strictly ahead: with exactly 3 days signed the answer is 7, not 3.
  // From the last stage on, 14 or beyond it, the answer is 0.
  const struct {
    int signedDays;
    int next;
  } cases[] = {{0, 3}, {3, 7}, {7, 14}, {14, 0}, {20, 0}};
  for (const auto& c : cases) {
    // The single locked day is only there to make a calendar; the answer depends on stageSignDay.
    SendCalendar(1, {State::Lock}, c.signedDays);
    EXPECT_EQ(Module()->GetNextDays(1), c.next) << c.signedDays;
  }
  // The total is the day of the group's last stage, 14, and 0 for a group without stages.
  EXPECT_EQ(Module()->GetAllDays(1), 14);
  EXPECT_EQ(Module()->GetAllDays(5), 0);
  // Looked up by group and day count, not by row id: group 1 at 7 days is row 2.
  EXPECT_EQ(Module()->GetStageModel(1, 7)->ID, 2);
  EXPECT_FALSE(Module()->GetStageModel(5, 7));
  EXPECT_EQ(Module()->GetDataModel(1, 2)->ID, 2);
}

TEST_F(SignInTest, TheTrackGivesEachStageAnEqualShare) {
  const auto& rows = DaySign_Stage::All();
  // Each of the three stages fills a third. Two days are 2/3 of the first stage, so 2/3 * 1/3 =
  // 2/9. Five days are halfway from 3 to 7, so 1/3 + 1/2 * 1/3 = 1/2. Days past the last stage
  // stay at 1.
  const struct {
    int days;
    float value;
  } cases[] = {{0, 0}, {2, 2.0f / 9}, {3, 1.0f / 3}, {5, 0.5f}, {14, 1}, {20, 1}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SignStageRewardBar::GetSliderValue(rows, c.days), c.value) << c.days;
  }
  EXPECT_EQ(SignStageRewardBar::GetSliderValue({}, 5), 0);
}

TEST_F(SignInTest, RewardTextsReadTheirItemsAndRanges) {
  EXPECT_EQ(SignUtility::ClampValue("5"), 5);
  EXPECT_EQ(SignUtility::ClampValue(""), 0);
  // A range is drawn at random, so it is sampled repeatedly. The lower end can come up and the
  // upper end cannot: "5-8" gives 5, 6 or 7.
  for (int draw = 0; draw < 20; ++draw) {
    const int ranged = SignUtility::ClampValue("5-8");
    EXPECT_TRUE(ranged >= 5 && ranged < 8) << ranged;
    // A lower end that is not a number reads as 0, so the draw runs from 0 to 7.
    const int unparsed = SignUtility::ClampValue("x-8");
    EXPECT_TRUE(unparsed >= 0 && unparsed < 8) << unparsed;
  }
  // The count for display keeps the range as written and draws nothing.
  EXPECT_EQ(SignUtility::GetCount(DaySign_Data::Get(2)), "5-8");
  auto box = MakeRef<DaySign_Data>();
  // A day with only a blind box counts as one item box. The spaces around the id must not get in
  // the way, since the table rows can hold them too.
  box->BlindBoxID = " 307 ";
  EXPECT_EQ(SignUtility::GetCount(box), "1");
  EXPECT_EQ(SignUtility::GetAsset(box).type, AssetsType::ItemBox);
  EXPECT_TRUE(SignUtility::IsEmpty("  "));
}

// A reply for a day that the open calendar does not hold plays nothing and breaks nothing.
TEST_F(SignInTest, AClaimForADayOutsideTheCalendarPlaysNothing) {
  const auto view = OpenCalendar<SignTyroView>("SignTyroView", 1, {State::CanSignIn, State::Lock});
  ASSERT_TRUE(view);
  // The calendar has two days, so these lie below, above and far below its range. A lookup by
  // gridIndex - 1 without a range check would read outside the cells.
  for (const int day : {0, 9, -3}) {
    protos::TrySendRewardWithSign_S reply;
    reply.gridIndex = day;
    EventSystem::Instance().Dispatch(protos::TrySendRewardWithSign_C::kId,
                                     NetResponsePackage::Of(reply));
    Frames(2);
    EXPECT_FALSE(view->IsBusying()) << day;
  }
  // A day that it holds plays until the chain has shown the track fill: the first pays 100 coins.
  protos::TrySendRewardWithSign_S claimed;
  claimed.gridIndex = 1;
  auto coins = MakeRef<protos::Assets>();
  coins->AssetsType = 0;
  coins->AssetsCid = 1;
  coins->AssetsNum = 100;
  claimed.assets.push_back(coins);
  EventSystem::Instance().Dispatch(protos::TrySendRewardWithSign_C::kId,
                                   NetResponsePackage::Of(claimed));
  Frames(2);
  EXPECT_TRUE(view->IsBusying());
  // Long enough for the whole chain of reward and track fill. A chain that lost its completion
  // would leave the view busy here.
  Wait(4);
  EXPECT_FALSE(view->IsBusying());
  // The calendar was sent with 0 signed days, so the 1 comes from the claim itself.
  EXPECT_EQ(Module()->GetLastDays(), 1);
  EXPECT_TRUE(errors.empty());
}

// The claim's fill starts where the track stood and only grows: stages 3, 7 and 14 share the track
// equally, so the fourth day fills from a third to 5/12.
TEST_F(SignInTest, AClaimFillsTheTrackForwardFromWhereItStood) {
  // Three days are already counted for the stages, so the track begins exactly at the first stage,
  // at 1/3.
  SendCalendar(1, {State::SignIn, State::SignIn, State::CanSignIn}, 3);
  OpenView("SignTyroView");
  // Lets the opening finish, so that a fill belonging to it is not mistaken for the claim's.
  Wait(1.5f);
  const auto view = FindOpenView<SignTyroView>();
  ASSERT_TRUE(view);
  const auto slider = view->Find<Slider>("ExpSlider");
  ASSERT_TRUE(slider);
  const auto& rows = DaySign_Stage::All();
  EXPECT_FLOAT_EQ(slider->Value(), SignStageRewardBar::GetSliderValue(rows, 3));

  protos::TrySendRewardWithSign_S claimed;
  claimed.gridIndex = 3;
  EventSystem::Instance().Dispatch(protos::TrySendRewardWithSign_C::kId,
                                   NetResponsePackage::Of(claimed));
  float lowest = slider->Value(), last = slider->Value();
  bool grows = true;
  // The frame limit ends the loop even if the view stays busy for good. Had the claim not started
  // at all, the loop would not run and the check of the final value would fail, since the track
  // would still stand at 1/3.
  for (int frame = 0; frame < 300 && view->IsBusying(); ++frame) {
    Frames(1);
    lowest = std::min(lowest, slider->Value());
    // The small tolerance lets rounding pass but not a real step back.
    grows = grows && slider->Value() >= last - 1e-5f;
    last = slider->Value();
  }
  EXPECT_TRUE(grows);
  // Catches a fill that starts over from zero: the lowest value seen must be the starting one.
  EXPECT_FLOAT_EQ(lowest, SignStageRewardBar::GetSliderValue(rows, 3));
  EXPECT_FLOAT_EQ(last, SignStageRewardBar::GetSliderValue(rows, 4));
  EXPECT_TRUE(errors.empty());
}

// The claim fades the day's sparkle; the next day that opens, in the same run, shows it again.
TEST_F(SignInTest, TheNextClaimableDaySparklesAfterAClaim) {
  const auto view = OpenCalendar<SignView>("SignView", 2, {State::CanSignIn, State::Lock});
  ASSERT_TRUE(view);
  // The node is looked up once, before the claim, because the later checks are about this same
  // node moving to the next day.
  const Handle<Node> sparkle = view->Find("ui-7qiandao-1");
  ASSERT_TRUE(sparkle);
  protos::TrySendRewardWithSign_S claimed;
  claimed.gridIndex = 1;
  EventSystem::Instance().Dispatch(protos::TrySendRewardWithSign_C::kId,
                                   NetResponsePackage::Of(claimed));
  Wait(5);
  ASSERT_FALSE(view->IsBusying());

  // Sent while the view is still open, as when a new day begins during play. The view must take
  // the new states without being opened again.
  SendCalendar(2, {State::SignIn, State::CanSignIn});
  Frames(2);
  EXPECT_EQ(sparkle->Parent(), view->Find("Day2"));
  EXPECT_TRUE(sparkle->ActiveInTree());
  // The node may have no CanvasGroup, and then nothing dims it, so it counts as fully opaque.
  const auto group = sparkle->Get<CanvasGroup>();
  EXPECT_FLOAT_EQ(group ? group->alpha : 1.0f, 1.0f);
  // Checked again after a while, because a fade left running from the claim would lower the alpha
  // only over the following frames.
  Wait(2);
  EXPECT_FLOAT_EQ(group ? group->alpha : 1.0f, 1.0f);
  EXPECT_TRUE(errors.empty());
}

// A locked newbie day names the day of signing in that opens it, which holds however many days are
// signed and whether today's is taken: a count of days from the first day was wrong once any day
// had been signed.
TEST_F(SignInTest, ALockedNewbieDayNamesTheDayOfSigningInThatOpensIt) {
  // The last three cases tap the same day with different numbers of signed and claimable days and
  // must get the same words.
  const struct {
    std::vector<State> days;
    int tapped;
    const char* toast;
  } cases[] = {
      {{State::SignIn, State::Lock, State::Lock}, 2, "opens on your second day of signing in."},
      {{State::SignIn, State::Lock, State::Lock}, 3, "opens on your third day of signing in."},
      {{State::SignIn, State::SignIn, State::Lock}, 3, "opens on your third day of signing in."},
      {{State::SignIn, State::CanSignIn, State::Lock}, 3, "opens on your third day of signing in."},
  };
  for (const auto& c : cases) {
    const auto view = OpenCalendar<SignTyroView>("SignTyroView", 1, c.days);
    ASSERT_TRUE(view);
    Tap(view->Find("Day" + std::to_string(c.tapped) + "/Content"));
    Frames(2);
    const auto texts = screen_search::VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
      return text.find(c.toast) != std::string::npos;
    })) << c.toast;
    // Those cases expect the same words, so a toast left from one could satisfy the next. Closing
    // the view and waiting gives it time to go.
    view->CloseView();
    Wait(3);
  }
}

// A newbie day that gives a hero tells the skills of its first level; any other day its item.
TEST_F(SignInTest, ANewbieHeroDayTipsTheHerosSkills) {
  const auto view = OpenCalendar<SignTyroView>(
      "SignTyroView", 1, {State::CanSignIn, State::Lock, State::Lock, State::Lock, State::Lock});
  ASSERT_TRUE(view);
  // Gives an empty handle when the day's button has no skills tip, which is what an ordinary day
  // is expected to have.
  const auto tipOf = [&](int day) {
    return view->Find("Day" + std::to_string(day) + "/TipBtn")->Get<TipPopUP>();
  };
  EXPECT_FALSE(tipOf(1));
  const auto hero = tipOf(4);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->styleViewName, "TipsSkillPopupIconView");
  const auto param = hero->Obj.Get<TipsSkillPopupIconViewParam>();
  // The day's reward names hero 23003, and the tip needs the id of that hero's first level,
  // 23003001.
  EXPECT_EQ(param.HeroId, 23003001);
  EXPECT_EQ(param.Center(), view->Find("Day4/TipBtn")->Position());
  // Asked for by the screen's edge, the skills' card stays whole on the screen.
  const Vec3 atEdge =
      UIUtil::ScreenPos2WorldPos(Vec2(1900, 540), Game::UI()->Canvas()->Get<Canvas>());
  OpenView("TipsSkillPopupIconView",
           TipsSkillPopupIconViewParam{{kNoOwner, [atEdge] { return atEdge; }}, param.HeroId});
  Frames(2);
  const Rect card = ScreenRect(FindOpenView<TipsSkillPopupIconView>()->Find("Bg"));
  EXPECT_GE(card.x, 0);
  EXPECT_LE(card.x + card.width, 1920);
  // A hero with no first level has no tip, and says so.
  EXPECT_FALSE(tipOf(5));
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
    return error.find("No first level for the hero 99999") != std::string::npos;
  }));
  errors.clear();
}

// A day's reward played without the server flies from the day, except the seven-day calendar's
// items, which start where items do, and its buildings, which do not fly.
TEST_F(SignInTest, ADaysOwnRewardFliesFromTheDayByKind) {
  // The two calendars are sent one after the other, each just before its own view opens, because
  // both views stay open and their first days are compared below.
  SendCalendar(2, {State::CanSignIn});
  OpenView("SignView");
  Frames(2);
  const auto sevenDay = FindOpenView<SignView>()->Find<SignItemView>("Day1");
  SendCalendar(1, {State::CanSignIn});
  OpenView("SignTyroView");
  Frames(2);
  const auto newbie = FindOpenView<SignTyroView>()->Find<SignTyroItemView>("Day1");
  ASSERT_TRUE(sevenDay && newbie);
  const Vec2 icon(sevenDay->GetNode()->FindDeep("Icon")->Position());
  const Vec2 day(newbie->GetNode()->Position());
  // An empty optional in from means that nothing flies. Vec2{} is a drop that does fly but has no
  // start of its own, so for an item of the seven-day calendar the two must not be confused.
  const struct {
    Handle<SignDayCell> cell;
    AssetsType kind;
    std::optional<Vec2> from;
  } cases[] = {
      {sevenDay, AssetsType::Currency, icon}, {sevenDay, AssetsType::Item, Vec2{}},
      {sevenDay, AssetsType::Building, {}},   {sevenDay, AssetsType::HeroIcon, {}},
      {newbie, AssetsType::Currency, day},    {newbie, AssetsType::Item, day},
      {newbie, AssetsType::Building, day},
  };
  for (const auto& c : cases) {
    const auto drop = c.cell->RewardDrop({c.kind, 1001, 2});
    // Comparing the presence first makes it correct to read the expected position below whenever
    // there is a drop.
    ASSERT_EQ(drop.has_value(), c.from.has_value()) << static_cast<int>(c.kind);
    if (drop) EXPECT_EQ(drop->ScreenOriginPos, *c.from) << static_cast<int>(c.kind);
  }
}

// Moving the track's prizes with a key or a button held puts away the prize's tip; the track
// moving by itself leaves it.
TEST_F(SignInTest, ScrollingTheStagesByHandPutsTheirTipAway) {
  SendCalendar(1, {State::CanSignIn});
  OpenView("SignTyroView");
  Frames(2);
  const auto view = FindOpenView<SignTyroView>();
  const auto scroll = view->Find<ScrollView>("RewardScroll");
  ASSERT_TRUE(scroll);
  // Opens the tip afresh on each call, so no case depends on what the one before left open. The
  // result tells whether the tip is still there after the scroll event.
  const auto tipShows = [&](std::function<void()> hold, std::function<void()> release) {
    RewardTips::Open<RewardTipsParams>(view->Find("RewardGroup"), TipDirection::Down, {},
                                       std::string("0_1_100"), 0);
    Frames(2);
    // The hold comes before the scroll event and the release after it, since what matters is
    // whether something is held at the moment the track moves. The frame in between lets the input
    // take effect.
    hold();
    Frames(1);
    // Raised by hand, so the track does not really move and only the reaction to the event is
    // tested.
    scroll->onValueChanged.Invoke({0.5f, 0});
    release();
    Frames(2);
    return Game::UI()->IsOpened("RankingActivityRewardTips");
  };
  const Vec2 on(10, 10);
  // Nothing is held, as when the track scrolls by itself, so the tip stays.
  EXPECT_TRUE(tipShows([] {}, [] {}));
  EXPECT_FALSE(tipShows([] { Input::InjectKey(Key::Space, true); },
                        [] { Input::InjectKey(Key::Space, false); }));
  EXPECT_FALSE(tipShows([on] { Input::InjectDown(on); }, [on] { Input::InjectUp(on); }));
}

// A stage's prize view shows the box that the stage gives, or else the stage's own prizes.
TEST_F(SignInTest, AStagesPrizeViewShowsItsBoxOrItsOwnPrizes) {
  const auto asset = [](int type, int cid, int num) {
    auto record = MakeRef<protos::Assets>();
    record->AssetsType = type;
    record->AssetsCid = cid;
    record->AssetsNum = num;
    return record;
  };
  // An empty stage gives no module at all. A box is replaced by what it holds, so its own id does
  // not appear among the prizes. Plain prizes keep the order of the reply, with currency 2 before
  // currency 1.
  const struct {
    std::vector<Ref<protos::Assets>> stage;
    std::vector<std::pair<int, int>> shown;  // id and count
  } cases[] = {
      {{}, {}},
      {{asset(4, 43015002, 1)}, {{1, 100}, {1001, 3}}},
      {{asset(0, 2, 10), asset(0, 1, 5)}, {{2, 10}, {1, 5}}},
  };
  for (const auto& c : cases) {
    protos::TrySendRewardWithSign_S reply;
    reply.stageAssets = c.stage;
    const Payload module = PopopRewardUI::GetRewardModule(reply);
    ASSERT_EQ(module.HasValue(), !c.shown.empty());
    if (!module.HasValue()) continue;
    std::vector<std::pair<int, int>> shown;
    for (const auto& reward : module.Get<RewardModule>().RewardLst) {
      shown.emplace_back(reward.rewardId, reward.rewardCount);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

using Triples = std::vector<AssetsEntry>;

// Brings a payload to plain triples that can be compared. A missing module and an empty list look
// alike here, so tests that must tell them apart check HasValue themselves.
Triples Shown(const Payload& module) {
  if (!module.HasValue()) return {};
  Triples shown;
  for (const auto& reward : module.Get<RewardModule>().RewardLst) {
    shown.push_back(
        {static_cast<AssetsType>(reward.rewardType), reward.rewardId, reward.rewardCount});
  }
  return shown;
}

// Also checks on the way that an entry is flagged special exactly when its type is Special.
Triples Shown(const std::vector<PopupRewardData>& entries) {
  Triples shown;
  for (const auto& entry : entries) {
    shown.push_back({static_cast<AssetsType>(entry.dataType), entry.dataid, entry.rewardNum});
    EXPECT_EQ(entry.isSpecial, entry.dataType == RewardDataType::Special);
  }
  return shown;
}

// The reward texts, boxes and stages, as the views that a claim may open show them.
TEST_F(SignInTest, RewardHelpersShowTextsBoxesAndStages) {
  // Box 50 holds a range of 2-3, whose upper end is left out, so the draw can only give 2 and the
  // expected count is fixed. Row 1901 has a fourth field and an empty piece between two bars, and
  // both must be ignored.
  ReplaceTable<ItemBox_Data>("ID,content", {"50,1_1001_2-3|9_7_1", "1901,1_1503_1_10||0_2_5"});
  ReplaceTable<ItemsSpecial_Data>("id,icon,name", {"7,special_icon,special_name"});
  // Parts that are missing or not numbers read as 0. So "1_1001" has count 0, and "x_7_y" becomes
  // type 0, a currency, with id 7 and count 0. A blank text gives no entries.
  const std::pair<const char*, Triples> texts[] = {
      {"1_1001_3|0_2_50", {{AssetsType::Item, 1001, 3}, {AssetsType::Currency, 2, 50}}},
      {"1_1001", {{AssetsType::Item, 1001, 0}}},
      {"x_7_y", {{AssetsType::Currency, 7, 0}}},
      {" ", {}},
  };
  for (const auto& [text, read] : texts) {
    EXPECT_EQ(ProtoToAssets(SignUtility::CovertToProtoAssets(text)), read) << text;
  }

  const Triples boxHolds{{AssetsType::Item, 1001, 2}, {AssetsType::Special, 7, 1}};
  // A box with a row is opened in all the views. Item 1901 is a plain item that has a box row, so
  // only the chest opens it. Item 1001 and box 51 have no box row here and give nothing.
  const struct {
    AssetsEntry reward;
    Triples holds;  // In the reward and popup views; empty for none.
    Triples chest;  // In the chest; empty for none.
  } rewards[] = {
      {{AssetsType::ItemBox, 50, 1}, boxHolds, boxHolds},
      {{AssetsType::Item, 1901, 1},
       {},
       {{AssetsType::Item, 1503, 1}, {AssetsType::Currency, 2, 5}}},
      {{AssetsType::Item, 1001, 4}, {}, {}},
      {{AssetsType::Currency, 1, 5}, {}, {}},
      {{AssetsType::ItemBox, 51, 1}, {}, {}},
  };
  for (const auto& c : rewards) {
    const int id = c.reward.id;
    EXPECT_EQ(Shown(PopopRewardUI::GetRewardModule(c.reward)), c.holds) << id;
    const auto popup = PopopRewardUI::GetPopupRewardViewData(c.reward);
    ASSERT_EQ(popup.has_value(), !c.holds.empty()) << id;
    // Without contents there is no popup to read, so the checks run only for box 50.
    if (popup) {
      EXPECT_EQ(Shown(popup->itemlist), c.holds);
      EXPECT_FALSE(popup->isspecial || popup->onComplete);
    }
    const auto chest = PopopRewardUI::GetOpenChestBoxViewParam(c.reward, {30, 40});
    ASSERT_EQ(chest.has_value(), !c.chest.empty()) << id;
    if (chest) {
      // The start position must come through unchanged. The callback must be set, and the contents
      // belong in assets, not in normalAssets.
      EXPECT_EQ(chest->assets, c.chest) << id;
      EXPECT_EQ(chest->startPos, Vec2(30, 40));
      EXPECT_TRUE(chest->endCallBack && chest->normalAssets.empty());
    }
  }

  // A bare number is a count of signed days: 7 finds the stage that pays 10 of currency 2, while
  // no stage stands at 5.
  EXPECT_EQ(Shown(PopopRewardUI::GetRewardModule(7)), (Triples{{AssetsType::Currency, 2, 10}}));
  EXPECT_FALSE(PopopRewardUI::GetRewardModule(5).HasValue());
  const Payload gains = PopopRewardUI::GetRewardModule(boxHolds);
  EXPECT_EQ(Shown(gains), boxHolds);
  EXPECT_FALSE(gains.Get<RewardModule>().cb) << "what the server granted has flown already";
  const auto granted = PopopRewardUI::GetPopupRewardViewData(AssetsToProto(boxHolds));
  EXPECT_EQ(Shown(granted.itemlist), boxHolds);
  // Data built from granted records carries a completion, unlike the popup made from a single
  // reward above.
  EXPECT_TRUE(granted.onComplete);
}

// A claim made from the tables gives what the day, its blind box and the stage hold.
TEST_F(SignInTest, ATriedClaimIsTheReplyTheTablesWouldBring) {
  // The second argument picks the day within group 3, while the third is the id of a stage row: id
  // 2 is the stage at 7 days, although it belongs to group 1. Stage 99 has no row and adds
  // nothing. Day 9 is answered as grid 7, the highest index, and its box 307 fills a list apart
  // from the day's own assets. Day 3 names box 308, which has no row, so that list stays empty.
  const struct {
    int day;
    int stage;
    int gridIndex;
    Triples assets, blindBox, stageAssets;
  } claims[] = {
      {2,
       2,
       2,
       {{AssetsType::Item, 1001, 4}, {AssetsType::Currency, 1, 10}},
       {},
       {{AssetsType::Currency, 2, 10}}},
      {9,
       99,
       7,
       {{AssetsType::Currency, 2, 3}},
       {{AssetsType::Item, 1503, 1}, {AssetsType::Item, 1504, 2}},
       {}},
      {3, 1, 3, {{AssetsType::Currency, 2, 3}}, {}, {{AssetsType::Currency, 1, 100}}},
  };
  for (const auto& c : claims) {
    const auto reply = SignUtility::GetTrySendRewardWithSign_S(3, c.day, c.stage);
    EXPECT_EQ(reply->gridIndex, c.gridIndex);
    EXPECT_EQ(ProtoToAssets(reply->assets), c.assets) << c.day;
    EXPECT_EQ(ProtoToAssets(reply->blindBoxAssets), c.blindBox) << c.day;
    EXPECT_EQ(ProtoToAssets(reply->stageAssets), c.stageAssets) << c.day;
  }
  // Unlike a missing stage or blind box, a missing day cannot be left empty, because the whole
  // reply is built on it.
  EXPECT_ANY_THROW(SignUtility::GetTrySendRewardWithSign_S(3, 5, 1)) << "a day without a row";
}

// Currencies, items and buildings fly to the HUD; boxes and other kinds do not.
TEST_F(SignInTest, ADroppedRewardFliesUnlessItIsABoxOrAnotherKind) {
  // Kind alone does not decide: items 1001 and 1901 are both of type Item, but 1901 is a box and
  // stays put.
  const std::pair<AssetsEntry, bool> rewards[] = {
      {{AssetsType::Currency, 1, 5}, true},        {{AssetsType::Item, 1001, 2}, true},
      {{AssetsType::Building, 850001, 1}, true},   {{AssetsType::Item, 1901, 1}, false},
      {{AssetsType::ItemBox, 43015002, 1}, false}, {{AssetsType::Hero, 23003, 1}, false},
  };
  for (const auto& [reward, flies] : rewards) {
    SignFactory::Drop(reward);
    Frames(1);
    EXPECT_EQ(static_cast<bool>(FindOpenView<HudDropView>()), flies) << reward.id;
    // Closed after each case, so that a view opened by one reward is not found when the next is
    // checked.
    Game::UI()->CloseView("HudDropView");
    Frames(1);
  }
}

class ActionGroupTest : public UiTest {
 protected:
  // Gives a callback that appends its word to heard, so one string records both which steps ran
  // and in what order. It holds the fixture by pointer and must not run after the test has ended.
  Callback<> Note(std::string what) {
    return {kNoOwner, [this, what] { heard += what; }};
  }
  std::string heard;
};

TEST_F(ActionGroupTest, StepsRunInTurnAndTheCompletionAfterTheLast) {
  // The waits last 0, 1 and 0 seconds, and the move would take 1 more if it had a node to move.
  // Its handle is empty, so it has to finish at once.
  const auto group = MakeRef<ActionGroup>();
  group->Add<Waiting>(0.0f, Note("a"))
      ->Add<Waiting>(1.0f)
      ->Add<MoveItem>(Handle<Node>(), Vec3{}, Vec3{}, 1.0f)
      ->Add<Waiting>(0.0f, Note("b"))
      ->OnComplete(Note("done"));
  group->Start();
  // No frame has passed since Start, so a step of zero length runs within the call itself.
  EXPECT_EQ(heard, "a");
  // Starting again while a step runs changes nothing.
  group->Start();
  // Half of the one-second wait has gone by, so neither the next note nor a second "a" from the
  // repeated Start may be heard.
  Wait(0.5f);
  EXPECT_EQ(heard, "a");
  // This brings the total to 1.2 seconds, past the wait but short of the 2 seconds that a real
  // move would need. The full text therefore also proves that the empty move took no time.
  Wait(0.7f);
  EXPECT_EQ(heard, "abdone");
}

TEST_F(ActionGroupTest, StoppingRunsTheCompletionOnlyWhileAStepRuns) {
  const auto group = MakeRef<ActionGroup>();
  group->OnComplete(Note("done"));
  // Nothing has started yet, so even a stop that asks for the completion must not run it.
  group->Stop(true);
  EXPECT_EQ(heard, "");
  // The first step lasts 5 seconds and is still running when the group is stopped. The second must
  // then be dropped, not hurried through, so its word must not show up before "done".
  group->Add<Waiting>(5.0f)->Add<Waiting>(0.0f, Note("never"));
  group->Start();
  group->Stop(true);
  EXPECT_EQ(heard, "done");
  EXPECT_FALSE(group->IsRunning());
}

}  // namespace
}  // namespace thornvale
