/*
 * Tests what the device layer keeps on disk, along with locale parsing, link filtering and
 * survival of a lost log reader. Each fixture test works in a temporary folder; ending the run and
 * choosing the same folder again imitates a restart, so whatever is read afterwards must come from
 * the files. Crash safety is tested with real processes killed during writes, and with logs cut at
 * chosen places.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/run_local.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public testing::Test {
 protected:
  void SetUp() override { SetDataFolder(folder); }
  void TearDown() override {
    // The run ends before its folder is removed, so nothing it writes on ending is left behind.
    EndRun();
    fs::remove_all(folder);
  }
  void Restart() {
    EndRun();
    SetDataFolder(folder);
  }

  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path folder = fs::temp_directory_path() / ("device-test-" + std::to_string(getpid()));
};

// Runs `work` in a child process and kills it after so long, giving it no chance to clean up.
void KillMidway(const std::function<void()>& work, std::chrono::microseconds after) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Leaves without running exit handlers or static destructors, which the child has copied from
    // the test process.
    std::_Exit(0);
  }
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  // Waits until the child is really gone, so the caller inspects files that no one is still
  // writing.
  waitpid(child, nullptr, 0);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

TEST_F(DeviceTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
  Preferences::SetString("name", "Éloïse \"7\"");
  Preferences::SetInt("level", -4);
  // A whole number stored as a float must come back as a float: asking for it as an int below
  // yields the default, 9.
  Preferences::SetFloat("volume", 1);
  Preferences::SetInt("gone", 1);
  Preferences::Save();
  // Deleted after the explicit save, so the deletion itself has to survive the restart.
  Preferences::DeleteKey("gone");
  Restart();

  EXPECT_EQ(Preferences::GetString("name"), "Éloïse \"7\"");
  EXPECT_EQ(Preferences::GetInt("level"), -4);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(DeviceTest, DamagedPreferencesStartAfresh) {
  WriteFileAtomically(folder / "preferences.json", "{\"level\": 3, \"na");
  // The level of 3 is still legible in the cut text, but nothing is salvaged from a damaged file
  // and the default is returned.
  EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  Preferences::SetInt("level", 2);
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(DeviceTest, AFailedWriteThrowsAndLeavesNoDraft) {
  // A directory that is not empty cannot be replaced by a file, which makes the write fail at its
  // last step. The folder must then hold that one entry and no draft.
  fs::create_directories(folder / "taken/inside");
  EXPECT_THROW(WriteFileAtomically(folder / "taken", "x"), std::system_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Each version of the save is a megabyte of one letter, so a part of one shows.
TEST_F(DeviceTest, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewAndTheStartClearsItsDraft) {
  const fs::path save = folder / "saves/island.json";
  std::vector<std::string> versions;
  for (char letter = 'a'; letter <= 'z'; ++letter) versions.emplace_back(1 << 20, letter);
  WriteFileAtomically(save, versions[0]);
  int draftsLeft = 0;
  // Most kills come between two writes; enough must come in the middle of one.
  for (int kill = 0; kill < 100 && draftsLeft < 3; ++kill) {
    KillMidway(
        [&] {
          // The loop has no end, so the child stops only when killed. It starts at 1 so that its
          // first write already differs from the file in place.
          for (size_t number = 1;; ++number) WriteFileAtomically(save, versions[number % 26]);
        },
        std::chrono::microseconds(2000 + 300 * (kill % 30)));
    const std::string left = ReadWholeFile(save).value_or("");
    ASSERT_FALSE(left.empty());
    // The first letter tells which version this should be; comparing the full megabyte then
    // reveals a mixed or shortened file.
    EXPECT_EQ(left, versions.at(left[0] - 'a'));
    draftsLeft += FilesIn(folder).size() > 1 ? 1 : 0;
    RemoveDrafts(folder);
    EXPECT_EQ(FilesIn(folder), std::vector{save});
  }
  EXPECT_EQ(draftsLeft, 3);
}

TEST_F(DeviceTest, ALogCutShortByAKillLosesOnlyItsTornLine) {
  const std::string longLine(5000, 'x');
  for (const auto& [whole, torn] : {std::pair<std::string, std::string>{"", "{\"n\":3}"},
                                    {"{\"n\":1}\n{\"n\":2}\n", "{\"n\":3}"},
                                    {longLine + "\n" + longLine + "\n", longLine}}) {
    // For the 7 characters of the short line the cuts are 0, 1, 3 and 6: no tear, a single
    // character, half, and all but the last.
    for (const size_t cut : {size_t{0}, size_t{1}, torn.size() / 2, torn.size() - 1}) {
      const fs::path log = folder / "phone/records.jsonl";
      const std::string killed = whole + torn.substr(0, cut);
      WriteFileAtomically(log, killed);
      AppendLine(log, "{\"n\":4}");
      EXPECT_EQ(ReadWholeFile(log), whole + "{\"n\":4}\n") << cut;

      WriteFileAtomically(log, killed);
      DropTornLastLine(log);
      EXPECT_EQ(ReadWholeFile(log), whole) << cut;
    }
  }
}

TEST_F(DeviceTest, SecretsLastAndOnlyTheOwnerCanReadThem) {
  ProtectedStore::Set("token", "s3cret");
  Restart();
  EXPECT_EQ(ProtectedStore::Get("token"), "s3cret");
  // Compared for equality, so any extra permission for group or others fails the test.
  EXPECT_EQ(fs::status(folder / "secrets.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  ProtectedStore::Delete("token");
  Restart();
  EXPECT_FALSE(ProtectedStore::Get("token"));
}

TEST_F(DeviceTest, TheIdBelongsToTheDataFolderAndAnUnchosenFolderGoesWithItsRun) {
  const std::string id = Device::UniqueId();
  Restart();
  EXPECT_EQ(Device::UniqueId(), id);

  EndRun();
  // With no folder chosen, the new run gets a temporary one and therefore a new id.
  EXPECT_NE(Device::UniqueId(), id);
  const fs::path temporary = DataFolder();
  Preferences::SetInt("level", 2);
  EndRun();
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(DeviceTest, ReadsLocales) {
  // The encoding after the dot and the modifier after the @ are dropped. A locale without a
  // country leaves that part empty, and C falls back to en/US.
  for (const auto& [locale, expected] : {std::pair{"fr_FR.UTF-8", "fr/FR"},
                                         {"de_AT@euro", "de/AT"},
                                         {"ja", "ja/"},
                                         {"C.UTF-8", "en/US"}}) {
    Device::SetLocale(locale);
    EXPECT_EQ(Device::Language() + "/" + Device::Country(), expected);
  }
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
  for (const char* url : {"file:///bin/sh", "/etc/passwd", "--help", "https://example.org"}) {
    Device::OpenUrl(url);
  }
  EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://example.org"});
}

// Started from a script, the game writes its log into a pipe; a reader that has gone must not end
// the game at its next line.
TEST(DesktopTest, AGameWhoseLogHasLostItsReaderCarriesOn) {
  // Writing to a pipe without a reader raises SIGPIPE, which by default kills the process. Exit
  // code 0 means the write merely failed, 2 that no pipe could be made, 3 that the write
  // succeeded.
  EXPECT_EXIT(
      {
        Device::ConnectToDesktop();
        int ends[2];
        if (pipe(ends) != 0) std::_Exit(2);
        close(ends[0]);
        const bool failed = write(ends[1], "[error] x\n", 10) < 0;
        std::_Exit(failed ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
