/*
 * Checks reading and writing of text and XML files in the data folder. Text goes through
 * FileManager, and XML is built or parsed by XmlManager, edited by dotted key and flattened to a
 * map for comparison.
 */
#include <gmock/gmock.h>

#include "core/file_manager.h"
#include "core/xml_manager.h"
#include "engine/device/files.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using DataFiles = CoreTest;

TEST_F(DataFiles, ASaveThatCannotBeMadeIsReportedAndHarmsNothing) {
  EXPECT_TRUE(FileManager::saveFileByString("maps/home", "first\nsecond"));
  // "maps/home" is already a file, so nothing can be created below it. The next path climbs out of
  // the data folder and is refused too. Each refusal adds one problem.
  EXPECT_FALSE(FileManager::saveFileByString("maps/home/below", "lost"));
  EXPECT_FALSE(FileManager::saveFileByString("maps/../../outside", "lost"));

  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(FileManager::LoadFileAndIntialSpeed("maps/home"), "first");
  EXPECT_EQ(FileManager::getFile(DataFolder() / "maps/home"), "firstsecond");
  EXPECT_EQ(FileManager::LoadFileAndIntialSpeed("missing"), "");
}

TEST_F(DataFiles, XmlIsReadAsDottedKeys) {
  const XmlDocument document =
      XmlManager::loadInfo("\uFEFF<root><a>1</a><b x='2'/><c><d y='4'>3</d></c></root>", true);
  // The root's name is left out of the keys and an attribute is marked with "@". An element
  // without text of its own shows that of its descendants, so "c" is 3 because of "c.d". The byte
  // order mark in front does no harm.
  const XmlManager::FlatXml expected = {
      {"a", "1"}, {"b.@x", "2"}, {"c", "3"}, {"c.d", "3"}, {"c.d.@y", "4"}};
  EXPECT_EQ(XmlManager::readXml(document), expected);
  EXPECT_THROW(XmlManager::readXmlValueBykey(document, "z"), std::out_of_range);
  EXPECT_THROW(XmlManager::loadInfo("<root>"), FormatError);
}

TEST_F(DataFiles, XmlEditsSurviveASave) {
  const std::filesystem::path path = DataFolder() / "version.xml";
  const XmlDocument document = XmlManager::createXml(path);
  XmlManager::writeXml(document, "files", "", {{"count", "1"}});
  XmlManager::writeXml(document, "files.path0", "old");
  XmlManager::writeXml(document, "files.path1", "gone");
  // The parent does not exist, so this write leaves no trace in the result.
  XmlManager::writeXml(document, "missing.child", "ignored");
  XmlManager::updateXml(document, "files.path0", "a<b");
  XmlManager::setAttribute(document, "files", "count", "2");
  XmlManager::setAttributes(document, "files.path0", {{"md5", "ab"}, {"length", "3"}});
  XmlManager::deleteXml(document, "files.path1");
  FileManager::saveXml(path, document);

  // "files" reads "a<b" because path1 is gone and path0 holds the only text left. The "<" must be
  // escaped on saving, or the file could not be parsed again.
  const XmlManager::FlatXml expected = {{"files", "a<b"},
                                        {"files.@count", "2"},
                                        {"files.path0", "a<b"},
                                        {"files.path0.@length", "3"},
                                        {"files.path0.@md5", "ab"}};
  EXPECT_EQ(XmlManager::readXml(FileManager::getXml(path)), expected);
}

}  // namespace
}  // namespace thornvale
