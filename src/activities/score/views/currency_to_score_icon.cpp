/*
 * Shows the current gift of the currency-to-score activity on the HUD strip and lights up when
 * something can be taken. Initialize finds the widgets, draws them and registers the node with the
 * limited-time activities, and Dispose takes that registration back. In between, events drive the
 * icon: activity and reward changes go through Redisplay, which settles visibility before drawing,
 * while a taken gift redraws in place. An item change just sends the gained score flying, and the
 * cached score and the light catch up when the flight ends. A tap leaves the opening of the popup
 * to the data module.
 */
#include "activities/score/views/currency_to_score_icon.h"

#include "activities/limit_time_activity.h"
#include "activities/score/currency_to_score_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "hud/drop_targets.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/activity.h"
#include "protos/score_exchange.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ElvesSanctuary.h"
#include "ui/common/asset_icons.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

int Held(int itemId) { return Injected<IItemDataModule>()->getItemNumById(itemId); }

}  // namespace

CurrencyToScoreDataModule& CurrencyToScoreIcon::Module() const {
  return *GameApp::Resolve<CurrencyToScoreDataModule>();
}

// All three conditions must hold. A state of Showing is not enough here, although the popup keeps
// its countdown going in that state.
bool CurrencyToScoreIcon::IsOpen() const {
  const auto& module = Module();
  return module.GetIsUnlock(ActivityType::CurrencyToScore) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::CurrencyToScore, 0) ==
             ActivityState::Starting &&
         module.IsNotMax();
}

// May run more than once on the same icon: the click handler is replaced, the widgets are redrawn,
// and the registration is made once until Dispose clears its flag.
void CurrencyToScoreIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  // Inactive children are searched too, because a closed activity leaves this node switched off.
  if (!mainBtn) mainBtn = GetNode()->GetInChildren<Button>(Include::Inactive);
  if (mainBtn) {
    // Without this removal a second Initialize would leave two handlers, and one tap would open
    // the popup twice.
    mainBtn->onClick.RemoveAll(Owner(this));
    mainBtn->onClick.Add({this, &CurrencyToScoreIcon::OnBtnClick});
  }
  // Has to come before InitView, which writes to the widgets found here.
  FindOpenButtonWidgets(GetNode());
  InitView();
  GetNode()->SetActive(IsOpen());
  if (std::exchange(_registered, true)) return;
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::CurrencyToScore, GetNode(),
      {this, &CurrencyToScoreIcon::OnTimeLimitActivityChangeState}, 0);
}

void CurrencyToScoreIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  try {
    // The flag drops before the call, so even if unregistering throws, a second Dispose does not
    // try again and a later Initialize registers anew.
    if (std::exchange(_registered, false)) {
      Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
          ActivityType::CurrencyToScore, GetNode(),
          {this, &CurrencyToScoreIcon::OnTimeLimitActivityChangeState}, 0);
    }
    if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  } catch (const std::exception& error) {
    // Disposing may come after the activities have gone; the icon is let go all the same.
    Log::Debug("The currency-to-score icon was not unregistered: {0}", error.what());
  }
}

void CurrencyToScoreIcon::InitView() {
  AddTimerComponent(
      _timeText->GetNode(),
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::CurrencyToScore, 0), true,
      "");
  // The score and the gift are cached before anything is drawn from them, since RefershIcon and
  // LightWhatCanBeTaken read these fields and not the module.
  _curScore = Held(kScoreItem);
  _curDataCfg = Module().curGiftData;
  if (_curDataCfg) {
    RefershIcon();
    return LightWhatCanBeTaken();
  }
  // Every gift taken: the bare score, and the next score reward to take.
  _numText->GetNode()->SetActive(false);
  const auto& module = Module();
  for (const auto& reward : module.scoreRewardDataList) {
    // The first reward whose ID is not among the claimed ones wins: with rewards 1, 2, 3 and 1, 2
    // claimed, the icon of 3 is loaded. If all are claimed, the picture stays as it was.
    if (std::ranges::count(module.getrewardIdList, reward->ID) > 0) continue;
    LoadSprite(_icon, reward->Icon);
    break;
  }
  redEffect(true);
  _proSlider->SetValueSilently(1);
  _enCtl->Init(_curScore, 0, true);
}

// A free gift, a score gift within reach or a score reward waiting lights the icon.
void CurrencyToScoreIcon::LightWhatCanBeTaken() {
  // Needs a current gift, as both callers check first. A gift of type 1 lights the icon whatever
  // the score.
  if (_curDataCfg->type == 1) return redEffect(true);
  // With 150 held and a Param of 200 the ratio is 0.75 and the light stays off; at 200 it reaches
  // 1. Param is tested first so that the division never meets a zero.
  if (_curDataCfg->type == 0 && _curDataCfg->Param > 0 &&
      static_cast<float>(_curScore) / static_cast<float>(_curDataCfg->Param) >= 1)
    return redEffect(true);
  // A gift out of reach or of another type leaves the decision to the milestones alone.
  redEffect(ScoreRewardWaits());
}

bool CurrencyToScoreIcon::ScoreRewardWaits() const {
  const auto& module = Module();
  // A milestone waits when it is unclaimed and its count is reached: with getMaxGiftIndex at 5, an
  // UnlockCount of 5 waits and one of 6 does not.
  return std::ranges::any_of(module.scoreRewardDataList, [&](const auto& reward) {
    return std::ranges::count(module.getrewardIdList, reward->ID) == 0 &&
           reward->UnlockCount <= module.getMaxGiftIndex;
  });
}

