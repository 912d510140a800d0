/*
 * Shows a seven-day sign-in calendar and plays the animation of a claim; SignView and SignTyroView
 * supply the cells, the highlight and the title through overridden hooks. Server data arrives as
 * events: the info event redraws the days, and the claim event runs OnClaimed, PlayAnim and the
 * cell's click animation before PlayAction queues the flight steps in _actionGroup. _flying marks
 * a claim under way and holds back both hints and closing. A close with a claimable day left first
 * claims that day, and the stored _onClose runs from EndAction once the animation is over.
 */
#include "activities/sign_in/views/sign_calendar_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/sign_in/action_sequence.h"
#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/sign_factory.h"
#include "activities/sign_in/sign_utility.h"
#include "activities/sign_in/views/sign_item_views.h"
#include "core/event_object.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "net/net_response_package.h"
#include "protos/sign_in.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/resources/ui_util_keys.h"
#include "tables/DaySign.h"
#include "tables/OperatingCenter.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr int kDays = 7;
constexpr float kArrowDelay = 4;
// Serves twice in PlayOpen: as the scale the view starts from and as the fallback length of the
// opening tween.
constexpr float kOpenScale = 0.3f;
// The dim picture starts at this alpha and is tweened to kDimmedAlpha while the reward jumps.
constexpr float kDimAlpha = 0.01f;
constexpr float kDimmedAlpha = 0.5f;
constexpr float kFadedAlpha = 0.01f;
constexpr char kCollectionView[] = "TaskSignCollectionView";
constexpr char kDropView[] = "HudDropView";

// Changes the alpha alone and keeps the picture's colour; a missing node or image is passed over.
void SetAlphaOf(Handle<Node> node, float alpha) {
  if (const auto image = node ? node->Get<Image>() : nullptr) {
    Color color = image->color;
    color.a = alpha;
    image->color = color;
  }
}

}  // namespace

// Cells are collected in the order Day1 to Day7, because RefreshUI and PlayAnim find them by their
// place in _signItemLst. The list is emptied first so that a second call does not double it.
void SignCalendarView::InitUI() {
  _signItemLst.clear();
  for (int i = 1; i <= kDays; ++i) {
    const Handle<Node> day = Find("Day" + std::to_string(i));
    if (!day) continue;
    AddCell(day);
    UIDataBinder::DynamicBindProxy(i, gameobject, day);
  }
  _timerObj = Find("TimerTxt");
  if (const auto progress = Find("ProgressRoot")) {
    // The track is optional: a view without a ProgressRoot has no bar, and the later steps test
    // for that.
    _stageRewardBar = progress->GetOrAdd<SignStageRewardBar>();
    _stageRewardBar->Init(*this);
  }
  _actionGroup = MakeRef<thornvale::ActionGroup>();
}

// Both events are bound before the first draw. The opening tween plays here only while the chain
// of entry popups is running.
void SignCalendarView::onOpen(const Payload&) {
  BindEvent(protos::GetSignWithSevenDayInfo_C::kId, {this, [this] { RefreshUI(); }});
  BindEvent(protos::TrySendRewardWithSign_C::kId, {this, &SignCalendarView::OnClaimed});
  RefreshUI();
  if (GameApp::Resolve<IEnterGamePopupImpl>()->IsPopped()) PlayOpen();
}

// The next popup of the chain is asked for last, after this view's timer and the base dialog have
// been closed.
void SignCalendarView::onClose() {
  CloseTimer();
  BaseDialog::onClose();
  const auto chain = GameApp::Resolve<IEnterGamePopupImpl>();
  if (chain->IsPopped()) chain->PopupNext();
}

float SignCalendarView::Tuning(std::string_view key, float fallback) const {
  return SerializableData::GetFloat(gameobject, key, fallback);
}

// A claim's reward view hides the collection that hosts the calendar during the popups after the
// login; once the drops have landed the collection comes back.
void SignCalendarView::OnUpdate(float, float) {
  if (!GameApp::Resolve<IEnterGamePopupImpl>()->IsPopped() || !CollectionHidden()) return;
  // The drops are still flying while their view is open, so the collection stays hidden until a
  // later update.
  if (Game::UI()->IsOpened(kDropView)) return;
  // CollectionHidden has just shown that the collection is open. Making it active turns that test
  // false, so the unlock and the opening tween run once and not on each update.
  Game::UI()->GetOpenedView(kCollectionView)->SetActive(true);
  GameApp::Resolve<IGestureService>()->UnlockScreen(LockType::All);
  PlayOpen();
}

