#include "tests/support/journey.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

// A question on either of its layers, and how it is asked.
struct Question {
  const char* view;
  void (*ask)(const std::string&, Callback<>, Callback<>);
};

const Question kQuestions[] = {
    {"PopupTipTwoBtn",
     [](const std::string& text, Callback<> yes, Callback<> no) { Tip::P2(text, yes, no); }},
    {"PopupTipTwoBtn2",
     [](const std::string& text, Callback<> yes, Callback<> no) { Tip::Popup_P2(text, yes, no); }},
};

class ConfirmPopupJourney : public Journey, public testing::WithParamInterface<Question> {};

// A player who backs out of a question has said no to it, once, and is asked nothing more.
TEST_P(ConfirmPopupJourney, TheBackKeyAnswersATwoButtonQuestionAsItsCancelButton) {
  const Question& question = GetParam();
  int confirmed = 0;
  int cancelled = 0;
  player.EnterIsland();
  question.ask("Sail to the cove?", {kNoOwner, [&] { ++confirmed; }},
               {kNoOwner, [&] { ++cancelled; }});
  player.WaitFor(std::string(question.view) + "/CancelBtn");
  player.Wait(1);
  player.Back();
  player.WaitUntilGone(question.view, 2);
  player.Wait(1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(player.Sees("Popup_tip_twoBtnOneX"));
}

INSTANTIATE_TEST_SUITE_P(OnEachLayer, ConfirmPopupJourney, testing::ValuesIn(kQuestions),
                         [](const testing::TestParamInfo<Question>& info) {
                           return std::string(info.param.view);
                         });

}  // namespace
}  // namespace thornvale
