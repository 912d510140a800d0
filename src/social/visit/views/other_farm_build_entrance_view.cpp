/*
 * Shows a bar of islands to visit, with the player's own card, a tab for each ranked activity and
 * one for the balloon, and starts the visit that is picked. onOpen builds the tabs and selects the
 * first; toggleHandle empties the list, notes the tab in _currentType and _instanceId and sends
 * the request. Replies are checked against those fields before they fill the rows, since the
 * player may have changed tabs meanwhile. The rows, the own card and the super card all report a
 * choice to OnClickCallBack. The old rows must be released before new ones are made, because
 * CreateOtherFarmList does nothing while there are any.
 */
#include "social/visit/views/other_farm_build_entrance_view.h"

#include <algorithm>
#include <array>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "core/client_state.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/widgets/toggle.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "orders/airport/airport_event.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/mutual_help.h"
#include "protos/ranking.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_build_farm_state_param.h"
#include "tables/AccountHeadIcon.h"
#include "tables/FriendNpc.h"
#include "tables/LimitTimeActivity.h"
#include "tables/VisitRobot.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Both ends belong to the range. A player is passed with an NPC id of 0, which lies outside it.
constexpr int kFirstNpcSprite = 10001;
constexpr int kLastNpcSprite = 999999;
constexpr int kBalloonNeighbour = 1;
constexpr int kFromAList = 1;
// Replies with these two ranking types are dropped by OnRankingReply, whichever tab is shown.
constexpr int kShipRank = 3;
constexpr int kProsperityRank = 19;
constexpr float kTabStep = 380;
// Where the list of islands begins, right of the player's own card and of the super card: near
// enough that four islands, with the room that the list keeps at its ends, fit beside the own card.
constexpr float kWithSuper = 730;
constexpr float kWithoutSuper = 380;
constexpr char kSelectSound[] = "1068";
// Where the guide finds the first row and its button.
constexpr int kFirstRowBind = 100;
constexpr int kFirstGoBind = 101;
// The activities whose rankings get a tab, in the order of their tabs.
constexpr std::array kTabOrder = {ActivityType::HomeLike,     ActivityType::ProduceDay,
                                  ActivityType::HarvestDay,   ActivityType::ShipChampion,
                                  ActivityType::BoatChampion, ActivityType::QuenloLibrary,
                                  ActivityType::Duplicate};

// Serves both as filter and as sort key: HomeLike gives 0, Duplicate gives 6, and a type that has
// no place in the order gives -1.
int TabRank(int type) {
  const auto at = std::ranges::find(kTabOrder, ActivityType{type});
  return at == kTabOrder.end() ? -1 : static_cast<int>(at - kTabOrder.begin());
}

std::string HeadIcon(int id) {
  auto row = AccountHeadIcon_event::Get(id);
  // An unknown id falls back to row 1. If that is missing too, the result is an empty name and not
  // an error.
  if (!row) row = AccountHeadIcon_event::Get(1);
  return row ? row->ImageUrl : "";
}

std::string HeadFrame(int id) {
  auto row = AccountHeadIcon_HeadFrame::Get(id);
  if (!row) row = AccountHeadIcon_HeadFrame::Get(1);
  return row ? row->Image : "";
}

