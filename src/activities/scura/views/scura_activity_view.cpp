/*
 * Shows the board of orders in a popup, replays the collected grid records as card turns and opens
 * the day's box. OpenUI draws the present state at once and starts RefreshUI, which plays the
 * turns, lets the module fold the records in and then picks a cell for the detail panel. _finish
 * ties these together: while a refresh has it false, board and hand-in events start no second
 * refresh, and the panel plays its fill. A waiting box replaces the cells; pressing it runs
 * ShowReward, whose request is answered in OnFinished, and RefreshOpenBox then shows the rewards.
 */
#include "activities/scura/views/scura_activity_view.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/scura_pass.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_activity_item.h"
#include "activities/scura/views/scura_reward_bar.h"
#include "activities/scura/views/scura_widgets.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "hud/views/hud_layer_parts.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "protos/scura.h"
#include "services/guide/guide_service.h"
#include "tables/TActivityQuenloLibrary.h"
#include "tasks/main_task_module.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/effects/spine_tools.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/animation_extensions.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ScuraActivityView";
constexpr char kCellName[] = "ScuraActivityItem";
constexpr char kMergeClip[] = "baoxiangdonghua";
constexpr char kShowClip[] = "showtime";
constexpr char kRed[] = "<color=#E86D69>{0}</color>";
constexpr char kNoTime[] = "<color=#E86D69>00:00</color>";
constexpr int kCellBinder = 11;
constexpr int kScuraMainTask = 4040033;
constexpr int kClosePressesDuringRefresh = 2;
constexpr float kFillSeconds = 0.5f;
constexpr double kBeforeBackground = 1;
constexpr float kBackgroundFade = 1;
constexpr double kBeforeRequest = 2;
constexpr float kArrowDelay = 0.2f;
constexpr float kArrowSeconds = 4;

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>().Get(); }

// Both pointers must be set; onOpen closes the view when either is null. The result refers to the
// module's own record, so clearing its assets in OnFinished changes what the module holds.
protos::ActivitySikulaData& Board() { return *Scura()->orderData()->sikulaData; }

Ref<ActivityInfo> Info() {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::QuenloLibrary, 0);
}

Ref<TActivityQuenloLibrary_config> BackgroundRow() {
  const auto info = Info();
  return info ? TActivityQuenloLibrary_config::Get(info->ActivityData().giftGroupId) : nullptr;
}

void SetLabel(const Handle<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void ShowTimer(const Handle<Text>& text, int timer, const std::string& title, bool restart) {
  if (!text) return;
  // Timer id 0 stands for no timer, and the label then gets a fixed 00:00 instead of a timer
  // component.
  if (timer != 0) {
    AddTimerComponent(text->GetNode(), timer, restart, title + " " + kRed);
  } else {
    text->SetText(title + " " + kNoTime);
  }
}

// Both modules are flagged together. OnClickBigBox raises the flag before the rewards are asked
// for; the reward view's close callback reads it, calls PlayOpenCardPack and lowers it on both.
void HoldCardPacks(bool hold) {
  Injected<HeroPhotosShopDataModule>()->isOpenScuraView = hold;
  Injected<JouneryPhotosShopDataModule>()->isOpenScuraView = hold;
}

}  // namespace

void ScuraActivityView::InitUI() {
  if (const auto skip = Find("SkipBtn")) {
    if (const auto label = skip->GetInChildren<Text>()) label->SetText("");
  }
  _group = Find<engine::ToggleGroup>("OrderGroup");
  BindCells();
  if (const auto background = Find("OrderRoot/BGImage")) background->SetActive(false);
  _bigBox = Find("OrderRoot/Image");
  if (_bigBox) {
    if (const auto button = _bigBox->GetOrAdd<Button>())
      button->onClick.Set({this, &ScuraActivityView::OnClickBigBox});
    _bigBox->SetActive(false);
  }
  _taskSlider = Find<engine::Slider>("TaskSlider");
  OnClick("ItemSkip", {this, &ScuraActivityView::OnItemSkip});
  OnClick("GoBtn", {this, &ScuraActivityView::OnItemSkip});
  SelfSetActive(Find("NetLoading"), false);
  if (const auto root = Find("OrderRoot")) {
    _orderAnimator = root->Get<Animator>();
    // The animator stays off except while RefreshMergeBox plays its clip.
    if (_orderAnimator) _orderAnimator->SetEnabled(false);
  }
  if (const auto progress = Find("ProgressRoot")) {
    _rewardBar = progress->GetOrAdd<ScuraActivityRewardBar>();
    _rewardBar->SetData(*this);
    progress->SetActive(false);
  }
  for (const char* hidden : {"rootSpine", "rootBg1", "rootBg2"}) SelfSetActive(Find(hidden), false);
}

