/*
 * Fills the gift page from the data module's current row when it opens and again on
 * FishingGiftDataUpdate. The buy button only passes a request to the module, so new counts show up
 * here through that message. Closing hides the countdown, closes the guide arrow and moves on to
 * the next popup.
 */
#include "modes/fishing/views/fishing_gift_new_view.h"

#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kSoldOutKey[] = "17";
constexpr char kGuideArrow[] = "WorkNodeView_ArrowGuide2";

// The number of reward slots shown: the second field of the row's "rewardShow", else one.
int ShownSlots(const std::string& rewardShow) {
  // Fields are split at underscores, so "1_3" shows 3 slots; an empty string, a lone field or an
  // unreadable second field shows 1.
  if (rewardShow.empty()) return 1;
  const std::vector<std::string> fields = engine::Split(rewardShow, '_');
  return fields.size() > 1 ? TryParseInt(fields[1]).value_or(1) : 1;
}

}  // namespace

void FishingGiftNewView::InitUI() { OnClick("BuyBtn", {this, &FishingGiftNewView::OnBuyBtnClick}); }

void FishingGiftNewView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::FishingGiftDataUpdate, {this, [this] { RefreshUI(); }});
  RefreshUI();
  OnTimer();
}

void FishingGiftNewView::onClose() {
  BasePopup::onClose();
  CloseTimer();
  CloseView(kGuideArrow);
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void FishingGiftNewView::RefreshUI() {
  // Without a row the page keeps what it last showed, and dealWithReward, which reads the row
  // unchecked, is not reached.
  const auto& row = fishingGiftDataModule->FishingGiftData();
  if (!row) return;
  SetContent(Find<Text>("BuyBtn/Text"),
             fishingGiftDataModule->CanBuyNum() < 1
                 ? Game::Localize(kSoldOutKey)
                 : Injected<ISdkService>()->GetSkuPrice(FishingGiftNewDataModule::kPurchaseID));
  SetContent(Find<Text>("discountText"), std::to_string(row->Discount) + "%");
  SetContent(Find<Text>("BuyNum"), Game::Localize("UI_GIFT_limitbuy") + " " +
                                       std::to_string(fishingGiftDataModule->BuyNum()) + "/" +
                                       std::to_string(row->BuyNum));
  SetTips(Find<Text>("TileText"), "diaoyulb_title");
  dealWithReward();
}

void FishingGiftNewView::dealWithReward() {
  const auto& row = fishingGiftDataModule->FishingGiftData();
  const int count = ShownSlots(row->rewardShow);
  const std::vector<AssetsEntry> items = CovertToMultAssets(row->reward);
  const Handle<Node> slots = Find("LeftTopReward");
  for (int i = 0; i < slots->ChildCount(); ++i) {
    const Handle<Node> slot = slots->Child(i);
    // A slot needs both a place within the count and a reward to show: a count of 3 with two
    // rewards fills two slots and hides the rest.
    const bool shown = i < count && i < static_cast<int>(items.size());
    slot->SetActive(shown);
    if (!shown) continue;
    LoadSprite(slot->Find<Image>("icon"), items[i].type, items[i].id);
    SetContent(slot->Find<Text>("num"), std::to_string(items[i].count));
    RebuildLayout(slot->Find("num"));
  }
}

void FishingGiftNewView::OnBuyBtnClick() {
  PlayNormalUIBtnSound();
  // The limit is checked again at the tap, since this view leaves the button active when sold out
  // and answers with a tip.
  if (fishingGiftDataModule->CanBuyNum() > 0) return fishingGiftDataModule->ReqBuyGift();
  Tip::T(Game::Localize("island_no_times_buy"));
}

void FishingGiftNewView::OnTimer() {
  // A result of 0 hides the countdown's parent; a positive one also gets a timer component,
  // attached before the parent is shown.
  const int timer =
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::FiShingReward, 0);
  const Handle<Node> countdown = Find("EndTimeTxt");
  if (timer > 0) AddTimerComponent(countdown, timer);
  SelfSetActive(countdown->Parent(), timer != 0);
}

void FishingGiftNewView::CloseTimer() { SelfSetActive(Find("EndTimeTxt")->Parent(), false); }

}  // namespace thornvale
