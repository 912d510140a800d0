/*
 * Packs files into zip archives through libzip and unpacks them again. Writing opens an Archive,
 * adds files and ends with Commit; only then are the sources read and the archive written, so they
 * must stay in place until that point. An Archive dropped earlier, as when a step throws, leaves
 * the disk as it was. Reading opens one read-only and walks its entries in order, confining each
 * path to the target folder.
 */
#include "util/zip_helper.h"

#include <zip.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/prelude.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultLevel = 6;

class Archive {
 public:
  Archive(const fs::path& path, int flags, std::string password = {})
      : _zip(zip_open(path.c_str(), flags, nullptr), &zip_discard), _password(std::move(password)) {
    if (!_zip) throw std::runtime_error("cannot open the archive " + path.string());
    // The default password serves both ways: for reading entries and for encrypting those that Add
    // marks, which is why Add passes none itself.
    if (!_password.empty()) Check(zip_set_default_password(_zip.get(), _password.c_str()) == 0);
  }

  void Add(const std::string& name, const fs::path& file, int level = kDefaultLevel) {
    zip_source_t* source = zip_source_file(_zip.get(), file.c_str(), 0, 0);
    Check(source);
    const zip_int64_t index = zip_file_add(_zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // zip_file_add owns the source once it succeeds; after a failure, such as a name already in
    // the archive, it is still ours to free.
    if (index < 0) zip_source_free(source);
    Check(index >= 0);
    const int method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    Check(zip_set_file_compression(_zip.get(), index, method, level) == 0);
    if (_password.empty()) return;
    Check(zip_file_set_encryption(_zip.get(), index, ZIP_EM_AES_256, nullptr) == 0);
  }

  void Commit() {
    // zip_close frees the handle only when it succeeds. The pointer is then given up so that
    // zip_discard does not free it twice; after a failure it stays and is discarded.
    Check(zip_close(_zip.get()) == 0);
    std::ignore = _zip.release();
  }

  int64_t size() const { return zip_get_num_entries(_zip.get(), 0); }

  // With "/" between folders, whichever separator the archive uses.
  std::string NameAt(int64_t index) const {
    const char* name = zip_get_name(_zip.get(), index, 0);
    Check(name);
    return Replace(name, "\\", "/");
  }

  void Extract(int64_t index, const fs::path& file) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(_zip.get(), index, 0), &zip_fclose);
    Check(entry != nullptr);
    std::ofstream output(file, std::ios::binary);
    std::array<char, 2048> chunk{};
    // zip_fread gives 0 at the end, which stops the loop, and a negative size on an error, which
    // enters the body and throws.
    while (const zip_int64_t size = zip_fread(entry.get(), chunk.data(), chunk.size())) {
      if (size < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
      output.write(chunk.data(), size);
    }
    // Stream errors stick, so this one test also catches a failed opening or an earlier failed
    // write.
    if (!output.flush()) throw std::runtime_error("cannot write " + file.string());
  }

 private:
  void Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(zip_strerror(_zip.get()));
  }

  std::unique_ptr<zip_t, decltype(&zip_discard)> _zip;
  std::string _password;
};

void RequireFolder(const fs::path& folder) {
  if (fs::is_directory(folder)) return;
  throw std::runtime_error("指定的目录: " + folder.string() + " 不存在!");
}

Archive CreateArchive(const fs::path& path, const std::vector<fs::path>& files) {
  // Made absolute first because a bare "a.zip" has an empty parent path, which is no directory.
  if (!fs::is_directory(fs::absolute(path).parent_path())) {
    throw std::invalid_argument("保存目录不存在");
  }
  for (const fs::path& file : files) {
    if (!fs::exists(file)) throw std::invalid_argument(Format("文件{0} 不存在！", file.string()));
  }
  return Archive(path, ZIP_CREATE | ZIP_TRUNCATE);
}

fs::path ConfinedPath(const fs::path& target, const std::string& entryName) {
  // Normalising folds inner ".." parts, so one that climbs out ends up in front: "a/../b" becomes
  // "b" and passes, "a/../../b" becomes "../b" and is refused. A leading root is cut, so "/a/b"
  // lands at "a/b" under the target.
  const fs::path relative = fs::path(entryName).relative_path().lexically_normal();
  if (!relative.empty() && *relative.begin() == "..") {
    throw std::runtime_error("the entry " + entryName + " leaves the target folder");
  }
  return target / relative;
}

void ExtractAll(const Archive& archive, const fs::path& target, bool overwrite, bool keepFolders) {
  for (int64_t i = 0; i < archive.size(); ++i) {
    const std::string name = archive.NameAt(i);
    const std::string fileName = Split(name, '/').back();
    const fs::path path = ConfinedPath(target, keepFolders ? name : fileName);
    LogInfo(" the dir fileName is " + fileName + " the dir filePath is " + path.string());
    fs::create_directories(path.parent_path());
    // An entry with an empty last part writes no file; its directories are made above. Without
    // folders, "a/x" and "b/x" share one path: the later wins with overwrite, the earlier stays
    // without it.
    if (!fileName.empty() && (overwrite || !fs::exists(path))) archive.Extract(i, path);
  }
}

}  // namespace

void ZIPHelper::ZipCompress(const std::vector<Path>& files, const Path& archive) {
  Archive zip = CreateArchive(archive, files);
  for (const Path& file : files) {
    zip.Add(Replace(file.string(), PathHelper::InAppResPath() + "/", ""), file);
  }
  zip.Commit();
}

void ZIPHelper::ZipCompressSingle(const std::string& entryName, const Path& file,
                                  const Path& archive) {
  Archive zip = CreateArchive(archive, {file});
  zip.Add(entryName, file);
  zip.Commit();
}

void ZIPHelper::ZipDirectory(const Path& folder, const Path& outputFolder, int level,
                             std::string archiveName, const std::string& ZipPassWord) {
  RequireFolder(folder);
  // canonical gives a real last name where the plain path has none, as with "maps/" or ".".
  if (archiveName.empty()) archiveName = fs::canonical(folder).filename();
  Archive zip(outputFolder / (archiveName + ".zip"), ZIP_CREATE | ZIP_TRUNCATE, ZipPassWord);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) zip.Add(entry.path().lexically_relative(folder), entry, level);
  }
  zip.Commit();
}

void ZIPHelper::UnZip(const Path& archive, const Path& target, const std::string& password,
                      bool overwrite) {
  RequireFolder(target);
  ExtractAll(Archive(archive, ZIP_RDONLY, password), target, overwrite, /*keepFolders=*/true);
}

void ZIPHelper::UnzipEx(const Path& archive, const Path& target, const std::string& password,
                        bool overwrite) {
  RequireFolder(target);
  ExtractAll(Archive(archive, ZIP_RDONLY, password), target, overwrite, /*keepFolders=*/false);
}

}  // namespace thornvale