// Guides find cell i under 11 + i.
void ScuraActivityView::BindCells() {
  // Both lists start empty, so binding again does not append a second set of positions.
  _cells.clear();
  positions.clear();
  const Handle<Node> group = Find("OrderGroup");
  if (!group) return;
  _cells = group->GetAllInChildren<ScuraActivityItem>(Include::Inactive);
  for (size_t i = 0; i < _cells.size(); ++i) {
    _cells[i]->Init(_group, {this, &ScuraActivityView::OnChangeItem});
    UIDataBinder::DynamicBindProxy(kCellBinder + static_cast<int>(i), gameobject,
                                   _cells[i]->GetNode());
  }
  // Where the template's layout puts them.
  RebuildLayout(group);
  // Children with other names, such as the group's Image (3), take no slot. RefreshGridPosition
  // filters by the same name in the same child order, so slot k goes back to the cell it was read
  // from.
  for (const Handle<Node>& child : group->Children()) {
    if (child->name.find(kCellName) != std::string::npos)
      positions.push_back(child->AnchoredPosition());
  }
}

void ScuraActivityView::onOpen(const Payload&) {
  rongcuoIndex = 0;
  if (!Scura()->IsOpen()) return CloseView();
  // Without a board there is nothing to draw: it is asked for, and the view closes without waiting
  // for the reply. Passing this check is also what allows the later calls to use Board().
  if (!Scura()->orderData() || !Scura()->orderData()->sikulaData ||
      Board().quenloLibraryTaskBean.empty()) {
    Scura()->RequestScuraTask();
    return CloseView();
  }
  SelfSetActive(Find("rewardSpine"), false);
  OnClick("CloseBtn", {this, &ScuraActivityView::OnCloseClick});
  OnClick("TipsBtn", {this, &ScuraActivityView::OnTipsClick});
  OnClick("SkipBtn", {this, &ScuraActivityView::OnSkipClick});
  _taskItem = {};
  if (!Game::Guide()->HasGoingGuide()) {
    if (const auto close = Find<Button>("CloseBtn")) close->interactable = true;
    SelfSetActive(Find("root/image/Image (2)"), false);
  }
  // Must be true before the events are bound and OpenUI runs: with false, an arriving board would
  // be ignored and a press on the close button would merely be counted.
  _finish = true;
  rongcuoIndex = 0;
  if (_rewardBar) _rewardBar->ShowProgressReward(true);
  BindEvent(protos::GetQuenloLibraryTask_C::kId, {this, [this](const EventObject&) {
                                                    // A board that arrives during a refresh is not drawn
                                                    // from here, which would reset cells in the middle
                                                    // of a turn. RefreshUI looks for a held-back board
                                                    // when it ends.
                                                    if (_finish) OpenUI();
                                                  }});
  BindEvent(protos::FinishTask_C::kId, {this, &ScuraActivityView::OnFinished});
  BindEvent(LocalMessageType::LimitActivityStateChange, {this, &ScuraActivityView::OnStateChange});
  OpenUI();
  OpenGuide();
  ShowBgImageByGiftGroupId();
}

void ScuraActivityView::onClose() {
  BasePopup::onClose();
  _taskItem = {};
}

// The box waits as long as the board lists its rewards; OnFinished ends the wait by emptying that
// list.
bool ScuraActivityView::BoxWaits() const { return !Board().assets.empty(); }

