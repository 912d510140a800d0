/*
 * Shows, hides and lights the home layer's button for the scraps pass. Initialize binds the node
 * parts and the events; from then on handleEvent wraps OnEvent, which for many events ends in
 * Refresh: first visibility, then timer, icon and red mark. The activity registry tells whether
 * the pass runs, and ScrapsBattlePassDataModule holds its progress. When the button is shown and
 * that module lacks the pass, the button asks for the data, and the reply comes back as an event.
 */
#include "activities/scraps/views/copy_bp_icon.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_battle_pass.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/local_message_names.h"
#include "core/log.h"
#include "hud/strip/icon_view.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "protos/ranking.h"
#include "protos/scraps_paper.h"
#include "services/platform/sdk_service.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ScrapsPaper.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kMainCity = 100000;
constexpr int kDuplicateInstance = 3;
constexpr int kCopyBp = static_cast<int>(ActivityType::CopyBp);
// Requests of other passes whose replies also move this one.
constexpr int kQuantDataId = 8277;

Ref<ActivityInfo> PassActivity() {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0);
}

// A reward of the pass that may be taken: the starting one, or a reached level's free one.
bool RewardWaits(const ScrapsBattlePassData& pass) {
  if (!pass.isGetFreeReward) return true;
  const int score = pass.curScore();
  // The loop assumes no order among the levels. With a score of 250 and levels at 100, 200 and
  // 300, an untaken free reward at 100 or 200 is enough, and 300 does not count.
  for (const auto& row : pass.Levels()) {
    if (row->AllExperience <= score && !pass.IsFreeTaken(row->ID)) return true;
  }
  return false;
}

}  // namespace

// The button stands hidden in its layer until the pass runs, and a hidden button is never enabled:
// it listens from its host's setting up, or it would never hear the pass begin.
void CopyBpIcon::Initialize(int) {
  SetUp();
  SubscribeEvents();
  SetActivityBtnByBpdata();
  InitView();
}

void CopyBpIcon::SetUp() {
  // A second Initialize must not bind the open button again.
  if (isInit) return;
  isInit = true;
  _effect = Find("OpenBtn/Effect");
  _open = BindOpenButton(GetNode(), {this, &CopyBpIcon::OnBtnClick});
  SelfSetActive(_open.redobj, false);
}

void CopyBpIcon::Dispose() { UnAllBindEvent(); }

void CopyBpIcon::OnEnable() {
  _isDestroyed = false;
  SubscribeEvents();
}

void CopyBpIcon::OnDestroy() {
  _isDestroyed = true;
  baseObject::OnDestroy();
}

void CopyBpIcon::SetActivityBtnByBpdata(bool mayAsk) {
  const auto activity = PassActivity();
  const bool shown = isShowBtn && activity &&
                     activity->GetActivityState() == ActivityState::Starting &&
                     CheckIsDuplicateOrMainInstance();
  // Visibility is set before the early return, so an ended pass or a change of island still takes
  // the button away. Only a shown button whose activity has a record, and whose pass data is not
  // held, goes on to ask.
  SelfSetActive(GetNode(), shown);
  if (!shown || !mayAsk || !activity->activityDataInfo) return;
  const auto passes = Injected<ScrapsBattlePassDataModule>();
  if (!passes->IsOpen(activity->activityDataInfo->giftGroupId)) passes->TryGetActivityBpData();
}

// The main city passes by its id alone. On other islands the LvDupUnlockSeq test comes before the
// type test, so a value of 1 hides the button even on a duplicate island.
bool CopyBpIcon::CheckIsDuplicateOrMainInstance() const {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  if (island == kMainCity) return true;
  const auto activityRow = LimitTimeActivity_LimitTime::Get(island);
  if (activityRow && activityRow->LvDupUnlockSeq == 1) return false;
  const auto row = Instance_Data::Get(island);
  return row && row->InstanceType == kDuplicateInstance;
}

// Without a run in the Starting state nothing is touched: timer, icon and mark keep their last
// state while the button is hidden.
void CopyBpIcon::InitView() {
  const auto activity = PassActivity();
  if (!activity || activity->GetActivityState() != ActivityState::Starting) return;
  AddTimerComponent(_open._timeText,
                    Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::CopyBp, 0));
  if (const auto theme = ScrapsPaper_ThemeConfig::Get(activity->ActivityData().showSkinId))
    LoadSprite(_open._icon ? _open._icon->Get<Image>() : nullptr, theme->CupBG);
  // Cleared first, so that missing pass data, a missing config or no waiting reward leaves the
  // mark off.
  redEffect(false);
  const auto& record = activity->activityDataInfo;
  const auto pass = record && Injected<ScrapsBattlePassDataModule>()->IsOpen(record->giftGroupId)
                        ? Injected<ScrapsBattlePassDataModule>()->GetData(record->giftGroupId)
                        : nullptr;
  if (pass && pass->configData && RewardWaits(*pass)) redEffect(true);
}

