/*
 * Draws the board of cards and prizes and plays it through: pay, tap a card, turn it, show what it
 * won, redraw. Taps only send requests through the data module, and OnCost and OnUse take up the
 * answers. The bean of a turned card goes to the module when its animation ends, and the board is
 * then redrawn from it. Won prizes wait in a queue for the reward popup. The tip popup leads to
 * the board and, on closing, sends the event that plays the pointing hand.
 */
#include "activities/lucky_oar/views/lucky_oar_view.h"

#include <algorithm>
#include <utility>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "activities/lottery/views/grid_prize.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "core/event_system.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "heroes/photos/card_pack_tip.h"
#include "instances/instance_data_module.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/lucky_oar.h"
#include "tables/PhotoCard.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "LuckyOarView";
constexpr char kTipKey[] = "LuckyOarTipView";
constexpr char kCardClip[] = "play";
constexpr char kHandClip[] = "YinDao_xiaoshou_clickCenter";
constexpr char kCardPrefix[] = "CardItem";
constexpr char kPrizePrefix[] = "rewardItem";
constexpr int kCardPack = static_cast<int>(AssetsType::JouneryPhotos);
constexpr float kTipDelay = 0.5f;
constexpr float kBoxTipDelay = 0.01f;
constexpr float kWonAlpha = 0.5f;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

void LaterAttach(const Handle<Node>& node, float seconds, std::function<void()> attach) {
  DelayedCall(seconds, {node, std::move(attach)});
}

// A card carries its skeleton under one of two node names; the result is empty when it has
// neither, which UseRefreshView checks for.
Handle<Node> CardSpine(const Handle<Node>& card) {
  const Handle<Node> spine = card->FindDeep("spine_x");
  return spine ? spine : card->FindDeep("spine_y");
}

}  // namespace

void LuckyOarView::InitUI() {
  GetDict("OarBtn")->SetActive(false);
  _hand.Bind(GetDict("Hand"), kHandClip);
}

// The key carries the icon number of the activity record, so a first-time flag counts anew when
// that number changes. Icon 12 turns "lucky_oar_first_open_{0}" into "lucky_oar_first_open_12";
// without info or record the number is 0.
std::string LuckyOarView::FirstKey(const char* pattern) const {
  const auto info = _luckyOar->GetActivityInfo(0, true);
  const auto record = info ? info->activityDataInfo : nullptr;
  return Format(pattern, record ? record->icon : 0);
}

void LuckyOarView::onOpen(const Payload&) {
  _luckyOar = GameApp::Resolve<ILuckyOarDataImpl>();
  // A payment still unanswered when the view was last closed must not block the price button of
  // this showing.
  _costAsked = false;
  rewardItemObjDic.clear();
  cardItemObjDic.clear();
  if (_luckyOar->GetCurLuckyOarData()) {
    RefreshLuckyOarUIView();
  } else {
    Find<Text>("CurNumText")->SetText(std::to_string(_luckyOar->GetCurItemNum()));
    // Until the answer comes only the token count is filled in; the module then calls
    // RefreshLuckyOarUIView on the open view.
    _luckyOar->RequestQuantBeanServerData();
  }
  OnClick("CloseBtn", {this, &LuckyOarView::OnCloseClicked});
  OnClick("ScoreButton", {this, &LuckyOarView::OnScoreClicked});
  FirstOpenArrow();
}

void LuckyOarView::FirstOpenArrow() {
  const std::string key = FirstKey("lucky_oar_first_open_{0}");
  // A missing entry reads as true, so the tip opens once for each key. The flag is saved before
  // the tip opens.
  if (!Game::Storage()->UserLoad<bool>(key, true)) return;
  Game::Storage()->UserSave(key, false);
  // Armed ahead of the tip, because the tip's closing sends the event that plays the hand.
  _hand.Arm();
  OpenView(kTipKey);
}

