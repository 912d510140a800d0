/*
 * Shows how far the held score item has filled the current gift level, and leads to the gift
 * window. A gain of the item starts a drop, and only when that drop lands is the count read again
 * and the bar moved. A landing that fills the level ends by opening the window, or by setting a
 * wait flag that is tried again when a view closes, a guide ends or the farm scene is entered. The
 * size and cumulative end of the level last drawn are kept between landings, because they decide
 * whether a new total still belongs to it.
 */
#include "activities/elf_gift/views/elf_gift_icon.h"

#include "activities/festival/elf_activity_icon.h"
#include "activities/festival/elf_gift_data_module.h"
#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/activity.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr char kView[] = "ElfGiftView";
Injected<IElfGiftDataModule> Gift() { return {}; }

// The running total is the number of score items held, so it counts from the first level on and
// not within a level.
int ScoreHeld() { return Injected<IItemDataModule>()->getItemNumById(Gift()->scoreID()); }

}  // namespace

bool ElfGiftIcon::IsOpen() const {
  // All three must hold, so the icon can be hidden while the activity still runs, once IsNotMax
  // turns false.
  return Gift()->GetIsUnlock(ActivityType::ElfGift) &&
         ElfActivityPhase() == ActivityState::Starting && Gift()->IsNotMax();
}

void ElfGiftIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  if (mainBtn) mainBtn->onClick.Add({this, &ElfGiftIcon::OnBtnClick});
  // A path that finds nothing leaves a null handle; the slider, the counter and the number text
  // are tested before they are used.
  const auto at = [this](std::string_view path) { return ViewTools::FindByPath(GetNode(), path); };
  _effect = at("OpenBtn/Effect");
  _enCtl = at("OpenBtn/En") ? at("OpenBtn/En")->Get<CurrencyBlank>() : nullptr;
  _numText = at("OpenBtn/NumText") ? at("OpenBtn/NumText")->Get<Text>() : nullptr;
  _icon = at("OpenBtn/Icon") ? at("OpenBtn/Icon")->Get<Image>() : nullptr;
  _proSlider =
      at("OpenBtn/ProgressSlider") ? at("OpenBtn/ProgressSlider")->Get<engine::Slider>() : nullptr;
  _timeText = at("OpenBtn/TimeText");
  _money = at("OpenBtn/money") ? at("OpenBtn/money")->Get<Image>() : nullptr;
  InitView();
  ShowIfOpen();
  // Activity 40 is the genie's: its entrance state would show this icon while the genie runs, so
  // only the phases are heard.
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::ElfGift, {this, &ElfGiftIcon::OnTimeLimitActivityChangeState});
}

void ElfGiftIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  Log::Guard([&] {
    // Names the same activity and method as the registration in Initialize, so the two must change
    // together.
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
        ActivityType::ElfGift, {this, &ElfGiftIcon::OnTimeLimitActivityChangeState});
    if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  });
}

void ElfGiftIcon::SubscribeEvents(EventSystem& events) {
  SubscribeAll(events, kElfActivityIconEvents);
}

void ElfGiftIcon::UnSubscribeEvents(EventSystem& events) {
  UnSubscribeAll(events, kElfActivityIconEvents);
}

void ElfGiftIcon::ShowIfOpen() { SelfSetActive(GetNode(), IsOpen()); }

void ElfGiftIcon::AttachCountdown() {
  AddTimerComponent(_timeText,
                    Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::ElfGift, 0),
                    false);
}