void CopyBpIcon::redEffect(bool isPlay) {
  SelfSetActive(_effect, isPlay);
  SelfSetActive(_open.redobj, isPlay);
}

void CopyBpIcon::Refresh(bool mayAsk) {
  SetActivityBtnByBpdata(mayAsk);
  InitView();
}

void CopyBpIcon::OnBtnClick() {
  Game::Sdk()->ViewButtonClick("CommonView", "ScrapsBattlePass_斯库拉bp", "");
  const auto activity = PassActivity();
  // The view is opened by gift group, the same key under which the data module is asked for the
  // pass.
  if (activity && activity->activityDataInfo)
    OpenView("ScrapsBattlePassView", activity->activityDataInfo->giftGroupId);
}

void CopyBpIcon::SubscribeEvents() {
  using enum LocalMessageType;
  // Both Initialize and OnEnable come here, so the earlier bindings are dropped first; otherwise
  // they could add up and one event be handled more than once.
  UnAllBindEvent();
  for (const EventId id : {EventId(RefreshLimitActivity),
                           EventId(OnActivityBtnShow),
                           EventId(protos::TryGetActivityItemBox_C::kId),
                           EventId(ITEM_CHANGED),
                           EventId(Scraps_SeverGetReward),
                           EventId(Scraps_SeverGetGift),
                           EventId(EVENT_ACCOUNT_LEVEL_UP),
                           EventId(LimitActivityStateChange),
                           EventId(protos::TryGetScrapsPaperData_C::kId),
                           EventId(protos::TryGetBattlePassReward_C::kId),
                           EventId(protos::TryGetBattlePassData_C::kId),
                           EventId(protos::TryGetBattlePassUpLev_C::kId),
                           EventId(protos::TryGetActivityBpData_C::kId),
                           EventId(protos::TryGetActivityBpReward_C::kId),
                           EventId(kQuantDataId),
                           EventId(ActivityDataGetEnd),
                           EventId(ACTIVITY_ScrapsBattlePass_REMOVE),
                           EventId(GetAllActivity_C_Refresh),
                           EventId(OnItemsNumChangeNewEvent),
                           EventId(EVENT_ERA_LEVEL_UP)}) {
    BindEvent(id);
  }
}

// An error while an event is handled is told as a warning; the button keeps its last state.
void CopyBpIcon::handleEvent(const EventObject& event) {
  try {
    OnEvent(event);
  } catch (const std::exception& fault) {
    Log::Warning("{0}.handleEvent() {1}: {2}", "CopyBpIcon", NameOfEvent(event.m_eventId),
                 fault.what());
  }
}

void CopyBpIcon::OnEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(EVENT_ACCOUNT_LEVEL_UP) || event.Is(protos::TryGetActivityItemBox_C::kId)) return;
  // A changed item can alter the red mark but not whether the button is shown, so visibility is
  // left alone and no request is sent.
  if (event.Is(ITEM_CHANGED)) return InitView();
  if (event.Is(protos::TryGetBattlePassData_C::kId)) return SetActivityBtnByBpdata();
  if (event.Is(LimitActivityStateChange)) {
    const auto info = event.m_eventData.As<ActivityInfo>();
    // Changes of other activity types are ignored, so they cause no redraw and no request.
    if (info && info->activityDataInfo && info->activityDataInfo->activityType == kCopyBp)
      Refresh();
    return;
  }
  if (event.Is(OnActivityBtnShow)) {
    // The kind of data is tested before Get, so an event that carries no int is ignored.
    if (event.m_eventData.Is<int>() && event.m_eventData.Get<int>() == kCopyBp) Refresh();
    return;
  }
  // The pass data's reply answers what the button asked: one that lacks the pass asks no more, or
  // the button and the server would trade the same request and reply for ever.
  if (event.Is(protos::TryGetActivityBpData_C::kId)) return Refresh(false);
  // The remaining events redraw the whole button and may ask for the pass data if it is not held.
  Refresh();
}

}  // namespace thornvale
