/*
 * Gives the strip's icons their common ground: a subscription that follows the host's opening and
 * closing, the unlock tests, and the showing or hiding of an icon in its row. Initialize keeps the
 * host and subscribes; Dispose lets go of both. Two of the unlock tests compare a table row with
 * the player's present level, while the third asks the activity service.
 */
#include "hud/strip/icon_view.h"

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/LimitTimeActivity.h"
#include "ui/layer_bases.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"

namespace thornvale {
namespace {

// Before the user is loaded the level counts as 0, so a row that asks for level 1 or more stays
// locked.
int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

}  // namespace

// Adds the listener without clearing earlier ones, so bind an icon only once.
OpenButtonParts BindOpenButton(const Handle<Node>& icon, Callback<> onClick) {
  if (const auto button = icon->Get<Button>()) button->onClick.Add(std::move(onClick));
  return {._icon = ViewTools::FindByPath(icon, "OpenBtn/Icon"),
          ._timeText = ViewTools::FindByPath(icon, "OpenBtn/TimeText"),
          .redobj = ViewTools::FindByPath(icon, "OpenBtn/Red_Node__")};
}

bool ActivityIconBaseView::SomethingInTheWay() {
  const auto ui = Game::UI();
  return ui->HaveViewOpen() || Game::Guide()->HasGoingGuide() || ui->IsOpened("MovieView") ||
         ui->IsOpened("AccountLevelUpView");
}

void ActivityIconBaseView::RejoinActivityRegistry(ActivityType activityType,
                                                  const Callback<void(ActivityState)>& callback) {
  Injected<ILimitTimeActivityImp>()->RegistActivity(activityType, callback, 0);
}

void ActivityIconBaseView::SubscribeAll(EventSystem& events, std::span<const EventId> ids) {
  UnSubscribeAll(events, ids);
  for (const EventId id : ids) events.subscribeEvent(id, this);
}

void ActivityIconBaseView::UnSubscribeAll(EventSystem& events, std::span<const EventId> ids) {
  for (const EventId id : ids) events.unsubscribeEvent(id, this);
}

void ActivityIconBaseView::Initialize(BaseHud& baseView) {
  // Set before subscribing, so that an override of SubscribeEvents can already reach the host.
  parent = Ref<BaseHud>(&baseView);
  SubscribeEvents(EventSystem::Instance());
}

void ActivityIconBaseView::Dispose() {
  // The host is gone before UnSubscribeEvents runs, so an override of it must not use parent.
  parent = nullptr;
  UnSubscribeEvents(EventSystem::Instance());
}

bool ActivityIconBaseView::IsUnlock(ActivityType activityType) {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activityType, 0);
}

bool ActivityIconBaseView::IsUnlock(ActivityType activityType, int instanceid) {
  // A later match replaces an earlier one: with rows asking level 5 and then 8, a player of level
  // 6 is locked out. No match at all also means locked.
  Ref<LimitTimeActivity_LimitTime> last;
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == static_cast<int>(activityType) && row->instanceId == instanceid) last = row;
  }
  return last && PlayerLevel() >= last->UnLockLv;
}

bool ActivityIconBaseView::IsUnlock(RegistActivityType registerActivityType) {
  const auto row = LimitTimeActivity_Regist::Get(static_cast<int>(registerActivityType));
  return row && PlayerLevel() >= row->UnLockLv;
}

void ShowInStrip(Handle<Node> icon, bool shown) {
  icon->SetActive(shown);
  // The row is laid out before the event goes out, so that listeners find it at its new size.
  if (const Handle<Node> row = icon->Parent()) RebuildLayout(row);
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshGiftParentPos);
}

bool GiftIconBaseView::IsOpen() const { return GetNode() && GetNode()->ActiveSelf(); }

// The strip initializes the hub's two entrances by name and again as children of the gift row;
// the second time they subscribe afresh rather than twice.
void GiftIconBaseView::Initialize(BaseHud& baseView) {
  parent = Ref<BaseHud>(&baseView);
  UnSubscribeEvents(EventSystem::Instance());
  SubscribeEvents(EventSystem::Instance());
}

void GiftIconBaseView::Dispose() {
  parent = nullptr;
  UnSubscribeEvents(EventSystem::Instance());
}

}  // namespace thornvale
