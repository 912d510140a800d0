/*
 * Pins which links GetAllHttpStr extracts from a mail text, comparing the whole result list for
 * each sample.
 */
#include "account/mail/go_to_https.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornvale {
namespace {

TEST(MailLinks, EveryWebAddressOfATextIsFoundOnce) {
  struct Case {
    std::string text;
    std::vector<std::string> found;
  };
  // Outer spaces are trimmed but an inner newline stays. Matching is case-sensitive, so HREF or
  // HTTPS in capitals yields nothing.
  const std::vector<Case> cases = {
      {R"(<a href="https://a.test/x">go</a> and <a>https://a.test/x</a>)", {"https://a.test/x"}},
      {R"(see href=" http://b.test " or href="HTTPS://c.test" or href="ftp://d")",
       {"http://b.test"}},
      {R"(HREF="https://e.test")", {}},
      {"<a> https://f.test/\nnext </a>", {"https://f.test/\nnext"}},
      {"nothing here", {}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(GoToHttps::GetAllHttpStr(each.text, "<a>", "</a>"), each.found) << each.text;
  }
}

}  // namespace
}  // namespace thornvale
