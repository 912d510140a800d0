/*
 * Checks how LocalModelManager loads tables and how RowReader decodes bytes. The fixture feeds the
 * manager from memory, so a test can put files, damage them or switch the version, then look at
 * the rows, load counts and logged errors. A table is joined from two folders, one picked by the
 * version and then ExcelData_common.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/rows/local_model_manager.h"
#include "config/rows/table_source.h"
#include "engine/base/log.h"
#include "tables/Common.h"
#include "tests/support/table_file.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

struct MemorySource : TableSource {
  std::optional<int> AbVersion() override { return version; }
  Bytes Load(const std::string& path) override {
    ++loads;
    // A path that was never put makes at() throw, which stands for a missing file.
    return files.at(path);
  }
  void OnListReloaded() override { ++listReloads; }

  std::optional<int> version = 0;
  std::map<std::string, Bytes> files;
  int loads = 0;
  int listReloads = 0;
};

class TableLoading : public testing::Test {
 protected:
  TableLoading() {
    engine::LogListeners().Add({engine::kNoOwner, [this](engine::LogKind, std::string_view text) {
                                  errors.emplace_back(text);
                                }});
    // Without this empty table, tests that put just the main file would also log a missing common
    // one.
    Put("ExcelData_common", {});
  }

  Bytes& Put(const std::string& folder, std::vector<std::pair<int, std::string>> values) {
    std::vector<Common_items> rows(values.size());
    for (size_t i = 0; i < rows.size(); ++i) std::tie(rows[i].id, rows[i].value) = values[i];
    // The reference points into the map, so callers can damage the stored bytes before they are
    // read.
    return source->files[folder + "/Common_items.bytes"] = TableFile::Of(rows);
  }

  std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (const auto& row : tables.All<Common_items>()) values.push_back(row->value);
    return values;
  }

  // Owned by tables, which is initialised from it, so it has to be declared first.
  MemorySource* source = new MemorySource;
  LocalModelManager tables{std::unique_ptr<TableSource>(source)};
  std::vector<std::string> errors;
};

TEST_F(TableLoading, ReadsOnceAndTheRowReadLastWins) {
  Put("ExcelData", {{1, "first"}, {1, "second"}, {0, "main"}}).push_back(0xff);
  Put("ExcelData_common", {{0, "common"}});

  EXPECT_EQ(tables.Get<Common_items>(1)->value, "second");
  EXPECT_EQ(tables.Get<Common_items>(0)->value, "common");
  EXPECT_FALSE(tables.Get<Common_items>(2));
  // The list keeps both rows with key 1, although Get returns the later one.
  EXPECT_THAT(Values(), ElementsAre("first", "second", "main", "common"));
  EXPECT_EQ(source->loads, 2);
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(TableLoading, FollowsTheAbVersionWhileHeldRowsStayValid) {
  Put("ExcelData_1", {{1, "before login"}});
  Put("ExcelData", {{1, "zero"}});
  Put("ExcelData_3", {{1, "three"}});
  source->version = std::nullopt;
  const auto held = tables.Get<Common_items>(1);
  const auto& list = tables.All<Common_items>();

  source->version = 0;
  EXPECT_EQ(tables.Get<Common_items>(1)->value, "zero");
  // Neither the first load nor the switch made through Get counts as a list reload.
  EXPECT_EQ(source->listReloads, 0);

  source->version = 3;
  EXPECT_THAT(Values(), ElementsAre("three"));
  EXPECT_EQ(source->listReloads, 1);
  EXPECT_EQ(list.at(0)->value, "three");
  EXPECT_EQ(held->value, "before login");
}

TEST_F(TableLoading, ADamagedFileIsLoggedAndKeepsTheRowsBeforeTheDamage) {
  Put("ExcelData", {{1, "whole"}, {2, "cut"}}).pop_back();
  // Changes the big-endian row count from 1 to 0x7f000001, so the bytes run out after the one real
  // row.
  Put("ExcelData_common", {{3, "counted as two billion"}})[0] = 0x7f;

  EXPECT_THAT(Values(), ElementsAre("whole", "counted as two billion"));
  EXPECT_FALSE(tables.Get<Common_items>(2));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("load Excel error. name:ExcelData/Common_items.bytes"),
                                  HasSubstr("ExcelData_common/")));
}

TEST_F(TableLoading, AMissingFileIsLoggedOnce) {
  EXPECT_THAT(Values(), ElementsAre());
  EXPECT_FALSE(tables.Get<Common_items>(1));
  // The failed load is remembered: Get does not try again and log a second error.
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(TableLoading, AFileOfNoBytesIsSaidNotToBeFound) {
  Put("ExcelData", {{1, "main"}});
  source->files["ExcelData_common/Common_items.bytes"].clear();
  EXPECT_THAT(Values(), ElementsAre("main"));
  EXPECT_THAT(errors, ElementsAre("Config file:ExcelData_common/Common_items.bytes not Find"));
}

TEST(TableRowReader, ReadsBigEndianValuesAndRefusesImpossibleTextLengths) {
  // A text length includes its own two bytes: 2 means empty, and 5 means three bytes follow. The
  // invalid UTF-8 byte 0xff becomes U+FFFD.
  const Bytes bytes{0xff, 0xff, 0xff, 0xfe, 0x3f, 0x80, 0, 0, 0,   0,    0,  1,
                    0,    0,    0,    2,    0,    2,    0, 5, 'a', 0xff, 'c'};
  RowReader reader(bytes);
  EXPECT_EQ(reader.readInt(), -2);
  EXPECT_EQ(reader.readFloat(), 1.0f);
  EXPECT_EQ(reader.readLong(), 0x1'0000'0002);
  EXPECT_EQ(reader.readLocalString(), "");
  EXPECT_EQ(reader.readLocalString(), "a\uFFFDc");
  EXPECT_THROW(reader.readShort(), std::out_of_range);

  // Length 1 is shorter than the length field itself, 0x8000 far exceeds the data, and 4 promises
  // two bytes where one is left.
  for (const Bytes& text : {Bytes{0, 1}, Bytes{0x80, 0}, Bytes{0, 4, 'a'}}) {
    EXPECT_THROW(RowReader(text).readLocalString(), std::out_of_range);
  }
}

}  // namespace
}  // namespace thornvale
