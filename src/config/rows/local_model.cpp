/*
 * Loads one table from two files, the variant for the player's A/B version and then the common
 * one, and indexes its rows by key. Each lookup or listing first compares the source's version
 * with the loaded one and rereads both files if they differ. The index stores positions in the
 * subclass's row list, so the two are cleared and refilled together.
 */
#include "config/rows/local_model.h"

#include <fmt/format.h>

#include "config/rows/table_source.h"
#include "engine/base/log.h"

namespace thornvale {
namespace {

constexpr std::string_view kCommonTableFolder = "ExcelData_common";
constexpr int kBeforeLogin = -1;

std::string MainFolder(int abVersion) {
  // Versions below 0 and version 1 share ExcelData_1; 0 gives ExcelData and 2 gives ExcelData_2.
  if (abVersion < 0) return "ExcelData_1";
  return abVersion == 0 ? "ExcelData" : fmt::format("ExcelData_{}", abVersion);
}

std::optional<size_t> PositionIn(const auto& index, auto key) {
  const auto entry = index.find(key);
  if (entry == index.end()) return std::nullopt;
  return entry->second;
}

}  // namespace

TableLoader::TableLoader(TableSource& source, std::string_view name)
    : _source(source), _name(name) {}

TableLoader::~TableLoader() = default;

void TableLoader::initialise() {
  ClearRows();
  _byNumber.clear();
  _byText.clear();
  // Recorded before reading, so a failed load is not repeated until the version changes.
  _abVersion = _source.AbVersion().value_or(kBeforeLogin);
  ReadFromFile(fmt::format("{}/{}.bytes", MainFolder(_abVersion), _name));
  // Read second, so a common row replaces a main row of the same key in the index, though both
  // stay in the list.
  ReadFromFile(fmt::format("{}/{}.bytes", kCommonTableFolder, _name));
}

void TableLoader::Index(int32_t key, size_t position) { _byNumber[key] = position; }

void TableLoader::Index(std::string_view key, size_t position) {
  _byText[std::string(key)] = position;
}

std::optional<size_t> TableLoader::Find(int32_t key) {
  ReloadIfOutdated();
  return PositionIn(_byNumber, key);
}

std::optional<size_t> TableLoader::Find(std::string_view key) {
  ReloadIfOutdated();
  return PositionIn(_byText, key);
}

void TableLoader::PrepareToList() {
  if (ReloadIfOutdated()) _source.OnListReloaded();
}

bool TableLoader::ReloadIfOutdated() {
  // With no player the version is absent and counts as unchanged, which keeps the loaded rows.
  if (_source.AbVersion().value_or(_abVersion) == _abVersion) return false;
  initialise();
  return true;
}

void TableLoader::ReadFromFile(const std::string& path) {
  // Errors are caught per file, so a broken main file does not stop the common one from being
  // read.
  try {
    const std::vector<uint8_t> bytes = _source.Load(path);
    if (bytes.empty()) return engine::LogError("Config file:" + path + " not Find");
    RowReader reader(bytes);
    for (int32_t left = reader.readInt(); left > 0; --left) {
      reader.readShort();  // The row's length; only its columns decide where the next row starts.
      ReadRow(reader);
    }
  } catch (const std::exception& error) {
    engine::LogError(fmt::format("load Excel error. name:{0} . message:{1}", path, error.what()));
  }
}

}  // namespace thornvale
