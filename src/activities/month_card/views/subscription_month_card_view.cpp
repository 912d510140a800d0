/*
 * Shows the subscription card and lets its one button subscribe or collect the daily gift. The
 * view keeps no state of its own: RefreshUI reads the record and table row from the module on
 * opening and again on each month card reply or refresh message, fills the reward cells and month
 * totals, and hands the button to DrawState. Pressing the button sends a request through the
 * module, whose reply leads to the next redraw. Opening also starts the dot's rest, and closing
 * lifts the module's purchase mark.
 */
#include "activities/month_card/views/subscription_month_card_view.h"

#include "activities/month_card/subscription_month_card_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/string_utils.h"
#include "core/zero_refresh_data_module.h"
#include "instances/instance_data_module.h"
#include "launch/web_site.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/MonthlyPass.h"
#include "tables/ShopMall.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kSubscriptionTask = 50050022;
constexpr int kKind = static_cast<int>(MonthCardType::SubscriptionCard);
constexpr int kDaysInMonth = 30;
constexpr int kVigor = 8;
constexpr int kDiamonds = 2;
constexpr char kView[] = "SubscriptionMonthCardView";
constexpr char kBuyClick[] = "Buy_购买按钮";
// The buttons whose handlers onClose clears. A button newly bound in onOpen has to be added here
// as well, or it keeps its handler after closing.
constexpr const char* kButtons[] = {"BuyBtn", "Agree1Btn", "Agree2Btn", "RestorePurchase"};

// A first subscription and a renewal count alike; never subscribed and lapsed do not.
bool Subscribed(int subState) {
  return subState == SubScriptionMonthCardModule::kSubscribed ||
         subState == SubScriptionMonthCardModule::kRenewed;
}

}  // namespace

void SubscriptionReward::SetData(const AssetsEntry& entry, bool isOver) {
  const Handle<Image> icon = Find<Image>("mainImg");
  LoadSprite(icon, entry.type, entry.id);
  SetContent(Find<Text>("rewardTxt"), "X" + std::to_string(entry.count));
  // Set both ways, since DrawRewards reuses the cells and a mark from an earlier drawing has to go
  // again.
  SelfSetActive(Find("okImg"), isOver);
  TipControlExtension::Tip(icon->GetNode(), TipDirection::Up, "ui_levelup_Reward", entry);
}

SubScriptionMonthCardModule& SubscriptionMonthCardView::Module() const {
  return *Injected<SubScriptionMonthCardModule>();
}

void SubscriptionMonthCardView::onOpen(const Payload&) {
  const auto instances = Injected<IInstanceDataModule>();
  // The task is completed by the visit itself, but only inside an instance, with an id other than
  // 0, that has a major city.
  if (instances->InstanceId() != 0 && instances->ExistMajorCity())
    Injected<IMainTaskModule>()->ForceCompletedRunningTask(kSubscriptionTask);
  OnClick("BuyBtn", {this, &SubscriptionMonthCardView::OnBuyClick});
  OnClick("Agree1Btn", {this, [] { WebSite::Open(WebSite::kTerms); }});
  OnClick("Agree2Btn", {this, [] { WebSite::Open(WebSite::kPrivacy); }});
  OnClick("RestorePurchase", {this, [] { Tip::T(Game::Localize("Restoring purchases...")); }});
  for (const EventId redraw :
       {EventId(protos::GetMonthCardData_C::kId), EventId(protos::GetMonthCardReward_C::kId),
        EventId(LocalMessageType::RefreshMonthCardUI)})
    BindEvent(redraw, {this, [this] { RefreshUI(); }});
  RefreshUI();
  // The rest is saved before the dots are refreshed, so that RedNum can already take it into
  // account.
  Module().SaveRed();
  for (const char* path :
       {"Main.Common.SubscriptionMonthCard", RedConst::Main_Ui_OperatingCenter_Main,
        RedConst::Main_Ui_OperatingGift_Center})
    RedManager::Instance().Refresh(path);
}

void SubscriptionMonthCardView::onClose() {
  BaseDialog::onClose();
  for (const char* button : kButtons) SetOnClick(Find<Button>(button), {});
  // Frees the purchase mark even when no result has come back, so the next visit can try to buy
  // again.
  Module().CleanPlay();
}

void SubscriptionMonthCardView::DrawRewards(const char* parent, const std::string& rewards,
                                            bool received) {
  const Handle<Node> cells = Find(parent);
  const auto entries = CoverToMultassetsT(rewards);
  // The cells are those already under the parent. With four cells, three entries hide the last
  // one, and of five entries only the first four are drawn.
  for (int i = 0; i < cells->ChildCount(); ++i) {
    const Handle<Node> cell = cells->Child(i);
    const bool shown = i < static_cast<int>(entries.size());
    SelfSetActive(cell, shown);
    // An existing component is reused, so repeated redraws do not pile up rewards on one cell.
    if (shown) cell->GetOrAdd<SubscriptionReward>()->SetData(entries[i], received);
  }
}

