/*
 * Draws the seven-day ad gift: a bar of today's stages, the day chests and the final box, with
 * popups for filling in a missed day, help and congratulation. AdGiftView builds the stage marks
 * when it opens, then repaints marks, chests and box from AdGiftInfoBeanModule when a bound event
 * arrives. Claims go out as requests through that module, and nothing here marks a reward as
 * taken, so the look changes only when the module's data is read again. A missed chest opens the
 * fill-in popup with its day as payload.
 */
#include "sdk/ads/views/ad_gift_views.h"

#include <algorithm>

#include "activities/ad_vip/ad_vip.h"
#include "activities/blind_box/blind_box_module.h"
#include "activities/gifts/views/gift_widgets.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/event_system.h"
#include "core/local_message_type.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "heroes/photos/views/album_side_views.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "protos/month_card.h"
#include "protos/offer_records.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/views/ad_sign_views.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityBlindbox.h"
#include "tables/AdGift.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using Gift = AdGiftInfoBeanModule;
// Clicks are reported under this name too, including the purchase click of the fill-in popup.
constexpr char kView[] = "AdGiftView";
constexpr char kFillgaps[] = "AdGiftFillgaps";
constexpr char kIntroduction[] = "AdGiftIntroduction";
constexpr char kPopView[] = "AdGiftPopView";
constexpr char kChestTitle[] = "Exl_MangHe_02";
// Vertical distance of a reward from its mark on the bar; SetAdGiftInfo picks the sign from the
// stage's index.
constexpr float kMarkY = 101;

Ref<Gift> AdGift() { return Injected<Gift>(); }

void Click(const char* view, const std::string& button, const std::string& extra = {}) {
  GameApp::Resolve<ISdkService>()->ViewButtonClick(view, button, extra);
}

// The first asset of a reward text, shown as an icon and a count.
void ShowAsset(const AssetsEntry& asset, Handle<Image> icon, Handle<Text> count) {
  // The icon is optional: a null handle skips the sprite, while the count is written either way.
  if (icon) LoadSprite(icon, RankingIconUtility::LoadIconName(asset));
  SetContent(count, asset.count);
}

void ShowEffect(Handle<Node> effect, bool on) { SelfSetActive(effect, on); }

// The count of the running ranking activity's item that these ads give, when it shows.
Ref<AdGift_RankScore> ShownRankScore(int watchAdCnt, ActivityType& type) {
  // The type is filled in before the checks, so it is set even when no row comes back. The row is
  // found by the stage's ad count: a stage of 5 ads looks up row 5 and shows nothing if that row
  // is absent or its IsShow is not 1.
  type = Injected<IRankingCenterModule>()->GetRunningActivityType();
  if (!Gift::CountsAds(type)) return nullptr;
  const auto row = AdGift_RankScore::Get(watchAdCnt);
  return row && row->IsShow == 1 ? row : nullptr;
}

}  // namespace

// --- the stage marks ---

void AdGiftProgress::SetAdGiftInfo(const Ref<protos::AdGiftRewardBean>& bean,
                                   const Ref<AdGift_EveryDayData>& stageData, int index) {
  // Stored first because ShowRankScore reads it further down. A null stage is accepted: the mark
  // then shows 0 ads and no reward.
  _stageData = stageData;
  OnClick("GetBtn", {this, &AdGiftProgress::OnGet});
  const std::string needed = stageData ? std::to_string(stageData->WatchAdCnt) : "0";
  SetContent(Find<Text>("TxtpNum0"), needed);
  SetContent(Find<Text>("TxtpNum1"), needed);
  const auto reward =
      stageData ? CovertToMultAssets(stageData->Reward) : std::vector<AssetsEntry>{};
  SelfSetActive(Find("RewardRoot"), !reward.empty());
  if (!reward.empty()) ShowAsset(reward.front(), Find<Image>("Icons"), Find<Text>("TxtpProcess"));
  // Hidden until ShowRankScore finds an item for it. The state-only overload runs last because it
  // hides the slot again on a claimed stage; called before ShowRankScore, it would leave the
  // ranking item visible there.
  SelfSetActive(Find("RewardRootOther"), false);
  ShowRankScore();
  // Rewards alternate sides along the bar. Stage 0 puts its reward and button at y -101 and the
  // ranking item at 101, and stage 1 swaps them. Only y changes, so x stays as the layout has it.
  const float side = index % 2 == 0 ? -kMarkY : kMarkY;
  for (const char* below : {"RewardRoot", "GetBtn"}) {
    if (const auto node = Find(below))
      node->SetAnchoredPosition({node->AnchoredPosition().x, side});
  }
  if (const auto other = Find("RewardRootOther"))
    other->SetAnchoredPosition({other->AnchoredPosition().x, -side});
  SetAdGiftInfo(bean);
}

