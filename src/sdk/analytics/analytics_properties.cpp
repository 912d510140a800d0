// What the analytics module keeps beside events: properties of the client, the player and the
// player's holdings.
#include <span>
#include <string>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/app_version.h"
#include "core/config_service.h"
#include "core/frame_rate_meter.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "engine/base/date_time.h"
#include "engine/base/run_local.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "net/net_manager.h"
#include "net/ping_probe.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "sdk/analytics/property_map.h"
#include "sdk/native/sdk_call.h"
#include "sdk/sdk_service_impl.h"
#include "services/input/gesture_service.h"
#include "ui/ui_service.h"
#include "ui/view_layer.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// Stands in for a figure once the warehouse card is at its maximum.
constexpr char kTopLevel[] = "MAX";

// By their property's name, in the order of their handing over.
constinit RunLocal<OrderedMap<std::string, CurrencyType>> featureCurrencies;

// Functions that supply the scores, handed in through SetPassScore and SetPaperScore. One that is
// still null counts as 0.
struct PassScores {
  int (*pass)() = nullptr;
  int (*paper)() = nullptr;
};

constinit RunLocal<PassScores> passScores;

int ScoreOf(int (*score)()) { return score ? score() : 0; }

// The count of the item goes out as a number under the property's name.
struct ItemCount {
  const char* property;
  int item;
};

constexpr ItemCount kToolCounts[] = {
    {"key_num", 43013026},    {"hammer_num", 43013023},   {"saw_num", 43013024},
    {"shovel_num", 43013025}, {"replenish_num", 5124011}, {"sun_num", 5116213},
    {"moon_num", 5116214},    {"Spark_num", 43040011},
};
constexpr ItemCount kStoneCounts[] = {
    {"stoneGateKey_num", 43013014},
    {"magicStone_num", 43013021},
    {"bullion_num", 5124006},
    {"timeStone_num", 51021602},
};
// Unlike the counts above, each of these two lists ends up in a single text property, in the order
// given here, so moving an ID changes the reported text.
constexpr int kMaterialItems[] = {600101, 600102, 600103, 600104, 980301, 980210, 980104, 980405};
constexpr int kElementItems[] = {43013039, 43013040, 43013041};

// Null both while there is no user module and while the module has no player yet, so callers need
// just one check.
Ref<UserData> SelfUser() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users ? users->GetSelfUser() : nullptr;
}

// The builds of the player's properties wait for the player's own record.
FrameWait UntilThePlayerIsKnown() {
  // No time limit is given: a report started before the login stays suspended here until the
  // record arrives.
  return WaitUntil({kNoOwner, [] { return static_cast<bool>(SelfUser()); }});
}

// Text in both cases, "MAX" or for example "120", so the property keeps one type.
std::string WarehouseFigure(const WareHouseFreeDomDataModule& card, int figure) {
  return card.IsMax() ? kTopLevel : std::to_string(figure);
}

void SetWarehouse(JsonValue& data) {
  const auto card = GameApp::Resolve<WareHouseFreeDomDataModule>();
  data["warehouse_limit"] = WarehouseFigure(*card, card->GetWareHouseLimit());
  data["warehouse_space"] = WarehouseFigure(*card, card->GetFreeNum());
  data["warehouse_space_vip"] =
      WarehouseFigure(*card, GameApp::Resolve<IItemDataModule>()->CurWareHouseCapacity());
}

// What the player looks at and where, shared by the user and the super properties.
void SetView(JsonValue& data) {
  // Without a main camera the position is left out rather than reported as zeros.
  if (const auto camera = CameraController::Instance(); camera && camera->MainCamera()) {
    const Vec3 at = camera->MainCamera()->GetNode()->Position();
    data["CameraPosition"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}};
  }
  data["current_page_name_dialog"] = SDKServiceImpl::GetCurrentPageName(ViewLayer::Dialog);
  data["current_page_name_popup"] = SDKServiceImpl::GetCurrentPageName(ViewLayer::Popup);
  data["current_page_name_toast"] = SDKServiceImpl::GetCurrentPageName(ViewLayer::Toast);
  data["platform"] = static_cast<int>(ThirdPlatform::Test);
}

