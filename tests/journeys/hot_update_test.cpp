#include <openssl/evp.h>

#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/device/curl_transport.h"
#include "engine/device/files.h"
#include "launch/hot_update_helper.h"
#include "sandbox/server/listener.h"
#include "tests/support/journey.h"
#include "util/json.h"
#include "util/md5_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kOld[] = "1.0.0.0";
constexpr char kNew[] = "1.0.0.1";
constexpr char kCode[] = "HotUpdate/HotUpdate.bytes";

class SigningKey {
 public:
  std::string Public() const {
    std::array<uint8_t, 32> raw{};
    size_t length = raw.size();
    EVP_PKEY_get_raw_public_key(_key.get(), raw.data(), &length);
    return MD5Helper::ToHex(raw);
  }

  std::string Sign(const std::string& bytes) const {
    std::array<uint8_t, 64> signature{};
    size_t length = signature.size();
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get());
    EVP_DigestSign(context.get(), signature.data(), &length,
                   reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return MD5Helper::ToHex(signature);
  }

 private:
  std::shared_ptr<EVP_PKEY> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
};

// Sends what is meant for the loopback over the real network, and waits for it, so that the
// simulated clock does not run away.
struct SplitTransport : HttpTransport {
  void Start(Ref<HttpTransfer> transfer) override {
    if (!stallsAt.empty() && transfer->Request().url.ends_with(stallsAt)) return;
    if (!transfer->Request().url.starts_with("https://127.")) return simulated->Start(transfer);
    for (real->Start(transfer); !transfer->IsDone(); real->Poll())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Poll() override { simulated->Poll(); }

  std::shared_ptr<HttpTransport> simulated;
  std::shared_ptr<HttpTransport> real;
  std::string stallsAt;  // The name of a file that never comes.
};

// The content server speaks real HTTPS.
class HotUpdateJourney : public Journey {
 protected:
  HotUpdateJourney() {
    server.Gateway().hotUpdateVersion = kNew;
    server.Gateway().downloadAddress = _host.Address() + "downloads/";
    player.settings = "[cdn]\ncode_public_key = " + key.Public() + "\n";
    player.prepare = [this] {
      const auto transport = std::make_shared<SplitTransport>();
      transport->simulated = server.Connect();
      transport->real = MakeCurlTransport(_certificate.certificateFile);
      transport->stallsAt = std::exchange(stallsAt, {});
      Http::SetTransport(transport);
      log.clear();
      LogListeners().Add({kNoOwner, [this](LogKind, std::string_view line) { log += line; }});
    };
    Serve("Version.txt", JSON::Encode(Version{kNew, "1"}));
  }

  void Serve(const std::string& path, const std::string& bytes) {
    WriteFileAtomically(server.Downloads() / kNew / path, bytes);
  }

  void Publish(const std::string& path, const std::string& bytes,
               const std::string& signature = {}) {
    Serve(path, bytes);
    _list.FileDict[path] = {path, MD5Helper::GetTextMD5(bytes), std::ssize(bytes), signature};
    Serve("VersionConfig.version", JSON::Encode(_list));
  }

  // Those fetched since the last call.
  std::vector<std::string> TakeFetched() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_fetched, {});
  }

  fs::path Installed(const std::string& path) const {
    return player.DataFolder() / "Resources" / path;
  }
  static std::string NewCode() {
    return ReadWholeFile(BuildFolder() / "packed" / kCode).value() + "revised";
  }

  SigningKey key;
  std::string log;
  std::string stallsAt;  // For the next run.

 private:
  VersionConfig _list;
  std::mutex _mutex;
  std::vector<std::string> _fetched;
  ScratchFolder _folder;
  sandbox::Certificate _certificate = sandbox::Certificate::In(_folder.Path());
  sandbox::Listener _host{sandbox::Listener::kAnyPort, _certificate,
                          [this](const sandbox::HttpRequest& request) {
                            const std::lock_guard lock(_mutex);
                            _fetched.push_back(fs::path(request.path).filename());
                            return server.Backend().Handle(request);
                          }};
};

TEST_F(HotUpdateJourney, AnInterruptedUpdateResumesWithOnlyWhatIsMissing) {
  Publish("first.bytes", "one");
  Publish("Deep/second.bytes", "two");
  Publish("third.bytes", "three");
  Publish("notes.txt", "not a kind of file that is fetched");
  stallsAt = "second.bytes";
  player.Launch();
  player.WaitUntil("the first file", [&] { return exists(Installed("first.bytes")); });
  player.Quit();
  ASSERT_FALSE(exists(Installed("Deep/second.bytes")));
  TakeFetched();

  player.EnterIsland();
  EXPECT_THAT(TakeFetched(), ElementsAre("VersionConfig.version", "second.bytes", "third.bytes",
                                         "VersionConfig.version", "Version.txt"));
  EXPECT_EQ(ReadWholeFile(Installed("Deep/second.bytes")), "two");
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kNew);

  player.Restart();
  EXPECT_THAT(TakeFetched(), testing::IsEmpty());
}

TEST_F(HotUpdateJourney, AFileWithTheWrongDigestIsGivenUpAndTheOldVersionStarts) {
  ExpectError("could not be completed");
  Publish("table.bytes", "right");
  Serve("table.bytes", "wrong");
  player.EnterIsland();
  EXPECT_EQ(std::ranges::count(TakeFetched(), "table.bytes"), HotUpdateHelper::MAX_TRY_TIME);
  EXPECT_FALSE(exists(Installed("table.bytes")));
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kOld);

  Serve("table.bytes", "right");
  player.Restart();
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kNew);
}

TEST_F(HotUpdateJourney, AFileThatCannotBeWrittenIsGivenUpToo) {
  ExpectError("could not be completed");
  ExpectError("Download file Error.");
  Publish("table.bytes", "rows");
  create_directories(Installed("table.bytes") / "in the way");
  player.EnterIsland();
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kOld);
}

TEST_F(HotUpdateJourney, NothingIsWrittenOutsideTheFolder) {
  ExpectError("outside its folder");
  Publish("../escaped.bytes", "out");
  player.EnterIsland();
  EXPECT_FALSE(exists(player.DataFolder() / "escaped.bytes"));
}

TEST_F(HotUpdateJourney, SignedCodeIsLoadedUntilItIsTamperedWith) {
  Publish(kCode, NewCode(), key.Sign(NewCode()));
  player.EnterIsland();
  EXPECT_THAT(log, HasSubstr("Loaded the downloaded code package"));

  ExpectError("code package was rejected");
  WriteFileAtomically(Installed(kCode), NewCode() + "!");
  player.Restart();
  EXPECT_THAT(log, HasSubstr("Hello from the packaged code"));
}

TEST_F(HotUpdateJourney, CodeSignedByAnotherKeyIsRejectedAndThePackagedCodeRuns) {
  ExpectError("code package was rejected");
  Publish(kCode, NewCode(), SigningKey().Sign(NewCode()));
  player.EnterIsland();
  EXPECT_THAT(log, HasSubstr("Hello from the packaged code"));
}

TEST_F(HotUpdateJourney, TheFolderOfAnotherAppVersionIsEmptied) {
  server.Gateway().hotUpdateVersion.clear();
  WriteFileAtomically(Installed("Version.txt"), JSON::Encode(Version{"0.9.0.7", "1"}));
  WriteFileAtomically(Installed("stale.bytes"), "old");
  player.EnterIsland();
  EXPECT_FALSE(exists(Installed("stale.bytes")));
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kOld);
}

}  // namespace
}  // namespace thornvale
