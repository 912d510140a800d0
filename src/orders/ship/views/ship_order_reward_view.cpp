/*
 * Deals the rewards as cards, turns them over one by one and closes on a touch once they are open.
 * _animState is the shared gate: CreatItem moves it from Open to CreatEnd, and ShowItemContent
 * takes it through ShowAnimStart to ShowAnimEnd. The timer and the touch button both start
 * ShowItemContent, and the state lets just one of those calls run through. A card needs SetData
 * before MoveAnim and PlaySpineAnim, as SetData finds the nodes they use.
 */
#include "orders/ship/views/ship_order_reward_view.h"

#include "core/event_system.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/screen.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr const char* kOpenSound = "1036";
constexpr float kRevealAfterSeconds = 5;
constexpr double kCardGapSeconds = 0.1;
constexpr double kSettleSeconds = 1;
constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void ShipOrderRewardItem::SetData(const PopupRewardData& reward) {
  _root = Find("Root");
  _spine = Find<Skeleton>("Root/Spine");
  _contentRoot = Find("Root/Content");
  _Icon = Find<Image>("Root/Content/Icon");
  _numTxt = Find<Text>("Root/Content/NumTxt");
  _titleTxt = Find<Text>("Root/Content/Title");
  _maskImg = Find<Image>("Root/Content/Mask");
  _effect = Find("Root/kapai_shunshi_g");
  _maskImg->color = Color(1, 1, 1, 1);
  LoadSprite(_Icon, reward.rewardIcon);
  TipControlExtension::TipTitleAndDesc(_Icon->GetNode(), TipDirection::Down, reward.rewardName,
                                       reward.reardDesc, TipTrigger::Click, 0);
  SetContent(_numTxt, Format("{0}", reward.rewardNum));
  SetContent(_titleTxt, Game::Localize(reward.rewardName));
  _contentRoot->SetActive(false);
  const Vec3 rest = _root->LocalPosition();
  // The card waits one screen width to the right and MoveAnim brings it to local x 0: on a screen
  // 1920 wide, a card resting at 0 starts at 1920.
  _root->SetLocalPosition(Vec3(rest.x + static_cast<float>(Screen::Width()), rest.y, rest.z));
  _effect->SetActive(false);
  if (_spine) _spine->SetAnimation(0, "f", true);
}

void ShipOrderRewardItem::MoveAnim() {
  const Handle<Node> root = _root;
  TweenLocalMoveX(_root, 0, kSlideSeconds)
      ->SetEase(Ease::OutBack)
      ->OnComplete({this, [root] {
                      if (root) TweenShakeRotation(root, Vec3(0, 0, 15), 0.5f, 8);
                    }});
}

Task<> ShipOrderRewardItem::PlaySpineAnim() {
  // Cut to whole milliseconds: a clip of 0.8335 seconds waits 0.833. Without the skeleton or the
  // clip the wait is 0 and the content shows at once.
  const int milliseconds =
      _spine && _spine->HasClip("zhuan") ? static_cast<int>(_spine->ClipLength("zhuan") * 1000) : 0;
  if (_spine) _spine->SetAnimation(0, "zhuan", false);
  co_await Delay(milliseconds / 1000.0);
  _effect->SetActive(true);
  _contentRoot->SetActive(true);
  TweenFade(_maskImg, 0, kFadeSeconds);
}

void ShipOrderRewardView::InitUI() {
  _itemRoot = Find("ItemContent");
  _touchBtn = Find<Button>("TouchBtn");
}

void ShipOrderRewardView::onOpen(const Payload& arg) {
  if (!arg.Is<ShipOrderReward>()) return;
  const auto reward = arg.Get<ShipOrderReward>();
  PlayUISound(kOpenSound);
  itemDataslist = ShownRewards(reward.rewardDataList);
  boxDataslist = reward.boxDataList;
  _animState = ShipOrderRewardState::Open;
  SetOnClick(_touchBtn, {this, &ShipOrderRewardView::OnTouchBtnClicked});
  StartRoutine(CreatItem());
  // Ten cards take about 10 × 0.1 + 1 = 2 seconds to reach CreatEnd, so the timer finds them
  // ready; a call in state Open does nothing.
  _showTimerID = Timer::OpenOneTimerWithSecond(kRevealAfterSeconds,
                                               {this, [this] { StartRoutine(ShowItemContent()); }});
}

Task<> ShipOrderRewardView::CreatItem() {
  // The loop stays open across the waits, so itemDataslist must not change while cards are being
  // dealt.
  for (const PopupRewardData& reward : itemDataslist) {
    const auto card = AddItem<ShipOrderRewardItem>(ShipOrderRewardView_ItemPath, _itemRoot);
    card->GetNode()->SetActive(true);
    card->GetNode()->SetLocalPosition(Vec3(0));
    shipOrderRewardItemLst.push_back(card);
    card->SetData(reward);
    card->MoveAnim();
    co_await Delay(kCardGapSeconds);
  }
  RefreshCurrency();
  co_await Delay(kSettleSeconds);
  _animState = ShipOrderRewardState::CreatEnd;
}

void ShipOrderRewardView::RefreshCurrency() const {
  OrderedMap<CurrencyType, int> currencies;
  // Rewards of the same currency add up: 50 and 30 become one entry of 80.
  for (const PopupRewardData& reward : itemDataslist) {
    if (reward.dataType == RewardDataType::Currency)
      currencies[static_cast<CurrencyType>(reward.dataid)] += reward.rewardNum;
  }
  Game::Event().Dispatch(LocalMessageType::RefreshCurCurrenciesNoAnim, currencies);
}

Task<> ShipOrderRewardView::ShowItemContent() {
  if (_animState != ShipOrderRewardState::CreatEnd) co_return;
  _animState = ShipOrderRewardState::ShowAnimStart;
  for (const auto& card : shipOrderRewardItemLst) {
    // Waits for the turn but not for the fade that PlaySpineAnim starts last, so the next card
    // turns while this one's mask is still fading.
    if (card) co_await card->PlaySpineAnim();
  }
  co_await Delay(kSettleSeconds);
  _animState = ShipOrderRewardState::ShowAnimEnd;
}

void ShipOrderRewardView::OnTouchBtnClicked() {
  if (_animState == ShipOrderRewardState::ShowAnimEnd) return CloseView();
  if (_animState == ShipOrderRewardState::CreatEnd) StartRoutine(ShowItemContent());
}

void ShipOrderRewardView::onClose() {
  BaseDialog::onClose();
  ClearItem();
  shipOrderRewardItemLst.clear();
}

}  // namespace thornvale
