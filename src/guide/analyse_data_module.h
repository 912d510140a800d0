#pragma once

#include <map>
#include <string>
#include <vector>

namespace thornvale {

struct AnalyseBeanIDItem {
  int id = 0;
  int count = 0;

  void Fields(auto& visit) {
    visit("id", id);
    visit("count", count);
  }
};

struct AnalyseBeanNameItem {
  std::string name;
  int count = 0;

  void Fields(auto& visit) {
    visit("name", name);
    visit("count", count);
  }
};

// What the player has seen during this run. A list holds one item an id (or name), the item
// changed last at its end.
struct AnalyseBean {
  std::vector<AnalyseBeanIDItem> DialogList;
  std::vector<AnalyseBeanIDItem> RoleList;
  std::vector<AnalyseBeanIDItem> BuildingList;
  std::vector<AnalyseBeanNameItem> UIList;

  static int Get4ID(int id, const std::vector<AnalyseBeanIDItem>& list);
  static int Get4Name(const std::string& name, const std::vector<AnalyseBeanNameItem>& list);
  static void Add2ID(AnalyseBeanIDItem item, std::vector<AnalyseBeanIDItem>& list);
  static void Add2Name(AnalyseBeanNameItem item, std::vector<AnalyseBeanNameItem>& list);
};

// Counts what the player has opened, for the conditions of guides and story triggers. Nothing is
// counted before the player is known, nor while a guide runs.
class Analyse_DataModule {
 public:
  static void SaveAnalyzeUIEnterCount(const std::string& viewName);
  // Counts a dialogue line as seen.
  static void SaveAnalyzeDialogID(int dialogId);
  static void SaveAnalyzeBuildingEnterCount(int buildingId);
  static void SaveAnalyzeRoleEnterCount(int roleId);

  static int GetAnalyzeDialogCount(int dialogId);
  static int GetAnalyzeBuildingEnterCount(int buildingId);
  static int GetAnalyzeRoleEnterCount(int roleId);
  static int GetAnalyzeUIEnterCount(const std::string& viewName);

  static bool IsGuideBeginner();
  static AnalyseBean& Bean();
};

}  // namespace thornvale
