/*
 * Shows the tip over a feeding animal, with its product, the time left and the price to finish at
 * once. SetData clears the previous showing, binds the tip to a cell and starts PopUp and, outside
 * a guide, Refresh, which renews time and price each second. Hide is the common end of a showing:
 * it stops both routines and unbinds the button. SpeedUp charges the price last shown, through the
 * cell.
 */
#include "farm/pasture/views/farm_cow_feed_state_tips_script.h"

#include "core/data_manager.h"
#include "engine/anim/tween.h"
#include "farm/asset_messages.h"
#include "farm/pasture/pasture_actions.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Farm.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kGuidePause = 0.5f;

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

}  // namespace

void FarmCow_FeedStateTipsScript::SetData(Handle<FarmCow_CowItemScript> cell,
                                          const Ref<Farm_FarmData>& farm) {
  // Ends the routines, tweens and click of the animal shown before, so that they cannot act on the
  // new one.
  Hide();
  GetNode()->SetActive(true);
  // Must be set before ShowTimeAndPrice and Refresh, which both read the time from the cell.
  curCowItemScript = std::move(cell);
  LoadSprite(Find<Image>("productIcon"), farm->ProductGoodId);
  SetContent(Find<Text>("productNum"), farm->ProductGoodNum);
  ShowTimeAndPrice();
  StartRoutine(PopUp());
  // In a guide the price stays 0, so there is nothing to refresh; the time label runs on its
  // timer.
  if (!InGuide()) StartRoutine(Refresh());
}

void FarmCow_FeedStateTipsScript::SetDir(FeedTipDirType direction) {
  SelfSetActive(Find("topArrow"), direction == FeedTipDirType::TopType);
  SelfSetActive(Find("bottomArrow"), direction == FeedTipDirType::BottomType);
}

void FarmCow_FeedStateTipsScript::Hide() {
  StopRoutines();
  KillTweens(GetNode());
  // PopUp binds the button anew at each opening; without this, handlers would pile up and one
  // press would run SpeedUp several times.
  Find<Button>("currencyButton")->onClick.Clear();
  GetNode()->SetActive(false);
}

Task<> FarmCow_FeedStateTipsScript::PopUp() {
  GetNode()->SetLocalScale(Vec3(0.5f));
  co_await TweenScale(GetNode(), 1, kPopSeconds)->SetEase(Ease::OutBack)->Finished();
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_FeedStateTips_Open);
  if (InGuide()) co_await Delay(kGuidePause);
  // Bound only once the tip has grown to full size, and half a second later in a guide, so an
  // earlier press does nothing.
  OnClick("currencyButton", {this, &FarmCow_FeedStateTipsScript::SpeedUp});
}

Task<> FarmCow_FeedStateTipsScript::Refresh() {
  for (;;) {
    // Waits first, because SetData has just drawn the time and price.
    co_await Delay(1);
    // The time runs out here only once the cell has left feeding and drawn its new state, so the
    // tip just goes: drawing the cell again would undo a collect made meanwhile.
    if (curCowItemScript->GetLastTimes() < 1) co_return Hide();
    ShowTimeAndPrice();
  }
}

void FarmCow_FeedStateTipsScript::ShowTimeAndPrice() {
  const int feedTime = curCowItemScript->GetLastTimes();
  // Kept in the member because SpeedUp charges this amount: the player pays what the tip shows,
  // even if the time has run on a little since the last refresh.
  currencyNum =
      InGuide() ? 0 : Utility::GetDiamondCountByTime(Utility::kFarmSpeedUp, feedTime).count;
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("currencyNumText"), currencyNum);
  ToTimeShowForSecond(Find<Text>("productTime"), feedTime);
  // The tip counts the animal's own countdown, so that the two never read apart.
  AddTimerComponent(Find("productTime"), curCowItemScript->CountdownTimer(), false);
}

void FarmCow_FeedStateTipsScript::SpeedUp() {
  PlayNormalUIBtnSound();
  Game::Sdk()->ViewButtonClick("FeedCowView", "FarmCow_FeedStateTips_currencyButton_货币购买按钮",
                               "");
  // Checked before Hide, so when diamonds are short the animal goes on feeding and no request is
  // sent.
  if (!Game::DataCurrency()->IsEnough(CurrencyType::Di, currencyNum))
    return Tip::CommonDiamondTip(currencyNum, &CloseFeedCowView);

  // The answer comes at once, and opens the tip again on the next animal.
  Hide();
  // A handle of its own stays with this animal even if the tip is opened on the next one and
  // curCowItemScript changes.
  const Handle<FarmCow_CowItemScript> cell = curCowItemScript;
  // The meal may have ended since the last refresh; then nothing is charged.
  if (!cell || cell->GetState() != CowState::FeedState) return;
  PlayUISound("1039");
  cell->ProductEffect();
  if (InGuide()) return cell->SeverUpdateFieldState(CowBehaver::GuidePayForTimerEnd);
  FarmCow_CowItemScript::AssetList price;
  // A price of 0 sends an empty payment list instead of an entry for no diamonds.
  if (currencyNum > 0) price.push_back(CurrencyAssets(CurrencyType::Di, currencyNum));
  cell->SeverUpdateFieldState(CowBehaver::PayForTimerEnd, price);
}

}  // namespace thornvale
