#include "tests/support/text_check.h"

#include <gmock/gmock.h>

#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/text.h"
#include "services/localization/localization_service.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TextCheckTest : public UiTest {
 protected:
  TextCheckTest() {
    GameApp::Instance()->StartUpWhenDownload();
    Frames(10);
  }
};

// A small dialog of a title, a text and a button, each spoiled in its own way.
TEST_F(TextCheckTest, NamesTheLabelsThatShowAnIdAPlaceholderOrNothing) {
  OpenView("AdvancedTips1");
  Frames(5);
  const Ref<BaseUIView> view = GameApp::Resolve<IUIService>()->GetVmByName("AdvancedTips1");
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_THAT(text_check::FaultyLabels(), IsEmpty());

  view->Find("CommonTitle")->GetInChildren<Text>()->SetText("tips_got_it");
  view->Find("button")->GetInChildren<Text>()->SetText("{0} left");
  for (const Handle<Text>& label : view->gameobject->GetAllInChildren<Text>()) {
    if (label->TemplateText() == "@tips_advanced_1_desc") label->SetText(" ");
  }
  EXPECT_THAT(
      text_check::FaultyLabels(),
      ElementsAre("AdvancedTips1/Panel/CommonTitle/Text shows the text id \"tips_got_it\"",
                  "AdvancedTips1/Panel/Label shows nothing, where its template has "
                  "\"@tips_advanced_1_desc\"",
                  "AdvancedTips1/Panel/button/Text shows an unfilled placeholder in \"{0} left\""));

  // A number is no id, and the text of an id is what a player should read.
  view->Find("CommonTitle")->GetInChildren<Text>()->SetText("12");
  view->Find("button")->GetInChildren<Text>()->SetText(
      Game::LocalizationService()->GetString("tips_got_it"));
  EXPECT_THAT(text_check::FaultyLabels(), ElementsAre(StartsWith("AdvancedTips1/Panel/Label ")));
}

}  // namespace
}  // namespace thornvale
