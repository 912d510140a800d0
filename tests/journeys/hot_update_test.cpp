/*
 * Runs the launch-time update against a content host on the loopback and checks which files end up
 * in the download folder and which version the game then plays. A test publishes files, which also
 * rewrites the host's list of digests, sizes and signatures; it may then spoil a served file, the
 * list entry or the folder on disk before it launches the player. Requests to the host travel over
 * a real connection, while other traffic stays with the simulated server. Stalls and holds must be
 * set before a launch, because each run takes them over as it starts. The last part crosses every
 * kind of replaceable file with every kind of damage.
 */
#include <openssl/evp.h>

#include <mutex>
#include <thread>

#include "core/game.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/base/log.h"
#include "engine/device/curl_transport.h"
#include "engine/device/files.h"
#include "engine/widgets/image.h"
#include "launch/hot_update_helper.h"
#include "launch/loader_bar_ui.h"
#include "sandbox/server/listener.h"
#include "services/platform/sdk_service.h"
#include "tests/support/journey.h"
#include "util/json.h"
#include "util/md5_helper.h"
#include "util/zip_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The version reported while no update is in force, so a test that expects it after a launch is
// saying that the update did not take.
constexpr char kOld[] = "1.0.0.0";
constexpr char kNew[] = "1.0.0.1";
// The same relative path serves for the packaged code, the published file and the installed copy.
constexpr char kCode[] = "HotUpdate/HotUpdate.bytes";

// Each new instance generates its own Ed25519 pair, so a second one stands for a signer that the
// game's settings do not name. Copies share one pair.
class SigningKey {
 public:
  std::string Public() const {
    std::array<uint8_t, 32> raw{};
    size_t length = raw.size();
    // The length goes in as the room in the buffer and comes out as the bytes written; a raw
    // Ed25519 public key takes exactly 32.
    EVP_PKEY_get_raw_public_key(_key.get(), raw.data(), &length);
    return MD5Helper::ToHex(raw);
  }

