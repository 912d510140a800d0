#include <algorithm>
#include <limits>

#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/feed/elf_feed_target.h"
#include "characters/feed/views/elf_feed_view.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/currency.h"
#include "protos/item.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "tests/support/holdings.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr int kTea = 1701;     // 5 vigor.
constexpr int kCake = 1702;    // 15 vigor.
constexpr int kElfId = 18020;  // Moss.

class ElfFeedJourney : public Journey {
 protected:
  void SetUp() override {
    server.Give(sandbox::Items(kTea, 1));
    server.Give(sandbox::Items(kCake, 2));
    server.Set(sandbox::Energy(20));
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
    EventSystem::Instance().Listen(LocalMessageType::CC_EAT_ITEM,
                                   {_listener.get(), [this](const EventObject& event) {
                                      eaten.push_back(event.Data<int>());
                                    }});
  }

  // A tap on the elf centres the camera on it and opens its food view beside it.
  void OpenBesideAnElf() {
    const auto moss = FarmElfAIController::Instance().GetHeroByCid(kElfId);
    ASSERT_TRUE(moss);
    elf = moss->GetNode();
    player.Shot("an elf and its food button");
    player.Tap(elf->FindDeep("Figure"));
    player.WaitFor("ElfFeedView/FoodRoot");
  }

  static Handle<ClickBehaviourShowView> ButtonOver(const Handle<Node>& elf) {
    for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
      if (const auto button = shown->Get<ClickBehaviourShowView>();
          button && button->Target() == elf)
        return button;
    }
    return nullptr;
  }

  // Puts the elf where `part` of it, or of what follows it, comes under the screen's `point`, and
  // holds it there for a few frames as it walks on.
  void StandWithItsPartUnder(const Handle<Node>& elf, const Handle<Node>& part, Vec2 point) {
    const Camera& camera = *Camera::Main();
    for (int frame = 0; frame < 10; ++frame) {
      const Vec2 offset =
          screen_search::ScreenCentre(part) - Vec2(camera.WorldToScreen(elf->Position()));
      elf->SetPosition(camera.ScreenToGround(point - offset));
      player.Step();
    }
    ASSERT_TRUE(part->ActiveInTree());
    if (part->GetInParents<Canvas>()) {
      ASSERT_TRUE(ScreenRect(part).Contains(point));
    } else {
      const auto taker = RegistTapDown::TakerAt(Camera::Main(), point);
      ASSERT_TRUE(taker && *taker);
      ASSERT_EQ((*taker)->GetNode(), elf);
    }
  }

  // A button greyed for want of anything to do.
  bool LooksIdle(const std::string& path) {
    return static_cast<bool>(player.Find(path)->Get<Image>()->material);
  }

  void ExpectTheServerAgrees() {
    const auto wrong = server.Look([](sandbox::Player& farmer) {
      return Differences(Holdings::OfTheClient(), Holdings::OfTheServer(farmer));
    });
    EXPECT_TRUE(wrong.empty()) << wrong.front();
  }

  struct Listener : RefCounted {};
  Ref<Listener> _listener = MakeRef<Listener>();
  Handle<Node> elf;
  std::vector<int> eaten;
};

TEST_F(ElfFeedJourney, FeedingSpendsOneFoodAndAddsItsVigorOnTheHudAndTheServer) {
  OpenBesideAnElf();
  player.Shot("foods");
  EXPECT_EQ(player.Count("ElfFeedView/FoodRoot/ElfFeedGrid"), 2);
  EXPECT_FALSE(player.Sees("ElfFeedView/Tip"));

  player.Tap("ElfFeedView/FoodRoot/ElfFeedGrid[1]/Image");
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Stock(kCake), 1);
  EXPECT_EQ(server.Stock(kTea), 1);
  EXPECT_EQ(server.Energy(), 35);
  player.Wait(3);  // The vigor flies to the HUD.
  EXPECT_EQ(player.Reads("hud_main/EnText"), "35/60");
  EXPECT_EQ(eaten, std::vector<int>{kElfId});
  ExpectTheServerAgrees();
}