// Hidden means opened but inactive; a collection that is not open at all does not count.
bool SignCalendarView::CollectionHidden() {
  const Handle<Node> collection = Game::UI()->GetOpenedView(kCollectionView);
  return collection && !collection->ActiveSelf();
}

void SignCalendarView::PlayOpen() {
  gameobject->SetLocalScale(kOpenScale);
  // The tuned value is the length of the tween. The scale itself runs from kOpenScale to 1
  // whatever the template says.
  TweenScale(gameobject, 1.0f, Tuning("openViewScale", kOpenScale));
}

// Starts from a blank state: the flight mark and any close still waiting for a claim are dropped.
// BeforeRefresh runs ahead of the calendar test, so old highlights go away even when the data
// belongs to the other calendar and nothing is filled in.
void SignCalendarView::RefreshUI() {
  _flying = false;
  _onClose = nullptr;
  BeforeRefresh();
  if (!ShowsCalendar()) return;
  const auto& calendar = _dataModule->SignData();
  const auto& days = calendar->signInGridDates;
  // Stops at the shorter of the two lists; an empty entry leaves its cell as it was.
  for (size_t i = 0; i < days.size() && i < _signItemLst.size(); ++i) {
    if (!days[i]) continue;
    _signItemLst[i]->SetData(days[i], calendar->type);
    if (days[i]->state == static_cast<int>(SignDataModule::SignState::CanSignIn)) {
      MarkClaimable(static_cast<int>(i), days[i]);
    }
  }
  AfterFill();
  AddTimerComponent(_timerObj, GameApp::Resolve<ZeroRefreshDataModule>()->ZeroTimerID());
  if (_stageRewardBar) _stageRewardBar->SetData(calendar->stageSignDay);
  // No hints are started while a guide is going on.
  if (!Game::Guide()->HasGoingGuide()) LoopTimer();
}

// Closes the running timer first so that there is never more than one. The timer fires once, and
// ShowHint starts the next; without a claimable day, index -1, the chain ends here.
void SignCalendarView::LoopTimer() {
  CloseTimer();
  if (_dataModule->GetSignIndex() == -1) return;
  _timerId =
      Timer::OpenOneTimerWithSecond(_interval, {this, [this](const Payload&) { ShowHint(); }});
}

// The hints repeat while a day stays claimable, later ones after the arrow's own delay too.
void SignCalendarView::ShowHint() {
  // The next round is started before the tests, so a hint held back by a flight or a hidden
  // collection is tried again later.
  LoopTimer();
  if (_flying || CollectionHidden()) return;
  ArrowHelper::Handle_To_UI_Only(getName(), _dataModule->GetSignIndex(),
                                 ArrowSetting::DelayedTimeSetting(kArrowDelay));
  // The next timer already runs with the old length, so with a default of D the waits are D, D and
  // then D + 4 when no hint is held back. The test lets the interval grow only once.
  if (_interval == IntervalDefault) _interval += kArrowDelay;
}

void SignCalendarView::CloseTimer() {
  // The id is set to 0 before the timer is closed, so a second call does nothing.
  if (_timerId) Timer::CloseOneTimer(std::exchange(_timerId, 0));
}

void SignCalendarView::OnClaimed(const EventObject& event) {
  // Cleared before the reply is read, so an answer without usable data does not leave the view
  // refusing to close. PlayAnim sets it again when there is something to play.
  _flying = false;
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (const auto reply =
          event.Data<NetResponsePackage>().GetData<protos::TrySendRewardWithSign_S>()) {
    PlayAnim(*reply);
  }
}

