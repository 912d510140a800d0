/*
 * Runs the wish screen: it spends wish items through the data module, shows the gifts that wait in
 * a grid, and animates gifts into and out of that grid. A press posts a request and stores a
 * delayed call that locks the button; the answer, or ten seconds without one, frees it. An
 * answered wish queues one fly per gift, a collection one per filled cell. Flies come from
 * Dequeue, count as out in _flyList and return through Enqueue, where the last one home puts the
 * genie to rest and refreshes the grid. Closing stops the pending launches before it recycles and
 * destroys the flies.
 */
#include "activities/genie_wish/views/genie_wish_view.h"

#include <algorithm>

#include "activities/genie_wish/genie_wish_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_manager.h"
#include "core/constants/c_const.h"
#include "core/container.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "hud/views/common_view.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/elf_gift.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kFlyPath[] = "Prefab/UI/GenieWish/GenieWishFly";
// These keys name values saved per user, so their spelling is part of the saved data: a changed
// key finds nothing stored and its default applies again, which shows the guidance once more.
constexpr char kFirstOpenKey[] = "genie_wish_first_open_{0}";
constexpr char kSecondOpenKey[] = "genie_wish_second_open_{0}";
constexpr char kArrowKey[] = "genie_wish_arraw";
constexpr char kFirstCloseKey[] = "genie_wish_first_close";
constexpr float kHoldSeconds = 1.3f;
constexpr int kHandGuideLevel = 7;
constexpr float kHandDelay = 0.2f;
constexpr float kHandSeconds = 3.3f;
constexpr float kArrowDelay = 2.3f;
constexpr float kArrowLead = 4;
constexpr float kArrowShown = 5.3f;
constexpr float kCloseAfterFlies = 1.5f;
constexpr float kEndPosShown = 2;
constexpr float kCameraSeconds = 0.5f;
constexpr float kFirstCloseData = 0.05f;
// These two are milliseconds, unlike the float times above, which are seconds.
constexpr int kFlyDelayMs = 100;
constexpr int kFlyDelaySpreadMs = 50;

Injected<IGenieWishDataModule> Wishes() { return {}; }

int WishItems() { return Injected<IItemDataModule>()->getItemNumById(Wishes()->scoreID()); }

// The launches add up in a sequence, as each gift waits its own 0.1 to 0.15 seconds after the one
// before: the third leaves about 0.3 to 0.45 seconds after the start.
float FlyDelay() { return Random::Range(kFlyDelayMs, kFlyDelayMs + kFlyDelaySpreadMs) / 1000.f; }

}  // namespace

void GenieWishView::InitUI() {
  _scoreTxt = Find<Text>("ScoreText");
  _clickBtn = Find<Button>("ClickButton");
  _clickBtn2 = Find<Button>("ClickButton2");
  _exchangeBtn = Find<Button>("ScoreButton");
  _receiveBtn = Find<Button>("ReceiveButton");
  _panelRoot = Find("Bg_1");
  _gridRoot = Find("grid");
  // Inactive cells are collected too, since RefreshItems matches cells to rows by index and needs
  // the whole grid, not just the cells shown at first.
  _items = _gridRoot->GetAllInChildren<GenieWishItem>(Include::Inactive);
  _roleSkeletonGraphic = Find<engine::Skeleton>("Parrot");
  _hand = Find<engine::Skeleton>("Hand");
  SelfSetActive(Find("Hand"), false);
  _flyBeginPos = Find("FlyBeginPos");
  _flyEndPos = Find("FlyEndPos");
  // In the main view the collection point shows only around a collection: PlayReceiveFlies turns
  // it on and hides it again later.
  if (IsMain()) SelfSetActive(_flyEndPos, false);
  _tipRoot = Find("GenieWishTipsView");
  SelfSetActive(_tipRoot, false);
  _effectGo1 = Find("GenieWishView_Fx (1)");
  _effectGo = Find("GenieWishView_Fx");
  _Image1 = Find("Image (1)");
  _bg = Find("Bg");
  if (IsMain()) {
    if (const auto hint = Find<Text>("GenieSide/Text"))
      hint->SetText(Game::Localize("jinglingjitan_lianxu_wenben01"));
  }
  // All three buttons share one handler and so one lock, though only ScoreButton is turned grey
  // while a wish is pending.
  for (const char* wish : {"ClickButton", "ClickButton2", "ScoreButton"})
    OnClick(wish, {this, &GenieWishView::OnExchangeBtn});
  OnClick("ReceiveButton", {this, &GenieWishView::OnReceiveBtn});
  OnClick("CloseBtn", {this, &GenieWishView::OnCloseBtn});
  OnClick("IntrButton", {this, [this] { SelfSetActive(_tipRoot, true); }});
  for (const char* close : {"BgButton", "GoButton", "CloseButton"})
    SetOnClick(ViewTools::FindByPath(_tipRoot, close)->Get<Button>(),
               {this, &GenieWishView::CloseTips});
}

