/*
 * Runs the lottery screen: a board of cards to open, the list of prizes, and a tab selling
 * tickets. On opening it takes the board from the data module, picks the table rows that match and
 * builds the items. Paying and opening a card go out as requests, and the replies return as events
 * that refresh the screen. An opened card runs through its clip, the flight of its prize and a
 * reward popup, after which the view takes the module's board anew. The isplayEffect flag blocks
 * closing, the help and the gift tab until the flight ends.
 */
#include "activities/lottery/views/lottery_ticket_view.h"

#include <algorithm>
#include <utility>

#include "activities/limit_time_activity.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "navigation/skip.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/lottery_ticket.h"
#include "services/platform/sdk_service.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "LotteryTicketView";
constexpr char kCostClip[] = "LotteryTicketView_cosBen";
constexpr char kHandClip[] = "YinDao_xiaoshou_clickCenter";
constexpr int kGiftSlots = 3;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

// The cost turns red when the player holds too few: a cost of 5 with 3 held is red, with 5 held it
// is plain.
std::string CountText(int count, int held) {
  const std::string text = std::to_string(count);
  return held < count ? "<color=red>" + text + "</color>" : text;
}

std::vector<RewardTemplate> Rewards(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<RewardTemplate> shown;
  for (const auto& entry : assets) shown.emplace_back(*entry);
  return shown;
}

}  // namespace

void LotteryTicketView::InitUI() {
  OnClick("LotteryTog", {this, [this] {
                           _hand.Hide();
                           SelectHandler(LotteryTicketViewTogEnum::LotteryTogType);
                         }});
  OnClick("GiftTog", {this, [this] {
                        _hand.Hide();
                        // Turning to the gift tab would hide the board in the middle of a card's
                        // effect, so the tap is ignored until the prize has landed.
                        if (!isplayEffect) SelectHandler(LotteryTicketViewTogEnum::GiftTogType);
                      }});
  OnClick("payButton", {this, &LotteryTicketView::Purchase});
  OnClick("closebutton", {this, &LotteryTicketView::OnCloseClicked});
  OnClick("tipButton", {this, [this] {
                          _hand.Hide();
                          if (!isplayEffect) ShowTip();
                        }});
  OnClick("bgButton", {this, &LotteryTicketView::CloseTip});
  OnClick("tipcloseBtn", {this, &LotteryTicketView::CloseTip});
  OnClick("costBtn", {this, [this] {
                        costBtnHandler();
                        _hand.Hide();
                      }});
  _hand.Bind(GetDict("Hand"), kHandClip);
}

int LotteryTicketView::Held() const {
  return Injected<IItemDataModule>()->getItemNumById(costAsset.id);
}

void LotteryTicketView::onOpen(const Payload& arg) {
  _lotteryTicketDataModule = Injected<ILotteryTicketDataImpl>();
  // Callers that pass no int get instance 0.
  const int instanceId = arg.Is<int>() ? arg.Get<int>() : 0;
  lotterySeverBean = _lotteryTicketDataModule->GetTicketBean(instanceId);
  localData = lotterySeverBean ? LotteryTicket_Data::Get(lotterySeverBean->groupId) : nullptr;
  // The calendar and the island entry may open it before the lottery's data has come.
  if (!localData) {
    Log::Warning("LotteryTicketView opened without its lottery, instance {0}", instanceId);
    return CloseView();
  }
  // Only the rows of this board's group and tag are its prizes. The length of this list also
  // limits which cells wave and tells when the last cell is opened.
  rewardlist.clear();
  for (const auto& row : LotteryTicket_Grid::All()) {
    if (row->GroupId == lotterySeverBean->groupId && row->Tag == lotterySeverBean->tag)
      rewardlist.push_back(row);
  }
  // Must come before InitGiftData, which compares the gift's rewards with the cost item, and
  // before the displays that call Held.
  costAsset = CovertToAssets(localData->OnceCost);
  isplayEffect = false;
  _costAsked = false;
  InitGiftData();

  AddItem(prefabPath + localData->viewBgPrefab, GetDict("bgRoot"));
  Find<Text>("tileText")->SetText(Game::Localize(localData->titleDesc));
  BindCountdown("timeText");
  ShowCostDisplay();
  SetItemData();
  ApplyCostButtonRule();
  FirstOpen();
  RandomToPlayIdle();
  StartHelloTimer();
  SelectHandler(LotteryTicketViewTogEnum::LotteryTogType);
}