// The day comes from the server: one that this calendar does not show plays nothing.
void SignCalendarView::PlayAnim(const protos::TrySendRewardWithSign_S& reply) {
  Log::Debug("{0}.PlayAnim() gridIndex={1}", getName(), reply.gridIndex);
  if (!ShowsCalendar()) return;
  // The server counts days from 1: day 3 is cell 2, and a 0 becomes -1 and is turned away.
  const int index = reply.gridIndex - 1;
  if (index < 0 || index >= static_cast<int>(_signItemLst.size())) return;
  const auto calendar = _dataModule->SignData();
  // DressFlight reads this row without testing it, so the animation must not start when the table
  // lacks it.
  if (!_dataModule->GetDataModel(calendar->type, reply.gridIndex)) return;
  // Set before the cell's own animation, so a close tapped during it already waits for the end.
  _flying = true;
  // The callback runs after this call may have returned, when the event's reply need not exist any
  // more, so it holds its own copy.
  const auto copy = MakeRef<protos::TrySendRewardWithSign_S>(reply);
  _signItemLst[index]->ClickAni({this, [this, copy, index] { PlayAction(copy, index); }});
}

// True tells the caller that it may close at once; false means that a claim comes first and
// `onClose` is kept for EndAction.
bool SignCalendarView::OnCloseBtn(Callback<> onClose) {
  _onClose = std::move(onClose);
  // A tap during a flight starts no second claim; it only replaces the callback that waits for the
  // end.
  if (_flying) return false;
  const int day = _dataModule->GetSignIndex();
  if (day == -1) return true;
  _flying = true;
  // An error frees the mark, so that a later tap can try the claim again.
  _dataModule->ReqSendReward(day, {this, [this](int) { _flying = false; }});
  return false;
}

bool SignCalendarView::OnBgClick() {
  return OnCloseBtn({this, [this] { CloseView(); }});
}

// What the claim's animation moves over the dimmed view: a copy of the day's reward, the tick that
// flies to the track and the stage's picture, with the days and the track's fill they show.
struct SignCalendarView::ClaimFlight {
  SignDayCell::ClaimParts cell;
  SignStageRewardBar::Targets bar;
  Handle<Node> dim, flying, flyingIcon, flyingCount, tick, stage;
  Vec3 centre, stageFrom;
  int fromDays = 0, signDays = 0, nextDays = 0;
  float fromValue = 0, toValue = 0;
};

// The lengths and sizes of the animation's steps, which the view's template may tune.
struct SignCalendarView::ClaimTimes {
  float jump, jumpScale, stay, fade, tickMove, sliderMove, closeStay, stageScale, stageMove,
      stageStay;
};

// Gathers and prepares everything first, then queues the steps in the order they are seen: the
// reward's flight, its reward view, the track's fill, and the stage's flight with its own reward
// view. The queue is started only after the last step is in.
void SignCalendarView::PlayAction(Ref<protos::TrySendRewardWithSign_S> reply, int index) {
  _flying = true;
  ClaimFlight flight = AimFlight(index);
  // The hint timer stays off through the flight; the next RefreshUI starts it again.
  CloseTimer();
  CloseView(UiUtilKeys::KeyWorkNodeView_ArrowGuide2);
  DressFlight(flight, *reply);
  const auto dayView = PopopRewardUI::GetParams(*reply);
  const Payload stageModule = PopopRewardUI::GetRewardModule(*reply);
  CountDays(flight);
  TakeOff(flight);

  const ClaimTimes times = ReadClaimTimes();
  // Steps left from an earlier claim would otherwise play again.
  _actionGroup->Clear();
  QueueRewardFlight(flight, times);
  if (dayView) _actionGroup->Add<PopopRewardUI>(*dayView);
  QueueTrackFill(flight, times);
  // Present only when the bar named a stage picture for the new day count. Otherwise a plain wait
  // ends the queue, so the filled track can be seen before the view closes.
  if (flight.stage) {
    QueueStageFlight(flight, times);
    if (stageModule.HasValue()) _actionGroup->Add<PopopRewardUI>("RewardView", stageModule);
  } else {
    _actionGroup->Add<Waiting>(times.closeStay);
  }
  _actionGroup->OnComplete({this, &SignCalendarView::EndAction})->Start();
}

SignCalendarView::ClaimFlight SignCalendarView::AimFlight(int index) const {
  ClaimFlight flight;
  // A claim moves the track by one day: with 4 days signed, fromDays is 4 and signDays 5, and the
  // bar is asked for its targets at 5.
  flight.fromDays = _dataModule->SignData()->stageSignDay;
  flight.signDays = flight.fromDays + 1;
  flight.cell = _signItemLst[index]->ClaimTargets();
  if (_stageRewardBar) flight.bar = _stageRewardBar->GetReward(flight.signDays);
  return flight;
}

