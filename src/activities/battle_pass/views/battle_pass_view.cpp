/*
 * Draws the battle pass track and turns taps on it into claims, purchases and jumps to other
 * views. Opening takes the pass data from the data module, binds the events that call for a redraw
 * and runs RefreshData, which builds the places once per opening and refills them after that. The
 * view, its places and its end item hold the same BattlePassData, so a redraw reads the current
 * state afresh. The claim handlers redraw nothing themselves; the picture changes when a bound
 * event runs RefreshData. PassTrack decides which nodes show, while the code here supplies rows,
 * texts and handlers.
 */
#include "activities/battle_pass/views/battle_pass_view.h"

#include "activities/battle_pass/battle_pass_ids.h"
#include "activities/battle_pass/views/pass_track.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/scura/time_limit_activity_module.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "services/platform/sdk_service.h"
#include "tables/BattlePass.h"
#include "tables/ElvesSanctuary.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BattlePassView";
constexpr char kPayView[] = "BattlePassPayRewardView";
constexpr char BattlePassView_PassPortItemPath[] =
    "Prefab/UI/BattlePassView/BattlePassView_PassPortItem";
constexpr char BattlePassView_PassPortItemPath2[] =
    "Prefab/UI/BattlePassView/BattlePassView_PassPortItem2";
constexpr char languagekey_pay_isget[] = "BattlePassView_PayItem_isGet";
constexpr char languagekey_pay_levelnot[] = "BattlePassView_PayItem_levelNot";
constexpr char languagekey_free_levelnot[] = "BattlePassView_FreeItem_levelNot";
constexpr char languagekey_free_isget[] = "BattlePassView_FreeItem_isGet";
constexpr char languagekey_popup_tile[] = "BattlePassView_CommonUI_tile";
constexpr char languagekey_popup_desc[] = "BattlePassView_CommonUI_desc";
constexpr char languageKey_levelNot[] = "BattlePassView_EndItem_levelNot";
constexpr char languageKey_isGet[] = "BattlePassView_EndItem_isGet";
constexpr char languagekey_points_closed[] = "battle_pass_points_closed";
// How long the tips of a first opening stay up, unless HideTip or onClose ends the wait sooner.
constexpr float kFirstTipsSeconds = 5;
constexpr int kShopDiamondPage = 3;
constexpr int kBuyCommonArrowTarget = -2;
// The art pairs of the view: the first of each shows for the first art set.
constexpr std::pair<const char*, const char*> kArtPairs[] = {
    {"bg_gid5", "bg_gid6"},
    {"BattlePassView_PassPortEndItembg_gid5", "BattlePassView_PassPortEndItembg_gid6"},
    {"bg_iconDi_gid5", "bg_iconDi_gid6"},
    {"timeParent_git5", "timeParent_git6"},
    {"Background_git5", "Background_git6"}};

// Gives null when the pass has no config, so callers test the row before they read its discount or
// rewards.
Ref<ShopMall_Purchase> UnlockRow(const BattlePassData& data) {
  return data.configData ? ShopMall_Purchase::Get(data.configData->PurchaseId) : nullptr;
}

void Show(const Handle<Node>& node, bool shown) { SelfSetActive(node, shown); }

// The first reward of a text, with its count; a discount reads "x1" and shows its minutes.
void ShowFirstReward(const std::string& rewards, const std::string& icon, Handle<Text> num,
                     Handle<Image> image, Handle<Text> iconNum) {
  PassTrack::ShowFirstReward(CovertToMultAssets(rewards), icon, "x1", num, image, iconNum);
}

// Hands the pay view the same data object, so both views look at one state of the pass.
void CloseAndOpenPay(const Ref<BattlePassData>& data) { OpenView(kPayView, data); }

// Where diamonds or energy are got, as the pass's term table says.
Ref<ElvesSanctuary_Term> TermOf(const BattlePass_Config& config) {
  // Only the first id counts: a TermID of "12|15" looks up 12. If there is no first part, or it is
  // not a number, the result is null and AddWaysToGet leaves the popup as it is.
  const auto ids = Split(config.TermID, '|');
  const auto id = ids.empty() ? std::nullopt : TryParseInt(ids.front());
  return id ? ElvesSanctuary_Term::Get(*id) : nullptr;
}