void SetAbVersion(JsonValue& data) {
  // Left out while the player is unknown, so no empty version is reported.
  if (SelfUser()) data["role_ab_version"] = GameApp::Resolve<IUserDataModule>()->AbVersion;
}

int ItemNum(const IItemDataModule& items, int id) {
  const auto item = items.GetItemDataById(id);
  // An item the player has no record of counts as 0.
  return item ? item->itemNum : 0;
}

// With three of item 600101 and none of 600102 the text is "600101_3,600102_0,". Items at zero
// stay in, and the last entry keeps its comma.
std::string ElementQuantity(const IItemDataModule& items, std::span<const int> ids) {
  std::string text;
  for (const int id : ids)
    text += std::to_string(id) + "_" + std::to_string(ItemNum(items, id)) + ",";
  return text;
}

// The ID counts only together with the type, since another type of asset may use the same number.
bool IsCoinOrDiamond(AssetsType type, int id) {
  return type == AssetsType::Currency &&
         (id == static_cast<int>(CurrencyType::Co) || id == static_cast<int>(CurrencyType::Di));
}

}  // namespace

Task<> SDKServiceImpl::ReportProperties() {
  // Held by a Ref because the coroutines that fill it suspend on the way, and all of them write to
  // this one map.
  const auto data = MakeRef<PropertyMap>();
  co_await SetBaseData(data);
  // Asked after the waits, so the switch counts as it stands when the properties are about to be
  // sent.
  if (!GlobalProperty::OpenTrigger()) co_return;
  TrackSet(data->values);
  TrackSuperProperties(data->values);
  TrackSet(AnalyticPropertyRefresh_User());
  TrackSet(AnalyticPropertyRefresh_Item());
  // Sends its result itself, and as super properties too, so it needs no TrackSet around it.
  AnalyticPropertyRefresh_Currency();
}

Task<> SDKServiceImpl::SetBaseData(Ref<PropertyMap> data) {
  Log::Debug("{0} SetBaseData: start", getName());
  Log::Debug("{0} SetBaseData: step 1", getName());
  try {
    JsonValue& values = data->values;
    values["PingHasNetNumber"] = PingProbe::HasNetNumber();
    values["PingRequestTime"] = PingProbe::PingRequestTime();
    values["Game_Fps"] = FrameRateMeter::Instance().mLastFps;
    values["Bundle_id"] = Injected<IConfigService>()->GetValue<std::string>("sdk", "package_name");
    values["SendTime"] = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss fff");
    const auto gestures = GameApp::Resolve<IGestureService>();
    // Without a gesture service both locks are reported as false.
    values["WorldLockState"] = gestures && gestures->IsGLockWorld();
    values["UILockState"] = gestures && gestures->IsGLockUI();
    values["OS"] = GetOperatingSystem();
    values["dev_type"] = GetDeviceType();
    values["dev_model"] = GetDeviceModel();
    values["IMEI"] = GetDeviceID();
    values["version"] = GetVersionNumber();
    values["IP"] = NetManager::GetIPAddress();
    values["region"] = GetCountry();
  } catch (const std::exception& error) {
    Log::Error(Format("{0} SetBaseData: error  {1}", getName(), error.what()));
    // The values set before the error stay in the map and ReportProperties still sends them, but
    // the user and super properties are skipped.
    co_return;
  }
  Log::Debug("{0} SetBaseData: step 10", getName());
  co_await SetUserData(data);
  co_await SetSuperProperties(data);
}

Task<> SDKServiceImpl::SetUserData(Ref<PropertyMap> data) {
  Log::Debug("{0} SetUserData: start", getName());
  co_await UntilThePlayerIsKnown();
  Log::Debug("{0} SetUserData: step 1", getName());
  try {
    SetAbVersion(data->values);
    SetWarehouse(data->values);
    SetView(data->values);
  } catch (const std::exception& error) {
    // Logged and not passed on, so SetBaseData goes on to the super properties with whatever was
    // set before the error.
    Log::Error(Format("{0} SetUserData:error =  {1}", getName(), error.what()));
  }
}