void LuckyOarView::RefreshLuckyOarUIView() {
  Find<Text>("CurNumText")->SetText(std::to_string(_luckyOar->GetCurItemNum()));
  if (!_luckyOar->GetCurLuckyOarData()) return;
  Find<Text>("ScoreText")->SetText(std::to_string(_luckyOar->GetCostItemNum()));
  // Taken before the steps below, which all work on this bean. It is the module's own object, not
  // a copy.
  luckyQarSeverBean = _luckyOar->GetCurLuckyOarData();
  RenewViewUIData();
  ApplyScoreButtonRule();
  OnReSetRefreshTimer();
  // OnAnimationComplete sets this again after the redraw if another card is still turning.
  isplayEffect = false;
}

// Rebuilds the lookups from row id to prize node and card node for the bean's group and tag, then
// applies what the bean says is turned and won. A node that the prefab lacks is warned about and
// left out of its lookup.
void LuckyOarView::RenewViewUIData() {
  if (!luckyQarSeverBean) {
    Log::Warning("{0} renewardItem luckyQarSeverBean == null", getName());
    return;
  }
  gridDataList.clear();
  gridDataDic.clear();
  rewardItemObjDic.clear();
  cardItemObjDic.clear();
  for (const auto& row : LuckyOar_Grid::All()) {
    if (row->GroupId == luckyQarSeverBean->groupId && row->Tag == luckyQarSeverBean->tag)
      gridDataList.push_back(row);
  }
  // The order by id ties rows to the numbered nodes: rows 31, 32 and 33 go to CardItem1, CardItem2
  // and CardItem3, so a tap on the second card asks for row 32.
  std::ranges::sort(gridDataList, {}, [](const auto& row) { return row->id; });
  for (size_t index = 0; index < gridDataList.size(); ++index) {
    const auto& row = gridDataList[index];
    const int n = static_cast<int>(index) + 1;
    gridDataDic[row->id] = row;
    if (const Handle<Node> prize = GetDict(kPrizePrefix + std::to_string(n))) {
      rewardItemObjDic[row->id] = prize;
    } else {
      Log::Warning("{0} rewardItem{1}不存在", getName(), n);
    }
    const Handle<Node> card = GetDict(kCardPrefix + std::to_string(n));
    if (!card) {
      Log::Warning("{0} cardItem{1}不存在", getName(), n);
      continue;
    }
    cardItemObjDic[row->id] = card;
    SetOnClick(card->GetOrAdd<Button>(), {this, [this, n] { OnCardClicked(n); }});
  }
  const auto& opened = luckyQarSeverBean->getGrids;
  for (const auto& [id, card] : cardItemObjDic) {
    // An empty list means a fresh board, which brings back the cards hidden on the one before.
    // Otherwise the turned cards are hidden and the others are left as they are.
    if (opened.empty()) {
      card->SetActive(true);
    } else if (Holds(opened, id)) {
      card->SetActive(false);
    }
  }
  for (const auto& [id, prize] : rewardItemObjDic) {
    // The card tapped and the prize won have separate ids: getGrids hides cards, while
    // getRewardIds marks prizes.
    ReSetRewardItem(prize, *gridDataDic.at(id), Holds(luckyQarSeverBean->getRewardIds, id));
  }
}