int ParsedId(const std::string& text) {
  try {
    // std::stoi throws on text without a leading number and on numbers too large for an int, and
    // both end as 0. Trailing characters are ignored, so "12a" gives 12.
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// An NPC's head is a sprite of its own; a player's is a row of the head icon tables.
void ShowHead(BaseItem& cell, const OtherUser& user, int npcId) {
  const bool npcSprite = npcId >= kFirstNpcSprite && npcId <= kLastNpcSprite;
  LoadSprite(cell.Find<Image>("iconImg"),
             npcSprite ? user.ImageUrl : HeadIcon(ParsedId(user.ImageUrl)), false);
  LoadSprite(cell.Find<Image>("iconFrame"),
             npcSprite ? user.FrameUrl : HeadFrame(ParsedId(user.FrameUrl)), false);
  SetTips(cell.Find<Text>("levelTex"), "visit_level", user.Level);
  SetContent(cell.Find<Text>("nameTex"), user.Name);
}

void ShowRank(BaseItem& cell, int activity, int num, int index) {
  const Handle<Node> group = cell.Find("_rankGroup");
  // Both -1 and kNoTab mean that there is no activity to show a rank for. The own card is given -1
  // on opening and on the balloon tab.
  const bool shown = activity != -1 && activity != OtherFarmBuildEntranceView::kNoTab;
  group->SetActive(shown);
  if (!shown) return;
  // Ranks start at 1, and anything lower means unranked: an index of -1 with a num of 0 shows
  // "..." beside 0.
  SetContent(cell.Find<Text>("_rankText"), index < 1 ? std::string("...") : std::to_string(index));
  SetContent(cell.Find<Text>("_activityText"), num);
  RankingIconUtility::Load_icon_daoju_18(cell.Find<Image>("_rankIcon"), index);
  LoadSprite(cell.Find<Image>("_activityIcon"), "activityicon_" + std::to_string(activity), false);
}

void ShowLucky(BaseItem& cell, int money, int packages) {
  SetContent(cell.Find<Text>("_luckMoneyText"), money);
  SetContent(cell.Find<Text>("_luckPackageText"), packages);
}

Ref<OtherUser> OwnRow(const UserData& self) {
  // The icon ids travel as text because OtherUser keeps NPC sprite names in the same fields;
  // ShowHead turns them back into numbers for players.
  return MakeRef<OtherUser>(self.Name, self.ExpLevel, std::to_string(self.Icon),
                            std::to_string(self.IconBg));
}

Ref<OtherUser> RankingRow(const protos::RankingBean& bean, int rankingType) {
  return MakeRef<OtherUser>(bean.userName, bean.level, std::to_string(bean.userHeadPhoto),
                            std::to_string(bean.userHeadFrame), bean.singleAmount, bean.remainNum,
                            bean.totalNumber, bean.ranking, rankingType);
}

}  // namespace

void OtherFarmBuildEntranceItem::SetEntranceData(const Ref<OtherUser>& otherUser, int npcId,
                                                 int64_t userId, EntranceChoice callBack) {
  Find("entranceRoot")->SetActive(true);
  Find("addFriendRoot")->SetActive(false);
  _itemType = ItemType::Entrance;
  _user = otherUser;
  _npcId = npcId;
  _userId = userId;
  _callBack = callBack;
  ShowHead(*this, *otherUser, npcId);
  OnClick("goBtn", {this, &OtherFarmBuildEntranceItem::OnGoBtnClicked});
  // Has to come after _itemType and _user are set, since it reads both to decide which button and
  // which lucky sign to show.
  SelectHandler(false);
  // An Index of 0 means the row carries no rank and hides the group. A negative one still counts
  // as ranked and is shown as "...".
  const bool ranked = otherUser->Index != 0;
  Find("_rankGroup")->SetActive(ranked);
  if (ranked) ShowRank(*this, otherUser->ActivityType, otherUser->Num, otherUser->Index);
}

void OtherFarmBuildEntranceItem::SetAddFriendData(Callback<> callBack) {
  Find("entranceRoot")->SetActive(false);
  Find("addFriendRoot")->SetActive(true);
  _itemType = ItemType::AddFriend;
  // Keeps refreshLucky from showing the red packet of a user the row held before.
  _user = nullptr;
  _addFriendCallBack = callBack;
  OnClick("addFriendBtn", {this, [this] { _addFriendCallBack(); }});
  SelectHandler(false);
}

// The lucky sign and the go text take turns. A row with a SingleAmount of 1 or more shows the sign
// until it is selected, then the text; a row without one shows the text in both cases.
void OtherFarmBuildEntranceItem::refreshLucky() {
  const bool lucky = _user && _user->SingleAmount >= 1;
  Find("_lucky")->SetActive(lucky && !_selected);
  Find("goText")->SetActive(!lucky || _selected);
  if (lucky) ShowLucky(*this, _user->SingleAmount, _user->RemainNum);
}

void OtherFarmBuildEntranceItem::SelectHandler(bool isSelect) {
  if (isSelect) PlayUISound(kSelectSound);
  _selected = isSelect;
  // An add-friend row has its own button and no user, so it leaves before the parts that belong to
  // an island.
  if (_itemType == ItemType::AddFriend) {
    Find("addFriendBtn")->SetActive(isSelect);
    return;
  }
  Find("goBtn")->SetActive(isSelect);
  refreshLucky();
}

void OtherFarmBuildEntranceItem::OnGoBtnClicked() {
  // The callback closes the view, which may release this row, so the line after it uses none of
  // the row's fields.
  _callBack(_npcId, _userId);
  BaseUIView::DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string());
}