// In the editor the back key pressed while the camera glides to a tapped elf puts its food away,
// as over the island, and the editor stays; the next press leaves it.
TEST_F(ElfFeedJourney, BackInTheEditorWhileTheCameraGlidesToAnElfPutsOnlyItsFoodAway) {
  PutTheTaskWindowAway(player);
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(FarmElfAIController::Instance().GetHeroByCid(kElfId)->GetNode()->FindDeep("Figure"));
  player.Wait(0.2);
  ASSERT_FALSE(Game::UI()->IsOpened("ElfFeedView"));
  player.Back();
  player.Wait(2);
  EXPECT_FALSE(Game::UI()->IsOpened("ElfFeedView"));
  EXPECT_TRUE(player.Sees("dialog_edit/normalBackBtn"));

  player.Back();
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(Game::UI()->IsOpened("ElfFeedView"));
}

// The second click of the double click that opened the food lands beside it, on the elf, and leaves
// it open; a click there a moment later puts it away.
TEST_F(ElfFeedJourney, TheSecondClickOfADoubleClickLeavesTheFoodOpen) {
  OpenBesideAnElf();
  const Vec2 figure = player.OnScreen(elf->FindDeep("Figure")).value();
  player.Click(ScreenPoint{figure.x, figure.y});
  player.Wait(0.1);
  EXPECT_TRUE(player.Sees("ElfFeedView"));
  player.Wait(0.5);
  player.Click(ScreenPoint{figure.x, figure.y});
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// A tap beside the food puts it away wherever it lands, also where an elf's food button stood: the
// tap goes on to what lies under it, and a food button there opened the food again at once, in the
// same place beside the elf that the camera centred, so that the food seemed never to close.
TEST_F(ElfFeedJourney, ATapWhereAnElfsFoodButtonStoodPutsTheFoodAway) {
  OpenBesideAnElf();
  const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
  std::vector<Handle<Node>> buttons;
  for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
    if (!shown->Get<ClickBehaviourShowView>()) continue;
    buttons.push_back(shown->FindDeep("FoodBtn"));
    EXPECT_FALSE(buttons.back()->ActiveInTree())
        << shown->Get<ClickBehaviourShowView>()->Target()->name;
  }
  int tapped = 0;
  for (const Handle<Node>& food : buttons) {
    if (!Game::UI()->IsOpened("ElfFeedView")) {
      player.Tap(elf->FindDeep("Figure"));
      player.WaitFor("ElfFeedView/FoodRoot");
    }
    player.Wait(0.5);
    const Vec2 spot = ScreenRect(food).center();
    if (!screen.Contains(spot) || ScreenRect(player.Find("ElfFeedView/Body")).Contains(spot))
      continue;
    ++tapped;
    player.Click(ScreenPoint{spot.x, spot.y});
    player.Wait(1);
    EXPECT_FALSE(Game::UI()->IsOpened("ElfFeedView")) << spot.x << "," << spot.y;
    while (Game::UI()->HaveViewOpen()) player.Back();
  }
  EXPECT_GE(tapped, 3);
}

// An elf that walks to the edge of the screen keeps its food on the screen, hung on its other side
// so that the food covers neither the elf nor the HUD's column along that edge.
TEST_F(ElfFeedJourney, TheFoodStaysOnTheScreenBesideAnElfAtItsEdge) {
  OpenBesideAnElf();
  const Vec2 screen = Screen::Size();
  const Vec3 edge = Camera::Main()->ScreenToWorld({screen.x - 20, screen.y / 2, 0});
  elf->SetPosition({edge.x, edge.y, elf->Position().z});
  player.Wait(0.1);
  player.Shot("the food of an elf at the edge");
  const Rect body = ScreenRect(player.Find("ElfFeedView/Body"));
  EXPECT_GE(body.min().x, 0);
  EXPECT_LE(body.max().x, screen.x);
  EXPECT_LT(body.max().x, player.OnScreen(elf->FindDeep("Figure")).value().x);
  player.Tap("ElfFeedView/FoodRoot/ElfFeedGrid[1]/Image");
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCake), 1);
}

