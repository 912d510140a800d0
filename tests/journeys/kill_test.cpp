#include "engine/device/files.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "tests/support/journey.h"
#include "util/json.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

using KillJourney = Journey;

int64_t ClientsUid() { return Injected<IUserDataModule>()->UiD; }

// The server has given the account a new token that the killed client never heard of.
TEST_F(KillJourney, AClientKilledBeforeTheFirstLoginIsAnsweredComesBackToItsIsland) {
  server.Hold<protos::LoginByAuth_C>();
  player.Launch();
  player.Tap("UserAgreementView/Confirm");
  player.WaitUntil("the login is sent", [&] { return server.Count<protos::LoginByAuth_C>() == 1; });
  player.Kill();
  server.Release();
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
}

TEST_F(KillJourney, AClientKilledOnTheIslandComesBackToIt) {
  player.EnterIsland();
  player.Kill();
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
}

// The kill comes while the save is written and while the analytics gain a line.
TEST_F(KillJourney, TheStartAfterAKillMidWriteFindsTheLastSaveWholeAndNothingHalfWritten) {
  player.EnterIsland();
  player.Kill([](const fs::path& disk) {
    const std::string save = ReadWholeFile(disk / "preferences.json").value();
    WriteFileAtomically(disk / ("preferences.json" + std::string(kDraftMark) + "Kx7Q2p"),
                        save.substr(0, save.size() / 2));
    const fs::path analytics = disk / "phone/analytics.jsonl";
    WriteFileAtomically(analytics, ReadWholeFile(analytics).value() + R"({"call":"Tra)");
  });
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
  for (const auto& entry : fs::recursive_directory_iterator(player.DataFolder()))
    EXPECT_FALSE(Contains(entry.path().filename().string(), kDraftMark)) << entry.path();
  std::istringstream analytics(
      ReadWholeFile(player.DataFolder() / "phone/analytics.jsonl").value());
  for (std::string line; std::getline(analytics, line);)
    EXPECT_NO_THROW(std::ignore = json::Parse(line)) << line;
}

}  // namespace
}  // namespace thornvale
