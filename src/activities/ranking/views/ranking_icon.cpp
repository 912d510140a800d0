/*
 * Drives one champion ranking's icon on the strip: its rank text, its countdown, its red mark and
 * what a tap opens. activityType selects a row of kKinds, and that row decides the icon key, the
 * view and the red mark's rule. State arrives both from the callback registered in Initialize and
 * from events, and the two meet in OnState. The day of the last opening is kept in user storage,
 * so a tap has to save it before the red mark is worked out again.
 */
#include "activities/ranking/views/ranking_icon.h"

#include <optional>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "core/event_args.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "engine/base/date_time.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Used to write the stored day, which isTodayOpen later reads back with DateTime::TryParse.
constexpr char kDayFormat[] = "yyyy-MM-dd";

struct Kind {
  ActivityType type;
  ActivityIconKey key;
  const char* view;
  // Empty for a kind that stores no day; such a kind has no daily reminder.
  std::optional<StorageTag> openedOn;
  bool redForGifts = true;  // Its red mark shows while a gift waits.
};

// Each champion's key, its view, and where the day it was last opened from here is kept. The
// angling championship's red mark is the fishing one alone.
constexpr Kind kKinds[] = {
    {ActivityType::BoatChampion, ActivityIconKey::BoatChampion, "ChampionView",
     StorageTag::BoatChampionRecordLoginTime},
    {ActivityType::ShipChampion, ActivityIconKey::ShipChampion, "ChampionView",
     StorageTag::ShipChampionRecordLoginTime},
    {ActivityType::AnglingChampion, ActivityIconKey::AnglingChampion, "ChampionView", std::nullopt,
     false},
    {ActivityType::HarvestDay, ActivityIconKey::HarvestDay, "ActPlantHarvest", std::nullopt},
    {ActivityType::ProduceDay, ActivityIconKey::ProduceDay, "ActProduce", std::nullopt},
    {ActivityType::HomeLike, ActivityIconKey::HomeLike, "ActHomeLike", std::nullopt},
};

// Returns a pointer into the static table, or null for a type that has no row. Callers handle
// null: Key gives None, RefreshRankingRed leaves the mark alone and OnClick falls back to
// ChampionView.
const Kind* KindOf(int type) {
  for (const Kind& kind : kKinds) {
    if (static_cast<int>(kind.type) == type) return &kind;
  }
  return nullptr;
}

std::string Today() { return DateTime::Now().ToString(kDayFormat); }

// Opened today from the icon: a day is stored and no whole day has passed since.
bool isTodayOpen(StorageTag tag) {
  const std::string stored = Game::Storage()->UserLoad<std::string>(tag, "");
  if (stored.empty()) return false;
  const auto day = DateTime::TryParse(stored);
  // Both sides are cut to their date, so calendar days count and not hours: a day stored at 23:50
  // and checked at 00:10 differs by 1 and no longer counts as today. Text that does not parse
  // counts as not opened.
  return day && (DateTime::Now().Date() - day->Date()).TotalDays() < 1;
}

}  // namespace

ActivityIconKey RankingIcon::Key() const {
  const Kind* kind = KindOf(activityType);
  return kind ? kind->key : ActivityIconKey::None;
}

bool RankingIcon::IsOpen() const {
  const auto type = static_cast<ActivityType>(activityType);
  // An unlocked activity is not enough: it must also be in its Starting state.
  return IsUnlock(type) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(type, 0) == ActivityState::Starting;
}

void RankingIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  Injected<ILimitTimeActivityImp>()->RegistActivity(static_cast<ActivityType>(activityType),
                                                    GetNode(), {this, &RankingIcon::OnState});
  SetOnClick(mainBtn, {this, &RankingIcon::OnClick});
  // Both refreshes write the same redObj. A kind with redForGifts off is skipped by
  // RefreshRankingRed, which keeps the second call from overwriting the fishing mark.
  RefreshFishingRed();
  RefreshRankingRed();
}

void RankingIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Takes the same type, node and callback as the registration in Initialize; a change to one has
  // to be made in both.
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(static_cast<ActivityType>(activityType),
                                                        GetNode(), {this, &RankingIcon::OnState});
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

