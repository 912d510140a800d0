/*
 * Shows one offer of a list at a time and counts down to its end. onOpen hands the list to
 * RefreshData, which goes back to the first offer, draws it and starts the countdown. The page
 * buttons move _curIndex and redraw; the countdown reads the current offer anew on each tick, so
 * it follows a page change without a restart. An empty list hides the main node and draws nothing.
 */
#include "activities/gifts/views/limit_act_view.h"

#include <algorithm>

#include "activities/gifts/views/gift_widgets.h"
#include "core/time_util.h"
#include "engine/base/task.h"
#include "engine/base/text.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "tables/ItemBox.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "LimitActView";
constexpr char kCell[] = "Prefab/UI/GiftActivity/GiftItem";
// Ten redraws a second, though the time shown is counted in whole seconds, so a change of second
// shows within about a tenth.
constexpr double kTick = 0.1;

}  // namespace

void LimitActView::InitUI() {
  _mainObj = Find("Main");
  _itemContainer = Find("ItemContainer");
  _priceSrc = Find<Text>("money");
  _priceOffSrc = Find<Text>("off_value");
  _countDownSrc = Find<Text>("Time_value");
  _titleSrc = Find<Text>("TitleText");
  _closeBtn = Find<Button>("close");
  _pageLeftBtn = Find<Button>("PageLeft");
  _pageRightBtn = Find<Button>("PageRight");
  _buyBtn = Find<Button>("PayBtn");
  SetOnClick(_closeBtn, {this, &LimitActView::OnBtnClose});
  SetOnClick(_pageLeftBtn, {this, &LimitActView::OnBtnPageLeft});
  SetOnClick(_pageRightBtn, {this, &LimitActView::OnBtnPageRight});
  SetOnClick(_buyBtn, {this, &LimitActView::OnBtnBuy});
}

// Anything but a list of offers counts as none.
void LimitActView::onOpen(const Payload& arg) {
  RefreshData(arg.GetOr<std::vector<Ref<protos::DGiftInfo>>>());
}

void LimitActView::RefreshData(const std::vector<Ref<protos::DGiftInfo>>& list) {
  _allDGiftInfos = list;
  _curIndex = 0;
  SelfSetActive(_mainObj, !_allDGiftInfos.empty());
  if (_allDGiftInfos.empty()) return;
  RefreshUI();
  StarCountDown();
}

// Needs a list with at least one offer: at() throws on an index outside it.
const protos::DGiftInfo& LimitActView::Current() const { return *_allDGiftInfos.at(_curIndex); }

void LimitActView::RefreshUI() {
  const protos::DGiftInfo& offer = Current();
  // An offer that can't be bought shows a localized text in place of its price. Its button is only
  // drawn grey, and OnBtnBuy answers the tap.
  SetContent(_priceSrc, offer.allowBuy ? Game::Sdk()->GetSkuPrice(offer.purchaseId)
                                       : Game::Localize("LimitActView_PayBtnDesc"));
  SetTips(_titleSrc, offer.giftName);
  if (const auto look = _buyBtn ? _buyBtn->Get<Image>() : Handle<Image>())
    look->SetGrey(!offer.allowBuy);
  SetContent(_priceOffSrc, "-" + offer.off);
  // With three offers, index 0 shows only the right button, 1 both and 2 only the left.
  SelfSetActive(_pageLeftBtn ? _pageLeftBtn->GetNode() : Handle<Node>(), _curIndex > 0);
  SelfSetActive(_pageRightBtn ? _pageRightBtn->GetNode() : Handle<Node>(),
                _curIndex < std::ssize(_allDGiftInfos) - 1);
  RefreshItems();
  RefreshCountDown();
}

// The cells under the container are reused in order, and the missing ones made.
void LimitActView::RefreshItems() {
  // A box missing from the table gives no rewards, which hides all cells. Three rewards over five
  // cells fill the first three and hide two; over one cell, two more are made first.
  const auto box = ItemBox_Data::Get(Current().itemBoxId);
  const auto rewards = box ? engine::Split(box->content, '|') : std::vector<std::string>();
  while (_itemContainer->ChildCount() < std::ssize(rewards)) {
    AddItem<GiftItem>(kCell, _itemContainer);
  }
  for (int i = 0; i < _itemContainer->ChildCount(); ++i) {
    const Handle<Node> cell = _itemContainer->Child(i);
    cell->SetActive(i < std::ssize(rewards));
    if (i < std::ssize(rewards)) cell->GetOrAdd<GiftItem>()->SetData(rewards.at(i));
  }
}

// An offer whose end has passed shows no time left and stays.
void LimitActView::RefreshCountDown() {
  if (_allDGiftInfos.empty()) return;
  const int64_t left = TimeUtil::SecondsUntil(Current().endTime);
  ToTimeShowForSecond(_countDownSrc, static_cast<double>(std::max<int64_t>(left, 0)));
}

void LimitActView::StarCountDown() {
  // The flag keeps a second call from starting another loop beside the running one.
  if (_disposable) return;
  _disposable = true;
  StartRoutine(CountDown());
}

// Only lowers the flag: the loop sees it when its present delay ends.
void LimitActView::StopCountDown() { _disposable = false; }

Task<> LimitActView::CountDown() {
  while (_disposable) {
    RefreshCountDown();
    co_await Delay(kTick);
  }
}

void LimitActView::OnBtnPageLeft() {
  _curIndex = std::max(_curIndex - 1, 0);
  RefreshUI();
  Game::Sdk()->ViewButtonClick(kKey, "PageLeft_向左翻页", "");
}

void LimitActView::OnBtnPageRight() {
  _curIndex = std::min<int>(_curIndex + 1, std::ssize(_allDGiftInfos) - 1);
  RefreshUI();
  Game::Sdk()->ViewButtonClick(kKey, "PageRight_向右翻页", "");
}

// An offer that allows buying goes to the store; one that does not says so.
void LimitActView::OnBtnBuy() {
  Game::Sdk()->ViewButtonClick(kKey, "Buy_购买按钮", "");
  if (_allDGiftInfos.empty()) return;
  if (!Current().allowBuy) return Tip::T("不能购买");
  Game::Sdk()->Purchase(Current().purchaseId);
}

void LimitActView::OnBtnClose() { CloseView(kKey); }

void LimitActView::onClose() {
  StopCountDown();
  BasePopup::onClose();
  ClearItem();
}

}  // namespace thornvale