// The header shows also while the box waits, when no refresh runs.
void ScuraActivityView::OpenUI() {
  ShowHeader();
  ShowPass();
  // Draws the board as it stood before the collected records, without turns; RefreshUI then
  // replays them on these cells.
  DefaultTaskList();
  if (!BoxWaits()) {
    StartRoutine(RefreshUI());
  } else {
    _rewards = ProtoToAssets(Board().assets);
  }
}

void ScuraActivityView::DefaultTaskList() {
  if (BoxWaits()) {
    // Converted while the board still lists them: RefreshOpenBox shows _rewards, and OnFinished
    // clears the board's list.
    _rewards = ProtoToAssets(Board().assets);
    RefreshBoxImage();
  } else if (!Scura()->IsComplete() || Scura()->IsReceive()) {
    // At the daily limit the cells still show while ready orders remain, because their turns are
    // yet to play. At the limit with none left nothing is drawn here, and RefreshTaskList brings
    // up the box.
    RefreshGridList();
  }
}

void ScuraActivityView::OpenGuide() {
  if (const auto info = Info()) {
    const std::string key = Format("scura_first_open_{0}", info->ActivityData().patType);
    // A missing entry counts as true, so the tips open by themselves once for each patType.
    // _firstOpen stays true after the save, which lets CloseGuide show its arrow during the same
    // opening.
    _firstOpen = Game::Storage()->UserLoad<bool>(key, true);
    if (_firstOpen) {
      OnTipsClick();
      Game::Storage()->UserSave(key, false);
    }
  } else {
    _firstOpen = false;
    Log::Error("{0}.onOpen() activityInfo is null, type: {1}", getName(),
               static_cast<int>(ActivityType::QuenloLibrary));
  }
  if (Injected<IInstanceDataModule>()->ExistMajorCity())
    Injected<IMainTaskModule>()->ForceCompletedRunningTask(kScuraMainTask);
}

void ScuraActivityView::ShowBgImageByGiftGroupId() {
  const auto row = BackgroundRow();
  if (!row) return;
  SelfSetActive(Find("bgRoot1"), row->ShowBgIndex == 1);
  SelfSetActive(Find("bgRoot2"), row->ShowBgIndex != 1);
}

void ScuraActivityView::RefreshGridList() {
  ShowCells();
  for (size_t i = 0; i < _cells.size(); ++i) {
    // Cells take records by position in the list, not by taskId. With 9 cells and 7 records, the
    // last two cells are hidden.
    if (i < Board().quenloLibraryTaskBean.size()) {
      _cells[i]->SetInfo(Board().quenloLibraryTaskBean[i]);
    } else {
      _cells[i]->GetNode()->SetActive(false);
    }
  }
}

// The board without its box: the cells where the template has them.
void ScuraActivityView::ShowCells() {
  SelfSetActive(Find("OrderGroup"), true);
  RefreshGridPosition();
  SelfSetActive(Find("OrderRoot/BGImage"), false);
  SelfSetActive(_bigBox, false);
  for (const char* part : {"OrderRoot/Image (1)", "OrderRoot/Image (2)", "OrderGroup/Image (3)"})
    SelfSetActive(Find(part), false);
}

void ScuraActivityView::RefreshGridPosition() {
  const Handle<Node> group = Find("OrderGroup");
  if (!group) return;
  // Counts cells, not children: if an image is the first child, the cell after it still gets slot
  // 0.
  size_t k = 0;
  for (const Handle<Node>& child : group->Children()) {
    if (child->name.find(kCellName) == std::string::npos || k >= positions.size()) continue;
    child->SetAnchoredPosition(positions[k++]);
    child->SetLocalAngles(Vec3(0));
    child->SetLocalScale(1.0f);
  }
}

