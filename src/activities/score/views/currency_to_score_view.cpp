/*
 * Runs the popup in which score is exchanged for a chain of gifts, and gifts taken advance a track
 * of milestones. onOpen builds the cards and cells from the data module; taps on them post
 * requests or start a purchase, and the results come back as events. GetGift and GetReward then
 * show the rewards and hand the next step to the reward window as a callback: moving the slider
 * and score, or checking whether everything is done. Cards are reused while the popup is open,
 * cells are built once per opening, and onClose drops both.
 */
#include "activities/score/views/currency_to_score_view.h"

#include <algorithm>
#include <cmath>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/direction_gift.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/score_exchange.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "tables/ElvesSanctuary.h"
#include "tables/GongGeGiftBag.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::CurrencyToScore;
constexpr int kScoreItem = static_cast<int>(CurrencyType::CurrencyToScore);
constexpr char kCardPath[] = "Prefab/UI/CurrencyToScoreView/CurrencyToScoreView_GiftItem";
constexpr char kCellPath[] = "Prefab/UI/CurrencyToScoreView/CurrencyToScoreView_RewardItem";
constexpr char kBgFolder[] = "Prefab/UI/CurrencyToScoreView/";
constexpr float kTipScaleSeconds = 0.3f;
constexpr float kTipShows = 2;
constexpr float kTapGuard = 1;
constexpr float kSliderSeconds = 0.5f;
constexpr float kScoreSeconds = 1;
constexpr float kOneItemSide = 200;
constexpr float kItemSide = 128;
constexpr float kSpendSide = 100;

Ref<CurrencyToScoreDataModule> Activity() { return GameApp::Resolve<CurrencyToScoreDataModule>(); }
int Score() { return Injected<IItemDataModule>()->getItemNumById(kScoreItem); }

// Photo packs and currencies have icon tables of their own. A missing pack gives an empty path,
// while a missing currency row falls back to the general icon.
std::string IconPath(const AssetsEntry& asset, size_t itemCount) {
  if (asset.type == AssetsType::JouneryPhotos) {
    const auto pack = PhotoCard_CardPack::Get(asset.id);
    return pack ? pack->Icon : "";
  }
  if (asset.type == AssetsType::Currency) {
    const auto icon = GongGeGiftBag_Icon::Get(asset.id);
    if (!icon) return GameUtils::GetIcon(asset.type, asset.id);
    // A currency standing alone on its card uses ItemNum1; beside other items it uses ItemNum2.
    return itemCount < 2 ? icon->ItemNum1 : icon->ItemNum2;
  }
  // Whatever the remaining entry's type, its id is looked up as an item.
  return GameUtils::GetIcon(AssetsType::Item, asset.id);
}

// Fits a picture's larger side to `side`, or to the slot that the template gives it when that is
// smaller.
void Fit(Handle<Image> image, float side) {
  // The slot must be read before SetNativeSize overwrites it. With a side of 128, a slot of 100 by
  // 90 lowers the limit to 100, and a picture of 200 by 50 ends at 100 by 25. Fitting again reads
  // that result as the slot, whose larger side is still 100, so reused cards do not shrink.
  const Vec2 slot = image->GetNode()->Size();
  if (slot.x > 0) side = std::min(side, std::max(slot.x, slot.y));
  image->SetNativeSize();
  const Vec2 size = image->GetNode()->Size();
  const float larger = std::max(size.x, size.y);
  // A picture without a size is left alone, which also avoids dividing by zero.
  if (larger > 0) image->GetNode()->SetSize(size * (side / larger));
}

void SpawnBackground(const std::string& name, Handle<Node> parent) {
  const Handle<Node> background =
      GameApp::Resolve<IResourcesService>()->SpawnAsset<Node>(kBgFolder + name, parent);
  if (!background) return;
  background->SetLocalPosition(Vec3(0));
  background->SetLocalScale(1);
}