void LotteryTicketView::ShowCostDisplay() {
  const int held = Held();
  Find<Text>("costBtnNumText")->SetText(CountText(costAsset.count, held));
  LoadSprite(Find<Image>("costBtnIcon"), costAsset.type, costAsset.id);
  LoadSprite(Find<Image>("costIcon"), costAsset.type, costAsset.id);
  Find<Text>("costNumText")->SetText(std::to_string(held));
  Find<Text>("costBtnDesc")->SetText(Game::Localize(localData->buttonDesc));
  // New texts change the widths, so the layouts are rebuilt after the last of them is set.
  RebuildCostLayouts();
  GetDict("stageParent")->SetActive(false);
}

void LotteryTicketView::RebuildCostLayouts() {
  const Handle<Node> parent = GetDict("costNumText")->Parent();
  // The inner layout goes first, since the outer one depends on its size.
  RebuildLayout(parent);
  if (parent->Parent()) RebuildLayout(parent->Parent());
}

// The cost button and the paid text take turns. A shared board with tickets in hand shows the
// button even when isCost is set; otherwise isCost alone decides.
void LotteryTicketView::ApplyCostButtonRule() {
  const Handle<Node> cost = GetDict("costBtn");
  const Handle<Node> paidText = GetDict("bottomDescTxt");
  if (lotterySeverBean->isShare && Held() > 0) {
    cost->SetActive(true);
    paidText->SetActive(false);
    return;
  }
  cost->SetActive(!lotterySeverBean->isCost);
  paidText->SetActive(lotterySeverBean->isCost);
}

// The rules show at the first visit of each player to each run of the draw, and the hand follows.
void LotteryTicketView::FirstOpen() {
  GetDict("tipsRoot")->SetActive(false);
  const auto info = _lotteryTicketDataModule->GetActivityInfo(0, true);
  const auto record = info ? info->activityDataInfo : nullptr;
  // Without a record no key can be made, so the rules stay hidden and nothing is saved; a later
  // opening may still count as the first.
  if (!record) return;
  const std::string key =
      std::to_string(Injected<IUserDataModule>()->UiD) + std::to_string(record->icon);
  if (Game::Storage()->UserLoad<int>(key, 0) >= 1) return;
  // The hand is only armed here. It appears when CloseTip plays it, so it does not cover the
  // rules.
  _hand.Arm();
  GetDict("tipsRoot")->SetActive(true);
  Game::Storage()->UserSave(key, 1);
}

void LotteryTicketView::BindCountdown(const char* label) {
  // With no activity there is no timer to follow, and the label is left as it is.
  if (!_lotteryTicketDataModule->GetActivityInfo(0, true)) return;
  AddTimerComponent(
      GetDict(label),
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::LotteryTicket, 0), true, "");
}

void LotteryTicketView::SetItemData() {
  const Handle<Node> rewards = GetDict("rewardContent");
  for (const auto& row : rewardlist) {
    const auto item = AddItem<LotteryTicketView_RewardItem>(
        prefabPath + std::string("LotteryTicketView_RewardItem"), rewards);
    item->SetData(row, Holds(lotterySeverBean->getRewardIds, row->id));
    rewardItemDic[row->id] = item;
  }
  RebuildLayout(rewards);
  const Handle<Node> slots = GetDict("gridsRoot");
  // The position under gridsRoot is the cell's index in getGrids, in the request to open it and in
  // the reply. Cells must therefore be added to gridList in this order, without gaps.
  for (int index = 0; index < slots->ChildCount(); ++index) {
    const auto cell = AddItem<LotteryTicketView_GridItem>(
        prefabPath + std::string("LotteryTicketView_GridItem"), slots->Child(index));
    cell->SetData(lotterySeverBean, index, Holds(lotterySeverBean->getGrids, index));
    gridList.push_back(cell);
  }
}