// ShownRankScore fills in the type, which then finds the activity's table row. The item shown is
// that row's dressID and the amount is the score row's RankScore. If either row is missing, the
// slot stays hidden as SetAdGiftInfo left it.
void AdGiftProgress::ShowRankScore() {
  if (!_stageData) return;
  ActivityType type{};
  const auto score = ShownRankScore(_stageData->WatchAdCnt, type);
  const auto activity =
      score ? Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0) : nullptr;
  if (!activity) return;
  SelfSetActive(Find("RewardRootOther"), true);
  RankingIconUtility::SetData(AssetsEntry{AssetsType::Item, activity->dressID, score->RankScore},
                              Find<Image>("IconsOther"), Find<Text>("TxtpProcessOther"), "{0}");
}

// Keeps the bean for OnGet and repaints the state. A null bean leaves the last look but makes
// OnGet do nothing. The range test relies on kMissed and kClaimed being the lowest and highest
// state, so a state added outside them would not be drawn.
void AdGiftProgress::SetAdGiftInfo(const Ref<protos::AdGiftRewardBean>& bean) {
  _bean = bean;
  if (!bean) return;
  const int state = bean->rewardState;
  if (state < Gift::kMissed || state > Gift::kClaimed) return;
  const bool claimable = state == Gift::kClaimable;
  const bool claimed = state == Gift::kClaimed;
  SelfSetActive(Find("Finished"), claimed);
  SelfSetActive(Find("FinishedOther"), false);
  if (claimed) SelfSetActive(Find("RewardRootOther"), false);
  SelfSetActive(Find("ActivateImg"), claimed);
  ShowEffect(Find("ParticleEffect"), claimable);
  if (const auto animator = Find<Animator>("IconAnimator")) animator->SetEnabled(claimable);
}

// The button stays wired in every state, so the state is tested on each tap. The request names
// this one stage by its giftId; the mark itself is not changed until a new bean is set.
void AdGiftProgress::OnGet() {
  if (!_bean || _bean->rewardState != Gift::kClaimable) return;
  PlayNormalUIBtnSound();
  AdGift()->RequestReward(Gift::kStage, _bean->giftId);
}

void AdGiftProgress::OnDestroy() {
  if (Find("GetBtn")) OnClick("GetBtn", {});
  BaseItem::OnDestroy();
}

// --- the day chests ---

void AdGiftDayItem::SetData(const Ref<protos::AdGiftStageBean>& bean) {
  _bean = bean;
  if (!bean) return;
  const auto label = Find<Text>("TxtProcess");
  SetContent(label, Game::Localize("ADGift_DailyNum", bean->day));
  const auto state = AdGift()->AdGiftInfo();
  // Without module state no chest counts as today's. A colour that fails to parse leaves the
  // label's current colour in place.
  const bool today = state && state->curDay == bean->day;
  if (label) label->color = Color::Parse(today ? "#3ac1e1" : "#FFFFFF").value_or(label->color);
  SetOutLineColor(label, today ? "#FFFFFF" : "#E34C31");
  const Handle<Node> button = Find("MainBtn");
  // Each handled state sets both nodes and settles the tip, because chests are repainted in place
  // and would otherwise keep the mark or tip of their former state. Only kNotReached previews the
  // day's rewards. kClaimable and kMissed look alike here and differ in what OnMain does.
  switch (bean->dayRewardState) {
    case Gift::kNotReached:
      SelfSetActive(Find("Finished"), false);
      ShowEffect(Find("ParticleEffect"), false);
      TipControlExtension::TipBox(button, TipDirection::Up, kChestTitle,
                                  AdGift()->GetAdGiftRewardOnlyDay(bean->day));
      break;
    case Gift::kClaimed:
      SelfSetActive(Find("Finished"), true);
      ShowEffect(Find("ParticleEffect"), false);
      TipControlExtension::RemoveTip(button);
      break;
    case Gift::kClaimable:
    case Gift::kMissed:
      SelfSetActive(Find("Finished"), false);
      ShowEffect(Find("ParticleEffect"), true);
      TipControlExtension::RemoveTip(button);
      break;
    default:
      break;
  }
}

