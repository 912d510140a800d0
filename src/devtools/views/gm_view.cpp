/*
 * Turns the developer panel's fields, buttons and toggles into server commands and changes to the
 * running world. InitUI binds the actions, and each reads its fields when pressed. Two readers
 * stand behind the numbers: FieldNumber fails quietly, AskNumber shows a toast, and an action
 * stops on either. Work that depends on the server waits for the reply, and the reply callbacks
 * capture copies of the values they use. Three toggles are kept in the preferences and shown again
 * on opening, which can run their actions.
 */
#include "devtools/views/gm_view.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include "config/island_cfg.h"
#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/constants/const_string.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/device/preferences.h"
#include "engine/render/tile_asset.h"
#include "engine/render/tile_map.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "farm/crops/farm_utils.h"
#include "guide/analyse_data_module.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "protos/building.h"
#include "protos/island.h"
#include "protos/map_tools.h"
#include "services/guide/guide_service.h"
#include "social/other_build_farm_state_param.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/islands/island_controller.h"
#include "world/map/world_mgr.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/unlock_util.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

// GrantEveryItem gives 5 of each item of this type and 100 of any other.
constexpr int kBuildingItemType = 5;

std::string FieldText(const GmView& view, const char* path) {
  return std::string(view.Find<InputField>(path)->GetText());
}

// Trims before parsing, so blanks around a number are accepted; empty or unreadable text gives
// nothing and shows no message.
std::optional<int> FieldNumber(const GmView& view, const char* path) {
  return TryParseInt(Trim(FieldText(view, path)));
}

// Packs all grants into one request, a command each: the pair 12 and 5 becomes "item 12 5".
Ref<protos::Cmd_C> ItemCommands(const std::vector<std::pair<int, int>>& grants) {
  const auto request = MakeRef<protos::Cmd_C>();
  for (const auto& [id, count] : grants) request->args.push_back(Format("item {0} {1}", id, count));
  return request;
}

// The first address of this machine on its local network that is IPv4 and not a loopback one.
std::string LocalAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return "";
  std::string found;
  // Stops at the first address found; if none fits, the result stays empty, as it does when the
  // list cannot be read.
  for (const ifaddrs* entry = first; entry && found.empty(); entry = entry->ifa_next) {
    // An interface may have no address at all, so the null test must come before the family is
    // read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
    // The address is in network byte order; after ntohl its first octet is the top byte, which is
    // 127 for loopback.
    if ((ntohl(address.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address, text, sizeof text)) found = text;
  }
  // The list from getifaddrs must be freed by its caller; the text was copied out, so it outlives
  // this call.
  freeifaddrs(first);
  return found;
}

}  // namespace

void GmView::InitUI() {
  OnClick("Bg/GetItemPanel/Button", {this, &GmView::GrantItem});
  OnClick("Bg/GetItemPanel/getAll", {this, &GmView::GrantEveryItem});
  OnClick("Bg/CurrencyPanel/GetCurrencyButton", {this, &GmView::GrantCurrency});
  OnClick("Bg/saveMap", {this, &GmView::ConfirmSaveMap});
  OnClick("Bg/CreatNewMap", {this, &GmView::ClearMap});
  OnClick("Bg/Panel/GetTileStr", {this, &GmView::ListLockedCells});
  OnClick("Bg/Panel/ClearTile", {this, &GmView::ClearLockedLayer});
  OnClick("Bg/saveIsLandMapData", {this, &GmView::ConfirmSaveIslandMap});
  OnClick("Bg/loadIsLandMapData", {this, &GmView::LoadIslandMap});
  OnClick("Bg/loadIsLandMapclient", {this, &GmView::ShowIsland});
  OnClick("GotoInstance", {this, &GmView::GotoInstance});
  OnClick("UnlockBigReigon", {this, &GmView::UnlockBigRegion});
  OnClick("GuideBtn", {this, &GmView::RunGuide});
  OnClick("UnlockSmallReigon", {this, &GmView::AddRuinsTiles});
  OnClick("NpcInstance", {this, &GmView::VisitNpc});
  OnClick("FunBtn2", {this, [] { Tip::P1("功能2"); }});
  OnClick("FunBtn3", {this, [] { Tip::P1("功能3"); }});
  BindToggle("Bg/showLockTile", &GmView::ShowLockTile);
  BindToggle("Bg/IsGridBottom", &GmView::SetGridBottom);
  BindToggle("Bg/IsPlayer", &GmView::SetPlayerView);
  BindToggle("Bg/FreeCamera", &GmView::SetFreeCamera);
  FillIslands();
}

