#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

struct Instance_Data;
struct MainTask_Data;

// What the views and modules of the islands ask of an island's row.
class TableExtension {
 public:
  // Its finishing task is done.
  static bool IsComplete(const Instance_Data& row);
  static bool IsMajorCity(const Instance_Data& row);
  static bool IsNormalInstance(const Instance_Data& row);
  static bool IsDuplicateInstance(const Instance_Data& row);
  // The region that opens it is unlocked: on the home island as its regions say, elsewhere by the
  // unlocked tiles of the island the player is on. An island with no region has none to wait for.
  static bool IsRegionUnlocked(const Instance_Data& row);
  // The title key and the icon: those of the theme of the running duplicate of its main island,
  // if the theme has a row for the island, else its own.
  static std::string Title(const Instance_Data& row);
  static std::string Icon(const Instance_Data& row);
  // The titles of those islands as the player reads them, parted by commas; an id with no row is
  // passed over.
  static std::string ReadTitles(const std::vector<int>& instanceIds);
  // The head of its group, or the island itself.
  static int MainInstance(const Instance_Data& row);
  // Whether the task window shows the task's items: for clearing, upgrades and making goods.
  static bool IsTaskWindowShowItems(const MainTask_Data& row);
};

}  // namespace thornvale