void OtherFarmBuildEntranceMyself::SetEntranceData(const Ref<OtherUser>& otherUser, int npcId,
                                                   int64_t userId, EntranceChoice callBack) {
  _npcId = npcId;
  _userId = userId;
  _callBack = callBack;
  ShowHead(*this, *otherUser, npcId);
  OnClick("goBtn", {this, [this] {
                      _callBack(_npcId, _userId);
                      BaseUIView::DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string());
                    }});
}

void OtherFarmBuildEntranceMyself::CheckMainCity(int64_t myuid, int64_t otheruid) {
  // The two ids match when the player is visiting their own island, and the button then offers the
  // way home. This is the same test by which OnClickCallBack switches back to the major city, so
  // the two have to change together.
  SetTips(Find<Text>("goText"), myuid == otheruid ? "visit_btn_gohome" : "visit_btn_preview");
}

void OtherFarmBuildEntranceMyself::SetActivityAndNum(int activity, int num, int index) {
  ShowRank(*this, activity, num, index);
}

void OtherFarmBuildEntranceMyself::SelectHandler(bool isSelect) {
  if (isSelect) PlayUISound(kSelectSound);
  Find("goBtn")->SetActive(isSelect);
}

void OtherFarmBuildEntranceSuper::SetEntranceData(const protos::RedPacketFirstBean& bean,
                                                  EntranceChoice callBack) {
  _userId = bean.userId;
  _callBack = callBack;
  const OtherUser user(bean.userName, bean.level, std::to_string(bean.userHeadPhoto),
                       std::to_string(bean.userHeadFrame));
  // An NPC id of 0 makes ShowHead treat the head and frame as ids in the icon tables, which is how
  // the bean gives them.
  ShowHead(*this, user, 0);
  ShowLucky(*this, bean.singleAmount, bean.remainNum);
  // The rank is shown with the HomeLike icon whatever tab is open.
  ShowRank(*this, static_cast<int>(ActivityType::HomeLike), bean.totalNumber, bean.ranking);
  OnClick("goBtn", {this, [this] {
                      _callBack(0, _userId);
                      BaseUIView::DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string());
                    }});
  SelectHandler(false);
}

void OtherFarmBuildEntranceSuper::SelectHandler(bool isSelect) {
  if (isSelect) PlayUISound(kSelectSound);
  Find("goBtn")->SetActive(isSelect);
  Find("_lucky")->SetActive(!isSelect);
}

void OtherFarmBuildEntranceGoTo::SetEntranceData(int activityType, int instanceId) {
  _activityType = activityType;
  _instanceId = instanceId;
  OnClick("goBtn", {this, &OtherFarmBuildEntranceGoTo::OnGoBtnClicked});
}

void OtherFarmBuildEntranceGoTo::OnGoBtnClicked() {
  Game::UI()->CloseView("OtherFarmMessageView");
  Game::UI()->CloseView("OtherFarmBuildEntranceView");
  Skip::ByActivity(ActivityType{_activityType}, _instanceId, false, true);
}

void OtherFrameToggle::SetGroup(Handle<Node> parent, Callback<void(const Ref<ActivityInfo>&)> act) {
  _toggleHandle = act;
  const auto toggle = Find<Toggle>("Toggle");
  toggle->SetGroup(parent->Get<ToggleGroup>());
  // The handler uses _toggleHandle and _info, so the tab needs both SetGroup and SetActiveInfo
  // before it is switched on.
  SetOnValueChange(toggle, {this, &OtherFrameToggle::OnHeadToggleHandler});
}

void OtherFrameToggle::SetToggleName(const std::string& nameKey) {
  SetTips(Find<Text>("_label"), nameKey);
}

void OtherFrameToggle::IsOn(bool on) { Find<Toggle>("Toggle")->SetOn(on); }

void OtherFrameToggle::OnHeadToggleHandler(bool isSelect) {
  // Changing tabs also switches the old toggle off. That change is ignored, so only the newly
  // chosen tab is reported.
  if (isSelect) _toggleHandle(_info);
}

