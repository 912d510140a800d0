/*
 * Runs a popup with a column of five tabs, where a tap on a tab closes the current page and opens
 * another inside the frame. InitUI builds the table from page name to tab button, which onOpen,
 * the taps and CloseAll then read. Both ways in go through CommonHandler, which closes and marks,
 * and then OpenCenterView, which records the page in curopenView and hands it to the hosted frame.
 * That order matters, as CommonHandler still needs the old name in curopenView.
 */
#include "activities/collection/views/activity_collection_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/blind_box_activity.h"
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/operating/views/hosted_page.h"
#include "tables/AssetsUtil.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kActivityGift[] = "ActivityGiftView";
constexpr char kIceGift[] = "IceGiftNewView";
constexpr char kBlindBox[] = "BlindBoxActivityView";
constexpr char kThreeGrid[] = "ThreegridactivityView";
constexpr char kSixGrid[] = "SixgridactivityView";

// A page whose feature is not built yet opens nothing. A page opens without a veil of its own,
// which would cover the tabs beside it.
Ref<BaseUIView> OpenPage(const std::string& key) {
  const auto row = AssetsUtil_Ui::Get(key);
  if (!row || row->Path == "ClosedFeature") return nullptr;
  return OpenSubView(key);
}

bool GiftCentreHasPacks() { return Injected<ActivityGiftModule>()->IsOpen(0); }

// With red at 3 the node shows and the text reads 3; at 0 the node is hidden though the text is
// still written. Without a text the node is switched all the same.
void ShowRed(const Handle<Node>& node, const Handle<Text>& count, int red) {
  SelfSetActive(node, red > 0);
  if (count) count->SetText(std::to_string(red));
}

}  // namespace

void ActivityCollectionView::InitUI() {
  OnClick("CloseBtn", {this, &ActivityCollectionView::CloseAll});
  _allViewModuleName.clear();
  for (const auto& [key, tab] : {std::pair{kActivityGift, "ActivityGiftBtn"},
                                 {kIceGift, "IceGiftNewBtn"},
                                 {kBlindBox, "BlindBoxActivityBtn"},
                                 {kThreeGrid, "TreegridBtn"},
                                 {kSixGrid, "SixgridBtn"}}) {
    // The loop's key is gone when the button is tapped, so the handler holds a string copy of its
    // own.
    const std::string page = key;
    _allViewModuleName[page] = Find<Button>(tab);
    OnClick(tab, {this, [this, page] { OnTab(page); }});
  }
}

void ActivityCollectionView::onOpen(const Payload& arg) {
  RefreshTabs();
  if (arg.Is<std::string>()) name = arg.Get<std::string>();
  // FirstPage returns a key that InitUI has put in the table, so the lookup on the next line can
  // be dereferenced.
  const std::string page = FirstPage(arg.Is<std::string>() ? name : std::string(kActivityGift));
  // The empty name skips the test for a page that is already up and differs from a kept
  // curopenView, so the page of an earlier opening is closed even when the same one is asked for
  // again.
  CommonHandler("", *_allViewModuleName.Find(page));
  OpenCenterView(page);
  RefreshThreeRed();
  RefreshSixRed();
  SelfSetActive(Find("TaskRoot"), false);
  for (const EventId id : {LocalMessageType::RefreshThreeRedEvent,
                           LocalMessageType::RefreshSixRedEvent, LocalMessageType::RefreshIcon}) {
    BindEvent(id);
  }
}

// A page that the frame does not hold opens the first-purchase gift, which always has a page; so
// does the gift centre while it has no packs, as it would close at once and leave the frame empty.
std::string ActivityCollectionView::FirstPage(const std::string& asked) const {
  if (!_allViewModuleName.Find(asked)) return kIceGift;
  if (asked == kActivityGift && !GiftCentreHasPacks()) return kIceGift;
  return asked;
}

void ActivityCollectionView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case RefreshThreeRedEvent:
      RefreshThreeRed();
      break;
    case RefreshSixRedEvent:
      RefreshSixRed();
      break;
    case RefreshIcon:
      SelfSetActive(Find("BlindBoxActivityBtn"), true);
      break;
    default:
      break;
  }
}

bool ActivityCollectionView::CommonHandler(const std::string& viewName,
                                           const Handle<Button>& button) {
  // The page kept from an earlier opening, or one that closed itself, is not up.
  if (!viewName.empty() && curopenView == viewName && Game::UI()->IsOpened(viewName)) return false;
  if (!curopenView.empty() && curopenView != viewName) CloseView(curopenView);
  for (const auto& [key, tab] : _allViewModuleName) {
    if (tab) SelfSetActive(tab->GetNode()->Find("selectEffect"), false);
  }
  if (button) SelfSetActive(button->GetNode()->Find("selectEffect"), true);
  return true;
}

void ActivityCollectionView::OpenCenterView(const std::string& viewName) {
  curopenView = viewName;
  const auto page = OpenPage(viewName);
  if (!page) return;
  _pageFrame.Show(*this, page, Find("PageRoot"), Find("PageRoom"));
}

void ActivityCollectionView::OnTab(const std::string& viewName) {
  if (CommonHandler(viewName, *_allViewModuleName.Find(viewName))) OpenCenterView(viewName);
}

void ActivityCollectionView::RefreshThreeRed() {
  ShowRed(Find("Three_Red_Node__"), Find<Text>("threeNum"),
          Injected<ThreegridactivityModule>()->GetRedNum(""));
}

void ActivityCollectionView::RefreshSixRed() {
  ShowRed(Find("Six_Red_Node__"), Find<Text>("sixNum"),
          Injected<SixgridactivityModule>()->GetRedNum(""));
}

// The first-purchase tab is not touched here, which fits FirstPage, whose fallback it is: that
// page depends on no condition.
void ActivityCollectionView::RefreshTabs() {
  SelfSetActive(Find("ActivityGiftBtn"), GiftCentreHasPacks());
  SelfSetActive(Find("BlindBoxActivityBtn"), Injected<IBlindBoxActivityImp>()->IsShow());
  SelfSetActive(Find("TreegridBtn"), Injected<ThreegridactivityModule>()->IsShow());
  SelfSetActive(Find("SixgridBtn"), Injected<SixgridactivityModule>()->IsShow());
}

// Asks about every page in the table, not just curopenView, and closes the open ones before the
// frame that holds them.
void ActivityCollectionView::CloseAll() {
  for (const auto& [key, tab] : _allViewModuleName) {
    if (Game::UI()->IsOpened(key)) CloseView(key);
  }
  CloseView();
}

// The hosted frame is put back before the base class closes, and the next entry popup is asked for
// last, when this one is done.
void ActivityCollectionView::onClose() {
  _pageFrame.Restore();
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
