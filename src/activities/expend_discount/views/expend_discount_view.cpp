/*
 * Shows one spending discount at a time on a background that its skin names, with one of three
 * faces or none over it. onOpen takes the entries from the payload, makes their tabs and timers,
 * and lets onShow draw the chosen one, as a click on a tab does again. viewdatas and
 * ExpendDiscountBtnTrs run in parallel and dataIndex points into both, while discountinfo,
 * skindata and awardPerfab belong to the entry on show. A purchase is noted in ExpendDiscountData
 * before the store is called and removed in the callback. onClose saves the reminder wish and
 * moves the login's queue on.
 */
#include "activities/expend_discount/views/expend_discount_view.h"

#include <cstdlib>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/expend_discount/expend_discount_offer.h"
#include "core/data_manager.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/base/date_time.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/toggle.h"
#include "orders/order_data_module.h"
#include "player/expend_discount_data.h"
#include "services/activities/activity_states.h"
#include "services/platform/sdk_service.h"
#include "tables/CostDiscount.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using enum ExpendDiscountType;
using enum ExpendDiscountViewOpenType;

constexpr char kViewName[] = "ExpendDiscountView";
constexpr char kBackgroundFolder[] = "Prefab/UI/_Common/";
constexpr char ExpendDiscountBtnPath[] = "Prefab/UI/_Common/ExpendDiscountBtn";
constexpr char kLevelEntranceIcon[] = "bigdaoicon_miwuzhaoze";
constexpr char kLevelChildIcon[] = "bigdaoicon_jinjizhidi";
constexpr char kEnhancementIcon[] = "bg_diamond_16";
constexpr float kImprovedMoveSeconds = 0.7f;
constexpr int kMinutesPerDay = 1440;

ExpendDiscountData& Discounts() { return *Game::Data().ExpendDiscount; }

// The types that ShowFace gives the trigger face; the others show their background alone, unless
// they are renewed or improved.
bool HasTriggerFace(ExpendDiscountType type) {
  return type == Di || type == FarmBuff || type == FactoryBuff || type == OrderBuff;
}

// "-20%" for a price lowered by a fifth; for a raise, the row's own percentage after an "x".
std::string TriggerText(const ExpendDiscountInfo& discount) {
  const int taken = discount.GetDiscountNum();
  return taken < 0 ? Format("x{0}%", discount.GetLocalDiscount()->discount)
                   : Format("-{0}%", taken);
}

// A negative number is a raise: -30 reads "+30%", and 20 reads "-20%".
std::string BeforeText(int taken) {
  return taken < 0 ? Format("+{0}%", -taken) : Format("-{0}%", taken);
}

// What the next row takes off (or adds, as a negative), and how it reads.
std::pair<int, std::string> AfterDiscount(int nextDiscount) {
  // A negative argument stands for a missing next row. Otherwise a row 30 below DiscountRatio
  // gives 30 and "-30%", and one 20 above it gives -20 and "+20%".
  if (nextDiscount < 0) return {0, "-0%"};
  const int after = ExpendDiscountInfo::DiscountRatio - nextDiscount;
  if (nextDiscount <= ExpendDiscountInfo::DiscountRatio) return {after, Format("-{0}%", after)};
  return {after, Format("+{0}%", nextDiscount - ExpendDiscountInfo::DiscountRatio)};
}

// Whole days only, and only above one day: 1440 minutes still read as minutes, 2880 as 2 days, and
// 2000 as 1 day, with the rest dropped. Less than one minute stands for a renewal without end.
std::string RenewalTimeText(int minutes) {
  if (minutes < 1) return Game::Localize("BUFFminute_forever");
  if (minutes > kMinutesPerDay)
    return "+" + Game::Localize("xiaochuan_shijian", minutes / kMinutesPerDay);
  return "+" + Game::Localize("BUFFminute", minutes);
}

void ShowSprite(Handle<Node> node, const std::string& sprite) {
  if (!node) return;
  SelfSetActive(node, true);
  LoadSprite(node->Get<Image>(), sprite);
}

}  // namespace

