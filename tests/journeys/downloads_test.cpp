/*
 * Runs the game's download service against the sandbox server and judges it by the files left on
 * disk. Each test starts from a ten-byte pack on the server; most plant a partial file, replace
 * one reply through the interceptor, then download and compare the target with its ".download"
 * neighbour. The last test instead restarts the game with changed gift tables and counts the GET
 * requests.
 */
#include <memory>
#include <string_view>

#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/device/files.h"
#include "launch/download_service.h"
#include "tables/GiftBag.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr std::string_view kDownloadsPath = sandbox::Server::kDownloadsPath;
constexpr int kEveryTime = 1 << 30;

class DownloadJourney : public Journey {
 protected:
  void SetUp() override {
    WriteFileAtomically(server.Downloads() / "pack", "0123456789");
    player.Launch();
    player.WaitFor("UserAgreementView");
  }

  std::string Target() const { return player.DataFolder() / "pack"; }
  std::string Partial() const { return Target() + ".download"; }

  void Download() {
    const auto downloads = GameApp::Resolve<IDownloadService>();
    const int id = downloads->AddDownload(Target(), server.Gateway().downloadAddress + "pack");
    // The download's info goes away on failure as well as on success, so the outcome has to be
    // read from the files.
    player.WaitUntil("the download", [&] { return !downloads->GetDownloadInfo(id); }, 200);
  }

  // Answers the next download in place of the host; the other requests, such as the client's
  // reports, which also come with no message id, go on through.
  void AnswerWith(int status, const std::string& body) {
    // The handler is copied and outlives this call, so the flag is shared through a pointer; once
    // it is set, later downloads reach the host.
    auto answered = std::make_shared<bool>(false);
    server.Intercept(JourneyServer::kAnyRequest, kEveryTime,
                     [=](const JourneyServer::Send& send, const auto& pass) {
                       if (*answered || send.http.url.find(kDownloadsPath) == std::string::npos)
                         return pass();
                       *answered = true;
                       return sandbox::HttpReply{status, body};
                     });
  }
};

TEST_F(DownloadJourney, APartialFileIsResumedAndNoErrorPageGetsIntoIt) {
  WriteFileAtomically(Partial(), "abcd");
  AnswerWith(503, "Try later");
  Download();
  EXPECT_EQ(ReadWholeFile(Partial()), "abcd");
  Download();
  // Four bytes are kept and the host's pack follows from offset 4; the letters prove that the
  // start was not fetched again.
  EXPECT_EQ(ReadWholeFile(Target()), "abcd456789");
  EXPECT_FALSE(std::filesystem::exists(Partial()));
}

TEST_F(DownloadJourney, AWholeAnswerToARangeStartsTheFileOver) {
  WriteFileAtomically(Partial(), "abcd");
  AnswerWith(200, "whole");
  Download();
  EXPECT_EQ(ReadWholeFile(Target()), "whole");
}

TEST_F(DownloadJourney, ARefusedRangeDropsThePartialFile) {
  // Twenty bytes against the pack's ten, so the range would start past its end.
  WriteFileAtomically(Partial(), "longer than the file");
  AnswerWith(416, "");
  Download();
  EXPECT_FALSE(std::filesystem::exists(Partial()));
}

TEST_F(DownloadJourney, AGiftsPictureIsFetchedOnceForEachVersion) {
  WriteFileAtomically(server.Downloads() / "GiftIcon/en/bg.png", "picture");
  const auto fetchesAt = [&](const std::string& version) {
    player.prepare = [version] {
      ReplaceTable<GiftBag_Package>("ID,NeedDownload,BGName,Version",
                                    {"1,1,bg.png," + version, "2,0,no.png,1"});
    };
    // Forgetting earlier sends limits the count to this start.
    server.Forget();
    player.Restart();
    return std::ranges::count(server.Sends(), "GET",
                              [](const auto& send) { return send.http.method; });
  };
  EXPECT_EQ(fetchesAt("2"), 1);
  EXPECT_EQ(Game::Storage()->UserLoad("en/bg.png", 0), 2);
  EXPECT_EQ(fetchesAt("2"), 0);
  EXPECT_EQ(fetchesAt("3"), 1);
}

}  // namespace
}  // namespace thornvale