// An elf in the middle of the screen, where a tap brings it, or right of it, whose food would fit
// on the screen on its right but lie over the task button of the HUD's right column there, has its
// food moved clear of the button, of the task strip and of the elf's middle.
TEST_F(ElfFeedJourney, TheFoodOfAnElfLeavesTheHudsColumnsClear) {
  constexpr char kTaskButton[] = "HudGiftAndActivityView/TaskSignCollectBtn";
  constexpr char kStrip[] = "MainTaskView/Content/*[0]";
  OpenBesideAnElf();
  const Rect button = ScreenRect(player.Find(kTaskButton));
  const float width = ScreenRect(player.Find("ElfFeedView/Body")).width;
  const Camera& camera = *Camera::Main();
  const Vec3 besideTheButton =
      camera.ScreenToWorld({button.center().x - width, button.center().y, 0}) -
      ElfFeedView::DEFAULT_OFFSET;
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  for (const Vec3 at : {besideTheButton, camera.ScreenToWorld({middle.x, middle.y, 0})}) {
    elf->SetPosition({at.x, at.y, elf->Position().z});
    player.Wait(0.1);
    player.Shot("the food of an elf in the middle or right of it");
    const Rect body = ScreenRect(player.Find("ElfFeedView/Body"));
    EXPECT_FALSE(body.Overlaps(ScreenRect(player.Find(kTaskButton)))) << at.x;
    EXPECT_FALSE(body.Overlaps(ScreenRect(player.Find(kStrip)))) << at.x;
    EXPECT_FALSE(body.Contains(player.OnScreen(elf->FindDeep("Figure")).value())) << at.x;
    EXPECT_GE(body.min().x, 0);
  }
}

TEST_F(ElfFeedJourney, TheLastFoodLeavesTheListAndTheNextTakesItsPlace) {
  OpenBesideAnElf();
  EXPECT_FALSE(LooksIdle("ElfFeedView/FeedBtn"));
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kTea), 0);
  EXPECT_EQ(player.Count("ElfFeedView/FoodRoot/ElfFeedGrid"), 1);

  player.Tap("ElfFeedView/FeedBtn");
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 20 + 5 + 15 + 15);
  EXPECT_TRUE(player.Sees("ElfFeedView/Tip"));
  EXPECT_TRUE(LooksIdle("ElfFeedView/FeedBtn"));
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 55);
  ExpectTheServerAgrees();
}

// Should the vigor be refused after the food went, the food comes back.
TEST_F(ElfFeedJourney, AFoodWhoseVigorIsRefusedIsGivenBack) {
  OpenBesideAnElf();
  server.Refuse<protos::CurrencyChanged_C>();
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kTea), 1);
  EXPECT_EQ(server.Energy(), 20);
  EXPECT_TRUE(eaten.empty());
}

