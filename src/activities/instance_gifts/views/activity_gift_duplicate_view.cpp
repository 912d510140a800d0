/*
 * Shows paid gifts either as one three-and-one stage with its reward box or as a carousel with
 * arrows and page dots. onOpen picks the mode from its argument, binds buttons and events, and
 * calls DuplicateInitItem, which reloads the gifts and runs again on ActivityGiftPayResult. Two
 * other events lead to RefreshUI, which swaps in an island's carousel and turns it to one chosen
 * gift. _duplicateData, _activityDotLst, _allCount and _recordIndex describe the same carousel and
 * have to change together. Closing ends in CloseCallBack, which does the daily counting, with
 * _closeCounted keeping one close from counting twice.
 */
#include "activities/instance_gifts/views/activity_gift_duplicate_view.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/instance_gift_keys.h"
#include "activities/gifts/views/gift_widgets.h"
#include "activities/instance_gifts/views/activity_gift_duplicate_items.h"
#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/date_time.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/offer_records.h"
#include "protos/story.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ActivityGiftDuplicateView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
constexpr char kBackgrounds[] = "Prefab/UI/ActivityGiftDuplicate/";
constexpr int kDefaultBackground = 2900302;
constexpr int kListedSource = 1;
constexpr float kTipsSeconds = 5;
constexpr float kBoxSeconds = 2.3f;
constexpr float kChangeSeconds = 0.7f;
constexpr int kPrevious = 1;
constexpr int kNext = 2;

// The instances whose gifts stand for those of their main instance.
int MainInstanceOf(int clicked) {
  struct Range {
    int first, last, main;
  };
  // Both ends belong to a range, so 214001, 214002 and 214003 all give 214001. The ranges do not
  // overlap, which is why their order is free; a new row must keep that up, as the first match
  // wins. An id in no range gives 0.
  static constexpr Range kTable[] = {
      {200003, 200003, 200003}, {201001, 201001, 201001}, {202001, 202001, 202001},
      {203001, 203001, 203001}, {204001, 204001, 204001}, {205001, 205001, 205001},
      {208001, 208001, 208001}, {213001, 213001, 213001}, {215001, 215001, 215001},
      {206001, 206002, 206001}, {207001, 207002, 207001}, {211001, 211002, 211001},
      {214001, 214003, 214001}, {216001, 216002, 216001}, {217001, 217002, 217001},
      {218001, 218004, 218001}, {219001, 219004, 219001}};
  for (const Range& range : kTable) {
    if (clicked >= range.first && clicked <= range.last) return range.main;
  }
  return 0;
}

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

// The price is text in the table. One that does not parse counts as 0 and so sorts as the
// cheapest.
float PriceOf(const Ref<ShopMall_DuplicateActivity>& row) {
  return engine::TryParseFloat(row->price).value_or(0);
}

// Each display mode has a carousel of its own, named after the mode.
std::string CarouselName(GiftSourceType mode) {
  return mode == GiftSourceType::CusParam ? "ItemContent_CusParam" : "ItemContent_GiftPackBiology";
}

// The gift centre keeps a purchase of today under the gift and the whole day, so that the same
// day of a later month is not taken for today.
std::string BoughtTodayKey(int giftId) { return InstanceGiftBoughtKey(giftId); }

}  // namespace

// onOpen only looks the carousel component up with Get, so it has to be added here for both modes,
// or _carousel would stay empty. GetOrAdd keeps a second run from stacking components. A missing
// node leaves its handle empty, which the later code checks for.
void ActivityGiftDuplicateView::InitUI() {
  _rewardBox = Find("Image_rewardicon")
                   ? Find("Image_rewardicon")->GetOrAdd<ActivityGiftDuplicaterewardItem>()
                   : Handle<ActivityGiftDuplicaterewardItem>();
  if (_rewardBox) _rewardBox->SetParent(Ref<BaseUIView>(this));
  for (const GiftSourceType mode : {GiftSourceType::CusParam, GiftSourceType::GiftPackBiology}) {
    if (const auto node = Find(CarouselName(mode)))
      node->GetOrAdd<ActivityGiftDuplicateDrog>()->SetParent(Ref<BaseUIView>(this));
  }
}

// Standing alone, the view gets its own blur mask and a close button; opened while the hub is
// open, it gets neither.
Handle<Node> ActivityGiftDuplicateView::ChangeRootParent() {
  const bool hosted = Game::UI()->IsOpened(kHub);
  if (!hosted) Game::UI()->CreateUIMask(gameobject, kKey, MaskType::OnlyBlur);
  SelfSetActive(Find("CloseBtn"), !hosted);
  return {};
}