// Dresses one prize node by the kind of its prize: blind box, card pack, other asset or none. The
// node is reused by every redraw, so the tip mark is switched off first and comes back only for
// kinds that offer a tip.
void LuckyOarView::ReSetRewardItem(Handle<Node> rewardItemObj, const LuckyOar_Grid& gridData,
                                   bool showBase) {
  const Handle<Image> icon = rewardItemObj->FindDeep("icon")->Get<Image>();
  const Handle<Text> count = rewardItemObj->FindDeep("Text")->Get<Text>();
  const Handle<Node> tipMark = rewardItemObj->FindDeep("Image2");
  const GridPrize prize = PrizeOf(gridData.Assets_, gridData.BlindBoxID);
  tipMark->SetActive(false);
  if (prize.IsBlindBox()) {
    LoadPrizeIcon(icon, prize);
    count->SetText("1");
    count->GetNode()->SetActive(false);
    // The same node passes here at each redraw, so the earlier listener goes before a new one is
    // attached.
    TipControlExtension::RemoveTipListen(rewardItemObj);
    LaterAttach(rewardItemObj, kTipDelay,
                [rewardItemObj, prize] { AttachPrizeTip(rewardItemObj, prize); });
    tipMark->SetActive(true);
  } else if (prize.asset.type == static_cast<AssetsType>(kCardPack)) {
    const auto pack = PhotoCard_CardPack::Get(prize.asset.id);
    if (pack) {
      LoadSprite(icon, pack->Icon);
    } else {
      Log::Warning("{0} ReSetRewardItem JouneryPhotos null find id = {1}", getName(),
                   prize.asset.id);
    }
    tipMark->SetActive(true);
    RemoveComponent<JouneryPhotosShopView_TipControl>(rewardItemObj);
    // The id is copied into the callback, because the prize is a local that is gone by the time
    // the delayed call runs.
    LaterAttach(rewardItemObj, kTipDelay, [rewardItemObj, id = prize.asset.id] {
      TipControlExtension::JouneryPhotosCardPackageTip(rewardItemObj, id, TipDirection::Up,
                                                       TipTrigger::Click);
    });
    count->GetNode()->SetActive(false);
  } else if (!prize.IsEmpty()) {
    LoadPrizeIcon(icon, prize);
    count->SetText(std::to_string(prize.Count()));
    count->GetNode()->SetActive(true);
    if (prize.IsBox()) {
      LaterAttach(rewardItemObj, kBoxTipDelay,
                  [rewardItemObj, prize] { AttachPrizeTip(rewardItemObj, prize); });
      tipMark->SetActive(true);
    }
  } else {
    count->GetNode()->SetActive(true);
  }
  rewardItemObj->FindDeep("Image1")->SetActive(gridData.IsSpecial == 1);
  // A prize already won stays in place, its icon at half opacity and with its won mark shown.
  icon->color = kWhite.WithAlpha(showBase ? kWonAlpha : 1.f);
  rewardItemObj->FindDeep("Image2 (1)")->SetActive(showBase);
}

// The price shows while the board waits to be paid for and is not yet wholly turned, or for a
// shared board while tokens are held.
void LuckyOarView::ApplyScoreButtonRule() {
  constexpr size_t kCards = LuckyOarDataModule::RewardBaseNum;
  const auto& bean = *luckyQarSeverBean;
  // Both lists must hold all 14 entries. An unpaid board with 13 cards turned still shows its
  // price; at 14 it hides, unless the board is shared and at least one token is held.
  const bool turned = bean.getGrids.size() == kCards && bean.getRewardIds.size() == kCards;
  const bool shared = _luckyOar->GetPayGiftNum(0, 0) >= 1 && bean.isShare;
  GetDict("ScoreButton")->SetActive(shared || (!bean.isCost && !turned));
}

void LuckyOarView::OnReSetRefreshTimer() {
  const auto info = _luckyOar->GetActivityInfo(0, true);
  if (!info) return;
  // An end time already past counts as 0 seconds, so the timer is never given a negative span.
  const int seconds = std::max(0, TimeUtil::GetSecond(info->ActivityData().endTime));
  // Each redraw comes through here, so the running timer is closed before its successor takes over
  // the id.
  CloseTimer();
  activityTimerid = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds), {this, [](const Payload&) { BaseUIView::CloseView(kKey); }});
  // With less than a second left the view closes now instead of showing a countdown; onClose then
  // stops the timer just opened.
  if (seconds < 1 && IsOpen()) return CloseView(kKey);
  AddTimerComponent(GetDict("OarTimerLeftText"), activityTimerid, true, "");
  AddTimerComponent(GetDict("OarTimerText"), activityTimerid, true, "");
}

void LuckyOarView::CloseTimer() {
  if (activityTimerid == 0) return;
  RemoveComponent<TimerComponent>(GetDict("OarTimerLeftText"));
  RemoveComponent<TimerComponent>(GetDict("OarTimerText"));
  // The id is zeroed as the timer closes, which makes a second call return at the top.
  Timer::CloseOneTimer(std::exchange(activityTimerid, 0));
}

