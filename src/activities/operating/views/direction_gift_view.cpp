/*
 * Shows the first three live gifts as cards one page apart and slides them sideways. RefreshUI
 * rebuilds cards, dots and arrows from the data module's list. Everything else follows from
 * _curChooseIndex: JudgeCondtion clamps it and derives the arrow flags, and CardX derives the
 * positions. So after a change of index, JudgeCondtion has to run before the arrows, dots or cards
 * are drawn. MoveToIndex jumps at once, while arrows and swipes go through OnDirBtnClick, which
 * tweens.
 */
#include "activities/operating/views/direction_gift_view.h"

#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "player/currency_data_module.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/DirectionalGiftBag.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/input/swipe_turn.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kDotCell[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
constexpr float kTurnSeconds = 0.5f;
constexpr int kCoinGift = 1;
constexpr int kVigorGift = 8;

}  // namespace

void DirectionGiftItem::SetData(const Ref<DirectionGiftInfo>& data) {
  const Ref<IDirectionGiftImp> gifts = Injected<IDirectionGiftImp>();
  // The handler reads _tableData at the tap, not now, so a refilled card buys the gift it holds by
  // then, and one without a row buys nothing.
  SetOnClick(GetNode()->Find<Button>("Bottom/BuyBtn"),
             {this, [this] {
                PlayNormalUIBtnSound();
                if (_tableData) Injected<IDirectionGiftImp>()->ReqBuy(_tableData->ID);
              }});
  _tableData = gifts->GetTalbleData(data->key);
  if (!_tableData) return;
  const int type = _tableData->Type;
  // Exactly one of the three pictures shows: type 1 has its own, type 8 has its own, and every
  // other type shares libao_red.
  SelfSetActive(GetNode()->Find("libao_jinbi"), type == kCoinGift);
  SelfSetActive(GetNode()->Find("libao_tili"), type == kVigorGift);
  SelfSetActive(GetNode()->Find("libao_red"), type != kCoinGift && type != kVigorGift);
  ShowRewards("Middle/Left", _tableData->itemContent, "");
  ShowRewards("Middle/Right", _tableData->itemContent2, "x");
  // The discount is stored as text. "30" shows the tag with "30%"; text that doesn't parse counts
  // as 0 and hides the tag.
  const int off = engine::TryParseInt(_tableData->off).value_or(0);
  SelfSetActive(GetNode()->Find("Sale"), off > 0);
  SetContent(GetNode()->Find<Text>("Sale/SaleTxt"), std::to_string(off) + "%");
  SetContent(GetNode()->Find<Text>("Bottom/BuyBtn/Text"),
             Game::Sdk()->GetSkuPrice(_tableData->PurchaseID));
  // Switching slots on and off changes what the row holds, so the layout is rebuilt once both
  // sides are filled.
  RebuildLayout(GetNode()->Find("Middle"));
  const int timer = gifts->GetDirectionGiftTimeDic(data->key);
  if (timer != 0) AddTimerComponent(GetNode()->Find("Bottom/Time/TimeTxt"), timer);
}

void DirectionGiftItem::ShowRewards(const std::string& parent, const std::string& assets,
                                    const std::string& prefix) {
  const std::vector<AssetsEntry> entries = CovertToMultAssets(assets);
  const Handle<Node> slots = GetNode()->Find(parent);
  for (int i = 0; i < slots->ChildCount(); ++i) {
    const Handle<Node> slot = slots->Child(i);
    // The slots are fixed children of the parent: with two slots, one entry hides the second slot,
    // and a third entry would not be drawn.
    const bool shown = i < std::ssize(entries);
    slot->SetActive(shown);
    if (!shown) continue;
    LoadSprite(slot->Get<Image>(), entries.at(i).type, entries.at(i).id);
    SetContent(slot->Find<Text>("ShowNumTxt"), prefix + std::to_string(entries.at(i).count));
  }
}

void DirectionGiftView::InitUI() {
  for (int i = 0; i < 3; ++i) {
    // The nodes are named from 1, so index 0 is "Gift1" and index 2 is "Gift3".
    _directionGiftItemLst.at(i) =
        Find("Gift" + std::to_string(i + 1))->GetOrAdd<DirectionGiftItem>();
  }
  OnClick("Left", {this, [this] { OnDirBtnClick(0); }});
  OnClick("Right", {this, [this] { OnDirBtnClick(1); }});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  const auto swipe = Find("Bg")->GetOrAdd<ButtonEventTrigger>();
  // The press only stores its x; the release measures the distance from it, so a page turns when
  // the finger lifts, never while it drags.
  swipe->onPointerDown = {this, [this](PointerEvent& event) { _dragX = event.position.x; }};
  swipe->onPointerUp = {this, [this](PointerEvent& event) {
                          const SwipeTurn turn = SwipeTurnOf(_dragX, event.position.x,
                                                             _dragDistance, _canLeft, _canRight);
                          if (turn != SwipeTurn::None) OnDirBtnClick(turn == SwipeTurn::On ? 1 : 0);
                        }};
}