// Offers the ids as text in the table's order; ShowIsland parses the chosen option back into a
// number.
void GmView::FillIslands() {
  std::vector<std::string> ids;
  for (const auto& [id, row] : IslandCfg::Instance().GetAll()) ids.push_back(std::to_string(id));
  Find<Dropdown>("Bg/IslandMap")->SetOptions(std::move(ids));
}

void GmView::onOpen(const Payload&) {
  ShowToggle("Bg/showLockTile", ConstString::ShowLockGrid);
  ShowToggle("Bg/IsPlayer", ConstString::IsPlayer);
  ShowToggle("Bg/IsGridBottom", ConstString::IsGridBottom);
  Analyse_DataModule::SaveAnalyzeUIEnterCount("GmView");
  // Starts from the number that SaveMap stores under this key, or 1 when none is stored.
  Find<InputField>("Bg/mapVersion")
      ->SetText(std::to_string(Preferences::GetInt(kInstanceIdKey, 1)));
}

void GmView::BindToggle(const char* path, void (GmView::*action)(bool)) {
  Find<Toggle>(path)->onValueChanged.Set({this, [this, action](bool on) { (this->*action)(on); }});
}

// A toggle that changes here runs its action, as when pressed.
void GmView::ShowToggle(const char* path, const char* key) {
  Find<Toggle>(path)->SetOn(Preferences::GetInt(key, 0) == 1);
}

void GmView::GrantItem() {
  const std::optional<int> id = FieldNumber(*this, "Bg/GetItemPanel/ItemIdText");
  const std::optional<int> count = FieldNumber(*this, "Bg/GetItemPanel/ItemNum");
  if (!id || !count) return;
  NetManager::Post(ItemCommands({{*id, *count}}),
                   {kNoOwner, [id = *id, count = *count](const Ref<protos::Cmd_S>&) {
                      // Uses captured copies, so the toast does not need the panel to be still
                      // open.
                      Tip::T(Format("增加{0}道具{1}个", id, count));
                    }});
}

void GmView::GrantEveryItem() {
  const Handle<Button> button = Find<Button>("Bg/GetItemPanel/getAll");
  // Stops a second press while the request is under way. Both the reply and the error callback
  // undo this, and test the handle first because the button may be gone by then.
  button->interactable = false;
  std::vector<std::pair<int, int>> grants;
  for (const Ref<Item_items>& item : Item_items::All())
    grants.emplace_back(item->id, item->type == kBuildingItemType ? 5 : 100);
  NetManager::Post(ItemCommands(grants),
                   {kNoOwner,
                    [button](const Ref<protos::Cmd_S>&) {
                      if (button) button->interactable = true;
                      Log::Info("add Items success");
                    }},
                   {kNoOwner, [button](int) {
                      if (button) button->interactable = true;
                    }});
}

void GmView::GrantCurrency() {
  const std::optional<int> type = FieldNumber(*this, "Bg/CurrencyPanel/CurrencyTypeText");
  const std::optional<int> amount = FieldNumber(*this, "Bg/CurrencyPanel/CurrencyNum");
  if (!type || !amount) return;
  const auto currency = static_cast<CurrencyType>(*type);
  // Taken before the request, so the drop starts at the field's place at the time of the press.
  const Vec2 origin(Find("Bg/CurrencyPanel/CurrencyTypeText")->Position());
  Injected<ICurrencyDataModule>()->AddCurrency(
      currency, *amount, {this, [currency, amount = *amount, origin](bool done) {
                            if (done) DropHelper::Drop(DropSetting(currency, amount).From(origin));
                          }});
}

// Nothing is saved until the confirm button runs SaveMap; the other button is given an empty
// callback.
void GmView::ConfirmSaveMap() {
  Tip::P2("二次确认,再误操作自己背锅", {this, &GmView::SaveMap}, {}, "保存", "关闭");
}