// Takes the copies from the pool, hidden, and gives them the reward's picture and count.
void SignCalendarView::DressFlight(ClaimFlight& flight,
                                   const protos::TrySendRewardWithSign_S& reply) const {
  const auto row = _dataModule->GetDataModel(_dataModule->SignData()->type, reply.gridIndex);
  // The flying picture's count comes from the table row, not from the assets in the reply.
  const AssetsEntry reward = SignUtility::GetAsset(row);
  const Handle<Node> root = gameobject;
  flight.dim = SignFactory::GetPrefabByPool(SignFactory::ItemBgPath, root);
  flight.flying = SignFactory::GetPrefabByPool(SignFactory::GetPrefabPath(reward), root);
  flight.tick = SignFactory::GetPrefabByPool(SignFactory::CompletePath, root);
  if (flight.bar.stageImage) {
    flight.stage = SignFactory::GetPrefabByPool(SignFactory::TemplatePath, root);
  }
  // Twice the canvas, so the dim can still reach the edges when the view is not centred on it.
  flight.dim->SetSizeDelta(UIUtil::GetCanvasSize() * 2.0f);
  for (const auto& node : {flight.dim, flight.flying, flight.tick, flight.stage}) {
    SelfSetActive(node, false);
  }

  flight.flyingIcon = ViewTools::FindByPath(flight.flying, "Icon");
  flight.flyingCount = ViewTools::FindByPath(flight.flying, "Count");
  if (flight.flyingIcon && flight.cell.awardIcon) {
    LoadSprite(flight.flyingIcon->Get<Image>(), flight.cell.awardIconName);
    flight.flyingIcon->SetSizeDelta(flight.cell.awardIcon->GetNode()->SizeDelta());
  }
  if (flight.flyingCount) {
    flight.flyingCount->Get<Text>()->SetText(std::to_string(reward.count));
    // A count of 1 is not written out.
    SelfSetActive(flight.flyingCount, reward.count > 1);
  }
  if (flight.stage) {
    // The copy takes over the marker's sprite and size. Its position is noted now and applied when
    // the stage's step begins.
    const auto& stageImage = flight.bar.stageImage;
    if (const auto icon = ViewTools::FindByPath(flight.stage, "Icon")) {
      icon->Get<Image>()->sprite = stageImage->sprite;
      icon->SetSizeDelta(stageImage->GetNode()->SizeDelta());
    }
    SelfSetActive(ViewTools::FindByPath(flight.stage, "Count"), false);
    flight.stageFrom = stageImage->GetNode()->Position();
  }
}

// The fill is measured as the track draws it, an equal share a stage: days over the last stage's
// days would make it jump back to a smaller value and then forward again.
void SignCalendarView::CountDays(ClaimFlight& flight) const {
  flight.nextDays = _dataModule->GetNextDays(1);
  const auto& rows = DaySign_Stage::All();
  flight.fromValue = SignStageRewardBar::GetSliderValue(rows, flight.fromDays);
  flight.toValue = SignStageRewardBar::GetSliderValue(rows, flight.signDays);
}

// Dims the view and shows the reward's copy where the day's picture is.
void SignCalendarView::TakeOff(ClaimFlight& flight) const {
  // The alpha is set while the dim is still hidden, since a pooled copy may have kept the darker
  // alpha of its last use.
  SetAlphaOf(flight.dim, kDimAlpha);
  SelfSetActive(flight.dim, true);
  const auto& awardIcon = flight.cell.awardIcon;
  // Without an award icon on the cell the copy starts from the zero position.
  flight.flying->SetPosition(awardIcon ? awardIcon->GetNode()->Position() : Vec3{});
  SelfSetActive(flight.flying, true);
  flight.centre = gameobject->Position();
}