// The counterpart of ShowCells: cells off, box on. It also swaps TaskInfo for OpenInfo, which
// SetChooseItem swaps back once a cell is chosen.
void ScuraActivityView::RefreshBoxImage() {
  SelfSetActive(Find("OrderGroup"), false);
  SelfSetActive(Find("OrderRoot/BGImage"), true);
  SelfSetActive(_bigBox, true);
  for (const char* part : {"OrderRoot/Image (1)", "OrderRoot/Image (2)", "OrderGroup/Image (3)"})
    SelfSetActive(Find(part), false);
  SelfSetActive(Find("TaskInfo"), false);
  SelfSetActive(Find("OpenInfo"), true);
  SetLabel(Find<Text>("CompleteAllTxt"), Game::Localize("scura_tasks_completed"));
  SetLabel(Find<Text>("OpeningTxt"), Game::Localize("scura_reward_opening"));
  if (const auto timer = Find("OpenTimerTxt"))
    AddTimerComponent(timer, Scura()->taskTimerId(), false, kRed);
}

Task<> ScuraActivityView::RefreshUI() {
  // Cleared before the first wait, so events that arrive during the turns start no refresh of
  // their own.
  _finish = false;
  rongcuoIndex = 0;
  ShowHeader();
  co_await RefreshTaskList();
  // Must follow the turns: it folds in the very records that RefreshFlipList replays, and folding
  // them earlier would leave nothing to play.
  Scura()->ResetOrderData();
  // Started but not awaited, so the bar's animation does not hold back the cells or the close
  // button.
  StartRoutine(RefreshRewardBar());
  _finish = true;
  rongcuoIndex = 0;
  // Comes after _finish is set, so the panel of the chosen cell shows its real progress instead of
  // playing the fill to the target.
  SetDefaultItem();
  ShowPass();
  // A board held back during the refresh takes over one frame later and gets a refresh of its own.
  // This repeats until no board is held back.
  if (Scura()->orderCache()) {
    co_await NextFrame();
    Scura()->ResetOrderCache();
    StartRoutine(RefreshUI());
  }
}

void ScuraActivityView::ShowHeader() {
  ShowTimer(Find<Text>("EndTimeTxt"), Scura()->AllTimeID(), Game::Localize("scura_endtime_title"),
            true);
  if (Scura()->orderData()) {
    SetLabel(Find<Text>("ProgressTxt"),
             Game::Localize("scura_today_tasks") +
                 Format(" {0} /  {1}", Board().todayTaskNum, Scura()->GetDailyTaskLimit()));
  }
  ShowTimer(Find<Text>("RefreshTxt"), Scura()->taskTimerId(), Game::Localize("scura_refresh_title"),
            false);
}

// The way to the pass stands only while a pass runs, whose data the client holds.
void ScuraActivityView::ShowPass() {
  SelfSetActive(Find("SkipBtn"), ScuraPass::Held());
  if (const auto red = Find<Image>("SkipBtn/RedIcon")) red->SetEnabled(ScuraPass::Red() > 0);
  // The badge is a bare mark: the count decides whether it shows, but is not written on it.
  SetLabel(Find<Text>("SkipBtn/RedIcon/RedNum"), "");
  const std::string icon = ScuraPass::IconKey();
  if (const auto image = Find<Image>("SkipBtn/Image"); image && !icon.empty())
    LoadSprite(image, icon);
}

Task<> ScuraActivityView::RefreshTaskList() {
  if (BoxWaits()) {
    _rewards = ProtoToAssets(Board().assets);
    co_return;
  }
  if (!Scura()->IsComplete()) co_return co_await RefreshFlipList();
  // The count includes collected records that are ready or done. At the limit with such records,
  // the turns and the merge clip lead up to the box; a view reopened later with none goes straight
  // to it.
  if (Scura()->GetReceiveTaskNum(true) >= 1) {
    co_await RefreshFlipList();
    co_await RefreshMergeBox();
  }
  RefreshBoxImage();
}