void OtherFarmBuildEntranceView::InitUI() {
  OtherBuildFarmDataModule = GameApp::Resolve<IOtherBuildFarmDataModule>();
  _itemRoot = Find("ItemRoot");
  _scrollRectDecorator = Find("ItemScroll")->GetOrAdd<ScrollRectDecorator>();
  _root = Find("Root");
  _toggleGroup = Find("ToggleGroup");
  _introduce = Find("Introduce");
  _otherFarmBuildEntranceMyself =
      Find("OtherFarmBuildEntranceMyself")->GetOrAdd<OtherFarmBuildEntranceMyself>();
  _otherFarmBuildEntranceSuper =
      Find("OtherFarmBuildEntranceSuper")->GetOrAdd<OtherFarmBuildEntranceSuper>();
  _otherFarmBuildEntranceGoTo =
      Find("OtherFarmBuildEntranceGoTo")->GetOrAdd<OtherFarmBuildEntranceGoTo>();
}

void OtherFarmBuildEntranceView::onOpen(const Payload& arg) {
  _introduce->SetActive(false);
  // Only a payload that is a bool and true makes a choice start the visit directly. With any other
  // payload, or none, the choice is broadcast instead.
  _visitImmediately = arg.Is<bool>() && arg.Get<bool>();
  // Bound before the tabs are collected, because collecting them selects the first tab and already
  // sends its request.
  BindEvent(protos::GetRanking_C::kId, {this, &OtherFarmBuildEntranceView::OnRankingReply});
  collectAcitivtyWithRank();
  PlayBgm("118");
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  _otherFarmBuildEntranceMyself->SetEntranceData(
      OwnRow(*self), 0, self->Uid, {this, &OtherFarmBuildEntranceView::OnClickCallBack});
  _otherFarmBuildEntranceMyself->SelectHandler(true);
  _otherFarmBuildEntranceMyself->CheckMainCity(self->Uid, OtherBuildFarmDataModule->OtherUserId());
  _otherFarmBuildEntranceMyself->SetActivityAndNum(-1, 0, -1);
  _otherFarmBuildEntranceSuper->GetNode()->SetActive(false);
  _otherFarmBuildEntranceGoTo->GetNode()->SetActive(false);
  // The super card and the rows have separate jump animations. The callback of each resets the
  // cells of the other, so that a choice in one does not leave a cell raised in the other.
  _superRootAni = JumpRootAni::CreateRootAni(
      _jumpCellAniSetting, {_otherFarmBuildEntranceSuper->GetNode()},
      JumpAnimType::EveryHandleAround, {this, [this](int) { ResetRows(); }});
  _scrollRectDecorator->onScrollingChangedCallBack = {this, [this](bool scrolling) {
                                                        if (scrolling) ResetRows();
                                                      }};
  Broadcast(LocalMessageType::VisitBarOpen);
}

void OtherFarmBuildEntranceView::onClose() {
  // Without this, the next opening could take its first tab for the one already shown, and
  // toggleHandle would return without sending a request.
  _currentType = kNoTab;
  BasePopup::onClose();
  PlayBgm("101");
  cleanOtherFarmBuildEntranceItems();
  for (const auto& toggle : _toggles) ReleaseItem(toggle->GetNode());
  _toggles.clear();
  _rankingList.clear();
  _scrollRectDecorator->onScrollingChangedCallBack = {};
  for (Ref<JumpRootAni>* ani : {&_jumpRootAni, &_superRootAni}) {
    // The rows' animation exists only once a list with at least one row has been made, so it can
    // still be null here.
    if (!*ani) continue;
    (*ani)->ResetAllCellView();
    (*ani)->Dispose();
    *ani = nullptr;
  }
}