void ExpendDiscountView::InitUI() {
  OnClick("close", {this, [this] { CloseView(); }});
  OnClick("trigger_improveBtn", {this, &ExpendDiscountView::ShowImproveRoot});
  OnClick("improveBtn", {this, &ExpendDiscountView::improveBtnHandler});
  OnClick("renewBtn", {this, &ExpendDiscountView::renewBtnHandler});
}

void ExpendDiscountView::onOpen(const Payload& arg) {
  TipControl::CloseTip();
  ExpendDiscountBtnTrs.clear();
  _timerIds.clear();
  _timerId2 = 0;
  _renewShown = false;
  awardPerfab = {};
  TakeEntries(arg);
  // Must follow TakeEntries, because it looks for the wanted id among the entries just taken.
  ChooseEntry();
  ShowRoot({});
  // An empty list has to leave here, before at() below would throw on it. The close still runs
  // onClose, which moves the queue on.
  if (viewdatas.empty()) return CloseView();
  discountinfo = viewdatas.at(dataIndex).discountinfo;
  for (const auto& [type, event] : ExpendDiscountData::DiscountEvents())
    BindEvent(event, {this, [this, type] { UpdateRefresh(type); }});
  // The tabs must exist before UpdateTimer2, which looks up a time label in the tab of each entry.
  MakeTabs();
  UpdateTimer2();
  onShow();
}

// Takes a list of entries or a single one; a missing payload or one of another type leaves the
// list empty, which makes onOpen close the view.
void ExpendDiscountView::TakeEntries(const Payload& arg) {
  viewdatas.clear();
  if (!arg.HasValue()) return;
  if (arg.Is<std::vector<ExpendDiscountViewData>>())
    viewdatas = arg.Get<std::vector<ExpendDiscountViewData>>();
  if (viewdatas.empty() && arg.Is<ExpendDiscountViewData>())
    viewdatas.push_back(arg.Get<ExpendDiscountViewData>());
  // Later code uses discountinfo without a test, so entries without one go before tabs and indexes
  // are made from the list.
  std::erase_if(viewdatas, [](const auto& entry) { return !entry.discountinfo; });
}

// The HUD's icon asks for the discount that it stands for.
void ExpendDiscountView::ChooseEntry() {
  dataIndex = 0;
  const int wanted = Discounts().GetViewSelectId();
  if (wanted <= 0) return;
  // Cleared once read, so the choice counts for this opening only. If no entry has that id, the
  // first tab stays chosen.
  Discounts().SetViewSelectId(0);
  for (int index = 0; index < std::ssize(viewdatas); ++index) {
    if (viewdatas[index].discountinfo->GetId() == wanted) dataIndex = index;
  }
}

void ExpendDiscountView::MakeTabs() {
  for (int index = 0; index < std::ssize(viewdatas); ++index) {
    const Handle<Node> tab = AddItem(ExpendDiscountBtnPath, Find("ExpendDiscountBtns"));
    ExpendDiscountBtnTrs.push_back(tab);
    if (const auto skin = CostDiscount_skin::Get(viewdatas[index].discountinfo->GetCurrencyType()))
      LoadSprite(tab->FindDeep<Image>("leftCurrencyIcon"), skin->leftIcon);
    SetOnClick(tab->FindDeep<Button>("btn"), {this, [this, index] { TopBtnClickFun(index); }});
  }
}

void ExpendDiscountView::TopBtnClickFun(int index) {
  dataIndex = index;
  onShow();
}

// The background comes first, because the numbers and icons are written into it. The face comes
// last: it may replace the title and description, and it may close the view.
void ExpendDiscountView::onShow() {
  discountinfo = viewdatas.at(dataIndex).discountinfo;
  skindata = CostDiscount_skin::Get(discountinfo->GetCurrencyType());
  ShowBackground();
  ShowNumbers();
  ShowInstanceIcons();
  ShowExpendDiscountBtnTrsEffect();
  ShowFace(viewdatas.at(dataIndex).OpenType);
}

