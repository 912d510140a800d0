/*
 * Checks how marked-up or plain text becomes characters, lines and ink, and where a shown label
 * takes its text from. Some tests pass parsed text straight to LayOutText and read the result
 * through Lines or by measuring pixels. Others show a Text on the canvas, change it, and read its
 * layout at once or the screen after a step. Localization goes through the hooks of
 * WidgetHooks::Current(), which a test sets before it shows its label.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/hooks.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/text_bitmap.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

using TextTest = WidgetTest;

// The characters, with a bar where a line ends.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (size_t i = 0; i < layout.chars.size(); ++i) {
    // A line ends where the pen's y differs from the character before, so a newline character
    // stays on the line it closes: "a\nb" reads "a\n|b".
    if (i > 0 && layout.chars[i].pen.y != layout.chars[i - 1].pen.y) text += U'|';
    text += layout.chars[i].style.code;
  }
  return EncodeUtf8(text);
}

TEST_F(TextTest, TagsNestAndUnknownOnesStay) {
  // Tags give no characters of their own but a sprite counts as one, so the indexes are a, b, c, d
  // and the sprite.
  const auto chars =
      ParseRichText("a<color=#ff0000>b<size=50%>c</size></color>d<sprite name=x>", 40);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(chars[1].color, kRed);
  EXPECT_EQ(chars[2].scale, 0.5f);
  EXPECT_EQ(chars[2].color, kRed);
  // Both tags are closed before d, so it has no colour set and its scale is back at 1.
  EXPECT_FALSE(chars[3].color);
  EXPECT_EQ(chars[3].scale, 1);
  EXPECT_EQ(chars[4].sprite, "x");

  // A "<" that opens no known tag is shown as written, a closing tag with nothing to close is
  // dropped, and a byte that is not valid UTF-8 becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {{"1 < 2 > 0", "1 < 2 > 0"},
                                                       {"<<b>x</b>", "<x"},
                                                       {"</color>x<", "x<"},
                                                       {"a\xff!", "a\uFFFD!"}};
  for (const auto& [source, shown] : cases) {
    EXPECT_EQ(Lines(LayOutText(ParseRichText(source, 40), {.wrap = false})), shown);
  }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  // A space stays at the end of its line, and a word wider than the box is cut between characters.
  // The full stop may not begin a line: three characters fit, as the case before shows, yet 三
  // moves down to stand ahead of it.
  const std::pair<std::string, std::string> cases[] = {
      {"one two three", "one |two |three"},
      {"a\nb", "a\n|b"},
      {"mmmmmm", "mmm|mmm"},
      {"一二三四五", "一二三|四五"},
      {"一二三。四", "一二|三。四"},
  };
  for (const auto& [source, lines] : cases) {
    EXPECT_EQ(Lines(LayOutText(ParsePlainText(source), {.box = {100, 500}})), lines);
  }
}

TEST_F(TextTest, ShrinksBeforeItCutsAWordAndTruncatesOnlyOnRequest) {
  // One word offers no space to break at, so the font has to shrink until it fits the width of
  // 120.
  const auto text = Show(R"(<Text text="Strawberries" size="120 200"/>)")->Get<Text>();
  EXPECT_EQ(text->Layout().lineCount, 1);
  EXPECT_LT(text->Layout().fontSize, 32);
  EXPECT_TRUE(text->Layout().fits);

  // With shrinking off, three lines overflow a height of 80 and are still all laid out; truncating
  // then drops the third. No step runs in between, so Layout() itself has to take up each change.
  text->shrink = false;
  text->SetText("a\nb\nc");
  text->GetNode()->SetHeight(80);
  EXPECT_FALSE(text->Layout().fits);
  EXPECT_EQ(text->Layout().lineCount, 3);
  text->truncate = true;
  EXPECT_EQ(text->Layout().lineCount, 2);
}

TEST_F(TextTest, OtherScriptsAndEmojiHaveGlyphs) {
  Font& font = Font::Default();
  // U+10FFFD is a private-use code point, so its mask serves as the picture of a missing glyph.
  // The masks can be compared because they are asked for with the same arguments.
  const std::vector<uint8_t> missing = font.Mask(0x10FFFD, 32, 0).alpha;
  for (char32_t code : std::u32string(U"é农Ж한")) EXPECT_NE(font.Mask(code, 32, 0).alpha, missing);
  EXPECT_TRUE(font.IsEmoji(U'🌾'));
  EXPECT_FALSE(font.IsEmoji(U'7'));
}

// What a layout inks, summed over its picture.
int InkOf(const TextLayout& layout) {
  int ink = 0;
  // Alpha is summed rather than pixels counted, so a half-covered edge adds only its share.
  for (const Pixel& pixel : RasterizeText(layout, {.color = kWhite}, 1).pixels) ink += pixel.a;
  return ink;
}

// How red the inked pixels of the upper and of the lower half of a picture are, from 0 to 1.
std::pair<float, float> RedOfHalves(const Bitmap& picture) {
  float red[2] = {}, all[2] = {};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel& pixel = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      // The integer division picks the half: with 5 rows, rows 0 to 2 give index 0 and rows 3 and
      // 4 give 1, never 2. Weighting by alpha keeps empty pixels out, and green is ignored because
      // the gradient runs from red to blue.
      red[2 * y / picture.height] += pixel.a * pixel.r;
      all[2 * y / picture.height] += pixel.a * (pixel.r + pixel.b);
    }
  }
  // A half without ink divides 0 by 0; the NaN then fails the comparisons instead of passing them.
  return {red[0] / all[0], red[1] / all[1]};
}

TEST_F(TextTest, AGradientRunsOverEachLineOrOnceOverTheWholeText) {
  const auto text = Show(R"(<Text size="300 300" shrink="false"/>)")->Get<Text>();
  text->SetText("HHH\nHHH");
  // Two equal lines tell the modes apart. Run over each line, the gradient gives both halves the
  // same mix; run once over the text, an even change from red to blue would average about 0.75 red
  // above and 0.25 below.
  for (const bool overText : {false, true}) {
    const TextInk ink{
        .color = kWhite, .gradient = {kRed, Color(0, 0, 1)}, .gradientOverText = overText};
    const auto [upper, lower] = RedOfHalves(RasterizeText(text->Layout(), ink, 1));
    if (overText) {
      EXPECT_GT(upper, 0.7f);
      EXPECT_LT(lower, 0.3f);
    } else {
      EXPECT_NEAR(upper, lower, 0.05f);
    }
  }
}

TEST_F(TextTest, ALabelSetInTheNormalWeightIsLighterAndLaidOutInItsOwnMeasures) {
  const auto text =
      Show(R"(<Text text="Harvest 农场" size="600 60" shrink="false"/>)")->Get<Text>();
  // This is a copy, so it keeps the first measures when Layout() is called again after the change
  // of style.
  const TextLayout bold = text->Layout();
  text->fontStyle = FontStyle::Normal;
  const TextLayout& normal = text->Layout();
  EXPECT_EQ(normal.fontStyle, FontStyle::Normal);
  EXPECT_NE(normal.size.x, bold.size.x);
  EXPECT_LT(InkOf(normal), InkOf(bold) * 0.9f);
  EXPECT_EQ(Font::Of(FontStyle::Normal).Thickening(U'农'), 0);
  EXPECT_GT(Font::Default().Thickening(U'农'), 0);
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilTheTextIsSet) {
  WidgetHooks& hooks = WidgetHooks::Current();
  // The hook gets the key without its "@", so "@you" asks for "you".
  hooks.localize = [](const std::string& key) { return "Hi " + key; };
  const auto text = Show(R"(<Label text="@you"/>)")->Get<Text>();
  EXPECT_EQ(text->GetText(), "Hi you");
  const float width = text->GetNode()->Size().x;

  hooks.localize = [](const std::string& key) { return "Bonjour " + key; };
  // The key is looked up again after this call, and the node has to widen for the longer text by
  // the end of the next step.
  hooks.LanguageChanged();
  runtime.Step();
  EXPECT_EQ(text->GetText(), "Bonjour you");
  EXPECT_GT(text->GetNode()->Size().x, width);

  // SetText takes its words literally, even with an "@" in front, and ends the tie to the key, so
  // a later change of language leaves them alone.
  text->SetText("@typed");
  hooks.LanguageChanged();
  EXPECT_EQ(text->GetText(), "@typed");
}

// What the template gave stays known after the game has set its own texts.
TEST_F(TextTest, KeepsWhatItsTemplateGaveIt) {
  const auto keyed = Show(R"(<Label text="@you"/>)")->Get<Text>();
  const auto written = Show(R"(<Label text="Wheat"/>)")->Get<Text>();
  const auto blank = Show(R"(<Label/>)")->Get<Text>();
  EXPECT_EQ(written->TemplateText(), "Wheat");
  for (const auto& label : {keyed, written, blank}) {
    // A copy, taken before the three setters run, so it cannot change along with the label.
    const std::string given = label->TemplateText();
    label->SetText("");
    label->SetKey("later");
    label->SetText("3");
    EXPECT_EQ(label->TemplateText(), given);
  }
  // What is kept is the raw attribute with its "@", not the localized text.
  EXPECT_EQ(keyed->TemplateText(), "@you");
  EXPECT_EQ(blank->TemplateText(), "");
}

// The mean row, from the top of the picture, of the reddish pixels in each half of the screen.
std::pair<float, float> InkRows(const Bitmap& picture) {
  float rows[2] = {0, 0};
  int counts[2] = {0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel& at = picture.At(x, y);
      // Keeps strongly red pixels with little green, which leaves out white and dark ones.
      if (at.r < 128 || at.g > 64) continue;
      const int half = x < picture.width / 2 ? 0 : 1;
      rows[half] += static_cast<float>(y);
      ++counts[half];
    }
  }
  // A half without reddish pixels gives -1, which the test rules out before it compares rows.
  return {counts[0] ? rows[0] / counts[0] : -1, counts[1] ? rows[1] / counts[1] : -1};
}

TEST_F(TextTest, EachCharacterMovesByItsOwnOffset) {
  const auto text = Show(R"(<Label text="HH" fontSize="200" color="#ff0000" size="600 300"
                                   align="center" wrap="false"/>)")
                        ->Get<Text>();
  // Two centred letters put one H in each half of the screen, so each half's mean row follows one
  // character.
  const auto [left, right] = InkRows(runtime.Picture());
  ASSERT_GT(left, 0);
  ASSERT_GT(right, 0);

  // Up is towards the top of the picture: 100 canvas units are 50 of its rows.
  text->charOffsets = {{0, 100}};
  runtime.Step();
  const auto [movedLeft, stillRight] = InkRows(runtime.Picture());
  EXPECT_NEAR(movedLeft, left - 50, 2);
  EXPECT_NEAR(stillRight, right, 0.5f) << "a character without an offset stands still";

  // Without the list the first letter has to return to its old row, so an offset must not build up
  // in the layout.
  text->charOffsets.clear();
  runtime.Step();
  EXPECT_NEAR(InkRows(runtime.Picture()).first, left, 0.5f);
}

}  // namespace
// The widths of the inkless columns between a picture's glyphs, left to right.
std::vector<int> GapsBetweenGlyphs(const Bitmap& picture) {
  std::vector<int> gaps;
  // Columns of blank, ink, blank, blank, ink, blank give {2}: the left margin is never counted,
  // and the right one is counted but never stored.
  int blank = -1;  // none until the first ink
  for (int x = 0; x < picture.width; ++x) {
    bool inked = false;
    for (int y = 0; y < picture.height; ++y)
      inked |= picture.pixels[static_cast<size_t>(y) * picture.width + x].a > 0;
    if (!inked && blank >= 0) ++blank;
    // The gap is stored before the next line resets the count. Glyphs that touch store nothing, so
    // the list comes out shorter.
    if (inked && blank > 0) gaps.push_back(blank);
    if (inked) blank = 0;
  }
  return gaps;
}

TEST_F(TextTest, DigitsOfANumberStandEvenlyApart) {
  for (const char* number : {"181944", "10846", "1844", "4414"}) {
    const auto layout = LayOutText(ParsePlainText(number), {.wrap = false});
    const std::vector<int> gaps = GapsBetweenGlyphs(RasterizeText(layout, {.color = kWhite}, 1));
    // Six digits need five gaps. The assertion also ensures that the list is not empty before the
    // iterators below are dereferenced.
    ASSERT_EQ(gaps.size(), strlen(number) - 1) << number;
    const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_LE(*widest - *narrowest, 1) << number;
  }
}

}  // namespace engine
