/*
 * Shows how a boss battle ended, on a win or a lose screen, and takes the player out of it.
 * WinView receives the battle's data, builds a card for each hero from the team as it was before
 * the fight, then moves the bars to the present experience; from there the player goes to the next
 * level, home, or through the rewards and then home. LoseView offers ways to grow stronger and
 * points an arrow at the first. Both use isCloseView to ignore taps while leaving, and both leave
 * through LeaveBossBattle.
 */
#include "battle/views/result_views.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_animation_controller.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/goto_manager.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "protos/assets.h"
#include "protos/duplicate.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kCardIcon[] = "Atlas/CardIcon%CardIcon.";
constexpr char kLoseViewAsset[] = "Prefab/UI/Report/LoseView";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kWinSound[] = "1009";
constexpr char kLoseSound[] = "1010";
// The key that ties LoseView's first button to its arrow: InitUI binds under it and PointTheArrow
// looks it up.
constexpr int kArrowBinder = -4;
constexpr float kArrowDelay = 4;
constexpr float kLeaveSeconds = 1;
constexpr float kCloseGuardSeconds = 20;
constexpr float kButtonsRestSeconds = 3;
constexpr float kBarSeconds = 0.46f;
constexpr float kBarEffectSeconds = 0.3f;
constexpr float kLevelPop = 1.2f;
constexpr float kLevelPopSeconds = 0.5f;
constexpr float kLevelTextPop = 1.3f;
constexpr float kLevelTextPopSeconds = 0.2f;
constexpr float kLevelRestSeconds = 0.5f;
constexpr float kCardSettleDelay = 2;
constexpr float kCardSettleSeconds = 0.3f;

// The experience that makes up a level; 1 where the table has none, so a bar never divides by 0.
float LevelSpan(int level) {
  const auto row = Character_LevelUp::Get(level);
  return row && row->ExpToNextLevel != 0 ? static_cast<float>(row->ExpToNextLevel) : 1;
}

// With 200 to the next level, 50 experience gives 0.25.
float Fraction(int exp, int level) { return static_cast<float>(exp) / LevelSpan(level); }

std::string LevelText(int level) { return Format("Lv{0}", level); }

bool NoGuideStep() { return Game::Guide()->GetCurRunningTypeIsEmptyType(); }

// What the battle paid, one entry a kind: the levels of a building each pay theirs, often alike.
std::vector<AssetsEntry> AwardsOf(const GameBattleBoss_DataInfo& battle) {
  // A battle without an award list counts as one with an empty list.
  return MergeAllAssets(
      ProtoToAssets(battle.awardLst.value_or(GameBattleBoss_DataInfo::Rewards{})));
}

// A missing node, or one without a button, is passed over, so callers may list names that a layout
// lacks.
void SetInteractable(const Handle<Node>& node, bool interactable) {
  if (const auto button = node ? node->Get<Button>() : nullptr) button->interactable = interactable;
}

}  // namespace

// Listeners hear of the battle's end before the state changes. The player lands in STATE_BUILDFARM
// if a major city exists and in STATE_INSTANCE otherwise.
void LeaveBossBattle() {
  EventSystem::Instance().Dispatch(LocalMessageType::OnBossBattleEnd);
  const bool home = GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity();
  GameApp::Instance()->activeState(
      home ? ClientState::STATE_BUILDFARM : ClientState::STATE_INSTANCE,
      FarmStateParam::Create(false, false, true));
}

void WinView_templateCardScript::Bind() {
  // levText stands for the whole set: once it is found, the parts are not looked up again. Other
  // parts may be absent, so their users test them.
  if (levText) return;
  const Handle<Node> card = GetNode();
  Icon = card->FindDeep<Image>("Icon");
  levText = card->FindDeep<Text>("levText");
  expSlider = card->FindDeep<Slider>("expSlider");
  starNodeParent = card->FindDeep<Node>("starNodeParent");
  qualityIcon = card->FindDeep<Image>("qualityIcon");
  effect = card->FindDeep<Node>("effect");
  scheduleEffect = card->FindDeep<Node>("scheduleEffect");
}