void CurrencyToScoreIcon::RefershIcon() {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_curDataCfg->Item);
  // One entry shows its own picture and count. Several entries, or none, share a general picture,
  // and the count is hidden because it could not speak for them all.
  if (rewards.size() != 1) {
    _numText->GetNode()->SetActive(false);
    LoadSprite(_icon, std::string("icon_copy_02_A"));
    return;
  }
  _numText->GetNode()->SetActive(true);
  _numText->SetText(Format("x{0}", rewards[0].count));
  LoadSprite(_icon, rewards[0].type, rewards[0].id);
}

void CurrencyToScoreIcon::redEffect(bool isPlay) {
  _effect->SetActive(isPlay);
  // The button may be missing and its node may carry no animator; the effect node is still
  // switched in either case.
  const auto animator = mainBtn ? mainBtn->GetNode()->Get<Animator>() : Handle<Animator>();
  if (!animator) return;
  animator->SetEnabled(isPlay);
  if (isPlay) return;
  // Disabling the animator stops it in whatever pose it had reached, so the tilt and scale are put
  // back by hand.
  animator->GetNode()->SetLocalAngles({0, 0, 0});
  animator->GetNode()->SetLocalScale({1, 1, 1});
}

void CurrencyToScoreIcon::Redisplay() {
  const bool open = IsOpen();
  GetNode()->SetActive(open);
  // A closed icon is hidden without being redrawn and keeps its last contents until it opens
  // again.
  if (open) InitView();
}

void CurrencyToScoreIcon::SubscribeEvents(EventSystem& events) {
  using enum LocalMessageType;
  // Local messages and protocol ids are different types, so each is wrapped in EventId to fit in
  // one list.
  for (const EventId kind :
       {EventId(ITEM_CHANGED), EventId(CC_ENTER_FARMSCENE), EventId(ElfTempleFlyEnd),
        EventId(CurrencyToScore_SeverGetReward), EventId(CurrencyToScore_SeverGetGift),
        EventId(EVENT_ACCOUNT_LEVEL_UP), EventId(CC_VIEW_ERA_LEVEL_UP),
        EventId(LimitActivityStateChange), EventId(protos::GetAllActivity_C::kId),
        EventId(protos::TryGetScoreExchangeData_C::kId), EventId(GetAllActivity_C_Refresh)}) {
    events.subscribeEvent(kind, this);
  }
}

void CurrencyToScoreIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

void CurrencyToScoreIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  // The cached score is left alone here, so that the light changes when the flying score arrives
  // and not before.
  if (event.Is(ITEM_CHANGED)) return DropScores(event);
  // With every gift and milestone taken the icon stays hidden, though the activity runs on.
  if (event.Is(GetAllActivity_C_Refresh)) {
    // The flag keeps an icon that was never initialized, or was already disposed, from joining the
    // registry again.
    if (_registered)
      RejoinActivityRegistry(ActivityType::CurrencyToScore,
                             {this, &CurrencyToScoreIcon::OnTimeLimitActivityChangeState});
    return;
  }
  // Redraws without asking IsOpen, so the node stays shown or hidden as it was.
  if (event.Is(CurrencyToScore_SeverGetGift) || event.Is(protos::TryGetScoreExchangeData_C::kId))
    return InitView();
  if (event.Is(ElfTempleFlyEnd)) {
    // The payload's type is tested before Get reads it as an int. Without a current gift there is
    // nothing to compare the score with, and LightWhatCanBeTaken would follow a null reference.
    if (!_curDataCfg || !event.m_eventData.Is<int>() || event.m_eventData.Get<int>() != kScoreItem)
      return;
    _curScore = Held(kScoreItem);
    return LightWhatCanBeTaken();
  }
  if (event.Is(protos::GetAllActivity_C::kId) || event.Is(CC_VIEW_ERA_LEVEL_UP) ||
      event.Is(LimitActivityStateChange) || event.Is(CurrencyToScore_SeverGetReward))
    Redisplay();
}

// The gifts' score flies to the icon; the pet sanctuary's, which the gifts also give, to its own
// place on the home buttons.
void CurrencyToScoreIcon::DropScores(const EventObject& event) const {
  if (!event.m_eventData.Is<ItemCounts>()) return;
  const ItemCounts counts = event.Data<ItemCounts>();
  // Spending must not send anything flying, so a count of zero or below is passed over.
  if (const auto* change = counts.Find(kScoreItem); change && *change > 0)
    DropHelper::Drop(DropSetting(AssetsType::Item, kScoreItem, *change, false), {});
  const auto* pets = counts.Find(kPetSanctuaryScoreItem);
  if (!pets || *pets <= 0) return;
  constexpr int kPetSanctuaryTarget = -9;
  const Vec3 target = CommonViewDropTargetNow(kPetSanctuaryTarget);
  // The flight starts two units above its target, after CheckPos has adjusted that point; both
  // ends are then cut down to two dimensions.
  const Vec3 start = UIUtil::CheckPos(target + Vec3(0, 2, 0), {25, 45});
  DropSetting drop(AssetsType::PetSanctuaryScore, kPetSanctuaryScoreItem, *pets, false);
  drop.From(Vec2(start), PosType::Screen);
  drop.flyEndPos = Vec2(target);
  drop.jumpDirection = TipDirection::Up;
  DropHelper::Drop(drop, {});
}

void CurrencyToScoreIcon::OnTimeLimitActivityChangeState(ActivityState) {
  // The state passed in is ignored in favour of IsOpen, because the unlock and what is left to
  // take count as well as the state.
  GetNode()->SetActive(IsOpen());
  AddTimerComponent(
      _timeText->GetNode(),
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::CurrencyToScore, 0), true,
      "");
}

void CurrencyToScoreIcon::OnBtnClick() {
  // While a guide is going on, the tap is dropped before the sound, so the player hears no answer
  // to it.
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  Module().OpenView(false, false);
}

}  // namespace thornvale