// A total equal to a level's cumulative score belongs to the next level; past the last, the full
// last level.
std::pair<Ref<ElvesSanctuary_Data>, int> ElfGiftIcon::GetRewardData(int total) const {
  // With level sizes 100 and 200 the cumulative scores are 100 and 300: a total of 100 gives level
  // 2 with 0, 150 gives level 2 with 50, and 300 gives level 2 with its full 200.
  const auto [max, last] = Gift()->GetCurGroupMaxData();
  if (!last) return {nullptr, 0};
  if (total >= max) return {last, last->Experience};
  Ref<ElvesSanctuary_Data> before;
  for (const auto& row : ElvesSanctuary_Data::All()) {
    if (row->Gid == Gift()->giftGroupId() && total < row->AllExperience)
      return {row, row->Level == 1 || !before ? total : total - before->AllExperience};
    // Set by rows of other groups too. Level 1 therefore uses the total itself, and higher levels
    // rely on the table listing a group's levels together in rising order.
    before = row;
  }
  return {nullptr, 0};
}

void ElfGiftIcon::InitView() {
  if (!IsOpen()) return;
  AttachCountdown();
  _elfExp = ScoreHeld();
  const auto [row, inside] = GetRewardData(_elfExp);
  _curDataCfg = row;
  _curExp = inside;
  if (!row) return;
  // OnScoreLanded compares the next landing with these two, so they must describe the level that
  // the bar shows.
  _oldMaxExp = row->Experience;
  _oldAllMaxExp = row->AllExperience;
  if (_proSlider)
    _proSlider->SetValueSilently(row->Experience > 0 ? static_cast<float>(inside) / row->Experience
                                                     : 0);
  if (_enCtl) _enCtl->Init(inside, row->Experience, true);
  RefershIcon();
}

void ElfGiftIcon::RefershIcon() {
  if (!_curDataCfg) return;
  // Without a picture of its own, the level shows the first reward's icon and count; with one, the
  // count is hidden.
  if (_curDataCfg->RewardItem.empty()) {
    SelfSetActive(_numText ? _numText->GetNode() : nullptr, true);
    const AssetsEntry first = CovertToAssets(_curDataCfg->RewardItemTeam);
    if (_numText) _numText->SetText(Format("x{0}", first.count));
    // An item id absent from the table is logged, and the icon keeps the sprite it had.
    if (first.type == AssetsType::Item && !Item_items::Get(first.id)) {
      Log::Error("ElfGiftIcon.RefershIcon() item {0} is missing", first.id);
    } else {
      LoadSprite(_icon, first.type, first.id);
    }
  } else {
    SelfSetActive(_numText ? _numText->GetNode() : nullptr, false);
    LoadSprite(_icon, Format("Atlas/ElfGift%ElfGift.{0}", _curDataCfg->RewardItem));
  }
  for (const auto& row : ElvesSanctuary_Config::All()) {
    if (row->GroupId == Gift()->giftGroupId()) _configCfg = row;
  }
  LoadSprite(_money, Gift()->scoreID());
}

// Several levels filled by one landing play one fill; the bar then stands in the level that holds
// the total.
void ElfGiftIcon::OnScoreLanded() {
  _elfExp = ScoreHeld();
  // The level's end is exclusive: with a cumulative score of 300, a total of 299 stays in the
  // level and 300 fills it.
  if (_elfExp < _oldAllMaxExp) {
    const auto [row, inside] = GetRewardData(_elfExp);
    if (!row) return;
    _curDataCfg = row;
    _curExp = inside;
    if (_enCtl) _enCtl->SetCount(inside, true);
    if (_proSlider) {
      // The callback holds its own handle and tests it on each step, as the slider may go before
      // the fill ends.
      const Handle<engine::Slider> slider = _proSlider;
      TweenValue(slider->Value(), static_cast<float>(inside) / row->Experience, kFillSeconds,
                 {this, [slider](float value) {
                    if (slider) slider->SetValueSilently(value);
                  }});
    }
    return;
  }
  if (_enCtl) _enCtl->SetCount(_oldMaxExp, true);
  // Switching it off first makes the effect start over if it is still on from an earlier fill.
  SelfSetActive(_effect, false);
  SelfSetActive(_effect, true);
  const Handle<engine::Slider> slider = _proSlider;
  TweenValue(slider ? slider->Value() : 0.f, 1.f, kFillSeconds,
             {this,
              [slider](float value) {
                if (slider) slider->SetValueSilently(value);
              }})
      ->OnComplete({this, [this] {
                      SelfSetActive(_effect, false);
                      // Reads the member and not a captured total, so score that landed during the
                      // fill is counted. If level 1 ends at 100, level 2 holds 200 and the total
                      // is now 130, the bar moves on to 30 of 200, or 0.15.
                      const auto [row, inside] = GetRewardData(_elfExp);
                      if (!row) return;
                      _curDataCfg = row;
                      _curExp = inside;
                      if (_enCtl) {
                        // Starts the counter at 0 in the new level's size before it runs up to the
                        // score inside.
                        _enCtl->Init(0, row->Experience, true);
                        _enCtl->SetCount(inside, true);
                      }
                      if (_proSlider)
                        _proSlider->SetValueSilently(static_cast<float>(inside) / row->Experience);
                      // The thresholds advance only here; a landing before this point is still
                      // measured against the level being filled.
                      _oldMaxExp = row->Experience;
                      _oldAllMaxExp = row->AllExperience;
                      RefershIcon();
                      OpenElfGiftView();
                    }});
}