void GenieWishView::onOpen(const Payload&) {
  if (IsMain()) {
    Game::UI()->DisplayHud(false);
    DispatchEvent(LocalMessageType::CC_GUIDE_ARROW_CLOSE);
    // The arrow to the collect button glides to the lamp again and remembers the zoom it finds.
    _zoomBeforeGlide = CConst::CameraZoomBeforeOpenFunUI();
  }
  RefreshCount();
  if (!IsMain()) RefreshItems(true);
  SetExchangeBtn(true);
  SetReceiveBtn();
  PlayIdle();
  Tips();
  if (IsMain()) RefreshItems(true);
  using enum LocalMessageType;
  BindEvent(protos::TryGetElvesGiftReward_C::kId, {this, [this] { OnCollect(); }});
  BindEvent(protos::exchangeElvesGiftData_C::kId, {this, &GenieWishView::OnWish});
  // These three are bound without a callback; handleEvent tells them apart by their event id.
  BindEvent(ITEM_CHANGED);
  BindEvent(EVENT_ERA_LEVEL_UP);
  BindEvent(LimitActivityStateChange);
}

void GenieWishView::PlayIdle() {
  if (_roleSkeletonGraphic) _roleSkeletonGraphic->SetAnimation(0, "daiji", true);
  SetEffects(true);
}

// At rest the main view shows neither effect; the other keeps its second one on.
void GenieWishView::SetEffects(bool idle) {
  SelfSetActive(_effectGo, false);
  SelfSetActive(_effectGo1, idle && !IsMain());
}

void GenieWishView::RefreshCount() {
  const int count = WishItems();
  // The placeholder survives the joining below, so a count of 5 reads x<color=#ffffff>5</color> in
  // the main view: the x stays outside the colour tag. Zero turns the number red.
  const std::string shown =
      count == 0 ? "<color=#ff6550>{0}</color>" : "<color=#ffffff>{0}</color>";
  _scoreTxt->SetText(Format(IsMain() ? "x" + shown : shown, count));
}

void GenieWishView::RefreshItems(bool first) {
  // Row i fills cell i. With 3 rows and 8 cells the last 5 are hidden; rows beyond the last cell
  // are not shown.
  const auto rows = Wishes()->GetElvesGiftDataList(0);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (i < rows.size()) {
      _items[i]->Init(rows[i]->ItemId, first);
    } else {
      _items[i]->GetNode()->SetActive(false);
    }
  }
  RebuildLayout(_gridRoot);
  RebuildLayout(_panelRoot);
}

