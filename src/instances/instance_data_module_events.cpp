// The part of the instance module that talks to the server and to other features.
#include "activities/enter_game/enter_game_popup.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_analytics.h"
#include "instances/instance_data_module_impl.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "protos/instance.h"
#include "protos/login_data.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "tables/GroundLock.h"
#include "tables/ShopMall.h"
#include "ui/ui_service.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

// The gifts are read from the GroundLock row of this region; rows of an island's other regions are
// passed over.
constexpr int kStartingRegion = 10000;
constexpr int kPigGift = 1;
// The entry of the island's biology gifts among the instance gifts.
constexpr int kBiologyEntry = 1;
constexpr char kPresentView[] = "ActivityGift_NewPresent";

// Gates the gift popup in OnMainTaskViewOpened and OnStoryDialogClosed: one unlocked region is
// enough to keep it from showing.
bool HasNoOpenRegion() {
  return GameApp::Resolve<IRegionDataModule>()->GetAllUnlockRegions().empty();
}

// The result has three shapes, which ShowPigGiftFrontPopup tells apart: empty when the island has
// no row for the starting region, "-1", or entries such as "7_30|8_60". Should several rows match,
// the last one read wins.
std::string StartingGiftsOf(int instanceId) {
  std::string gifts;
  for (const auto& row : GroundLock_tile::All()) {
    if (row->InstanceId == instanceId && row->RegionId == kStartingRegion)
      gifts = row->RegionalTriggerGift;
  }
  return gifts;
}

}  // namespace

void InstanceDataModuleImpl::subscribeEvents(EventSystem&) {
  // This id is also dispatched from within the client: SwitchInstanceCallback and
  // ReplayCachedIsland announce it, so a switch from the cache and one answered by the server both
  // enter the island through this handler.
  BindEvent(protos::TrySwithInstance_C::kId,
            {this, [this](const EventObject& event) {
               const auto reply =
                   event.Data<NetResponsePackage>().GetData<protos::TrySwithInstance_S>();
               if (reply) TrySwitchInstanceCallBack(reply);
             }});
  BindEvent(protos::EnterInstance_C::kId, {this, [] {
                                             if (!Game::Guide()->HasGoingGuide())
                                               Broadcast(LocalMessageType::HideOrShowHudView, true);
                                           }});
  BindEvent(protos::SwitchInstanceReqData_C::kId, {this, &InstanceDataModuleImpl::OnSwitchReply});
  BindEvent(protos::GetAllInstanceInfo_C::kId, {this, &InstanceDataModuleImpl::OnDeletionTimes});
  // RunSwitch sets IsSwitching and leaves it set when the switch goes through; reaching the farm
  // scene is what clears it then.
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE, {this, [this] {
                                                     IsSwitching = false;
                                                     Broadcast(LocalMessageType::EVENT_CLOSE_VIEW,
                                                               "InstanceEntryView");
                                                   }});
  BindEvent(LocalMessageType::ShowPigGiftPopup,
            {this, [this](const EventObject& event) { ShowPigGiftPopup(event.Data<int>()); }});
  BindEvent(LocalMessageType::OpenMainTaskView,
            {this, &InstanceDataModuleImpl::OnMainTaskViewOpened});
  BindEvent(LocalMessageType::StoryDialogViewClose,
            {this, &InstanceDataModuleImpl::OnStoryDialogClosed});
}

void InstanceDataModuleImpl::OnSwitchReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::SwitchInstanceReqData_S>();
  // StartSwitch locked the screen, and SwitchInstanceCallback, which unlocks it at its end, is not
  // run for an empty reply, so the lock is released here.
  if (!reply) return GameApp::Resolve<IGestureService>()->UnlockScreen(LockType::All);
  // Must come before the callback: for a switch given up on it clears the modules, which
  // afterwards would wipe the records the callback has just announced.
  TakeLateAnswer(reply->instanceId);
  SwitchInstanceCallback(reply);
  // By now the callback has announced the new island and TrySwitchInstanceCallBack has set it on
  // the user, so InstanceId() names the island arrived at.
  GameApp::Resolve<IGathererCampModule>()->ReqGathererCampBean(InstanceId());
}

void InstanceDataModuleImpl::OnDeletionTimes(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllInstanceInfo_S>();
  if (!reply) return;
  // A filled reply replaces the whole set, so islands it no longer lists lose their record; an
  // empty map leaves the old records in place. IsInMainLine reads them when the main line is
  // built.
  if (!reply->mainLineInfoMap.empty()) _cacheInstanceDeleteData.clear();
  for (const auto& record : reply->mainLineInfoMap)
    _cacheInstanceDeleteData[record->instanceId] = record;
  RedManager::Instance().Refresh("Main.Farm.DeleteTime", "");
}

