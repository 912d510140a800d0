// The part of the instance module that takes the player from one island to another: from the
// reply cache when the island is known there, else by asking the server.
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_data_module_impl.h"
#include "buildings/building_feeds.h"
#include "buildings/home_buildings.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "devtools/is_gm.h"
#include "farm/warehouse/warehouse_space.h"
#include "instances/instance_analytics.h"
#include "instances/instance_data_module_impl.h"
#include "launch/base_farm_state.h"
#include "launch/farm_state_param.h"
#include "launch/loader_bar_ui.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/packed_messages.h"
#include "net/prediction/data_cache_provider.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "protos/instance.h"
#include "protos/login_data.h"
#include "protos/map_tools.h"
#include "sdk/sdk_service_impl.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Instance.h"
#include "ui/common/tip.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

using CConst::InstanceType;

constexpr int kHomeIsland = 100000;
constexpr int kMapData = protos::LoginReqData_S::kId;
constexpr int kRegions = protos::GetUnlockRegion_C::kId;
constexpr int kRectangle = protos::RefeshBuildingByRect_C::kId;
constexpr int kCollect = protos::GetCollectBuilding_C::kId;
constexpr int kSwitched = protos::TrySwithInstance_C::kId;
constexpr int kEntered = protos::EnterInstance_C::kId;
constexpr float kReplyPatience = 10;
constexpr float kFirstProgress = 0.1f;

// Frees the switch lock however the routine ends, also when it is dropped.
struct ReleaseAtEnd {
  bool& lock;
  ~ReleaseAtEnd() { lock = false; }
};

DataCacheProvider& Cache() { return DataCacheProvider::Instance(); }
Ref<IGestureService> Gestures() { return GameApp::Resolve<IGestureService>(); }

int HoldingOf(int island) {
  return GameApp::Resolve<ILimitTimeActivityImp>()->GetServerActivityID(island);
}

void ReportMissing(const std::string& what) {
  SDKServiceImpl::TrackInServerActionLog("Cache_error", what);
}

void Dispatch(int id, Payload data = {}) { EventSystem::Instance().Dispatch(id, std::move(data)); }

void Announce(int id, const Bytes& bytes) { Dispatch(id, NetResponsePackage{0, bytes}); }

// Another player's island and the skin showroom are not the player's to keep.
bool KeepsTheIslandLeft(const Ref<State>& state) {
  const std::string name = state->getName();
  return name != ClientState::STATE_OTHERUSER_BUILDFARM && name != ClientState::SKIN_STATE;
}

Ref<BaseFarmState> IslandState() {
  return Ref<BaseFarmState>(
      dynamic_cast<BaseFarmState*>(GameApp::Instance()->CurrentState().get()));
}

// Stores the reply under the island and hands it to its listeners at once.
void CacheAndAnnounce(int island, int id, const protos::Message& reply, const std::string& label) {
  Bytes bytes = protos::Serialize(reply);
  if (!bytes.empty()) Cache().SetCacheData(island, id, bytes);
  Log::Debug("{0} {1}", label, island);
  Announce(id, bytes);
}

void ShowLoadingBar() {
  if (const Handle<LoaderBarUI> bar = LoaderBarUI::ShowLoaderBar(true))
    bar->updateLoadBar(kFirstProgress);
}

void ReplayRegions(int target) {
  const std::optional<Bytes> bytes = Cache().GetCacheData(target, kRegions);
  if (!bytes) return ReportMissing("4101");
  Dispatch(kRegions, UnpackList<protos::GetUnlockRegion_S>(*bytes));
}

void ReplayRectangle(int target) {
  if (const std::optional<Bytes> bytes = Cache().GetCacheData(target, kRectangle))
    return Announce(kRectangle, *bytes);
  if (target != kHomeIsland && Cache().GetCacheData(target, kMapData, HoldingOf(target)))
    return Dispatch(kRectangle);
  ReportMissing(Format("229 instanceid{0}", target));
}

void ReplayOne(int target, int id) {
  if (const std::optional<Bytes> bytes = Cache().GetCacheData(target, id))
    return Announce(id, *bytes);
  ReportMissing(Format("{0} instanceid:{1}", id, target));
}

// The replies of the features' own routes that a switch brings along, after the islands' own.
void ReplayFeeds(int target) {
  for (const BuildingFeeds::Feed& feed : BuildingFeeds::Instance().All()) {
    if (feed.switchReply) Log::Guard([&] { ReplayOne(target, feed.switchReply); });
  }
}

