/*
 * Runs the dialog that answers a visited factory's request and the one that opens a reward for
 * diamonds. Opening the first takes the bubble from the payload, and ShowRequest weighs the
 * player's stock against the need; the result, kept in `_enough`, `_missing` and `_price`, decides
 * what the give button does. It completes the help at once or buys the missing items first, and
 * both ways meet in Complete, which asks the server and hands a good answer to OnCompleted. The
 * second dialog passes its reward to the reward module and closes when that calls back.
 */
#include "characters/mutual/views/airport_mutual_bubble_view.h"

#include <utility>

#include "buildings/tips/help_bubbles.h"
#include "characters/mutual/airport_mutual.h"
#include "core/data_manager.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "protos/mutual_help.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_data_module.h"
#include "tables/AirportMutual.h"
#include "tables/Character.h"
#include "tables/ElvesBegging.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/opened_at.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kBubbleView[] = "AirportMutualBubbleView";
constexpr int kAskingElf = 1001;

int Owned(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

}  // namespace

void AirportMutualBubbleView::InitUI() {
  OnClick("GiveBtn", {this, &AirportMutualBubbleView::OnGiveBtnClick});
  OnClick("AwaitBtn", {this, &AirportMutualBubbleView::OnAwaitBtnClick});
  OnTapBeside(Find<Button>("Bg"), {this, &AirportMutualBubbleView::OnAwaitBtnClick});
}

void AirportMutualBubbleView::onOpen(const Payload& arg) {
  // A payload without a bubble leaves both members empty, so nothing of an earlier opening is
  // shown again and the view closes before ShowRequest reads the data.
  _bubble = arg.GetOr<Handle<RedNode_AirportMutualNubble>>();
  _bubbleData = _bubble ? _bubble->bubbleData : nullptr;
  if (!_bubbleData) return CloseView();
  ShowRequest();
}

void AirportMutualBubbleView::ShowRequest() {
  const int item = _bubbleData->needItemId;
  SetContent(Find<Text>("GiveNum"), _bubbleData->needItemNum);
  LoadSprite(Find<Image>("GiveIcon"), item);
  LoadSprite(Find<Image>("HaveIcon"), item);
  TipControlExtension::TipItems(Find("GiveIcon"), TipDirection::Up, AssetsEntry::OfItem(item, 1),
                                TipTrigger::Pressed);
  const AssetsEntry& reward = _bubbleData->rewardAssets;
  LoadSprite(Find<Image>("RewardIcon"), reward.type, reward.id);
  TipControlExtension::TipItems(Find("RewardIcon"), TipDirection::Up, reward);
  SetContent(Find<Text>("RewardNum"), Format("{0}", reward.count));
  const int owned = Owned(item);
  SetContent(Find<Text>("CurNum"), owned);
  SetGiveBtnState(owned);
}

// With 5 wanted and 3 owned, `_missing` becomes 2, and at 4 diamonds an item the full price is 8
// before the discount. When the stock suffices, `_missing` and `_price` keep their old values, so
// read them only while `_enough` is false.
void AirportMutualBubbleView::SetGiveBtnState(int owned) {
  _enough = owned >= _bubbleData->needItemNum;
  SelfSetActive(Find("GiveTxt"), _enough);
  SelfSetActive(Find("Price"), !_enough);
  if (_enough) return;
  _missing = _bubbleData->needItemNum - owned;
  const auto row = Item_items::Get(_bubbleData->needItemId);
  const int fullPrice = (row ? row->diamond : 0) * _missing;
  _price = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, fullPrice);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("Price/Text"), fullPrice);
}

void AirportMutualBubbleView::OnGiveBtnClick() {
  PlayNormalUIBtnSound();
  if (_enough) {
    Complete();
    return;
  }
  // Compared with the discounted price, so that a player who can pay `_price` but not the full one
  // still gets to the purchase.
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < _price)
    return Tip::CommonDiamondTip(_price, {this, [this] { CloseView(); }});
  BuyCommonMng::ShowBuyCommonItemUI(
      {.Title = Game::Localize("51"),
       .BuyitemList = {MakeRef<ItemData>(_bubbleData->needItemId, _missing)},
       .BtnAction = {this, &AirportMutualBubbleView::BuyAndComplete},
       .JumpAction = {this, [this] { CloseView(); }}});
}

