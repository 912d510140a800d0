/*
 * Holds the place a player has reached in a chain of gift steps and answers from it what the board
 * shows, whether a badge counts and whether an enter-game popup opens. The place arrives by the
 * progress reply, the free-claim reply or the store result, and each goes through Place, which
 * steps on to the next row when one is used up. Badges and the events that the board listens to
 * follow after Place, since they are worked out from the moved state. ClearAllData forgets the
 * place but keeps the table rows and the open level taken at login.
 */
#include "activities/gifts/step/step_gift_modules.h"

#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/gong_ge.h"
#include "sdk/store/purchase_records.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/GiftGrid.h"
#include "tables/GongGeGiftBag.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"

namespace thornvale {
namespace {

constexpr int kDefaultSkin = 1;
constexpr int kBiologyGrid = static_cast<int>(OperatingItemType::ActivityGiftDuplicate_Biology);
constexpr int kSixGridPopup = static_cast<int>(OperatingItemType::Sixgridactivity);
constexpr int kArrowsOfTheBoard = 3;

constinit RunLocal<SixgridactivityModule::GridFirstGift> s_gridFirstGift;

template <class Reply>
Ref<Reply> ReplyOf(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

void RefreshOfferReds() {
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main, "");
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingGift_Center, "");
}

}  // namespace

// actType is filled from the parameter and not from kind: members are initialised in the order of
// their declaration, and actType is declared first, so kind holds nothing yet.
StepGiftModule::StepGiftModule(StepGiftKind stepKind)
    : actType(static_cast<int>(stepKind.actType)), kind(stepKind) {}

// The login's activities may be taken in after this module hears of the login, so it asks again
// once they are.
void StepGiftModule::subscribeEvents(EventSystem&) {
  for (const EventId id :
       {EventId(LocalMessageType::LoginSuccessful), EventId(LocalMessageType::ActivityDataGetEnd),
        EventId(protos::GetAllActivity_C::kId)}) {
    BindEvent(id, {this, [this] {
                     if (ActivityOpen()) RequestProgress();
                   }});
  }
  // Both grid gifts bind these two replies, so each handler first compares the reply's
  // activityType with its own actType.
  BindEvent(protos::TryGetGongGeData_C::kId, {this, &StepGiftModule::OnProgress});
  BindEvent(protos::TryGetGongGeFreeData_C::kId, {this, &StepGiftModule::OnFreeClaim});
  BindEvent(kind.buyEvent, {this, &StepGiftModule::OnBuy});
  BindEvent(kind.randomResult, {this, &StepGiftModule::OnRandomResult});
}

void StepGiftModule::OnLoginCallBack() {
  _AllGongGeGiftBag = GongGeGiftBag_Data::All();
  _AllshopmallPurchases = ShopMall_Purchase::All();
  ActivityOpenLevel = GetOpenLevel();
  RedManager::Instance().RegisterRedType(
      kind.redPath, {this, [this](const std::string& sid) { return GetRedNum(sid); }});
}

// The place in the chain comes from the server after each login.
void StepGiftModule::ClearAllData(bool) {
  // BGongGeData reads -1 as no place known, and the board then asks the server when it opens.
  LastIndex = -1;
  lastNum = 0;
  curGongGeId = 0;
  _gongGeGiftBagDatas.clear();
}

// An unknown user passes the level check, while an unknown activity counts as closed. With one
// second to go before the start the activity is still closed, and with none left before the end it
// is closed again.
bool StepGiftModule::ActivityOpen(ActivityType type) const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  if (user && user->Level < ActivityOpenLevel) return false;
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, 0);
  if (!activity) return false;
  const ActivityDataInfo data = activity->ActivityData();
  return TimeUtil::GetSecond(data.startTime) < 1 && TimeUtil::GetSecond(data.endTime) > 0;
}

int StepGiftModule::GetRedNum(const std::string&) const {
  // A purchase_id of 0 marks a free step. A place whose row is missing counts no badge.
  const auto step = GetGBObjData(curGongGeId);
  return step && step->purchase_id == 0 ? 1 : 0;
}

Ref<GongGeGiftBag_Data> StepGiftModule::GetGBObjData(int id) const {
  return GongGeGiftBag_Data::Get(id);
}

