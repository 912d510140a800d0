/*
 * Opens fixed tip dialogs by their key, taps their buttons, and checks that they close and lead
 * nowhere. The fixture starts the game up once per test, and Open then shows a dialog, lets it
 * settle for a few frames and hands back its view. One test goes through all the listed dialogs,
 * the other through the arguments of a single one.
 */
#include "hud/tips/static_tip_dialogs.h"

#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/button.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class StaticTipDialogsTest : public UiTest {
 protected:
  StaticTipDialogsTest() {
    GameApp::Instance()->StartUpWhenDownload();
    Frames(10);
  }
  Ref<BaseUIView> Open(const std::string& key, Payload arg = {}) {
    OpenView(key, std::move(arg));
    Frames(5);
    return GameApp::Resolve<IUIService>()->GetVmByName(key);
  }
};

TEST_F(StaticTipDialogsTest, EitherButtonOfEveryDialogOnlyClosesIt) {
  const struct {
    const char* key;
    const char* go;
  } dialogs[] = {{"AdvancedTips", "GoButton"},      {"AdvancedTips1", "button"},
                 {"AdvancedTips2", "button"},       {"AdvancedTips3", "button"},
                 {"AdvancedTips4", "button"},       {"Adventure", "Button"},
                 {"Adventure_1", "Button"},         {"Adventure_Zoo_tips", "Button"},
                 {"Adventure_Zoo_tips1", "Button"}, {"Ocean_Adventure", "button"},
                 {"Ocean_Adventure_1", "button"}};
  for (const auto& dialog : dialogs) {
    // The first tap closes the dialog, so each button gets a fresh opening.
    for (const char* button : {"CloseButton", dialog.go}) {
      const auto view = Open(dialog.key);
      ASSERT_TRUE(view && view->IsOpen()) << dialog.key;
      Picture(dialog.key);
      Tap(view->Find(button));
      Frames(5);
      EXPECT_FALSE(view->IsOpen()) << dialog.key << " " << button;
      // The second button must not lead on to the instance entry either.
      EXPECT_EQ(Game::UI()->IsOpened("InstanceEntryView"), false);
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(StaticTipDialogsTest, OnlyFiftyShowsTheFirstTitleAndReopeningAddsNoSecondClose) {
  // 49 and 51 are the neighbours of 50, and the second 50 reopens the dialog after other
  // arguments. If each opening added a listener, the size would reach 4 by then.
  for (const int arg : {49, 50, 51, 50}) {
    const auto view = Open("AdvancedTips", arg);
    EXPECT_EQ(view->Find("title1")->ActiveSelf(), arg == 50) << arg;
    EXPECT_EQ(view->Find("CommonTitle")->ActiveSelf(), arg != 50) << arg;
    EXPECT_EQ(view->Find<Button>("GoButton")->onClick.size(), 1u) << arg;
    BaseUIView::CloseView("AdvancedTips");
    Frames(5);
  }
}

}  // namespace
}  // namespace thornvale