void LotteryTicketView::OnUpdate(float elapseSeconds, float) {
  // The cells are dropped when the view closes, so an empty list means there is nothing to
  // animate.
  if (gridList.empty()) return;
  playmoveTime += elapseSeconds;
  if (playmoveTime < kIdleStepSeconds) return;
  playmoveTime = 0;
  RandomToPlayIdle();
}

// Two closed cells wave at each step, each once in a cycle; the last one or two wave together and
// the cycle starts over.
void LotteryTicketView::RandomToPlayIdle() {
  std::vector<int> candidates;
  // Slots beyond the number of prizes do not take part in the waving.
  const int cells =
      std::min(static_cast<int>(rewardlist.size()), static_cast<int>(gridList.size()));
  for (int index = 0; index < cells; ++index) {
    // Closed cells return to rest first, which ends the wave of the previous step. Opened cells
    // ignore the call.
    gridList[index]->SetFrontIdleSpine();
    if (!Holds(lotterySeverBean->getGrids, index) && !Holds(playMoveInexList, index))
      candidates.push_back(index);
  }
  // With 5 closed cells the first step waves 2 and leaves 3, the second waves 2 of those 3, and
  // the third waves the last one and empties the list, so the next step draws from all 5 again.
  if (candidates.size() >= 3) {
    for (int wave = 0; wave < 2; ++wave) {
      const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
      // The index is noted and used before the erase, which invalidates the iterator.
      playMoveInexList.push_back(*drawn);
      gridList[*drawn]->SetFrontMoveSpine(moveSpineType);
      candidates.erase(drawn);
    }
  } else {
    for (const int index : candidates) gridList[index]->SetFrontMoveSpine(moveSpineType);
    candidates.clear();
  }
  if (candidates.empty()) playMoveInexList.clear();
}

void LotteryTicketView::StartHelloTimer() {
  // A restart drops the pending delay, so only one is waiting at a time.
  KillHelloTimer();
  noclickTween = DelayedCall(kHelloAfterSeconds, {this, [this] {
                                                    // The payment is checked when the delay ends, not
                                                    // when it starts. The new clip shows from the next
                                                    // waving step on, and opening a card puts the old
                                                    // one back.
                                                    if (lotterySeverBean->isCost)
                                                      moveSpineType = LotteryGridSpineType::hello;
                                                  }});
}

void LotteryTicketView::KillHelloTimer() {
  if (noclickTween) std::exchange(noclickTween, nullptr)->Kill();
}

void LotteryTicketView::CostRefresh() {
  Find<Text>("costNumText")->SetText(std::to_string(Held()));
  RebuildCostLayouts();
  ApplyCostButtonRule();
  Find<Text>("costBtnNumText")->SetText(CountText(costAsset.count, Held()));
}

void LotteryTicketView::CostBtnPlayAnimator() {
  if (const auto animator = GetDict("costBtn")->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(kCostClip, 0.f);
  }
}

// Tries the ways forward in order: pay when enough tickets are held, leave for the place the skip
// helper finds, turn to the gift tab while purchases remain, and otherwise show a tip.
void LotteryTicketView::costBtnHandler() {
  KillHelloTimer();
  if (Held() >= costAsset.count) {
    // A second tap before the reply must not send a second payment. OnCost and a new opening clear
    // the flag.
    if (std::exchange(_costAsked, true)) return;
    return _lotteryTicketDataModule->RequestCost(lotterySeverBean->groupId);
  }
  if (Skip::Helper()->LotterySkipByItemId(costAsset.id)) return CloseView(kKey);
  if (_lotteryTicketDataModule->GetPayGiftNum(0, 0) < payGiftMax)
    return SelectHandler(LotteryTicketViewTogEnum::GiftTogType);
  Tip::T(Game::Localize("LotteryTicketView_SkipTip"));
}