// Photo packs are taken out, so the result can be empty although the gift held something; callers
// must handle that before opening the reward window.
std::vector<AssetsEntry> ShownRewards(std::string_view text) {
  std::vector<AssetsEntry> rewards = CovertToMultAssets(text);
  std::erase_if(rewards,
                [](const AssetsEntry& entry) { return entry.type == AssetsType::JouneryPhotos; });
  return rewards;
}

}  // namespace

// Runs again when a card is reused for another gift, so every switch here is set both ways and
// nothing relies on the prefab's first state.
void CurrencyToScoreView_GiftItem::SetData(const Ref<ElvesSanctuary_ScoreData>& _giftvo,
                                           bool isStart) {
  giftvo = _giftvo;
  // jiantouImage is hidden on the first card of the chain and shown on the rest.
  SelfSetActive(Find("jiantouImage"), !isStart);
  ishandler = false;
  OnClick("exchangeButton", {this, &CurrencyToScoreView_GiftItem::iconBtnHandler});
  OnClick("freeButton", {this, &CurrencyToScoreView_GiftItem::iconBtnHandler});
  ShowItems();
  const auto type = static_cast<CurrencyToScoreExchangeType>(giftvo->type);
  SelfSetActive(Find("freeButton"), type == CurrencyToScoreExchangeType::FreeType);
  SelfSetActive(Find("exchangeButton"), type != CurrencyToScoreExchangeType::FreeType);
  const Handle<Text> price = Find<Text>("exchangeButton/root/numText");
  const bool paid = type == CurrencyToScoreExchangeType::PayType;
  SelfSetActive(Find("exchangeButton/root/scoreIcon"), !paid);
  if (paid) {
    // Param has two meanings: for a paid gift it names the product whose price the SDK returns,
    // for the others it is the amount of score.
    price->SetText(Game::Sdk()->GetSkuPrice(giftvo->Param));
  } else {
    price->SetText(std::to_string(giftvo->Param));
    LoadSprite(Find<Image>("exchangeButton/root/scoreIcon"), kScoreItem);
  }
  RefreshData();
}

void CurrencyToScoreView_GiftItem::ShowItems() {
  const std::vector<AssetsEntry> items = CovertToMultAssets(giftvo->Item);
  // A reused card may have shown a different number of items, so all three layouts go off before
  // one comes on.
  for (int count = 1; count <= 3; ++count)
    SelfSetActive(Find("items_" + std::to_string(count)), false);
  // There are layouts for one, two and three items; with none or with four, the card shows no
  // items.
  if (items.empty() || items.size() > 3) return;
  const std::string anchor = "items_" + std::to_string(items.size());
  SelfSetActive(Find(anchor), true);
  for (size_t index = 0; index < items.size(); ++index) {
    // Slots count from 1 while the index counts from 0, so the first of two items goes to
    // items_2/slot_1.
    const std::string slot = anchor + "/slot_" + std::to_string(index + 1);
    const AssetsEntry& item = items[index];
    const Handle<Image> icon = Find<Image>(slot + "/icon");
    if (!icon) return;
    LoadSprite(icon, IconPath(item, items.size()));
    // An item alone may grow to 200, while items that share the card stop at 128.
    Fit(icon, items.size() == 1 ? kOneItemSide : kItemSide);
    const bool pack = item.type == AssetsType::JouneryPhotos;
    SelfSetActive(Find(slot + "/icon/markTip"), pack);
    if (pack) {
      TipControlExtension::JouneryPhotosCardPackageTip(icon->GetNode(), item.id, TipDirection::Up);
    }
    Find<Text>(slot + "/numText")->SetText("x" + std::to_string(item.count));
  }
}

// Only the next gift can be taken.
void CurrencyToScoreView_GiftItem::RefreshData() {
  const auto current = Activity()->curGiftData;
  // Once no gift is current, no card is open. Gifts are matched by ID, so it does not matter
  // whether both sides hold the same object.
  const bool open = current && giftvo && current->ID == giftvo->ID;
  for (const char* name : {"exchangeButton", "freeButton"}) {
    const Handle<Button> button = Find<Button>(name);
    button->interactable = open;
  }
  ishandler = false;
}

