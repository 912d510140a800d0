/*
 * Runs the screen of a boss battle: the boss's bar, a row of heroes' sliders, and the speed, skip
 * and settings buttons. Hit points arrive as events; each hero item reacts to its own fighter,
 * while the view handles the boss, the start of the battle and the button lock. The speed and
 * settings buttons change just curSpeed and pauseFlag, which ForceSpeed turns into the engine's
 * time scale on each frame. Closing, skipping and quitting go through StopSpeed, which ends that
 * routine and puts the scale back to 1.
 */
#include "battle/views/boss_battle_view.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/skill_manager.h"
#include "battle/skills/skill_animation_controller.h"
#include "config/common_cfg.h"
#include "core/client_state.h"
#include "core/game_app.h"
#include "core/goto_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/device/preferences.h"
#include "heroes/player_data.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service.h"
#include "tables/Common.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char sameitemPath[] = "Prefab/UI/Battle/BossBattleView/BossBattleView_sameHpIcon";
constexpr char kCardIcon[] = "Atlas/CardIcon%CardIcon.";
constexpr int kSkipLevelRow = 337;
constexpr float kLowestShown = 0.1f;
constexpr float kTrailSeconds = 0.6f;
constexpr float kSliderSeconds = 0.4f;
constexpr float kCutSceneX = 2300;
constexpr float kQuitDelay = 0.3f;

// Gives null when there is no battle controller, so callers check the result before using it.
Ref<GameBattleBoss_DataInfo> BossData() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mBossDataInfo : nullptr;
}

Ref<ISoundService> Sounds() { return GameApp::Resolve<ISoundService>(); }

}  // namespace

// The parts are looked up once, so an item can be handed another fighter. The full slider, the
// coloured icon and the visible bar undo an earlier AvatarDeath. The fighter must not be null, as
// its icon is read at once.
void BossBattleView_HpItemScript::Setdata(Handle<BossBattlePlayerController> fighter) {
  if (!iconImage) iconImage = Find<Image>("bgImage/iconImage");
  if (!hpSlider) hpSlider = Find<Slider>("hpSlider");
  BindEvent(LocalMessageType::OnRolelHpChange);
  hpSlider->SetValueSilently(1);
  bossplayercontroller = fighter;
  LoadSprite(iconImage, kCardIcon + fighter->m_playerData->m_icon);
  SetSaturationMaterial(iconImage, false);
  SelfSetActive(hpSlider->GetNode(), true);
}

void BossBattleView_HpItemScript::handleEvent(const EventObject& event) {
  // The event may concern another hero of the row, so each item compares the fighter it carries
  // with its own.
  if (event.m_eventData.As<BossBattlePlayerController>() == bossplayercontroller) UpdateHp();
}

void BossBattleView_HpItemScript::UpdateHp() {
  const auto& stats = bossplayercontroller->m_playerData;
  float ratio = stats->m_max_hp > 0 ? stats->m_cur_hp / stats->m_max_hp : 0;
  // A living hero keeps a visible stub: 30 of 1000 is 0.03 and shows as 0.1. Exactly 0 is left
  // alone, because the test for death below depends on it.
  if (ratio > 0 && ratio < kLowestShown) ratio = kLowestShown;
  TweenValue(
      hpSlider->Value(), ratio, kSliderSeconds,
      {hpSlider.get(), [slider = hpSlider](float value) { slider->SetValueSilently(value); }});
  // At 0, or with a maximum of 0, the hero turns grey and the item stops listening; later changes
  // are ignored until Setdata binds the event again.
  if (ratio > 0) return;
  AvatarDeath();
  Clear();
}

void BossBattleView_HpItemScript::AvatarDeath() {
  SetSaturationMaterial(iconImage, true);
  SelfSetActive(hpSlider->GetNode(), false);
}

void BossBattleView_HpItemScript::Clear() { UnBindEvent(LocalMessageType::OnRolelHpChange); }

void BossBattleView::InitUI() {
  CutSceneImage = Find("CutSceneImage");
  OnClick("setting", {this, &BossBattleView::OnSettingBtnClick});
  OnClick("speed", {this, &BossBattleView::OnSpeedBtnClick});
  OnClick("skip", {this, &BossBattleView::OnSkipBtnClick});
  OnClick("settingPanel", {this, &BossBattleView::HideSettingPanel});
  OnClick("SoundBtn", {this, &BossBattleView::OnSoundBtnClick});
  OnClick("AudioBtn", {this, &BossBattleView::OnAudioBtnClick});
  OnClick("quit", {this, &BossBattleView::OnQuitBtnClick});
  OnClick("continue", {this, &BossBattleView::HideSettingPanel});
  SelfSetActive(Find("quit"), false);
}