void ExpendDiscountView::ShowBackground() {
  // The former background is only hidden here. The handle is emptied as well, so that an entry
  // without a skin or a background name does not write into the one before.
  SelfSetActive(awardPerfab, false);
  awardPerfab = {};
  if (!skindata) return;
  const std::vector<std::string> names = Split(skindata->bgPrefab, '|');
  if (names.empty()) return;
  // The last of the names joined by "|" is used: "a|b" loads "b".
  awardPerfab = AddItem(kBackgroundFolder + names.back(), Find("bgframe"));
  awardPerfab->SetLocalPosition(Vec3(0));
  awardPerfab->SetLocalScale(1);
  SetTips(Background("bg_title"), skindata->title);
  SetTips(Background("bg_desc"), skindata->description);
  if (const auto button = awardPerfab->FindDeep<Button>("triggerBtn"))
    SetOnClick(button, {this, [this] { CloseView(); }});
}

// Gives an empty handle when the entry has no background; the name may be a path, such as
// "timer/titleTimeText".
Handle<Text> ExpendDiscountView::Background(const char* name) const {
  return awardPerfab ? awardPerfab->Find<Text>(name) : Handle<Text>{};
}

void ExpendDiscountView::ShowNumbers() {
  const ExpendDiscountType type = discountinfo->Type();
  const int taken = discountinfo->GetDiscountNum();
  if (const Handle<Text> num1 = Background("num1")) {
    num1->SetText(IsRaisingDiscount(type) ? Format("{0}%", Row()->discount)
                                          : Format("-{0}%", taken));
  }
  const Handle<Text> num2 = Background("num2");
  const Handle<Text> num3 = Background("num3");
  // Both start hidden, and only the types below bring them back.
  SetActive(num2, false);
  SetActive(num3, false);
  if (type == Vi) {
    SetActive(num2, true);
    // What is left of the 100 that num3 shows: 20 taken off gives 80.
    num2->SetText(Format("{0}", (1 - taken / 100.0) * 100));
    SetActive(num3, true);
    num3->SetText("100");
  } else if (type == AdventureEnhancementBuff && num2) {
    SetActive(num2, true);
    num2->SetText("80");
  }
}

void ExpendDiscountView::ShowInstanceIcons() {
  const Handle<Node> icon2 = awardPerfab ? awardPerfab->Find("Image2/icon2") : Handle<Node>{};
  const Handle<Node> icon3 = awardPerfab ? awardPerfab->Find("Image3/icon3") : Handle<Node>{};
  // Hidden first because ShowSprite only ever turns an icon on, and the returns below may leave
  // one or both unset.
  SelfSetActive(icon2, false);
  SelfSetActive(icon3, false);
  const ExpendDiscountType type = discountinfo->Type();
  if (type == AdventureEnhancementBuff) return ShowSprite(icon2, kEnhancementIcon);
  if (type != LevelEntranceBuff) return;
  const Ref<Instance_Data> instance =
      Instance_Data::Get(Injected<IActivityStates>()->GetInstanceId());
  ShowSprite(icon2, instance ? instance->Icon : kLevelEntranceIcon);
  // Without an instance row both icons fall back to fixed sprites. With a row, icon3 appears only
  // if its child is found.
  if (!instance) return ShowSprite(icon3, kLevelChildIcon);
  // Only the first child counts: "101|102" looks up 101. An empty list or a text that is no number
  // leaves icon3 hidden.
  const std::vector<std::string> children = Split(instance->ChildInstance, '|');
  const std::optional<int> child = children.empty() ? std::nullopt : TryParseInt(children.front());
  const Ref<Instance_Data> childRow = child ? Instance_Data::Get(*child) : nullptr;
  if (childRow) ShowSprite(icon3, childRow->Icon);
}