void GmView::SaveMap() {
  const std::string text = Trim(FieldText(*this, "Bg/mapVersion"));
  const std::optional<int> version = TryParseInt(text);
  if (!version) return Tip::T("input content isn't int value val = [" + text + "]");
  const auto& instances = Instance_Data::All();
  // The number must be the MapVersion of at least one instance row; otherwise nothing is stored or
  // posted.
  if (std::ranges::none_of(instances, [&](const auto& row) { return row->MapVersion == *version; }))
    return Tip::T("input instanceId not exit [" + text + "]");
  // Stored before the post, so the next opening shows this version whatever the server answers.
  Preferences::SetInt(kInstanceIdKey, *version);
  Preferences::Save();
  protos::SaveInitMap_C request;
  request.bversion = *version;
  request.userIp = LocalAddress();
  NetManager::Post(request,
                   {kNoOwner, [version = *version](const Ref<protos::SaveInitMap_S>& reply) {
                      // An empty list is reported as success; otherwise each entry names a region,
                      // a building and how many of it are missing.
                      if (reply->resultList.empty())
                        return Tip::T(Format("更新成功.id = {0}", version));
                      std::string text;
                      for (const auto& result : reply->resultList) {
                        text += Format("  区域ID:{0} 建筑id:{1} 缺少建筑数量:{2}", result->regionId,
                                       result->itemId, result->itemNum);
                      }
                      Tip::T("警告 = " + text);
                      Log::Debug("<color=yellow>{0}</color>", text);
                    }});
}

void GmView::ClearMap() {
  if (const Handle<World> world = World::Current())
    WorldMgr::CreateNewMap(world->GetRootMap(), true);
}

// The cells of the locked-ground layer that hold tile 1013, as "x_y" joined by "|".
void GmView::ListLockedCells() {
  std::string cells;
  const Handle<World> world = World::Current();
  const Handle<TileMap> locked = world ? world->GetTileMap(CConst::TileMapType::Locked) : nullptr;
  // With no world or no such layer, locked is null and the loop ends before its first cell. The
  // upper limits are exclusive.
  for (int x = CConst::TileLimitXMin; locked && x < CConst::TileLimitXMax; ++x) {
    for (int y = CConst::TileLimitYMin; y < CConst::TileLimitYMax; ++y) {
      const Ref<TileAsset> tile = locked->GetTile({x, y, 0});
      if (tile && tile->name == "1013") cells += Format("{0}_{1}|", x, y);
    }
  }
  // Drops the last separator, so "3_4|3_5|" becomes "3_4|3_5"; the test is needed because pop_back
  // on an empty string is undefined.
  if (!cells.empty()) cells.pop_back();
  Find<InputField>("InputTleStr")->SetText(cells);
}

void GmView::ClearLockedLayer() {
  const Handle<World> world = World::Current();
  if (const Handle<TileMap> locked =
          world ? world->GetTileMap(CConst::TileMapType::Locked) : nullptr)
    locked->Clear();
  // The cache is cleared even when there is no locked layer, as the two are looked up apart.
  if (const Handle<WorldController> controller = WorldController::Instance())
    controller->ClearCache();
}

void GmView::ConfirmSaveIslandMap() {
  Tip::P2("二次确认,再误操作自己背锅", {this, &GmView::SaveIslandMap}, {}, "保存", "关闭");
}

void GmView::SaveIslandMap() {
  const std::optional<int> version = FieldNumber(*this, "Bg/mapVersion");
  if (!version) return;
  protos::SaveIslandMap_C request;
  request.bversion = *version;
  NetManager::Post(
      request, {kNoOwner, [](const Ref<protos::SaveIslandMap_S>&) { Tip::T("更新岛地图成功"); }});
}

// The version is read before the island is touched, so a bad number leaves the island as it was.
void GmView::LoadIslandMap() {
  const std::optional<int> version = FieldNumber(*this, "Bg/mapVersion");
  if (!version) return;
  IslandController& islands = IslandController::Instance();
  islands.ChangeMode(IslandMode::InIsland);
  islands.SetIslandCamaraPar();
  // Emptied before the request, so the buildings made in the reply land on a cleared island.
  islands.ClearIsland();
  protos::LoadIslandMap_C request;
  request.bversion = *version;
  NetManager::Post(request, {kNoOwner, [](const Ref<protos::LoadIslandMap_S>&) {
                               Tip::T("读取岛地图成功");
                               IslandController::Instance().GenerateBuildingInIsLand();
                             }});
  islands.CameraMoveToIsland();
}