void BossBattleView::onOpen(const Payload&) {
  _isLockBtn = false;
  BindEvent(LocalMessageType::OnBossBattleStart);
  BindEvent(LocalMessageType::OnBossHpChange);
  BindEvent(LocalMessageType::LockBattleView);
  progress = Find<Slider>("BossSlider");
  BossSliderMiddle = Find<Slider>("BossSliderMiddle");
  BossHeadIcon = Find<Image>("BossHeadIcon");
  sameContent = Find("sameContent");
  progress->SetRange(0, 1);
  CreateSameHpItem();
  BossID = 0;
  if (const auto data = BossData()) {
    // The loop does not stop at the first boss: with several in the list, the last one gives the
    // ID, the icon and the bar.
    for (const auto& fighter : data->OthergameObjects) {
      if (!fighter || !BossBattleUtil::IsBoss(fighter->Cid)) continue;
      BossID = fighter->Cid;
      LoadSprite(BossHeadIcon,
                 GameApp::Resolve<BattleBossSelectedDataModule>()->GetIcon4Role(BossID));
      // SetProgress moves the trail from wherever it stands, so it is put at 1 first and does not
      // slide up from the last battle's end.
      BossSliderMiddle->SetValueSilently(1);
      SetProgress(fighter->m_playerData->m_max_hp, fighter->m_playerData->m_max_hp);
    }
  }
  // BossID is still 0 when no boss was found, and the bar is then hidden.
  SelfSetActive(Find("BossBar"), BossID > 0);
  // ForceSpeed waits a frame before its first write, so it can start ahead of the lines that set
  // pauseFlag and curSpeed.
  _speedRoutine.Start(ForceSpeed());
  // The buttons wake with OnBossBattleStart, or with ShowQuit if the battle has to be abandoned.
  SetButtonsInteractable(false);
  pauseFlag = false;
  curSpeed = Preferences::HasKey(Battle_Speed_Key)
                 ? BattleConfig::SetCurrentSpeed(Preferences::GetInt(Battle_Speed_Key))
                 : BattleConfig::DefaultSpeed();
  Preferences::SetInt(Battle_Speed_Key, curSpeed);
  ShowSpeed();
  HideSettingPanel();
  SelfSetActive(Find("setting"), !Game::Guide()->HasGoingGuide());
  SelfSetActive(CutSceneImage, false);
}

void BossBattleView::CreateSameHpItem() {
  // Items drop their event binding before their nodes are destroyed, inactive ones included, so
  // that no removed item is left listening.
  for (const auto& item :
       sameContent->GetAllInChildren<BossBattleView_HpItemScript>(Include::Inactive))
    item->Clear();
  sameContent->DestroyChildren();
  const auto data = BossData();
  if (!data) return;
  for (const auto& fighter : data->MygameObjects) {
    if (!fighter) continue;
    const auto item = Injected<IResourcesService>()
                          ->SpawnAsset(sameitemPath, sameContent)
                          ->GetOrAdd<BossBattleView_HpItemScript>();
    item->GetNode()->SetLocalScale(Vec3(1));
    item->Setdata(fighter);
  }
}

// Writes the scale again on every frame, so a value set elsewhere lasts until the next one at
// most. The loop has no end of its own; StopSpeed stops it.
Task<> BossBattleView::ForceSpeed() {
  for (;;) {
    co_await NextFrame();
    Clock::SetTimeScale(pauseFlag ? 0 : static_cast<float>(curSpeed));
  }
}

void BossBattleView::StopSpeed() {
  // The routine goes first, or its next frame would overwrite the 1. curSpeed is reset without
  // being saved, so the next battle opens at the speed the player last chose.
  _speedRoutine.StopAll();
  curSpeed = 1;
  Clock::SetTimeScale(1);
}

void BossBattleView::SetButtonsInteractable(bool interactable) {
  for (const char* name : {"setting", "speed", "skip"})
    Find<Button>(name)->interactable = interactable;
}

void BossBattleView::ShowSpeed() { SetContent(Find<Text>("speedTxt"), Format("X{0}", curSpeed)); }

void BossBattleView::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::LockBattleView:
      // Only the setting, speed and skip handlers test this lock; it does not change whether the
      // buttons are interactable.
      _isLockBtn = event.m_eventData.GetOr<bool>();
      return;
    case LocalMessageType::OnBossBattleStart:
      return SetButtonsInteractable(true);
    case LocalMessageType::OnBossHpChange:
      // The sender must pass the boss's own controller, as it is not compared with BossID.
      if (const auto boss = event.m_eventData.As<BossBattlePlayerController>())
        SetProgress(boss->m_playerData->m_cur_hp, boss->m_playerData->m_max_hp);
      return;
    default:
      return;
  }
}

// The front bar jumps to the new ratio and the trail follows in 0.6 seconds. The label rounds up,
// so a boss with 0.4 left reads 1 and not 0; 250.2 of 1000 reads 251/1000. A value above the
// maximum fills the bar but is printed as it is.
void BossBattleView::SetProgress(float cur, float max) {
  const float ratio = max > 0 ? std::min(cur / max, 1.0f) : 0;
  progress->SetValueSilently(ratio);
  SetContent(Find<Text>("BossSlider/Text"),
             Format("{0}/{1}", std::max(0, static_cast<int>(std::ceil(cur))),
                    static_cast<int>(std::ceil(max))));
  TweenValue(BossSliderMiddle->Value(), ratio, kTrailSeconds,
             {BossSliderMiddle.get(),
              [trail = BossSliderMiddle](float value) { trail->SetValueSilently(value); }});
}

