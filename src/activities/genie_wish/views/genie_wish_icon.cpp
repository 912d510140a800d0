/*
 * Runs the HUD icon of the genie's wishes: whether it shows, the count of wish items and the ring
 * of spent energy. It keeps no figures of its own, but reads the data module again whenever an
 * event says something changed. Two paths open the view without a tap, one for an activity that
 * was closed at the login and one for an opening that had to wait. Both go through the UI
 * sequence, while a tap opens the view directly.
 */
#include "activities/genie_wish/views/genie_wish_icon.h"

#include "activities/festival/elf_activity_icon.h"
#include "activities/genie_wish/genie_wish_data_impl.h"
#include "activities/genie_wish/genie_wish_data_module.h"
#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Instance.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Besides what both entrances of the activity hear.
const EventId kWishEvents[] = {LocalMessageType::ElvesGiftDataRefresh,
                               LocalMessageType::CloseGenieWishViewEvent,
                               LocalMessageType::GetAllActivity_C_Refresh};

Injected<IGenieWishDataModule> Wishes() { return {}; }

bool WishesShow() {
  const auto ui = Game::UI();
  return ui->IsOpened("GenieWishView") || ui->IsOpened("GenieWishView_0");
}

}  // namespace

// Stricter than the data module's IsOpen: the activity must also be in its starting phase, so the
// icon can hide while the module still calls the wishes open.
bool GenieWishIcon::IsOpen() const {
  return Injected<GenieWishDataImpl>()->IsOpen(0) && ElfActivityPhase() == ActivityState::Starting;
}

// Nodes are looked up by path and may be absent, so the refresh methods check their handles before
// use. The listener joins the activity registry last, when the fields it may lead to are set.
void GenieWishIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  if (mainBtn) mainBtn->onClick.Add({this, &GenieWishIcon::OnBtnClick});
  const auto image = [this](std::string_view path) {
    const Handle<Node> node = ViewTools::FindByPath(GetNode(), path);
    return node ? node->Get<Image>() : Handle<Image>();
  };
  _proImg = image("OpenBtn/Icon/timeCircle");
  _IconImage1 = image("OpenBtn/Icon/Image");
  const Handle<Node> score =
      ViewTools::FindByPath(GetNode(), "OpenBtn/timerRoot/timeImage/timeText");
  _scoreTxt = score ? score->Get<Text>() : nullptr;
  _redRoot = ViewTools::FindByPath(GetNode(), "OpenBtn/Red_Node__");
  InitView();
  ShowIfOpen();
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::ElfGift, GetNode(), {this, &GenieWishIcon::OnTimeLimitActivityChangeState});
}

void GenieWishIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  Log::Guard([&] {
    // Type, node and callback repeat those given to RegistActivity in Initialize, so that the same
    // registration is taken back.
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
        ActivityType::ElfGift, GetNode(), {this, &GenieWishIcon::OnTimeLimitActivityChangeState});
    if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  });
}

void GenieWishIcon::SubscribeEvents(EventSystem& events) {
  SubscribeAll(events, kElfActivityIconEvents);
  SubscribeAll(events, kWishEvents);
}

void GenieWishIcon::UnSubscribeEvents(EventSystem& events) {
  UnSubscribeAll(events, kElfActivityIconEvents);
  UnSubscribeAll(events, kWishEvents);
}

// Does nothing while the icon is closed, so OpenAfterClosedLogin calls it again once the activity
// runs.
void GenieWishIcon::InitView() {
  if (!IsOpen()) return;
  RefreshScore();
  RefreshProgress();
}

void GenieWishIcon::RefreshScore() {
  const int count = Injected<IItemDataModule>()->getItemNumById(Wishes()->scoreID());
  if (_scoreTxt) _scoreTxt->SetText(Format("<color=#ffffff>{0}</color>", count));
  // The red mark is put out at each refresh, whatever the count.
  SelfSetActive(_redRoot, false);
}

