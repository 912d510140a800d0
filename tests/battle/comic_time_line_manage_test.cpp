#include "battle/skills/comic_time_line_manage.h"

#include "core/event_system.h"
#include "engine/anim/timeline.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr int kBogComic = 1;  // Three pages, each with the moments 0.9 and 1.6 to jump to.

class ComicTimeLineManageTest : public UiTest {
 protected:
  struct Ends : RefCounted {
    int count = 0;
    void Note() { ++count; }
  };

  ComicTimeLineManageTest() {
    EventSystem::Instance().Listen(LocalMessageType::CC_Comic_PLAY_FINISH,
                                   {ends.get(), &Ends::Note});
    comic = Node::Create("Comic", UIManager::Instance()->GetLayerNode(ViewLayer::Popup))
                ->Add<ComicTimeLineManage>();
    Frames();
  }
  static void TapOnce() { EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_TO_END); }
  // The director of the page in front.
  Handle<engine::Timeline> Page() const {
    for (const Handle<Node>& page : comic->GetNode()->Children()) {
      if (page->ActiveSelf()) return page->GetInChildren<engine::Timeline>();
    }
    return nullptr;
  }

  Ref<Ends> ends = MakeRef<Ends>();
  Handle<ComicTimeLineManage> comic;
};

// A tap while a page plays jumps to its next moment, and past its last changes nothing; a tap
// once it has played opens the next page in its place; the end of the last is announced once,
// without a tap.
TEST_F(ComicTimeLineManageTest, TapsJumpWithinAPageOrTurnItAndTheLastPageEndsTheComic) {
  comic->StartComicTimeLine(kBogComic);
  Wait(0.3f);
  const Handle<engine::Timeline> first = Page();
  ASSERT_TRUE(first);
  TapOnce();
  EXPECT_NEAR(first->Time(), 0.9, 0.05);
  Wait(0.8f);
  TapOnce();
  EXPECT_NEAR(first->Time(), 1.7, 0.05) << "nothing after its last moment";
  Wait(1);
  TapOnce();
  Frames();
  ASSERT_NE(Page(), first);
  EXPECT_FALSE(first->GetNode()->ActiveInTree());
  TapOnce();
  Wait(3);
  TapOnce();
  Wait(3);
  EXPECT_EQ(ends->count, 1);
  Wait(1);
  EXPECT_EQ(ends->count, 1);

  comic->DestroyComicTimeLine();
  Wait(0.5f);
  EXPECT_EQ(ends->count, 1);
  EXPECT_EQ(Page(), nullptr);
}

// On a screen wider than the pictures were drawn for, a page fills it and its frame keeps its
// margins.
class WideComic : public UiTest {
 protected:
  WideComic() : UiTest(2560, 1080) {}
};

TEST_F(WideComic, APageFillsTheScreenAndItsFrameKeepsItsMargins) {
  const auto comic = Node::Create("Comic", UIManager::Instance()->GetLayerNode(ViewLayer::Popup))
                         ->Add<ComicTimeLineManage>();
  comic->StartComicTimeLine(kBogComic);
  Frames(2);
  const Handle<Node> page = comic->GetNode()->FindDeep("Page");
  ASSERT_TRUE(page);
  const Vec2 canvas = UIUtil::GetCanvasSize();
  ASSERT_GT(canvas.x, 1920);
  EXPECT_EQ(page->Size(), canvas);
  EXPECT_EQ(page->FindDeep("Frame")->Size(), canvas - Vec2(420, 260));
}

// A row's place, turn and size read as plain decimals, and what a cell leaves out keeps its
// default.
TEST(ComicVector, ReadsPlainDecimalsAndKeepsWhatACellLeavesOut) {
  struct Case {
    std::string text;
    Vec3 read;
  };
  const Vec3 fallback{1, 1, 1};
  const Case cases[] = {
      {"", fallback},     {"1.5,-2,0.25", {1.5f, -2, 0.25f}}, {"0.5", {0.5f, 1, 1}},
      {"x,2", {1, 2, 1}}, {" 3 , 4 ,5", {3, 4, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComicVector(c.text, fallback), c.read) << c.text;
}

// A boss whose comic has no page is not kept waiting behind the curtain.
TEST_F(ComicTimeLineManageTest, AComicWithNoPagesEndsAtOnce) {
  comic->StartComicTimeLine(999);
  Frames(2);
  EXPECT_EQ(ends->count, 1);
  Frames(5);
  EXPECT_EQ(ends->count, 1);
}

}  // namespace
}  // namespace thornvale
