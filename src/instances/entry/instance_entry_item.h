/*
 * Declares the cell that draws one island and answers taps on it. The view fills a cell through
 * SetData and may fill the same cell again with another param, so a cell can outlive the island it
 * shows. Running tweens are held as members, where a later call can reach them. The list side sees
 * the cell through IJumpCell, while the view calls the public methods directly.
 */
#pragma once

#include <map>
#include <string>

#include "instances/entry/instance_entry_param.h"
#include "ui/base_item.h"
#include "ui/lists/jump_cells.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class ActivityInfo;
class InstanceDataModuleImpl;
class TimeLimitDuplicateDataModule;

// One island of the entry view: whether it may be entered and why not, its progress, the
// countdowns of its duplicate, its finish reward, and its go button. The view hands one delay to
// the cells of a page in turn, so that their animations play one after another.
class InstanceEntryItem : public BaseItem, public IJumpCell {
 public:
  // The delay is both input and output: the view starts it at 0 and passes the same variable to
  // each cell in row order, so filling cells out of order would reorder their animations. Both
  // alpha values are 0 when the page is filled without animation.
  void SetData(Ref<InstanceEntryItemParam> param, float alphaBegin, float alphaDelay,
               float godestinationPosX, float& delay);
  // The view sets this after each fill from the number of cells shown: 0.625 for a lone cell, 1
  // for a fuller row.
  void SetCurrentSignScale(float scale);
  // Its size when not selected, whatever size a pooled cell was left at.
  Vec2 UnselectedSize();
  // Called on cells left over when a row has fewer islands than cells. Such a cell stays in its
  // page's list and may be filled again.
  void SetDefault();
  void PlayCheer();
  void RemoveFinishRewardBean();
  void OnLuckyOarActivityOver();
  void OnLotteryActivityOver();
  // False until the first SetData, while _param is still null.
  bool IsEquals(int instanceId) const { return _param && _param->Id() == instanceId; }
  void PlayComplete();
  // Hands a finished island's waiting chest to the view, once its bar is full.
  void PlayReward();
  // Public because the view also calls it, two seconds after a fill, as if the player had tapped
  // the chest.
  void OnRewardBtnClick();
  void OnLuckOarBtnClick();
  Handle<Node> Btn() const { return _btn; }
  Handle<Node> rewardBtn() const { return _rewardBtn; }
  Handle<Node> luckyOarBtn() const { return _luckyOarBtn; }
  Handle<Node> LotteryBtn() const { return _lotteryBtn; }
  static bool isHasLuckyOre(const Instance_Data& instanceData);
  static bool isHasLottery(const Instance_Data& instanceData);

  Handle<Node> GetRoot() override { return _root; }
  Handle<Node> GetShadow() override { return _shadow; }
  void SelectHandler(bool isSelect) override;
  // Follows isOpen, so a cell that is not open refuses selection.
  bool IsCanSelect() override { return isOpen; }
  void UnSelectHandler();
  // ClearPages also calls this directly, before it destroys the page nodes.
  void OnDisable() override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FindParts();
  void BindButtons();
  void RecordColors();
  void ShowNameAndLooks(const Instance_Data& row);
  void ShowSideMarkers(const Instance_Data& row);
  bool FindActivity(const Instance_Data& row);
  void ShowWhereThePlayerIs(const Instance_Data& row);
  void LetTheLockTakeTaps(bool takes);
  void ShowClosing();
  void ResetAnimations();
  void ShowFinishState(float& delay);
  void ShowFinishReward(const Instance_Data& row);
  void ShowTheWayIntoAFinishedIsland();

  void ChooseCountdown();
  // The last argument is a member function without parameters, so handlers such as
  // OnActivityEndTime fit it.
  void Count(int seconds, std::optional<Color> color, void (InstanceEntryItem::*then)());
  void CloseCountdown();
  void OnActivityStartTime();
  void OnActivityEndTime();
  void OnDeleteEndTime();
  void OnActivityDealyEndTime();
  void ShrinkAway();

  void SetSlider(float delay);
  void DoSlider(int preValue, int curValue, float delay);

  void SetIconColor(Color color);
  void LitPath(bool lit);
  void Unlock();
  void Lock();
  void Complete();
  void PlayLock();
  void PlayLock2();
  void PlayUnlock(float& delay);
  // Unlike the public overload, this one takes the page's running delay by reference, as
  // PlayUnlock does.
  void PlayComplete(float& delay, bool wait);
  float ClipLength(const Handle<engine::Animator>& animator, const std::string& clip) const;
  void Play(const Handle<engine::Animator>& animator, const std::string& clip) const;
  void CancelDelays();

  void OnBtnClick();
  void OnCompBtnClick() { OnBtnClick(); }
  void EnterInstance();
  void OnDisBtnClick();
  void payDelayBtnHandler();
  void OpenRewardTips(Handle<Node> anchor, bool downward);

  Ref<TimeLimitDuplicateDataModule> dataModule() const;
  Ref<InstanceDataModuleImpl> InstanceService() const;

  bool _isInit = false;
  Ref<InstanceEntryItemParam> _param;
  Vec2 _selfSizeDate{}, _selfSeleceSize{};
  int activityTimerId = -10000;
  Color _runingTimeTextColor{1, 1, 1, 1};
  Color _waitingTimeTextColor{};
  bool isOpen = false;
  bool isCompleted = false;
  std::string describe;
  Ref<ActivityInfo> _activityInfo;
  Ref<engine::Tween> endtween;

  Handle<Node> _root, _icon, _badge, _bg, _name, _btn, _btnText, _disBtn, _disText, _lock,
      _unlocking, _activities, _tileText, _activityTimer, _activityTimerText, _posUp, _posDown,
      _closeSign, _closeText, _pathP, _pathed, _sign, _activityItem, _selectImg, _shadow,
      _delayRoot, _payDelayBtn, _rewardBtn, _rewardBtn_BuffGain, _luckyOarBtn, _lotteryBtn,
      _current, _ribbons, _godestination, _unlineImage, _doneBtn;
  std::vector<Handle<Node>> _onlineImages;
  Handle<engine::Animator> _lockAnimator, _unlockAnimator, _unlineAnimator;
  Handle<engine::Slider> _taskSlider;
  Handle<Node> _sliderBg, _sliderImages;
  Vec3 _sliderPosition{};
  Vec2 _sliderSize{};
  Ref<engine::Tween> _sliderTween;
  std::vector<std::pair<Handle<engine::Graphic>, Color>> _colors;
  float _alphaScale = 1;
  bool _alphaDirty = true;
  float _alphaDelay = 0;
  float _scale = 1;
  Ref<engine::Tween> _lockDisposable, _unlockDisposable, _cheerDelay;
};

}  // namespace thornvale
