/*
 * Checks how ParseLanguage picks one text from a JSON object keyed by language number, or hands
 * the input back unchanged.
 */
#include <gtest/gtest.h>

#include "account/mail/mail_data.h"

namespace thornvale {
namespace {

TEST(MailText, AMapOfLanguagesGivesTheWantedOneElseEnglishElseTheFirst) {
  struct Case {
    std::string text;
    Language language;
    std::string shown;
  };
  // The last fallback follows written order, not key order: "6" stands before "5", so Salut wins.
  // An empty object, an array or a non-string value comes back raw.
  const std::vector<Case> cases = {
      {R"({"1":"你好","2":"Hello"})", Language::SimpleChinese, "你好"},
      {R"({"1":"你好","2":"Hello"})", Language::French, "Hello"},
      {R"({"5":"Ciao"})", Language::English, "Ciao"},
      {R"({"6":"Salut","5":"Ciao"})", Language::English, "Salut"},
      {"Plain words", Language::English, "Plain words"},
      {"{}", Language::English, "{}"},
      {"[1,2]", Language::English, "[1,2]"},
      {R"({"2":3})", Language::English, R"({"2":3})"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ParseLanguage(each.text, each.language), each.shown) << each.text;
  }
}

}  // namespace
}  // namespace thornvale