void AdGiftDayItem::OnEnable() { OnClick("MainBtn", {this, &AdGiftDayItem::OnMain}); }

void AdGiftDayItem::OnDisable() {
  if (Find("MainBtn")) OnClick("MainBtn", {});
}

void AdGiftDayItem::OnMain() {
  if (!_bean) return;
  const std::string day = std::to_string(_bean->day);
  // A claimable chest asks for the day's reward, a missed one opens the fill-in popup, and one not
  // yet reached tells the player why. A claimed chest does nothing but report the tap.
  switch (_bean->dayRewardState) {
    case Gift::kClaimable:
      AdGift()->RequestReward(Gift::kDay, _bean->day);
      Click(kView, "AdGiftDayItem_下方每日奖励宝箱按钮", day);
      break;
    case Gift::kNotReached:
      TellWhyNot();
      break;
    case Gift::kMissed:
      OpenView(kFillgaps, _bean->day);
      break;
    default:
      break;
  }
  // Reached from every case, so a claim sends two reports, its own and this shared one.
  Click(kView, "ADGift_daliyRewardOnClick_下方每日奖励宝箱按钮", day);
}

// Expects OnMain to have checked the bean. On day 3, chest 5 is simply too early. For chest 3 the
// ad count is compared with the largest stage: with stages of 3, 5 and 10 ads, 7 watched asks the
// player to finish the stages, while 10 watched points to stage rewards still to be collected.
void AdGiftDayItem::TellWhyNot() const {
  const auto state = AdGift()->AdGiftInfo();
  if (!state) return;
  if (_bean->day > state->curDay) return Tip::T(Game::Localize("ADGift_canNotGetDailyADgift"));
  int most = 0;
  for (const auto& stage : AdGift()->GetCurrentStageConfigs())
    most = std::max(most, stage->WatchAdCnt);
  Tip::T(Game::Localize(state->adCnt < most ? "ADGift_canNotGetDailyADgiftTillFinishProgressReward"
                                            : "ADGift_canNotGetDailyADgiftTillGainProgressReward"));
}

// --- the final box ---

void AdGiftFinalItem::SetData(int state) {
  _state = state;
  const Handle<Node> button = Find("MainBtn");
  SelfSetActive(Find("Finished"), state == Gift::kClaimed);
  ShowEffect(Find("ParticleSystem"), state == Gift::kClaimable);
  // Only a box not yet reached previews its content; the other states drop the tip and need none
  // of the lookups below.
  if (state != Gift::kNotReached) return TipControlExtension::RemoveTip(button);
  // Goes from the running group to its box id, which the table holds as text, and on to that box's
  // ShowReward. A missing group, an id that is not a number or an unknown box ends the chain, and
  // no tip is set.
  const auto info = AdGift()->AdGiftInfo();
  const auto group = info ? AdGift_GroupData::Get(info->groupId) : nullptr;
  const auto boxId = group ? engine::TryParseInt(group->BlindBoxID) : std::nullopt;
  const auto box = boxId ? Injected<BlindBoxImp>()->GetBlindBox(*boxId) : nullptr;
  if (box)
    TipControlExtension::TipBox(button, TipDirection::Up, kChestTitle,
                                CovertToMultAssets(box->ShowReward));
}

void AdGiftFinalItem::OnEnable() { OnClick("MainBtn", {this, &AdGiftFinalItem::OnMain}); }

