/*
 * Drives a strip icon that shows while its Duplicate activity is running, the player is on that
 * activity's instance and the instance's gifts are open. SetActivityInfo binds the icon to one
 * activity and, away from home, registers OnDuplicateChangeState, which then shows or hides the
 * node. Later events play the particles, ask the strip to set the icon again, or repeat the
 * visibility test. _instanceID identifies the registration, so the old one has to be removed
 * before the id changes.
 */
#include "hud/strip/activity_center_island_icon.h"

#include <utility>

#include "activities/activity_info.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "instances/instance_data_module.h"
#include "protos/activity.h"
#include "tables/LimitTimeActivity.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kStrip[] = "HudGiftAndActivityView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kParticles[] = "ui_libao_1";
constexpr int kBinderPerIsland = 100;

constexpr EventId kEvents[] = {EventId(LocalMessageType::CLOSE_DUPLICATEVIEW_UNLOCKREGION),
                               EventId(protos::RefreshActivity_C::kId),
                               EventId(LocalMessageType::LimitActivityStateChange),
                               EventId(LocalMessageType::ThreeAndOnePayFInish)};
constexpr int kIslandOffers = 0;

// Both ends of the range are inclusive, and child is an index among the children of _iconRoot.
struct Artwork {
  int firstInstance, lastInstance, child;
};

// The ranges do not overlap, so the order of the rows has no effect. Instance 218003 lies within
// 218001 to 218004 and gives child 15; 201002 lies in no range and gives nullopt.
constexpr Artwork kArtworks[] = {
    {201001, 201001, 0},  {202001, 202001, 1},  {203001, 203001, 2},  {204001, 204001, 3},
    {205001, 205001, 4},  {206001, 206002, 5},  {207001, 207002, 6},  {208001, 208001, 7},
    {211001, 211002, 8},  {200003, 200003, 9},  {213001, 213001, 10}, {215001, 215001, 11},
    {216001, 216002, 12}, {214001, 214001, 13}, {217001, 217002, 14}, {218001, 218004, 15},
    {219001, 219004, 16},
};

}  // namespace

std::optional<int> ActivityCenterIslandIcon::ArtworkOf(int instanceId) {
  for (const Artwork& artwork : kArtworks) {
    if (instanceId >= artwork.firstInstance && instanceId <= artwork.lastInstance)
      return artwork.child;
  }
  return std::nullopt;
}

// The delay states do not count as open here, unlike in DuplicateRankIcon::IsOpen.
bool ActivityCenterIslandIcon::IsOpen() const {
  return IsUnlock(ActivityType::Duplicate, _instanceID) &&
         _activityDataService->GetActivityState(ActivityType::Duplicate, _instanceID) ==
             ActivityState::Starting;
}

void ActivityCenterIslandIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  SetOnClick(_duplicateActivityBtn,
             {this, &ActivityCenterIslandIcon::OnActivityCenterIslandBtnClick});
  // Hidden before the strip is asked to set the icon; in the reverse order this line would undo a
  // show that came out of that call.
  GetNode()->SetActive(false);
  SetActivityState();
  SetIcon();
}

// The next opening of the strip binds the icon afresh.
void ActivityCenterIslandIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  SetOnClick(_duplicateActivityBtn, {});
  // Must come before _instanceID is zeroed, because the registration is removed under that id.
  Register(false);
  _activityInfo = nullptr;
  _instanceID = 0;
  _state = ActivityState::Close;
}

void ActivityCenterIslandIcon::SubscribeEvents(EventSystem& events) {
  SubscribeAll(events, kEvents);
}

void ActivityCenterIslandIcon::UnSubscribeEvents(EventSystem& events) {
  UnSubscribeAll(events, kEvents);
}

void ActivityCenterIslandIcon::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CLOSE_DUPLICATEVIEW_UNLOCKREGION)) return PlayPartical();
  if (event.Is(protos::RefreshActivity_C::kId)) return SetActivityState();
  // Reached by the limit-activity and payment events. In any state but Starting they leave the
  // icon as it is.
  if (_state == ActivityState::Starting) SelfSetActive(GetNode(), ShowsHere());
}

