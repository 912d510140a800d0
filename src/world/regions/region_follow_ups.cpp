// What a region that opens on an island instance leads to: views of the island's activities,
// the gift offer bound to the region, and the three-and-one gift of the island's area.

#include <map>
#include <stdexcept>
#include <string>

#include "activities/activity_info.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/scraps/scraps_data.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

// Each code in a row's openUIs is compared whole and not as a set of bits, so "3" does not stand
// for scraps plus ticket; a row that wants both lists "1|2".
enum OpenUI { kScraps = 1, kLotteryTicket = 2, kLuckyOar = 4 };

constexpr char kStoryDialog[] = "WorkNodeView_StoryDialogView2";
constexpr char kPresentView[] = "ActivityGift_NewPresent";
constexpr char kNoOffer[] = "-1";
constexpr int kBiologyEntry = 1;
constexpr int kPigGift = 1;

// Handlers added through AddActivityFollowUp, keyed by the same codes that openUIs lists.
constinit RunLocal<std::map<int, FarmNetHelper::ActivityFollowUp>> s_followUps;

// The row of the last region whose offer has not been timed yet.
Ref<GroundLock_tile> curTitle;

int CurrentIsland() { return Injected<IInstanceDataModule>()->InstanceId(); }

// An island with no Instance row counts as its own main instance, so callers get a usable id
// either way.
int MainInstanceOf(int island) {
  const Ref<Instance_Data> row = Instance_Data::Get(island);
  return row ? row->MainInstance : island;
}

void QueueView(const std::string& key, Payload argument = {}) {
  Game::Sequence()->Insert(ShowUIFormChunkSetting(key, std::move(argument)));
}

// An added handler is looked up first and replaces the built-in case, so one added for code 1
// keeps the scraps view from being queued here. A code with neither a handler nor a case is passed
// over silently.
void QueueActivityView(int code, int mainInstance, int island) {
  if (const auto followUp = s_followUps->find(code); followUp != s_followUps->end())
    return followUp->second(mainInstance, island);
  switch (code) {
    case kScraps: {
      const auto [key, argument] = Injected<IScrapsDataImpl>()->GetViewParam(mainInstance);
      if (!key.empty()) QueueView(key, argument);
      return;
    }
    // The ticket is looked up by main instance, while the check for inclusion takes the island
    // itself; the two ids differ when the island's row names another main instance.
    case kLotteryTicket: {
      const Injected<ILotteryTicketDataImpl> lottery;
      if (lottery->GetTicketBean(mainInstance) && lottery->IsActivityOpenAndLevelEnough() &&
          lottery->IsInstanceInclude(island))
        QueueView("LotteryTicketView", mainInstance);
      return;
    }
    case kLuckyOar: {
      const Injected<ILuckyOarDataImpl> oar;
      if (oar->IsActivityOpenAndLevelEnough() && oar->IsInstanceInclude(island))
        QueueView("LuckyOarView");
      return;
    }
    default:
      return;
  }
}

// The event goes out only after the view has been asked for; a closed entry opens nothing and
// dispatches nothing.
void OpenPresent(const Ref<ActivityGiftDuplicateModule>& gifts, Payload firstOffer) {
  if (!gifts->IsOpen(kBiologyEntry)) return Log::Debug("The island's gift entry is closed.");
  OpenView(kPresentView, std::move(firstOffer));
  EventSystem::Instance().Dispatch(LocalMessageType::StartBiologyTimer);
}

// This runs from a timer, so the state is looked up afresh: by now a story dialog may be up or the
// player may be on another island, and either one drops the offer. For "101_30|102_60" both
// entries are walked and the view opens on 101, whichever of them gets a timer.
void OfferGifts(const GroundLock_tile& row, int regionId) {
  const Ref<IUIService> ui = Game::UI();
  const Ref<IInstanceDataModule> instances = GameApp::Resolve<IInstanceDataModule>();
  if (!ui || ui->IsOpened(kStoryDialog) || !instances) return;
  if (instances->InstanceId() != row.InstanceId || row.RegionalTriggerGift.empty()) return;
  const Ref<ActivityGiftDuplicateModule> gifts = GameApp::Resolve<ActivityGiftDuplicateModule>();
  if (!gifts) return;
  // The marker for no offer must be caught before the parsing below, which would take "-1" for an
  // offer id.
  if (row.RegionalTriggerGift == kNoOffer) return OpenPresent(gifts, {});
  std::optional<int> firstOffer;
  for (const std::string& entry : Split(row.RegionalTriggerGift, '|')) {
    const std::vector<std::string> offerAndMinutes = Split(entry, '_');
    const int offerId = ParseInt(offerAndMinutes.at(0));
    if (!firstOffer) firstOffer = offerId;
    const Ref<ShopMall_DuplicateActivity> offer = ShopMall_DuplicateActivity::Get(offerId);
    // One missing row ends the whole call, so the view stays closed even if an earlier entry was
    // good; a timer already set for such an entry stays.
    if (!offer)
      return Log::Error(
          Format("RegionalTriggerGiftByInstanceUnlock: missing gift config. instanceId={0}, "
                 "regionId={1}, giftId={2}",
                 row.InstanceId, regionId, offerId));
    // Other kinds of offer need no timer. Their second part is not read, so an entry of just an id
    // is enough for them.
    if (offer->BiologyType != kPigGift) continue;
    const auto island = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
        ActivityType::Duplicate, row.InstanceId);
    // Without the island's activity data there is no icon to pass on. The entry is skipped and
    // curTitle stays set, which lets RegionalTriggerPigGift try the row again.
    if (!island || !island->activityDataInfo) continue;
    gifts->UpDataPigGiftTimer(std::to_string(island->activityDataInfo->icon), row.InstanceId,
                              offerId, ParseInt(offerAndMinutes.at(1)));
    // The offer is timed now, so a later RegionalTriggerPigGift finds nothing to repeat.
    curTitle = nullptr;
  }
  OpenPresent(gifts, *firstOffer);
}

}  // namespace

