#pragma once

#include <map>

#include "activities/operating/operating_center.h"
#include "activities/operating/views/hosted_page.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class RedNode;

// A tab of the hub: its entry's icon and name, and the badge of the entry's red path.
class OperatingBtn : public BaseItem {
 public:
  using Action = Callback<void(OperatingItemType, int)>;

  // Whether the entry has a red count above 0.
  bool SetData(const IOperatingCenterImp::Entry& data, Action action);
  void SetBtnClick(bool isFirst);
  void SetBtnUnChoose();
  void SetHideRoot(bool isShow);
  void Dispose();
  bool IsChosen() const { return _isChoose; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Fill(const IOperatingCenterImp::Entry& data, Action action);
  bool Blocked(bool isFirst) const;
  void OnBtnClickFun(bool isFirst);
  void ShowRed(const RedNode& node);
  // Hides the badge of an entry that counts nothing; a tab without a badge says so.
  void HideBadge();

  Ref<OperatingCenter_Data> _tableData;
  OperatingItemType _itemType = OperatingItemType::None;
  bool _isChoose = false;
  Action _action;
  std::string saveRedConst, saveSid;
  int _redCount = 0;
};

// The hub: a column of tabs, one for each open entry of one page, and the chosen entry's own view
// beside them.
class OperatingCenterView : public BasePopup, public ITabView, public PageHost {
 public:
  void OnEscape(ITabItem& item) override { OnEscape(); }
  HostedPageFrame& Pages() override { return _pageFrame; }
  void OnEscape() override;
  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  using Entries = std::vector<IOperatingCenterImp::Entry>;

  std::optional<Entries> EntriesToShow(const Payload& arg);
  void RefreshUI(const Entries& list);
  void PopIn(const Handle<Node>& tab, size_t index);
  void ShowTab(const Handle<Node>& tab);
  void FitTabColumn();
  void OnBtnClick(OperatingItemType item, int param);
  void OpenCenterView(OperatingItemType item, int param, const Payload& data);
  void PlaceEntryView(const Ref<BaseUIView>& page);
  void CloseEntryView();
  bool IsBusying() const;
  void OnCloseButton();
  void PointFES(int type);

  Injected<IOperatingCenterImp> _center;
  std::map<OperatingItemType, Handle<OperatingBtn>> _operatingBtnDic;
  OperatingItemType _curOperatingType = OperatingItemType::None;
  Ref<OperatingCenter_Data> _tableData;
  OperatingItemType _initType = OperatingItemType::None;
  Payload opendata;
  HostedPageFrame _pageFrame;
  bool _hasPointFES = false;
};

}  // namespace thornvale
