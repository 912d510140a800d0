/*
 * Checks the rules a mail must pass before it is sent, and the history file that records it. The
 * two checks return the message to show, or no value when the input is good. The history is
 * written and read back through a real file in a scratch folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/time_util.h"
#include "devtools/gm_mail.h"
#include "tests/support/paths.h"

namespace thornvale {
namespace {

TEST(GmMail, ReceiversMustBeLongs) {
  const struct {
    bool isAll;
    const char* ids;
    const char* failure;
  } cases[] = {
      {true, "", "模板ID不能为空"},
      {true, "12a", "发送模板ID格式错误，必须是Long"},
      {true, "9000000000", nullptr},
      {false, "  ", "发送玩家ID不能为空"},
      {false, "1|2|x", "发送玩家ID格式错误，必须是Long"},
      {false, "1|2|", "发送玩家ID格式错误，必须是Long"},
      {false, "1| 2 |3", nullptr},
  };
  for (const auto& [isAll, ids, failure] : cases) {
    const std::optional<std::string> found = CheckReceivers(isAll, ids);
    EXPECT_EQ(found, failure ? std::optional<std::string>(failure) : std::nullopt) << ids;
  }
}

// Both times are read on the server's clock, the one the form is filled from.
TEST(GmMail, TheSendTimeLiesFiveMinutesAheadAndTheEndFiveMinutesLater) {
  const int64_t now = 1'800'000'000;
  const auto at = [&](int64_t seconds) { return TimeUtil::TimestampToString(now + seconds); };
  // Both gaps must exceed 300 seconds: a send time at 300 is refused and 301 passes, then an end
  // at 601 is exactly 300 later and is refused, while 602 passes.
  EXPECT_EQ(CheckTimes(at(300), at(1000), now), "发送时间必须必当前服务器时间晚5分钟");
  EXPECT_EQ(CheckTimes(at(301), at(601), now), "结束时间必须比开始时间晚5分钟");
  EXPECT_EQ(CheckTimes(at(301), at(602), now), std::nullopt);
  EXPECT_EQ(CheckTimes("tomorrow", at(602), now), "发送时间格式错误");
  EXPECT_EQ(CheckTimes(at(301), "", now), "结束时间格式错误");
}

TEST(GmMail, TheHistoryKeepsItsLinesInsideItsFolderAndSkipsUnreadableOnes) {
  const ScratchFolder data;
  const GmMailHistory history(data.Path() / "Mail/GmHistory.txt");
  EXPECT_TRUE(history.Load().empty());

  const auto mail = MakeRef<protos::SendMailInfo>();
  mail->receiver = "1|2";
  mail->senderTime = "2027-01-02 03:04:05";
  ASSERT_TRUE(history.Add({100, "保存", mail}));
  // Written between two good entries, to show that a bad line costs neither the one before nor the
  // one after.
  std::ofstream(data.Path() / "Mail/GmHistory.txt", std::ios::app) << "not json\n";
  ASSERT_TRUE(history.Add({200, "127.0.0.1:9085", mail}));

  const std::vector<MailDataHistory> entries = history.Load();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].net, "保存");
  EXPECT_EQ(entries[1].time, 200);
  EXPECT_EQ(entries[1].info->receiver, "1|2");
  EXPECT_EQ(entries[1].info->senderTime, "2027-01-02 03:04:05");
}

}  // namespace
}  // namespace thornvale