void GmView::ShowIsland() {
  const Handle<Dropdown> choice = Find<Dropdown>("Bg/IslandMap");
  const std::vector<std::string>& ids = choice->Options();
  // Keeps the lookup below in range; it also covers an empty list, where no value fits.
  if (choice->Value() < 0 || choice->Value() >= static_cast<int>(ids.size())) return;
  const std::optional<int> island = TryParseInt(ids.at(choice->Value()));
  if (!island) return;
  IslandController& islands = IslandController::Instance();
  // The shown island goes before the new one is generated, so that the two do not stand together.
  islands.RemoveIsLand();
  islands.GenerateIslandById(*island);
  islands.CameraMoveToIsland();
  islands.SetIslandCamaraPar();
}

// Gives nothing after a toast that repeats the typed text, so callers can just return. Unlike
// FieldNumber it does not trim first.
std::optional<int> GmView::AskNumber(const char* field) {
  const std::string text = FieldText(*this, field);
  const std::optional<int> number = TryParseInt(text);
  if (!number) Tip::P1("请输入正确的数字 . : " + text);
  return number;
}

void GmView::GotoInstance() {
  if (const std::optional<int> id = AskNumber("InstanceIdText"))
    Injected<IInstanceDataModule>()->TrySwitchInstance(*id);
}

void GmView::UnlockBigRegion() {
  if (const std::optional<int> id = AskNumber("BigRegionText"))
    Injected<IInstanceDataModule>()->TryForceUnlockBigRegion(*id);
}

void GmView::RunGuide() {
  if (const std::optional<int> id = AskNumber("Guide"))
    Injected<IGuideService>()->ForceRunGuide(*id);
}

// The reply redraws the region's cells, found before it comes, and closes the panel if still open.
void GmView::AddRuinsTiles() {
  const std::optional<int> region = AskNumber("smallRegionText");
  if (!region) return;
  const int instance = Injected<IInstanceDataModule>()->InstanceId();
  protos::UpdateRuinsTile_C request;
  request.cid = {*region};
  request.flag = 0;
  request.instanceId = instance;
  const std::vector<Vec3i> cells = GroundLockCfg::Instance().Get(instance, *region);
  // A region without cells gets a default rectangle, since there is nothing for GetRect to
  // measure.
  const Rect rect = cells.empty() ? Rect{} : FarmUtils::GetRect(cells);
  NetManager::Post(request, {this, [this, cells, rect](const Ref<protos::UpdateRuinsTile_S>&) {
                               Log::Info("add ruins success");
                               if (IsOpen()) CloseView();
                               // The world is looked up now, not at the press, because it may have
                               // changed or gone while the request was out.
                               const Handle<World> world = World::Current();
                               if (!world) return;
                               world->ClearAndUpdateBuilding(cells, false);
                               world->ClearAndUpdateTile(rect);
                               world->ClearSimGrid();
                             }});
}

void GmView::VisitNpc() {
  const std::optional<int> npc = AskNumber("NpcText");
  if (!npc) return;
  // The number 0 gives a visit with IsNpc false; any other number is taken as an npc id.
  const OtherBuildFarmStateParam visit{.IsNpc = *npc != 0, .NpcId = *npc};
  // The same visit goes out twice: in this event and then as the custom data of the state to
  // enter.
  DispatchEvent(LocalMessageType::CC_SKIPOTHERFARM, visit);
  FarmStateParam param = FarmStateParam::Create(false, true);
  param.CustomData = visit;
  GameApp::Instance()->activeState(ClientState::STATE_OTHERUSER_BUILDFARM, param);
}

void GmView::ShowLockTile(bool on) {
  // Kept even with no world loaded; the next opening sets the toggle from it.
  Preferences::SetInt(ConstString::ShowLockGrid, on ? 1 : 0);
  if (const Handle<World> world = World::Current()) world->SetLockGridDisplay(on);
}

void GmView::SetGridBottom(bool on) {
  Preferences::SetInt(ConstString::IsGridBottom, on ? 1 : 0);
  DispatchEvent(LocalMessageType::CC_RefreshGridLayer);
}

void GmView::SetPlayerView(bool on) {
  // Written first, so whatever reads the preference during the refresh below sees the new choice.
  Preferences::SetInt(ConstString::IsPlayer, on ? 1 : 0);
  UnlockUtil::UpdateUnlock(false);
  DispatchEvent(LocalMessageType::CC_ShowLevelUnlockTag);
  DispatchEvent(LocalMessageType::EDITOR_GM_MODULE_CHANGE);
}

// Sends the choice on without storing a preference, so onOpen has none to restore.
void GmView::SetFreeCamera(bool on) { DispatchEvent(LocalMessageType::EVENT_CAMERA_FREE, on); }

}  // namespace thornvale