void ExpendDiscountView::ShowExpendDiscountBtnTrsEffect() {
  for (int index = 0; index < std::ssize(ExpendDiscountBtnTrs); ++index) {
    const Handle<Node> tab = ExpendDiscountBtnTrs[index];
    SelfSetActive(tab->FindDeep("rwwc_lvquan"), index != dataIndex);
    SelfSetActive(tab->FindDeep("ui_lbbj"), index == dataIndex);
  }
}

void ExpendDiscountView::ShowFace(ExpendDiscountViewOpenType openType) {
  // Reset for each entry, so that closing the view on another face does not touch the saved
  // reminder wish.
  _renewShown = false;
  // Leaves before UpdateTimer1, which would close the view at once, as an ended discount has no
  // seconds left.
  if (openType == buffEndRenewType) return ShowRenewRoot();
  if (openType == clickIconType && Row()->nextId > 0) {
    ShowImproveRoot();
  } else if (HasTriggerFace(discountinfo->Type())) {
    ShowTiggerRoot();
  } else {
    ShowRoot({});
  }
  UpdateTimer1();
}

// Hides all three faces before showing the given one, so at most one is visible; an empty handle
// leaves all of them hidden.
void ExpendDiscountView::ShowRoot(Handle<Node> root) {
  for (const char* face : {"TiggerBuffRoot", "ImprovedBuffRoot", "RenewBuffRoot"})
    SelfSetActive(Find(face), false);
  SelfSetActive(root, true);
}

void ExpendDiscountView::ShowTiggerRoot() {
  ShowRoot(Find("TiggerBuffRoot"));
  if (skindata) LoadSprite(Find<Image>("triggerIcon"), skindata->icon);
  Find<Text>("triggerDiscountTxt")->SetText(TriggerText(*discountinfo));
  SelfSetActive(Find("trigger_improveBtn"), Row()->nextId > 0);
  ShowOrderTimes("triggerDiscountTxt", "trigger");
}

// The node names are put together from the face: "trigger" leads to "triggerDiscount_Order",
// "triggerOrderTime1" and "triggerOrderTime2". For an order discount the row's number is shown as
// seconds, next to the present delivery time.
void ExpendDiscountView::ShowOrderTimes(const char* percentName, const std::string& face) {
  const bool isOrder = discountinfo->Type() == OrderBuff;
  SelfSetActive(Find(percentName), !isOrder);
  const Handle<Node> order = Find(face + "Discount_Order");
  SelfSetActive(order, isOrder);
  if (!isOrder) return;
  const int deliverSeconds = static_cast<int>(Injected<OrderDataModule>()->OrderDeliverTime());
  order->FindDeep<Text>(face + "OrderTime1")->SetText(Format("{0}s", deliverSeconds));
  order->FindDeep<Text>(face + "OrderTime2")->SetText(Format("{0}s", Row()->discount));
}

// Reached from ShowFace and from the trigger face's button. It first undoes what OnImproved leaves
// behind: the hidden "before" part, the moved "after" part and the grey button.
void ExpendDiscountView::ShowImproveRoot() {
  ShowRoot(Find("ImprovedBuffRoot"));
  SelfSetActive(Find("improve_beforeParent"), true);
  const Handle<Node> after = Find("improve_afterParent");
  SelfSetActive(after, true);
  after->SetLocalPosition(Find("improve_afterPointStart")->LocalPosition());
  SetGray(Find<Button>("improveBtn"), false, true);
  if (skindata) {
    LoadSprite(Find<Image>("improve_beforeIcon"), skindata->icon);
    LoadSprite(Find<Image>("improve_afterIcon"), skindata->icon);
  }
  const int taken = discountinfo->GetDiscountNum();
  Find<Text>("improve_beforeText")->SetText(BeforeText(taken));
  const Ref<CostDiscount_Config> next = CostDiscount_Config::Get(Row()->nextId);
  // -1 makes AfterDiscount answer 0 and "-0%" when the next row is not in the table.
  const auto [afterTaken, afterText] = AfterDiscount(next ? next->discount : -1);
  Find<Text>("improve_afterText")->SetText(afterText);
  // The step between the two rows without its sign: from 20 to 30 taken off reads "+10%", and from
  // a raise of 20 to one of 50 reads "+30%".
  Find<Text>("improve_addText")->SetText(Format("+{0}%", std::abs(afterTaken - taken)));
  Find<Text>("improveBtnText")->SetText(Game::Sdk()->GetSkuPrice(Row()->nextPurchaseId));
  if (skindata) {
    SetTips(Background("bg_title"), skindata->improveTitle);
    SetTips(Background("bg_desc"), skindata->improveDescription);
  }
}