// The argument alone decides the mode: InstanceGiftParams means the biology carousel, anything
// else the three-and-one stage. _params and ShowType are set together here, so _params holds a
// value exactly when ShowType is GiftPackBiology, and DuplicateInitItem relies on that.
void ActivityGiftDuplicateView::onOpen(const Payload& arg) {
  ShowType = GiftSourceType::CusParam;
  dataModule->HasMainClick = true;
  _params.reset();
  if (arg.Is<InstanceGiftParams>()) {
    _params = arg.Get<InstanceGiftParams>();
    ShowType = GiftSourceType::GiftPackBiology;
  }
  const bool stage = ShowType == GiftSourceType::CusParam;
  SetContent(Find<Text>("TitleText"),
             Game::Localize(stage ? "three_and_one_title" : "biology_gift_title"));
  SelfSetActive(Find("Image_rewardicon"), stage);
  _recordIndex = 0;
  SelfSetActive(Find(CarouselName(GiftSourceType::CusParam)), stage);
  SelfSetActive(Find(CarouselName(GiftSourceType::GiftPackBiology)), !stage);
  _carousel = Find(CarouselName(ShowType))
                  ? Find(CarouselName(ShowType))->Get<ActivityGiftDuplicateDrog>()
                  : Handle<ActivityGiftDuplicateDrog>();
  OnClick("LeftBtn", {this, [this] {
                        if (_recordIndex > 0) Move(kPrevious);
                      }});
  // The last page is _allCount - 1. After HidePages has set _allCount to 0, neither this test nor
  // the one for the left arrow lets a move through at index 0.
  OnClick("RightBtn", {this, [this] {
                         if (_recordIndex < _allCount - 1) Move(kNext);
                       }});
  OnClick("CloseBtn", {this, &ActivityGiftDuplicateView::OnCloseBtnClick});
  // The arrows start hidden and come back only through SetLeftRightBtnState, once a carousel has
  // been filled.
  for (const char* hidden : {"NetLoading", "LeftBtn", "RightBtn"})
    SelfSetActive(Find(hidden), false);
  using enum LocalMessageType;
  BindEvent(ActivityGiftPayResult, {this, &ActivityGiftDuplicateView::DuplicateInitItem});
  BindEvent(SKIP_DUPLICATEGIFT, {this, [this](const EventObject& event) {
                                   if (event.m_eventData.Is<std::string>())
                                     RefreshUI(1, event.Data<std::string>());
                                 }});
  BindEvent(FACEGIFT_UNLOCKREGION, {this, [this](const EventObject& event) {
                                      if (event.m_eventData.Is<std::string>())
                                        RefreshUI(2, event.Data<std::string>());
                                    }});
  BindEvent(StartBiologyTimer, {this, [this] {
                                  if (_carousel) _carousel->RefreshTimer();
                                }});
  BindEvent(ThreeAndOnePayFInish, {this, [this] {
                                     if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
                                     CloseView();
                                   }});
  BindEvent(ThreeAndOneChangeState, {this, [this] { StartRoutine(ChangeState()); }});
  BindEvent(ShowBoxAnimator, {this, [this](const EventObject& event) {
                                // The event may bring an action to run when the box has opened.
                                // Without one an empty callback is passed on, which Showtips tests
                                // before calling.
                                const Callback<> action = event.m_eventData.Is<Callback<>>()
                                                              ? event.Data<Callback<>>()
                                                              : Callback<>();
                                StartRoutine(Showtips(kBoxSeconds, action));
                              }});
  DuplicateInitItem();
  // _stageOn is worked out in SetItemData, which DuplicateInitItem reaches in stage mode, so the
  // tip can be decided only after that call. The tween below hides it again after 5 seconds; it is
  // kept in a member so that onClose can stop it.
  if (_rewardBox) _rewardBox->ShowRewardTip(stage && _stageOn);
  _delayedTween = DelayedCall(kTipsSeconds, {this, [this] {
                                               if (_rewardBox) _rewardBox->ShowRewardTip(false);
                                             }});
  SelfSetActive(Find("maskImage"), !Game::UI()->IsOpened(kHub));
}

