/*
 * Hosts the ad pages as tabs in one popup, and runs the daily sign-in page. An opening key or an
 * event leads AdGiftAndSignView to a tab handler, which asks ChooseTab whether that page is
 * already up; OpenView then swaps the pages and records the new one in curopenView, which onClose
 * uses to take it down. The supply and VIP tabs share openparams. AdSignRewardView shows one table
 * row, free or video, posts the sign-in and flies the rewards once the reply confirms it.
 */
#include "sdk/ads/views/ad_sign_views.h"

#include "activities/ad_vip/ad_vip.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/views/hosted_page.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_util.h"
#include "core/event_system.h"
#include "core/local_message_type.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/ads.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ad_sign_reward_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AdvertisingCheckin.h"
#include "tables/OperatingCenter.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "AdGiftAndSignView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kAdGiftView[] = "AdGiftView";
constexpr char kSignView[] = "AdSignRewardView";
constexpr char kSupplyView[] = "ViSupplyView";
constexpr char kVipView[] = "ADVIPView";
constexpr char kAdGiftBtn[] = "AdGiftBtn";
constexpr char kSignBtn[] = "AdSignRewardBtn";
constexpr char kSupplyBtn[] = "ViSupplyBtn";
constexpr char kVipBtn[] = "AdVipBtn";
// ChooseTab clears the mark on each of these before it sets one, so a tab left out of the list
// would stay marked after another is chosen.
constexpr const char* kTabs[] = {kAdGiftBtn, kSignBtn, kSupplyBtn, kVipBtn};
// The first two are row ids for AdvertisingCheckin_Data::Get. kVideoType is compared with a row's
// Type instead, and is a separate value even though it is also 2.
constexpr int kFreeRow = 1;
constexpr int kVideoRow = 2;
constexpr int kVideoType = 2;
constexpr float kArrowDelay = 0.5F;
constexpr float kArrowShown = 2;
constexpr char kItemPath[] = "Prefab/UI/AdSignReward/AdSignRewardItem";

bool MayShowAdGift() { return Injected<AdGiftInfoBeanModule>()->IsCanShowAdGift(); }

bool HasVipEntrance() { return Injected<IADVIPImp>()->isHaveVipEntrance(); }

std::string Path(const char* button, const char* child) {
  return std::string(button) + "/" + child;
}

}  // namespace

// Shared by the close buttons of the host and of the pages inside it. The host goes first, and its
// onClose closes the current page. Each view is tested because the host can be open without the
// hub.
void CloseWithTheHub() {
  for (const char* view : {kKey, kHub}) {
    if (Game::UI()->IsOpened(view)) BaseUIView::CloseView(view);
  }
}

void AdGiftAndSignView::InitUI() {
  OnClick("CloseBtn", {this, &AdGiftAndSignView::OnCloseButton});
  OnClick(kAdGiftBtn, {this, &AdGiftAndSignView::AdGiftBtnHandler});
  OnClick(kSignBtn, {this, &AdGiftAndSignView::AdSignRewardBtnHandler});
  OnClick(kSupplyBtn, {this, &AdGiftAndSignView::ViSupplyBtnHandler});
  OnClick(kVipBtn, {this, &AdGiftAndSignView::AdVipBtnHandler});
}

// The ad gift opens first when it may show; without it, the stamina supplies.
void AdGiftAndSignView::onOpen(const Payload& arg) {
  for (const LocalMessageType id :
       {LocalMessageType::Refresh_AdSign_Red, LocalMessageType::EVENT_ADGIFT_RED_POINT,
        LocalMessageType::RefreshDirectionIcon, LocalMessageType::AdGiftAndSignChange,
        LocalMessageType::ZeroRefreshData, LocalMessageType::OpenAdVipView}) {
    BindEvent(id);
  }
  adSignData = Injected<IOperatingCenterImp>()->GetTableDataSingle(OperatingItemType::AdSignReward);
  SelfSetActive(Find(kSignBtn), false);
  // Read by HidenAllBtn at the end of onOpen, which hides the tab row and the close button
  // together.
  isHideBtns = true;
  std::string key;
  // Cleared and unpacked before a tab handler runs, because the supply and VIP handlers pass
  // openparams on. A plain string carries a key without parameters, and another kind of payload
  // leaves the key empty, which counts as no particular page.
  openparams = {};
  if (arg.Is<OpenParams>()) {
    key = arg.Get<OpenParams>().subviewKey;
    openparams = arg.Get<OpenParams>().subviewParams;
  } else if (arg.Is<std::string>()) {
    key = arg.Get<std::string>();
  }
  RefreshAdGiftData();
  refreshLeftDown();
  SelfSetActive(Find(kVipBtn), HasVipEntrance());
  if (key == kVipView) {
    // The VIP page was asked for by name but has no entrance, so the whole popup closes and no
    // other tab is shown in its place.
    if (!HasVipEntrance()) return CloseWithTheHub();
    AdVipBtnHandler();
  } else if (key == kSupplyView || !MayShowAdGift()) {
    // The stamina supplies open by their own key, and in place of an ad gift that is not running,
    // where the ad gift's page would stand empty.
    ViSupplyBtnHandler();
  } else {
    AdGiftBtnHandler();
  }
  adSignRedRefresh();
  HidenAllBtn();
}