void AdGiftFinalItem::OnDisable() {
  if (Find("MainBtn")) OnClick("MainBtn", {});
}

void AdGiftFinalItem::OnMain() {
  if (_state != Gift::kClaimable) return;
  const auto image = Find<Image>("MainBtn");
  // Unlike the stage and day claims, this one also passes the button's position and sprite. The
  // sprite may be null.
  AdGift()->RequestReward(Gift::kFinal, 0, GetNode()->Position(), image ? image->sprite : nullptr);
}

// --- the main page ---

float AdGiftView::BarPosition(const std::vector<float>& marks, float count) {
  // The marks divide the bar into n equal parts whatever their values, which matches the even
  // spacing in onOpen. With marks 0, 3, 5, 10 and a count of 4, n is 3 and s is 1, so the result
  // is 1/3 + (4 - 3) / (5 - 3) / 3 = 0.5, halfway between the first two stages. A list holding
  // just the leading 0 gives 0.
  const int n = static_cast<int>(marks.size()) - 1;
  if (n <= 0 || count <= 0) return 0;
  if (count >= marks.back()) return 1;
  int above = 1;
  // The count is below the last mark here, so the loop stops at a mark above it. An exact hit
  // returns that mark's own place: 5 in the example gives 2/3. Otherwise the count lies strictly
  // between two marks, so the division below has a width above zero.
  while (above <= n && marks[above] <= count) {
    if (marks[above] == count) return static_cast<float>(above) / n;
    ++above;
  }
  const int s = std::max(above - 1, 0);
  const int next = std::min(s + 1, n);
  return static_cast<float>(s) / n + (count - marks[s]) / (marks[next] - marks[s]) / n;
}

void AdGiftView::InitUI() { OnClick("BgBtn", {}); }

void AdGiftView::onOpen(const Payload&) {
  OnClick("TipBtn", {this, &AdGiftView::OnTipBtn});
  OnClick("AdBtn", {this, &AdGiftView::OnAdBtn});
  // AdGiftAndSignView listens for this message and switches to its VIP tab; this page opens
  // nothing itself.
  OnClick("AdVIPBtn", {this, [] { Game::Event().Dispatch(LocalMessageType::OpenAdVipView); }});
  OnClick("CloseBtn", {this, &AdGiftView::OnCloseBtn});
  BindEvent(LocalMessageType::EVENT_ADGIFT_RED_POINT);
  BindEvent(protos::GetMonthCardData_C::kId);
  if (const auto bar = Find<Slider>("Slider")) bar->SetValueSilently(0);

  const auto stages = AdGift()->GetCurrentStageConfigs();
  const auto* rewards = AdGift()->GetCurrentStageRewards();
  const int n = static_cast<int>(stages.size());
  // With 5 stages the step is 175, so the marks stand at 175, 350 and so on up to 875, the end of
  // the bar. No stages gives a step of 0 instead of a division by zero.
  resultspostionx = n > 0 ? barlength / n : 0;
  // The leading 0 is the start of the bar that BarPosition counts from. Without it, reaching the
  // first stage would still put the bar at its left end.
  adgiftlist = {0};
  for (const auto& stage : stages) adgiftlist.push_back(static_cast<float>(stage->WatchAdCnt));
  _progress.clear();
  bool anyClaimable = false;
  for (int i = 0; i < n; ++i) {
    const auto mark = AddItem<AdGiftProgress>(ADGIFTPROGRESSPATH, Find("SliderItems"));
    mark->GetNode()->SetAnchoredPosition({resultspostionx * static_cast<float>(i + 1), 0});
    // Beans pair with stages by position. A stage past the end of the bean list gets null and
    // cannot be claimed until refreshStage hands it a bean.
    const auto bean = rewards && i < std::ssize(*rewards) ? (*rewards)[i] : nullptr;
    mark->SetAdGiftInfo(bean, stages[i], i);
    anyClaimable |= bean && bean->rewardState == Gift::kClaimable;
    _progress.push_back(mark);
  }
  // Opening the page claims by itself: one request, with -1 in place of a giftId, goes out if at
  // least one stage is claimable.
  if (anyClaimable) AdGift()->RequestReward(Gift::kStage, -1);
  refreshStage();
  refreshDay();
}

