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
  // Counts shared by key; only a load from the server fills them.
  std::map<std::string, int> ShareRoleQuality;
  std::map<std::string, int> ShareItemQuality;
  std::map<std::string, int> ShareShopPayOff;
  std::map<std::string, int> ShareFarmEvent;

  static int Get4ID(int id, const std::vector<AnalyseBeanIDItem>& list);
  static int Get4Name(const std::string& name, const std::vector<AnalyseBeanNameItem>& list);
  static void Add2ID(AnalyseBeanIDItem item, std::vector<AnalyseBeanIDItem>& list);
  static void Add2Name(AnalyseBeanNameItem item, std::vector<AnalyseBeanNameItem>& list);
  static int GetCountFromDic(const std::string& key, const std::map<std::string, int>& counts);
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
  static int GetAnalyzeShareRoleQuality(const std::string& key);
  static int GetAnalyzeShareItemQuality(const std::string& key);
  static int GetAnalyzeShareShopPayOff(const std::string& key);
  static int GetAnalyzeShareFarmEvent(const std::string& key);

  // Loads the player's counts from the server once the player is known: each section that the
  // reply sends replaces the one held, and the others stay as they are. Nothing asks for it yet.
  static void RequestGetAnalyse();

  static bool IsGuideBeginner();
  static AnalyseBean& Bean();
};

}  // namespace thornvale