Task<> SDKServiceImpl::SetSuperProperties(Ref<PropertyMap> data) {
  Log::Debug("{0} SetSuperProperties: start", getName());
  co_await UntilThePlayerIsKnown();
  Log::Debug("{0} SetSuperProperties: step 1", getName());
  try {
    JsonValue& values = data->values;
    // The map is the one SetUserData has filled, so the version and the view are written again and
    // the later values are the ones sent.
    SetAbVersion(values);
    if (const auto self = SelfUser()) {
      const std::string channel = self->GetBindChanel_name();
      // A player with no bound channel is reported as "Token".
      values["chanel_name"] = channel.empty() ? "Token" : channel;
    }
    SetView(values);
  } catch (const std::exception& error) {
    Log::Error(Format("{0} SetSuperProperties:error =  {1}", getName(), error.what()));
  }
}

JsonValue SDKServiceImpl::AnalyticPropertyRefresh_User() const {
  JsonValue data = JsonValue::object();
  const auto users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  // Without a player the object stays empty, and ReportProperties passes it on like that.
  if (!self) return data;
  data["role_level"] = self->ExpLevel;
  data["age_level"] = self->Level;
  data["max_stage_level"] = self->Boss_Battle_Level;
  data["role_ab_version"] = users->AbVersion;
  data["name"] = self->Name;
  data["unlock_progress"] = self->Explore_Progress;
  data["paid_free"] = self->isPay;
  data["position"] =
      Format("InstanceId_{0}_MainInstanceId_{1}", self->InstanceId, self->MainInstanceId());
  return data;
}

void SDKServiceImpl::AddCurrencyProperty(std::string property, CurrencyType currency) {
  // Adding a property again replaces its currency instead of making a second entry.
  featureCurrencies->insert_or_assign(std::move(property), currency);
}

JsonValue SDKServiceImpl::AnalyticPropertyRefresh_Currency() {
  JsonValue data = JsonValue::object();
  if (const auto currencies = GameApp::Resolve<ICurrencyDataModule>()) {
    for (const auto& [property, currency] : *featureCurrencies)
      data[property] = currencies->GetCurrencyNum(currency);
    // These three come after the added currencies, so an added property with one of their names is
    // overwritten.
    data["lighting_amount"] = currencies->GetCurrencyNum(CurrencyType::Vi);
    data["coins_amount"] = currencies->GetCurrencyNum(CurrencyType::Co);
    data["diamond_amount"] = currencies->GetCurrencyNum(CurrencyType::Di);
  }
  // The switch decides on sending alone; the caller gets the values either way. Without a currency
  // module the object is empty.
  if (GlobalProperty::OpenTrigger()) {
    TrackSet(data);
    TrackSuperProperties(data);
  }
  return data;
}

JsonValue SDKServiceImpl::AnalyticPropertyRefresh_Item() const {
  JsonValue data = JsonValue::object();
  const auto items = GameApp::Resolve<IItemDataModule>();
  if (!items) return data;
  for (const auto& [property, item] : kToolCounts) data[property] = ItemNum(*items, item);
  data["material_num"] = ElementQuantity(*items, kMaterialItems);
  // Comes from the function given to SetPaperScore, not from the items, and goes out as text,
  // unlike the plain counts.
  data["paper_num"] = std::to_string(GetScrapsOfPaperItemNum());
  for (const auto& [property, item] : kStoneCounts) data[property] = ItemNum(*items, item);
  data["element_num"] = ElementQuantity(*items, kElementItems);
  return data;
}

void SDKServiceImpl::TrackSet(const JsonValue& data) { _sdkCall->TrackSet(data.dump()); }

void SDKServiceImpl::TrackSuperProperties(const JsonValue& data) {
  _sdkCall->TrackSuperProperties(data.dump());
}