// A month of the first daily entry of that currency.
void SubscriptionMonthCardView::DrawMonthTotal(const char* text, const std::string& rewards,
                                               int currency) {
  // Stays 0 when the currency is not among the entries, which makes the total 0 as well.
  int daily = 0;
  for (const AssetsEntry& entry : CoverToMultassetsT(rewards)) {
    if (entry.type != AssetsType::Currency || entry.id != currency) continue;
    daily = entry.count;
    // Later entries of the same currency do not add up: with 100 and then 20 a day, the month
    // shows 30 * 100 = 3000.
    break;
  }
  // The product is widened to 64 bits before multiplying: 100,000,000 a day makes 3,000,000,000,
  // more than a 32-bit int holds.
  SetContent(Find<Text>(text), StringUtils::FormatCurrency(int64_t{kDaysInMonth} * daily, 1));
}

void SubscriptionMonthCardView::RefreshUI() {
  const auto card = Module().subCardData();
  const auto row = card ? Module().GetConfigByMonthCardType(card->monthCardType) : nullptr;
  // Both texts are blanked before the check below, so they are empty whether or not there is a
  // card to draw.
  SetContent(Find<Text>("BuyPriceTxt"), "");
  SetContent(Find<Text>("DayTxt"), "");
  // Without a record or row there is nothing to sell or collect, so the button goes and the other
  // widgets keep their last content.
  if (!card || !row) {
    SelfSetActive(Find("BuyBtn"), false);
    return;
  }
  SelfSetActive(Find("BuyBtn"), true);
  const int state = card->subState;
  // The gift at purchase stays marked after the card has lapsed, whereas the daily one is marked
  // only while subscribed and claimed today.
  DrawRewards("ImmediateGift", row->RewardsNow,
              Subscribed(state) || state == SubScriptionMonthCardModule::kLapsed);
  DrawRewards("EveryDayGift", row->RewardsDay, Subscribed(state) && card->isGet);
  if (const auto purchase = ShopMall_Purchase::Get(row->PurchaseId))
    SetContent(Find<Text>("MainTitle1"), std::to_string(purchase->Discount) + "%");
  SetTips(Find<Text>("Introduce2Txt"), "MonthlyPass_eds_2");
  DrawMonthTotal("Introduce3Txt", row->RewardsDay, kVigor);
  DrawMonthTotal("Introduce4Txt", row->RewardsDay, kDiamonds);
  DrawState(row->PurchaseId);
}

void SubscriptionMonthCardView::DrawState(int purchaseId) {
  // Read again without a null check, so this may be called only after RefreshUI has found a
  // record.
  const auto card = Module().subCardData();
  const bool subscribed = Subscribed(card->subState);
  const bool claimed = subscribed && card->isGet;
  const Handle<Node> label = Find("BuyTxt");
  const std::string price = Game::Sdk()->GetSkuPrice(purchaseId);
  SelfSetActive(Find("AgreeCanvas"), !subscribed);
  // Covers the four known states; with any other value both card pictures stay as they were.
  if (subscribed || card->subState == SubScriptionMonthCardModule::kNeverSubscribed ||
      card->subState == SubScriptionMonthCardModule::kLapsed) {
    SelfSetActive(Find("card1"), !subscribed);
    SelfSetActive(Find("card2"), subscribed);
  }
  SelfSetActive(Find("BuyBtnLan"), subscribed && !claimed);
  const Handle<Button> button = Find<Button>("BuyBtn");
  // Written on each drawing, so a button locked by today's claim opens again once a newer record
  // has isGet false.
  button->interactable = !claimed;
  SetGray(button, claimed, true);
  if (claimed) {
    TimerComponent::Spawn(label)->SetTimer(Injected<ZeroRefreshDataModule>()->ZeroTimerID());
    // From here the countdown owns the label, so no text may be written over it.
    return;
  }
  TimerComponent::DeSpawn(label);
  // Three texts remain: collect for a subscriber, a price set into a phrase for a lapsed card, and
  // the bare price otherwise.
  if (subscribed)
    SetTips(Find<Text>("BuyTxt"), "10030");
  else if (card->subState == SubScriptionMonthCardModule::kLapsed)
    SetTips(Find<Text>("BuyTxt"), "MonthlyPass_StandardMonthlyPass_jia", price);
  else
    SetContent(Find<Text>("BuyTxt"), price);
}

// A card that does not run is subscribed to; a running one pays today's gift once.
void SubscriptionMonthCardView::OnBuyClick() {
  PlayNormalUIBtnSound();
  const auto card = Module().subCardData();
  // The choice rests on the days left, not on subState: day 0 or no record asks to buy, day 3 with
  // isGet false asks for the gift, and a claimed day does nothing.
  if (!card || card->day < 1) {
    Module().ReqBuyMonthCard(kKind);
    // Sent for each buy press, including one that ReqBuyMonthCard turned down because a purchase
    // was under way.
    Game::Sdk()->ViewButtonClick(kView, kBuyClick, "");
  } else if (!card->isGet) {
    Module().ReqGetMonthCardReward(kKind);
  }
}

}  // namespace thornvale
