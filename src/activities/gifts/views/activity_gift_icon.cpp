/*
 * Ties the gift centre's icon to the player's level, the shelf and the red counter. Each event it
 * subscribes to ends in the same visibility check, so the order in which they arrive does not
 * matter. The red count takes another path, a callback that Initialize registers with RedManager
 * and Dispose removes. A tap raises the counter in the gift module before it asks for the view,
 * and that view reads the same counter to decide on its first-time guide.
 */
#include "activities/gifts/views/activity_gift_icon.h"

#include "activities/gifts/activity_gift_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/event_system.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/story.h"
#include "services/platform/sdk_service.h"
#include "tables/Unlock.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/widget_extensions.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 110;
constexpr int kSavedClicks = 2;
constexpr char kView[] = "ActivityGiftView";

constexpr EventId kEvents[] = {EventId(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP),
                               EventId(LocalMessageType::ActivityGiftPayResult),
                               EventId(protos::GetIAPStorer_C::kId)};

// Without a row the level is 0, so the shelf's stock alone decides whether the icon shows.
int UnlockLevel() {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  return row ? row->Level : 0;
}

}  // namespace

void ActivityGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &ActivityGiftIcon::OnActBtnClick});
  ActivityBtnShowHide();
  RedManager::Instance().SetRedCallBack(RedConst::Main_Ui_FreeGift_Main,
                                        {this, &ActivityGiftIcon::OnActivityGiftRedNumberChanged});
}

void ActivityGiftIcon::SubscribeEvents(EventSystem& events) {
  for (const EventId id : kEvents) events.subscribeEvent(id, this);
}

void ActivityGiftIcon::UnSubscribeEvents(EventSystem& events) {
  for (const EventId id : kEvents) events.unsubscribeEvent(id, Sender(this));
}

// Both conditions must hold: with an unlock level of 12, a player of level 11 sees no icon even
// when packs are there, nor does one of level 12 while the shelf is empty.
void ActivityGiftIcon::ActivityBtnShowHide() {
  GetNode()->SetActive(SelfLevel() >= UnlockLevel() &&
                       !Injected<ActivityGiftModule>()->IAPStorer().empty());
}

void ActivityGiftIcon::OnActivityGiftRedNumberChanged(const RedNode& node) {
  // Kept because IsRedState answers from this copy.
  _redCount = node.pointNum;
  RedUtil::SetRedNum(GetNode(), node);
}

// The first two openings are kept by the server, for the gift centre's first-time guide.
void ActivityGiftIcon::OnActBtnClick() {
  const auto gifts = Injected<ActivityGiftModule>();
  // Raised before the test, so the first tap saves "1", the second "2", and the third posts
  // nothing.
  ++gifts->ClickViewCount;
  if (gifts->ClickViewCount <= kSavedClicks) {
    protos::SaveRecordData_C request;
    request.recordData = MakeRef<protos::RecordData>();
    request.recordData->dataKey = "OpenActivityGift";
    request.recordData->dataValue = std::to_string(gifts->ClickViewCount);
    NetManager::Post(request);
  }
  // The view opens only from the callback handed over here; the counting above and the report
  // below do not wait for it.
  UnlockUtil::TryTriggerByUnlockID(
      kUnlockRow,
      {this,
       [] { Game::Sequence()->Insert(ShowUIFormChunkSetting(kView).Tagged("open activitygift")); }},
      "0");
  Game::Sdk()->ViewButtonClick("CommonView", "ActivityBtn_活动按钮", "");
}

void ActivityGiftIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  RedManager::Instance().RemoveCallBack(RedConst::Main_Ui_FreeGift_Main);
}

}  // namespace thornvale