void ElfGiftIcon::OpenElfGiftView() {
  if (Game::UI()->IsOpened(kView)) return;
  // The request is kept as a flag, which OpenWhenFree takes up later.
  if (SomethingInTheWay()) return Gift()->SetIsWaitOpenElfGift(true);
  Gift()->OpenView(true, true);
}

void ElfGiftIcon::OpenWhenFree() {
  if (Game::UI()->IsOpened(kView) || !Gift()->IsWaitOpenElfGift() || SomethingInTheWay()) return;
  Gift()->SetIsWaitOpenElfGift(false);
  Gift()->OpenView(true, true);
}

void ElfGiftIcon::OpenAfterClosedLogin() {
  ShowIfOpen();
  if (!IsOpen()) return;
  // Draws the bar now, because the call in Initialize returns early if the activity was not open
  // then.
  InitView();
  // Replacing the stored Close with the current phase, which IsOpen has just required to be
  // Starting, keeps later events from opening the view again.
  if (Gift()->IsLoginOpenState() != ActivityState::Close) return;
  Gift()->SetIsLoginOpenState(ElfActivityPhase());
  // Set before the view opens, since its onOpen reads and clears the flag to show the task panel.
  Gift()->SetIsOpenShowTask(true);
  Gift()->OpenView(true, true);
}

void ElfGiftIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(ITEM_CHANGED)) {
    const auto changes = event.m_eventData.GetOr<ItemCounts>();
    // Only a gain drops items; a spent or unchanged score leaves the bar alone.
    if (const int* change = changes.Find(Gift()->scoreID()); change && *change >= 1)
      DropHelper::Drop(DropSetting(Gift()->scoreID(), *change, false), {});
  } else if (event.Is(ElfGiftFlyEnd)) {
    if (event.m_eventData.GetOr<int>(0) == Gift()->scoreID()) OnScoreLanded();
  } else if (event.Is(EVENT_CLOSE_VIEW) || event.Is(CC_GUIDE_END) || event.Is(CC_ENTER_FARMSCENE)) {
    // Any of these may have removed what stood in the way of a postponed opening.
    OpenWhenFree();
  } else if (event.Is(CC_VIEW_ACCOUNT_LEVEL_UP) || event.Is(LimitActivityStateChange)) {
    OpenAfterClosedLogin();
  } else {
    ShowIfOpen();
  }
}

void ElfGiftIcon::OnTimeLimitActivityChangeState(ActivityState) {
  ShowIfOpen();
  AttachCountdown();
}

void ElfGiftIcon::OnBtnClick() {
  // A click is ignored while a guide runs.
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  Gift()->OpenView(false, false);
}

}  // namespace thornvale
