#pragma once

#include "engine/base/task.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace thornvale {

class TimeLimitActivityGroupPanel;
class TimeLimitAwardEnScroll;
class TimeLimitRankEnScroll;
class TimeLimitRankItem;

// The Scura activity's tabbed window, opened only where a jump text names it: the board of orders
// to take, give up, work on and re-set, the group's award list with its boxes, and the total
// ranking, under the score's stage bar.
class TimeLimitActivityView : public BasePopup {
 public:
  // Switches tabs as a tab would, without its sound.
  void openRefreshUI(int index, bool isOn);
  void RefreshOrderList(int type);
  void RefreshAward();
  Handle<Node> GetMyScoreTransform() const { return Find("RankValue"); }
  Handle<Node> GetRootTransform() const { return gameobject; }
  void SetActivityShowing() { CloseView(); }
  void OnItemToggleChange(const Ref<protos::QuenloLibraryTaskBean>& order);
  // A reward in its short form; the order's row is not read.
  static void CheckTaskTypeConfig(int primaryKey, Handle<engine::Text> text, int num);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void AttachListeners();
  void TabSwitch(int index, bool isOn, bool playSound);
  void ActivityTimeReset();
  void ActivityStart();
  void UpdateAwardRed();
  void RankRefresh();
  Task<> OrderRefresh();
  void RebuildBoard();
  void ChooseDefault();
  void ShowTotal(int total);
  Task<> ScrollBoard(bool top);
  void ShowDescription(const protos::QuenloLibraryTaskBean& order);
  void ShowDetail(const protos::QuenloLibraryTaskBean& order);
  void RestartDeadline(const protos::QuenloLibraryTaskBean& order);
  void Take();
  void Go();
  void GiveUp();
  void Reset();
  void OnGroup(const EventObject& event);
  void OnRanking(const EventObject& event);
  void OnBoard(const EventObject& event);
  void OnTaken(const EventObject& event);
  void OnOrderReply(const EventObject& event);
  void OnHandedIn(const EventObject& event);
  void OnReset(const EventObject& event);
  void OnBox(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void ShowPanel();

  int curTogIndex = -1;
  Ref<protos::QuenloLibraryTaskBean> _curChooseBean;
  Ref<LimitTimeActivity_LimitTime> localLimitData;
  int _curReceiveTimeID = 0;
  Handle<engine::Toggle> _orderTog, _awardTog, _rankTog;
  Handle<engine::ToggleGroup> _orderGroup;
  Handle<TimeLimitActivityGroupPanel> _panel;
  Handle<TimeLimitAwardEnScroll> _award;
  Handle<TimeLimitRankEnScroll> _rank;
  Handle<TimeLimitRankItem> _mineRank;
};

}  // namespace thornvale