// Clearing the reference matters as much as killing the tween: OnExchangeBtn and OnReceiveBtn read
// a set tween as a request still pending, so a killed but kept one would lock the button for good.
void GenieWishView::StopTween(Ref<engine::Tween>& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

// A grey button is still heard: the guards decide.
void GenieWishView::SetExchangeBtn(bool enable) {
  StopTween(_exchangeTween);
  SetGray(_exchangeBtn, !enable);
}

// Either source is enough: a cell may still show gifts that the data module no longer reports, and
// OnReceiveBtn then plays the flight without a request.
bool GenieWishView::Collectable() const {
  return std::ranges::any_of(_items,
                             [](const auto& item) { return item && item->IsReceivable(); }) ||
         Wishes()->IsReceivable();
}

void GenieWishView::SetReceiveBtn() {
  // Besides the colour this ends the lock, so a caller that wants to lock the button must store
  // its new tween after this call.
  StopTween(_receiveTween);
  SetGray(_receiveBtn, !Collectable());
}

void GenieWishView::Tips() {
  SelfSetActive(Find("Hand"), false);
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::ElfGift, 0);
  // Without activity data there is no term to build the storage keys from, so the rules stay
  // closed and nothing is saved, but the hand may still play below for a low level.
  if (!activity || !activity->activityDataInfo) {
    _firstOpen = false;
    Log::Error("{0}.onOpen() activityInfo is null, type: {1}", getName(),
               static_cast<int>(ActivityType::ElfGift));
  } else {
    const auto storage = Game::Storage();
    // The field icon serves as the number of the term here. Term 12 gives
    // genie_wish_first_open_12, so each new term starts with unset keys and shows its guidance
    // again.
    const int term = activity->activityDataInfo->icon;
    const std::string firstKey = Format(kFirstOpenKey, term);
    _firstOpen = storage->UserLoad<bool>(firstKey, true);
    if (_firstOpen) storage->UserSave(firstKey, false);
    const std::string secondKey = Format(kSecondOpenKey, term);
    const int openings = storage->UserLoad<int>(secondKey, 0);
    // The counter goes 0, 1, 2 and then stays, so later openings write nothing. The rules open by
    // themselves only when it was 0.
    if (openings <= 1) storage->UserSave(secondKey, openings + 1);
    if (openings == 0) SelfSetActive(_tipRoot, true);
  }
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // On the first opening of a term the hand waits until the rules are closed, and CloseTips plays
  // it without looking at the level. Later openings play it here up to level 7.
  if (!_firstOpen && user && user->Level <= kHandGuideLevel) PlayHand();
}

void GenieWishView::OnEscape() {
  if (IsShown(_tipRoot)) return CloseTips();
  BaseToast::OnEscape();
}

void GenieWishView::CloseTips() {
  SelfSetActive(_tipRoot, false);
  if (!_firstOpen) return;
  // Cleared before the hand plays, so that opening and closing the rules again in the same session
  // does not repeat the guide.
  _firstOpen = false;
  PlayHand();
}

void GenieWishView::PlayHand() {
  // The node is used only as a condition: a layout without it shows no hand.
  if (!_Image1) return;
  DelayedCall(kHandDelay, {this, [this] {
                             const Handle<Node> hand = Find("Hand");
                             SelfSetActive(hand, true);
                             if (_hand) _hand->SetAnimation(0, "YinDao_xiaoshou_clickCenter", true);
                             // A hide still pending from an earlier play would cut this one short,
                             // so it is stopped before a new 3.3 seconds begin.
                             StopTween(_handTween);
                             _handTween = DelayedCall(
                                 kHandSeconds, {this, [hand] { SelfSetActive(hand, false); }});
                           }});
}

void GenieWishView::Click(const std::string& button, const std::string& param) {
  Game::Sdk()->ViewButtonClick(getName(), button, param);
}

void GenieWishView::OnExchangeBtn() {
  const int count = WishItems();
  if (count == 0) {
    WithoutWishItem();
    return Click("ClickExchangeBtn_兑换按钮", Format("score={0}", 0));
  }
  // The shake answers each press that has a wish item behind it, even one that the lock below
  // turns away.
  Shake();
  // A set tween means a wish is on its way. Presses within ten seconds of the request, or of the
  // last tip, return silently, so the tip cannot pile up under quick taps.
  if (_exchangeTween) {
    if (Clock::RealTime() - _exchangeTime >= ExchangeRecoverTime) {
      _exchangeTime = Clock::RealTime();
      Tip::T(Game::Localize("BossBattleTag_ClickError3"));
    }
    return;
  }
  protos::exchangeElvesGiftData_C request;
  if (mIsLongClick) request.useNum = 1;
  Wishes()->RequestElvesGiftExchange(request);
  // The colour is set directly, because SetExchangeBtn would also stop the lock. The delayed call
  // below frees the button if no answer comes within ten seconds.
  SetGray(_exchangeBtn, true);
  _exchangeTime = Clock::RealTime();
  _exchangeTween = DelayedCall(ExchangeRecoverTime, {this, [this] { SetExchangeBtn(true); }});
  Click("ClickExchangeBtn_兑换按钮", Format("score={0}", count));
  if (IsMain()) Game::Sdk()->PlayCustomVibe();
}