SignCalendarView::ClaimTimes SignCalendarView::ReadClaimTimes() const {
  // Each length has a fallback for templates that do not tune it. With the fallbacks the reward's
  // flight takes 1 + 0.5 + 0.2 = 1.7 before the next step begins.
  return {.jump = Tuning("receiveRewardJump", 1),
          .jumpScale = Tuning("receiveRewardScale", 1.2f),
          .stay = Tuning("receiveRewardStay", 0.5f),
          .fade = Tuning("receiveRewardFade", 0.2f),
          .tickMove = Tuning("completeIconMove", 0.5f),
          .sliderMove = Tuning("sliderValueMove", 0.25f),
          .closeStay = Tuning("closeViewStay", 1),
          .stageScale = Tuning("stageRewardScale", 2),
          .stageMove = Tuning("stageRewardMove", 0.5f),
          .stageStay = Tuning("stageRewardStay", 0.5f)};
}

// The reward jumps to the middle of the view, grows, stays a moment and fades.
void SignCalendarView::QueueRewardFlight(const ClaimFlight& flight, const ClaimTimes& times) {
  // Tweens started in a callback run beside the queue and do not hold it up. Each is therefore
  // followed by a Waiting of the same length; changing one without the other would cut the
  // movement short or leave a gap.
  const Handle<Node> flying = flight.flying;
  _actionGroup
      ->Add<Waiting>(0.0f, Callback<>{flying,
                                      [flying, dim = flight.dim, centre = flight.centre,
                                       jump = times.jump, jumpScale = times.jumpScale] {
                                        TweenJump(flying, centre, 0.5f, 3, jump);
                                        TweenScale(flying, jumpScale, jump);
                                        if (const auto image = dim->Get<Image>()) {
                                          Color to = image->color;
                                          to.a = kDimmedAlpha;
                                          TweenColor(image, to, jump);
                                        }
                                      }})
      ->Add<Waiting>(times.jump)
      ->Add<Waiting>(times.stay, Callback<>{flying,
                                            [icon = flight.flyingIcon, count = flight.flyingCount,
                                             fade = times.fade] {
                                              FadeGraphics(count, kFadedAlpha, fade);
                                              FadeGraphics(icon, kFadedAlpha, fade);
                                            }})
      ->Add<Waiting>(times.fade);
}

// The day's tick flies to the track, which fills by the day and counts it.
void SignCalendarView::QueueTrackFill(const ClaimFlight& flight, const ClaimTimes& times) {
  const Handle<Node> tick = flight.tick;
  const SignStageRewardBar::Targets bar = flight.bar;
  const int signDays = flight.signDays;
  const int nextDays = flight.nextDays;
  // The last argument of FillSlider is worked out as distance over time: from 0.2 to 0.4 in 0.25
  // gives 0.8, so the fill takes the same time for a short or a long way. A time of 0 or less
  // gives 0 and avoids the division.
  _actionGroup
      ->Add<Waiting>(0.0f, Callback<>{tick,
                                      [dim = flight.dim, flying = flight.flying, tick,
                                       cell = flight.cell, bar, tickMove = times.tickMove] {
                                        SelfSetActive(dim, false);
                                        SelfSetActive(flying, false);
                                        // Without both ends of the path the tick stays hidden, but
                                        // the queue goes on and the track still fills.
                                        if (!cell.completeIcon || !bar.valueImage) return;
                                        const Handle<Node> from = cell.completeIcon->GetNode();
                                        const Handle<Node> to = bar.valueImage->GetNode();
                                        tick->SetPosition(from->Position());
                                        // The tick begins at the size of the day's own tick and
                                        // changes to that of the track's picture on the way.
                                        tick->SetSizeDelta(from->SizeDelta());
                                        SelfSetActive(tick, true);
                                        SelfSetActive(from->Parent(), true);
                                        TweenMove(tick, to->Position(), tickMove);
                                        TweenSizeDelta(tick, to->SizeDelta(), tickMove);
                                      }})
      ->Add<Waiting>(times.tickMove)
      ->Add<Waiting>(0.0f, Callback<>{tick,
                                      [tick, bar, fromDays = flight.fromDays, nextDays] {
                                        SelfSetActive(tick, false);
                                        // The text keeps the old day count until the fill is done;
                                        // the new one follows in the last step.
                                        SignStageRewardBar::ShowDays(bar.valueText, fromDays,
                                                                     nextDays);
                                      }})
      ->Add<FillSlider>(bar.expSlider, flight.fromValue, flight.toValue,
                        times.sliderMove > 0
                            ? std::abs(flight.toValue - flight.fromValue) / times.sliderMove
                            : 0.0f)
      ->Add<Waiting>(0.0f, Callback<>{this, [this, bar, signDays, nextDays] {
                                        SignStageRewardBar::ShowDays(bar.valueText, signDays,
                                                                     nextDays);
                                        // The new count is stored and the whole bar redrawn only
                                        // after the fill, as an earlier redraw would show the end
                                        // state before the slider had moved.
                                        _dataModule->SetLastDays(signDays);
                                        if (_stageRewardBar) _stageRewardBar->SetData(signDays);
                                      }});
}