// Works on the marks and adgiftlist that onOpen built and adds or removes none, so changed stage
// configs show only after the page is opened again. Without module state the count is 0 and the
// bar is empty.
void AdGiftView::refreshStage() {
  SelfSetActive(Find("AdVIPBtn"), !Injected<IADVIPImp>()->isADVIP());
  const auto state = AdGift()->AdGiftInfo();
  const int count = state ? state->adCnt : 0;
  SetContent(Find<Text>("AdText"), count);
  const auto* rewards = AdGift()->GetCurrentStageRewards();
  for (size_t i = 0; i < _progress.size(); ++i) {
    if (rewards && i < rewards->size()) _progress[i]->SetAdGiftInfo((*rewards)[i]);
  }
  if (const auto bar = Find<Slider>("Slider"))
    bar->SetValueSilently(BarPosition(adgiftlist, static_cast<float>(count)));
}

// Children of SevenDays pair with the day beans by order, and each gets its item component on
// first use. Surplus children or beans are left alone. Without module state the chests keep their
// look, while the final box is given 0.
void AdGiftView::refreshDay() {
  const auto state = AdGift()->AdGiftInfo();
  const Handle<Node> days = Find("SevenDays");
  if (state && days) {
    const auto children = days->Children();
    for (size_t i = 0; i < children.size() && i < state->adGiftStageBean.size(); ++i)
      children[i]->GetOrAdd<AdGiftDayItem>()->SetData(state->adGiftStageBean[i]);
  }
  if (const auto final = Find("AdGiftFinalItem"))
    final->GetOrAdd<AdGiftFinalItem>()->SetData(state ? state->finallyRewardState : 0);
}

void AdGiftView::OnAdBtn() {
  PlayNormalUIBtnSound();
  Skip::ToWatchAd();
  Click(kView, "AdBtn_广告按钮");
}

void AdGiftView::OnTipBtn() {
  PlayNormalUIBtnSound();
  OpenView(kIntroduction);
  Click(kView, "onTipBtnClicked_帮助按钮");
}

void AdGiftView::OnCloseBtn() {
  PlayNormalUIBtnSound();
  // Closes the tabbed host and the hub by name; the host's onClose then takes down the page it has
  // open, which is this one.
  CloseWithTheHub();
}

// Which event arrived does not matter: both bound ones repaint from the module's current data.
void AdGiftView::handleEvent(const EventObject&) {
  refreshStage();
  refreshDay();
}

void AdGiftView::onClose() {
  BaseDialog::onClose();
  _progress.clear();
  for (const char* button : {"TipBtn", "AdBtn", "BgBtn", "CloseBtn"}) OnClick(button, {});
}

// --- filling in a missed day ---

void AdGiftFillgaps::InitUI() {}

void AdGiftFillgaps::onOpen(const Payload& arg) {
  day = arg.GetOr<int>();
  OnClick("CloseBtn", {this, [] { CloseView(kFillgaps); }});
  OnClick("BgBtn", {this, [] { CloseView(kFillgaps); }});
  OnClick("BuyBtn", {this, &AdGiftFillgaps::OnBuy});
  const auto rewards = Gift::MergeAllAssets(AdGift()->GetAdGiftRewardBeanByDay(day));
  // The slots are fixed children of the layout. With 3 rewards and 5 slots, the first three are
  // filled and the last two hidden; rewards beyond the last slot are not shown.
  const auto slots = Find("Root")->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    SelfSetActive(slots[i], i < rewards.size());
    if (i < rewards.size())
      ShowAsset(rewards[i], ViewTools::FindByPath<Image>(slots[i], "Icon"),
                ViewTools::FindByPath<Text>(slots[i], "Count"));
  }
  SetTips(Find<Text>("TitleText"), "ADGift_remedyTitle");
  const auto common = AdGift_Common::Get(1);
  const auto cost = common ? CovertToMultAssets(common->FillSignCost) : std::vector<AssetsEntry>{};
  // Only the first cost entry counts, and it must be a currency. Otherwise the price is not drawn
  // and _needcoin is not set from the table.
  if (cost.empty() || cost.front().type != AssetsType::Currency) return;
  _needcoin = cost.front();
  LoadSprite(Find<Image>("BuyImg"), GameUtils::GetIcon(AssetsType::Currency, _needcoin.id));
  SetContent(Find<Text>("BuyText"), _needcoin.count);
  SetTextEnoughColor(Find<Text>("BuyText"),
                     Injected<ICurrencyDataModule>()->IsEnough(_needcoin.id, _needcoin.count));
}