// The food button over the elf leads to the same view, the camera centring on the elf first.
TEST_F(ElfFeedJourney, TheFoodButtonOverAnElfOpensItsFoodView) {
  const auto moss = FarmElfAIController::Instance().GetHeroByCid(kElfId);
  ASSERT_TRUE(moss);
  const Handle<ClickBehaviourShowView> button = ButtonOver(moss->GetNode());
  ASSERT_TRUE(button);
  player.Tap(button->GetNode()->FindDeep("FoodBtn"));
  player.WaitFor("ElfFeedView/FoodRoot");
  player.Tap("ElfFeedView/FeedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 25);
  EXPECT_EQ(eaten, std::vector<int>{kElfId});
}

// The top of the elf's pictures on the screen, hat and hop included.
float TopOnTheScreen(const Handle<Node>& elf) {
  float top = -std::numeric_limits<float>::infinity();
  for (const Handle<engine::Renderer>& picture : elf->GetAllInChildren<engine::Renderer>()) {
    if (!picture->LocalBounds()) continue;
    top = std::max(top, Camera::Main()->WorldToScreen(Vec3(picture->WorldBounds().max(), 0)).y);
  }
  return top;
}

// The button rests a fixed height over its elf's feet, and a camera brought closer makes the elf
// taller on the screen: the button rises with the top of its elf, and hangs over the elf's head at
// every zoom, never over its face.
TEST_F(ElfFeedJourney, TheFoodButtonHangsOverItsElfsHeadAtEveryZoom) {
  PutAnOpenTaskWindowAway(player);
  const ScreenPoint middle{960, 540};
  int seen = 0;
  int turns = 0;
  for (const int notches : {0, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1}) {
    if (notches != 0) player.Wheel(middle, static_cast<float>(notches));
    player.Wait(1);
    player.Shot("the food buttons over the elves, wheel turn " + std::to_string(turns++));
    for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
      const auto button = shown->Get<ClickBehaviourShowView>();
      const Handle<Node> food = shown->FindDeep("FoodBtn");
      if (!button || !button->Target() || !food || !food->ActiveInTree()) continue;
      ++seen;
      EXPECT_GE(ScreenRect(food).min().y, TopOnTheScreen(button->Target()))
          << button->Target()->name << " at the camera's size " << Camera::Main()->orthographicSize;
    }
  }
  EXPECT_GT(seen, 20);
}

// The button over an elf shows the food its panel gives first, and with none the beehive's tea
// that the panel speaks of.
TEST_F(ElfFeedJourney, TheFoodButtonShowsTheFoodThatThePanelGives) {
  const auto moss = FarmElfAIController::Instance().GetHeroByCid(kElfId);
  ASSERT_TRUE(moss);
  const Handle<ClickBehaviourShowView> button = ButtonOver(moss->GetNode());
  ASSERT_TRUE(button);
  const auto shown = [&] {
    const auto icon = button->GetNode()->FindDeep<Image>("Icon");
    return icon && icon->sprite ? icon->sprite->name : std::string();
  };
  EXPECT_EQ(shown(), "elf_tea");
  OpenBesideAnElf();
  for (const char* next : {"elf_cake", "elf_cake", "elf_tea"}) {
    player.Tap("ElfFeedView/FeedBtn");
    player.WaitUntilQuiet();
    EXPECT_EQ(shown(), next);
  }
  EXPECT_TRUE(player.Sees("ElfFeedView/Tip"));
  player.Shot("the food button when no food is left");
}

class ElfFeedUnderAGuideJourney : public ElfFeedJourney {
 protected:
  ElfFeedUnderAGuideJourney() {
    // Guides of one step that waits for a tap.
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"901,-1,0,waitguide,-1,102", "902,-1,0,waitagain,-1,102"});
    };
  }
};

// A guide that begins while the camera moves to the elf keeps the screen: the food, opened beneath
// its step, would cover what the step points at, with no tap beside it or back key to close it.
TEST_F(ElfFeedUnderAGuideJourney, AGuideThatBeginsAsTheCameraMovesKeepsTheFoodClosed) {
  const auto moss = FarmElfAIController::Instance().GetHeroByCid(kElfId);
  ASSERT_TRUE(moss);
  const Handle<ClickBehaviourShowView> button = ButtonOver(moss->GetNode());
  ASSERT_TRUE(button);
  const std::pair<Handle<Node>, std::string> taps[] = {
      {button->GetNode()->FindDeep("FoodBtn"), "waitguide"},
      {moss->GetNode()->FindDeep("Figure"), "waitagain"}};
  for (const auto& [tapped, guide] : taps) {
    SCOPED_TRACE(tapped->name);
    player.Tap(tapped);
    ASSERT_TRUE(Game::Guide()->StartGuide(guide));
    player.WaitUntil("the guide", [] { return Game::Guide()->HasGoingGuide(); });
    player.Wait(1);
    EXPECT_FALSE(Game::UI()->IsOpened("ElfFeedView"));
    Game::Guide()->StopCurRunningGuide();
  }
}