// Serves as the jumpAction of the buy popup: a jump elsewhere has to clear both the popup and the
// track beneath it.
void CloseBoth() {
  BaseUIView::CloseView(kView);
  BaseUIView::CloseView("BuyCommonView");
}

// Chooses by the pair of GetType and CostId. The order of the branches matters: the last one takes
// GetType 5 with whatever CostId is left, so it must stay behind the two exact pairs. With GetType
// 5 and CostId 7 the popup gets only the closing jumpAction; with GetType 1 and CostId 7 it gets
// nothing.
void AddWaysToGet(BuyCommonViewData& buy, const BattlePass_Config& config) {
  const auto term = TermOf(config);
  if (!term) return;
  if (term->GetType == 1 && term->CostId == 2) {
    // The one case that sets no jumpAction: the arrow points into BuyCommonView, which must stay
    // open for it. The close callback takes the arrow's view away together with the popup. The
    // lambdas capture nothing, so they need no owner.
    buy.specialJumpAction = {
        kNoOwner, [] { ArrowHelper::Handle_To_UI_Only("BuyCommonView", kBuyCommonArrowTarget); }};
    buy.closeCallBackAction = {kNoOwner, [] { BaseUIView::CloseView("WorkNodeView_ArrowGuide2"); }};
  } else if (term->GetType == 1 && term->CostId == 8) {
    buy.specialJumpAction = {kNoOwner, [] { Skip::Helper()->SkipWithConsumeVi(); }};
    buy.jumpAction = {kNoOwner, &CloseBoth};
  } else if (term->GetType == 5 && term->CostId == 2) {
    buy.specialJumpAction = {kNoOwner, [] { OpenView("ShopMallView", kShopDiamondPage); }};
    buy.jumpAction = {kNoOwner, &CloseBoth};
  } else if (term->GetType == 5 && term->CostId == 8) {
    buy.specialJumpAction = {
        kNoOwner, [] {
          OpenView("OperatingCenterView",
                   OperatingCenterViewData{.uitype = OperatingUIType::OperatingUI,
                                           .itemtype = OperatingItemType::ADGiftView,
                                           .uiData = std::string("AdGiftView")});
        }};
    buy.jumpAction = {kNoOwner, &CloseBoth};
  } else if (term->GetType == 5) {
    buy.jumpAction = {kNoOwner, &CloseBoth};
  }
}

}  // namespace

// Runs on each redraw, so the nodes are set both ways and a purchase turns the offer into the
// bought mark.
void BattlePassView_PassPortStartItem::SetData(const Ref<BattlePassData>& data) {
  Show(Find("tips"), !data->isPay);
  Show(Find("unlockButton"), !data->isPay);
  Show(Find("bought"), data->isPay);
  SetOnClick(Find<Button>("unlockButton"),
             {this, [data] {
                // Read at the moment of the tap through the shared data, so a tap that comes after
                // the purchase but before the redraw does not offer the row again.
                if (data->isPay) return;
                CloseAndOpenPay(data);
                EventSystem::Instance().Dispatch(BattlePassIds::ClickedBattlePassBuy);
              }});
  const auto row = UnlockRow(*data);
  // Without a purchase row the price text keeps what it had. The log shows id 0 when the config
  // itself is absent.
  if (!row) {
    Log::Error("{0} purchaseId = {1} is null", "BattlePassView_PassPortStartItem",
               data->configData ? data->configData->PurchaseId : 0);
    return;
  }
  SetContent(Find<Text>("priceText"), fmt::format("{0}%", row->Discount));
}