void RankingIcon::SubscribeEvents(EventSystem& events) {
  events.subscribeEvent(LocalMessageType::LimitActivityStateChange, this);
  events.subscribeEvent(LocalMessageType::RefreshChampionMyRank, this);
  events.subscribeEvent(LocalMessageType::RefreshRankingRed, this);
  events.subscribeEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, this);
}

void RankingIcon::UnSubscribeEvents(EventSystem& events) {
  events.unsubscribeEvent(LocalMessageType::LimitActivityStateChange, this);
  events.unsubscribeEvent(LocalMessageType::RefreshChampionMyRank, this);
  events.unsubscribeEvent(LocalMessageType::RefreshRankingRed, this);
  events.unsubscribeEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, this);
}

void RankingIcon::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::LimitActivityStateChange)) return OnActivityTimedAgain(event);
  // A new rank updates the text and the red mark, while RefreshRankingRed touches the mark alone.
  if (event.Is(LocalMessageType::RefreshChampionMyRank)) ShowRank();
  if (event.Is(LocalMessageType::RefreshChampionMyRank) ||
      event.Is(LocalMessageType::RefreshRankingRed))
    RefreshRankingRed();
  if (event.Is(LocalMessageType::EVENT_UPDATE_CURRENCY)) RefreshFishingRed();
}

void RankingIcon::OnState(ActivityState state) {
  const auto type = static_cast<ActivityType>(activityType);
  // In any other state the rank and the countdown keep what they last showed, and only the
  // champion module is told.
  if (state != ActivityState::Starting) return Injected<IChampionImp>()->OnActivityClose(type);
  ShowRank();
  AddTimerComponent(timerComponent, Injected<ILimitTimeActivityImp>()->ActivityTimeID(type, 0));
}

// Each list from the server times every activity afresh and drops the state callback given at
// registration, whose countdown would stand still on the closed timer: the icon hears its own
// activity's phases here too, and binds the new timer.
void RankingIcon::OnActivityTimedAgain(const EventObject& event) {
  const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  // The event goes out for every activity, so those of another type are passed over, as is an
  // event without an activity.
  if (activity && activity->ActivityData().activityType == activityType)
    OnState(activity->GetActivityState());
}

void RankingIcon::ShowRank() {
  if (rankingTex)
    rankingTex->SetText(std::to_string(
        Injected<IChampionImp>()->ChampionMyRank(static_cast<ActivityType>(activityType))));
}

// Boats and the ship nag until opened today; every kind shows while a gift waits.
void RankingIcon::RefreshRankingRed() {
  const Kind* kind = KindOf(activityType);
  if (!redObj || !kind || !kind->redForGifts) return;
  const bool gift = Injected<IChampionImp>()->CanGetGift(kind->type);
  // A boat ranking not opened today shows the mark even without a gift (true || false). HarvestDay
  // stores no day, so its mark follows the gift alone.
  const bool nags = kind->openedOn && !isTodayOpen(*kind->openedOn);
  redObj->SetActive(nags || gift);
}

void RankingIcon::RefreshFishingRed() {
  if (!redObj ||
      !ILimitTimeActivityImp::IsFishingActivityType(static_cast<ActivityType>(activityType)))
    return;
  // One fish in hand is enough for the mark, and it goes out when the count returns to 0.
  redObj->SetActive(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Fish) > 0);
}

void RankingIcon::OnClick() {
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  const auto type = static_cast<ActivityType>(activityType);
  // With a score of 0 the tap leads to where points are earned and returns before the day is
  // stored, so the daily reminder stays lit.
  if (Injected<IChampionImp>()->ChampionMyScore(type) < 1) {
    Skip::ByActivity(type, 0, true, true);
    return;
  }
  const Kind* kind = KindOf(activityType);
  if (kind && kind->openedOn && !isTodayOpen(*kind->openedOn)) {
    // Saved before the refresh, which reads the stored day again; the other way round the mark
    // would stay on.
    Game::Storage()->UserSave(*kind->openedOn, Today());
    RefreshRankingRed();
  }
  const std::string view = kind ? kind->view : "ChampionView";
  // Several kinds share ChampionView, so it is told which type to show; the other views each serve
  // one kind.
  if (view == "ChampionView") {
    ShowView(view, type);
  } else {
    OpenView(view);
  }
}

}  // namespace thornvale