// An elf that walks behind a button of the interface leaves it its tap, whether its food button or
// its figure lies under the button, and whether the tap comes on the island alone or beside the
// task's window, which it puts away on its way.
TEST_F(ElfFeedJourney, AnInterfaceButtonTakesItsTapOverAnElfBehindIt) {
  constexpr char kOrders[] = "FeaturesView/OrderBtn";
  const auto moss = FarmElfAIController::Instance().GetHeroByCid(kElfId);
  ASSERT_TRUE(moss);
  const Handle<ClickBehaviourShowView> button = ButtonOver(moss->GetNode());
  ASSERT_TRUE(button);
  PutAnOpenTaskWindowAway(player);
  const struct {
    const char* under;
    bool besideTheTaskWindow;
  } cases[] = {{"FoodBtn", false}, {"FoodBtn", true}, {"Figure", true}};
  for (const auto& [under, besideTheTaskWindow] : cases) {
    SCOPED_TRACE(Format("{0}{1}", under, besideTheTaskWindow ? " beside the task's window" : ""));
    const Handle<Node> part = std::string(under) == "FoodBtn" ? button->GetNode()->FindDeep(under)
                                                              : moss->GetNode()->FindDeep(under);
    player.WaitUntil("the elf's part shows", [&] { return player.OnScreen(part).has_value(); });
    if (besideTheTaskWindow) {
      player.Tap("MainTaskView/Content/*[0]");
      player.WaitFor("MainTaskWindowView");
      player.Wait(0.5);
    }
    const Vec2 orders = ScreenRect(player.Find(kOrders)).center();
    StandWithItsPartUnder(moss->GetNode(), part, orders);
    player.Shot(Format("{0} under the button", under));
    const Vec2 tapped = player.OnScreen(kOrders).value();
    player.Click(ScreenPoint{tapped.x, tapped.y});
    player.Wait(1);
    EXPECT_FALSE(player.Sees("ElfFeedView"));
    player.WaitFor("OrderView/CompletedBtn", 3);
    player.Back();
    player.WaitUntilGone("OrderView");
  }
}

// The food hangs beside the elf with the island in sight around it, undimmed, and a click on a
// button of the HUD beside it puts the food away and is the button's at once, on a small laptop's
// window too: a newcomer took the HUD for dead behind the food.
class ElfFeedOnASmallWindowJourney : public ElfFeedJourney {
 protected:
  void SetUp() override {
    player.UseASmallLaptopsWindow();
    ElfFeedJourney::SetUp();
  }
};

TEST_F(ElfFeedOnASmallWindowJourney, AClickOnAHudButtonBesideTheFoodIsTheButtons) {
  const struct {
    const char* button;
    const char* opens;
  } cases[] = {{"FeaturesView/WareHouseBtn", "WareHouseView"},
               {"CommonView/MailBtn", "MailView"},
               {"hud_main/right_up/Shop", "ShopMallView"}};
  PutAnOpenTaskWindowAway(player);
  for (const auto& [button, opens] : cases) {
    SCOPED_TRACE(button);
    OpenBesideAnElf();
    player.Wait(0.5);
    player.Shot("the food beside the elf");
    const Vec2 spot = ScreenRect(player.Find(button)).center();
    ASSERT_FALSE(ScreenRect(player.Find("ElfFeedView/Body")).Contains(spot));
    player.Click(ScreenPoint{spot.x, spot.y});
    player.WaitFor(opens, 2);
    EXPECT_FALSE(player.Sees("ElfFeedView"));
    player.Back();
    player.WaitUntilGone(opens);
  }
}

}  // namespace
}  // namespace thornvale