// Nothing follows while a guide is going or a major city exists. A region without a row skips the
// views and the offer but can still bring up the area gift, which depends on a different table.
void FarmNetHelper::RunInstanceFollowUps(int regionId) {
  if (Game::Guide()->HasGoingGuide() || Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  const Ref<GroundLock_tile> row = GroundLockCfg::Instance().GetCfgDataById(
      GroundLockCfg::Instance().GetPk(CurrentIsland(), regionId));
  if (row) {
    // A view that cannot be opened keeps back neither the offer nor the gift.
    Log::Guard([&] { CheckScrapsOpenByInstanceUnlock(*row, regionId); });
    RegionalTriggerGiftByInstanceUnlock(row, regionId);
  }
  const int island = CurrentIsland();
  Ref<ShopMall_DuplicateData> area = ShopMall_DuplicateData::Get(island);
  // An island without its own row takes the area of its main instance.
  if (!area) area = ShopMall_DuplicateData::Get(MainInstanceOf(island));
  if (area) FaceGiftInUnLockRegion(area->AreaPoint, 0, regionId);
}

// A code can have one handler. On a second add the first stays in place and the caller gets a
// logic_error.
void FarmNetHelper::AddActivityFollowUp(int code, ActivityFollowUp queue) {
  if (!s_followUps->emplace(code, queue).second)
    throw std::logic_error("a region's follow-up is added twice: " + std::to_string(code));
}

// The row must belong to the island the player is on. Codes are queued in the order listed, so
// "1|4" asks for scraps before the oar, and a code that is not a number is skipped without
// stopping the rest.
void FarmNetHelper::CheckScrapsOpenByInstanceUnlock(const GroundLock_tile& row, int) {
  const int island = CurrentIsland();
  if (island != row.InstanceId || row.openUIs.empty()) return;
  const int mainInstance = MainInstanceOf(island);
  for (const std::string& code : Split(row.openUIs, '|')) {
    if (const std::optional<int> parsed = TryParseInt(code))
      QueueActivityView(*parsed, mainInstance, island);
  }
}

void FarmNetHelper::RegionalTriggerGiftByInstanceUnlock(const Ref<GroundLock_tile>& row,
                                                        int regionId) {
  if (!row || row->RegionalTriggerGift.empty()) return;
  // Set before the timer starts, so the row is remembered even if OfferGifts then returns early or
  // throws.
  curTitle = row;
  // The callback holds its own reference to the row, which keeps the row alive for the second in
  // between, even if curTitle is changed meanwhile.
  Timer::OpenOneTimerWithSecond(
      1, {kNoOwner, [row, regionId] {
            // A malformed entry, such as one without the minutes that a timed offer needs, throws
            // from at(); catching it here puts the row's text in the log and keeps the exception
            // out of the timer.
            try {
              OfferGifts(*row, regionId);
            } catch (const std::exception& error) {
              Log::Error(
                  Format("RegionalTriggerGiftByInstanceUnlock: instanceId={0}, "
                         "regionId={1}, gifts={2}\n{3}",
                         row->InstanceId, regionId, row->RegionalTriggerGift, error.what()));
            }
          }});
}

// Only the region that the area names as its point brings up the gift: with AreaPoint 7, opening
// region 6 does nothing. An empty gift list also keeps the view closed.
void FarmNetHelper::FaceGiftInUnLockRegion(int areaPoint, int, int regionId) {
  if (areaPoint != regionId) return;
  if (GameApp::Resolve<ActivityGiftDuplicateModule>()->ScreenAvtiveGiftData().empty()) return;
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::ThreeAndOneGift});
}

// Repeats the offer for the remembered row. Region 0 will do, because OfferGifts uses the region
// id only in its log text.
void FarmNetHelper::RegionalTriggerPigGift() {
  if (curTitle) RegionalTriggerGiftByInstanceUnlock(curTitle, 0);
}

}  // namespace thornvale
