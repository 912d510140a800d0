#pragma once

#include <string>
#include <vector>

#include "activities/operating/operating_center_view_data.h"
#include "activities/operating/views/hosted_page.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
}

namespace thornvale {

class RedNode;

// The account's eight-day tasks, the activities' daily tasks and a sign-in calendar behind one
// frame, with a column of tabs. Each tab opens its page as a view of its own, placed inside the
// frame; the frame keeps which page is current. The daily and sign tabs show while the hub offers
// them, and the first page is the one named by the argument, or else the one whose red dot shows.
class TaskSignCollectionView : public BasePopup, public ITabView, public PageHost {
 public:
  void OnEscape(ITabItem& /*item*/) override { OnEscape(); }
  HostedPageFrame& Pages() override { return _pageFrame; }
  // A page that finishes something first, as a claim of the calendar's day, closes the frame
  // itself once done.
  void OnEscape() override;
  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  static Payload PageArgument(const Payload& arg);
  bool InitEightDayTab();
  void InitHubTabs();
  void WatchTabRed(const Ref<OperatingCenter_Data>& row, const char* button,
                   OperatingItemType kind);
  void CountDownToTheDailyReset(const char* button);
  void OnTabRed(const RedNode& node, const char* button, OperatingItemType kind);
  bool OpenFirstPage(const Payload& arg);
  void BindCloseButton(float delay);

  void SignBtnHandler();
  void SignTyroBtnHandler();
  void OpenSignPage(OperatingItemType kind);
  void DailyTaskBtnHandler();
  void EightDayBtnHandler();
  void OpenCenterView(OperatingItemType item, int param, const Payload& data);
  void PlacePage(const Ref<BaseUIView>& page);
  // False when that page is up already; otherwise closes the current page and marks the tab.
  bool CommonHandler(const std::string& viewName, const Handle<Button>& button);

  std::string curopenView;
  HostedPageFrame _pageFrame;
  Ref<OperatingCenter_Data> dailytaskData, signTyrotaskData;
  bool _hasPointFES = false;
  std::vector<std::string> redtypelist;
  bool _eightDayRed = false;
  OperatingItemType _redChosen = OperatingItemType::None;
  int _closeTimer = 0;
};

}  // namespace thornvale