void DirectionGiftView::onOpen(const Payload& arg) {
  BindEvent(LocalMessageType::RefreshDirectionGiftUI);
  // Must come before a gift is chosen: the index is clamped against _total, which is still 0 on a
  // new view and would turn any choice into page 0.
  RefreshUI();
  if (arg.Is<Ref<DirectionGiftInfo>>()) return PointChooseIndex(arg.Get<Ref<DirectionGiftInfo>>());
  const auto currencies = Game::DataCurrency();
  Ref<DirectionGiftInfo> gift;
  // Without a gift in the argument, a currency that has run out picks the page. Co is asked first:
  // when both are at 0, only a gift for Co is looked for.
  if (currencies->GetCurrencyNum(CurrencyType::Co) == 0) {
    gift = _dataModule->FindDirectionGift(CurrencyType::Co);
  } else if (currencies->GetCurrencyNum(CurrencyType::Vi) == 0) {
    gift = _dataModule->FindDirectionGift(CurrencyType::Vi);
  }
  if (gift) PointChooseIndex(gift);
}

void DirectionGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Type() == LocalMessageType::RefreshDirectionGiftUI) RefreshUI();
}

void DirectionGiftView::RefreshUI() {
  const auto& gifts = _dataModule->DirectionGiftLst();
  // A page that no longer exists falls back to the first, not to the last one left: index 2 with
  // two gifts becomes 0.
  if (_curChooseIndex >= std::ssize(gifts)) _curChooseIndex = 0;
  _total = 0;
  for (int i = 0; i < 3; ++i) {
    const bool shown = i < std::ssize(gifts);
    _directionGiftItemLst.at(i)->GetNode()->SetActive(shown);
    if (!shown) continue;
    _directionGiftItemLst.at(i)->SetData(gifts.at(i));
    ++_total;
  }
  JudgeCondtion();
  PlaceCards();
  ClearItem();
  // One dot for each card shown, made before ShowArrowsAndDots looks for the one to mark.
  for (int i = 0; i < _total; ++i) AddItem(kDotCell, Find("Dot"));
  ShowArrowsAndDots();
}

void DirectionGiftView::JudgeCondtion() {
  // Zero cards need their own case, since std::clamp is undefined when the upper bound, here -1,
  // lies below the lower.
  _curChooseIndex = _total == 0 ? 0 : std::clamp(_curChooseIndex, 0, _total - 1);
  _canLeft = _curChooseIndex > 0;
  _canRight = _curChooseIndex + 1 < _total;
}

void DirectionGiftView::ShowArrowsAndDots() {
  SelfSetActive(Find("Left"), _canLeft);
  SelfSetActive(Find("Right"), _canRight);
  const Handle<Node> dots = Find("Dot");
  for (int i = 0; i < dots->ChildCount(); ++i) {
    SelfSetActive(dots->Child(i)->Find("Choose"), i == _curChooseIndex);
  }
}

void DirectionGiftView::PointChooseIndex(const Ref<DirectionGiftInfo>& pointgiftdata) {
  const auto& gifts = _dataModule->DirectionGiftLst();
  // Matched by key rather than by pointer, so a different object for the same gift still finds its
  // page. A null or vanished gift leads to page 0.
  const auto found =
      pointgiftdata ? std::ranges::find_if(
                          gifts, [&](const auto& gift) { return gift->key == pointgiftdata->key; })
                    : gifts.end();
  MoveToIndex(found == gifts.end() ? 0 : static_cast<int>(found - gifts.begin()));
}

void DirectionGiftView::MoveToIndex(int index) {
  _curChooseIndex = index;
  JudgeCondtion();
  ShowArrowsAndDots();
  PlaceCards();
}

float DirectionGiftView::CardX(int card) const {
  // With index 1 the three cards stand at -1920, 0 and 1920.
  return static_cast<float>(card - _curChooseIndex) * directionLength;
}

// The cards stand a page apart, so the page shown is the card at x 0; a turn under way ends here.
void DirectionGiftView::PlaceCards() {
  for (int i = 0; i < std::ssize(_directionGiftItemLst); ++i) {
    const Handle<Node> node = _directionGiftItemLst.at(i)->GetNode();
    // A tween left running would pull the card away from the place set next. isAnimEnd is then set
    // by hand, so it doesn't matter whether a killed tween still reports its end.
    KillTweens(node);
    node->SetAnchoredPosition({CardX(i), node->AnchoredPosition().y});
  }
  isAnimEnd = true;
}

void DirectionGiftView::OnDirBtnClick(int dir) {
  PlayNormalUIBtnSound();
  JudgeCondtion();
  // Taps during a slide are dropped, not queued.
  if (!isAnimEnd) return;
  const int before = _curChooseIndex;
  _curChooseIndex += dir == 1 ? 1 : -1;
  JudgeCondtion();
  // At either end the clamp undoes the step. No tween starts then, so isAnimEnd must not be
  // cleared, or nothing would set it again and the arrows would stay dead.
  if (before != _curChooseIndex) {
    isAnimEnd = false;
    for (int i = 0; i < std::ssize(_directionGiftItemLst); ++i) {
      TweenAnchoredMoveX(_directionGiftItemLst.at(i)->GetNode(), CardX(i), kTurnSeconds)
          ->OnComplete({this, [this] { isAnimEnd = true; }});
    }
  }
  ShowArrowsAndDots();
}

void OpenDirectionGiftViewAt(const Ref<DirectionGiftInfo>& gift, bool asArgument) {
  // The view is sent to the gift either way; asArgument only settles whether onOpen sees the gift
  // too.
  OpenView<DirectionGiftView>(asArgument ? Payload(gift) : Payload())->PointChooseIndex(gift);
}

}  // namespace thornvale