// The records collected since the last refresh, replayed cell by cell.
Task<> ScuraActivityView::RefreshFlipList() {
  RefreshGridList();
  // Cells turn one after another, since each Flip is awaited. At about 1.5 s a turn, three changed
  // orders hold the refresh for some 4.5 s.
  for (const Handle<ScuraActivityItem>& cell : _cells) {
    if (!cell || !cell->taskBean()) continue;
    const int gridId = cell->taskBean()->taskId;
    const auto* history = Scura()->GetFinishOrderById(gridId);
    if (history && !history->empty()) {
      // Copied because each Flip suspends, and the module's list could change under the loop in
      // the meantime.
      const auto records = *history;
      for (const auto& record : records) {
        // Flip leaves the cell holding the record it played, so the next one is compared with that
        // and not with the record the cell began with.
        if (cell && ScuraUtility::IsUpdate(*cell->taskBean(), *record)) co_await cell->Flip(record);
      }
    } else if (const auto synced = Scura()->GetSyncOrderById(gridId);
               synced && cell->taskBean()->currentNumber < synced->currentNumber) {
      // With no history, progress alone counts: a cell at 3 with a synced record at 5 is flipped,
      // one already at 5 is not.
      co_await cell->Flip(synced);
    }
  }
}

Task<> ScuraActivityView::RefreshMergeBox() {
  SelfSetActive(Find("OrderRoot/BGImage"), true);
  SelfSetActive(_bigBox, true);
  SelfSetActive(Find("OrderRoot/Image (1)"), true);
  SelfSetActive(Find("OrderRoot/Image (2)"), true);
  SelfSetActive(Find("OrderGroup/Image (3)"), false);
  if (!_orderAnimator) co_return;
  _orderAnimator->SetEnabled(true);
  _orderAnimator->Play(kMergeClip);
  const float length = GetClipLength(_orderAnimator, kMergeClip);
  // Waits for the whole clip, because RefreshTaskList then calls RefreshBoxImage, which hides the
  // clip's two extra images.
  co_await Delay(length);
  _orderAnimator->SetEnabled(false);
}

void ScuraActivityView::SetDefaultItem() {
  _taskItem = {};
  const auto pick = [this](auto&& wanted) {
    for (const Handle<ScuraActivityItem>& cell : _cells) {
      if (cell && cell->GetNode()->ActiveSelf() && cell->taskBean() && wanted(*cell->taskBean())) {
        cell->Change(true);
        return true;
      }
    }
    return false;
  };
  // A ready order goes first, then any that is not done. With cells done, 3 of 10 and ready, in
  // that order, the third is picked; were it not ready, the second. If neither search succeeds,
  // _taskItem stays empty and the panel is left as it was.
  if (pick([](const auto& bean) { return ScuraUtility::IsReceive(bean); })) return;
  pick([](const auto& bean) { return !ScuraUtility::IsComplete(bean); });
}

void ScuraActivityView::OnChangeItem(const Handle<ScuraActivityItem>& cell) {
  // A cell without a record does not replace the earlier choice, though the panel is still
  // redrawn.
  if (cell && cell->taskBean()) _taskItem = cell;
  SetChooseItem();
}

void ScuraActivityView::SetChooseItem() {
  SelfSetActive(Find("TaskInfo"), true);
  SelfSetActive(Find("OpenInfo"), false);
  const auto bean = _taskItem ? _taskItem->taskBean() : nullptr;
  // With no cell chosen the state falls back to GET, for which both the progress and the done part
  // are hidden.
  const int state = bean ? bean->gridState : static_cast<int>(GridState::GET);
  SelfSetActive(Find("Underway"), state == static_cast<int>(GridState::RECEIVE));
  SelfSetActive(Find("Complete"), state == static_cast<int>(GridState::DISCARD));
  SelfSetActive(Find("ui_wphd_wp"), state == static_cast<int>(GridState::DISCARD));
  if (state == static_cast<int>(GridState::RECEIVE)) {
    ShowUnderway(*bean);
  } else if (state == static_cast<int>(GridState::DISCARD)) {
    SetLabel(Find<Text>("CompleteTaskTxt"), Game::Localize("scura_task_completed"));
    SetLabel(Find<Text>("CompleteRewardTxt"), Game::Localize("scura_task_reward"));
  }
}