// The old page is closed while curopenView still holds its name; only then is the new name stored.
// The new page is opened as a subview and placed by _pageFrame, whose Restore in onClose is the
// counterpart of this Show.
void AdGiftAndSignView::OpenView(const std::string& openviewname, const Payload& params) {
  if (!curopenView.empty() && Game::UI()->IsOpened(curopenView)) CloseView(curopenView);
  curopenView = openviewname;
  _pageFrame.Show(*this, OpenSubView(openviewname, params), Find("GiftSignViewRoot"),
                  Find("PageRoom"));
}

// False when that page is up already; otherwise marks the tab.
bool AdGiftAndSignView::ChooseTab(const std::string& key, const char* button) {
  // Both tests are needed: curopenView may still name a page that has since been closed, and such
  // a page must be allowed to open again. Handlers call this before OpenView, which changes
  // curopenView; in the other order the page would seem to be up already.
  if (curopenView == key && Game::UI()->IsOpened(key)) return false;
  for (const char* tab : kTabs) SelfSetActive(Find(Path(tab, "selectEffect")), false);
  SelfSetActive(Find(Path(button, "selectEffect")), true);
  return true;
}

void AdGiftAndSignView::AdGiftBtnHandler() {
  if (!ChooseTab(kAdGiftView, kAdGiftBtn)) return;
  // Copies the stored ServerZeroRefreshTime when the tab is newly chosen. A tap on the tab while
  // its page is up returns before this.
  Preferences::SetString("Adgiftredtime", Preferences::GetString("ServerZeroRefreshTime"));
  if (MayShowAdGift()) OpenView(kAdGiftView, {});
}

void AdGiftAndSignView::AdSignRewardBtnHandler() {
  // The page's key and parameters come from the operating table's row, so a missing row makes the
  // tab do nothing. The null test must stay first, as ChooseTab already reads the row.
  if (!adSignData || !ChooseTab(adSignData->OpenViewKey, kSignBtn)) return;
  OpenView(adSignData->OpenViewKey, adSignData->Params);
}

void AdGiftAndSignView::ViSupplyBtnHandler() {
  if (ChooseTab(kSupplyView, kSupplyBtn)) OpenView(kSupplyView, openparams);
}

void AdGiftAndSignView::AdVipBtnHandler() {
  if (!ChooseTab(kVipView, kVipBtn)) return;
  // An OpenAdVipView event that carries data has replaced openparams by now; one without data
  // reuses what is there. If there is nothing at all, the page gets a default AdData.
  OpenView(kVipView, openparams.HasValue() ? openparams : Payload(AdData{}));
}

void AdGiftAndSignView::HidenAllBtn() {
  SelfSetActive(Find("AdRoot"), !isHideBtns);
  SelfSetActive(Find("CloseBtn"), !isHideBtns);
}

// Runs on opening and on each EVENT_ADGIFT_RED_POINT, so the tab can appear or vanish while the
// popup is open. When it is hidden, its countdown and red point are left as they were.
void AdGiftAndSignView::RefreshAdGiftData() {
  const bool mayShow = MayShowAdGift();
  SelfSetActive(Find(kAdGiftBtn), mayShow);
  if (!mayShow) return;
  AddTimerComponent(Find(Path(kAdGiftBtn, "GiftTime")),
                    Injected<ZeroRefreshDataModule>()->ZeroTimerID());
  SelfSetActive(Find(Path(kAdGiftBtn, "Red_Node__")),
                Injected<AdGiftInfoBeanModule>()->HasRedNum());
}