void CacheAndAnnounceFeeds(int island, const protos::SwitchInstanceReqData_S& reply) {
  for (const BuildingFeeds::Feed& feed : BuildingFeeds::Instance().All()) {
    if (!feed.switchReply) continue;
    Log::Guard([&] {
      if (const Ref<protos::Message> part = feed.fromSwitch(reply)) {
        CacheAndAnnounce(island, feed.switchReply, *part,
                         Format("{0}分发通用数据登录", feed.switchReply));
      }
    });
  }
}

void ReplayBuildingData(int target) {
  Log::Guard([&] {
    BaseFarmState::Dispatch7505FactoryBuildingNewGetDates(target);
    BaseFarmState::Dispatch7901FlowerBuildingNewUpdateData(target);
    BaseFarmState::Dispatch245GiftBuildingDates(target);
  });
}

}  // namespace

void InstanceDataModuleImpl::TrySwitchInstance(int instanceId) {
  if (!Log::Guard([&] { StartSwitch(instanceId); })) TrySwitchInstanceLock = false;
}

void InstanceDataModuleImpl::StartSwitch(int target) {
  GameApp::Resolve<BuildingDataModuleImpl>()->UpdateCacheData();
  // Islands without a warehouse keep the room of the home island's, and the cards of home tasks
  // its buildings, known only while at home.
  if (InstanceId() == kHomeIsland) {
    WareHouseSpace::RememberRoomOfHome();
    RememberHomeBuildings();
  }
  Game::Sdk()->AnalyticsTrigger(
      AE_Scene{std::to_string(InstanceId()), std::to_string(target), "开始切换", 0});
  SwitchInstanceTimeNum = TimeUtil::GetServerSeconds();
  if (TrySwitchInstanceLock) return;
  TrySwitchInstanceLock = true;
  if (InstanceId() == target && target != kHomeIsland) {
    Tip::T(Game::Localize("TimeLimitDuplicate_SameInstanceID"));
    TrySwitchInstanceLock = false;
    return;
  }
  if (target <= 0) target = kHomeIsland;
  EndTheLoginsPopups();
  Gestures()->LockScreen(LockType::All, 0);
  _switching.Start(RunSwitch(target, IslandState()));
}

// Leaving the island ends the chain of popups after the login. One that has yet to start would
// never start: the start-up screen's closing clip, which starts it, ends with the island it was
// played for, and the task records that wait for the chain would wait for ever.
void InstanceDataModuleImpl::EndTheLoginsPopups() {
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  if (popups && popups->IsPopped()) popups->Interrupt();
}

Task<> InstanceDataModuleImpl::RunSwitch(int target, Ref<BaseFarmState> basefarm) {
  // However the routine ends, the next switch may start.
  const ReleaseAtEnd release{TrySwitchInstanceLock};
  const int from = InstanceId();
  const bool onAnIsland = bool(basefarm);
  // Away from every island there is nothing to keep or clear, and only the server can help.
  if (onAnIsland && KeepsTheIslandLeft(basefarm)) BaseFarmState::CreateToDataCacheProvider(from);
  Game::Sequence()->ClearDailogChunks();
  IsSwitching = true;
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(false);
  ShowLoadingBar();
  const bool known = bool(Cache().GetCacheData(target, kMapData, HoldingOf(target)));
  if (!known || IsGM::Get() || !onAnIsland) {
    // The answer's records land in the modules before it is replayed, so they must be empty.
    _abandonedSwitch = 0;
    Log::Guard([] { BaseFarmState::ClearAllDates(false); });
    const bool answered = co_await SwitchInstanceReqData(target);
    // A refused switch keeps the player where they were: that island's factories, pastures and
    // gifts come back, not those the target left in the cache.
    if (!answered && _abandonedSwitch == target) {
      ReplayBuildingData(from);
      co_return;
    }
  } else {
    ReplayCachedIsland(target);
  }
  ReplayBuildingData(target);
}

void InstanceDataModuleImpl::ReplayCachedIsland(int target) {
  Log::Guard([&] {
    BaseFarmState::ClearAllDates(false);
    BaseFarmState::Update6912(target);
  });
  Log::Guard([&] { ReplayRegions(target); });
  Log::Guard([&] { ReplayRectangle(target); });
  Log::Guard([&] { ReplayOne(target, kCollect); });
  ReplayFeeds(target);
  Gestures()->UnlockScreen(LockType::All);
  UserDataModule->GetSelfUser()->SetInstanceId(target);
  protos::TrySwithInstance_S entered;
  entered.instanceId = target;
  Announce(kSwitched, protos::Serialize(entered));
}

