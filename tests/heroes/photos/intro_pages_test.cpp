#include "heroes/photos/views/album_side_views.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class IntroPages : public UiTest {
 protected:
  Handle<JouneryIntroduceDrag> Pager(int pages) {
    const Handle<Node> root = Node::Create();
    std::vector<Handle<Node>> children;
    for (int i = 0; i < pages; ++i) children.push_back(Node::Create("Page", root));
    const auto pager = root->Add<JouneryIntroduceDrag>();
    pager->_actitems = children;
    return pager;
  }
};

// Brought home at each opening, a strip of any length takes turns again once its pages have slid,
// and turns only toward a page it has.
TEST_F(IntroPages, AStripOfAnyLengthTurnsAgainOnceItsPagesHaveSlid) {
  for (const int pages : {1, 2, 3}) {
    SCOPED_TRACE(pages);
    const auto pager = Pager(pages);
    pager->resetPosition();
    Wait(1);
    ASSERT_TRUE(pager->IsAnimEnd());
    pager->MoveData(-1);
    Wait(1);
    EXPECT_TRUE(pager->IsAnimEnd());
    EXPECT_EQ(pager->CurrentIndex(), std::min(1, pages - 1));
  }
}

}  // namespace
}  // namespace thornvale