void InstanceDataModuleImpl::OnMainTaskViewOpened() {
  if (Utility::IsMajorCityScene() || Game::UI()->IsOpened("WorkNodeView_ArrowGuide2")) return;
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  // A popup chain that answers true takes precedence, and the regions are then not looked at.
  if ((popups && popups->Popup()) || !HasNoOpenRegion()) return;
  Timer::OpenOneTimerWithSecond(1, {this, &InstanceDataModuleImpl::ShowPigGiftFrontPopup});
}

void InstanceDataModuleImpl::OnStoryDialogClosed() {
  if (Utility::IsMajorCityScene()) return;
  Timer::OpenOneTimerWithSecond(1, {this, [this] {
                                      // Asked after the second has passed, so a region opened
                                      // meanwhile counts, whereas OnMainTaskViewOpened asks before
                                      // its delay. The regional trigger below runs whatever the
                                      // answer.
                                      if (HasNoOpenRegion()) ShowPigGiftFrontPopup();
                                      FarmNetHelper::RegionalTriggerPigGift();
                                    }});
}

// The island's gifts are announced only while one of them is on offer: not once it is sold out, or
// its hour is over for the day.
void InstanceDataModuleImpl::ShowPigGiftFrontPopup() {
  const int island = InstanceId();
  const std::string gifts = StartingGiftsOf(island);
  if (gifts.empty()) return;
  const Ref<ActivityGiftDuplicateModule> offers = GameApp::Resolve<ActivityGiftDuplicateModule>();
  // With "-1" there are no shop entries to read: no timer is updated, and the view opens without a
  // shop id.
  if (gifts == "-1") {
    if (offers->IsOpen(kBiologyEntry)) OpenView(kPresentView);
    return;
  }
  // May be null; the loop then updates no timer but still picks the first shop id for the view.
  const auto activity = _limitTimeActivityImp->GetActivityInfo(ActivityType::Duplicate, island);
  std::optional<int> firstShopId;
  for (const std::string& entry : Split(gifts, '|')) {
    const std::vector<std::string> shopAndMinutes = Split(entry, '_');
    const int shopId = ParseInt(shopAndMinutes.at(0));
    // Set ahead of the filter below, so the first entry counts whatever its BiologyType:
    // "7_30|8_60" gives 7 even when only 8 is a pig gift.
    if (!firstShopId) firstShopId = shopId;
    // Only pig gifts get a timer, and only their entries need the part after the underscore:
    // "8_60" passes shop 8 with 60.
    if (ShopMall_DuplicateActivity::Get(shopId)->BiologyType != kPigGift || !activity) continue;
    offers->UpDataPigGiftTimer(std::to_string(activity->activityDataInfo->icon), island, shopId,
                               ParseInt(shopAndMinutes.at(1)));
  }
  // Asked once the timers are updated, so that the answer can reflect them.
  if (offers->IsOpen(kBiologyEntry)) OpenView(kPresentView, firstShopId.value());
}

void InstanceDataModuleImpl::ShowPigGiftPopup(int giftId) {
  // A view already open stays as it is, and the new gift id is dropped.
  if (Game::UI()->IsOpened("ActivityGiftDuplicateView")) return;
  OpenView("ActivityGiftDuplicateView",
           InstanceGiftParams{.InstanceID = InstanceId(),
                              .Giftid = giftId,
                              .sourceType = GiftSourceType::GiftPackBiology});
}

void InstanceDataModuleImpl::TryForceUnlockBigRegion(int bigRegionId) {
  if (bigRegionId <= 0) return;
  protos::TryForceUnlockRegion_C request;
  request.regionId = bigRegionId;
  NetManager::Post(request);
}

void InstanceDataModuleImpl::GetSwitchInstanceAnalyticsTrigger() {
  if (SwitchInstanceTimeNum < 1) return;
  const std::string island = std::to_string(InstanceId());
  // Reading the start time also resets it, so a switch is reported once: begun at 1000 and
  // reported at 1007 it gives 7, and a further call returns at the check above until StartSwitch
  // sets a new time.
  const int64_t took = TimeUtil::GetServerSeconds() - std::exchange(SwitchInstanceTimeNum, 0);
  Game::Sdk()->AnalyticsTrigger(AE_Scene{island, island, "切换成功", took});
}

}  // namespace thornvale