// During a refresh the panel fills the order up, as the cell turns.
void ScuraActivityView::ShowUnderway(const protos::QuenloLibraryTaskBean& bean) {
  const auto row = TActivityQuenloLibrary_Data::Get(bean.primaryKey);
  if (!row) return;
  const Handle<Text> count = Find<Text>("ItemNumTxt");
  // Fills still running for the order shown before would overwrite the new values. They can be
  // found here because SetTarget ties them to these same objects.
  if (_taskSlider) KillTweens(_taskSlider->GetNode());
  if (count) KillTweens(count);
  if (const auto icon = Find<Image>("ItemIconImg")) LoadSprite(icon, row->TsakIcon);
  // An order of 3 out of 12 gives 0.25. A target of 0 would divide by zero and counts as a full
  // bar.
  const float share =
      bean.completeNumber > 0 ? static_cast<float>(bean.currentNumber) / bean.completeNumber : 1;
  if (_taskSlider) _taskSlider->SetValueSilently(share);
  SetLabel(count, Format("{0} / {1}", bean.currentNumber, bean.completeNumber));
  // From 8 of 10, the bar runs from 0.8 to 1 and the text from 8 to 10 in 0.5 s, as long as the
  // cell waits before it turns, so the order looks filled when the card starts to move.
  if (!_finish) {
    const Handle<engine::Slider> slider = _taskSlider;
    if (slider) {
      TweenValue(share, 1.0f, kFillSeconds,
                 {this,
                  [slider](float value) {
                    if (slider) slider->SetValueSilently(value);
                  }})
          ->SetTarget(slider->GetNode());
    }
    if (count) {
      const int target = bean.completeNumber;
      TweenValue(static_cast<float>(bean.currentNumber), static_cast<float>(target), kFillSeconds,
                 {this,
                  [count, target](float value) {
                    // The cast cuts off the fraction, so 9.9 still reads 9 and the target appears
                    // when the tween reaches its end.
                    if (count) count->SetText(Format("{0} / {1}", static_cast<int>(value), target));
                  }})
          ->SetTarget(count);
    }
  }
  if (const auto desc = Find<Text>("ItemDesc"))
    SetTextWithEllipsis(desc, ScuraUtility::GetDescText(bean, *row));
  SetLabel(Find<Text>("ScuraScoreTxt"), std::to_string(bean.rewardNumber));
  const std::string icon = ScuraPass::ScoreIconKey();
  if (const auto image = Find<Image>("BpScoreIcon"); image && !icon.empty())
    LoadSprite(image, icon);
  SetLabel(Find<Text>("BpScoreTxt"), std::to_string(bean.bpPoint));
}

// While a refresh runs, the fourth press closes.
void ScuraActivityView::OnCloseClick() {
  if (_finish) return CloseView();
  // Presses one and two just raise the counter. The third takes it to 3, above the limit of 2, and
  // sets _finish, so the next press closes through the line above. RefreshUI resets the counter at
  // its start and end, so presses do not add up over refreshes.
  if (++rongcuoIndex > kClosePressesDuringRefresh) _finish = true;
}

void ScuraActivityView::OnTipsClick() { OpenView("TimeLimitActivityTipsView", Ref(this)); }

void ScuraActivityView::OnSkipClick() {
  CloseView();
  ScuraPass::Open();
}

void ScuraActivityView::OnItemSkip() {
  if (Injected<IEnterGamePopupImpl>()->Popup()) return;
  // Kept in a local handle because closing the view clears _taskItem in onClose.
  const Handle<ScuraActivityItem> chosen = _taskItem;
  CloseView();
  if (chosen) chosen->OnSkip();
}

void ScuraActivityView::OnClickBigBox() {
  if (!BoxWaits()) {
    Tip::T(Game::Localize("UI_sikula_box_piaozi"));
    if (const auto shake = _bigBox ? _bigBox->Get<ScuraChestShake>() : nullptr) shake->StartShake();
    return;
  }
  HoldCardPacks(true);
  StartRoutine(ShowReward());
}