void OtherFarmBuildEntranceView::collectAcitivtyWithRank() {
  _rankingList.clear();
  std::vector<Ref<ActivityInfo>> open;
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    // Entries without table data are skipped here, which is why the code below reads
    // localActivityData without checking it.
    if (info && info->localActivityData && TabRank(info->localActivityData->tpye) >= 0)
      open.push_back(info);
  }
  // The sort is stable, so activities of the same type, such as two of Duplicate, keep the order
  // of the open list.
  std::ranges::stable_sort(open, {}, [](const Ref<ActivityInfo>& info) {
    return TabRank(info->localActivityData->tpye);
  });
  const auto addTab = [this](const std::string& nameKey, const Ref<ActivityInfo>& info) {
    const auto tab = AddItem<OtherFrameToggle>(OtherFarmToggle, _toggleGroup);
    tab->SetGroup(_toggleGroup, {this, &OtherFarmBuildEntranceView::toggleHandle});
    tab->SetToggleName(nameKey);
    tab->SetActiveInfo(info);
    // The position comes from the number of tabs before this one is added: the first stands at 0,
    // the second at 380 and the third at 760.
    tab->GetNode()->SetLocalPosition({kTabStep * static_cast<float>(_toggles.size()), 0, 0});
    _toggles.push_back(tab);
  };
  for (const auto& info : open) {
    if (info->localActivityData->ranking != 1) continue;
    _rankingList.push_back(info);
    addTab(info->localActivityData->name, info);
  }
  // The balloon tab carries no activity, and toggleHandle recognises it by the null info.
  if (AirportEvent::StandsAtHome()) addTab("visit_title_balloon", nullptr);
  if (_toggles.empty()) return;
  _toggles.front()->IsOn(true);
  // With no ranking tab, the first tab can only be the balloon, hence null. If IsOn has already
  // raised the handler, this call finds _currentType set and sends no second request.
  toggleHandle(_rankingList.empty() ? nullptr : _rankingList.front());
}

void OtherFarmBuildEntranceView::toggleHandle(const Ref<ActivityInfo>& info) {
  if (!info) {
    displayIntroduce(kBalloonTab);
    if (_currentType == kBalloonTab) return;
    cleanOtherFarmBuildEntranceItems();
    _currentType = kBalloonTab;
    _instanceId = 0;
    StartRoutine(requestBallRank());
    return;
  }
  const int type = info->localActivityData->tpye;
  if (_currentType == type) return;
  displayIntroduce(type);
  cleanOtherFarmBuildEntranceItems();
  // Set after the old rows are gone and before the request goes out, because the reply is accepted
  // only if it matches these two fields.
  _currentType = type;
  _instanceId = info->localActivityData->instanceId;
  // Rankings of this type are kept per instance, so the request has to name one. No handler is
  // given, as the reply comes in through the event bound in onOpen.
  if (ActivityType{type} == ActivityType::Duplicate) {
    protos::GetRanking_C request;
    request.rankingType = type;
    request.duplicateId = _instanceId;
    NetManager::Post(request);
  } else {
    Injected<IChampionImp>()->ReqRanking(ActivityType{type});
  }
}

// A reply of another tab, or of another feature's ranking, does not fill the tab shown.
bool OtherFarmBuildEntranceView::IsShownRanking(const protos::GetRanking_S& reply) const {
  if (reply.rankingType != _currentType) return false;
  // Two Duplicate tabs share one ranking type, and only the instance id tells their replies apart.
  // For other types the matching type is enough.
  return ActivityType{reply.rankingType} != ActivityType::Duplicate ||
         reply.duplicateId == _instanceId;
}

void OtherFarmBuildEntranceView::OnRankingReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetRanking_S>();
  if (!reply || reply->rankingType == kShipRank || reply->rankingType == kProsperityRank) return;
  if (!IsShownRanking(*reply)) return;
  if (reply->mySelf) {
    _otherFarmBuildEntranceMyself->SetActivityAndNum(reply->rankingType, reply->mySelf->totalNumber,
                                                     reply->mySelf->ranking);
  } else {
    // The player is not in this ranking, so their card shows an amount of 0 and "..." for the
    // rank.
    _otherFarmBuildEntranceMyself->SetActivityAndNum(reply->rankingType, 0, -1);
  }
  std::vector<ItemData> records;
  for (const auto& bean : reply->ranking) {
    records.push_back(
        {RankingRow(*bean, reply->rankingType), static_cast<int>(bean->robotId), bean->userId});
  }
  CreateOtherFarmList(records);
  // An empty ranking shows the card that leads to the activity itself instead of a list.
  _otherFarmBuildEntranceGoTo->GetNode()->SetActive(records.empty());
  _otherFarmBuildEntranceGoTo->SetEntranceData(_currentType, _instanceId);
  ShowSuper(*reply);
}