void CurrencyToScoreView_GiftItem::iconBtnHandler() {
  // Raises the guard and reads its old value in one step, so a second tap within the guard time
  // ends here.
  if (std::exchange(ishandler, true)) return;
  const auto module = Activity();
  if (static_cast<CurrencyToScoreExchangeType>(giftvo->type) ==
      CurrencyToScoreExchangeType::PayType) {
    module->Purchase(giftvo);
  } else if (module->curGiftData && Score() < module->curGiftData->Param) {
    Tip::TL("CurrencyToScoreView_ScoreNotEnough");
  } else {
    protos::TryGetScoreExchangeGift_C request;
    // A gift is asked for by its place in the chain, UnlockIndex, whereas a milestone is asked for
    // by its ID.
    request.getGiftIndex = giftvo->UnlockIndex;
    NetManager::Post(request);
  }
  // The guard falls after a fixed time and not with the answer, so it also reopens after a failed
  // request or the tip about missing score.
  DelayedCall(kTapGuard, {this, [this] { ishandler = false; }});
}

void CurrencyToScoreView_RewardItem::SetData(const Ref<ElvesSanctuary_ScoreReward>& _rewardvo) {
  rewardvo = _rewardvo;
  const Handle<Image> picture = Find<Image>("iconBtn");
  // The start cell has no milestone: it shows the score picture and cannot be tapped, and since
  // rewardvo stays null, later calls to RefreshState leave it untouched.
  if (!rewardvo) {
    Find<Button>("iconBtn")->interactable = false;
    LoadSprite(picture, kScoreItem);
    SelfSetActive(Find("completeIcon"), false);
    SelfSetActive(Find("uitx_tongyong_shengjijiemian3"), false);
    return;
  }
  Find<Button>("iconBtn")->interactable = true;
  // Sets rewardstate, which the test below depends on.
  RefreshState();
  TipControlExtension::TipBox(GetNode()->Find("iconBtn"), TipDirection::Up, "ui_levelup_Reward",
                              CovertToMultAssets(rewardvo->Reward), TipTrigger::Click);
  // The handler is bound to unfinished milestones too. It checks the state when tapped, so a
  // milestone reached later needs no new binding.
  if (rewardstate != CurrencyToScoreRewardState::GetState)
    OnClick("iconBtn", {this, &CurrencyToScoreView_RewardItem::iconBtnHandler});
}

// Being claimed outranks the count. For an UnlockCount of 5, four gifts give UnFinished, five give
// UnReceive, and once the ID is in the claimed list the state is GetState.
void CurrencyToScoreView_RewardItem::RefreshState() {
  if (!rewardvo) return;
  const auto module = Activity();
  const bool claimed =
      std::ranges::find(module->getrewardIdList, rewardvo->ID) != module->getrewardIdList.end();
  rewardstate = claimed ? CurrencyToScoreRewardState::GetState
                : module->getMaxGiftIndex < rewardvo->UnlockCount
                    ? CurrencyToScoreRewardState::UnFinished
                    : CurrencyToScoreRewardState::UnReceive;
  LoadSprite(Find<Image>("iconBtn"), claimed ? rewardvo->AfterIcon : rewardvo->Icon);
  SelfSetActive(Find("completeIcon"), claimed);
  SelfSetActive(Find("uitx_tongyong_shengjijiemian3"),
                rewardstate == CurrencyToScoreRewardState::UnReceive);
  if (claimed) Find<Button>("iconBtn")->onClick.RemoveAll(Owner(this));
}

// A quick second tap waits for the first one's answer: asked twice, the server would refuse the
// second with an error on top of the gift.
void CurrencyToScoreView_RewardItem::iconBtnHandler() {
  // The state is tested first, so a tap on an unfinished milestone does not raise _claiming and
  // lock the cell.
  if (rewardstate != CurrencyToScoreRewardState::UnReceive || std::exchange(_claiming, true))
    return;
  protos::TryGetScoreExchangeReward_C request;
  request.GiftId = rewardvo->ID;
  // Both the answer and the error lower the flag; otherwise a failed request would leave the
  // milestone impossible to claim until the popup is opened again. The new look comes separately,
  // through GetReward.
  NetManager::Post(
      request,
      {this, [this](const Ref<protos::TryGetScoreExchangeReward_S>&) { _claiming = false; }},
      {this, [this](int) { _claiming = false; }});
}