// A missing row adds nothing, and the next try looks the same id up again.
const std::vector<Ref<GongGeGiftBag_Data>>& StepGiftModule::GetGongGeGifBag() {
  // The list is a member rebuilt on each call, so a reference returned earlier shows the new
  // contents afterwards. The board keeps a copy.
  _gongGeGiftBagDatas.clear();
  int id = curGongGeId;
  // The window bounds the walk even if NextID leads back in a circle. With a window of 3 and only
  // two rows left, the third attempt finds no row and the list holds 2.
  for (int attempt = 0; attempt < kind.window; ++attempt) {
    const auto step = GetGBObjData(id);
    if (!step) continue;
    _gongGeGiftBagDatas.push_back(step);
    id = step->NextID;
  }
  return _gongGeGiftBagDatas;
}

int StepGiftModule::GetSkinId() const {
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kind.actType, 0);
  const int skin = activity ? activity->ActivityData().showSkinId : 0;
  if (skin == 0) return kDefaultSkin;
  // The board builds the path of its background from this number, so a skin counts only if the
  // table lists it for this activity; 0, a missing activity or an unlisted number gives skin 1.
  for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
    if (row->ActivityType == actType && row->BgId == skin) return skin;
  }
  return kDefaultSkin;
}

int StepGiftModule::GetOpenLevel() const {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == actType) return row->UnLockLv;
  }
  return 1;
}

// A free-receive row pops for a purchase_id of 0, another row for one above 0; a negative id pops
// neither. The chain is walked anew, which refills the list that GetGongGeGifBag returns.
bool StepGiftModule::ChainPopsUp(const EnterGame_Popup& row) {
  const auto& steps = GetGongGeGifBag();
  if (steps.empty()) return false;
  return EnterGame_Extension::IsFreeReceive(row) ? steps.front()->purchase_id == 0
                                                 : steps.front()->purchase_id > 0;
}

bool StepGiftModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  return row->data_param == kind.popupParam && ActivityOpen() && ChainPopsUp(*row);
}

Payload StepGiftModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

void StepGiftModule::RequestProgress() const {
  protos::TryGetGongGeData_C request;
  request.activityType = actType;
  NetManager::Post(request);
}

// A step taken as often as it may be hands over to the next of the chain. A row that the tables
// lack leaves the place as it was, and so does the end of the chain: its last step, used up, is
// not offered again as if none of it had been taken.
void StepGiftModule::Place(int csvId, int index, int num) {
  // Example: a step with PaiXu 2 and RestrictionsNum 3 reported as index 2, num 1 stays current
  // with lastNum 1. Reported with num 3 it hands over to the row in NextID, whose count starts at
  // 0.
  const auto step = GetGBObjData(csvId);
  if (!step) return;
  if (step->PaiXu == index && num >= step->RestrictionsNum) {
    const auto next = GetGBObjData(step->NextID);
    if (!next) return;
    curGongGeId = next->ID;
    LastIndex = next->PaiXu;
    lastNum = 0;
    return;
  }
  curGongGeId = csvId;
  LastIndex = index;
  lastNum = num;
}

// The gift's badges count the step again once it has moved: the hub's tab would keep the badge of
// a free step after it was taken.
void StepGiftModule::RefreshReds() const {
  RedManager::Instance().Refresh(kind.redPath, "");
  RefreshOfferReds();
}

void StepGiftModule::OnProgress(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetGongGeData_S>(event);
  if (!reply || reply->activityType != actType) return;
  Place(reply->lastGetCsvId, reply->lastGetIndex, reply->lastGetNum);
  RefreshReds();
}

void StepGiftModule::OnFreeClaim(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetGongGeFreeData_S>(event);
  if (!reply || reply->activityType != actType) return;
  // The place moves first: the badge count reads curGongGeId, and the board redraws from the
  // module after the taken event.
  Place(reply->csvId, reply->giftId, reply->getNum);
  RefreshReds();
  Broadcast(kind.refreshRed);
  // The row id lets the board look up the step's contents and fly them to the HUD. A bought step
  // sends no id, and the board only slides.
  Broadcast(kind.taken, reply->csvId);
  if (reply->blindBoxAssets.empty()) return;
  ShowBoxContents(ProtoToAssets(reply->blindBoxAssets));
}

void StepGiftModule::OnBuy(const EventObject& event) {
  const int purchaseId = event.Data<int>();
  Game::Sdk()->Purchase<ThreeGift>(purchaseId, {this, &StepGiftModule::OnBought});
}

void StepGiftModule::OnBought(ThreeGift result) {
  if (result.activityType == actType) Place(result.csvId, result.giftId, result.getNum);
  RefreshReds();
  Broadcast(kind.taken);
  Broadcast(kind.refreshRed);
}

