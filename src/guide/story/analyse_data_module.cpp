/*
 * Counts how often the player opens views, dialogs, buildings and roles, and answers how often
 * each was seen. All of it lives in the one AnalyseBean behind Bean(). The Save methods pass
 * MayCount and then raise a count there, and the Get methods read it without that test.
 * RequestGetAnalyse posts the player's uid, and its callback hands the reply to ApplyLoaded, which
 * overwrites the bean section by section. Until that reply arrives the getters answer from what is
 * held.
 */
#include "guide/analyse_data_module.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/game.h"
#include "core/log.h"
#include "engine/base/run_local.h"
#include "net/net_manager.h"
#include "player/user_data_module.h"
#include "protos/system.h"
#include "services/guide/guide_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

// Nothing is counted without a usable uid or while a guide is going on. A missing user module also
// means no, so callers need no null test of their own.
bool MayCount() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users && users->IsAvailableUid() && !Analyse_DataModule::IsGuideBeginner();
}

// Reads the old count, adds one and stores the result. With {7, 2} in the list, CountId(7) gets 2
// from Get4ID and stores {7, 3}; an id not yet listed reads as 0 and is stored with 1.
void CountId(int id, std::vector<AnalyseBeanIDItem>& list) {
  if (!MayCount()) return;
  AnalyseBean::Add2ID({id, AnalyseBean::Get4ID(id, list) + 1}, list);
}

// A section of the record as the server sends it: a JSON object holding its one list.
template <class Item, const char* kKey>
struct ListSection {
  std::vector<Item> list;
  void Fields(auto& visit) { visit(kKey, list); }
};

// A section that is not sent, or that cannot be read, leaves what is held.
template <class Section>
std::optional<Section> ReadSection(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return JSON::TryDecode<Section>(text);
}

// The received list takes the place of the held one and is not merged with it: if 7 is held with 3
// and arrives with 2, it reads 2 afterwards. A section with an empty list therefore clears the
// counts.
template <const char* kKey, class Item>
void ReplaceList(const std::string& text, std::vector<Item>& held) {
  if (const auto section = ReadSection<ListSection<Item, kKey>>(text)) held = section->list;
}

// These are named arrays because a template's pointer argument cannot be a string literal. Their
// text is the key looked up in the JSON, so it must match what the server writes.
constexpr char kBuildingList[] = "BuildingList";
constexpr char kDialogList[] = "DialogList";
constexpr char kRoleList[] = "RoleList";
constexpr char kUIList[] = "UIList";

// Unlike the lists, a share section is the map itself, with no key around it.
void ReplaceShares(const std::string& text, std::map<std::string, int>& counts) {
  if (const auto shares = ReadSection<std::map<std::string, int>>(text)) counts = *shares;
}

void ApplyLoaded(const protos::Analyse_S& reply) {
  AnalyseBean& bean = Analyse_DataModule::Bean();
  ReplaceList<kBuildingList>(reply.jsonBuilding, bean.BuildingList);
  ReplaceList<kDialogList>(reply.jsonDialog, bean.DialogList);
  ReplaceList<kRoleList>(reply.jsonRole, bean.RoleList);
  ReplaceList<kUIList>(reply.jsonUI, bean.UIList);
  ReplaceShares(reply.jsonShareRoleQuality, bean.ShareRoleQuality);
  ReplaceShares(reply.jsonShareItemQuality, bean.ShareItemQuality);
  ReplaceShares(reply.jsonShareShopPayOff, bean.ShareShopPayOff);
  ReplaceShares(reply.jsonShareFarmEvent, bean.ShareFarmEvent);
}

// The load goes under the id of its own route; the request keeps the upload's message.
constexpr int kGetAnalyse = 702;

}  // namespace

// Zero stands for an id that was never counted, so callers cannot tell it from a stored zero.
int AnalyseBean::Get4ID(int id, const std::vector<AnalyseBeanIDItem>& list) {
  const auto item = std::ranges::find(list, id, &AnalyseBeanIDItem::id);
  return item == list.end() ? 0 : item->count;
}

int AnalyseBean::Get4Name(const std::string& name, const std::vector<AnalyseBeanNameItem>& list) {
  const auto item = std::ranges::find(list, name, &AnalyseBeanNameItem::name);
  return item == list.end() ? 0 : item->count;
}

// Removes the old entry before appending, which keeps one entry per id and moves the last counted
// id to the end. The list's order is thus not stable, and the count in the item is stored as
// given, not added up.
void AnalyseBean::Add2ID(AnalyseBeanIDItem item, std::vector<AnalyseBeanIDItem>& list) {
  if (const auto old = std::ranges::find(list, item.id, &AnalyseBeanIDItem::id); old != list.end())
    list.erase(old);
  list.push_back(item);
}

// The same replacement by name. The search has to come first, since the name is moved out of the
// item by the last line.
void AnalyseBean::Add2Name(AnalyseBeanNameItem item, std::vector<AnalyseBeanNameItem>& list) {
  const auto old = std::ranges::find(list, item.name, &AnalyseBeanNameItem::name);
  if (old != list.end()) list.erase(old);
  list.push_back(std::move(item));
}

// Uses find, so that asking for an unknown key answers 0 without adding the key to the map.
int AnalyseBean::GetCountFromDic(const std::string& key, const std::map<std::string, int>& counts) {
  const auto count = counts.find(key);
  return count == counts.end() ? 0 : count->second;
}

AnalyseBean& Analyse_DataModule::Bean() {
  static constinit RunLocal<AnalyseBean> bean;
  return *bean;
}

// Without a guide service the answer is false, which lets counting go ahead.
bool Analyse_DataModule::IsGuideBeginner() {
  const auto guide = GameApp::Resolve<IGuideService>();
  return guide && guide->HasGoingGuide();
}

void Analyse_DataModule::SaveAnalyzeUIEnterCount(const std::string& viewName) {
  if (!MayCount()) return;
  std::vector<AnalyseBeanNameItem>& list = Bean().UIList;
  // The new count is worked out before Add2Name runs, because that call erases the entry it is
  // read from.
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
// The four share getters read maps that ApplyLoaded fills; the Save methods do not touch them.
int Analyse_DataModule::GetAnalyzeShareRoleQuality(const std::string& key) {
  return AnalyseBean::GetCountFromDic(key, Bean().ShareRoleQuality);
}
int Analyse_DataModule::GetAnalyzeShareItemQuality(const std::string& key) {
  return AnalyseBean::GetCountFromDic(key, Bean().ShareItemQuality);
}
int Analyse_DataModule::GetAnalyzeShareShopPayOff(const std::string& key) {
  return AnalyseBean::GetCountFromDic(key, Bean().ShareShopPayOff);
}
int Analyse_DataModule::GetAnalyzeShareFarmEvent(const std::string& key) {
  return AnalyseBean::GetCountFromDic(key, Bean().ShareFarmEvent);
}

void Analyse_DataModule::RequestGetAnalyse() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  if (!users || !users->IsAvailableUid()) return;
  protos::Analyse_C request;
  request.uid = users->UiD;
  // The callback has no owner and captures nothing: it reaches the bean through the static Bean(),
  // so no object has to outlive the request.
  NetManager::Post(
      kGetAnalyse, request,
      {kNoOwner, [](const Bytes& bytes) {
         // An exception ends here as a warning. Sections applied before it keep their new values,
         // and the later ones keep what was held.
         try {
           ApplyLoaded(*protos::Parse<protos::Analyse_S>(bytes));
         } catch (const std::exception& error) {
           Log::Warning(std::string("the play counts could not be read: ") + error.what());
         }
       }});
}

}  // namespace thornvale