// Each milestone takes an equal part of the track, however many gifts lie between them. Rows must
// ascend by UnlockCount. With milestones at 3, 5 and 10, four gifts have passed one and are
// halfway to the next, which gives 1/3 + 0.5/3 = 0.5.
float CurrencyToScoreView::TrackPosition(int gifts,
                                         const std::vector<Ref<ElvesSanctuary_ScoreReward>>& rows) {
  // Returning here for no rows protects both back() and the division by parts. Past this line the
  // last milestone is still ahead, so the loop is sure to find an upper bound.
  if (rows.empty() || gifts >= rows.back()->UnlockCount) return 1;
  const float parts = static_cast<float>(rows.size());
  int reached = 0;
  int below = 0;
  int above = 0;
  for (const auto& row : rows) {
    if (row->UnlockCount <= gifts) {
      ++reached;
      below = row->UnlockCount;
    } else {
      above = row->UnlockCount;
      break;
    }
  }
  // Before the first milestone the lower bound is 0, so one gift towards a milestone at 3 fills a
  // third of the first part.
  const float between = above > below ? static_cast<float>(gifts - below) / (above - below) : 0;
  return reached / parts + between / parts;
}

void CurrencyToScoreView::InitUI() {
  scoreSlider = Find<Slider>("scoreSlider");
  OnClick("tipsButton", {this, [this] { ShowTips(false); }});
  OnClick("maskButton", {this, &CurrencyToScoreView::HideTips});
  OnClick("maskImage", {this, [this] { CloseView(); }});
  OnClick("closeButton", {this, [] { Activity()->CloseView(); }});
}

void CurrencyToScoreView::onOpen(const Payload&) {
  // The module and the background row are set first because SetGiftData and SetRewardData read
  // them. Without a record the popup still opens, but without its backgrounds and spend icon.
  _module = Activity();
  const auto record = _module->activityinfo ? _module->activityinfo->activityDataInfo : nullptr;
  localbgdata = record ? ElvesSanctuary_BgData::Get(record->giftGroupId) : nullptr;
  AddTimerComponent(GetDict("timeText"),
                    Injected<ILimitTimeActivityImp>()->ActivityTimeID(kType, 0));
  LoadSprite(Find<Image>("scoreImage"), kScoreItem);
  ShowScore(Score());
  if (localbgdata) SpawnBackground(localbgdata->viewBgPrefab, GetDict("bgRoot"));
  SetGiftData();
  SetRewardData();
  ShowTips(true);
  if (record) {
    const auto terms = Split(record->termIds, '|');
    // Only the first id counts: "12|15" looks up term 12. An empty list, a non-number or an
    // unknown id leaves spendIcon as the prefab has it.
    const auto id = terms.empty() ? std::nullopt : TryParseInt(terms.front());
    if (const auto term = id ? ElvesSanctuary_Term::Get(*id) : nullptr) {
      const Handle<Image> spend = Find<Image>("spendIcon");
      LoadSprite(spend, term->icon);
      Fit(spend, kSpendSide);
    }
  }
  SelfSetActive(GetDict("maskImage"), false);
}

void CurrencyToScoreView::ShowScore(int score) {
  // Remembers the number on screen, from which RefreshRewardState later starts counting.
  _shownScore = score;
  Find<Text>("scoreNumText")->SetText(std::to_string(score));
}