  std::string Sign(const std::string& bytes) const {
    std::array<uint8_t, 64> signature{};
    size_t length = signature.size();
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing and OpenSSL refuses a separate
    // one. For the same reason the message is signed in a single call, with no update steps.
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
  // Names are matched by their ending, so "second.bytes" also catches "Deep/second.bytes". A
  // stalled transfer is dropped without being finished or failed, so whoever asked goes on
  // waiting; a held one is kept for Release.
  void Start(Ref<HttpTransfer> transfer) override {
    if (!stallsAt.empty() && transfer->Request().url.ends_with(stallsAt)) return;
    if (!holdsAt.empty() && transfer->Request().url.ends_with(holdsAt))
      return held.push_back(transfer);
    if (!transfer->Request().url.starts_with("https://127.")) return simulated->Start(transfer);
    // Blocks until the real transfer is done, so no simulated time passes during a download.
    for (real->Start(transfer); !transfer->IsDone(); real->Poll())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Only the simulated side needs moving on here, since a real transfer has ended before Start
  // returns.
  void Poll() override { simulated->Poll(); }

  // Fetches what was held, and from now on whatever is asked.
  void Release() {
    // Cleared first, or Start would put the same transfers straight back among the held.
    holdsAt.clear();
    for (const Ref<HttpTransfer>& transfer : std::exchange(held, {})) Start(transfer);
  }

  std::shared_ptr<HttpTransport> simulated;
  std::shared_ptr<HttpTransport> real;
  std::string stallsAt;  // The name of a file that never comes.
  std::string holdsAt;   // The name of a file that comes when released.
  std::vector<Ref<HttpTransfer>> held;
};

// The content server speaks real HTTPS.
class HotUpdateJourney : public Journey {
 protected:
  HotUpdateJourney() {
    server.Gateway().hotUpdateVersion = kNew;
    server.Gateway().downloadAddress = _host.Address() + "downloads/";
    player.settings = "[cdn]\ncode_public_key = " + key.Public() + "\n";
    // The exchanges empty the fixture's fields, so a stall or hold applies to one run and the next
    // one downloads freely. The log is cleared too, so checks on it concern the latest run.
    player.prepare = [this] {
      const auto transport = std::make_shared<SplitTransport>();
      transport->simulated = server.Connect();
      transport->real = MakeCurlTransport(_certificate.certificateFile);
      transport->stallsAt = std::exchange(stallsAt, {});
      transport->holdsAt = std::exchange(holdsAt, {});
      Http::SetTransport(transport);
      this->transport = transport;
      log.clear();
      LogListeners().Add({kNoOwner, [this](LogKind, std::string_view line) { log += line; }});
    };
    // Served but not entered in the list: the update fetches this record on its own, after the
    // listed files.
    Serve("Version.txt", JSON::Encode(Version{kNew, "1"}));
  }

  // Leaves the list alone. Called after Publish for the same path, it makes a file that no longer
  // matches its listed digest.
  void Serve(const std::string& path, const std::string& bytes) {
    WriteFileAtomically(server.Downloads() / kNew / path, bytes);
  }

  // Entries add up over calls, and the whole list is written again each time. The digest and size
  // are those of the bytes given here, whatever is served later.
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

  // Through the notice that the update, or a part of it, was left out.
  void EnterPastTheNotice() {
    player.Launch();
    player.WaitUntil("the notice", [&] { return player.SeesText(Notice()); });
    // Gives a login that did not wait the time to appear; without this the next check could pass
    // merely by being early.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("UserAgreementView")) << "the login waits for the notice";
    player.Shot("update kept");
    player.Tap("Tip/MainBtn");
    player.EnterIsland();
    EXPECT_FALSE(player.SeesText(Notice()));
  }
  static std::string Notice() { return Game::Localize("launch_update_kept"); }

  fs::path Installed(const std::string& path) const {
    return player.DataFolder() / "Resources" / path;
  }
  // Differs from the packaged code in its bytes, and comes out the same on each call, so a
  // signature made from one call fits the bytes published from another.
  static std::string NewCode() {
    return ReadWholeFile(BuildFolder() / "packed" / kCode).value() + "revised";
  }

  SigningKey key;
  std::string log;
  std::string stallsAt;                       // For the next run.
  std::string holdsAt;                        // For the next run.
  std::shared_ptr<SplitTransport> transport;  // The last run's.

 private:
  VersionConfig _list;
  std::mutex _mutex;
  std::vector<std::string> _fetched;
  ScratchFolder _folder;
  sandbox::Certificate _certificate = sandbox::Certificate::In(_folder.Path());
  // Declared last, so it starts after the certificate exists and is destroyed before the lock and
  // the list that its handler uses.
  sandbox::Listener _host{sandbox::Listener::kAnyPort, _certificate,
                          [this](const sandbox::HttpRequest& request) {
                            // Held to the end of the handler, so requests are answered one at a
                            // time.
                            const std::lock_guard lock(_mutex);
                            // Folders are left out: "Deep/second.bytes" is noted as
                            // "second.bytes".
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
  // Forgets the first run's requests, so that the next check sees the second run's alone.
  TakeFetched();

  player.EnterIsland();
  EXPECT_THAT(TakeFetched(), ElementsAre("VersionConfig.version", "second.bytes", "third.bytes",
                                         "VersionConfig.version", "Version.txt"));
  EXPECT_EQ(ReadWholeFile(Installed("Deep/second.bytes")), "two");
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kNew);

  // The installed record now names the version on offer, so not even the list is asked for.
  player.Restart();
  EXPECT_THAT(TakeFetched(), testing::IsEmpty());
}

// The restart that the connection tip offers, taken while the notice that the update was left out
// waits, starts the check over in sight, with the earlier notice gone. Only the new check's notice
// then leads on, to one login.
TEST_F(HotUpdateJourney, ARestartAtTheNoticeStartsTheCheckOverAndLogsInOnce) {
  ExpectError("could not be completed");
  Publish("table.bytes", "right");
  Serve("table.bytes", "wrong");
  player.Launch();
  player.WaitUntil("the notice", [&] { return player.SeesText(Notice()); });
  // Set on the transport in use, because this restart stays within the same run; the fixture's own
  // field would wait for the next launch.
  transport->holdsAt = "VersionConfig.version";
  Game::Sdk()->RestartGame();
  // With the list held back the new check cannot finish, which leaves time to see that the old
  // notice is gone.
  player.WaitUntil("the list asked for again", [&] { return transport->held.size() == 1; });
  EXPECT_FALSE(player.SeesText(Notice()));
  EXPECT_FALSE(player.Sees("ScreenMaskView"));

  transport->Release();
  player.WaitUntil("the new check's notice", [&] { return player.SeesText(Notice()); });
  player.Tap("Tip/MainBtn");
  player.EnterIsland();
  player.Wait(5);
  player.WaitUntilQuiet();
  // Either kind of login counts. A sum of 2 would mean that the earlier check had also gone on to
  // log in.
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>() + server.Count<protos::LoginByToken_C>(), 1);
}

// "right" and "wrong" are both five bytes long, so only the digest tells them apart. The file is
// fetched once per try until the tries run out, and since the old version stays on record, the
// next launch attempts the update again and succeeds.
TEST_F(HotUpdateJourney, AFileWithTheWrongDigestIsGivenUpAndTheOldVersionStarts) {
  ExpectError("could not be completed");
  Publish("table.bytes", "right");
  Serve("table.bytes", "wrong");
  EnterPastTheNotice();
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
  // A folder with something in it occupies the file's own path, so the download arrives intact but
  // cannot be put in place.
  create_directories(Installed("table.bytes") / "in the way");
  EnterPastTheNotice();
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kOld);
}

// The path climbs one level out of "Resources", so a file written there would land directly in the
// data folder, where the last check looks.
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
  // The version is unchanged, so the restart downloads nothing and the altered byte has to be
  // caught when the code is loaded.
  WriteFileAtomically(Installed(kCode), NewCode() + "!");
  player.Restart();
  EXPECT_THAT(log, HasSubstr("Hello from the packaged code"));
}