// For index 0, the start, row may be null, because that branch takes its rewards and flags from
// the pass itself. For any other index row must be set: the paid, free and line parts read it
// without a test.
void BattlePassView_PassPortItem::SetData(const Ref<BattlePassData>& data, int itemIndex, int level,
                                          const Ref<BattlePass_Data>& row,
                                          const Ref<BattlePass_Data>& next, bool& canGet,
                                          bool& isDiamond) {
  battlePassData = data;
  index = itemIndex;
  curLevel = level;
  localData = row;
  nextData = next;
  // The same item is filled again on each redraw, so all groups go dark first and the steps below
  // light the ones that belong to this kind of place.
  for (const char* hidden : {"levelReach", "BattlePassView_PassPortItemObj",
                             "BattlePassView_PayItem", "BattlePassView_LineItem"}) {
    Show(Find(hidden), false);
  }
  // Both results are set before the branch, so the early return for the start leaves isDiamond
  // false.
  canGet = false;
  isDiamond = false;
  if (index == 0) {
    ShowStart();
    canGet = ShowFreeItem(true);
    ShowProcess(true);
    return;
  }
  canGet = ShowPayItem();
  isDiamond = ShowLine();
  // The call stands to the left of || because it also draws the free reward. With the operands
  // swapped, a claimable paid reward would cut the evaluation short and the free reward would not
  // be drawn.
  canGet = ShowFreeItem(false) || canGet;
  ShowProcess(false);
}

// AllExperience is compared with the total score, not with the points of one level: a row with 300
// is reached at 300 but not at 299. The start counts as reached from the beginning.
bool BattlePassView_PassPortItem::Reached() const {
  return index == 0 || (localData && battlePassData->curScore >= localData->AllExperience);
}

void BattlePassView_PassPortItem::ShowStart() {
  const auto row = UnlockRow(*battlePassData);
  // The callback holds the data itself and so does not go through the item's member when it runs.
  // PassTrack drops the callback when the row is already paid.
  const Ref<BattlePassData> data = battlePassData;
  PassTrack::ShowStart(*this, "BattlePassView_PassPortItemObj", data->isPay, data->isGetFreeReward,
                       row ? row->reward : "", {this, [data] { CloseAndOpenPay(data); }});
}

// Returns whether the paid reward can be taken now, which SetData joins with the free one into
// canGet.
bool BattlePassView_PassPortItem::ShowPayItem() {
  const bool claimable =
      PassTrack::ShowPaidReward(*this, "BattlePassView_PayItem", battlePassData->isPay,
                                battlePassData->IsPaidTaken(localData->ID), Reached());
  // Goes straight to the claim without tests: the button lies under payItem_red, which shows only
  // while the reward is claimable.
  SetOnClick(Find<Button>("payItem_red/collectButton"),
             {this, &BattlePassView_PassPortItem::ClaimPaid});
  // The order of the tests decides the answer to a tap: an unpaid row brings the offer whatever
  // the level, then a taken reward its tip, then a reached level the claim, and what is left is a
  // level not reached. The state is read at the tap, not at the draw.
  SetOnClick(Find<Button>("payItem_bgButton"), {this, [this] {
                                                  if (!battlePassData->isPay)
                                                    return CloseAndOpenPay(battlePassData);
                                                  if (battlePassData->IsPaidTaken(localData->ID))
                                                    return Tip::TL(languagekey_pay_isget);
                                                  if (Reached()) return ClaimPaid();
                                                  Tip::TL(languagekey_pay_levelnot);
                                                }});
  ShowFirstReward(localData->PayRewardItems, localData->PayRewardIcon,
                  Find<Text>("payItem_rewadNum"), Find<Image>("payItem_rewadicon"),
                  Find<Text>("payItem_rewardIconNum"));
  return claimable;
}

// With isSmall the reward is the start's own, whose text and taken flag belong to the pass and not
// to a level row. localData must not be read on that path, as it may be null there.
bool BattlePassView_PassPortItem::ShowFreeItem(bool isSmall) {
  const bool claimed =
      isSmall ? battlePassData->isGetFreeReward : battlePassData->IsFreeTaken(localData->ID);
  const bool claimable = Reached() && !claimed;
  PassTrack::ShowReward(*this, "freeItem", "BattlePassView_freeItem", claimable, claimed);
  SetOnClick(Find<Button>("freeItem_red/collectButton"),
             {this, [this, isSmall] { ClaimFree(isSmall); }});
  // Here claimed is the value from this draw, while Reached() is worked out at the tap. The
  // handler is set again with each redraw, which brings claimed up to date.
  SetOnClick(Find<Button>("freeItem_bgButton"), {this, [this, isSmall, claimed] {
                                                   if (claimed)
                                                     return Tip::TL(languagekey_free_isget);
                                                   if (Reached()) return ClaimFree(isSmall);
                                                   Tip::TL(languagekey_free_levelnot);
                                                 }});
  const std::string rewards =
      isSmall ? (battlePassData->configData ? battlePassData->configData->smallReward : "")
              : localData->RewardItems;
  // The small reward has no icon of its own, so the empty text makes PassTrack take the sprite
  // from the reward's type and id.
  ShowFirstReward(rewards, isSmall ? "" : localData->RewardIcon, Find<Text>("freeItem_rewardNum"),
                  Find<Image>("freeItem_rewardIcon"), Find<Text>("freeItem_rewardIconNum"));
  return claimable;
}