// Fills the card with the hero's state before the fight. The bar value set here is also where
// PlayHPSlider later starts.
void WinView_templateCardScript::setData(const PlayerData& before) {
  Bind();
  if (const auto row = Character_PropertyData::Get(before.CiD); row && Icon)
    LoadSprite(Icon, kCardIcon + row->Icon);
  if (scheduleEffect) scheduleEffect->SetActive(false);
  if (effect) effect->SetActive(false);
  if (starNodeParent) {
    const int most = before.maxStarLevel();
    const int stars = before.characterStarUp ? before.characterStarUp->StarNum : 0;
    const auto slots = starNodeParent->Children();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      const Handle<Node>& star = slots[static_cast<size_t>(i)];
      // With a limit of 5, 3 stars earned and 6 slots, slots 0 to 2 are coloured, 3 and 4 are grey
      // and 5 is hidden. A hero without star data has them all grey.
      star->SetActive(i < most);
      if (const auto image = star->Get<Image>()) image->SetGrey(i >= stars);
    }
  }
  hpUpdate(Fraction(before.Exp(), before.Level()));
  SetContent(levText, LevelText(before.Level()));
  SetQualityImage(before);
}

void WinView_templateCardScript::SetQualityImage(const PlayerData& before) {
  const int quality = before.characterStarUp ? before.characterStarUp->QualityID : 0;
  // A quality outside 1 to 4, including the 0 of a hero without star data, leaves the picture as
  // it is.
  if (qualityIcon && quality >= 1 && quality <= 4) LoadQuality(qualityIcon, quality);
}

void WinView_templateCardScript::hpUpdate(float value) {
  if (expSlider) expSlider->SetValue(std::max(value, 0.f));
}

// Within one level the bar makes a single move. A rise in level runs PlayHPSlider and sends
// CC_FightOverLvUp, by which WinView knows which card to shrink again. The routines receive plain
// numbers, so they do not depend on the two references after this call returns.
void WinView_templateCardScript::setSlider(const PlayerData& before,
                                           const BaseCharacterData& after) {
  SetContent(levText, LevelText(before.Level()));
  if (before.Level() == after.Level()) {
    hpUpdate(Fraction(before.Exp(), before.Level()));
    _routines.Start(
        Refrush(Fraction(before.Exp(), before.Level()), Fraction(after.Exp(), after.Level())));
    return;
  }
  if (effect) effect->SetActive(true);
  if (scheduleEffect) scheduleEffect->SetActive(false);
  _routines.Start(PlayHPSlider(before.Level(), after.Level(), after.Exp(),
                               Fraction(after.Exp(), after.Level())));
  EventSystem::Instance().Dispatch(LocalMessageType::CC_FightOverLvUp, before.CiD);
}

// Returns 0.3 seconds in, while the bar's own move takes 0.46, so a caller that needs the bar at
// its end must wait longer.
Task<> WinView_templateCardScript::Refrush(float startvalue, float endvalue) {
  TweenValue(startvalue, endvalue, kBarSeconds, {this, [this](float value) { hpUpdate(value); }});
  if (scheduleEffect) scheduleEffect->SetActive(true);
  co_await Delay(kBarEffectSeconds);
}