// The wish of the island on show, or of its duplicate's run.
void GenieWishIcon::RefreshProgress() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // With no user, or an island missing from the table, the ring keeps its last fill.
  if (!user || !Instance_Data::Get(user->InstanceId)) return;
  const std::string key = GenieWishDataImpl::WishKey(user->InstanceId);
  RefreshProgress(Wishes()->curVi(key), Wishes()->maxVi(key));
}

void GenieWishIcon::RefreshProgress(int curVi, int maxVi) {
  if (!_proImg) return;
  // Both values must differ from zero, which also avoids dividing by an empty maximum. The cast
  // keeps the fraction: 30 of 120 fills 0.25, where whole numbers would give 0.
  _proImg->SetFillAmount(curVi != 0 && maxVi != 0 ? static_cast<float>(curVi) / maxVi : 0.f);
}

void GenieWishIcon::ShowIfOpen() { SelfSetActive(GetNode(), IsOpen()); }

// An activity that was closed at the login opens its view once it runs.
void GenieWishIcon::OpenAfterClosedLogin() {
  ShowIfOpen();
  if (!IsOpen()) return;
  InitView();
  if (Wishes()->IsLoginOpenState() != ActivityState::Close) return;
  // Recorded before the view opens. IsOpen has just held, so the phase is no longer Close, and the
  // next level or state event stops at the check above instead of opening the view again.
  Wishes()->SetIsLoginOpenState(ElfActivityPhase());
  Wishes()->SetIsOpenShowTask(true);
  Wishes()->OpenView(true, true);
}

void GenieWishIcon::OpenWhenFree() {
  // When something is in the way the wait stays set, and the next event that calls this tries
  // again.
  if (WishesShow() || !Wishes()->IsWaitOpenElfGift() || SomethingInTheWay()) return;
  // Cleared first, so one wait leads to one opening.
  Wishes()->SetIsWaitOpenElfGift(false);
  Wishes()->OpenView(true, true);
}

void GenieWishIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(ITEM_CHANGED)) {
    const auto changes = event.m_eventData.GetOr<ItemCounts>();
    // The score is redrawn only when the wish item is among the changed ones; other item changes
    // pass by.
    if (changes.Find(Wishes()->scoreID())) RefreshScore();
  } else if (event.Is(ElfGiftFlyEnd)) {
    if (event.m_eventData.GetOr<int>(0) == Wishes()->scoreID()) RefreshScore();
  } else if (event.Is(ElvesGiftDataRefresh)) {
    RefreshProgress();
  } else if (event.Is(GetAllActivity_C_Refresh)) {
    // The elves' gift may run without the wishes, which keep the icon hidden.
    RejoinActivityRegistry(ActivityType::ElfGift,
                           {this, &GenieWishIcon::OnTimeLimitActivityChangeState});
  } else if (event.Is(EVENT_ACCOUNT_LEVEL_UP) || event.Is(ElfGiftGetedMaxReward) ||
             event.m_eventId == EventId(protos::GetAllActivity_C::kId)) {
    ShowIfOpen();
  } else if (event.Is(CC_VIEW_ACCOUNT_LEVEL_UP) || event.Is(LimitActivityStateChange)) {
    OpenAfterClosedLogin();
  } else if (event.Is(EVENT_CLOSE_VIEW) || event.Is(CC_GUIDE_END) || event.Is(CC_ENTER_FARMSCENE)) {
    // Each of these can mean that what blocked the view has gone.
    OpenWhenFree();
  }
}

// The state passed in is not used, since IsOpen asks for the phase itself along with the unlock
// and the wishes.
void GenieWishIcon::OnTimeLimitActivityChangeState(ActivityState) { ShowIfOpen(); }

// The click is counted even while a guide keeps the icon from answering.
void GenieWishIcon::OnBtnClick() {
  Game::Sdk()->ViewButtonClick("CommonView", "GenieWish_精灵许愿", "");
  if (GuideRuns()) return;
  PlayNormalUIBtnSound();
  Wishes()->OpenView(false, false);
}

}  // namespace thornvale