void ActivityGiftDuplicateView::DuplicateInitItem() {
  // This return comes before the list is cleared, so during a switch of instance the view keeps
  // the gifts it already has.
  if (Injected<IInstanceDataModule>()->IsSwitching) return;
  _duplicateData.clear();
  if (_params) {
    _duplicateData = dataModule->OpenBiologyGiftList().rows;
  } else {
    GetDuplicateActivityDataBuyID();
  }
  CompareServerData();
  const bool stage = ShowType == GiftSourceType::CusParam;
  if (stage) {
    InitThreeAndOneDuplicateItem();
    // SetItemData hides the countdown through SetEndTime, so this call has to follow it to bring
    // the countdown back while a stage is on.
    SetCusParamEndTime();
  } else if (!_duplicateData.empty()) {
    InitDuplicateItem();
    SetEndTime();
  }
  if (_rewardBox) _rewardBox->IsOpenTips(ShowType);
  SelfSetActive(Find("BGRoot"), stage);
  // Only the biology mode closes itself when none of its gifts is open any more. The hub goes too
  // if it is open, since the view may be shown in it.
  if (!stage && !dataModule->IsOpen(1)) {
    if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
    CloseView();
  }
}

void ActivityGiftDuplicateView::GetDuplicateActivityDataBuyID() {
  MainDuplicateID = MainInstanceOf(dataModule->ClickDuplicateID());
  _duplicateData =
      ActivityGiftDuplicateModule::GetDuplicateActivityData(MainDuplicateID, kListedSource);
}

// Sold-out gifts leave the list while the island's activity runs.
void ActivityGiftDuplicateView::CompareServerData() {
  const auto island = Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate,
                                                                         CurrentInstance());
  // Without a running island activity there is no id to look purchases up by, and the whole list
  // stays.
  if (!island || !island->activityDataInfo) return;
  const int activity = island->activityDataInfo->icon;
  std::erase_if(_duplicateData, [&](const Ref<ShopMall_DuplicateActivity>& gift) {
    // A buyMax of 0 or less means no limit. With a buyMax of 2 a gift stays at one purchase and
    // leaves at two; a gift without a purchase record stays as well.
    if (gift->buyMax <= 0) return false;
    const auto record = dataModule->GetIAPActivityGiftList(activity, gift->ID);
    return record && record->buyNum >= gift->buyMax;
  });
}

void ActivityGiftDuplicateView::InitDuplicateItem() {
  if (_duplicateData.empty()) return OnCloseBtnClick();
  // When the gift count equals the dot count, _recordIndex is kept, so a refresh does not throw
  // the player back to the first page and RefreshUI can set the page beforehand. A changed count,
  // say 4 gifts after 5, starts at 0, or at the gift named in _params.
  if (std::ssize(_duplicateData) != std::ssize(_activityDotLst)) {
    _recordIndex = 0;
    if (_params && _params->Giftid > 0) {
      for (int i = 0; i < std::ssize(_duplicateData); ++i) {
        if (_duplicateData.at(i)->ID == _params->Giftid) _recordIndex = i;
      }
    }
  }
  if (_carousel) {
    _carousel->GetNode()->SetActive(true);
    _carousel->DuplicateSetData(_duplicateData, _recordIndex,
                                {this, &ActivityGiftDuplicateView::OnCurIndexChange});
  }
  // From here to the end of the loop the count, the gifts and the dots are brought to the same
  // length, so that dot i belongs to gift i. The at() on _recordIndex further down depends on it.
  _allCount = static_cast<int>(_duplicateData.size());
  const Handle<Node> dots = Find("Dot");
  for (const Handle<Node>& child : dots->Children()) child->SetActive(false);
  _activityDotLst.clear();
  for (int i = 0; i < _allCount; ++i) {
    const auto dot = AddItem<ActivityGiftDotItem>(kDotPath, dots);
    dot->SetChoose(false);
    _activityDotLst.push_back(dot);
  }
  SetLeftRightBtnState(_recordIndex);
  if (_carousel) _carousel->MoveToIndex(_recordIndex);
  _activityDotLst.at(_recordIndex)->SetChoose(true);
  OnCurIndexChange(_recordIndex);
}

// With three gifts, page 0 shows only the right arrow, page 1 both and page 2 only the left one. A
// single gift shows neither.
void ActivityGiftDuplicateView::SetLeftRightBtnState(int at) {
  SelfSetActive(Find("LeftBtn"), at > 0);
  SelfSetActive(Find("RightBtn"), at < _allCount - 1);
}