TEST_F(HotUpdateJourney, CodeSignedByAnotherKeyIsRejectedAndThePackagedCodeRuns) {
  ExpectError("code package was rejected");
  // The listed digest fits these bytes, so the download goes through and only the signature can
  // give the code away.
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

// The version record says which version the folder holds, so it is checked like the rest.
TEST_F(HotUpdateJourney, AVersionRecordCutShortLeavesTheOldVersionToPlay) {
  ExpectError("Version.txt was refused");
  ExpectError("could not be completed");
  Publish("table.bytes", "rows");
  // Nine characters leave the JSON object unclosed. The table arrives whole, yet the old version
  // stays in force.
  Serve("Version.txt", JSON::Encode(Version{kNew, "1"}).substr(0, 9));
  EnterPastTheNotice();
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), kOld);
}

TEST_F(HotUpdateJourney, ADownloadedStillShowsBehindTheNextLoadingBar) {
  // PNG bytes go out under a .jpg name, so the picture has to be recognised by its content. The
  // unusual size identifies it later.
  const std::vector<uint8_t> still = Bitmap(96, 54, {90, 160, 220, 255}).EncodePng();
  Publish("Video/loading_video_1.jpg", std::string(still.begin(), still.end()));
  player.EnterIsland();
  player.Quit();
  player.Launch();
  player.WaitUntil("the loading bar",
                   [] { return static_cast<bool>(LoaderBarUI::GetLoaderBar()); });
  const Ref<Sprite> shown =
      LoaderBarUI::GetLoaderBar()->GetNode()->FindDeep("Bg")->Get<Image>()->sprite;
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->texture->Size(), Vec2(96, 54));
  player.Shot("the downloaded still");
}

// Settings left broken in the folder, as by a version that took them unread.
TEST_F(HotUpdateJourney, BrokenSettingsInTheFolderLeaveThePackagedOnesInForce) {
  ExpectError("load config is error. path:HotConfig.ini");
  ExpectError("load config is fail. path :LocalMap.ini");
  server.Gateway().hotUpdateVersion.clear();
  // Both files are written straight into the folder, past the checks made on a download, so
  // reading them at launch is what finds the fault.
  WriteFileAtomically(Installed("HotConfig.ini"), "");
  WriteFileAtomically(Installed("LocalMap.ini"), "[Map_init\ninit_tile = [");
  EnterPastTheNotice();
}

// A file of each kind that the hot update may replace, and what a download host can make of it.
struct Download {
  // Forms the first half of the test's name, so it must be unique and made of letters and digits.
  const char* kind;
  const char* path;
  // A file in a bundle breaks inside an archive that is itself whole.
  const char* inBundle;
  // Makes the undamaged bytes, of the inner file where inBundle is set. Being a function, it reads
  // packed files when a test runs and not while the table is set up.
  std::string (*whole)();
};

std::string Packed(const char* path) {
  return ReadWholeFile(BuildFolder() / "packed" / path).value();
}

std::string Zipped(const std::string& entry, const std::string& bytes) {
  const ScratchFolder folder;
  WriteFileAtomically(folder.Path() / "entry", bytes);
  ZIPHelper::ZipCompressSingle(entry, folder.Path() / "entry", folder.Path() / "bundle");
  return ReadWholeFile(folder.Path() / "bundle").value();
}

