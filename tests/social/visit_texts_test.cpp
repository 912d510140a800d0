/*
 * Checks which comment texts the farm visit's input accepts, and which characters count as part of
 * a word. The first half runs whole strings through the view's check, the second asks about single
 * code points.
 */
#include <gtest/gtest.h>

#include <string>

#include "social/visit/views/other_farm_input_view.h"
#include "util/word_characters.h"

namespace thornvale {
namespace {

struct Case {
  std::string text;
  bool allowed;
};

class CommentText : public testing::TestWithParam<Case> {};

TEST_P(CommentText, PassesOnlyWhatTheServerTakes) {
  EXPECT_EQ(OtherFarmInputView::IsAllowedText(GetParam().text), GetParam().allowed)
      << GetParam().text;
}

// Letters of any script, combining accents, tabs and line breaks pass, and so does an underscore,
// but a hyphen, a straight double quote, a semicolon or an emoji refuses the whole text. The last
// case is not valid UTF-8 and is refused too.
INSTANTIATE_TEST_SUITE_P(Cases, CommentText,
                         testing::Values(Case{"", true}, Case{"Lovely pumpkins, 10/10!", true},
                                         Case{"你好，朋友。【好】", true},
                                         Case{"Grüße aus Köln", true},
                                         Case{"e\u0301t\u0301e\u0301", true},
                                         Case{"snake_case (a+b)*c = {d}", true},
                                         Case{"Привет мир", true}, Case{"tab\tand\nline", true},
                                         Case{"well-kept", false}, Case{"say \"hi\"", false},
                                         Case{"a;b", false}, Case{"[x]", false}, Case{"~", false},
                                         Case{"🌻", false}, Case{std::string("\xff\xfe"), false}));

TEST(WordCharacters, CountLettersDigitsMarksAndConnectorsOfEveryScript) {
  // The last two are a combining accent and a connector other than the underscore.
  for (const char32_t c :
       {U'a', U'Z', U'7', U'_', U'é', U'ß', U'Ж', U'ل', U'中', U'٣', U'\u0301', U'\u203f'}) {
    // Printed as a number, so that a failure names the code point even where the character cannot
    // be shown.
    EXPECT_TRUE(IsWordCharacter(c)) << static_cast<uint32_t>(c);
  }
  for (const char32_t c : {U' ', U'-', U'!', U'€', U'🌻', U'。'})
    EXPECT_FALSE(IsWordCharacter(c)) << static_cast<uint32_t>(c);
}

}  // namespace
}  // namespace thornvale
