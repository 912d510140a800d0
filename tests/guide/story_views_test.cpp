/*
 * Lets time pass over the typewriter text, the speaker's plate and the splash, and checks what
 * their widgets show at chosen moments. The fixture builds a typewriter on a node of its own and
 * counts how often it reports its end; a test then sets a text, waits and reads the label. The
 * waits end between two letters, so a small drift in frame time does not change the expected text.
 */
#include "core/game.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/views/splash_view.h"
#include "guide/views/type_text_component.h"
#include "guide/views/work_node_view_story_dialog_view2.h"
#include "launch/video_helper.h"
#include "services/sound/sound_service.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class StoryViewsTest : public UiTest {
 protected:
  Handle<TypeTextComponent> Typewriter() {
    const Handle<Node> node = Node::Create("Typed");
    node->Add<Text>();
    const Handle<TypeTextComponent> typewriter = node->Add<TypeTextComponent>();
    // The callback writes to the fixture, so one count covers each typewriter that a test makes.
    typewriter->SetOnComplete({kNoOwner, [this] { ++completed; }});
    return typewriter;
  }
  std::string Shown(const Handle<TypeTextComponent>& typewriter) {
    return typewriter->label->GetText();
  }
  int completed = 0;
};

TEST_F(StoryViewsTest, ASpeedTagSlowsTheLettersAfterItAndASkipShowsTheTextWithoutIt) {
  const auto typewriter = Typewriter();
  typewriter->SetText("ab[speed=0.2]cdef", 0);
  // The tag stretches the wait after c, not the one before it. With c out by 0.12 s, d follows 0.2
  // s later and so by 0.32 s, while e would need yet another 0.2 s.
  Wait(0.12f);
  EXPECT_EQ(Shown(typewriter), "abc");
  Wait(0.2f);
  EXPECT_EQ(Shown(typewriter), "abcd");
  EXPECT_TRUE(typewriter->IsSkippable());
  typewriter->SkipTypeText();
  EXPECT_EQ(Shown(typewriter), "abcdef");
  EXPECT_FALSE(typewriter->IsSkippable());
  EXPECT_EQ(completed, 1);
  // The letters e and f would have been typed within this second, so typing that went on after the
  // skip would show here as a changed label or a second completion.
  Wait(1);
  EXPECT_EQ(Shown(typewriter), "abcdef");
  EXPECT_EQ(completed, 1);
}

TEST_F(StoryViewsTest, AnOpenTagIsClosedAfterEachLetterUntilItsOwnCloseIsTyped) {
  const auto typewriter = Typewriter();
  typewriter->SetText("<b>hi</b>!", 0.1f);
  // The first letter comes at once and the others 0.1 s apart: h at 0, i at 0.1 and the mark at
  // 0.2. The checks at 0.05, 0.15 and 0.25 s fall midway between them.
  Wait(0.05f);
  EXPECT_EQ(Shown(typewriter), "<b>h</b>");
  Wait(0.1f);
  EXPECT_EQ(Shown(typewriter), "<b>hi</b>");
  Wait(0.1f);
  EXPECT_EQ(Shown(typewriter), "<b>hi</b>!");
  Wait(0.2f);
  EXPECT_EQ(completed, 1);
}

TEST_F(StoryViewsTest, SpeedTagsAreDroppedUpToTheirCloseOrTheEnd) {
  struct Case {
    std::string text, plain;
  };
  // A tag without its close swallows the rest of the text, and one with an unreadable value is
  // still dropped. Without the equals sign it is no speed tag and stays as plain text.
  for (const Case& test : {Case{"a[speed=0.1]b", "ab"}, Case{"a[speed=0.1", "a"},
                           Case{"[speed]x", "[speed]x"}, Case{"[speed=x]y", "y"}})
    EXPECT_EQ(TypeTextComponent::ReplaceSpeed(test.text), test.plain) << test.text;
}

TEST_F(StoryViewsTest, AnUnreadableSpeedTypesAtTheDefaultPace) {
  const auto typewriter = Typewriter();
  typewriter->SetText("[speed=x]abc", 1);
  // At the pace of 1 passed to SetText only a would be out by now; the b shows that the bad tag
  // replaced that pace.
  Wait(0.07f);
  EXPECT_EQ(Shown(typewriter), "ab");
}

// A speaker's plate shows the mark of the speaker's gender, whose sound follows the interface's.
TEST_F(StoryViewsTest, ThePlateShowsTheGenderMarkWithTheInterfacesVolume) {
  StartDataModules();
  const Handle<Node> plate = Node::Create("Plate");
  const Handle<Node> genders = Node::Create("Gender", plate);
  std::vector<Handle<AudioSource>> sounds;
  // The order matters, because the check below takes Child(1) for the female mark.
  for (const char* mark : {"Male", "Female"})
    sounds.push_back(Node::Create(mark, genders)->Add<AudioSource>());
  Game::Audio()->SetVolume(SoundGroup::UISound, 0.6f);

  struct Case {
    int gender;
    bool muted;
    bool marks;
    bool female;
    float volume;
  };
  // Gender 1 shows the female mark, 0 the male one, and -1 hides the parent of both. Muting gives
  // volume 0 without losing the 0.6 set above, which the last case gets back, even on hidden
  // marks.
  for (const Case& c : {Case{1, false, true, true, 0.6f}, Case{0, true, true, false, 0.f},
                        Case{-1, false, false, false, 0.6f}}) {
    Game::Audio()->Mute(SoundGroup::UISound, c.muted);
    WorkNodeView_StoryDialogView2::SetBgColorWithGender(plate, c.gender);
    EXPECT_EQ(genders->ActiveSelf(), c.marks) << c.gender;
    EXPECT_EQ(genders->Child(1)->ActiveSelf(), c.female) << c.gender;
    for (const Handle<AudioSource>& sound : sounds) EXPECT_FLOAT_EQ(sound->volume, c.volume);
  }
}

TEST_F(StoryViewsTest, TheSplashFadesItsLogoThenItsBackgroundAndEndsAfterAPause) {
  bool played = false;
  Routines routines;
  routines.Start(VideoHelper::PlayByStatic({kNoOwner, [&played] { played = true; }}));
  Frames();
  const Handle<Node> canvas = Node::FindInScene("UICanvas");
  // The splash is looked for as the last child of the canvas, so nothing else may be added there
  // before this line.
  const Handle<SplashView> splash = canvas->Child(canvas->ChildCount() - 1)->Get<SplashView>();
  ASSERT_TRUE(splash);
  Wait(0.3f);
  EXPECT_NEAR(splash->iconImg->color.a, 0, 0.05f);
  EXPECT_NEAR(splash->bgImg->color.a, 0.5f, 0.15f);
  // The end is bracketed: it has not come after 0.45 s in all, but has by 0.65 s.
  Wait(0.15f);
  EXPECT_FALSE(played);
  Wait(0.2f);
  EXPECT_TRUE(played);
  VideoHelper::DestroySplashView();
}

}  // namespace
}  // namespace thornvale
