#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BossBattlePlayerController;
class Report;

// A hero of the team at the foot of the boss battle: its face and a slider of its hit points.
class BossBattleView_HpItemScript : public BaseItem {
 public:
  void Setdata(Handle<BossBattlePlayerController> fighter);
  void UpdateHp();
  void AvatarDeath();
  void Clear();
  void UpdateMp() {}
  void handleEvent(const EventObject& event) override;

 private:
  Handle<Image> iconImage;
  Handle<Slider> hpSlider;
  Handle<BossBattlePlayerController> bossplayercontroller;
};

// The boss battle's own screen: the boss's bar, the heroes' sliders, the speed, skip and settings.
// While it is open it owns the game's speed.
class BossBattleView : public BaseDialog {
 public:
  static constexpr char Battle_Speed_Key[] = "Battle_Speed_Key";

  void CreateSameHpItem();
  void SetReport(Ref<Report> value) { report = std::move(value); }
  // The sweep between two levels of one building; `gone` runs once it has swept out.
  void CutSceneAnim(Callback<> gone = {});
  // The way out, for a battle that cannot be settled.
  void ShowQuit();
  bool isLockBtn() const { return _isLockBtn; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void SetProgress(float cur, float max);
  Task<> ForceSpeed();
  void SetButtonsInteractable(bool interactable);
  void ShowSpeed();
  void OnSettingBtnClick();
  void OnSpeedBtnClick();
  void OnSkipBtnClick();
  void HideSettingPanel();
  void OnSoundBtnClick();
  void OnAudioBtnClick();
  void OnQuitBtnClick();
  void Leave();
  void StopSpeed();

  Handle<Slider> progress;
  Handle<Slider> BossSliderMiddle;
  Handle<Image> BossHeadIcon;
  Handle<Node> sameContent;
  Handle<Node> CutSceneImage;
  int BossID = 0;
  bool _isLockBtn = false;
  int curSpeed = 3;
  bool pauseFlag = false;
  Ref<Report> report;
  Routines _speedRoutine;
};

}  // namespace thornvale