// Without a wish item the player is sent to where wish items are earned: the islands, once the
// main task that opens them is done.
void GenieWishView::WithoutWishItem() {
  // Until that task is completed the view stays open and only a tip appears.
  if (Injected<IMainTaskModule>()->GetTaskStatus(ORA_TASK_ID) != MainTaskStatus::Completed)
    return Tip::T(Game::Localize("Exl_AccountLevelUp_Tips_MainTaskRequire"));
  // The view closes before an island is looked for, so it also closes when there is none to open.
  // An unfinished activity island goes before an unfinished main one.
  CloseView();
  const Injected<IInstanceDataModule> islands;
  if (!islands->ExistMajorCity()) return;
  Ref<Instance_Data> island = islands->GetUnfinishedActivityInstanceData();
  if (!island) island = islands->GetUnfinishedMainInstanceData();
  if (island) OpenView("InstanceEntryView", island->Id);
}

void GenieWishView::Shake() {
  if (!_bg) return;
  // A shake cut off halfway can leave the background off its place. Starting from zero each time
  // keeps repeated presses from moving it further and further.
  _bg->SetPosition(Vec3(0));
  StopTween(_shakeTween);
  // Time, strength and vibrato are read from the view's own serialized data, with the last
  // arguments as fallbacks. The strength applies to the vertical axis alone.
  const float seconds = SerializableData::GetFloat(gameobject, "shakeDuration", 0.3f);
  const float strength = SerializableData::GetFloat(gameobject, "shakeStrength", 10);
  const int vibrato = static_cast<int>(SerializableData::GetFloat(gameobject, "shakeVibrato", 20));
  _shakeTween = TweenShakePosition(_bg, {0, strength, 0}, seconds, vibrato);
}

void GenieWishView::OnReceiveBtn() {
  // With nothing left to ask the server for, the press only sends off what the cells still show.
  if (!Wishes()->IsReceivable()) return PlayReceiveFlies();
  if (!_receiveTween) {
    Wishes()->RequestElvesGiftReward();
    // This must come before the new tween is stored, since it stops and clears _receiveTween.
    SetReceiveBtn();
    _receiveTime = Clock::RealTime();
    _receiveTween = DelayedCall(ReceiveRecoverTime, {this, [this] { SetReceiveBtn(); }});
    return Click("ReceiveBtn_收取按钮");
  }
  if (Clock::RealTime() - _receiveTime >= ReceiveRecoverTime) {
    _receiveTime = Clock::RealTime();
    Tip::T(Game::Localize("BossBattleTag_ClickError3"));
  }
}

void GenieWishView::OnWish(const EventObject& event) {
  // The lock ends before the error check, so a refused wish can be tried again at once instead of
  // after ten seconds.
  SetExchangeBtn(true);
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() exchangeElvesGiftData_C error:{1}", getName(),
                      package.ErrorCode);
  }
  if (_roleSkeletonGraphic) {
    _roleSkeletonGraphic->SetAnimation(0, "qidao", false);
    // Switching it off first activates the effect afresh even if the previous wish left it on.
    SelfSetActive(_effectGo, false);
    SelfSetActive(_effectGo, true);
    SelfSetActive(_effectGo1, false);
  }
  ArrowToCollect();
  const auto reply = package.GetData<protos::exchangeElvesGiftData_S>();
  // Gifts of an earlier answer that have not yet left are dropped from the animation; the refresh
  // in Enqueue brings their cells up to date when the last fly is home.
  StopTween(_exchangeSeq);
  if (!reply) return;
  auto sequence = TweenSequence(gameobject);
  for (const Ref<protos::Assets>& gift : std::vector(reply->assets)) {
    const int id = gift->AssetsCid;
    const int count = gift->AssetsNum;
    // Id and count are captured by value, as the callback runs after this function has returned.
    sequence->AppendInterval(FlyDelay())->AppendCallback({this, [this, id, count] {
                                                            const Handle<GenieWishFly> fly =
                                                                Dequeue();
                                                            if (!fly) return;
                                                            // The fly is listed before its flight begins:
                                                            // Enqueue takes one that is not in the list for
                                                            // already home and returns before the closing
                                                            // refresh.
                                                            _flyList.push_back(fly);
                                                            fly->Init(
                                                                Ref<BaseUIView>(this), id, count,
                                                                Vec3(Random::Range(-100, 100),
                                                                     Random::Range(-10, 10), 0));
                                                          }});
  }
  _exchangeSeq = sequence->OnComplete({this, [this] { _exchangeSeq = nullptr; }});
}

