#include "guide/analyse_data_module.h"

#include <algorithm>

#include "core/game.h"
#include "engine/base/run_local.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"

namespace thornvale {
namespace {

bool MayCount() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users && users->IsAvailableUid() && !Analyse_DataModule::IsGuideBeginner();
}

void CountId(int id, std::vector<AnalyseBeanIDItem>& list) {
  if (!MayCount()) return;
  AnalyseBean::Add2ID({id, AnalyseBean::Get4ID(id, list) + 1}, list);
}

}  // namespace

int AnalyseBean::Get4ID(int id, const std::vector<AnalyseBeanIDItem>& list) {
  const auto item = std::ranges::find(list, id, &AnalyseBeanIDItem::id);
  return item == list.end() ? 0 : item->count;
}

int AnalyseBean::Get4Name(const std::string& name, const std::vector<AnalyseBeanNameItem>& list) {
  const auto item = std::ranges::find(list, name, &AnalyseBeanNameItem::name);
  return item == list.end() ? 0 : item->count;
}

void AnalyseBean::Add2ID(AnalyseBeanIDItem item, std::vector<AnalyseBeanIDItem>& list) {
  if (const auto old = std::ranges::find(list, item.id, &AnalyseBeanIDItem::id); old != list.end())
    list.erase(old);
  list.push_back(item);
}

void AnalyseBean::Add2Name(AnalyseBeanNameItem item, std::vector<AnalyseBeanNameItem>& list) {
  const auto old = std::ranges::find(list, item.name, &AnalyseBeanNameItem::name);
  if (old != list.end()) list.erase(old);
  list.push_back(std::move(item));
}

AnalyseBean& Analyse_DataModule::Bean() {
  static constinit RunLocal<AnalyseBean> bean;
  return *bean;
}

bool Analyse_DataModule::IsGuideBeginner() {
  const auto guide = GameApp::Resolve<IGuideService>();
  return guide && guide->HasGoingGuide();
}

void Analyse_DataModule::SaveAnalyzeUIEnterCount(const std::string& viewName) {
  if (!MayCount()) return;
  std::vector<AnalyseBeanNameItem>& list = Bean().UIList;
  AnalyseBean::Add2Name({viewName, AnalyseBean::Get4Name(viewName, list) + 1}, list);
}

void Analyse_DataModule::SaveAnalyzeDialogID(int dialogId) { CountId(dialogId, Bean().DialogList); }
void Analyse_DataModule::SaveAnalyzeBuildingEnterCount(int buildingId) {
  CountId(buildingId, Bean().BuildingList);
}
void Analyse_DataModule::SaveAnalyzeRoleEnterCount(int roleId) { CountId(roleId, Bean().RoleList); }

int Analyse_DataModule::GetAnalyzeDialogCount(int dialogId) {
  return AnalyseBean::Get4ID(dialogId, Bean().DialogList);
}
int Analyse_DataModule::GetAnalyzeBuildingEnterCount(int buildingId) {
  return AnalyseBean::Get4ID(buildingId, Bean().BuildingList);
}
int Analyse_DataModule::GetAnalyzeRoleEnterCount(int roleId) {
  return AnalyseBean::Get4ID(roleId, Bean().RoleList);
}
int Analyse_DataModule::GetAnalyzeUIEnterCount(const std::string& viewName) {
  return AnalyseBean::Get4Name(viewName, Bean().UIList);
}

}  // namespace thornvale