void AdGiftAndSignView::adSignRedRefresh() {
  SelfSetActive(Find(Path(kSignBtn, "Red_Node__")),
                Injected<AdSignRewardDataModule>()->IsCanReceive());
}

// The tabs count down to the next daily reset.
void AdGiftAndSignView::refreshLeftDown() {
  const int zero = Injected<ZeroRefreshDataModule>()->ZeroTimerID();
  for (const char* tab : {kAdGiftBtn, kSignBtn})
    AddTimerComponent(Find(Path(tab, "GiftTime")), zero);
}

void AdGiftAndSignView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case Refresh_AdSign_Red:
    case RefreshDirectionIcon:
      adSignRedRefresh();
      return refreshLeftDown();
    case EVENT_ADGIFT_RED_POINT:
      return RefreshAdGiftData();
    case AdGiftAndSignChange:
      // Only a string names a page to point at; other payloads are ignored.
      if (event.m_eventData.Is<std::string>()) PointAtPage(event.Data<std::string>());
      return;
    case OpenAdVipView:
      if (event.m_eventData.HasValue()) openparams = event.m_eventData;
      return AdVipBtnHandler();
    default:
      return;
  }
}

// Opens the stamina supplies, and half a second later points an arrow at the page asked for.
void AdGiftAndSignView::PointAtPage(std::string key) {
  // This function opens the supplies page and no other, so a request for the sign-in page is
  // pointed there too.
  if (key == kSignView) key = kSupplyView;
  ViSupplyBtnHandler();
  // The key is captured by value because the callback runs after this function has returned. The
  // opened view is looked up when the timer fires, not now, which gives the page half a second to
  // come up.
  RegTimerOneWithSecond(
      kArrowDelay, {this, [key](const Payload&) {
                      ArrowSetting setting = ArrowSetting::Create(
                          ArrowType::Arrow, ArrowDir::DirDown, ArrowAnchors::DirDown);
                      setting.DelayedTime = kArrowShown;
                      ArrowHelper::Handle_To_UI_Only(Game::UI()->GetOpenedView(key), setting, kKey);
                    }});
}

void AdGiftAndSignView::OnCloseButton() {
  PlayNormalUIBtnSound();
  CloseWithTheHub();
}

// The page is closed before its frame is restored, and curopenView is emptied so that the next
// opening starts with no page recorded.
void AdGiftAndSignView::onClose() {
  if (!curopenView.empty() && Game::UI()->IsOpened(curopenView)) CloseView(curopenView);
  curopenView.clear();
  _pageFrame.Restore();
  BasePopup::onClose();
}

void AdSignRewardView::InitUI() {
  OnClick("AdVIPBtn", {this, &AdSignRewardView::AdVIPBtnHandler});
  OnClick("rewardBtn", {this, &AdSignRewardView::OnRewardBtn});
  SetOnValueChange(Find<Toggle>("Toggle"), {this, &AdSignRewardView::OnToggleChange});
}

// The page always opens on the video sign-in.
void AdSignRewardView::onOpen(const Payload&) {
  OnClick("CloseBtn", {this, &AdSignRewardView::onCloseHandler});
  BindEvent(protos::TryDailyAdSign_C::kId);
  BindEvent(LocalMessageType::Refresh_AdSign_Red);
  const Handle<Toggle> toggle = Find<Toggle>("Toggle");
  // Setting a toggle that is already on changes nothing and would not call OnToggleChange, so the
  // row is set directly. In the other case SetOn triggers the handler, which sets the same row.
  if (toggle->IsOn()) return SetView(AdvertisingCheckin_Data::Get(kVideoRow));
  toggle->SetOn(true);
}

void AdSignRewardView::OnToggleChange(bool isOn) {
  SetView(AdvertisingCheckin_Data::Get(isOn ? kVideoRow : kFreeRow));
}