// A switch that the server refused leaves the player on the island they were on, with that
// island's records back in the modules. One that is only slow is waited out behind the loading bar:
// the server may have taken the player over already, and says so in every reply meanwhile.
void InstanceDataModuleImpl::RecoverFrom(int from, int target) {
  if (InstanceId() != from) return;
  _abandonedSwitch = target;
  Log::Guard([&] { BaseFarmState::Update6912(from); });
  LoaderBarUI::DestroyLoaderBar();
  Gestures()->UnlockScreen(LockType::All);
  IsSwitching = false;
}

// An answer that comes after the switch was given up on still takes the player over, but its
// records were laid over those of the island left: the island is shown from the answer alone.
void InstanceDataModuleImpl::TakeLateAnswer(int island) {
  if (island == 0 || std::exchange(_abandonedSwitch, 0) != island) return;
  Log::Guard([&] {
    BaseFarmState::ClearAllDates(false);
    BaseFarmState::Update6912(island);
  });
}

Task<bool> InstanceDataModuleImpl::SwitchInstanceReqData(int target) {
  const CompletionSource<bool> answered;
  const int from = InstanceId();
  protos::SwitchInstanceReqData_C request;
  request.instanceId = target;
  NetManager::Post(
      request,
      {kNoOwner,
       [answered](const Ref<protos::SwitchInstanceReqData_S>&) { answered.SetResult(true); }},
      {this, [this, answered, from, target] {
         // Recovered before the routine resumes, which then sees the switch given up.
         Log::Guard([&] { RecoverFrom(from, target); });
         answered.SetResult(false);
       }});
  const int timer = Timer::OpenOneTimerWithSecond(
      kReplyPatience, {kNoOwner, [answered] { answered.SetResult(false); }});
  const bool result = co_await answered.task();
  Timer::CloseOneTimer(timer);
  co_return result;
}

void InstanceDataModuleImpl::SwitchInstanceCallback(
    const Ref<protos::SwitchInstanceReqData_S>& reqData) {
  const int island = reqData->instanceId;
  Log::Guard([&] {
    if (island == 0) return;
    protos::TrySwithInstance_S entered;
    entered.protoId = kSwitched;
    entered.instanceId = island;
    CacheAndAnnounce(island, kSwitched, entered, "4001分发副本登录");
  });
  Log::Guard([&] {
    CacheAndAnnounce(island, kEntered, protos::EnterInstance_S(), "4003分发通用数据登录");
  });
  Log::Guard([&] {
    const Bytes packed = PackList(reqData->getUnlockRegion);
    if (!reqData->getUnlockRegion.empty()) Cache().SetCacheData(island, kRegions, packed);
    Log::Debug("4101分发通用数据登录 {0}", island);
    Broadcast(kRegions, reqData->getUnlockRegion);
  });
  Log::Guard([&] {
    if (reqData->refeshBuildingByRect)
      CacheAndAnnounce(island, kRectangle, *reqData->refeshBuildingByRect, "229分发通用数据登录");
  });
  Log::Guard([&] {
    if (reqData->getCollectBuilding)
      CacheAndAnnounce(island, kCollect, *reqData->getCollectBuilding, "527分发通用数据登录");
  });
  CacheAndAnnounceFeeds(island, *reqData);
  Log::Guard([&] {
    if (reqData->saveInitRegion && IsGM::Get())
      GroundLockCfg::Instance().SyncDataFromServer(reqData->saveInitRegion);
  });
  Gestures()->UnlockScreen(LockType::All);
}

void InstanceDataModuleImpl::TrySwitchInstanceCallBack(
    const Ref<protos::TrySwithInstance_S>& response) {
  UserDataModule->GetSelfUser()->SetInstanceId(response->instanceId);
  const bool home = GetInstanceType(response->instanceId) == InstanceType::MajorCity;
  const char* state = home ? ClientState::STATE_BUILDFARM
                      : ClientState::IsCurrent(ClientState::STATE_INSTANCE)
                          ? ClientState::STATE_INSTANCE2
                          : ClientState::STATE_INSTANCE;
  GameApp::Instance()->activeState(state, FarmStateParam::Create(false, true));
  if (home) Broadcast(LocalMessageType::GoToIslandGiftNum);
}

}  // namespace thornvale