void CurrencyToScoreView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(LimitActivityStateChange,
            {this, [this](const EventObject&) {
               const ActivityState state =
                   Injected<ILimitTimeActivityImp>()->GetActivityState(kType, 0);
               // A closed activity takes the popup with it, whereas Starting and Showing bind the
               // countdown again with a freshly read time id.
               if (state == ActivityState::Close) return CloseView();
               if (state == ActivityState::Starting || state == ActivityState::Showing)
                 AddTimerComponent(GetDict("timeText"),
                                   Injected<ILimitTimeActivityImp>()->ActivityTimeID(kType, 0));
             }});
  BindEvent(CurrencyToScore_SeverGetReward,
            {this, [this](const EventObject& event) { GetReward(event.Data<int>()); }});
  BindEvent(CurrencyToScore_SeverGetGift, {this, [this](const EventObject& event) {
                                             GetGift(event.Data<Ref<ElvesSanctuary_ScoreData>>());
                                           }});
  BindEvent(CurrencyToScore_RefreshUIList, {this, [this](const EventObject&) { SetGiftData(); }});
}

void CurrencyToScoreView::SetGiftData() {
  const Handle<Node> parent = GetDict("centerRootNew");
  // The list may have become shorter: with five cards and three gifts, the last two stay hidden
  // and ready for reuse.
  for (const auto& card : _cards) SelfSetActive(card->GetNode(), false);
  const auto& gifts = _module->uigiftDataList;
  for (size_t index = 0; index < gifts.size(); ++index) {
    if (index == _cards.size()) {
      const auto card = AddItem<CurrencyToScoreView_GiftItem>(kCardPath, parent, true);
      // Done when the card is created and not when it is filled, or each refresh would lay another
      // background on top.
      if (localbgdata)
        SpawnBackground(localbgdata->giftBgPrefab, card->GetNode()->Find("bgParent"));
      _cards.push_back(card);
    }
    SelfSetActive(_cards[index]->GetNode(), true);
    _cards[index]->SetData(gifts[index], index == 0);
  }
}

void CurrencyToScoreView::SetRewardData() {
  const Handle<Node> parent = GetDict("rewardParent");
  // Cells are added afresh on each call, so this runs once per opening and relies on ClearItem in
  // onClose to remove them.
  const auto start = AddItem<CurrencyToScoreView_RewardItem>(kCellPath, parent, true);
  start->SetData(nullptr);
  rewardItemList = {start};
  for (const auto& row : _module->scoreRewardDataList) {
    const auto cell = AddItem<CurrencyToScoreView_RewardItem>(kCellPath, parent, true);
    cell->SetData(row);
    rewardItemList.push_back(cell);
    // Ends up holding the last row's count, the highest as the rows ascend, which EndCheck
    // compares with the gifts taken.
    maxUnlcokNum = row->UnlockCount;
  }
  // The cells stand at the ends of the track's equal parts, the start at its left.
  const float width = parent->Size().x;
  // Three milestones and the start make three parts: on a width of 600 the cells stand at -300,
  // -100, 100 and 300. TrackPosition divides the track the same way, so the bar ends under a cell
  // when its count is reached.
  const float part = rewardItemList.size() > 1 ? width / (rewardItemList.size() - 1) : 0;
  for (size_t index = 0; index < rewardItemList.size(); ++index)
    rewardItemList[index]->GetNode()->SetLocalPosition({-width / 2 + part * index, 0, 0});
  scoreSlider->SetValueSilently(
      TrackPosition(_module->getMaxGiftIndex, _module->scoreRewardDataList));
}

void CurrencyToScoreView::RefreshRewardState() {
  for (const auto& cell : rewardItemList) cell->RefreshState();
  // An earlier animation is stopped first, or two would write to the slider at once. The new one
  // sets out from wherever the bar stands now.
  KillTweens(scoreSlider);
  TweenValue(
      scoreSlider->Value(), TrackPosition(_module->getMaxGiftIndex, _module->scoreRewardDataList),
      kSliderSeconds,
      {scoreSlider, [slider = scoreSlider](float value) { slider->SetValueSilently(value); }})
      ->SetTarget(scoreSlider);
  KillTweens(Find<Text>("scoreNumText"));
  // Counts from the number last settled on to the score now held, rounding each step to a whole
  // number. SetTarget ties the animation to the text, which is how KillTweens finds it here and in
  // onClose.
  TweenValue(static_cast<float>(_shownScore), static_cast<float>(Score()), kScoreSeconds,
             {this,
              [this](float value) {
                Find<Text>("scoreNumText")->SetText(std::to_string(std::lrint(value)));
              }})
      ->SetTarget(Find<Text>("scoreNumText"))
      ->OnComplete({this, [this] { _shownScore = Score(); }});
}

