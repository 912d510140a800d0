#include "ui/common/currency_blank.h"

#include "engine/widgets/text.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class CurrencyBlankTest : public UiTest {
 protected:
  CurrencyBlankTest() { counter->countTxt = counter->GetNode()->Add<Text>(); }

  // Every number shown in the next second.
  std::string Counted() {
    std::string seen = counter->countTxt->GetText();
    for (int frame = 0; frame < 60; ++frame) {
      const std::string before = counter->countTxt->GetText();
      Frames();
      if (counter->countTxt->GetText() != before) seen += " " + counter->countTxt->GetText();
    }
    return seen;
  }

  Handle<CurrencyBlank> counter = Node::CreateRect("Counter")->Add<CurrencyBlank>();
};

TEST_F(CurrencyBlankTest, CountsUpAndDownWithoutPassingItsTarget) {
  counter->Init(0);
  counter->SetCount(95);
  EXPECT_EQ(Counted(), "10 20 30 40 50 60 70 80 90 95");
  counter->SetCount(92);
  EXPECT_EQ(Counted(), "94 93 92");
}

// A count after a refresh goes on from the refreshed number, never back through the one before.
TEST_F(CurrencyBlankTest, RefreshFreezesItUntilStopAndCountsOnFromWhatItShows) {
  counter->Init(20, 30);
  counter->Refresh(-5);
  counter->SetCount(22);
  EXPECT_EQ(Counted(), "0/30");
  counter->Refresh(25);
  counter->Stop();
  counter->SetCount(22);
  EXPECT_EQ(Counted(), "24/30 23/30 22/30");
  counter->Refresh(18);
  counter->Stop();
  counter->SetCount(18);
  EXPECT_EQ(Counted(), "18/30");
}

}  // namespace
}  // namespace thornvale