void LuckyOarView::OnScoreClicked() {
  _hand.Hide();
  if (isplayEffect) return Tip::T(Game::Localize("Oar_chengxu_1"));
  if (!luckyQarSeverBean) return;
  if (luckyQarSeverBean->isCost) {
    Tip::T(Game::Localize("Oar_chengxu_2"));
    GetDict("ScoreButton")->SetActive(false);
    return;
  }
  // Holding exactly the price is enough: 5 tokens pay for a board that costs 5.
  if (_luckyOar->GetCurItemNum() >= _luckyOar->GetCostItemNum()) {
    // The exchange sets the flag and returns its old value, so the first tap goes on to pay and
    // further taps end here until OnCost clears it.
    if (std::exchange(_costAsked, true)) return;
    return _luckyOar->RequestCost(luckyQarSeverBean->groupId);
  }
  TooFewTokens();
}

// The first time in a run the price shakes and says why; later it leads to the islands, where the
// tokens are won.
void LuckyOarView::TooFewTokens() {
  const std::string key = FirstKey("lucky_oar_first_click_btn_{0}");
  if (Game::Storage()->UserLoad<bool>(key, true)) {
    StartLoopShake();
    Tip::T(Game::Localize("Oar_chengxu_3"));
    Game::Storage()->UserSave(key, false);
    return;
  }
  CloseView(kKey);
  const bool queued = Injected<IEnterGamePopupImpl>()->Popup() != nullptr;
  // The islands open only when the login popups had nothing to show and the player is on the home
  // map.
  if (!queued &&
      Injected<IInstanceDataModule>()->InstanceId() == static_cast<int>(CConst::MapVersion::MyCity))
    OpenView("InstanceEntryView");
}

// Shakes the price button once and books a stop after the interval. With the default values the
// shake lasts 1 second and the stop comes at 4. The view's serialized data can override each
// value.
void LuckyOarView::StartLoopShake() {
  StopLoopShake();
  const Handle<Node> view = gameobject;
  const float interval = SerializableData::GetFloat(view, "minInterval", 4);
  const float duration = SerializableData::GetFloat(view, "shakeDuration", 1);
  const float strength = SerializableData::GetFloat(view, "shakeStrength", 20);
  const ShakeStyle style{.vibrato = SerializableData::GetInt(view, "shakeVibrato", 10),
                         .randomness = SerializableData::GetFloat(view, "randomness", 30),
                         .fadeOut = SerializableData::GetInt(view, "fadeOut", 0) != 0};
  const Handle<Node> button = GetDict("ScoreButton");
  // Stopping kills a shake wherever it stands and does not straighten the button, so the next one
  // starts by levelling it.
  button->SetLocalAngles({0, 0, 0});
  _upgradeTween = TweenShakeRotation(button, {0, 0, strength}, duration, style);
  _shakeStop = DelayedCall(interval, {this, &LuckyOarView::StopLoopShake});
}

// Serves as the booked callback, as the restart step and on closing. Each field is emptied as its
// tween is killed, so a repeated call finds nothing left to do.
void LuckyOarView::StopLoopShake() {
  if (_upgradeTween) std::exchange(_upgradeTween, nullptr)->Kill();
  if (_shakeStop) std::exchange(_shakeStop, nullptr)->Kill();
}

// Only sends the request; the card turns when the answer reaches OnUse. An unpaid board sends
// nothing and brings the price button back instead.
void LuckyOarView::OnCardClicked(int n) {
  if (!luckyQarSeverBean) {
    Log::Warning("{0} luckyQarSeverBean 数据 不存在", getName());
    return;
  }
  if (!luckyQarSeverBean->isCost) {
    Log::Warning("{0} luckyQarSeverBean 没有消耗过！", getName());
    Tip::T(Game::Localize("Oar_chengxu_4"));
    GetDict("ScoreButton")->SetActive(true);
    return;
  }
  // Cards count from 1 and the list from 0, so card 14 reads entry 13. If the list is shorter than
  // that, the card number itself is tried as the row id.
  const int id = static_cast<int>(gridDataList.size()) >= n ? gridDataList[n - 1]->id : n;
  if (!LuckyOar_Grid::Get(id)) {
    Log::Warning("{0} luckyOarGrids{1}不存在", getName(), id);
    return;
  }
  _luckyOar->RequestUse(luckyQarSeverBean->groupId, id);
}