// The carousel calls this when its page changes, and InitDuplicateItem calls it with the page
// already current. The old dot is switched off before the new one is switched on; in the reverse
// order a call with at equal to _recordIndex would leave no dot chosen. _recordIndex still means
// the old page until the last line.
void ActivityGiftDuplicateView::OnCurIndexChange(int at) {
  if (_recordIndex < std::ssize(_activityDotLst))
    _activityDotLst.at(_recordIndex)->SetChoose(false);
  if (at < std::ssize(_activityDotLst)) _activityDotLst.at(at)->SetChoose(true);
  SetLeftRightBtnState(at);
  _recordIndex = at;
}

void ActivityGiftDuplicateView::Move(int towards) {
  PlayNormalUIBtnSound();
  if (_carousel) _carousel->MoveData(towards);
}

// Kind 1 chooses the gift for a missing item ("item|instance"); kind 2 the gift of an unlocked
// region (its purchase id).
void ActivityGiftDuplicateView::RefreshUI(int type, const std::string& text) {
  dataModule->HasPlayPartical = true;
  if (type == 1) {
    _itemLists.clear();
    _itemPurs.clear();
    const auto parts = Split(text, '|');
    // The text "7|206001" asks for the gifts of instance 206001 that hold item 7. Text without a
    // separator stops here, with both candidate lists emptied and the shown gifts untouched.
    if (parts.size() < 2) return;
    const int itemId = TryParseInt(parts[0]).value_or(0);
    _duplicateData = ActivityGiftDuplicateModule::GetDuplicateActivityData(
        TryParseInt(parts[1]).value_or(0), kListedSource);
    // This first call builds one dot for each gift of the new list. The call at the end of the
    // method then finds equal counts and keeps the page that was set in between.
    if (!_duplicateData.empty()) InitDuplicateItem();
    for (const auto& gift : _duplicateData) {
      const auto row = ShopMall_Purchase::Get(gift->ID);
      if (row && row->reward.find(parts[0]) != std::string::npos) {
        _itemLists.push_back(gift);
        _itemPurs.push_back(row);
      }
    }
    // Only _itemLists is sorted, so from here on it no longer matches _itemPurs by position. Link
    // the two by ID, as _itemNums does with PurId. The stable sort leaves gifts of equal price in
    // table order.
    if (_itemLists.size() > 1)
      std::ranges::stable_sort(
          _itemLists, [](const auto& a, const auto& b) { return PriceOf(a) < PriceOf(b); });
    _recordPurchaseID = SelectBuyPurchaseID(itemId);
  } else {
    _duplicateData =
        ActivityGiftDuplicateModule::GetDuplicateActivityData(CurrentInstance(), kListedSource);
    if (!_duplicateData.empty()) InitDuplicateItem();
    _recordPurchaseID = TryParseInt(text).value_or(0);
  }
  const auto& list = type == 1 ? _itemLists : _duplicateData;
  for (int i = 0; i < std::ssize(_duplicateData); ++i) {
    if (_duplicateData.at(i)->ID == _recordPurchaseID && (type == 2 || !list.empty())) {
      index = i;
      if (type == 1) break;
    }
  }
  // The page must be set before InitDuplicateItem runs again. With 4 gifts and the chosen one at
  // position 2, the 4 dots already exist, so that call keeps 2 and moves the carousel there.
  _recordIndex = index;
  if (!_activityDotLst.empty() && index < std::ssize(_activityDotLst)) {
    _activityDotLst.at(index)->SetChoose(true);
    InitDuplicateItem();
  }
}

// The cheapest gift, unless one was bought today: then the next dearer one, or the dearest.
int ActivityGiftDuplicateView::SelectBuyPurchaseID(int itemId) {
  // _itemNums is filled before any return, because GetMaxPurId reads it on every path below. A row
  // that gives the item in two reward entries gets two records.
  _itemNums.clear();
  for (const auto& row : _itemPurs) {
    for (const AssetsEntry& reward : CovertToMultAssets(row->reward)) {
      if (reward.id == itemId)
        _itemNums.push_back({row->ID, reward.count, engine::TryParseFloat(row->price).value_or(0)});
    }
  }
  if (_itemLists.size() <= 1) return GetMaxPurId(_itemLists.empty() ? 0 : _itemLists.front()->ID);
  // The list runs from cheap to dear. With prices 1, 3 and 5 and only the 3 bought today, the 5 is
  // taken; with only the 5 bought, min keeps the position at the last gift instead of running past
  // the end.
  for (size_t i = 0; i < _itemLists.size(); ++i) {
    if (!Game::Storage()->UserHas(BoughtTodayKey(_itemLists[i]->ID))) continue;
    return GetMaxPurId(_itemLists[std::min(i + 1, _itemLists.size() - 1)]->ID);
  }
  return GetMaxPurId(_itemLists.front()->ID);
}