void ExpendDiscountView::ShowRenewRoot() {
  ShowRoot(Find("RenewBuffRoot"));
  // Tells onClose that the reminder toggle was on show and its state is to be saved.
  _renewShown = true;
  if (skindata) LoadSprite(Find<Image>("renewIcon"), skindata->icon);
  const Ref<ShopMall_Purchase> purchase = ShopMall_Purchase::Get(Row()->renewalPurchaseId);
  if (!purchase) return CloseView();
  Find<Text>("renewTimeText")->SetText(RenewalTimeText(Row()->renewalTime));
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(purchase->reward);
  SelfSetActive(Find("rewardroot2"), rewards.size() >= 2);
  // There are two reward slots: the first reward goes to "rewardIcon" and "rewardNumText", the
  // second to the same names ending in "2".
  for (size_t index = 0; index < rewards.size(); ++index) {
    const char* suffix = index == 0 ? "" : "2";
    LoadSprite(Find<Image>(Format("rewardIcon{0}", suffix)), rewards[index].type,
               rewards[index].id);
    Find<Text>(Format("rewardNumText{0}", suffix))->SetText(std::to_string(rewards[index].count));
  }
  Find<Text>("renewDiscountText")->SetText(TriggerText(*discountinfo));
  Find<Text>("renewBtnTxt")->SetText(Game::Sdk()->GetSkuPrice(Row()->renewalPurchaseId));
  ShowOrderTimes("renewDiscountText", "renew");
  if (skindata) SetTips(Background("bg_title"), skindata->title);
  SetContent(Background("bg_desc"), "");
  // Written by hand on the background and on the tab, since no countdown is started for an ended
  // discount.
  SetContent(Background("timer/titleTimeText"), "00:00");
  if (dataIndex < std::ssize(ExpendDiscountBtnTrs))
    SetContent(ExpendDiscountBtnTrs[dataIndex]->FindDeep<Text>("leftTimeText"), "00:00");
}

// The improved discount that the server then grants is already on show here.
void ExpendDiscountView::improveBtnHandler() {
  // Noted before the purchase starts, so that AnnounceGranted already finds it when the server's
  // grant arrives.
  Discounts().AddPurchaseBuffId(discountinfo->Type(), Row()->nextId);
  Game::Sdk()->Purchase(Row()->nextPurchaseId, {this, &ExpendDiscountView::OnImproved});
}

// The view stays open after the purchase: the old discount disappears, the new one slides to its
// end point, and the button turns grey with a new text. The note of the purchase is removed last.
void ExpendDiscountView::OnImproved() {
  Game::Sdk()->ViewButtonClick(kViewName, "强化按钮点击", "");
  SelfSetActive(Find("improve_beforeParent"), false);
  const Handle<Node> after = Find("improve_afterParent");
  SelfSetActive(after, true);
  TweenLocalMoveX(after, Find("improve_afterPointEnd")->LocalPosition().x, kImprovedMoveSeconds);
  SetGray(Find<Button>("improveBtn"), true, true);
  SetTips(Find<Text>("improveBtnText"), "christmas_btn_yihuode");
  Discounts().RemovePurchaseBuff(discountinfo->Type());
}