void GenieWishView::ArrowToCollect() {
  const auto storage = Game::Storage();
  if (!storage->UserLoad<bool>(kArrowKey, true)) return;
  // The flag is spent now rather than when the arrow appears, so a second wish within the 2.3
  // seconds does not schedule a second arrow.
  storage->UserSave(kArrowKey, false);
  const Vec2 offset = IsMain() ? Vec2(-86.4f, -13.8f) : Vec2(-200, -60);
  const Handle<Node> button = _receiveBtn->GetNode();
  DelayedCall(kArrowDelay, {this, [button, offset] {
                              ArrowSetting setting = ArrowSetting::DelayedTimeSetting(kArrowLead);
                              setting.ArrowAnchor = static_cast<int>(ArrowAnchors::DirRight);
                              setting.SetOffset(offset);
                              setting.DelayedTime = kArrowShown;
                              BuildingManager::Handle_To_UI_OpenElfView(button, setting);
                            }});
}

// A refused collection leaves the gifts where they are: they still wait on the server.
void GenieWishView::OnCollect() {
  SetReceiveBtn();
  if (!Wishes()->IsReceivable()) PlayReceiveFlies();
}

void GenieWishView::PlayReceiveFlies() {
  StopTween(_receiveSeq);
  auto sequence = TweenSequence(gameobject);
  for (const Handle<GenieWishItem>& item : _items) {
    if (!item || !item->IsReceivable()) continue;
    sequence->AppendInterval(FlyDelay())->AppendCallback({this, [this, item] {
                                                            const Handle<GenieWishFly> fly =
                                                                Dequeue();
                                                            if (!fly || !item) return;
                                                            _flyList.push_back(fly);
                                                            fly->Init(Ref<BaseUIView>(this), item);
                                                          }});
  }
  if (IsMain()) SelfSetActive(_flyEndPos, true);
  // This runs after the last launch, not the last landing, so the collection point stays for two
  // more seconds while flies are still under way.
  _receiveSeq = sequence->OnComplete(
      {this, [this] {
         _receiveSeq = nullptr;
         if (IsMain())
           DelayedCall(kEndPosShown, {this, [this] { SelfSetActive(_flyEndPos, false); }});
       }});
}

Handle<GenieWishFly> GenieWishView::Dequeue() {
  if (!_flyQueue.empty()) {
    const Handle<GenieWishFly> fly = _flyQueue.front();
    _flyQueue.pop_front();
    // A queued fly that no longer exists is dropped and a new one is made; the rest of the queue
    // waits for later calls.
    if (fly) return fly;
  }
  const Handle<Node> original = Injected<IResourcesService>()->TryLoadAsset(kFlyPath);
  const Handle<Node> copy = original ? Instantiate(original, transform) : Handle<Node>();
  if (!copy) {
    Log::Error("{0}.Dequeue() load asset failed, path:Prefab/UI/GenieWish/GenieWishFly", getName());
    return nullptr;
  }
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalAngles(Vec3(0));
  copy->SetLocalScale(1);
  return copy->GetOrAdd<GenieWishFly>();
}

// When the last gift is home the genie rests and the grid shows what the server holds.
void GenieWishView::Enqueue(Handle<GenieWishFly> fly) {
  if (!fly) return;
  // A fly queued twice would be handed out for two gifts at once.
  if (std::ranges::find(_flyQueue, fly) == _flyQueue.end()) _flyQueue.push_back(fly);
  const auto flying = std::ranges::find(_flyList, fly);
  if (flying == _flyList.end()) return;
  _flyList.erase(flying);
  if (!_flyList.empty()) return;
  PlayIdle();
  RefreshItems(false);
  SetReceiveBtn();
}

Handle<GenieWishItem> GenieWishView::GetItem(int itemId) const {
  for (const Handle<GenieWishItem>& item : _items) {
    // Hidden cells are passed over, because one that RefreshItems switched off may still carry the
    // id of an earlier row.
    if (item && item->GetNode()->ActiveInTree() && item->itemId() == itemId) return item;
  }
  Log::Error("{0}.GetItem() itemId:{1} not found! ", getName(), itemId);
  return nullptr;
}

void GenieWishView::OnUpdate(float, float realElapseSeconds) {
  if (IsMain()) UpdateHeldPress(realElapseSeconds);
}

