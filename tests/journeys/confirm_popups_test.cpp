#include "tests/support/journey.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kQuestion[] = "PopupTipTwoBtn2";

class ConfirmPopupJourney : public Journey {
 protected:
  void Ask() {
    Tip::Popup_P2("Sail to the cove?", {kNoOwner, [this] { ++confirmed; }},
                  {kNoOwner, [this] { ++cancelled; }});
    player.WaitFor(std::string(kQuestion) + "/CancelBtn");
    player.Wait(1);
  }

  int confirmed = 0;
  int cancelled = 0;
};

// A player who backs out of a question has said no to it, once.
TEST_F(ConfirmPopupJourney, TheBackKeyAnswersATwoButtonQuestionAsItsCancelButton) {
  player.EnterIsland();
  Ask();
  player.Back();
  player.WaitUntilGone(kQuestion, 2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 0);
}

}  // namespace
}  // namespace thornvale