// The line to the next level, and the purchase of the level being worked on.
bool BattlePassView_PassPortItem::ShowLine() {
  // Returns true only for the level being worked on, the one place where the price and the buy
  // button are filled in.
  const int score = battlePassData->curScore;
  const bool anyClaimed =
      battlePassData->IsPaidTaken(localData->ID) || battlePassData->IsFreeTaken(localData->ID);
  if (!PassTrack::ShowLine(*this, "BattlePassView_LineItem", anyClaimed, localData->Level, curLevel,
                           score, localData->AllExperience)) {
    return false;
  }
  const AssetsEntry price = CovertToAssets(localData->UpLevNeed);
  LoadSprite(Find<Image>("line_diamondIcon"), price.type, price.id);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("line_diamondNum"), price.count);
  // The button gets the count before any discount, because DiamondHandler applies GetDiscountAfter
  // itself. A count already reduced would be reduced twice.
  const int count = price.count;
  SetOnClick(Find<Button>("line_diamondBtn"), {this, [this, count] { DiamondHandler(count); }});
  return true;
}

// The start passes level 0, but PassTrack draws the points icon there in place of a number.
void BattlePassView_PassPortItem::ShowProcess(bool isSmall) {
  const auto config = battlePassData->configData;
  PassTrack::ShowNode(*this, Reached(), isSmall, localData ? localData->Level : 0,
                      config ? config->PointID : 0,
                      {this, [] {
                         // The item keeps no link to its view, so it looks for the open one at the
                         // tap and does nothing when there is none.
                         if (const auto view = FindOpenView<BattlePassView>()) view->ShowTip();
                       }});
}

// Tests nothing itself: callers must know that the row is paid, the level reached and the reward
// not yet taken. The icon's node goes to the data as the drop position for this reward type.
void BattlePassView_PassPortItem::ClaimPaid() {
  Game::Sdk()->ViewButtonClick(kView, "GetBigReward_item获取奖励按钮",
                               std::to_string(localData->ID));
  battlePassData->TryGetBattlePassReward_C(BattlePassRewardType::PayRewardType, localData->ID);
  battlePassData->SetDropItemPosGO(BattlePassRewardType::PayRewardType, Find("payItem_rewadicon"));
}

void BattlePassView_PassPortItem::ClaimFree(bool isSmall) {
  // The start has no level row, so its claim goes out with id 0 and is told apart by
  // SmallRewardType.
  const int id = isSmall ? 0 : localData->ID;
  const auto type =
      isSmall ? BattlePassRewardType::SmallRewardType : BattlePassRewardType::FreeRewardType;
  Game::Sdk()->ViewButtonClick(kView, "GetBigReward_item获取免费奖励按钮", std::to_string(id));
  battlePassData->TryGetBattlePassReward_C(type, id);
  battlePassData->SetDropItemPosGO(type, Find("freeItem_rewardIcon"));
}