void LotteryTicketView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ACTIVITY_BattlePass_REMOVE, {this, [this](const EventObject&) { CloseView(); }});
  BindEvent(protos::TryLotteryTicketCost_C::kId, {this, &LotteryTicketView::OnCost});
  BindEvent(protos::TryLotteryTicketUse_C::kId, {this, &LotteryTicketView::OnUse});
  BindEvent(ITEM_CHANGED, {this, [this](const EventObject&) { CostRefresh(); }});
}

void LotteryTicketView::OnCost(const EventObject& event) {
  // Cleared before the reply is read, so the button can ask again even when the event carries no
  // usable reply.
  _costAsked = false;
  CostRefresh();
  StartHelloTimer();
  const auto reply = ReplyOf<protos::TryLotteryTicketCost_S>(event);
  if (!reply || reply->costReward.empty()) return;
  OpenView("RewardView", RewardModule(Rewards(reply->costReward), {}, true));
}

void LotteryTicketView::OnUse(const EventObject& event) {
  if (const auto reply = ReplyOf<protos::TryLotteryTicketUse_S>(event)) UseRefresh(reply);
}

void LotteryTicketView::UseRefresh(Ref<protos::TryLotteryTicketUse_S> reply) {
  KillHelloTimer();
  moveSpineType = LotteryGridSpineType::close;
  isplayEffect = true;
  // The list entry is marked at once, while the card is still opening. A reward id that is not in
  // the list is skipped.
  if (const auto won = rewardItemDic.find(reply->rewardId); won != rewardItemDic.end())
    won->second->RefreshData(true);
  const auto opened = gridList.at(reply->gridIndex);
  opened->GetEffect({this, [this, opened, reply] { FlyPrize(opened, reply); }});
  // The other closed cells stop waving so that the opening card stands alone; its own clip must
  // not be replaced here.
  for (const auto& cell : gridList) {
    if (cell != opened) cell->SetFrontIdleSpine();
  }
}

void LotteryTicketView::FlyPrize(Handle<LotteryTicketView_GridItem> cell,
                                 Ref<protos::TryLotteryTicketUse_S> reply) {
  // The prize root is reset and shown before the flight, since the tween starts from wherever the
  // node stands.
  cell->SetReward(reply->rewardId);
  const Handle<Node> prize = cell->RewardRoot();
  TweenScale(prize, 1.f, kFlySeconds);
  TweenMove(prize, GetDict("flyEndPos")->Position(), kFlySeconds)
      ->OnComplete({prize, [self = Ref<LotteryTicketView>(this), prize, reply] {
                      prize->SetActive(false);
                      self->isplayEffect = false;
                      self->ShowPrizes(reply);
                    }});
}

void LotteryTicketView::ShowPrizes(Ref<protos::TryLotteryTicketUse_S> reply) {
  // The tickets held are counted as the flight ends and travel with the prize, so AfterPrizes
  // judges by this number even if the popup closes much later.
  const int ownNum = Held();
  std::vector<RewardTemplate> prizes;
  // What came out of a blind box is shown in place of the plain assets.
  if (!reply->blindBoxAssets.empty()) {
    for (const AssetsEntry& entry : ProtoToAssets(reply->blindBoxAssets))
      prizes.emplace_back(entry);
  } else {
    prizes = Rewards(reply->assets);
  }
  if (prizes.empty()) return;
  _prizesToShow.push_back({std::move(prizes), std::move(reply), ownNum});
  // Only the first prize opens a popup from here. Later ones wait in the queue and are reached
  // through the callback of the popup before them.
  if (!_showingPrizes) ShowNextPrizes();
}