void OtherFarmBuildEntranceView::ShowSuper(const protos::GetRanking_S& reply) {
  const auto& first = reply.redPacketFirst;
  // All three must be set: a first packet with an amount but a remainNum of 0 leaves the card
  // hidden.
  const bool shown =
      first && first->userId != 0 && first->singleAmount != 0 && first->remainNum != 0;
  _otherFarmBuildEntranceSuper->GetNode()->SetActive(shown);
  if (shown) {
    _otherFarmBuildEntranceSuper->SetEntranceData(
        *first, {this, &OtherFarmBuildEntranceView::OnClickCallBack});
  }
  // Moves the left edge of the list to 730 to make room for the super card, or back to 380 without
  // it, and leaves the vertical offset alone.
  _root->SetOffsetMin({shown ? kWithSuper : kWithoutSuper, _root->OffsetMin().y});
}

Task<> OtherFarmBuildEntranceView::requestBallRank() {
  // The reply is kept, so later choices of this tab reuse it while the view object lives. A failed
  // request stores nothing, and the next choice asks again.
  if (!_otherUserFromBall) {
    const auto reply = co_await NetManager::Ask(protos::GetOtherUserDates_C());
    if (!reply) co_return;
    _otherUserFromBall = reply.reply;
  }
  // The player may have left the tab during the wait. The reply stays stored for later, but the
  // rows of the other tab are not touched.
  if (_currentType == kBalloonTab) RefreshOtherFarmFromBall();
}

void OtherFarmBuildEntranceView::RefreshOtherFarmFromBall() {
  std::vector<ItemData> records;
  // NPCs come first and carry a user id of 0; the players after them carry an NPC id of 0.
  // OnClickCallBack relies on this to tell them apart.
  for (const auto& npc : FriendNpc_Data::All()) {
    if (npc->Type != kBalloonNeighbour) continue;
    records.push_back({MakeRef<OtherUser>(Game::LocalizationService()->GetRawString(npc->Name),
                                          npc->Level, npc->Icon, npc->HeadFrame),
                       npc->id, 0});
  }
  for (const auto& user : _otherUserFromBall->otherUserDataList) {
    records.push_back({MakeRef<OtherUser>(user->userName, user->userLev, user->headIcon,
                                          std::to_string(user->headFrame)),
                       0, user->userId});
  }
  CreateOtherFarmList(records);
  // Undoes what a ranking tab may have left behind: the super card, the shifted list edge and the
  // rank on the own card.
  _otherFarmBuildEntranceSuper->GetNode()->SetActive(false);
  _root->SetOffsetMin({kWithoutSuper, _root->OffsetMin().y});
  _otherFarmBuildEntranceMyself->SetActivityAndNum(-1, 0, -1);
}

void OtherFarmBuildEntranceView::CreateOtherFarmList(const std::vector<ItemData>& records) {
  // A second reply for the same tab would otherwise add every island twice. It still updates the
  // own card, but the rows stay as the first reply made them.
  if (!_otherFarmBuildEntranceItems.empty()) return;
  for (const ItemData& record : records) {
    const auto row = AddItem<OtherFarmBuildEntranceItem>(ItemPath, _itemRoot);
    row->SetEntranceData(record.user, record.npcId, record.userId,
                         {this, &OtherFarmBuildEntranceView::OnClickCallBack});
    _otherFarmBuildEntranceItems.push_back(row);
  }
  if (_otherFarmBuildEntranceItems.empty()) return;
  const auto first = _otherFarmBuildEntranceItems.front();
  // Bound anew for each list, since the first row of the previous tab has been released along with
  // the rest.
  UIDataBinder::DynamicBindProxy(kFirstRowBind, gameobject, first->GetNode());
  UIDataBinder::DynamicBindProxy(kFirstGoBind, gameobject, first->Find("goBtn"));
  std::vector<Handle<Node>> cells;
  for (const auto& row : _otherFarmBuildEntranceItems) cells.push_back(row->GetNode());
  // The old animation still refers to the released rows, so it is disposed of before its
  // replacement is stored.
  if (_jumpRootAni) _jumpRootAni->Dispose();
  _jumpRootAni =
      JumpRootAni::CreateRootAni(_jumpCellAniSetting, cells, JumpAnimType::EveryHandleAll,
                                 {this, [this](int) { ResetSuper(); }});
  _scrollRectDecorator->UpdateItem(cells);
}