// Fills the shared buy popup for raising the pass by a level; needConsumeDiamond is the price
// before discount. Nothing is bought until the popup's button runs the handler below.
void BattlePassView_PassPortItem::DiamondHandler(int needConsumeDiamond) {
  const auto config = battlePassData->configData;
  if (!config) return;
  BuyCommonViewData buy;
  buy.title = Game::Localize(languagekey_popup_tile);
  buy.desc = Game::Localize(languagekey_popup_desc);
  buy.buttondes = std::to_string(needConsumeDiamond);
  buy.iconPath = battlePassData->GetBPScoreIconKey();
  buy.buyid = config->PointID;
  buy.functionEnum = BtnFunctionEnum::ConsumeDiamond;
  buy.isSkipFun = true;
  const Ref<BattlePassData> data = battlePassData;
  buy.buttonHandlerAction = {
      this, [data, needConsumeDiamond](int) {
        // Worked out when the button is pressed, so the test uses the discount and the balance of
        // that moment. A balance equal to the price is enough: 80 held against a price of 80 buys
        // the level. With less, the player gets the diamond tip and the track closes.
        const int price =
            Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, needConsumeDiamond);
        if (Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Di) >= price) {
          data->TryGetBattlePassUpLev_C();
          return;
        }
        Tip::CommonDiamondTip(price);
        BaseUIView::CloseView(kView);
      }};
  AddWaysToGet(buy, *config);
  BuyCommonMng::ShowBuyCommonUI(buy);
}

// lastData is the row of the last level, whose AllExperience is the threshold for the final
// reward; it is null when the pass has no levels.
void BattlePassView_PassPortEndItem::SetData(const Ref<BattlePassData>& data,
                                             const Ref<BattlePass_Data>& lastData) {
  battlePassData = data;
  localEndData = lastData;
  const auto config = data->configData;
  const Handle<Image> reward = Find<Image>("rewardIcon");
  if (config) {
    LoadSprite(reward, config->finalRewardIcon);
    TipControlExtension::TipBox(reward->GetNode(), TipDirection::Up, "ui_levelup_Reward",
                                CovertToMultAssets(config->finalRewardItems));
  }
  const bool paid = data->isPay;
  PassTrack::ShowEnd(*this, paid, Reached(), data->isGetFinalReward);
  Show(Find("unlockButton"), !paid);
  SetOnClick(Find<Button>("unlockButton"), {this, [data] { CloseAndOpenPay(data); }});
  SetOnClick(Find<Button>("collectButton"), {this, &BattlePassView_PassPortEndItem::OnCollect});
  // The icon need not carry a button, so this one is tested before use.
  if (const auto button = Find<Button>("rewardIcon"))
    button->onClick.Set({this, &BattlePassView_PassPortEndItem::OnRewardIcon});
}

// With no last row the answer is false, so a pass without levels does not let the final reward be
// claimed.
bool BattlePassView_PassPortEndItem::Reached() const {
  return localEndData && battlePassData->curScore >= localEndData->AllExperience;
}

// Does not ask whether the row is paid: ShowEnd shows the collect button only on a paid row. Claim
// is handed to the flying reward as its callback instead of being called here.
void BattlePassView_PassPortEndItem::OnCollect() {
  if (battlePassData->isGetFinalReward) return Tip::TL(languageKey_isGet);
  if (!Reached()) return Tip::TL(languageKey_levelNot);
  PassTrack::FlyThenClaim(*this, {this, &BattlePassView_PassPortEndItem::Claim});
}

// Unlike the collect button, the icon can be tapped on an unpaid row, so that is tested first and
// the tap is ignored without a tip. From here the claim goes out at once, with no flight.
void BattlePassView_PassPortEndItem::OnRewardIcon() {
  if (!battlePassData->isPay) return;
  if (battlePassData->isGetFinalReward) return Tip::TL(languageKey_isGet);
  if (!Reached()) return Tip::TL(languageKey_levelNot);
  Claim();
}

void BattlePassView_PassPortEndItem::Claim() {
  Game::Sdk()->ViewButtonClick(kView, "GetBigReward_最终大奖获取奖励按钮",
                               localEndData ? std::to_string(localEndData->ID) : "0");
  // The final reward is named by its type alone, hence id 0; the last level's ID goes only into
  // the click report.
  battlePassData->TryGetBattlePassReward_C(BattlePassRewardType::FinalRewardType, 0);
  battlePassData->SetDropItemPosGO(BattlePassRewardType::FinalRewardType, GetNode());
}

