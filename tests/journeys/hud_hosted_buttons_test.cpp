#include <functional>

#include "activities/dart/views/grid_activity_btn.h"
#include "activities/score/views/score_ladder_icons.h"
#include "activities/scraps/views/copy_bp_icon.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "modes/fishing/views/features_fishing_btn.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/willow_ruin.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kDartGroup = 5801;

// A feature's button that both layers of buttons carry, and how its gate on a layer reads.
struct Hosted {
  const char* name;
  bool (*gate)(const Handle<Node>& button);
};

template <class T>
bool ShowBtn(const Handle<Node>& button) {
  return button->Get<T>()->isShowBtn;
}

const Hosted kHosted[] = {
    {"FishingBtn", ShowBtn<FeaturesFishingBtn>},
    {"DartActivityBtn", ShowBtn<DartActivityBtn>},
    {"FaneActivityBtn", ShowBtn<FaneActivityBtn>},
    {"AdorablePetSanctuaryViewBtn",
     [](const Handle<Node>& button) {
       return button->Get<FeaturesAdorablePetSanctuaryBtn2>()->isOpenBool;
     }},
    {"ScrapsIconBtn", ShowBtn<CopyBpIcon>},
};

// At home the home's layer holds the features' buttons, and the islands' layer keeps its own
// copies closed and hidden; away the islands' layer opens them.
class HostedButtonsJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(6);
    server.Arrange([](sandbox::Player& farmer) {
      RunAlone(farmer, 58, kDartGroup)->giftGroupId = kDartGroup;
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
  }
  static Handle<Node> Button(const char* layer, const char* name) {
    return Game::UI()->GetOpenedView(layer)->FindDeep(name);
  }
};

TEST_F(HostedButtonsJourney, AtHomeTheIslandsLayerKeepsItsCopiesClosedAndAwayItOpensThem) {
  for (const Hosted& hosted : kHosted) {
    const Handle<Node> copy = Button("CommonView", hosted.name);
    EXPECT_FALSE(hosted.gate(copy)) << hosted.name;
    EXPECT_FALSE(copy->ActiveSelf()) << hosted.name;
  }
  EXPECT_TRUE(player.Sees("FeaturesView/DartActivityBtn/mainBtn"));
  player.Shot("the dart on the home's layer");

  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(willow_ruin::kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  for (const Hosted& hosted : kHosted) {
    EXPECT_TRUE(hosted.gate(Button("CommonView", hosted.name))) << hosted.name;
  }
}

// The dart's data fetched again opens the home's gate again and shows the button, and leaves the
// islands' copy closed.
TEST_F(HostedButtonsJourney, FreshDartDataGatesTheHomesButtonOpenAgain) {
  const Handle<Node> home = Button("FeaturesView", "DartActivityBtn");
  home->Get<DartActivityBtn>()->isShowBtn = false;
  home->SetActive(false);
  EventSystem::Instance().Dispatch(LocalMessageType::DartActivityDataInit);
  player.WaitUntilQuiet();
  EXPECT_TRUE(home->Get<DartActivityBtn>()->isShowBtn);
  EXPECT_TRUE(player.Sees("FeaturesView/DartActivityBtn/mainBtn"));
  const Handle<Node> copy = Button("CommonView", "DartActivityBtn");
  EXPECT_FALSE(copy->Get<DartActivityBtn>()->isShowBtn);
  EXPECT_FALSE(copy->ActiveSelf());
}

}  // namespace
}  // namespace thornvale