// The draws of the boxes of a purchase, as one list of what was won.
void StepGiftModule::OnRandomResult(const EventObject& event) {
  // Entries are appended in box order and not merged, so two boxes with the same item give two
  // entries. A payload of another type leaves the list empty, and ShowBoxContents then stops.
  std::vector<AssetsEntry> contents;
  if (event.m_eventData.Is<std::vector<BoxRandom>>()) {
    for (const BoxRandom& box : event.Data<std::vector<BoxRandom>>())
      contents.insert(contents.end(), box.assets.begin(), box.assets.end());
  }
  ShowBoxContents(std::move(contents));
}

// A purchase whose boxes drew nothing has nothing to show.
void StepGiftModule::ShowBoxContents(std::vector<AssetsEntry> contents) {
  if (contents.empty()) return;
  Broadcast(kind.tipsBox, std::move(contents));
  RefreshOfferReds();
}

// The initialisers must keep the order of StepGiftKind's fields, as C++ requires for designated
// ones.
ThreegridactivityModule::ThreegridactivityModule()
    : StepGiftModule({.actType = ActivityType::THREE_GIFT,
                      .window = 3,
                      .redPath = RedConst::Main_ui_ThreeGrid_rednum,
                      .buyEvent = LocalMessageType::ActivityGiftThree,
                      .randomResult = LocalMessageType::ActivityGiftThreeRandomResult,
                      .refreshRed = LocalMessageType::RefreshThreeRedEvent,
                      .taken = LocalMessageType::FreeGetThreeGift,
                      .tipsBox = LocalMessageType::TipsBox16,
                      .popupParam = static_cast<int>(OperatingItemType::Threegridactivity)}) {}

SixgridactivityModule::SixgridactivityModule()
    : StepGiftModule({.actType = ActivityType::SIX_GIFT,
                      .window = 6,
                      .redPath = RedConst::Main_ui_SixGrid_rednum,
                      .buyEvent = LocalMessageType::ActivityGiftSix,
                      .randomResult = LocalMessageType::ActivityGiftSixRandomResult,
                      .refreshRed = LocalMessageType::RefreshSixRedEvent,
                      .taken = LocalMessageType::FreeGetSixGift,
                      .tipsBox = LocalMessageType::TipsBox17,
                      .popupParam = kSixGridPopup}) {}

// Besides its own chain it pops the island's biology grid, whose first step decides as the
// chain's does.
bool SixgridactivityModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (row->data_param != kBiologyGrid) return StepGiftModule::IsPopup(row);
  if (!ActivityOpen(static_cast<ActivityType>(kBiologyGrid))) return false;
  // Without a registered function, or when it finds no gift, the row does not pop. A first gift of
  // 0 pops a free-receive row, one of 5 any other row.
  const std::optional<int> first =
      *s_gridFirstGift ? (*s_gridFirstGift)(kBiologyGrid) : std::nullopt;
  if (!first) return false;
  return EnterGame_Extension::IsFreeReceive(*row) ? *first == 0 : *first > 0;
}

void SixgridactivityModule::SetGridFirstGift(GridFirstGift firstGift) {
  *s_gridFirstGift = firstGift;
}

Payload SixgridactivityModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  if (row->data_param == kBiologyGrid) {
    // For the biology grid the entry comes from the text in data_params and not from data_param;
    // text that is no number gives 0.
    return static_cast<OperatingItemType>(engine::TryParseInt(row->data_params).value_or(0));
  }
  return StepGiftModule::GetPopupParam(row);
}

// Appends, so arrows of an earlier board stay in front unless ClearArrowList or the overload with
// three arrows runs first; GetTargetArrow reads only the first three.
void SixgridactivityModule::SetArrowObj(Handle<Node> arrow) { arrowList.push_back(arrow); }

void SixgridactivityModule::SetArrowObj(Handle<Node> arrow1, Handle<Node> arrow2,
                                        Handle<Node> arrow3) {
  arrowList = {arrow1, arrow2, arrow3};
}

Handle<Node> SixgridactivityModule::GetTargetArrowObj(int index) const {
  if (index < 0 || index >= std::ssize(arrowList)) return {};
  return arrowList.at(index);
}

Handle<Node> SixgridactivityModule::GetTargetArrow(int cellIndex) const {
  if (std::ssize(arrowList) < kArrowsOfTheBoard) return {};
  switch (cellIndex) {
    case 1:
      return arrowList.at(0);
    case 2:
      return arrowList.at(1);
    case 5:
      return arrowList.at(2);
    default:
      return {};
  }
}

}  // namespace thornvale