// A cell opened while the popup shows the prize of another waits for that popup to close.
void LotteryTicketView::ShowNextPrizes() {
  _showingPrizes = !_prizesToShow.empty();
  if (!_showingPrizes) return;
  // The entry leaves the queue before its popup opens, so the callback finds the next one at the
  // front.
  WonPrizes won = std::move(_prizesToShow.front());
  _prizesToShow.pop_front();
  OpenView("RewardView", RewardModule(std::move(won.prizes),
                                      {this,
                                       [this, reply = won.reply, ownNum = won.ownNum] {
                                         AfterPrizes(reply, ownNum);
                                         ShowNextPrizes();
                                       }},
                                      true));
}

// With no tickets left, a shared board or the last cell ends the visit.
void LotteryTicketView::AfterPrizes(Ref<protos::TryLotteryTicketUse_S> reply, int ownNum) {
  const bool shared = reply->ticketbean && reply->ticketbean->isShare;
  // The count adds the cell just opened to the list in the view's board, which is replaced only
  // below. With 9 prizes, 8 listed cells give 8 + 1 and make this one the last.
  const bool last = static_cast<int>(lotterySeverBean->getGrids.size()) + 1 >=
                    static_cast<int>(rewardlist.size());
  if (ownNum == 0 && (shared || last)) CloseView(kKey);
  lotterySeverBean = _lotteryTicketDataModule->GetTicketBean(0);
  CostRefresh();
}

void LotteryTicketView::SelectHandler(LotteryTicketViewTogEnum type) {
  // Choosing the current tab again changes nothing. This is why onClose puts the choice back to
  // None: the first selection of the next opening then takes effect.
  if (curSelectType == type) return;
  curSelectType = type;
  const bool grids = type == LotteryTicketViewTogEnum::LotteryTogType;
  GetDict("LotteryTog/selectEffect")->SetActive(grids);
  GetDict("LotteryParent")->SetActive(grids);
  GetDict("GiftTog/selectEffect")->SetActive(!grids);
  GetDict("GiftParent")->SetActive(!grids);
  // The two tabs have separate time labels, and the one now in sight gets the countdown.
  BindCountdown(grids ? "timeText" : "giftTimeText");
}

void LotteryTicketView::InitGiftData() {
  BindCountdown("LotteryTog/GiftTime");
  BindCountdown("GiftTog/GiftTime");
  // Cleared first, so that a board without a gift leaves nothing to buy: Purchase does nothing
  // while this is null.
  giftPurchase = nullptr;
  if (!localData || localData->purchaseIds.empty()) {
    GetDict("GiftTog")->SetActive(false);
    return;
  }
  // The field joins a purchase id and a limit with an underscore: "12_3" means purchase 12, which
  // may be bought 3 times.
  const auto parts = Split(localData->purchaseIds, '_');
  giftPurchase = ShopMall_Purchase::Get(ParseInt(parts.at(0)));
  payGiftMax = ParseInt(parts.at(1));
  LoadSprite(Find<Image>("LotteryImage"), localData->enterIcon);
  LoadSprite(Find<Image>("giftImage"), localData->giftIcon);
  AddItem(prefabPath + giftPurchase->GiftBg, GetDict("giftBgRoot"));

  // Slot 1 is kept for the cost item, shown with a plus sign. Other rewards fill slot 2, then slot
  // 3, and the number stays at 3 from there, so a further one would be written over slot 3.
  int slot = 2;
  for (const AssetsEntry& reward : CovertToMultAssets(giftPurchase->reward)) {
    const bool tickets = reward.id == costAsset.id;
    const std::string n = std::to_string(tickets ? 1 : slot);
    LoadSprite(Find<Image>("rewardIcon" + n), reward.type, reward.id);
    Find<Text>("rewardTxt" + n)->SetText((tickets ? "+" : "") + std::to_string(reward.count));
    if (!tickets) slot = std::min(slot + 1, kGiftSlots);
  }
  Find<Text>("paynumText")->SetText(Game::Sdk()->GetSkuPrice(giftPurchase->ID));
  Find<Text>("discountNumText")->SetText(Format("{0}%", giftPurchase->Discount));
  Find<Text>("giftTileText")->SetText(Game::Localize(giftPurchase->desc));
  RefreshGiftView();
}