void ExpendDiscountView::renewBtnHandler() {
  saveRenewToggle();
  // Copied because the callback runs later, when a tab click or a refresh may have put another
  // discount on show.
  const int purchaseId = Row()->renewalPurchaseId;
  // A renewal notes the row's own id, where an improvement notes nextId.
  Discounts().AddPurchaseBuffId(discountinfo->Type(), Row()->id);
  Game::Sdk()->Purchase(purchaseId, {this, [this, purchaseId] {
                                       Game::Sdk()->ViewButtonClick(kViewName, "续费按钮点击",
                                                                    std::to_string(purchaseId));
                                       Discounts().RemovePurchaseBuff(discountinfo->Type());
                                       CloseView();
                                     }});
}

// Runs at the renew button and again at closing. A toggle that is off deletes the mark, so an
// earlier wish does not outlive the player's last choice.
void ExpendDiscountView::saveRenewToggle() {
  const std::string key = ExpendDiscountOffer::ReminderKey(discountinfo->Type());
  const Handle<Toggle> toggle = Find<Toggle>("renewToggle");
  if (toggle && toggle->IsOn()) {
    Game::Storage()->UserSave(key, DateTime::Now());
  } else {
    Game::Storage()->UserDelete(key);
  }
}

void ExpendDiscountView::UpdateTimer1() {
  // The old countdown is removed before a new one starts, or two would write to the same label
  // after a change of tab. The id is zeroed with it, so it is not removed twice if no new timer
  // follows.
  if (_timerId2 != 0) RemoveOneTimer(std::exchange(_timerId2, 0));
  const float left = discountinfo->GetTimerEndSecond();
  if (const Handle<Node> label =
          awardPerfab ? awardPerfab->Find("timer/titleTimeText") : Handle<Node>{})
    _timerId2 = RegTimerOneWithSecond(label, left, {});
  if (left <= 0) CloseView();
}

// Starts a countdown in each tab, independent of the one in the background that UpdateTimer1 keeps
// for the shown entry.
void ExpendDiscountView::UpdateTimer2() {
  for (const int id : _timerIds) RemoveOneTimer(id);
  _timerIds.clear();
  for (int index = 0; index < std::ssize(viewdatas); ++index) {
    const float left = viewdatas[index].discountinfo->GetTimerEndSecond();
    const Handle<Node> label = ExpendDiscountBtnTrs.at(index)->FindDeep("leftTimeText");
    // An ended discount, which the view offers to renew, has no time left to count down.
    if (left <= 0) {
      SetContent(label ? label->Get<Text>() : Handle<Text>(), "00:00");
      continue;
    }
    // Whichever tab runs out first closes the whole view, even if another entry is on show.
    _timerIds.push_back(
        RegTimerOneWithSecond(label, left, {this, [this](const Payload&) { CloseView(); }}));
  }
}

void ExpendDiscountView::UpdateRefresh(ExpendDiscountType type) {
  if (!discountinfo || discountinfo->Type() != type) return;
  const ExpendDiscountData::Discounts running = Discounts().GetActiveDiscountInfo(type);
  if (running.empty() || dataIndex >= std::ssize(running)) return;
  discountinfo = running.at(dataIndex);
  // A discount without end has no countdown to start again. One with time left gets a fresh
  // countdown, and one that has run out turns to its renewal.
  if (discountinfo->GetTS() == ExpendDiscountInfo::kNoEnd) return;
  if (discountinfo->GetTimerEndSecond() > 0) return UpdateTimer1();
  ShowRenewRoot();
}

// The callers use the row without a test, so a discount must have its table row before it is
// shown; SyncCostDiscountBean leaves out those that have none.
Ref<CostDiscount_Config> ExpendDiscountView::Row() const {
  return discountinfo->GetLocalDiscount();
}

void ExpendDiscountView::onClose() {
  BasePopup::onClose();
  ClearItem();
  // onOpen clears _renewShown, so a view closed for want of entries leaves the saved wish alone,
  // although discountinfo may still be that of an earlier opening.
  if (_renewShown && discountinfo) saveRenewToggle();
  // While ShowRankRewardView is open the queue is not moved on from here.
  if (!Game::UI()->IsOpened("ShowRankRewardView")) Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
