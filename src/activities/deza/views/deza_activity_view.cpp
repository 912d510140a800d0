/*
 * Draws the Deza popup: a theme layout with task cells, a track of stage rewards and a box, filled
 * from the state of DeZaActivityModule. onOpen reads the module, builds the layout and calls
 * SetData; each DezaDataRefresh reads the module again and repeats SetData, so the steps there
 * must bear being run over their own results. Claims and the box timer send requests through the
 * module, and the redraw comes with a later event. A routine points the guide hand at the first
 * unclaimed stage. The theme decides between a vertical and a horizontal track.
 */
#include "activities/deza/views/deza_activity_view.h"

#include <algorithm>
#include <stdexcept>

#include "activities/deza/deza_activity_module.h"
#include "core/container.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "navigation/skip.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "services/resources/ui_util_keys.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ActivityDeZa.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/effects/spine_tools.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// The vertical track's and the horizontal track's measures: the fixed spacing, the visible
// length, the slider's x and y, the count from which the spacing is fixed, and an item's length.
constexpr std::array<float, 6> numsShu = {17, 753.6f, 0, 0.21f, 6, 144};
constexpr std::array<float, 6> numsHeng = {53.36f, 1119.3f, 0, 0, 7, 132};
// The theme with this id gets numsHeng, unturned stages and no ticks on finished cells; other
// themes get numsShu.
constexpr int kHorizontalTheme = 3;
constexpr float kStageScale = 0.784f;
constexpr float kStageTurn = -90;
constexpr float kBoxSeconds = 4;
constexpr float kArrowSeconds = 4;
// Up to this stage the track stays at its start.
constexpr int kStagesInSight = 6;
constexpr float kBarSeconds = 0.5f;

Ref<DeZaActivityModule> Deza() { return Injected<DeZaActivityModule>().Get(); }