// An affordable price sends the request, which carries the day and not the price. A price the
// player cannot meet leads to the diamond tip. A count of 0 or less means no price is known, and
// nothing is sent. The popup closes in all three cases.
void AdGiftFillgaps::OnBuy() {
  Click(kView, "ADGift_remedyOnPurchase_购买按钮");
  if (_needcoin.count > 0 &&
      Injected<ICurrencyDataModule>()->IsEnough(_needcoin.id, _needcoin.count)) {
    AdGift()->RequestReward(Gift::kFillIn, day);
  } else if (_needcoin.count > 0) {
    Tip::CommonDiamondTip(_needcoin.count);
  }
  CloseView(kFillgaps);
}

void AdGiftFillgaps::onClose() {
  for (const char* button : {"CloseBtn", "BgBtn", "BuyBtn"}) OnClick(button, {});
  BasePopup::onClose();
}

// --- the help pages ---

void AdGiftIntroduction::InitUI() { _drag = Find<JouneryIntroduceDrag>("Pages"); }

void AdGiftIntroduction::onOpen(const Payload&) {
  OnClick("CloseBtn", {this, [] { CloseView(kIntroduction); }});
  OnClick("BgBtn", {this, [] { CloseView(kIntroduction); }});
  // MoveData takes 1 for the left button and 2 for the right. InitUI has to have found the Pages
  // node, as _drag is used from here without a check.
  OnClick("LeftBtn", {this, [this] { _drag->MoveData(1); }});
  OnClick("RightBtn", {this, [this] { _drag->MoveData(2); }});
  _drag->DragCallback = {this, [this](int) { Redraw(); }};
  _activityDotLst.clear();
  // One dot per page, in page order, since Redraw matches a dot's index with the page number. They
  // must exist before the Redraw below.
  for (int i = 0; i < _drag->Total(); ++i) {
    const auto dot = AddItem<ActivityGiftDotItem>(_countDotPath, Find("Dot"));
    dot->SetChoose(false);
    _activityDotLst.push_back(dot);
  }
  _drag->resetPosition();
  Redraw();
}

void AdGiftIntroduction::Redraw() {
  // The inner max keeps the upper bound from falling to -1 when there are no pages, which
  // std::clamp does not allow. With 3 pages, page 0 hides the left button and page 2 the right;
  // with none, both are hidden.
  const int page = std::clamp(_drag->CurrentIndex(), 0, std::max(_drag->Total() - 1, 0));
  SelfSetActive(Find("LeftBtn"), page > 0);
  SelfSetActive(Find("RightBtn"), page < _drag->Total() - 1);
  for (size_t i = 0; i < _activityDotLst.size(); ++i)
    _activityDotLst[i]->SetChoose(static_cast<int>(i) == page);
}

void AdGiftIntroduction::onClose() {
  // Dropped first, so a drag that is still settling cannot call Redraw while the popup is closing.
  _drag->DragCallback = {};
  BasePopup::onClose();
  for (const char* button : {"CloseBtn", "BgBtn", "LeftBtn", "RightBtn"}) OnClick(button, {});
  _activityDotLst.clear();
}

// --- the congratulation ---

void AdGiftPopView::onOpen(const Payload&) {
  SetTips(Find<Text>("TxtAdBtn"), "btn_collect");
  SetTips(Find<Text>("TxtAdTitle"), "Ad_congratulations");
  OnClick("AdBtn", {this, [] { CloseView(kPopView); }});
}

void AdGiftPopView::onClose() {
  OnClick("AdBtn", {});
  BasePopup::onClose();
}

}  // namespace thornvale