Task<> ScuraActivityView::ShowReward() {
  Handle<Image> chosen = Find<Image>("rootBg1");
  SelfSetActive(Find("rootBg1"), false);
  SelfSetActive(Find("rootBg2"), false);
  if (const auto row = BackgroundRow(); row && row->ShowBgIndex != 1)
    chosen = Find<Image>("rootBg2");
  // Hidden for the whole sequence, so the box cannot be pressed again before the request goes out.
  SelfSetActive(_bigBox, false);
  SelfSetActive(Find("rootSpine"), true);
  SelfSetActive(Find("rewardSpine"), true);
  SpineTools::Play(Find("rewardSpine"), kShowClip, false,
                   {this, [this] { SelfSetActive(Find("rootSpine"), false); }});
  co_await Delay(kBeforeBackground);
  if (chosen) {
    // Made transparent before it is activated, so the fade starts from nothing instead of flashing
    // the full image.
    chosen->color = Color(1, 1, 1, 0);
    chosen->GetNode()->SetActive(true);
    TweenFade(chosen, 1, kBackgroundFade);
  }
  co_await Delay(kBeforeRequest);
  if (chosen) chosen->GetNode()->SetActive(false);
  // Sent about 3 s after the press, 1 s before the background and 2 s after it. The reply reaches
  // OnFinished while the board still lists the rewards.
  Scura()->RequestFinishTask();
}

void ScuraActivityView::OnFinished(const EventObject& event) {
  // A failed reply changes nothing here, so the board keeps its rewards and the box goes on
  // waiting.
  if (!event.m_eventData.Is<NetResponsePackage>() || event.Data<NetResponsePackage>().HasError() ||
      !Scura()->orderData())
    return;
  if (BoxWaits()) {
    StartRoutine(RefreshOpenBox());
    // Once the list is empty the box no longer counts as waiting, and the refresh below goes on to
    // the cells instead of returning early.
    Board().assets.clear();
  }
  if (_finish) StartRoutine(RefreshUI());
}

Task<> ScuraActivityView::RefreshOpenBox() {
  RefreshBoxImage();
  CompletionSource<> closed;
  OpenView("RewardView", RewardModule(_rewards,
                                      {this,
                                       [closed] {
                                         // Set before the early return, so the routine waiting
                                         // below resumes even when no card packs were held back.
                                         closed.SetResult();
                                         const auto heroes = Injected<HeroPhotosShopDataModule>();
                                         if (!heroes->isOpenScuraView) return;
                                         heroes->PlayOpenCardPack(0, true);
                                         HoldCardPacks(false);
                                       }},
                                      true));
  co_await closed.task();
  co_await RefreshFlipList();
}

Task<> ScuraActivityView::RefreshRewardBar() {
  if (!_rewardBar) co_return;
  co_await Delay(_rewardBar->ShowProgressReward(false));
}

void ScuraActivityView::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || !info->activityDataInfo ||
      info->activityDataInfo->activityType != static_cast<int>(ActivityType::QuenloLibrary))
    return;
  // The event tells which activity changed, while the state itself is asked for afresh; any state
  // but Close leaves the view open.
  if (Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::QuenloLibrary, 0) !=
      ActivityState::Close)
    return;
  if (Game::Storage()->UserHas("GetGroupPerson")) Game::Storage()->UserDelete("GetGroupPerson");
  OnCloseClick();
}

void ScuraActivityView::CloseGuide() {
  if (!_firstOpen) return;
  // Cleared at once, so a second call during the same opening shows no second arrow.
  _firstOpen = false;
  DelayedCall(kArrowDelay, {this, [this] {
                              // Looked up when the delay ends, not before, since the button may be
                              // gone by then.
                              if (const auto skip = Find("SkipBtn"))
                                ArrowHelper::Handle_To_UI_Only(
                                    skip, ArrowSetting::DelayedTimeSetting(kArrowSeconds), kKey);
                            }});
}

Vec3 ScuraActivityView::GetCommonTargetPosition(int binderId) {
  const auto view = FindOpenView<ScuraActivityView>();
  // Without an open view the result is the zero vector, which a caller cannot tell from a real
  // position at the origin.
  return view ? HudBinderTarget(*view, binderId) : Vec3(0);
}

}  // namespace thornvale