// Of the gifts at that one's price, the one that gives most of the missing item.
int ActivityGiftDuplicateView::GetMaxPurId(int purchaseId) const {
  const auto chosen = std::ranges::find(_itemNums, purchaseId, &ItemSingleData::PurId);
  // An id without a record for the missing item is returned unchanged, which also covers the 0
  // passed for an empty candidate list.
  if (chosen == _itemNums.end()) return purchaseId;
  int best = purchaseId;
  int most = chosen->ItemNum;
  for (const ItemSingleData& candidate : _itemNums) {
    // If the chosen gift gives 10 of the item and another at the same price gives 25, the other
    // one wins. Equal amounts keep the gift chosen first. Comparing floats for equality works here
    // because equal price texts parse to equal values.
    if (candidate.Price == chosen->Price && candidate.ItemNum > most) {
      best = candidate.PurId;
      most = candidate.ItemNum;
    }
  }
  return best;
}

// SetItemData has to come first: it sets rewarddata, from which SetRewardData fills the box and
// LoadPrefab picks the background. ChangeState repeats the three in the same order.
void ActivityGiftDuplicateView::InitThreeAndOneDuplicateItem() {
  SetItemData();
  SetRewardData();
  LoadPrefab();
}

// The stage's gifts take the cards back from a carousel, whose arrows and page dots go with it.
void ActivityGiftDuplicateView::HidePages() {
  for (const char* arrow : {"LeftBtn", "RightBtn"}) SelfSetActive(Find(arrow), false);
  for (const Handle<Node>& dot : Find("Dot")->Children()) dot->SetActive(false);
  // Dropping the dots also makes the next InitDuplicateItem see a changed count, so it chooses its
  // page afresh.
  _activityDotLst.clear();
  _allCount = 0;
}

// The cards come from ScreenAvtiveGiftData and not from _duplicateData. The first row of the stage
// also stands for its reward and background. Without a stage the method returns before HidePages,
// so arrows and dots of an island's carousel stay as they are.
void ActivityGiftDuplicateView::SetItemData() {
  if (_carousel) _carousel->ShowAllItem();
  const auto stage = dataModule->ScreenAvtiveGiftData();
  _stageOn = !stage.empty();
  if (!_stageOn) {
    Log::Debug("当前礼包列表为空");
    return ShowNoStage();
  }
  HidePages();
  rewarddata = stage.front();
  if (_carousel)
    _carousel->SetAllItemData(stage, dataModule->GetPayList(), GiftSourceType::CusParam);
  SetEndTime();
}

// A missing item on an island without a stage on brings the island's gifts alone: a stage's
// reward box and countdown would stand empty over them.
void ActivityGiftDuplicateView::ShowNoStage() {
  SetContent(Find<Text>("TitleText"), Game::Localize("island_gifts_title"));
  SelfSetActive(Find("Image_rewardicon"), false);
  if (_rewardBox) _rewardBox->ShowRewardTip(false);
  ShowEndTime(false);
}

void ActivityGiftDuplicateView::SetRewardData() {
  if (!rewarddata || !_rewardBox) return;
  _rewardBox->SetData(rewarddata);
  _rewardBox->RefeaseUI();
  purchasedata = ShopMall_Purchase::Get(rewarddata->ID);
  // The box is given the number of rewards less one, so three rewards give 2. The size is made an
  // int before the subtraction, since an unsigned 0 less one would wrap round to a huge number.
  if (purchasedata)
    _rewardBox->SetSelfFit(static_cast<int>(CovertToMultAssets(purchasedata->reward).size()) - 1);
}

void ActivityGiftDuplicateView::LoadPrefab() {
  // This runs on each refresh of the stage, so the previous background is released first;
  // otherwise they would pile up under BGRoot. The default row is used only while rewarddata is
  // empty.
  if (bjprefab) ReleaseItem(bjprefab);
  const auto row = rewarddata ? rewarddata : ShopMall_DuplicateActivity::Get(kDefaultBackground);
  if (!row || row->DuplicateVIewBGPath.empty()) return;
  bjprefab = AddItem(kBackgrounds + row->DuplicateVIewBGPath, Find("BGRoot"));
}