constexpr char kHut[] = "<Node><Node name='Hut'/><Node name='Door'/></Node>";
constexpr char kLeaf[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' viewBox='0 0 8 8'>"
    "<circle cx='4' cy='4' r='3' fill='#4a4'/></svg>";
constexpr char kSpriteList[] =
    "<Sprites><Sprite name='leaf' file='Texture/Test/Leaf'/><Sprite name='dot' "
    "glyph='o'/></Sprites>";
constexpr char kManifest[] =
    "{\"AssetBundleManifest\": {\"prefab/test/hut.u3d\": [\"texture/test/dot.u3d\"]}}";

std::string Png() {
  const std::vector<uint8_t> png = Bitmap(8, 8, {200, 40, 40, 255}).EncodePng();
  return std::string(png.begin(), png.end());
}

// Bundle and Template publish to the same path on purpose: the first has its archive damaged, the
// second the template inside a sound archive.
const Download kDownloads[] = {
    {"Settings", "LocalMap.ini", nullptr, [] { return Packed("LocalMap.ini"); }},
    {"Table", "ExcelData/Item_items.bytes", nullptr,
     [] { return Packed("ExcelData/Item_items.bytes"); }},
    {"Texts", "ExcelData_common/Language_Info.bytes", nullptr,
     [] { return Packed("ExcelData_common/Language_Info.bytes"); }},
    {"SpriteNames", "SpriteBridge.txt", nullptr, [] { return Packed("SpriteBridge.txt"); }},
    {"Bundle", "Windows/prefab/test/hut.u3d", nullptr,
     [] { return Zipped("Prefab/Test/Hut.xml", kHut); }},
    {"Template", "Windows/prefab/test/hut.u3d", "Prefab/Test/Hut.xml",
     [] { return std::string(kHut); }},
    {"Picture", "Windows/texture/test/dot.u3d", "Texture/Test/Dot.png", Png},
    // The one picture that comes loose: the still behind the loading bar.
    {"LoosePicture", "Video/loading_video_1.jpg", nullptr, Png},
    {"Drawing", "Windows/texture/test/leaf.u3d", "Texture/Test/Leaf.svg",
     [] { return std::string(kLeaf); }},
    {"SpriteList", "Windows/atlas/test.u3d", "Atlas/Test.sprites",
     [] { return std::string(kSpriteList); }},
    {"Manifest", "Windows/Windows", nullptr, [] { return std::string(kManifest); }},
};

struct Damage {
  const char* name;
  std::string (*apply)(std::string);
};

// "Whole" is the control case, and IsWhole looks for it by that name. With eleven kinds of file
// and four entries here, 44 tests run.
const Damage kDamages[] = {
    {"Whole", [](std::string bytes) { return bytes; }},
    {"Truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Empty", [](std::string) { return std::string(); }},
    {"Garbled",
     [](std::string bytes) {
       // Overwrites the middle third and keeps the length, so the start and end still look right.
       // In a file of 9 bytes, positions 3, 4 and 5 become a quote, a closing bracket and 0xff.
       for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i)
         bytes[i] = "\xff\0<\"]"[i % 5];
       return bytes;
     }},
};

class HotUpdateRefusalJourney : public HotUpdateJourney,
                                public testing::WithParamInterface<std::tuple<Download, Damage>> {
 protected:
  const Download& File() const { return std::get<0>(GetParam()); }
  // Comparing with a std::string compares the text; two bare pointers would compare addresses.
  bool IsWhole() const { return std::get<1>(GetParam()).name == std::string("Whole"); }

  // The file as the host serves it, listed with its own digest: it came as it was sent.
  std::string Served() const {
    const auto damage = std::get<1>(GetParam()).apply;
    if (!File().inBundle) return damage(File().whole());
    // The damage is done before zipping, so the archive's own checksum fits the damaged bytes and
    // only reading the inner file shows the fault.
    return Zipped(File().inBundle, damage(File().whole()));
  }
};

TEST_P(HotUpdateRefusalJourney, ABrokenFileIsRefusedAndThePlayerPlaysOnWithTheOldOne) {
  if (!IsWhole()) {
    ExpectError("was refused");
    ExpectError("could not be completed");
  }
  Publish(File().path, Served());
  if (IsWhole()) {
    player.EnterIsland();
  } else {
    EnterPastTheNotice();
  }
  // A refused file must neither stay in the folder nor move the version on.
  EXPECT_EQ(exists(Installed(File().path)), IsWhole());
  EXPECT_EQ(HotUpdateHelper::GetCurVersion(), IsWhole() ? kNew : kOld);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfFile, HotUpdateRefusalJourney,
                         testing::Combine(testing::ValuesIn(kDownloads),
                                          testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                           // Joins the two names, as in "TableTruncated".
                           return std::string(std::get<0>(info.param).kind) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace thornvale