// Fills the bar once for each level gained, then moves it to the rest. From level 3 at 0.25 to
// level 5 at 0.4 it runs 0.25 to 1, shows Lv4, runs 0 to 1, shows Lv5, and ends with 0 to 0.4.
// Each level takes about 1.26 seconds: 0.3 in Refrush, 0.46 for the bar and 0.5 of rest.
// endlevelMaxexp is the final fraction of the bar, not an amount of experience.
Task<> WinView_templateCardScript::PlayHPSlider(int before, int after, int expAfter,
                                                float endlevelMaxexp) {
  for (int level = before; level < after;) {
    // The first pass goes on from where the bar stands; after a pass it stands at 1, so the next
    // one starts from 0.
    const float start = expSlider && expSlider->Value() < 1 ? expSlider->Value() : 0;
    co_await Refrush(start, 1);
    // Lets the bar reach its end before the level text changes.
    co_await Delay(kBarSeconds);
    ++level;
    if (!levText) co_return;
    SetContent(levText, LevelText(level));
    // Growing and shrinking take 0.4 seconds together, which fits into the 0.5 of rest below.
    TweenSequence()
        ->Append(TweenScale(levText->GetNode(), kLevelTextPop, kLevelTextPopSeconds))
        ->Append(TweenScale(levText->GetNode(), 1, kLevelTextPopSeconds));
    co_await Delay(kLevelRestSeconds);
    if (scheduleEffect) scheduleEffect->SetActive(false);
  }
  // With nothing left over, the bar is emptied at once and scheduleEffect stays off; the loop has
  // already written the last level.
  if (expAfter == 0) co_return hpUpdate(0);
  if (!levText) co_return;
  SetContent(levText, LevelText(after));
  co_await Refrush(0, endlevelMaxexp);
}

void WinView::InitUI() {
  herocontext = GetDict("herocontext");
  itemcontext = GetDict("itemcontext");
  rewardItemTamplate = GetDict("templateItem");
  rewardCardTamplate = GetDict("templateCard");
  AddAllListener();
}

void WinView::AddAllListener() {
  OnClick("GoNextLevel", {this, &WinView::OnGoNextLevelBtnClick});
  OnClick("GoFarm", {this, [this] {
                       PlayNormalUIBtnSound();
                       OnGoHomeBtnClick();
                     }});
  OnClick("BackButton", {this, [this] {
                           PlayNormalUIBtnSound();
                           OnGoHomeBtnClick();
                         }});
  OnClick("GoNext", {this, &WinView::OnGoNextClick});
}

void WinView::onOpen(const Payload& arg) {
  PeoHP::DestroyAll();
  model = arg.As<GameBattleBoss_DataInfo>();
  // Without battle data the view sets nothing up: no cards, no event binding, no sound.
  if (!model) return;
  isCloseView = false;
  doubleReward = false;
  Game::UI()->CloseView("BossBattleView");
  PlaySound();
  // The templates move out to the view's root and are hidden, because UpdateHeroList destroys
  // everything under herocontext and would take a template lying there with it.
  for (const auto& cell : {rewardItemTamplate, rewardCardTamplate}) {
    if (!cell) continue;
    cell->SetParent(gameobject, Keep::Local);
    cell->SetActive(false);
  }
  bossCfgData = Boss_Boss::Get(model->bossId);
  BindEvent(LocalMessageType::CC_FightOverLvUp);
  SetNextLevelBtnState();
  DisableAllButton();
  // The rewards are shown once, by "You got" on Collect, where they fly to their counters.
  UpdateHeroList(GameApp::Resolve<BattleBossSelectedDataModule>()->preBattleMyTeamDatas);
  DispatchEvent(LocalMessageType::CC_GUIDE_BATTLE_BOSS_WIN_VIEW_OPEN);
  for (const char* name : {"popupBlock", "GoNextLevel", "GoFarm", "BackButton", "GoNext"})
    SetInteractable(GetDict(name), true);
  if (const auto fade = gameobject->Get<tweens::TweenUGUIAlphaAll>()) {
    fade->SetEnabled(false);
    fade->SetEnabled(true);
  }
  if (const auto animator = gameobject->Get<Animator>()) animator->Play("open");
}

// The id is kept so that onClose can stop the sound.
Task<> WinView::PlaySound() { soundid = co_await PlayUISound(kWinSound); }

// While levels remain, the player may go on or go home. After the last one GoNext stands alone,
// and it leads to the rewards.
void WinView::SetNextLevelBtnState() {
  const bool next = model->HasNextLevel();
  SelfSetActive(GetDict("GoNextLevel"), next);
  SelfSetActive(GetDict("GoFarm"), next);
  SelfSetActive(GetDict("GoNext"), !next);
}