// The stage's picture flies from its marker to the middle of the view, growing, and goes.
void SignCalendarView::QueueStageFlight(const ClaimFlight& flight, const ClaimTimes& times) {
  // The picture is hidden when the move's wait is over, and a further pause passes before the
  // stage's reward view.
  const Handle<Node> stage = flight.stage;
  _actionGroup
      ->Add<Waiting>(0.0f, Callback<>{stage,
                                      [stage, from = flight.stageFrom, centre = flight.centre,
                                       scale = times.stageScale, move = times.stageMove] {
                                        stage->SetPosition(from);
                                        SelfSetActive(stage, true);
                                        TweenMove(stage, centre, move);
                                        TweenScale(stage, scale, move);
                                      }})
      ->Add<Waiting>(times.stageMove, Callback<>{stage, [stage] { SelfSetActive(stage, false); }})
      ->Add<Waiting>(times.stageStay);
}

// The callback is taken out of _onClose before it runs, so it is called once even if it leads back
// into this view. Without a waiting close the view simply stays open.
void SignCalendarView::EndAction() {
  _flying = false;
  if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
}

// RefreshUI and PlayAnim do nothing with the data while this is false, which keeps the other
// calendar's days out of this view.
bool SignView::ShowsCalendar() const { return _dataModule->IsSign(); }

// The base call comes first and fills the cells through AddCell. The two highlights may be missing
// from the template, and MarkClaimable tests for that.
void SignView::InitUI() {
  SignCalendarView::InitUI();
  _lvEff = Find("ui-7qiandao-1");
  _lv7Eff = Find("ui-7qiandao-2");
}

void SignView::AddCell(Handle<Node> day) {
  const auto cell = day->GetOrAdd<SignItemView>();
  cell->Init();
  _signItemLst.push_back(cell);
}

void SignView::BeforeRefresh() {
  SelfSetActive(_lvEff, false);
  SelfSetActive(_lv7Eff, false);
}

// With several claimable days the highlight ends on the last of them.
void SignView::MarkClaimable(int cell, const Ref<protos::SignInGridData>& day) {
  // Days 1 to 6 share one highlight that moves from cell to cell, and day 7 has its own.
  _tempObj = day->index < kDays ? _lvEff : _lv7Eff;
  if (!_tempObj) return;
  const Handle<Node> under = _signItemLst[cell]->GetNode();
  _tempObj->SetParent(under, Keep::Local);
  _tempObj->SetSiblingIndex(0);
  // The shared highlight is reset to the cell's origin at scale one; that of day 7 keeps the
  // offset and scale of the template.
  if (day->index < kDays) {
    _tempObj->SetLocalPosition({0, 0, 0});
    _tempObj->SetLocalScale(1);
  }
  // Needed because BeforeRefresh switched both highlights off at the start of the refresh.
  SignDayCell::ShowHighlight(_tempObj, true);
}

bool SignTyroView::ShowsCalendar() const { return _dataModule->IsTyroSign(); }

void SignTyroView::InitUI() {
  SignCalendarView::InitUI();
  _titleTxt = Find("TitleTxt");
}

void SignTyroView::AddCell(Handle<Node> day) {
  const auto cell = day->GetOrAdd<SignTyroItemView>();
  cell->Init();
  _signItemLst.push_back(cell);
}

// The title is the name in the operating centre's row for this calendar; without a hub or a row it
// falls back to a fixed key.
void SignTyroView::AfterFill() {
  const auto hub = Injected<IOperatingCenterImp>();
  const auto row = hub ? hub->GetTableDataSingle(OperatingItemType::SignTryo) : nullptr;
  SetTips(_titleTxt ? _titleTxt->Get<Text>() : Handle<Text>(), row ? row->name : "sign_tyro_title");
}

}  // namespace thornvale