void LotteryTicketView::RefreshGiftView() {
  const int bought = _lotteryTicketDataModule->GetPayGiftNum(0, 0);
  // With a limit of 3, two purchases show "2/3" and keep the tab; the third hides it and brings
  // the board back to the front.
  if (bought < payGiftMax) {
    GetDict("GiftTog")->SetActive(true);
    Find<Text>("payNumText")
        ->SetText(Game::Localize("caipiao_starfish_libao4desc") + std::to_string(bought) + "/" +
                  std::to_string(payGiftMax));
    return;
  }
  GetDict("GiftTog")->SetActive(false);
  SelectHandler(LotteryTicketViewTogEnum::LotteryTogType);
}

void LotteryTicketView::Purchase() {
  _hand.Hide();
  if (!giftPurchase) return;
  Game::Sdk()->Purchase(giftPurchase->ID, {this, [this] {
                                             // The purchase is noted first, because
                                             // RefreshGiftView reads the number bought back from
                                             // the module. The ticket display and the red dot
                                             // follow.
                                             _lotteryTicketDataModule->SetPayGiftNum(0, 0);
                                             RefreshGiftView();
                                             CostRefresh();
                                             RedManager::Instance().Refresh(
                                                 RedConst::Main_Ui_LotteryTicket_Center, "");
                                           }});
}

void LotteryTicketView::ShowTip() {
  if (!localData) return;
  GetDict("tipsRoot")->SetActive(true);
  // The texts are lists split by a bar: "a|b" gives a as the title and b as the description, which
  // may be absent. Lines and icons beyond the third are not shown.
  const auto titles = Split(localData->viewTipTitle, '|');
  const auto texts = Split(localData->viewTipDescKeys, '|');
  const auto icons = Split(localData->viewTipIcons, '|');
  Find<Text>("tiptileText")->SetText(Game::Localize(titles.at(0)));
  if (titles.size() > 1) Find<Text>("tipdescText")->SetText(Game::Localize(titles[1]));
  for (size_t line = 0; line < std::min<size_t>(texts.size(), 3); ++line)
    Find<Text>("tipText" + std::to_string(line + 1))->SetText(Game::Localize(texts[line]));
  for (size_t line = 0; line < std::min<size_t>(icons.size(), 3); ++line)
    LoadSprite(Find<Image>("tipicon" + std::to_string(line + 1)), icons[line]);
}

void LotteryTicketView::CloseTip() {
  // Does nothing unless FirstOpen armed the hand, so closing the help on later visits brings up no
  // hand.
  _hand.Play();
  GetDict("tipsRoot")->SetActive(false);
}

void LotteryTicketView::OnCloseClicked() {
  _hand.Hide();
  if (!isplayEffect) CloseView(kKey);
}

void LotteryTicketView::onClose() {
  // The list entries are released one by one while the map still holds them; only then are it and
  // the cell list emptied.
  for (const auto& [id, item] : rewardItemDic) ReleaseItem(item->GetNode());
  ClearItem();
  _hand.Hide();
  rewardItemDic.clear();
  gridList.clear();
  playMoveInexList.clear();
  // Prizes still waiting for a popup are dropped with the view, and the flag is reset so the next
  // visit can show its first one.
  _prizesToShow.clear();
  _showingPrizes = false;
  // A pending delay would otherwise change the waving clip after the reset below.
  KillHelloTimer();
  moveSpineType = LotteryGridSpineType::close;
  playmoveTime = 0;
  // The limit returns to 0, so a later board without a gift never sends the cost button to the
  // gift tab.
  payGiftMax = 0;
  curSelectType = LotteryTicketViewTogEnum::None;
  BasePopup::onClose();
  HandBackToLoginPopups();
}

}  // namespace thornvale