// Rebuilds the cards from nothing. playerDic is emptied first, so it holds no cards of an earlier
// list, and it is keyed by the hero's CiD, which handleEvent and OnOpenAnimationOver search by. A
// copy is filled before it is switched on.
void WinView::UpdateHeroList(const std::map<int, Ref<PlayerData>>& heroes) {
  playerDic.clear();
  if (!herocontext || !rewardCardTamplate) return;
  herocontext->DestroyChildren();
  for (const auto& [cid, hero] : heroes) {
    const Handle<Node> copy = Instantiate(rewardCardTamplate, herocontext);
    const auto card = copy->GetOrAdd<WinView_templateCardScript>();
    playerDic[hero->CiD] = card;
    card->setData(*hero);
    copy->SetActive(true);
    copy->SetLocalScale(Vec3(1));
  }
}

// Each hero's bar moves from before the fight to after it; one who rose a level swells first.
void WinView::OnOpenAnimationOver() {
  // Present data is looked up by ID but cards by CiD. A hero without present data or without a
  // card is skipped, and one whose level went down keeps the card as it was. UpdateHeroList must
  // have run before.
  const auto heroes = GameApp::Resolve<ICharacterDataModule>();
  for (const auto& [cid, before] :
       GameApp::Resolve<BattleBossSelectedDataModule>()->preBattleMyTeamDatas) {
    const auto after = heroes->GetCharacterData(before->ID);
    const auto found = playerDic.find(before->CiD);
    if (!after || found == playerDic.end() || !found->second) continue;
    const Handle<WinView_templateCardScript> card = found->second;
    if (before->Level() < after->Level()) {
      // The bar waits for the card to swell to 1.2. The callback holds its own copies of before
      // and after, as SendWinNet may replace the map meanwhile.
      TweenScale(card->GetNode(), kLevelPop, kLevelPopSeconds)
          ->OnComplete({this, [card, before, after] {
                          if (card) card->setSlider(*before, *after);
                        }});
    } else if (before->Level() == after->Level()) {
      card->setSlider(*before, *after);
    }
  }
}

void WinView::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_FightOverLvUp)) return;
  const auto found = playerDic.find(event.m_eventData.GetOr<int>());
  if (found == playerDic.end()) return;
  const Handle<WinView_templateCardScript> card = found->second;
  // The card shrinks back 2 seconds after its bar began. One level's gain fits into that: about
  // 1.26 seconds for the level and 0.46 for the last move, 1.72 together.
  RegTimerOneWithSecond(kCardSettleDelay, {this, [card](const Payload&) {
                                             if (card)
                                               TweenScale(card->GetNode(), 1, kCardSettleSeconds);
                                           }});
}

void WinView::OnGoNextLevelBtnClick() {
  PlayNormalUIBtnSound();
  // Refused while a guide step is running or the view is already leaving.
  if (NoGuideStep() && !isCloseView) GoNextLevel();
}

// Stays within the battle: the model moves on and the view closes, without LeaveBossBattle.
void WinView::GoNextLevel() {
  Game::Guide()->Next();
  model->GoNextLevel();
  CloseView();
}

// The guard makes a second tap do nothing during the second before the view closes.
// LeaveBossBattle is a free function, so nothing of the view is used after CloseView.
void WinView::OnGoHomeBtnClick() {
  if (isCloseView) return;
  if (model && model->battlebossType == CConst::BattleBossType::Activity)
    GotoManager::SetViewName(GameFunc::BallDuplicate);
  SetBtnEnable();
  Game::Guide()->Next();
  DelayedCall(kLeaveSeconds, {this, [this] {
                                CloseView();
                                LeaveBossBattle();
                              }});
}

// Despite its name, this blocks: isCloseView turns away taps on the ways out for 20 seconds, after
// which they work again if the view is still there.
void WinView::SetBtnEnable() {
  isCloseView = true;
  DelayedCall(kCloseGuardSeconds, {this, [this] { isCloseView = false; }});
}