// The function lasts for the current run, so it has to be handed in again in the next. A later
// call replaces the earlier one, and null brings the score back to 0.
void SDKServiceImpl::SetPassScore(int (*score)()) { passScores->pass = score; }
void SDKServiceImpl::SetPaperScore(int (*score)()) { passScores->paper = score; }

int SDKServiceImpl::GetScrapsOfPaperItemNum() { return ScoreOf(passScores->paper); }

std::string SDKServiceImpl::GetCurrentPageName(ViewLayer layer) {
  const auto ui = GameApp::Resolve<IUIService>();
  // Without a UI service or a node for the layer, the page name is empty.
  const Handle<Node> node = ui ? ui->GetLayerNode(layer) : Handle<Node>();
  if (!node) return {};
  std::string names;
  const auto children = node->Children();
  // Goes from the last child to the first. The test comes before the decrement, so the body still
  // sees index 0 and the unsigned index is not used after it wraps.
  for (size_t i = children.size(); i-- > 0;) {
    if (!children[i]->ActiveSelf()) continue;
    // The separator takes the place of "(Clone)", except in the first child, whose name comes
    // last. Active children "A(Clone)", "B(Clone)" and "C(Clone)" give "C_B_A", while a name
    // without "(Clone)" gets no separator.
    names += Replace(children[i]->name, "(Clone)", i == 0 ? "" : "_");
  }
  return names;
}

// The result points to the same records as the input, so a change to one shows in both. Null
// entries are dropped; order and duplicates are kept.
std::vector<Ref<protos::Assets>> SDKServiceImpl::GetAssetsInCoAndDi(
    const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<Ref<protos::Assets>> coinsAndDiamonds;
  for (const auto& asset : assets) {
    if (asset && IsCoinOrDiamond(static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid)) {
      coinsAndDiamonds.push_back(asset);
    }
  }
  return coinsAndDiamonds;
}

// Table entries are no protocol records, so each match gets a new one with the entry's ID and
// count. Entries of the same currency are not added up.
std::vector<Ref<protos::Assets>> SDKServiceImpl::GetAssetsInCoAndDi(
    const std::vector<AssetsEntry>& assets) {
  std::vector<Ref<protos::Assets>> coinsAndDiamonds;
  for (const AssetsEntry& entry : assets) {
    if (!IsCoinOrDiamond(entry.type, entry.id)) continue;
    const auto asset = MakeRef<protos::Assets>();
    asset->AssetsType = static_cast<int>(AssetsType::Currency);
    asset->AssetsCid = entry.id;
    asset->AssetsNum = entry.count;
    coinsAndDiamonds.push_back(asset);
  }
  return coinsAndDiamonds;
}

// Counted in UTC, so it doesn't depend on the device's time zone.
int64_t SDKServiceImpl::GetTimestamp() { return DateTime::UtcNow().ToUnixMilliseconds(); }
std::string SDKServiceImpl::GetOperatingSystem() { return Device::OperatingSystem(); }
std::string SDKServiceImpl::GetDeviceType() { return "Desktop"; }
std::string SDKServiceImpl::GetDeviceModel() { return Device::Model(); }
std::string SDKServiceImpl::GetVersionNumber() { return kAppVersion; }
std::string SDKServiceImpl::GetChannelIdentifier() { return "GooglePlay"; }

std::string SDKServiceImpl::GetServer() {
  // Server type 1 is reported as "正式服" (the live server), any other type as "其他" (other).
  return Injected<IConfigService>()->GetServerType() == 1 ? "正式服" : "其他";
}

int SDKServiceImpl::GetRanking() { return 20; }

// Reads 0 until SetPassScore has been given a function in this run.
int SDKServiceImpl::GetEnergyBP() { return ScoreOf(passScores->pass); }
int SDKServiceImpl::GetCurrentCopyProgress() { return 70; }
std::string SDKServiceImpl::GetCurrentPosition() { return "Map1"; }

}  // namespace thornvale