void SetLabel(Handle<Node> node, const std::string& text) {
  if (const auto label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

// The reward list of a stage, or what its blind box shows; nothing when that box is missing.
std::optional<std::vector<DisplayAssetsEntry>> StageContents(const Champion_TimeLimit& stage) {
  // A non-empty BlindBoxID decides: its box is looked up even when the stage has a reward list
  // too, and text that is not a number counts as a missing box.
  if (stage.BlindBoxID.empty()) return CoverToMultassetsT2(stage.RewardItemTeam);
  const auto id = TryParseInt(stage.BlindBoxID);
  const auto box = id ? ActivityBlindbox_Data::Get(*id) : nullptr;
  if (!box) return std::nullopt;
  return CoverToMultassetsT2(box->ShowReward);
}

}  // namespace

// The theme layout's widgets, which the popup's own names do not hold.
template <class T>
Handle<T> DeZaActivityView::InLayout(std::string_view name) const {
  // The result is null before the layout is built and after onClose, so callers test the handle
  // they get.
  const Handle<Node> node = _layout ? ViewTools::FindByPath(_layout, name) : Handle<Node>();
  return node ? node->Get<T>() : Handle<T>();
}

// Binds the cell to one grid's task and may run again on the same cell after a refresh. A task
// without a row leaves the cell active but stops before it is filled.
void DeZaActivityItem::SetInfo(const Ref<protos::DezaTaskBean>& bean) {
  GetNode()->SetActive(true);
  _taskBean = bean;
  curConfig = ActivityDeZa_Data::Get(bean->taskId);
  activityDeZa_Config = Deza()->GroupConfig();
  if (!curConfig) return;
  if (const auto icon = Find<Image>("GameObject/iconBg/icon"))
    LoadSprite(icon, curConfig->TsakIcon);
  SetLabel(Find("GameObject/infoText"), Game::Localize(curConfig->TaskTxT, bean->needNum));
  SelfSetActive(Find("GameObject/new"), curConfig->OriginTask == 1);
  if (const auto bar = Find<Scrollbar>("GameObject/iconBg/itemSliderBar")) {
    // The bar shows at most full: 3 of 4 gives 0.75 and 5 of 4 gives 1, while the label keeps the
    // raw 5/4. A needNum of 0 counts as full and avoids dividing by zero.
    const float share = bean->needNum > 0 ? static_cast<float>(bean->curNum) / bean->needNum : 1;
    bar->SetSize(0);
    TweenValue(0.0f, std::min(share, 1.0f), kBarSeconds,
               {this,
                [bar](float size) {
                  // The tween runs on after SetInfo has returned, so the bar's handle is tested at
                  // each step.
                  if (bar) bar->SetSize(size);
                }})
        ->SetTarget(GetNode());
  }
  SetLabel(Find("GameObject/iconBg/itemSliderBar/sliderNum"),
           Format("{0}/{1}", bean->curNum, bean->needNum));
  SetLabel(Find("GameObject/rewardTipText"), Game::Localize("ui_levelup_Reward2"));
  ShowRewards();
  OnClick("GameObject/iconBg/jump/jumpBtn", {this, &DeZaActivityItem::OnJumpClick});
  OnDingWeiClick();
}

// Rewards beyond the slots are not shown.
void DeZaActivityItem::ShowRewards() {
  const Handle<Node> root = Find("GameObject/itemRewardRoot");
  if (!root) return;
  // Slots are hidden first, so that one filled from a longer list before does not remain.
  for (const Handle<Node>& slot : root->Children()) slot->SetActive(false);
  if (!activityDeZa_Config) return;
  const auto rewards = Deza()->GetCurDezaDataReward(*curConfig, *activityDeZa_Config);
  const int shown = std::min(root->ChildCount(), static_cast<int>(rewards.size()));
  for (int i = 0; i < shown; ++i) SetData(root->Child(i), rewards[i]);
}

void DeZaActivityItem::SetData(Handle<Node> slot, const AssetsEntry& reward) {
  slot->SetActive(true);
  SetLabel(ViewTools::FindByPath(slot, "itemRewardNum"), std::to_string(reward.count));
  const auto box = ActivityBlindbox_Data::Get(reward.id);
  const bool photos = reward.type == AssetsType::JouneryPhotos;
  SelfSetActive(ViewTools::FindByPath(slot, "helpBtn"), photos || box);
  const Handle<Node> icon = ViewTools::FindByPath(slot, "itemRewardIcon");
  if (!icon) return;
  const std::string path = reward == AssetsEntry{} ? std::string() : UIUtil::GetItemIcon(reward);
  if (const auto image = icon->Get<Image>(); image && !path.empty()) LoadSprite(image, path);
  // The cell is reused, so the tip of its former reward goes before a new one is set; a plain item
  // is left without one.
  TipControlExtension::RemoveTipListen(icon);
  if (photos) TipControlExtension::JouneryPhotosCardPackageTip(icon, reward.id, TipDirection::Up);
  if (box) {
    TipControlExtension::TipBox(icon, TipDirection::Up, "ui_levelup_Reward",
                                CoverToMultassetsT2(box->ShowReward));
  }
}

void DeZaActivityItem::OnJumpClick() {
  BaseUIView::CloseView(UiUtilKeys::KeyDeZaActivityView);
  Skip::ByDezaTask(curConfig);
}

// The locate button's tip is set when the cell is bound, not on its tap: a tap reaches only what
// the button held when it began, so a tip set by the tap itself would show from the second tap.
void DeZaActivityItem::OnDingWeiClick() {
  TipControlExtension::TipTitleAndDesc(Find("GameObject/dingwei/dingweiBtn"), TipDirection::Up,
                                       "tip", "deza_help_2_1");
}

void DeZaActivityView::InitUI() {
  viewRoot = Find("viewRoot");
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void DeZaActivityView::onOpen(const Payload&) {
  ReadModule();
  // An empty popup still closes when the activity ends.
  BindEvent(LocalMessageType::DezaDataEnd);
  BindEvent(LocalMessageType::ACTIVITY_Deza_REMOVE);
  // Without a layout the refresh event stays unbound, so SetData does not run on an empty popup.
  if (!SetOverallSituationPrefab()) return;
  BindEvent(LocalMessageType::DezaDataRefresh);
  SetData();
}

void DeZaActivityView::ReadModule() {
  dezaData = Deza()->dezaData;
  curActivityDeZa_Config = Deza()->GroupConfig();
}

// Picks the layout prefab and the track's measures by theme. A missing theme row or layout is
// thrown and caught here, logged, and answered with false, at which onOpen leaves the popup empty.
bool DeZaActivityView::SetOverallSituationPrefab() {
  try {
    const auto theme = ActivityDeZa_ThemeConfig::Get(curActivityDeZa_Config->ThemeId);
    if (!theme) throw std::runtime_error("no theme row");
    _layout = AddItem(theme->ViewPrefab, viewRoot);
    if (!_layout) throw std::runtime_error("no layout " + theme->ViewPrefab);
    _layout->SetLocalPosition({0, 0, 0});
    curNums = theme->ThemeId == kHorizontalTheme ? numsHeng : numsShu;
    return true;
  } catch (const std::exception& e) {
    Log::Debug("全局配置有误 {0}", e.what());
    return false;
  }
}

void DeZaActivityView::handleEvent(const EventObject& event) {
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::DezaDataRefresh:
      // The module may hold another record object by now, as InitDezaData replaces it; if the
      // record was cleared, the last drawing stays in place.
      ReadModule();
      if (dezaData && curActivityDeZa_Config) SetData();
      break;
    case LocalMessageType::DezaDataEnd:
    case LocalMessageType::ACTIVITY_Deza_REMOVE:
      CloseView();
      break;
    default:
      break;
  }
}

void DeZaActivityView::SetData() {
  const auto deza = Deza();
  SetLabel(InLayout("TitleText"), Game::Localize(curActivityDeZa_Config->TileName));
  AddTimerComponent(InLayout("refreshTimeTxt"), deza->refreshTimerid, false);
  AddTimerComponent(InLayout("EndTimeTxt"), deza->endTimerid, false);
  SetLabel(InLayout("Texttip1"), Game::Localize("DeZaEndTimeTipStr"));
  SetLabel(InLayout("Texttip3"), Game::Localize("DeZaFinishTaskProStr", dezaData->todayTaskNum,
                                                curActivityDeZa_Config->MaxTaskNum));
  SetLabel(InLayout("Texttip4"), Game::Localize("DeZaRefreshTimeTipStr"));
  SetOnClick(InLayout<Button>("IntrButton"), {this, [] { OpenView(UiUtilKeys::KeyDeZaTipsView); }});
  SetGiftData();
  SetStateRewardData();
  SetShenmiRewardData();
}

void DeZaActivityView::SetGiftData() {
  if (const auto score = Item_items::Get(curActivityDeZa_Config->ScoreId)) {
    if (const auto icon = InLayout<Image>("starRewardIcon")) LoadSprite(icon, score->icon);
  }
  const Handle<Node> cells = InLayout("itemRoot");
  if (!cells) return;
  const bool ticks = curActivityDeZa_Config->ThemeId != kHorizontalTheme;
  int index = 0;
  for (const auto& [gridId, bean] : Deza()->dezaTaskData) {
    if (index >= cells->ChildCount()) break;
    const Handle<Node> cell = cells->Child(index++);
    const bool done = bean->gridState == DeZaActivityModule::kGridDone;
    // A done grid hides the cell's content, and the tick takes its place except on the horizontal
    // theme.
    SelfSetActive(ViewTools::FindByPath(cell, "GameObject"), !done);
    SelfSetActive(ViewTools::FindByPath(cell, "gou"), done && ticks);
    if (!done) cell->GetOrAdd<DeZaActivityItem>()->SetInfo(bean);
  }
}

void DeZaActivityView::SetStateRewardData() {
  const bool staged = curActivityDeZa_Config->IsHaveStage == 1;
  SelfSetActive(InLayout("stateRewardRoot"), staged);
  if (staged) CreatRewardView();
}

bool DeZaActivityView::Reached(const DeZaActivityStateRewardData& stage) const {
  return dezaData->curPoint >= stage.config->Experience;
}

float DeZaActivityView::StageSpacing(const std::array<float, 6>& nums, int stageCount) {
  // From nums[4] stages on the gap is fixed; below that, the room left by stageCount + 1 items is
  // shared out. On the vertical track 4 stages give (753.6 + 128 - 144 * 5) / 4 = 40.4, and 6 give
  // 17. The count must not be zero; the caller passes 2 or more.
  if (stageCount >= nums[4]) return nums[0];
  return (nums[1] + 128 - nums[5] * (stageCount + 1)) / stageCount;
}

// A track that fails to build keeps what it has built.
void DeZaActivityView::CreatRewardView() {
  // From two stages on, the track has n + 1 items: items 0 and n are empty spacers, items 1 to n -
  // 1 show the stages before the last, and the last stage goes to ShowEndReward. With 4 stages,
  // five items are made and the three in the middle show stages 0 to 2.
  const Handle<Node> giftRoot = InLayout("GiftRoot");
  if (!giftRoot) return;
  // Each refresh builds the track anew, so the items of the last drawing are released first.
  for (const Handle<Node>& child : giftRoot->Children()) ReleaseItem(child);
  const auto& stages = Deza()->dezaStateRewardData;
  const int n = static_cast<int>(stages.size());
  if (n == 0) {
    Log::Error("滴答系统配置了阶段性奖励可见，但是Champion_TimeLimit表对应组id数量为零");
    return;
  }
  try {
    // Pairs of score and slider position for GetDynamicProgressValue, one per stage after the
    // starting zero; both lists must grow together.
    std::vector<float> keyValues = {0};
    std::vector<float> keyProgress = {0};
    const float step = 1.0f / n;
    const auto theme = ActivityDeZa_ThemeConfig::Get(curActivityDeZa_Config->ThemeId);
    const bool turned = curActivityDeZa_Config->ThemeId != kHorizontalTheme;
    if (n >= 2) {
      for (int i = 0; i <= n; ++i) {
        const Handle<Node> item = AddItem(theme->ViewStateRewardPrefab, giftRoot);
        // Turned against its own track, not the screen, so that it stands upright on a track
        // that is itself turned.
        item->SetLocalAngles({0, 0, turned ? kStageTurn : 0});
        item->SetLocalScale(Vec3(kStageScale));
        // The index becomes the binder id by which PointAtStage finds the item; the stage at index
        // k has id k + 1.
        UIDataBinder::DynamicBindProxy(i, gameobject, item);
        const bool spacer = i == 0 || i == n;
        SelfSetActive(ViewTools::FindByPath(item, "parent"), !spacer);
        if (i == n) {
          keyValues.push_back(static_cast<float>(stages.back().config->Experience));
          keyProgress.push_back(step * n);
        }
        if (spacer) continue;
        ShowStage(item, stages.at(i - 1), i);
        keyValues.push_back(static_cast<float>(stages.at(i - 1).config->Experience));
        keyProgress.push_back(step * i);
      }
      const auto row = giftRoot->Get<LinearLayout>();
      // Order counts here: the gap, then the rebuild, then the measuring. Measured earlier, the
      // length would be that of the former layout, and the content, the slider and the scroll
      // offset would follow it.
      if (row) row->gap = StageSpacing(curNums, n);
      MarkLayoutDirty(giftRoot);
      RebuildLayout(giftRoot);
      const float viewLength =
          std::max(giftRoot->Size().x, row ? row->PreferredLength(kAxisX) : 0.0f);
      if (const Handle<Node> content = InLayout("Content"))
        content->SetSize({viewLength, content->Size().y});
      if (const Handle<Node> slider = InLayout("AwardSlider")) {
        slider->SetSize({viewLength + 50, slider->Size().y});
        slider->SetLocalPosition({curNums[2], curNums[3], 0});
      }
      // While a guide is going, the track is scrolled to its far end and the stage hand is not
      // started.
      if (Injected<IGuideService>()->HasGoingGuide()) {
        if (const Handle<Node> content = InLayout("Content"))
          content->SetAnchoredPosition({-(viewLength - curNums[1]), 0});
      } else {
        SetProgressPosition(viewLength);
      }
    } else {
      // A single stage has no items on the track, just the end reward, and the slider runs
      // straight from 0 to its threshold.
      keyValues.push_back(static_cast<float>(stages.front().config->Experience));
      keyProgress.push_back(1);
    }
    if (const auto slider = InLayout<Slider>("AwardSlider")) {
      slider->SetValueSilently(
          GetDynamicProgressValue(static_cast<float>(dezaData->curPoint), keyValues, keyProgress));
    }
    SetLabel(InLayout("statePro"),
             Format("{0}/{1}", dezaData->curPoint, stages.back().config->Experience));
    ShowEndReward(stages.back());
  } catch (const std::exception& e) {
    Log::Debug("滴答系统 阶段奖励 {0}", e.what());
  }
}

void DeZaActivityView::ShowStage(Handle<Node> item, const DeZaActivityStateRewardData& stage, int) {
  SetLabel(ViewTools::FindByPath(item, "parent/ValueTxt"),
           std::to_string(stage.config->Experience));
  if (const auto icon = ViewTools::FindByPath<Image>(item, "parent/icon"))
    LoadSprite(icon, stage.config->Icon);
  // ImgStart marks a claimable stage and icon_open a claimed one; while the stage is ahead of the
  // score both are hidden.
  SelfSetActive(ViewTools::FindByPath(item, "parent/ImgStart"),
                Reached(stage) && stage.getState != 2);
  SelfSetActive(ViewTools::FindByPath(item, "parent/icon_open"),
                Reached(stage) && stage.getState == 2);
  OnStageClick(ViewTools::FindByPath(item, "parent"), stage);
}

// The last stage is the final reward at the track's end.
void DeZaActivityView::ShowEndReward(const DeZaActivityStateRewardData& stage) {
  const Handle<Node> end = InLayout("endReward");
  if (!end) return;
  SelfSetActive(ViewTools::FindByPath(end, "icon_open"), false);
  SetLabel(ViewTools::FindByPath(end, "ValueTxt"), std::to_string(stage.config->Experience));
  SelfSetActive(ViewTools::FindByPath(end, "ImgStart"), Reached(stage) && stage.getState != 2);
  if (const auto icon = ViewTools::FindByPath<Image>(end, "icon"))
    LoadSprite(icon, stage.config->Icon);
  OnStageClick(end, stage);
  if (const auto help = ViewTools::FindByPath<Button>(end, "helpBtn"))
    SetOnClick(help, {this, [] { Log::Debug("奖励详情"); }});
}

// A reached stage is claimed at a tap; any other shows what it holds.
void DeZaActivityView::OnStageClick(Handle<Node> item, const DeZaActivityStateRewardData& stage) {
  const auto button = item ? item->Get<Button>() : nullptr;
  if (!button) return;
  // The end reward's node outlives a redraw, so the former tip and handler are removed first;
  // otherwise a stage claimed since would still send its request at a tap.
  TipControlExtension::RemoveTipListen(item);
  button->onClick.Clear();
  if (Reached(stage) && stage.getState != 2) {
    // The id is copied because the stage belongs to the module's vector, which a full record
    // clears.
    const int id = stage.id;
    SetOnClick(button, {this, [id] { Deza()->RequestGetStateReward(id); }});
    return;
  }
  if (const auto contents = StageContents(*stage.config))
    TipControlExtension::TipBox(item, TipDirection::Right, "ui_levelup_Reward", *contents);
}

// Finds the segment that holds the value and interpolates within it. With values 0, 100, 300 and
// positions 0, 0.5, 1, a score of 200 passes the first segment, lies halfway in the second and
// gives 0.5 + 0.5 * 0.5 = 0.75. Scores above the last value give the last position, and a segment
// of no length counts as passed.
float DeZaActivityView::GetDynamicProgressValue(float currentValue,
                                                const std::vector<float>& keyValues,
                                                const std::vector<float>& keyProgress) {
  if (keyValues.size() != keyProgress.size())
    throw std::invalid_argument("keyValues 和 keyProgress 长度必须相同");
  for (size_t i = 0; i + 1 < keyValues.size(); ++i) {
    if (currentValue > keyValues[i + 1]) continue;
    const float span = keyValues[i + 1] - keyValues[i];
    const float within = span > 0 ? (currentValue - keyValues[i]) / span : 1;
    return keyProgress[i] + within * (keyProgress[i + 1] - keyProgress[i]);
  }
  return keyProgress.empty() ? 0 : keyProgress.back();
}

void DeZaActivityView::SetProgressPosition(float viewLength) {
  const auto& stages = Deza()->dezaStateRewardData;
  const int n = static_cast<int>(stages.size());
  const auto open = std::ranges::find_if(stages, [](const auto& s) { return s.getState != 2; });
  const int a = open == stages.end() ? n - 1 : static_cast<int>(open - stages.begin());
  if (const Handle<Node> content = InLayout("Content")) {
    // With ten stages, a content length of 1753.6 and a visible length of 753.6, index 7 moves the
    // track to 8 / 10 * -1000 = -800; indices 0 to 6 leave it at 0.
    const float x =
        a <= kStagesInSight ? 0 : static_cast<float>(a + 1) / n * -(viewLength - curNums[1]);
    content->SetAnchoredPosition({x, 0});
  }
  // A refresh can come while the former routine still waits; cancelling it keeps two routines from
  // placing hands.
  _stageHand.Cancel();
  _stageHand = StartRoutine(PointAtStage(a + 1));
}

// Once the panel around the track has been laid out, so that the hand finds the stage where it
// shows rather than where it stood before. A window over the view, as the reward of the box that
// opens by itself, would have the hand point through it at the stage behind: the hand waits until
// that window has gone, and goes when one comes over the stage.
Task<> DeZaActivityView::PointAtStage(int binderId) {
  co_await NextFrame();
  const auto stage = [this, binderId] {
    const auto binder = FindViewBinder(gameobject);
    return binder ? binder->FindByID(binderId) : Handle<Node>();
  };
  co_await WaitUntil([&] { return !CoveredAt(stage()); });
  ArrowHelper::Handle_To_UI_Only(UiUtilKeys::KeyDeZaActivityView, binderId,
                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  co_await WaitUntil([&] { return !HandOnStage() || CoveredAt(stage()); });
  // The wait also ends when the hand has gone or belongs to another view, and then there is
  // nothing of this view's to withdraw.
  if (HandOnStage()) ArrowHelper::Withdraw();
}

// Whether what a tap on the node's middle reaches first belongs to another open view.
bool DeZaActivityView::CoveredAt(Handle<Node> node) const {
  if (!node) return false;
  const Ref<IUIService> ui = Game::UI();
  for (const Hit& hit : PointerDispatcher::Current().HitTest(ScreenRect(node).center())) {
    if (!hit.object) continue;
    const std::string holder = ui->ViewHolding(hit.object);
    // The hand lies over the stage it points at, so its own view is looked through; the first hit
    // on another object decides.
    if (holder == ArrowHelper::kViewKey) continue;
    return !holder.empty() && holder != UiUtilKeys::KeyDeZaActivityView;
  }
  return false;
}

bool DeZaActivityView::HandOnStage() const {
  const auto hand = FindOpenView<WorkNodeView_ArrowGuide2>();
  // A hand that goes with another view does not count, so this view withdraws no hand but its own.
  return hand && hand->GoesWith() == UiUtilKeys::KeyDeZaActivityView;
}

// The box opens by itself once every grid is done; the request goes only while it is shut and the
// view is open.
void DeZaActivityView::SetShenmiRewardData() {
  const Handle<Node> box = InLayout("shenmiReward");
  const bool boxed = curActivityDeZa_Config->IsHaveBox == 1;
  SelfSetActive(box, boxed);
  if (!boxed) return;
  SpineTools::Play(box, "idle", false);
  if (!Deza()->AllGridsDone() || dezaData->boxState == DeZaActivityModule::kBoxOpened) return;
  SpineTools::Play(box, "showtime", false);
  // Each refresh comes through here, so a running timer is kept instead of starting a second one
  // beside it.
  if (_boxTimer != 0) return;
  _boxTimer = RegTimerOneWithSecond(
      kBoxSeconds,
      {this, [this](const Payload&) {
         _boxTimer = 0;
         // The module's record is read again instead of the view's, as the seconds in between
         // leave time for a refresh or a clear.
         if (Deza()->dezaData && Deza()->dezaData->boxState != DeZaActivityModule::kBoxOpened)
           Deza()->RequestGetBigReward();
       }});
}

void DeZaActivityView::onClose() {
  BasePopup::onClose();
  ClearItem();
  // The labels are found through _layout, so this has to come before it is set to null.
  TimerComponent::DeSpawn(InLayout("refreshTimeTxt"));
  TimerComponent::DeSpawn(InLayout("EndTimeTxt"));
  // A leftover id would keep the box timer from starting if this view is opened again.
  _boxTimer = 0;
  _layout = nullptr;
}

void DeZaTipsView::InitUI() {
  OnClick("CloseButton", {this, [this] { CloseView(); }});
}

}  // namespace thornvale