// The view is hidden and not closed, because the reward window calls back DoRewardFlyAnim on it,
// which still needs the model.
void WinView::OnGoNextClick() {
  PlayNormalUIBtnSound();
  Game::Guide()->Next();
  OpenView("RewardView", RewardModule(AwardsOf(*model), {this, &WinView::DoRewardFlyAnim}, true));
  gameobject->SetActive(false);
}

// Runs when the reward window calls back, then goes home. An Activity battle that paid currency 1
// or 2 first asks the server for its duplicate info again.
void WinView::DoRewardFlyAnim() {
  const bool money = std::ranges::any_of(
      model->awardLst.value_or(GameBattleBoss_DataInfo::Rewards{}), [](const auto& reward) {
        return static_cast<AssetsType>(reward->AssetsType) == AssetsType::Currency &&
               (reward->AssetsCid == 1 || reward->AssetsCid == 2);
      });
  if (money && model->battlebossType == CConst::BattleBossType::Activity)
    NetManager::Post(protos::GetBallonDuplicateInfo_C());
  SetInteractable(GetDict("popupBlock"), false);
  OnGoHomeBtnClick();
}

void WinView::OnAdBtnClick() {
  if (NoGuideStep()) SendWinNet();
}

void WinView::OnUseItemBtnClick() {
  if (!NoGuideStep()) return;
  doubleReward = true;
  if (GameApp::Resolve<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Ad) < 1)
    return Tip::TL("tip_winview_noAdTicket");
  SendWinNet();
}

// The chosen team becomes the new state before the fight ahead of the request, since the win view
// that the callback opens again takes its cards and starting bars from it.
void WinView::SendWinNet() {
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  team->preBattleMyTeamDatas = team->mDicSelectedPlayer;
  model->OnPassBoss({this, [this] { OpenView("WinView", model); }}, {});
}

// Puts the buttons to rest for 3 seconds and then wakes them, whatever state they were in before.
Task<> WinView::SetBtnDisplayState() {
  for (const char* name : {"adBtn", "useItemBtn", "popupBlock", "GoNextLevel"})
    SetInteractable(GetDict(name), false);
  co_await Delay(kButtonsRestSeconds);
  for (const char* name : {"adBtn", "useItemBtn", "popupBlock", "GoNextLevel"})
    SetInteractable(GetDict(name), true);
}

void WinView::onClose() {
  for (const char* name : {"GoNextLevel", "GoFarm", "GoNext"}) SelfSetActive(GetDict(name), false);
  if (const auto controller = GameBattleControllor::INSTANCE()) controller->DestroyHp();
  UnBindEvent(LocalMessageType::CC_FightOverLvUp);
  if (soundid) Game::Audio()->StopSound(*soundid);
  // Forgetting the id keeps a second close from stopping the same sound again.
  soundid.reset();
  BaseDialog::onClose();
}

void LoseView::InitUI() {
  OnClick("Icon_ui_Button001", {this, [this] {
                                  SkillAnimationController::Instance().ClearAllSkillAnimation();
                                  CloseView();
                                  LeaveBossBattle();
                                }});
  OnClick("ENEMY_1", {this, &LoseView::GotoExplore});
  OnClick("ENEMY_2", {this, &LoseView::GotoHeroLvUp});
  OnClick("ENEMY_3", {this, &LoseView::GotoShoping});
  // The arrow aims at whatever is bound under this key, so the binding is made before
  // PointTheArrow can run.
  if (const Handle<Node> first = GetDict("ENEMY_1"))
    UIDataBinder::DynamicBindProxy(kArrowBinder, gameobject, first);
}

void LoseView::onOpen(const Payload&) {
  PeoHP::DestroyAll();
  Game::UI()->CloseView("BossBattleView");
  PlaySound();
  OnClick("Icon_ui_Button002", {this, &LoseView::OnHuiBtnClick});
  isCloseView = false;
  // The arrow waits for the first scale tween that plays on opening. If there is none, OnHandle
  // runs at once, so the arrow does not depend on the animation.
  for (const auto& tween : gameobject->GetAllInChildren<tweens::TweenScale>()) {
    if (tween->triggerType != TweentriggerType::_onOpen) continue;
    tween->SetOnFinished({this, &LoseView::OnHandle});
    return;
  }
  OnHandle();
}

