/*
 * Runs the real pack_tables.py on small CSV files in a temporary folder and checks either the
 * packed tables, read back through LocalModelManager, or the complaint it prints. Each test writes
 * its CSV files beside a shared schema, calls Pack and looks at the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "config/rows/local_model_manager.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Names, types and order of the fields match the schema line the fixture writes, so change both
// together.
struct Test_Rows final : LocalBean {
  static constexpr std::string_view data_file = "Test_Rows";
  int32_t id = 0;
  int64_t big = 0;
  float ratio = 0;
  std::string name;

  int32_t GetBeanKey() const { return id; }
  void Fields(auto& visit) {
    visit("id", id);
    visit("big", big);
    visit("ratio", ratio);
    visit("name", name);
  }
};

class TablePacker : public testing::Test {
 protected:
  TablePacker() { Write("Test.tables", "Test_Rows: id int, big long, ratio float, name string\n"); }
  ~TablePacker() override { fs::remove_all(folder); }

  void Write(const fs::path& path, const std::string& text) {
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  // What the packer complained of; empty if it succeeded.
  std::string Pack() {
    // Finds the script relative to the test binary through Linux's /proc, so the working directory
    // does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path packer = fs::canonical(programFolder / "content/../tools/pack_tables.py");
    const std::string command =
        fmt::format("cd '{}' && '{}' . . packed 2>errors", folder.string(), packer.string());
    if (std::system(command.c_str()) == 0) return "";
    std::ifstream errors(folder / "errors");
    // The prefix keeps the result non-empty even if the packer fails without printing anything.
    return "failed: " + std::string(std::istreambuf_iterator<char>(errors), {});
  }

  // The process id separates parallel runs; tests within one process reuse the name, hence the
  // removal in the destructor.
  const fs::path folder = fs::temp_directory_path() / fmt::format("table-packer-{}", getpid());
};

TEST_F(TablePacker, MergesTheRowsOfAllFeaturesInKeyOrder) {
  // The lone quote in the comment line must not open a quoted cell, while the quoted comma stays
  // part of the name. Columns may come in another order than the schema, or be left out.
  Write("farm/tables/Test_Rows.csv", "# It's a \"comment\nname,id\n\"麦, ripe\",10\n\n");
  Write("mine/tables/Test_Rows.csv", "id,ratio,big\n9,0.5,-5000000000\n-1,,\n");
  ASSERT_EQ(Pack(), "");

  LocalModelManager tables(folder / "packed");
  const auto& rows = tables.All<Test_Rows>();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0]->id, -1);
  EXPECT_EQ(rows[1]->ratio, 0.5f);
  EXPECT_EQ(rows[1]->big, -5'000'000'000);
  EXPECT_EQ(rows[2]->name, "麦, ripe");
  EXPECT_TRUE(fs::exists(folder / "packed/ExcelData_1/Test_Rows.bytes"));
  EXPECT_TRUE(fs::exists(folder / "packed/ExcelData_common/Test_Rows.bytes"));
}

TEST_F(TablePacker, NamesTheFileAndLineOfAMistake) {
  Write("farm/tables/Test_Rows.csv", "id\n1\n");
  // Comment lines count towards the line number, as the second case shows. Python's int() would
  // accept 1_2 as 12, and 2147483648 is one more than a 32-bit int holds.
  const std::pair<std::string, std::string> kCases[] = {
      {"id\n2\n1\n", ":3: key 1 is already used at farm/tables/Test_Rows.csv:2"},
      {"# note\nid,Name\n", ":2: Test_Rows has no column 'Name'"},
      {"id,big\n2,1_2\n", ":2: '1_2' does not fit long column big"},
      {"id\n2147483648\n", ":2: '2147483648' does not fit int column id"},
      {"id,name\n2,a,b\n", ":2: 3 cells under 2 column names"},
  };
  for (const auto& [rows, complaint] : kCases) {
    // Overwrites the previous case, while the farm file with key 1 stays for the duplicate check.
    Write("mine/tables/Test_Rows.csv", rows);
    EXPECT_THAT(Pack(), HasSubstr("mine/tables/Test_Rows.csv" + complaint));
  }
}

}  // namespace
}  // namespace thornvale