void BossBattleView::OnSettingBtnClick() {
  if (_isLockBtn) return;
  pauseFlag = true;
  SelfSetActive(Find("soundFlag"), Sounds()->IsMute(SoundGroup::Bgm));
  SelfSetActive(Find("audioFlag"), Sounds()->IsMute(SoundGroup::Sound));
  SelfSetActive(Find("settingPanel"), true);
}

void BossBattleView::OnSpeedBtnClick() {
  if (_isLockBtn) return;
  curSpeed = BattleConfig::NextSpeed();
  ShowSpeed();
  Preferences::SetInt(Battle_Speed_Key, curSpeed);
}

void BossBattleView::OnSkipBtnClick() {
  if (_isLockBtn) return;
  const auto row = Common_items::Get(kSkipLevelRow);
  // A missing row or a value that is no number gives no level, and then nobody is held back. With
  // 12 in the row, level 11 gets the tip and level 12 may skip.
  const std::optional<int> level = row ? TryParseInt(row->value) : std::nullopt;
  if (level && GameApp::Resolve<IUserDataModule>()->GetSelfUser()->Level < *level)
    return Tip::T(Game::Localize("unlock_battbe_level", *level));
  Find<Button>("skip")->interactable = false;
  pauseFlag = false;
  // Time runs at 1 again before the listeners of the skip are called.
  StopSpeed();
  EventSystem::Instance().Dispatch(LocalMessageType::OnBossBattleSkip);
}

void BossBattleView::HideSettingPanel() {
  pauseFlag = false;
  SelfSetActive(Find("settingPanel"), false);
}

void BossBattleView::OnSoundBtnClick() {
  Sounds()->Mute(SoundGroup::Bgm, !Sounds()->IsMute(SoundGroup::Bgm));
  SelfSetActive(Find("soundFlag"), Sounds()->IsMute(SoundGroup::Bgm));
}

void BossBattleView::OnAudioBtnClick() {
  Sounds()->Mute(SoundGroup::Sound, !Sounds()->IsMute(SoundGroup::Sound));
  SelfSetActive(Find("audioFlag"), Sounds()->IsMute(SoundGroup::Sound));
}

// The lock is cleared first because OnSettingBtnClick returns at once while it is set. That call
// also pauses the battle; the quit button, hidden since InitUI, then joins the panel.
void BossBattleView::ShowQuit() {
  _isLockBtn = false;
  SetButtonsInteractable(true);
  OnSettingBtnClick();
  SelfSetActive(Find("quit"), true);
}

void BossBattleView::OnQuitBtnClick() {
  // Confirming clears the skill animations, returns time to 1 and leaves 0.3 seconds later.
  // Refusing hides the panel, which also lifts the pause.
  Tip::P2(Game::Localize("tip_BossBattleView_Desc"),
          {this,
           [this] {
             SkillAnimationController::Instance().ClearAllSkillAnimation();
             pauseFlag = true;
             StopSpeed();
             DelayedCall(kQuitDelay, {this, &BossBattleView::Leave});
           }},
          {this, &BossBattleView::HideSettingPanel}, Game::Localize("15"), "16",
          Game::Localize("tip_BossBattleView_Tile"));
}

void BossBattleView::Leave() {
  const auto data = BossData();
  // An Activity battle names the view to go to before the state changes.
  if (data && data->battlebossType == CConst::BattleBossType::Activity)
    GotoManager::SetViewName(GameFunc::BallDuplicate);
  EventSystem::Instance().Dispatch(LocalMessageType::OnBossBattleEnd);
  const bool home = GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity();
  GameApp::Instance()->activeState(
      home ? ClientState::STATE_BUILDFARM : ClientState::STATE_INSTANCE,
      FarmStateParam::Create(false, false, true));
}

// The image waits 0.2 seconds at x 2300, slides to 0 in 0.4, rests 0.2 and slides out to -2300 in
// 0.4: 1.2 seconds in all. It is hidden before gone runs, and gone may be empty.
void BossBattleView::CutSceneAnim(Callback<> gone) {
  SelfSetActive(CutSceneImage, true);
  CutSceneImage->SetLocalPosition(Vec3(kCutSceneX, 0, 0));
  TweenSequence(CutSceneImage)
      ->AppendInterval(0.2f)
      ->Append(TweenLocalMoveX(CutSceneImage, 0, 0.4f))
      ->AppendInterval(0.2f)
      ->Append(TweenLocalMoveX(CutSceneImage, -kCutSceneX, 0.4f))
      ->OnComplete({CutSceneImage.get(), [image = CutSceneImage, gone] {
                      SelfSetActive(image, false);
                      if (gone) gone();
                    }});
}

void BossBattleView::onClose() {
  BaseDialog::onClose();
  // Without this the game would go on at the battle's speed, or stay frozen if the view closed
  // while paused.
  StopSpeed();
}

}  // namespace thornvale