Task<> LoseView::PlaySound() { soundid = co_await PlayUISound(kLoseSound); }

void LoseView::OnHandle() {
  const Handle<Node> first = GetDict("ENEMY_1");
  if (!first || !first->ActiveInTree() || isCloseView) return;
  // The hand points where the button stands once its row is laid out.
  UIUtil::RebuildLayoutForce(first->Parent());
  // A running guide comes first: the arrow is put off until the guide's group is over, and
  // handleEvent then points it.
  if (Game::Guide()->HasGoingGuide()) return BindEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER);
  PointTheArrow();
}

void LoseView::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::EVENT_GUIDE_GROUP_OVER)) PointTheArrow();
}

void LoseView::PointTheArrow() {
  ArrowHelper::Handle_To_UI_Only("LoseView", kArrowBinder,
                                 ArrowSetting::DelayedTimeSetting(kArrowDelay));
}

void LoseView::OnHuiBtnClick() {
  PlayNormalUIBtnSound();
  const auto controller = GameBattleControllor::INSTANCE();
  // This view is given no battle data, so the kind of battle is read from the controller, if there
  // still is one.
  if (controller && controller->mBossDataInfo &&
      controller->mBossDataInfo->battlebossType == CConst::BattleBossType::Activity)
    GotoManager::SetViewName(GameFunc::BallDuplicate);
  OnCloseBtnClick();
}

// Leads to HeroLevelUp, whatever its name says. The view name is set before OnCloseBtnClick starts
// the change of state.
void LoseView::GotoExplore() {
  GotoManager::SetViewName(GameFunc::HeroLevelUp);
  OnCloseBtnClick();
}

// Leads to HeroStarUp; levelling up belongs to GotoExplore.
void LoseView::GotoHeroLvUp() {
  GotoManager::SetViewName(GameFunc::HeroStarUp);
  OnCloseBtnClick();
}

void LoseView::GotoShoping() {
  GotoManager::SetViewName(GameFunc::Shoping);
  OnCloseBtnClick();
}

// Does nothing during a guide or once closing has begun. The flag is set before CloseView, so a
// repeated tap cannot leave the battle twice. After CloseView no member of the view is used.
void LoseView::OnCloseBtnClick() {
  if (Game::Guide()->HasGoingGuide() || isCloseView) return;
  if (soundid) Game::Audio()->StopSound(*soundid);
  soundid.reset();
  isCloseView = true;
  Game::Guide()->Next();
  CloseView();
  SkillAnimationController::Instance().ClearAllSkillAnimation();
  LeaveBossBattle();
}

void LoseView::onClose() {
  // Clears the cards kept by the game manager, so they do not carry over into the next battle.
  GameManager::Instance().cardIds.clear();
  if (const auto controller = GameBattleControllor::INSTANCE()) controller->DestroyHp();
  Injected<IResourcesService>()->UnloadAssets(kLoseViewAsset);
  // The arrow is a view of its own and has to be closed separately.
  Game::UI()->CloseView(kArrowView);
  BaseDialog::onClose();
}

// Starts at most one guide a call, for the first row whose Where is not 2 and whose hero the
// player does not have. Of several guide ids the first is taken: "12|15" starts 12. The loop ends
// at that row even if it names no guide.
void LoseView::startGuide() {
  const auto heroes = GameApp::Resolve<ICharacterDataModule>();
  for (const auto& row : CharacterStatic_BattleSale::All()) {
    if (row->Where == 2 || heroes->GetPlayerDataByCidNotLevel(row->ID)) continue;
    Game::Storage()->UserSave(Format("buywarrior{0}", row->ID), 0);
    const auto guide = engine::Split(row->GuideId, '|');
    if (!guide.empty()) Game::Guide()->StartPanelGuide(engine::ParseInt(guide.front()));
    return;
  }
}

}  // namespace thornvale
