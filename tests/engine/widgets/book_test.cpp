/*
 * Plays page turns on a small book and checks, part way and at the end, which paper shows, how it
 * is scaled and which events have fired. The fixture opens the book at paper 1 and counts the
 * events; each test starts a turn, moves time on with Wait and reads the state in between.
 */
#include "engine/widgets/book.h"

#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

// A book of four papers whose flip range is the first three.
class BookTest : public WidgetTest {
 protected:
  void SetUp() override {
    root = Show(R"(<Node anchor="stretch">
        <Book name="Book" size="400 300">
          <Node name="P1" size="400 300"/><Node name="P2" size="400 300"/>
          <Node name="P3" size="400 300"/><Node name="P4" size="400 300"/>
        </Book>
      </Node>)");
    book = root->FindDeep<Book>("Book");
    book->SetFlipRange(1, 3);
    book->SetCurrentPaper(1);
    // Added after the opening paper is set, so nothing raised by the setup is counted.
    book->onTurnBegin.Add({kNoOwner, [this] { ++began; }});
    book->onTurnComplete.Add({kNoOwner, [this] { ++completed; }});
    book->onTurnFallBack.Add({kNoOwner, [this] { ++fellBack; }});
  }
  bool Shows(const char* paper) const { return root->FindDeep(paper)->ActiveInTree(); }

  Handle<Node> root;
  Handle<Book> book;
  int began = 0, completed = 0, fellBack = 0;
};

TEST_F(BookTest, TurnsOnePaperAtATimeWithinItsRange) {
  EXPECT_FALSE(book->CanTurnLeft());
  EXPECT_TRUE(book->CanTurnRight());
  EXPECT_TRUE(Shows("P1"));
  EXPECT_FALSE(Shows("P2"));
  EXPECT_FALSE(book->Turn(FlipDirection::LeftToRight, 0.8f)) << "nothing before the first";

  int done = 0;
  ASSERT_TRUE(book->Turn(FlipDirection::RightToLeft, 0.8f, {kNoOwner, [&done] { ++done; }}));
  EXPECT_FALSE(book->Turn(FlipDirection::RightToLeft, 0.8f)) << "one turn at a time";
  EXPECT_EQ(began, 0) << "announced as it moves";
  // The waits add up against a turn of 0.8 s: 0.2 s is within the first half, 0.6 s is past the
  // middle at 0.4 s, and 0.9 s is past the end.
  Wait(0.2f);
  EXPECT_EQ(began, 1);
  EXPECT_TRUE(Shows("P1")) << "the first half folds the shown paper in";
  EXPECT_LT(root->FindDeep("P1")->LocalScale().x, 1);
  Wait(0.4f);
  EXPECT_TRUE(Shows("P2")) << "the second half opens the next";
  EXPECT_FALSE(Shows("P1"));
  Wait(0.3f);
  EXPECT_EQ(book->CurrentPaper(), 2);
  EXPECT_EQ(root->FindDeep("P2")->LocalScale().x, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(completed, 1);

  book->Turn(FlipDirection::RightToLeft, 0);
  Wait(0.1f);
  EXPECT_EQ(book->CurrentPaper(), 3);
  EXPECT_FALSE(book->CanTurnRight()) << "paper 4 lies beyond the range";
  EXPECT_TRUE(book->CanTurnLeft());
}

TEST_F(BookTest, ATurnCutShortFallsBackToThePaperItLeft) {
  int done = 0;
  book->Turn(FlipDirection::RightToLeft, 1, {kNoOwner, [&done] { ++done; }});
  // 0.7 s of 1 s is past the middle, when the next paper is already open, so falling back has to
  // bring P1 back at full scale.
  Wait(0.7f);
  book->GetNode()->SetActive(false);
  EXPECT_EQ(fellBack, 1);
  EXPECT_EQ(completed, 0);
  book->GetNode()->SetActive(true);
  // As long as the whole turn, to show that switching the book on again does not resume it.
  Wait(1);
  EXPECT_EQ(book->CurrentPaper(), 1);
  EXPECT_TRUE(Shows("P1"));
  EXPECT_FALSE(Shows("P2"));
  EXPECT_EQ(root->FindDeep("P1")->LocalScale().x, 1);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace engine
