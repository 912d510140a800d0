#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "protos/mail.h"

namespace thornvale {

// One saved or sent developer mail, as a line of the history file.
struct MailDataHistory {
  int64_t time = 0;  // Unix seconds on the server's clock.
  std::string net;
  Ref<protos::SendMailInfo> info;

  void Fields(auto& visit) {
    visit("time", time);
    visit("net", net);
    visit("info", info);
  }
};

// The history of developer mails: one JSON line each, oldest first, in the data folder.
class GmMailHistory {
 public:
  static std::filesystem::path DefaultPath();

  explicit GmMailHistory(std::filesystem::path path) : _path(std::move(path)) {}

  // Says whether the line was written.
  bool Add(const MailDataHistory& entry) const;
  // The lines that can be read; none when there is no file.
  std::vector<MailDataHistory> Load() const;

 private:
  std::filesystem::path _path;
};

// The composer's checks. Each gives the toast of the first failure, or nothing.
std::optional<std::string> CheckReceivers(bool isAll, std::string_view ids);
// Both times are texts in TimeUtil's format, read on the server's clock as `nowSeconds` is.
std::optional<std::string> CheckTimes(std::string_view sendTime, std::string_view lastTime,
                                      int64_t nowSeconds);

}  // namespace thornvale
