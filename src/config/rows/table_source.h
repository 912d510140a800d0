#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace thornvale {

// Where a set of tables gets its files, and which variant of them.
class TableSource {
 public:
  virtual ~TableSource() = default;

  // The player's A/B version: negative until the login names it, absent while there is no player.
  virtual std::optional<int> AbVersion() = 0;
  // Throws if there is no such file.
  virtual std::vector<uint8_t> Load(const std::string& path) = 0;
  // Listing a table's rows found the A/B version changed, and has read the table again.
  virtual void OnListReloaded() {}
};

// The tables of A/B version 0, from the folder that holds ExcelData/ and ExcelData_common/.
class FolderTableSource : public TableSource {
 public:
  explicit FolderTableSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::optional<int> AbVersion() override { return 0; }
  std::vector<uint8_t> Load(const std::string& path) override;

 private:
  std::filesystem::path _folder;
};

}  // namespace thornvale