void OtherFarmBuildEntranceView::cleanOtherFarmBuildEntranceItems() {
  // The cells are put back to rest while their nodes are still held, and only then released, from
  // the last to the first.
  ResetRows();
  ResetSuper();
  for (auto row = _otherFarmBuildEntranceItems.rbegin(); row != _otherFarmBuildEntranceItems.rend();
       ++row) {
    ReleaseItem((*row)->GetNode());
  }
  _otherFarmBuildEntranceItems.clear();
}

void OtherFarmBuildEntranceView::displayIntroduce(int activityType) {
  _introduce->SetActive(false);
  // The first table row for the activity wins. If there is none, the introduction stays hidden, as
  // it was set just above.
  for (const auto& row : VisitRobot_Jump::All()) {
    if (row->activity_type != activityType) continue;
    ShakeIntroduce(Find("iconImage"));
    ShakeIntroduce(Find("introduceGroup"));
    _introduce->SetActive(true);
    ShowIntroduceImage("iconImage", row->Role);
    ShowIntroduceImage("srcImage", row->icon1);
    ShowIntroduceImage("arrowImage", row->Arrow);
    ShowIntroduceImage("bgImage", row->bg);
    ShowIntroduceImage("tarImage", row->icon2);
    return;
  }
}

// A new tab's picture starts its shake from rest, not from the middle of the last one.
void OtherFarmBuildEntranceView::ShakeIntroduce(Handle<Node> node) {
  KillTweens(node);
  node->SetLocalScale(Vec3(1));
  TweenShakeScale(node, Vec3(0.1f), 0.1f, ShakeStyle{.vibrato = 1, .randomness = 0});
}

void OtherFarmBuildEntranceView::ShowIntroduceImage(const std::string& name,
                                                    const std::string& sprite) {
  const auto image = Find<Image>(name);
  LoadSprite(image, sprite, false);
  if (image) image->SetNativeSize();
}

void OtherFarmBuildEntranceView::ResetRows() {
  if (_jumpRootAni) _jumpRootAni->ResetAllCellView();
}

void OtherFarmBuildEntranceView::ResetSuper() {
  if (_superRootAni) _superRootAni->ResetAllCellView();
}

void OtherFarmBuildEntranceView::CreateAddFriendItem() {
  const auto row = AddItem<OtherFarmBuildEntranceItem>(ItemPath, _itemRoot);
  row->SetAddFriendData({this, &OtherFarmBuildEntranceView::OnAddFriendCallBack});
  // Goes into the same list as the islands, so that cleaning releases it as well. While it is
  // there, CreateOtherFarmList adds no rows.
  _otherFarmBuildEntranceItems.push_back(row);
}

void OtherFarmBuildEntranceView::OnAddFriendCallBack() {
  Tip::T(Game::Localize("ui_piao_txt_NoOpen"));
}

void OtherFarmBuildEntranceView::OnClickCallBack(int npcId, int64_t userId) {
  CloseView();
  if (!_visitImmediately) {
    // Both ids are passed on unmerged, so a listener can still tell an NPC from a player.
    Broadcast(LocalMessageType::CC_ON_GOTO_ISLAND, std::pair<int, int64_t>(npcId, userId));
    return;
  }
  // An NPC is visited by its own id: npcId 10005 with userId 0 gives 10005, while npcId 0 with
  // userId 42 gives 42.
  const int64_t target = npcId != 0 ? npcId : userId;
  const int64_t own = Injected<IUserDataModule>()->GetSelfUser()->Uid;
  // Choosing the own card while visiting the own island leads back to the real major city. From
  // anywhere else the same card opens the own island as a visit, which is the preview its button
  // announces.
  if (target == own && target == OtherBuildFarmDataModule->OtherUserId()) {
    GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(Utility::GetMajorCityId());
    return;
  }
  EnterVisit({.IsNpc = npcId != 0,
              .NpcId = npcId,
              .OtherUserUid = target,
              .NpcType = kFromAList,
              .FromMyMap = false});
}

}  // namespace thornvale
