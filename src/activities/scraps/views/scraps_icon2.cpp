/*
 * Runs the strip icon of one scraps island, shown while that island is running, with a countdown,
 * a theme picture and a red dot. Initialize stores the island's id, on which the later lookups
 * depend, then wires the button once, fills the view and settles visibility. Item, reward and
 * paper events lead back to InitView or ShowScore, and a tap opens the island's scraps view.
 */
#include "activities/scraps/views/scraps_icon2.h"

#include "activities/activity_info.h"
#include "activities/scraps/scraps_data.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/ordered_map.h"
#include "hud/strip/icon_view.h"
#include "player/item_data_module.h"
#include "protos/scraps_paper.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {

void ScrapsIcon2::Initialize(int instanceId) {
  _instanceId = instanceId;
  SetUp();
  InitView();
  SetDisplay(IsOpen());
}

bool ScrapsIcon2::IsOpen() const { return Injected<IScrapsDataImpl>()->IsRunning(_instanceId); }

void ScrapsIcon2::SetUp() {
  // Initialize may run again with another id; the button is still wired once, and its handler
  // reads the id at the tap.
  if (_setUp) return;
  _setUp = true;
  _open = BindOpenButton(GetNode(), {this, &ScrapsIcon2::OnBtnClick});
  SubscribeEvents();
}

void ScrapsIcon2::InitView() {
  // A closed island keeps whatever was drawn before, since SetDisplay hides the icon anyway.
  if (!IsOpen()) return;
  const auto paper = Injected<IScrapsDataImpl>()->GetPaperData(_instanceId);
  if (!paper) {
    Log::Error("{0}.InitView() paperData is null, instanceId:{1}", "ScrapsIcon2", _instanceId);
    return;
  }
  if (!paper->activityInfo) {
    Log::Error("{0}.InitView() paperData.activityInfo is null, instanceId:{1}", "ScrapsIcon2",
               paper->instanceId);
    return;
  }
  AddTimerComponent(_open._timeText, paper->activityInfo->ActivityData().timerID);
  if (paper->themeData)
    LoadSprite(_open._icon ? _open._icon->Get<Image>() : nullptr, paper->themeData->CupBG);
  _curDataCfg = paper->curGiftData;
  // Without a current gift there is no score to compare, so the dot is simply lit. ShowScore
  // returns early in this state and leaves it lit.
  if (!_curDataCfg) {
    SelfSetActive(_open.redobj, true);
    return;
  }
  ShowScore();
}

// Lit once the current gift is affordable, or while a milestone waits.
void ScrapsIcon2::ShowScore() {
  const auto paper = Injected<IScrapsDataImpl>()->GetPaperData(_instanceId);
  if (!paper || !_curDataCfg) return;
  _curScore = Injected<IItemDataModule>()->getItemNumById(paper->scrapsItemId);
  // For a gift with Score 50, holding 50 lights the dot; with 49 it depends on IsPlayEffect.
  redEffect(_curScore >= _curDataCfg->Score || paper->IsPlayEffect());
}

void ScrapsIcon2::redEffect(bool isPlay) { SelfSetActive(_open.redobj, isPlay); }

void ScrapsIcon2::SetDisplay(bool value) {
  // Nothing happens when visibility stays the same, so events are bound or dropped here only on a
  // real change.
  if (GetNode()->ActiveSelf() == value) return;
  if (value) {
    SubscribeEvents();
  } else {
    UnSubscribeEvents();
  }
  ShowInStrip(GetNode(), value);
}

void ScrapsIcon2::OnBtnClick() {
  // Tested before the sound, so a tap during a guide has no effect at all.
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  Injected<IScrapsDataImpl>()->OpenView(_instanceId);
}

void ScrapsIcon2::SubscribeEvents() {
  using enum LocalMessageType;
  // Visibility is settled first; InitView then does nothing for an island that has closed.
  const auto redisplay = [this] {
    SetDisplay(IsOpen());
    InitView();
  };
  BindEvent(ITEM_CHANGED, {this, [this](const EventObject& event) {
                             const auto paper =
                                 Injected<IScrapsDataImpl>()->GetPaperData(_instanceId);
                             if (!paper || !event.m_eventData.Is<ItemCounts>()) return;
                             const ItemCounts counts = event.Data<ItemCounts>();
                             const auto* change = counts.Find(paper->scrapsItemId);
                             // Only a gain of this island's item redraws: an entry of 3 does,
                             // while -3 or no entry does not.
                             if (change && *change > 0) InitView();
                           }});
  BindEvent(ElfTempleFlyEnd, {this, [this](const EventObject& event) {
                                const auto paper =
                                    Injected<IScrapsDataImpl>()->GetPaperData(_instanceId);
                                if (paper && event.m_eventData.Is<int>() &&
                                    event.m_eventData.Get<int>() == paper->scrapsItemId) {
                                  // The payload is an item id, and a match updates the score and
                                  // dot without reloading the picture or countdown.
                                  ShowScore();
                                }
                              }});
  BindEvent(Scraps_SeverGetReward,
            {this, [this, redisplay] {
               redisplay();
               const auto scraps = Injected<IScrapsDataImpl>();
               // InitView can stop before it binds the countdown, so the timer is bound here from
               // the activity itself.
               if (const auto info = scraps->GetActivityInfo(_instanceId, false))
                 AddTimerComponent(_open._timeText, info->ActivityData().timerID);
             }});
  BindEvent(Scraps_SeverGetGift, {this, [this] { InitView(); }});
  BindEvent(protos::TryGetScrapsPaperData_C::kId, {this, redisplay});
  BindEvent(protos::TryGetScrapsPaperReward_C::kId, {this, redisplay});
}

void ScrapsIcon2::UnSubscribeEvents() { UnAllBindEvent(); }

}  // namespace thornvale