void CurrencyToScoreView::GetGift(const Ref<ElvesSanctuary_ScoreData>& gift) {
  const std::vector<AssetsEntry> rewards =
      gift ? ShownRewards(gift->Item) : std::vector<AssetsEntry>();
  const bool paid = gift && static_cast<CurrencyToScoreExchangeType>(gift->type) ==
                                CurrencyToScoreExchangeType::PayType;
  // A paid gift opens no reward window from here, and an empty list has nothing to show, so the
  // bar and score move at once.
  if (paid || rewards.empty()) return RefreshRewardState();
  OpenView("RewardView",
           RewardModule(rewards, {this, &CurrencyToScoreView::RefreshRewardState}, true));
}

void CurrencyToScoreView::GetReward(int rewardId) {
  const auto row = std::ranges::find_if(_module->scoreRewardDataList, [&](const auto& candidate) {
    return candidate->ID == rewardId;
  });
  // An id that is not on the track is ignored.
  if (row == _module->scoreRewardDataList.end()) return;
  for (const auto& cell : rewardItemList) {
    // The start cell has no row, so that is tested before the ID is read.
    if (cell->Row() && cell->Row()->ID == rewardId) {
      cell->SetData(*row);
      break;
    }
  }
  const std::vector<AssetsEntry> rewards = ShownRewards((*row)->Reward);
  // With nothing to show there is no window whose callback could run the check, so it runs here.
  if (rewards.empty()) return EndCheck();
  OpenView("RewardView", RewardModule(rewards, {this, &CurrencyToScoreView::EndCheck}, true));
}

void CurrencyToScoreView::EndCheck() {
  // Closes the popup when the gifts have reached the last milestone and each one is claimed: for
  // milestones at 3, 5 and 10, that means ten gifts and three claimed ids.
  if (_module->getMaxGiftIndex >= maxUnlcokNum &&
      _module->getrewardIdList.size() == _module->scoreRewardDataList.size())
    _module->CloseView();
}

void CurrencyToScoreView::ShowTips(bool hideLater) {
  SelfSetActive(GetDict("tipsRoot"), true);
  const Handle<Node> board = GetDict("tipsBoard");
  board->SetLocalScale(0);
  TweenScale(board, 1, kTipScaleSeconds);
  // On opening, the board hides itself after two seconds; called from the tips button, it sets no
  // such timer.
  if (hideLater) closeTipTween = DelayedCall(kTipShows, {this, &CurrencyToScoreView::HideTips});
}

void CurrencyToScoreView::HideTips() {
  // Stops a pending delayed hide, which could otherwise close a board that was opened again in the
  // meantime.
  if (closeTipTween) closeTipTween->Kill();
  KillTweens(GetDict("tipsBoard"));
  SelfSetActive(GetDict("tipsRoot"), false);
}

bool CurrencyToScoreView::OnCloseBtn(Callback<> onClose) {
  _onClose = std::move(onClose);
  return true;
}

// The offer director's chain goes on to the prosperity fund once this view has closed.
void CurrencyToScoreView::onClose() {
  BasePopup::onClose();
  HideTips();
  ClearItem();
  rewardItemList.clear();
  _cards.clear();
  // These animations write to the popup's widgets, so they must not outlive its closing.
  KillTweens(scoreSlider);
  KillTweens(Find<Text>("scoreNumText"));
  Injected<IEnterGamePopupImpl>()->PopupNext();
  const auto director = Injected<DirectionGiftDataModule>();
  // The wait flag is lowered as it is read, so one request shows the fund once.
  if (std::exchange(director->IsWaitProsperityFund, false)) director->ShowProsperityFund();
}

}  // namespace thornvale
