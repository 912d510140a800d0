/*
 * Declares the ranking center popup and its tabs. A tab holds one ranking row and reports its
 * selection through the action given in SetData; the view owns the tabs, keeps at most one of them
 * on and docks that row's view. Tabs know nothing of the docking: the view handles it in
 * OnTabClick and OpenCenterView.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/operating/views/hosted_page.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IRankingCenterModule;
class IRankingCenterTab;

// A tab of the ranking center, one per shown ranking row.
class IRankingCenterTab {
 public:
  using Action = Callback<void(IRankingCenterTab&)>;

  virtual ~IRankingCenterTab() = default;
  virtual Ref<Champion_Ranking> championData() const = 0;
  virtual Ref<LimitTimeActivity_LimitTime> activityData() const = 0;
  virtual bool isOn() const = 0;
  virtual bool SetData(Ref<Champion_Ranking> data, Action action) = 0;
  virtual void OnSelect() = 0;
  virtual void UnSelect() = 0;
};

class RankingCenterTab : public BaseItem, public IRankingCenterTab {
 public:
  Ref<Champion_Ranking> championData() const override { return _championData; }
  Ref<LimitTimeActivity_LimitTime> activityData() const override { return _activityData; }
  bool isOn() const override { return _isOn; }
  bool SetData(Ref<Champion_Ranking> data, Action action) override;
  void OnSelect() override;
  void UnSelect() override;
  void SetHideRoot(bool isShow);
  void OnBtnClick(bool isFirst);
  void Dispose() {}

 protected:
  void Awake() override;

 private:
  Ref<Champion_Ranking> _championData;
  Ref<LimitTimeActivity_LimitTime> _activityData;
  Action _selectAction;
  bool _isOn = false;
};

// The championship rankings behind one column of tabs: the chosen tab's own view is docked
// beside them, without its close button.
class RankingCenterView : public BasePopup, public ITabView {
 public:
  static constexpr char kKey[] = "RankingCenterView";
  static constexpr char tabPath[] = "Prefab/UI/RankingCenterView/RankingCenterTab";

  void OnEscape(ITabItem& item) override;
  void OnEscape() override;
  // Serves as the action of the tabs, so it runs for a player's tap and for a selection made
  // through OnSelect.
  void OnTabClick(IRankingCenterTab& tab);
  void OpenCenterView(int type);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnRegEvent() override;
  void onClose() override;

 private:
  void ChooseType(const Payload& arg);
  void RefreshUI();
  void ClearTabs();
  void CloseDocked();
  void Undock(const std::string& key);
  Ref<Champion_Ranking> RowOf(int type) const;

  Injected<IRankingCenterModule> rankingImpl;
  // Filled in InitUI; its order is the order in which tabs are added.
  std::vector<Ref<Champion_Ranking>> _uiList;
  // Keyed by the row's Type, and without the rows whose display order is 0.
  std::map<int, Handle<RankingCenterTab>> _tabDict;
  // 0 stands for no choice yet, and RefreshUI then takes the first row's type.
  int _currentType = 0;
  // The row whose uikey is docked; null when no row has the wanted type, and nothing is docked
  // then.
  Ref<Champion_Ranking> _currentData;
  Handle<Node> _dockedFrom;  // The layer of the docked view.
  // Holds what docking hid of the page's frame until Undock or onClose restores it.
  HostedPageFrame _pageFrame;
};

}  // namespace thornvale