// Held, a wish button wishes again every 1.3 seconds; each press starts the count afresh, so that
// quick taps never add up to a repetition that spends a wish item unasked.
void GenieWishView::UpdateHeldPress(float seconds) {
  const bool down =
      (_clickBtn && _clickBtn->IsPressed()) || (_clickBtn2 && _clickBtn2->IsPressed());
  // Only the change from up to down starts a new press; while the button stays down the timer
  // keeps running.
  if (down && !mIsStarButtonDown) {
    mIsLongClick = false;
    mLongTimer = 0;
  }
  mIsStarButtonDown = down;
  if (!mIsStarButtonDown) return;
  mLongTimer += seconds;
  if (mLongTimer < kHoldSeconds) return;
  if (WishItems() < 1) {
    // Still held on the next frame, the button then counts as newly pressed, so the stock is
    // checked again after another 1.3 seconds rather than every frame.
    mIsStarButtonDown = false;
  } else {
    OnExchangeBtn();
    // Set after the call, so a hold leaves useNum alone at 1.3 seconds and sends 1 from the next
    // repetition on. The flag lasts until the next press begins.
    mIsLongClick = true;
  }
  mLongTimer = 0;
}

void GenieWishView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.m_eventId == EventId(ITEM_CHANGED)) {
    const auto changes = event.m_eventData.GetOr<ItemCounts>();
    // A payload of another type yields no counts, and changes to other items leave the number as
    // it is.
    if (changes.Find(Wishes()->scoreID())) RefreshCount();
  } else if (event.m_eventId == EventId(EVENT_ERA_LEVEL_UP)) {
    RefreshItems(false);
  } else if (event.m_eventId == EventId(LimitActivityStateChange)) {
    if (Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfGift, 0) ==
        ActivityState::Close)
      CloseView();
  }
}

void GenieWishView::OnCloseBtn() {
  Click("关闭按钮");
  if (!Wishes()->IsReceivable()) return CloseView();
  // The flight is shown ahead of the server: the request itself goes out in onClose, which finds
  // the gifts still receivable 1.5 seconds later.
  PlayReceiveFlies();
  DelayedCall(kCloseAfterFlies, {this, [this] { CloseView(); }});
}

void GenieWishView::onClose() {
  BaseToast::onClose();
  if (IsMain()) Game::UI()->DisplayHud(true);
  if (Wishes()->IsReceivable()) Wishes()->RequestElvesGiftReward();
  // The launch sequences stop before the flies are recycled, so none can leave afterwards.
  // Clearing the two locks lets the next opening start with free buttons.
  for (Ref<engine::Tween>* tween :
       {&_exchangeSeq, &_receiveSeq, &_exchangeTween, &_receiveTween, &_handTween})
    StopTween(*tween);
  // The stopped hand tween was the one that would have hidden the hand.
  SelfSetActive(Find("Hand"), false);
  if (!_flyList.empty()) {
    Log::Warning("{0}.onClose() _flyList.Count:{1}", getName(), _flyList.size());
    // The loop runs over a copy, because Enqueue erases from _flyList and would upset the
    // iteration if a recycled fly came back through it.
    for (const Handle<GenieWishFly>& fly : std::vector(_flyList)) {
      if (fly) fly->Recycle();
    }
    _flyList.clear();
  }
  // The queue is emptied after the recycling, so flies that returned to it just now are destroyed
  // as well.
  for (const Handle<GenieWishFly>& fly : _flyQueue) {
    if (fly) fly->GetNode()->Destroy();
  }
  _flyQueue.clear();
  if (const auto common = RefCast<CommonView>(Game::UI()->GetVmByName("CommonView")))
    common->RefreshGenieWishIcon();
  CloseView("WorkNodeView_ArrowGuide2");
  const auto storage = Game::Storage();
  // The closing event is sent once per user, on the first closing; the stored flag then keeps it
  // from being sent again.
  if (storage->UserLoad<bool>(kFirstCloseKey, true)) {
    DispatchEvent(LocalMessageType::CloseGenieWishViewEvent, kFirstCloseData);
    storage->UserSave(kFirstCloseKey, false);
  }
  if (IsMain()) {
    if (const auto camera = CameraController::Instance())
      camera->SmoothScale(_zoomBeforeGlide, kCameraSeconds);
  }
}

}  // namespace thornvale
