#pragma once

#include <string>

#include "activities/operating/views/hosted_page.h"
#include "engine/base/ordered_map.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// Five offers behind one frame, with a column of tabs: the activity gift while the gift centre has
// packs, the first-purchase gift, and the blind box and the three- and six-grid offers while they
// run. Each tab opens its page as a view of its own;
// the frame keeps which page is current, also across openings. The back key of a page closes the
// frame with it, as the frame's close button does.
class ActivityCollectionView : public BasePopup, public ITabView, public PageHost {
 public:
  void OnEscape(ITabItem& /*page*/) override { CloseAll(); }
  HostedPageFrame& Pages() override { return _pageFrame; }
  void OnEscape() override { CloseAll(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  // False when that page is up already; otherwise closes the current page and marks the tab.
  bool CommonHandler(const std::string& viewName, const Handle<Button>& button);
  std::string FirstPage(const std::string& asked) const;
  void OpenCenterView(const std::string& viewName);
  void OnTab(const std::string& viewName);
  void RefreshThreeRed();
  void RefreshSixRed();
  void RefreshTabs();
  void CloseAll();

  std::string curopenView;
  HostedPageFrame _pageFrame;
  std::string name;
  OrderedMap<std::string, Handle<Button>> _allViewModuleName;
};

}  // namespace thornvale