void AirportMutualBubbleView::BuyAndComplete() {
  Injected<IItemService>()->PayItem(CurrencyType::Di, _bubbleData->needItemId, _missing,
                                    {this, [this](bool paid, int, int) {
                                       // Nothing is sent to the server before the payment has gone
                                       // through; after a failed one the view stays open.
                                       if (paid) Complete();
                                     }});
}

// The view waits for the server before it goes, so the second click of a double click on Help
// finds it still open: the help is asked for once, not refused as given already. The answer
// completes the bubble it was asked for, also when the view has since closed or shows another.
Task<> AirportMutualBubbleView::Complete() {
  // Copies for the time after the await, when onOpen may have put another bubble in the members.
  const Handle<RedNode_AirportMutualNubble> bubble = _bubble;
  const Ref<AirportBubbleData> data = _bubbleData;
  // `insert` reports false for an id that is in the set already, which ends the second call before
  // it sends a request.
  if (!_helpsOnTheirWay.insert(data->bubbleId).second) co_return;
  protos::MutualBubbleComplete_C request;
  request.userId = Injected<IOtherBuildFarmDataModule>()->OtherUserId();
  request.bubbleId = data->bubbleId;
  const auto reply = co_await NetManager::Ask(request);
  // Taken out whether or not an answer came, so that a failed request can be tried again.
  _helpsOnTheirWay.erase(data->bubbleId);
  if (reply) OnCompleted(bubble, data);
}

void AirportMutualBubbleView::OnCompleted(const Handle<RedNode_AirportMutualNubble>& bubble,
                                          const Ref<AirportBubbleData>& data) {
  // The bubble may be gone by now; the reward still drops, because `data` keeps what it needs
  // alive.
  if (bubble) bubble->completeCallBack();
  const AssetsEntry& reward = data->rewardAssets;
  DropHelper::Drop(DropSetting(reward.type, reward.id, reward.count), {});
  // Each help uses one of the day's; without asking, the count at the home airport would stay as
  // the login left it until the next start.
  Injected<AirportMutualRewardModule>()->RequestMutualRemainNum();
  if (bubble == _bubble) CloseView();
}

void AirportMutualBubbleView::OnAwaitBtnClick() {
  PlayNormalUIBtnSound();
  CloseView();
}

void AirportMutualBubbleView::SetElvesModule() {
  const auto property = Character_PropertyData::Get(kAskingElf);
  const auto placing = ElvesBegging_Character::Get(kAskingElf);
  if (!property || property->modelId.empty()) return;
  SelfSetActive(Find("RoleParent"), true);
  // Without a placing row the elf stands at offset 0 in scale 1.
  _elfModel.Show(kBubbleView, property->modelId, Find<RawImage>("RoleParent"),
                 placing ? Vec3(placing->ViewModelX, placing->ViewModelY, 0) : Vec3(0),
                 placing ? placing->ViewModelScale : 1);
}

void AirportMutualBubbleView::onClose() {
  _elfModel.Release();
  BaseDialog::onClose();
}

void AirportMutualRewardView::InitUI() {
  OnClick("OpenButton", {this, &AirportMutualRewardView::OnOpenClick});
}

void AirportMutualRewardView::onOpen(const Payload& arg) {
  _reward = arg.GetOr<Ref<AirportMutualRewardData>>();
  // Both links are checked because the price below is read through `owlreward`.
  if (!_reward || !_reward->owlreward) return CloseView();
  OnClick("CloseButton", {this, [this] { CloseView(); }});
  SetContent(Find<Text>("diamondNumText"), _reward->owlreward->ConsumeNum);
}

void AirportMutualRewardView::OnOpenClick() {
  PlayNormalUIBtnSound();
  // The view closes from the module's callback and not on the click itself.
  Injected<AirportMutualRewardModule>()->ReceiveReward(_reward, {this, [this] { CloseView(); }});
}

}  // namespace thornvale
