/*
 * Keeps developer mails as lines of JSON in a history file and checks the composer's input before
 * a mail is built. Add appends an encoded entry and Load decodes the file from top to bottom, so
 * the order of the file is the order of saving. The two checks hold no state; they stop at the
 * first failure and return its toast.
 */
#include "devtools/gm_mail.h"

#include <fstream>

#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "util/json.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kLeadSeconds = 300;

bool IsLong(std::string_view text) { return TryParseLong(Trim(text)).has_value(); }

}  // namespace

fs::path GmMailHistory::DefaultPath() { return DataFolder() / "Mail/GmHistory.txt"; }

bool GmMailHistory::Add(const MailDataHistory& entry) const {
  const std::string line = JSON::Encode(entry);
  if (line.empty()) return false;
  try {
    AppendLine(_path, line);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

std::vector<MailDataHistory> GmMailHistory::Load() const {
  std::vector<MailDataHistory> entries;
  std::ifstream file(_path, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    // A line that does not decode, or decodes without a mail, is skipped, so one bad line does not
    // hide the rest.
    if (auto entry = JSON::TryDecode<MailDataHistory>(line); entry && entry->info)
      entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<std::string> CheckReceivers(bool isAll, std::string_view ids) {
  if (isAll) {
    if (ids.empty()) return "模板ID不能为空";
    if (!IsLong(ids)) return "发送模板ID格式错误，必须是Long";
    return std::nullopt;
  }
  if (Trim(ids).empty()) return "发送玩家ID不能为空";
  for (const std::string& piece : Split(ids, '|')) {
    if (!IsLong(piece)) return "发送玩家ID格式错误，必须是Long";
  }
  return std::nullopt;
}

std::optional<std::string> CheckTimes(std::string_view sendTime, std::string_view lastTime,
                                      int64_t nowSeconds) {
  const int send = TimeUtil::StringToTimestamp(sendTime);
  if (send < 0) return "发送时间格式错误";
  // The margin is strict: with now at 1000, a send time of 1300 is refused and 1301 passes.
  if (send <= nowSeconds + kLeadSeconds) return "发送时间必须必当前服务器时间晚5分钟";
  const int last = TimeUtil::StringToTimestamp(lastTime);
  if (last < 0) return "结束时间格式错误";
  if (last <= send + kLeadSeconds) return "结束时间必须比开始时间晚5分钟";
  return std::nullopt;
}

}  // namespace thornvale