// Rewards, privileges and icons are parallel lists split at '|' and matched by position; a shorter
// list leaves the later cells with what the prefab shows. A null row empties the page, and with no
// current row RefreshUI and OnRewardBtn return early.
void AdSignRewardView::SetView(const Ref<AdvertisingCheckin_Data>& row) {
  _currentData = row;
  ClearItem();
  if (!row) return;
  const auto rewards = engine::Split(row->RewardsNow, '|');
  const auto privileges = engine::Split(row->PrivilegeFunction, '|');
  const auto icons = engine::Split(row->RewardIcon, '|');
  for (size_t i = 0; i < rewards.size(); ++i) {
    const Handle<Node> cell = AddItem(kItemPath, Find("itemRoot"));
    SelfSetActive(cell->Find("jiaobiao"), !row->PrivilegeFunction.empty());
    if (i < privileges.size()) SetTips(cell->Find<Text>("jiaobiao/Text"), privileges[i]);
    if (i < icons.size()) LoadSprite(cell->Find<Image>("Icon"), icons[i]);
    const auto parts = engine::Split(rewards[i], '_');
    // The count is the third field of a reward. A text such as 1_7_50 gives x50, and one with
    // fewer than three fields gives x0.
    SetContent(cell->Find<Text>("Count"), "x" + (parts.size() > 2 ? parts[2] : std::string("0")));
    SelfSetActive(cell->Find("Effect"), row->Type == kVideoType);
  }
  RefreshUI();
}

void AdSignRewardView::RefreshUI() {
  if (!_currentData) return;
  const bool open = Injected<AdSignRewardDataModule>()->IsCanReceive();
  const bool video = _currentData->Type == kVideoType;
  SelfSetActive(Find("rewardBtn/root/adIcon"), video);
  const Handle<Node> text = Find("rewardBtn/root/receiveText");
  if (open) {
    // One text node serves as both label and countdown. The timer id goes to 0 before the label is
    // written; when today's sign-in is taken, the node counts down to the daily reset instead.
    AddTimerComponent(text, 0);
    SetTips(text->Get<Text>(), video ? "Advertising_Checkin_video" : "Advertising_Checkin_free");
  } else {
    AddTimerComponent(text, Injected<ZeroRefreshDataModule>()->ZeroTimerID());
  }
  SetGray(Find<Button>("rewardBtn"), !open, true);
  adSignRedRefresh();
}

void AdSignRewardView::adSignRedRefresh() {
  SelfSetActive(Find("Red_Node__"), Injected<AdSignRewardDataModule>()->IsCanReceive());
}

void AdSignRewardView::OnRewardBtn() {
  // Tests the same condition that greys the button, so a tap that still gets through posts
  // nothing.
  if (!_currentData || !Injected<AdSignRewardDataModule>()->IsCanReceive()) return;
  PlayNormalUIBtnSound();
  if (_currentData->Type != kVideoType) return RequestReward(false);
  // For the video row the request is posted only from the success callback; the free row has
  // posted above without an ad.
  AdManager::TriggerAD({.successCb = {this, [this] { RequestReward(true); }}});
}

// The reply comes back to handleEvent under this request's own id, which onOpen has bound.
void AdSignRewardView::RequestReward(bool isAd) {
  protos::TryDailyAdSign_C request;
  request.type = isAd ? 2 : 1;
  NetManager::Post(request);
}

void AdSignRewardView::handleEvent(const EventObject& event) {
  if (event.Is(protos::TryDailyAdSign_C::kId)) {
    // Refreshed on success and refusal alike, since the button must match the module's state
    // either way.
    RefreshUI();
    // A refused sign-in (today's is taken) gave nothing, so nothing flies.
    const bool signedIn =
        event.Data<NetResponsePackage>().GetData<protos::TryDailyAdSign_S>() != nullptr;
    // What flies is the RewardsNow of the row on show when the reply arrives, not a list taken
    // from the reply.
    if (signedIn && _currentData)
      DropHelper::DropSync(DropSetting(CovertToMultAssets(_currentData->RewardsNow)));
    return;
  }
  RefreshUI();
}

void AdSignRewardView::AdVIPBtnHandler() {
  PlayNormalUIBtnSound();
  // Hands the hub the same key that AdGiftAndSignView::onOpen tests for its VIP tab.
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::ADGiftView,
                                         .uiData = std::string(kVipView)});
}

void AdSignRewardView::onCloseHandler() {
  PlayNormalUIBtnSound();
  CloseWithTheHub();
}

void AdSignRewardView::onClose() {
  OnClick("CloseBtn", {});
  // Takes the countdown off the label that RefreshUI may have given it, before the base class
  // closes the page.
  AddTimerComponent(Find("rewardBtn/root/receiveText"), 0);
  BaseDialog::onClose();
}

}  // namespace thornvale
