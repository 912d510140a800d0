#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "sandbox/activities.h"
#include "sandbox/characters.h"
#include "sandbox/sign_in.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/picture_light.h"
#include "tests/support/screen_search.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int64_t kDayMs = 24 * 3'600'000LL;
// Six weeks into the sample schedule the pier's visiting elves stand about with their bubbles.
constexpr int64_t kSixWeeksMs = 42 * kDayMs + 60'000;
constexpr double kYearSeconds = 365.0 * 24 * 60 * 60;
constexpr ViewLayer kUnderTheDialogs[] = {ViewLayer::Tags,      ViewLayer::GuidePend,
                                          ViewLayer::Pend,      ViewLayer::Hud,
                                          ViewLayer::HudMiddle, ViewLayer::HudCurrency};
// What lies under a shade is darker by far, even a dark pill under the welcome back's lighter
// one; what is drawn over it stays as light as it was.
constexpr double kShadedAtLeast = 1.3;

bool IsBubble(const Handle<Node>& node) {
  const std::string path = node->Path();
  return path.find("[ElvesFeed]") != std::string::npos ||
         path.find("FarmElfTalkTag") != std::string::npos;
}

struct Shading {
  int bubbles = 0;                  // Of the pier's elves and the characters' talk, compared.
  std::vector<std::string> bright;  // Drawn as light over the shade as without it.
};

class PopupShadeJourney : public Journey {
 protected:
  void ArriveWithThePiersElves() {
    server.SetLevel(10);
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    server.Arrange([](sandbox::Player& farmer) {
      farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - kSixWeeksMs;
      farmer.Part<sandbox::SignIn>().group = 1;
    });
    player.EnterIsland();
  }
  // The backdrop that the UI lays under a view with a dark mask is the node of its name before
  // the view, which was opened last on its layer.
  Shading UnderTheBackdrop(ViewLayer layer, const std::string& key) {
    const Handle<Node> node = Game::UI()->GetLayerNode(layer);
    const auto& views = node->Children();
    const auto backdrop =
        std::ranges::find(views, key, [](const Handle<Node>& view) { return view->name; });
    if (backdrop == views.end()) {
      ADD_FAILURE() << "no backdrop under " << key;
      return {};
    }
    return Under(*backdrop, views.back(), layer);
  }
  // With the view's own content and the layers above it put aside, the shade is taken away a
  // moment: all that the layers under the dialogs show must be lighter without it.
  Shading Under(const Handle<Node>& shade, const Handle<Node>& content, ViewLayer layer) {
    return Under(shade, std::vector{content}, layer);
  }
  // The shade of a popup's own, drawn under the rest of the popup.
  Shading UnderItsOwnShade(ViewLayer layer, const std::string& key, const std::string& shadeName) {
    const Handle<Node> shade = player.Find(key + "/" + shadeName);
    std::vector<Handle<Node>> content;
    std::ranges::copy_if(
        Game::UI()->GetOpenedView(key)->Children(), std::back_inserter(content),
        [&](const Handle<Node>& part) { return part != shade && part->ActiveSelf(); });
    return Under(shade, content, layer);
  }
  Shading Under(const Handle<Node>& shade, std::vector<Handle<Node>> aside, ViewLayer layer) {
    for (const ViewLayer above : EnumValues<ViewLayer>())
      if (above > layer) aside.push_back(Game::UI()->GetLayerNode(above));
    for (const Handle<Node>& node : aside) node->SetActive(false);
    engine::Runtime& runtime = player.client().runtime();
    const engine::Bitmap shaded = runtime.Picture();
    shade->SetActive(false);
    const engine::Bitmap bare = runtime.Picture();
    shade->SetActive(true);
    for (const Handle<Node>& node : aside) node->SetActive(true);
    Shading shading;
    for (const ViewLayer layer : kUnderTheDialogs) {
      for (const auto& graphic : Game::UI()->GetLayerNode(layer)->GetAllInChildren<Graphic>()) {
        const Handle<Node> node = graphic->GetNode();
        if (!screen_search::IsVisible(node)) continue;
        const Rect place = engine::ScreenRect(node);
        if (place.width < 8 || place.height < 8) continue;
        const double lit = Brightness(bare, place);
        if (lit == 0) continue;
        shading.bubbles += IsBubble(node) ? 1 : 0;
        if (lit < kShadedAtLeast * Brightness(shaded, place))
          shading.bright.push_back(node->Path());
      }
    }
    return shading;
  }
};

// The welcome back's own shade and the welcome gifts' backdrop darken the pier's elves with their
// bubbles, the characters' talk and the HUD alike.
TEST_F(PopupShadeJourney, TheWelcomePopupsShadeTheIslandsBubblesAndTheHud) {
  ArriveWithThePiersElves();
  player.Wait(6);
  player.Restart(kYearSeconds);
  player.WaitFor("LeaveReturnRewardView/BuyBtn", 30);
  player.Wait(8);
  player.Shot("welcome back over the pier's elves");
  const Shading back = Under(player.Find("LeaveReturnRewardView/allCloseButton"),
                             player.Find("LeaveReturnRewardView/*[1]"), ViewLayer::Toast);
  EXPECT_GT(back.bubbles, 0) << "no bubble beside the welcome back";
  EXPECT_THAT(back.bright, testing::IsEmpty());

  player.Tap("LeaveReturnRewardView/BuyBtn");
  player.WaitFor("SignTyroView/closeBtn", 30);
  player.Wait(3);
  player.Shot("welcome gifts over the pier's elves");
  const Shading gifts = UnderTheBackdrop(ViewLayer::Dialog, "SignTyroView");
  EXPECT_GT(gifts.bubbles, 0) << "no bubble under the welcome gifts";
  EXPECT_THAT(gifts.bright, testing::IsEmpty());
}

// The order board's backdrop darkens the island's bubbles and the HUD; the boat docked beside the
// board, with its bubble, is the board's own and stands over it.
TEST_F(PopupShadeJourney, TheOrderBoardShadesTheIslandsBubblesAndTheHud) {
  ArriveWithThePiersElves();
  CloseTheLoginPopups(player);
  player.Wait(6);
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
  player.Wait(1);
  player.Shot("order board over the pier's elves");
  const Shading board = UnderTheBackdrop(ViewLayer::Popup, "OrderView");
  EXPECT_GT(board.bubbles, 0) << "no bubble beside the order board";
  EXPECT_THAT(board.bright, testing::IsEmpty());
}

// The window of a task, drawn with the HUD, lies under a reward's shade with the rest of the HUD
// when the reward comes while it is open.
TEST_F(PopupShadeJourney, ARewardShadesTheTaskWindowLeftOpenUnderIt) {
  player.EnterIsland();
  player.WaitFor("MainTaskWindowView");
  const Handle<Node> card = player.Find("MainTaskWindowView/Window/Panel");
  OpenView("RewardView", RewardModule({{RewardDataType::Item, 1001, 2}}));
  player.WaitFor("RewardView/*[1]");
  player.Wait(2);
  ASSERT_TRUE(screen_search::IsVisible(card));
  player.Shot("a reward over a task's window");
  const Shading reward = UnderItsOwnShade(ViewLayer::Toast, "RewardView", "jumpAniBtn");
  EXPECT_THAT(reward.bright, testing::IsEmpty());
}

}  // namespace
}  // namespace thornvale