// Looks up the start and end items once and wires the buttons. Either item may be absent, which is
// why later code tests them before use.
void BattlePassView::InitUI() {
  passportStartItem = Find<BattlePassView_PassPortStartItem>("BattlePassView_PassPortStartItem");
  passportEndItem = Find<BattlePassView_PassPortEndItem>("BattlePassView_PassPortEndItem");
  OnClick("bgButton", {this, &BattlePassView::HideTip});
  OnClick("tipcloseBtn", {this, &BattlePassView::HideTip});
  OnClick("tipButton", {this, &BattlePassView::ShowTip});
  OnClick("closeButton", {this, [this] { CloseView(); }});
  OnClick("Top/openTipButton", {this, &BattlePassView::OpenScura});
  OnClick("getScoreBtn", {this, [this] {
                            Game::Sdk()->ViewButtonClick(kView, "getScoreBtn_获取积分加号按钮", "");
                            OpenScura();
                          }});
}

void BattlePassView::onOpen(const Payload&) {
  // Comes before any binding or drawing, since all that follows reads the data. Without it the
  // view closes itself at once.
  battlePassData = dataModule->GetData();
  if (!battlePassData) {
    CloseView();
    Log::Error("{0}.onOpen() battlePassData is null", getName());
    return;
  }
  BindEvent(LocalMessageType::ACTIVITY_BattlePass_REMOVE, {this, [this] { CloseView(); }});
  // These events change what is paid, taken or reached. They redraw with false, so the track stays
  // where the player has scrolled it.
  for (const EventId redraw : {EventId(BattlePassIds::BattlePassPayRewardView_PaySuccess),
                               EventId(BattlePassIds::BattlePassPayRewardView_UpLevSuccess),
                               EventId(protos::TryGetBattlePassReward_C::kId),
                               EventId(protos::TryGetBattlePassUpLev_C::kId)}) {
    BindEvent(redraw, {this, [this] { RefreshData(false); }});
  }
  // The points come with the pass's own update.
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, [this] { RefreshData(false); }},
            Ref<BattlePassDataModule>(dataModule));
  // Only this first draw passes true, which lets the track scroll to its target place.
  RefreshData(true);
  if (battlePassData->configData) {
    startItemBg =
        LoadAndBindChild(battlePassData->configData->StartItemBgPath, Find("startItemBgRoot"));
  }
  ShowFirstOpenTips();
  // The red dot stays on the points button until the time-limited activity reports that it is
  // complete.
  Show(Find("getScoreBtn/RedNode"), !Injected<TimeLimitActivityModule>()->IsComplete());
  if (battlePassData->configData)
    LoadSprite(Find<Image>("scoreiconbg"), battlePassData->configData->PointID);
  SwitchArt();
}