void ActivityGiftDuplicateView::SetEndTime() { ShowEndTime(false); }

void ActivityGiftDuplicateView::SetCusParamEndTime() {
  if (ShowType != GiftSourceType::CusParam || !_stageOn) return ShowEndTime(false);
  AddTimerComponent(Find("EndTimmerTxt"), Injected<ILimitTimeActivityImp>()->ActivityTimeID(
                                              ActivityType::ThreeAndOneGift, 0));
  ShowEndTime(true);
}

// The countdown's text shows in its pill, and the two come and go together.
void ActivityGiftDuplicateView::ShowEndTime(bool shown) {
  SelfSetActive(Find("EndTimmerTxt"), shown);
  SelfSetActive(Find("EndTimmer"), shown);
}

// The stage is read after the wait of 0.7 seconds, not before it, so whatever the module has
// learned during the animation is already in the new cards.
Task<> ActivityGiftDuplicateView::ChangeState() {
  if (_carousel) _carousel->ShowConvertAni();
  co_await Delay(kChangeSeconds);
  SetItemData();
  SetRewardData();
  LoadPrefab();
}

// The reward box opens for as many rewards as the stage gift holds, two for one.
Task<> ActivityGiftDuplicateView::Showtips(float seconds, Callback<> action) {
  // BoxAniIsShow stays false for the length of the animation and turns true just before the action
  // runs. The animator sits on the parent of the reward icon; three rewards play "3+1_box_3".
  BoxAniIsShow = false;
  const int count =
      purchasedata ? static_cast<int>(CovertToMultAssets(purchasedata->reward).size()) : 0;
  if (const auto box = Find("Image_rewardicon"); box && box->Parent()) {
    if (const auto animator = box->Parent()->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("3+1_box_" + std::to_string(count == 1 ? 2 : count));
    }
  }
  co_await Delay(seconds);
  BoxAniIsShow = true;
  if (action) action();
}

// onOpen sets HasMainClick, so the first press clears it and closes the view, and the counting
// follows from onClose. With the flag already cleared, the counting is called directly.
void ActivityGiftDuplicateView::OnCloseBtnClick() {
  if (!dataModule->HasMainClick) return CloseCallBack();
  dataModule->HasMainClick = false;
  CloseView(kKey);
}

// Off the main island a close counts once toward the day's limit of this instance's offers, and
// starts the pause before the missing-item tip offers them again.
void ActivityGiftDuplicateView::CloseCallBack() {
  if (_closeCounted) return;
  // The flag is set before anything else because the CloseView below can lead through onClose back
  // into this method, which must not count again.
  _closeCounted = true;
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  const auto limit = Tip::CurrentDuplicateData();
  if (!limit) return;
  Game::Storage()->ConfigureSave(std::to_string(limit->ID),
                                 DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
  // This is a reference to the tip's own list, so the increment is seen there at once as well as
  // in the saved record. A CountIndex outside the list adds nothing.
  auto& counts = Tip::DuplicateCountList();
  if (limit->CountIndex >= 0 && limit->CountIndex < std::ssize(counts))
    ++counts.at(limit->CountIndex);
  if (Game::UI()->IsOpened(kKey)) CloseView(kKey);
  std::string joined;
  // The separator goes before each entry but the first, so counts of 2, 0 and 1 are sent as
  // "2|0|1".
  for (size_t i = 0; i < counts.size(); ++i) joined += (i ? "|" : "") + std::to_string(counts[i]);
  auto record = MakeRef<protos::RecordData>();
  record->dataKey = "TDayCloseGiftTimes";
  record->dataValue = joined;
  protos::SaveRecordData_C request;
  request.recordData = record;
  NetManager::Post(request);
}

void ActivityGiftDuplicateView::onClose() {
  BasePopup::onClose();
  if (Injected<IEnterGamePopupImpl>()->IsPopped()) Injected<IEnterGamePopupImpl>()->PopupNext();
  CloseCallBack();
  if (_rewardBox) _rewardBox->ShowRewardTip(false);
  // A close within the first 5 seconds would otherwise leave the delayed call to run on a closed
  // view.
  if (_delayedTween) _delayedTween->Kill();
  // Cleared last, after CloseCallBack has tested it, so that the next opening can be counted
  // again.
  _closeCounted = false;
}

}  // namespace thornvale
