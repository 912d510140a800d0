/*
 * Turns a tap on a text into opened web pages. The tap reads the widget's whole text, cuts out the
 * runs between fixed markers, keeps those that begin like a web address and hands them to the
 * device one by one. The list is rebuilt on every tap, so a text that has changed since the last
 * one gives its present addresses.
 */
#include "account/mail/go_to_https.h"

#include <algorithm>

#include "core/log.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/widgets/text.h"

namespace thornvale {
namespace {

// Each shortest run from after an `open` to before the next `close`, left to right.
std::vector<std::string> Between(const std::string& text, std::string_view open,
                                 std::string_view close) {
  std::vector<std::string> runs;
  size_t from = 0;
  while (true) {
    const size_t start = text.find(open, from);
    if (start == std::string::npos) break;
    const size_t begin = start + open.size();
    const size_t end = text.find(close, begin);
    if (end == std::string::npos) break;
    runs.push_back(text.substr(begin, end - begin));
    // The search resumes at the closing mark, so `<a>x</a><a>y</a>` gives x, then y. An opening
    // mark without a closing one ends the search and adds nothing.
    from = end;
  }
  return runs;
}

bool IsWebAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

std::vector<std::string> GoToHttps::GetAllHttpStr(std::string targetStr,
                                                  const std::string& startStr,
                                                  const std::string& endStr) {
  std::vector<std::string> found;
  if (targetStr.empty()) return found;
  targetStr = Trim(targetStr);
  // Trimming comes before both tests, so an address found once with blanks around it and once
  // without is kept once. Both passes below share `found`, which also drops an href value repeated
  // between the markers.
  const auto accept = [&](const std::string& run) {
    const std::string address = Trim(run);
    if (IsWebAddress(address) && std::ranges::find(found, address) == found.end())
      found.push_back(address);
  };
  // An href value needs at least one character, as the shortest match of one or more does.
  for (const std::string& run : Between(targetStr, "href=\"", "\"")) {
    if (!run.empty()) accept(run);
  }
  for (const std::string& run : Between(targetStr, startStr, endStr)) accept(run);
  return found;
}

void GoToHttps::OnPointerClick(PointerEvent&) {
  const Handle<Text> text = Get<Text>();
  urlList = GetAllHttpStr(text ? text->GetText() : "", "<a>", "</a>");
  if (urlList.empty()) return Log::Warning("未解析到有效网址");
  Log::Debug("共解析到 {0} 个有效网址，开始批量打开：", urlList.size());
  for (const std::string& url : urlList) {
    Log::Debug("跳转至：{0}", url);
    Device::OpenUrl(url);
  }
}

}  // namespace thornvale