void BattlePassView::onClose() {
  BasePopup::onClose();
  // The timer's callback touches this view's nodes, so it must not outlive the opening.
  if (firstOpenTween) firstOpenTween->Kill();
  firstOpenTween = nullptr;
  // RefreshData builds the track only while this list is empty. Clearing it makes the next opening
  // take the levels afresh, perhaps of another pass.
  passportItemList.clear();
  passportDataList.clear();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void BattlePassView::ShowFirstOpenTips() {
  // The key ends in the pass's ID, such as "_12", so each pass shows its tips once per user;
  // without a config the ID counts as 0.
  const std::string key =
      std::string(EnumName(StorageTag::BattlePassView_FirstOpenPay)) + "_" +
      std::to_string(battlePassData->configData ? battlePassData->configData->ID : 0);
  if (storageService->UserLoad<bool>(key, false)) {
    Show(Find("tipsRoot"), false);
    return;
  }
  ShowTip();
  // Kept in a member so that HideTip and onClose can stop it.
  firstOpenTween =
      DelayedCall(kFirstTipsSeconds, {this, [this] { Show(Find("tipsRoot"), false); }});
  storageService->UserSave(key, true);
}

// Public because the places of the track call it through FindOpenView. It starts no timer itself;
// the timed hiding belongs to ShowFirstOpenTips. Without a config the panel still opens, with its
// texts unchanged.
void BattlePassView::ShowTip() {
  const auto config = battlePassData ? battlePassData->configData : nullptr;
  Show(Find("tipsRoot"), true);
  if (!config) return;
  SetTips(Find<Text>("tiptileText"), config->TipTile);
  SetTips(Find<Text>("tipdescText"), config->TipDesc);
  SetTips(Find<Text>("tipText1"), config->TipText1);
  SetTips(Find<Text>("tipText2"), config->TipText2);
  SetTips(Find<Text>("tipText3"), config->TipText3);
  LoadSprite(Find<Image>("tipicon1"), config->TipIcon1);
}

void BattlePassView::HideTip() {
  // Stopping the timer matters when the tips are opened again soon: closed after 2 seconds and
  // reopened after 4, they would otherwise vanish at 5.
  if (firstOpenTween) firstOpenTween->Kill();
  firstOpenTween = nullptr;
  Show(Find("tipsRoot"), false);
}

void BattlePassView::OnEscape() {
  if (!IsShown(Find("tipsRoot"))) return BasePopup::OnEscape();
  HideTip();
}

void BattlePassView::SwitchArt() {
  // Index 1 picks the first of each pair; any other value, or no config, picks the second.
  // InitDataAndItem makes the same test for the prefab of the places, so both must change
  // together.
  const bool first = battlePassData->configData && battlePassData->configData->ShowBgIndex == 1;
  for (const auto& [one, other] : kArtPairs) {
    Show(Find(one), first);
    Show(Find(other), !first);
  }
}

// The points are earned in the Scura activity. While it is not running the pass stays open and
// says so, for closing it would leave the player on the island with nothing in its place.
void BattlePassView::OpenScura() {
  if (!Injected<TimeLimitActivityModule>()->IsOpen()) return Tip::TL(languagekey_points_closed);
  CloseView();
  Injected<TimeLimitActivityModule>()->OpenView();
}

// The order counts: the places must exist before they are filled, and curLevel must be known by
// then, since each place compares its own level with it. Without data or config nothing is drawn.
void BattlePassView::RefreshData(bool isOpen) {
  if (!battlePassData || !battlePassData->configData) return;
  const auto& config = *battlePassData->configData;
  SetTips(Find<Text>("tileText"), config.name);
  if (const auto info = dataModule->GetInfo())
    AddTimerComponent(Find("timeText"), info->ActivityData().timerID);
  LoadSprite(Find<Image>("scoreIcon"), config.PointID);
  if (passportStartItem) passportStartItem->SetData(battlePassData);
  if (passportItemList.empty()) InitDataAndItem();
  curLevel = SetProcessData();
  SetItemAndEndData(isOpen);
}

void BattlePassView::InitDataAndItem() {
  const Handle<Node> content = Find("Content");
  const std::string path = battlePassData->configData->ShowBgIndex == 1
                               ? BattlePassView_PassPortItemPath
                               : BattlePassView_PassPortItemPath2;
  passportDataList = battlePassData->Levels();
  // The bound is <= because the start takes index 0 ahead of the levels: 30 rows make 31 places.
  for (size_t i = 0; i <= passportDataList.size(); ++i) {
    passportItemList.push_back(AddItem<BattlePassView_PassPortItem>(path, content));
  }
  // The places were added after the end item was already there, so it is moved behind them to
  // close the track.
  if (passportEndItem) passportEndItem->GetNode()->SetAsLastSibling();
}

// Returns the level being worked on, or 0 without rows. The final false makes a finished pass show
// the points of its last level and not the whole score.
int BattlePassView::SetProcessData() {
  std::vector<PassTrack::Level> levels;
  for (const auto& row : passportDataList)
    levels.push_back({row->Level, row->Experience, row->AllExperience});
  return PassTrack::DrawProgress(*this, levels, battlePassData->curScore, false);
}

void BattlePassView::SetItemAndEndData(bool isOpen) {
  // Filling may yield no target, so the result is tested before the scroll.
  const auto target =
      PassTrack::FillPlaces(passportItemList, battlePassData, passportDataList, curLevel);
  if (passportEndItem)
    passportEndItem->SetData(battlePassData,
                             passportDataList.empty() ? nullptr : passportDataList.back());
  // The scroll goes through a routine because SnapLater waits a moment before it moves the
  // content.
  if (isOpen && target)
    StartRoutine(PassTrack::SnapLater(Find<ScrollView>("Scroll View"), *target));
}

}  // namespace thornvale
