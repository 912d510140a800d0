/*
 * Checks what the storage service keeps for each player and for the device across restarts. The
 * fixture plays one run of the game after another on the same scratch folder, with the player
 * chosen by a plain number. Tests save through the service, start again and compare what is
 * loaded, and some look at the raw preferences to fix the stored form.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/storage_service_impl.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"
#include "tests/support/core_test.h"
#include "tests/support/paths.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class Storage : public CoreTest {
 protected:
  Storage() { Start(); }
  // The run ends before its folder goes.
  ~Storage() override { EndRun(); }

  // The folder is set again after the restart and before the service is made, so the new run reads
  // what the last one left there.
  void Start() {
    Restart();
    SetDataFolder(folder.Path());
    // The service asks for the player's id through the callback, so LogIn changes the player
    // without a new service.
    storage =
        MakeRef<StorageServiceImpl>(Callback<int64_t()>(kNoOwner, [this] { return playerId; }));
  }
  void LogIn(int64_t uid) { playerId = uid; }

  int64_t playerId = 0;
  ScratchFolder folder;
  Ref<IStorageService> storage;
};

TEST_F(Storage, TwoPlayersRecordsStayApartAcrossARestart) {
  LogIn(5);
  storage->UserSave("crop", "wheat");
  EXPECT_TRUE(storage->TrySetFlag(StorageTag::FarmFire));
  LogIn(6);
  EXPECT_EQ(storage->UserLoad("crop", "none"), "none");
  storage->UserSave("crop", std::vector{1, 2});

  Start();
  LogIn(6);
  EXPECT_THAT(storage->UserLoad<std::vector<int>>("crop"), ElementsAre(1, 2));
  EXPECT_FALSE(storage->UserHas(StorageTag::FarmFire));
  LogIn(5);
  // The flag was set before the restart, so a second attempt by the same player answers false.
  EXPECT_FALSE(storage->TrySetFlag(StorageTag::FarmFire));
  // Each value is encoded by itself and then stored as a string, hence the escaped quotes around
  // wheat.
  EXPECT_EQ(Preferences::GetString("user_5"),
            R"({"UID":"user_5","crop":"\"wheat\"","FarmFire":"true"})");
  // The default 7 is for a missing key. Here the key exists but holds text, and the result is 0.
  EXPECT_EQ(storage->UserLoad("crop", 7), 0);
}

TEST_F(Storage, AnUnreadableOrForeignRecordStartsAfresh) {
  int64_t uid = 0;
  // In turn a cut-off object, an array, another player's record and a UID that is no string. Every
  // text gets a fresh player id, so no record loaded earlier can answer for it.
  for (const char* text : {"{", "[1]", R"({"UID":"user_99","x":"1"})", R"({"UID":4,"x":1})"}) {
    Preferences::SetString(StorageServiceImpl::GETUserTag(++uid), text);
    LogIn(uid);
    EXPECT_EQ(storage->UserLoad("x", 7), 7) << text;
  }
  Preferences::SetString("configure", "garbage");
  storage->ConfigureSave("Language", "2");
  EXPECT_EQ(Preferences::GetString("configure"), R"({"Language":"2"})");
}

TEST_F(Storage, AValueThatCannotBeEncodedLeavesTheStoredOne) {
  // These bytes are not valid UTF-8 and so cannot go into JSON. Both saves fail with one problem
  // each and keep the earlier name.
  const std::string notUtf8 = "\xff\xfe";
  storage->UserSave("name", "Ann");
  storage->UserSave("name", notUtf8);
  storage->ConfigureSave("name", "Bob");
  storage->ConfigureSave("name", notUtf8);

  EXPECT_EQ(storage->UserLoad("name", ""), "Ann");
  EXPECT_EQ(storage->ConfigureLoad("name", ""), "Bob");
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(Storage, TheTokenSurvivesARestartOutsideThePreferences) {
  // Starts from a record with the token in plain text. Loading and saving it once is enough to
  // take the token out of the preferences file, where only the entry's name remains.
  Preferences::SetString("configure", R"({"AutoLoginInfo":{"UID":5,"Token":"s3cret"}})");
  storage->ConfigureSave(StorageTag::AutoLoginInfo,
                         storage->ConfigureLoad<AutoUserInfo>(StorageTag::AutoLoginInfo));
  Start();
  EXPECT_EQ(storage->ConfigureLoad<AutoUserInfo>(StorageTag::AutoLoginInfo).Token, "s3cret");
  EXPECT_THAT(ReadWholeFile(folder.Path() / "preferences.json").value(),
              testing::AllOf(HasSubstr("AutoLoginInfo"), Not(HasSubstr("s3cret"))));

  // The record lies in two places, the preferences and the protected store, and both must be
  // emptied. Afterwards the load gives a default record with UID 0.
  storage->DeleteAll();
  Start();
  EXPECT_EQ(storage->ConfigureLoad<AutoUserInfo>(StorageTag::AutoLoginInfo).UID, 0);
  EXPECT_FALSE(ProtectedStore::Get("AutoLoginInfo"));
}

}  // namespace
}  // namespace thornvale
