/*
 * Checks the archive, digest and cipher helpers with real files in the data folder and with bytes
 * in memory. The zip tests share a nested source file and a target folder that exists beforehand,
 * and pack before they unpack; digests and cipher need no such setup.
 */
#include <gtest/gtest.h>

#include "core/prelude.h"
#include "engine/device/files.h"
#include "util/encryption_helper.h"
#include "util/md5_helper.h"
#include "util/zip_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

class Zip : public testing::Test {
 protected:
  Zip() {
    WriteFileAtomically(root / "tiles/deep/a.txt", "new");
    fs::create_directories(out);
  }

  const fs::path root = DataFolder();
  const fs::path out = root / "out";
};

TEST_F(Zip, AFolderComesBackWithItsPasswordOnly) {
  // The archive is named after the folder, tiles.zip, and its entries are relative to it, so the
  // file comes back as deep/a.txt.
  ZIPHelper::ZipDirectory(root / "tiles", root, 9, "", "secret");
  // Has the name of the packed file but lies one folder higher. Unpacking must leave it alone,
  // which it would not if folders were dropped from entry names.
  WriteFileAtomically(out / "a.txt", "old");

  EXPECT_THROW(ZIPHelper::UnZip(root / "tiles.zip", out, "wrong", true), std::runtime_error);
  ZIPHelper::UnZip(root / "tiles.zip", out, "secret", true);
  ZIPHelper::UnzipEx(root / "tiles.zip", out, "secret", false);

  EXPECT_EQ(ReadWholeFile(out / "deep/a.txt"), "new");
  EXPECT_EQ(ReadWholeFile(out / "a.txt"), "old");
}

TEST_F(Zip, AnEntryCannotLeaveTheTargetFolder) {
  // Goes up directly, goes up after entering a folder, and goes up with a backslash.
  for (const char* name : {"../escaped", "x/../../escaped", "..\\escaped"}) {
    ZIPHelper::ZipCompressSingle(name, root / "tiles/deep/a.txt", root / "bad.zip");
    EXPECT_THROW(ZIPHelper::UnZip(root / "bad.zip", out, "", true), std::runtime_error) << name;
  }
  // The exception alone would not show that nothing was written before it.
  EXPECT_FALSE(fs::exists(root / "escaped"));
}

TEST(Digests, FilesAndBytesAgree) {
  WriteFileAtomically(DataFolder() / "f", "abc");
  // The well-known MD5 of these three letters, reached from a file here and from memory below.
  EXPECT_EQ(MD5Helper::FileMD5(DataFolder() / "f"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Helper::GetTextMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THROW(MD5Helper::FileMD5(DataFolder() / "absent"), std::runtime_error);
}

TEST(Cipher, TextsComeBackAndDamageIsRefused) {
  // A key of 32 bytes, as AES-256 takes, and a start vector of one 16-byte block.
  const EncryptionHelper cipher(std::string(32, 'k'), std::string(16, 'v'));
  for (const char* text : {"", "农场 🌾"})
    EXPECT_EQ(cipher.Decrypt256(cipher.Encrypt256(text)), text);
  EXPECT_EQ(cipher.Encrypt256("8 letter").size(), 32u);
  // Fifteen bytes are no whole number of 16-byte blocks, so they cannot be a result of the cipher.
  EXPECT_THROW(cipher.Decrypt256(std::vector<uint8_t>(15)), std::runtime_error);
}

}  // namespace
}  // namespace thornvale
