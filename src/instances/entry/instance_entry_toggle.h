#pragma once

#include <string>

#include "instances/entry/instance_entry_param.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
class Image;
class Text;
class Toggle;
class ToggleGroup;
class Tween;
}  // namespace engine

namespace thornvale {

// The tab of one layer of the entry view: its icon, a mark once its islands are all finished, the
// countdown of a duplicate, and a turn while it is selected.
class InstanceEntryToggle : public BaseItem {
 public:
  using OnChange = Callback<void(Handle<InstanceEntryToggle>)>;

  void Init(Handle<engine::ToggleGroup> toggleGroup, OnChange onChange);
  void SetDate(Ref<InstanceEntryLayer> layer);
  Ref<InstanceEntryLayer> layer() const { return _layer; }
  // True when its layer holds the island; with force it is selected even when it does not.
  bool Select(int instanceId, bool force);
  void Select();
  // The deselection; turning on does nothing here.
  void Select(bool value);
  static bool IsGroupPassed(int instanceId);
  void PlayState(const std::string& stateName);
  void StopState();
  void OpenTimer(float seconds);
  void CloseTimer();
  void CloseActivityTimer();
  void KillSelectTweens();
  bool IsOn() const;

  void OnDisable() override;

 protected:
  void OnDestroy() override;

 private:
  void FindParts();
  void ShowCountdown(bool passed);
  void Quiet();

  Ref<InstanceEntryLayer> _layer;
  Ref<InstanceEntryItemParam> _param;
  OnChange _onChange;
  Handle<engine::Animator> _animator;
  Handle<engine::Toggle> _toggle;
  Handle<engine::Image> _iconImg;
  Handle<engine::Text> _titleTxt;
  Handle<engine::Text> _timerTxt;
  Handle<Node> _FinishImage, _IconImageBg, AdventureInstanceBtnText;
  int _timerId = 0;
  int _activityTimerId = 0;
  int _stateGeneration = 0;
  Ref<engine::Tween> _stateDelay;  // The wait before the state plays.
  Ref<engine::Tween> _iconSizeTween, _iconPosTween, _finishSizeTween, _finishPosTween,
      _timerPosTween;
  bool _found = false;
};

// The tab that stands in for the duplicates before they are introduced.
class InstanceEntryToggleClosed : public BaseItem {
 public:
  Ref<InstanceEntryLayer> layer() const { return _layer; }

  void OnDisable() override;

 private:
  Ref<InstanceEntryLayer> _layer;
  int _activityTimerId = 0;
};

}  // namespace thornvale
