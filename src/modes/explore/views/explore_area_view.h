#pragma once

#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class ExploreAreaStream;

// One area's marker on a chapter's map: locked, or reached with the events that wait in it.
class ExploreArea : public Component {
 public:
  void Init(bool isLock, int areaId, int eventCount, Callback<void(int)> callBack);
  void Dispose();
  Handle<Node> RunningRoot() const { return _runningRoot; }

 private:
  void OnBtnClicked();

  Handle<Button> _btn;
  Handle<Node> _lockRoot;
  Handle<Node> _unLockRoot;
  Handle<Node> _haveEventRoot;
  Handle<Node> _noneEventRoot;
  Handle<Text> _eventNum;
  Handle<Node> _runningRoot;
  Callback<void(int)> _callBack;
  int _areaId = 0;
};

// The running expedition's map: the areas reached with their waiting events, the current one
// marked, the time left, and the button that ends the expedition and goes home. It stands among
// the popups, over the expedition's own view that opens it.
class ExploreAreaView : public BasePopup {
 public:
  static constexpr char AREA_ROOT_PATH[] = "Prefab/UI/Explore/ExploreAreaViewAreas/AreaRoot{0}";

  // The events won in the area and not used yet.
  static int EventCount(const ExploreAreaStream& area);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void InitArea();
  void SetTime(int seconds);
  Task<> Update();
  void OnAreaBtnClicked(int areaId);
  Task<> OnBtnClicked();
  Task<> EndAndGoHome();

  Handle<Node> _areaRoot;
  Handle<Button> _closeBtn;
  Handle<Button> _completedExploreBtn;
  Handle<Node> _runningIcon;
  Handle<Text> _timeLang;
  Handle<Text> _timeValue;
  std::vector<Handle<ExploreArea>> _areas;
  Handle<Node> _areaEntity;
  int _time = -1;
};

}  // namespace thornvale