void LuckyOarView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ACTIVITY_BattlePass_REMOVE, {this, [this](const EventObject&) { CloseView(); }});
  BindEvent(protos::TryQuantCost_C::kId, {this, &LuckyOarView::OnCost});
  BindEvent(protos::TryQuantUse_C::kId, {this, &LuckyOarView::OnUse});
  // The count of tokens follows redraws and payments only.
  BindEvent(ITEM_CHANGED, {this, [](const EventObject&) {}});
  BindEvent(OarActivityShowHand, {this, [this](const EventObject&) { _hand.Play(); }});
}

void LuckyOarView::OnCost(const EventObject& event) {
  // Cleared before any return, so that a failed or unreadable answer lets the player try again.
  _costAsked = false;
  const auto reply = ReplyOf<protos::TryQuantCost_S>(event);
  if (!reply || !luckyQarSeverBean) return;
  // An answer without rewards means that the board was paid for. One with rewards opens the reward
  // popup and leaves the paid mark alone.
  if (reply->costReward.empty()) {
    if (reply->groupId != luckyQarSeverBean->groupId) return;
    // The bean is shared with the module, so the board is still paid for when the view is closed
    // and opened again.
    luckyQarSeverBean->isCost = true;
    GetDict("ScoreButton")
        ->SetActive(luckyQarSeverBean->isShare && _luckyOar->GetPayGiftNum(0, 0) > 0);
  } else {
    std::vector<RewardTemplate> rewards;
    for (const auto& entry : reply->costReward) rewards.emplace_back(*entry);
    OpenView("RewardView", RewardModule(std::move(rewards), {}, true));
  }
  Find<Text>("ScoreText")->SetText(std::to_string(_luckyOar->GetCostItemNum()));
  Find<Text>("CurNumText")->SetText(std::to_string(_luckyOar->GetCurItemNum()));
}

void LuckyOarView::OnUse(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>() || event.Data<NetResponsePackage>().HasError())
    return;
  const auto reply = ReplyOf<protos::TryQuantUse_S>(event);
  if (!reply) {
    Log::Error("{0}.handleEvent() ticketDataS is null", getName());
    return;
  }
  if (!LuckyOar_Grid::Get(reply->rewardId)) {
    Log::Error("{0}.handleEvent() ticketData is null, groupId={1}", getName(), reply->groupId);
    return;
  }
  UseRefreshView(reply);
}

// Starts the turn of the card that the reply names and leaves the board as it is until the
// animation ends. The reply goes on the list of turning cards first, since OnAnimationComplete
// looks for it there.
void LuckyOarView::UseRefreshView(Ref<protos::TryQuantUse_S> reply) {
  const auto card = cardItemObjDic.find(reply->gridIndex);
  if (card == cardItemObjDic.end()) return;
  isplayEffect = true;
  tempTicketData = reply;
  _turning.push_back(reply);
  if (!card->second) return;
  const Handle<Node> spine = CardSpine(card->second);
  skeleton = spine;
  const Handle<Skeleton> graphic = spine ? spine->GetInChildren<Skeleton>() : nullptr;
  if (!graphic) return;
  graphic->SetEnabled(true);
  const auto playback = graphic->SetAnimation(0, kCardClip, false);
  // The callback holds a reference to the view, so the view outlives the animation even if it is
  // closed meanwhile.
  if (playback)
    playback->onComplete.Add(
        {spine, [self = Ref<LuckyOarView>(this), reply] { self->OnAnimationComplete(reply); }});
}