// The icon is hidden before the registry hears of it, so that the registry's first answer, which
// comes at once, decides whether it shows.
void ActivityCenterIslandIcon::SetActivityInfo(Ref<ActivityInfo> activityInfo,
                                               Handle<Node> hudgiftandActivityView) {
  // Removes the previous binding while _instanceID still holds its id.
  Register(false);
  _activityInfo = std::move(activityInfo);
  _instanceID = _activityInfo ? _activityInfo->ActivityData().instanceId : 0;
  localActivityData = LimitTimeActivity_ActivityData::Get(_instanceID);
  SetIcon();
  if (_duplicateActivityBtn) {
    // Instance 202001 binds the button under id 20200100.
    UIDataBinder::DynamicBindProxy(_instanceID * kBinderPerIsland, hudgiftandActivityView,
                                   _duplicateActivityBtn->GetNode());
  }
  SelfSetActive(GetNode(), false);
  // At home no registration is made, so no state change can show the icon.
  if (!_instances->ExistMajorCity()) Register(true);
}

void ActivityCenterIslandIcon::Register(bool on) {
  // Switching off without a registration does nothing, so both SetActivityInfo and Dispose may
  // call it freely. The exchange also clears the flag.
  if (!on && !std::exchange(_registered, false)) return;
  // Built once and kept, so that the same callback is passed for registering and for
  // unregistering.
  if (!_onState) _onState = {this, &ActivityCenterIslandIcon::OnDuplicateChangeState};
  if (on) {
    _registered = true;
    _activityDataService->RegistActivity(ActivityType::Duplicate, GetNode(), _onState, _instanceID);
  } else {
    _activityDataService->UnRegisterActivity(ActivityType::Duplicate, GetNode(), _onState,
                                             _instanceID);
  }
}

void ActivityCenterIslandIcon::SetIcon() {
  if (_activityInfo && _timeText) {
    AddTimerComponent(_timeText->GetNode(),
                      _activityDataService->ActivityTimeID(ActivityType::Duplicate, _instanceID));
  }
  if (!_iconRoot) return;
  // An id without a row, such as the 0 left by Dispose, keeps the index used last.
  _index = ArtworkOf(_instanceID).value_or(_index);
  // A root with fewer children than the table expects is left alone instead of being read out of
  // range.
  if (_index < std::ssize(_iconRoot->Children())) SelfSetActive(_iconRoot->Child(_index), true);
}

void ActivityCenterIslandIcon::SetActivityState() {
  // Nothing happens when the lookup yields no strip.
  if (const auto strip = RefCast<HudGiftAndActivityView>(Game::UI()->GetVmByName(kStrip))) {
    strip->SetDuplicateIcon();
  }
}

void ActivityCenterIslandIcon::Show(bool shown, bool tellGifts) {
  SelfSetActive(GetNode(), shown);
  // Sent after the node has changed, so a listener that reads its visibility finds the new value.
  if (tellGifts) Game::Event().Dispatch(LocalMessageType::RefreshIceGift);
}

bool ActivityCenterIslandIcon::ShowsHere() const {
  return _instances->OnActivityInstance(_instanceID) && _instanceGifts->IsOpen(kIslandOffers);
}

// While the island's offers have nothing on sale the icon stays hidden too: its tap would open the
// hub on an empty page, which closes again at once.
void ActivityCenterIslandIcon::OnDuplicateChangeState(ActivityState state) {
  // Kept for handleEvent, which repeats the visibility test only while the activity is running.
  _state = state;
  switch (state) {
    case ActivityState::Close:
      Show(false, true);
      break;
    case ActivityState::Starting:
      // The gifts are told only when the player is on this instance, whereas closing tells them
      // wherever the player is.
      Show(ShowsHere(), _instances->OnActivityInstance(_instanceID));
      break;
    default:
      break;
  }
}

void ActivityCenterIslandIcon::PlayPartical() {
  if (_instances->ExistMajorCity()) return;
  if (_instanceID == _instances->InstanceId()) {
    if (const Handle<Node> particles = GetNode()->FindDeep(kParticles))
      UIUtil::PlayParticleSystem(particles);
  }
  // Cleared away from home even when the instance differs or the particle node is not found; at
  // home the flag is left untouched.
  _instanceGifts->HasPlayPartical = false;
}

void ActivityCenterIslandIcon::OnActivityCenterIslandBtnClick() {
  // Set before the hub opens, so it already holds for any code that runs during the opening.
  _instanceGifts->HasMainClick = true;
  OpenView(kHub, OperatingItemType::ActivityGiftDuplicate);
}

}  // namespace thornvale