// Each turned card shows the prize of its own reply, also when a second card was tapped before the
// first had turned; a closed view has forgotten them all.
void LuckyOarView::OnAnimationComplete(const Ref<protos::TryQuantUse_S>& reply) {
  Log::Warning("{0} OnAnimationComplete 动画播放完成", getName());
  // A reply no longer on the list belongs to a view closed since, and its prize and board are
  // passed over.
  if (std::erase(_turning, reply) > 0) {
    DropRewardAssets(*reply);
    _luckyOar->SetCurLuckyOarData(reply->quantbean);
    RefreshLuckyOarUIView();
  }
  // Follows the redraw, which clears isplayEffect. With two cards turning, the end of the first
  // leaves one on the list and the flag on; the end of the second clears both.
  tempTicketData = _turning.empty() ? nullptr : _turning.back();
  isplayEffect = tempTicketData != nullptr;
}

// Card packs open in their own popup, so the plain rewards leave them out.
void LuckyOarView::DropRewardAssets(const protos::TryQuantUse_S& reply) {
  std::vector<RewardTemplate> rewards;
  // Blind box contents take the place of the plain assets: when the reply has both, only the
  // contents are shown.
  if (!reply.blindBoxAssets.empty()) {
    for (const AssetsEntry& entry : ProtoToAssets(reply.blindBoxAssets))
      rewards.emplace_back(entry);
  } else {
    for (const auto& entry : reply.assets) {
      if (entry->AssetsType != kCardPack) rewards.emplace_back(*entry);
    }
  }
  // A reply of nothing but card packs leaves no list here, so no empty popup opens.
  if (rewards.empty()) return;
  _prizesToShow.push_back(std::move(rewards));
  // While a popup is up, its closing callback takes the next list, so new prizes only join the
  // queue.
  if (!_showingPrizes) ShowNextPrizes();
}

// Runs for the first list and again as the callback of each popup. With two lists waiting it opens
// one, then the other, and the third call finds the queue empty and clears the flag.
void LuckyOarView::ShowNextPrizes() {
  _showingPrizes = !_prizesToShow.empty();
  if (!_showingPrizes) return;
  auto rewards = std::move(_prizesToShow.front());
  _prizesToShow.pop_front();
  OpenView("RewardView",
           RewardModule(std::move(rewards), {this, &LuckyOarView::ShowNextPrizes}, true));
}

void LuckyOarView::OnCloseClicked() {
  if (isplayEffect) return Tip::T(Game::Localize("Oar_chengxu_1"));
  CloseView(kKey);
}

void LuckyOarView::onClose() {
  _hand.Hide();
  StopLoopShake();
  isplayEffect = false;
  skeleton = {};
  CloseTimer();
  tempTicketData = nullptr;
  // A card still turning keeps its turn: the last answer holds the board as the server has it.
  if (!_turning.empty()) _luckyOar->SetCurLuckyOarData(_turning.back()->quantbean);
  // Emptied only after its last bean has been handed over; animations that end later find nothing
  // here and leave the board alone.
  _turning.clear();
  _prizesToShow.clear();
  _showingPrizes = false;
  rewardItemObjDic.clear();
  cardItemObjDic.clear();
  gridDataList.clear();
  gridDataDic.clear();
  BasePopup::onClose();
  HandBackToLoginPopups();
}

void LuckyOarTipView::InitUI() {
  OnClick("closeBtn", {this, [this] {
                         CloseView();
                         HandBackToLoginPopups();
                       }});
  OnClick("GoBtn", {this, [this] {
                      // Asked before the tip closes. Over an open board the button merely uncovers
                      // it; from elsewhere it opens the board. Only the close button hands back to
                      // the login popups here, as the board does so itself when it closes.
                      const bool open = UIManager::Instance()->IsOpened(kKey);
                      CloseView();
                      if (!open) OpenView(kKey);
                    }});
}

void LuckyOarTipView::onClose() {
  BasePopup::onClose();
  // Sent whichever button closed the tip; an open board answers by playing its hand.
  EventSystem::Instance().Dispatch(LocalMessageType::OarActivityShowHand);
}

}  // namespace thornvale
