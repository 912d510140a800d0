#include "tasks/views/main_task_window_view.h"

#include <algorithm>

#include "core/serializable_data.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "hud/views/common_view.h"
#include "navigation/skip.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Boss.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_view.h"
#include "ui/android_phone_info.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kName[] = "MainTaskWindowView";
constexpr float kDefaultAutoClose = 0.1f;
constexpr int64_t kFollowEveryMs = 200;
constexpr float kRowShift = -150;
constexpr float kLeftmostAnchor = -1100;
constexpr float kClampedAnchor = -1000;
constexpr float kNotchShift = 30;
constexpr float kPaddingWithoutRows = 175;
constexpr int kLargestFont = 50;
constexpr float kHandAfterOpen = 0.1f;
// A card that opens this soon after the strip shut the one before takes its place.
constexpr double kSwapSeconds = 0.5;
// How long such a card, once it has opened, takes no press.
constexpr double kSettleSeconds = 0.5;
constexpr char kCompletedKey[] = "10036";
constexpr char kGuideHand[] = "WorkNodeView_ArrowGuide2";
constexpr const char* kWishViews[] = {"GenieWishView", "GenieWishView_0"};

enum WindowType { kNormal = 0, kCollect = 1, kRuin = 2, kShopAndMake = 3, kPlant = 4 };

// The offset beside the strip, by the width of the screen in pixels.
float OffsetXFor(int screenWidth) {
  switch (screenWidth) {
    case 1920:
    case 2340:
      return 105;
    case 2400:
      return 106;
    case 2560:
      return 102;
    case 3045:
      return 130;
    case 3120:
      return 125;
    case 3200:
      return 112;
    default:
      return 110;
  }
}

// The name of an item or a boss, as its raw text, or the id.
std::string TargetName(int id) {
  if (const Ref<Item_items> item = Item_items::Get(id)) return Game::Localize(item->name);
  if (const Ref<Boss_Boss> boss = Boss_Boss::Get(id)) return Game::Localize(boss->BossName);
  return std::to_string(id);
}

}  // namespace

void MainTaskWindowView::InitUI() {
  SetXYOffset();
  FindNodes();
}

Vec2 MainTaskWindowView::OffsetBesideTheStrip() {
  Vec2 offset{OffsetXFor(Screen::Width()), -100};
  if (SDKServiceImpl::isNotouchScreen) offset.x -= kNotchShift;
  return offset;
}

float MainTaskWindowView::StripAnchorX() {
  const float x = MainTaskView::DefaultPosX();
  return x < kLeftmostAnchor ? kClampedAnchor : x;
}

void MainTaskWindowView::SetXYOffset() { XYOffset = OffsetBesideTheStrip(); }

void MainTaskWindowView::FindNodes() {
  _window = Find("Window");
  _midRoot = Find("MidRoot");
  _root2 = Find("TipCommon_1");
  _titleRoot2 = Find("TitleRoot2");
  _title2 = _titleRoot2 ? _titleRoot2->FindDeep<Text>("Title") : Handle<Text>{};
  _panelRoot2 = Find("PanelRoot2");
  _leftRoot2 = Find("LeftRoot2");
  _rightRoot2 = Find("RightRoot2");
  _targetNode2 = Find("TargetNode2");
  _taskIcon2 = _targetNode2->Find<Image>("Image (1)");
  _taskNum2 = _targetNode2->Find<Text>("Text");
  _taskSkip2 = _targetNode2->Find("fangdajing_image");
  _taskName2 = _targetNode2->Find<Text>("Text (1)");
  _rewardRoot1 = Find("RewardRoot1");
  _rewardRoot2 = Find("RewardRoot2");
  _nodeEffect2 = Find("nodeEffect2");
  _itemRoot2 = Find("ItemRoot2");
  _fangdajing_spine = Find("fangdajing_spine");
  _fangdajing_image = Find("fangdajing_image");
  _root = Find("TaskRoot");
  _fireworksParticle = Find("ui-rwwc-x");
  _itemList2.clear();
  for (const Handle<Node>& child : _itemRoot2->Children()) {
    _itemList2.push_back({.root = child,
                          .area = GetOrAddComponent<Button>(child->Find("Image")),
                          .icon = child->Find<Image>("Image/IconImage"),
                          .count = child->Find<Text>("Image/Text"),
                          .magnifier = GetOrAddComponent<Button>(child->Find("Image/Image (2)")),
                          .tick = child->Find("Image/enoughIcon"),
                          .spine = child->Find("Image/Fangdajing")});
  }
}

void MainTaskWindowView::onOpen(const Payload& param) {
  SetXYOffset();
  if (!param.Is<MainTaskWindowParam>()) {
    openobject.reset();
    return Log::Error("{0}.onOpen() param is null!", kName);
  }
  MainTaskWindowParam parameter = param.Get<MainTaskWindowParam>();
  if (!parameter.MainTask) {
    openobject.reset();
    return Log::Error("{0}.onOpen() param.MainTask is null!", kName);
  }
  parameter.InitTransform();
  openobject = parameter;
  _mainTask = parameter.MainTask;
  _mainTaskGrid = parameter.MainTaskGrid;
  _window->SetAnchoredPosition(Placement(true));
  // However the targets are drawn, the window closes by itself and follows the strip.
  _isClose = _closeWhenLetGo = false;
  const bool takesAnothersPlace =
      !OpenedByATapOnItsCell() && Clock::RealTime() - _shutForTheStripAt < kSwapSeconds;
  BackKeyPanels::Release(_backKeyHold);
  _backKeyHold = BackKeyPanels::Hold({this, &MainTaskWindowView::CloseWindow});
  _time = SerializableData::GetFloat(gameobject, "auto_close_time", kDefaultAutoClose);
  BindEvent(LocalMessageType::OnTaskRootScrollValueChange, {this, [this] { CloseWhenLetGo(); }});
  BindEvent(LocalMessageType::INSERT_NEW_CHUNK, {this, [this] { CloseWhenLetGo(); }});
  BindEvent(LocalMessageType::ShowHudViewEnd, {this, [this] { followPos(); }});
  FillPanel();
  _deafUntil = takesAnothersPlace ? Clock::RealTime() + OpeningSeconds() + kSettleSeconds : 0;
  Log::Debug("{0}.onOpen() taskId={1}, status={2}, {3}", kName, _mainTask->Id(),
             _mainTask->Status(), _mainTask->GetProgress());
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_WAIT_TASK_WINDOWS_OPEN);
  if (GuideRuns() && openobject->ClickOpen) return;
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  mCommonView = FindOpenView<CommonView>();
  EventSystem::Instance().Dispatch(LocalMessageType::CloseLimitTimePowerWindowView);
}

float MainTaskWindowView::AnchorX() const { return StripAnchorX(); }

// Beside the task's cell, or at the point given; the strip's offset counts only at the opening.
Vec2 MainTaskWindowView::Placement(bool withActivityOffset) const {
  const MainTaskWindowParam& parameter = *openobject;
  const float offset = withActivityOffset ? MainTaskView::OffsetWithActivityBtn() : 0;
  if (!parameter.IsTransform)
    return {AnchorX() + XYOffset.x, XYOffset.y + parameter.Position.y + offset};
  const Handle<Node> node = parameter.Transform ? parameter.Transform : MainTaskView::DefaultPos();
  const float nodeY = node ? PositionToCanvasPosition(node).y : 0;
  return {AnchorX() + XYOffset.x,
          XYOffset.y + nodeY + RowShift(node) + MainTaskView::OffsetWithActivityBtn()};
}

// A window anchored at the strip's top moves down to its task's row. One anchored at the task's
// own cell stands at that row already: shifted again, it would open rows below the cell, off the
// bottom of the screen for a cell low on the strip.
float MainTaskWindowView::RowShift(Handle<Node> anchor) const {
  const Ref<MainTaskView> strip = FindOpenView<MainTaskView>();
  if (!strip) return 0;
  const Handle<MainTaskGrid> cell = strip->GetMainTaskGrid(_mainTask->Id());
  if (cell && cell->GetNode() == anchor) return 0;
  return kRowShift * static_cast<float>(strip->GetMainTaskRealIndexInGrid(_mainTask->Id()));
}

void MainTaskWindowView::followPos() {
  if (!openobject || !_mainTask) return;
  _window->SetAnchoredPosition(Placement(openobject->IsTransform));
}

void MainTaskWindowView::FillPanel() {
  SelfSetActive(_root, false);
  SelfSetActive(_root2, true);
  _handNode = {};
  SelfSetActive(_nodeEffect2, _mainTask->IsReadyToComplete());
  SelfSetActive(_fangdajing_spine, false);
  SelfSetActive(_fangdajing_image, true);
  if (!DrawTargets()) return;
  DrawReward();
  LayOut(_mainTask->MainTaskData()->hideFormual == 1);
  ShowTitle();
  PlayOpen();
}

// An unknown window kind draws nothing more, but the window still closes as any other.
bool MainTaskWindowView::DrawTargets() {
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  SelfSetActive(_midRoot, false);
  SelfSetActive(_leftRoot2, true);
  SelfSetActive(_rightRoot2, true);
  const auto& targets = _mainTask->TotalCount();
  if (row->hideFormual == 1) {
    if (!targets.empty()) CreateResTarget2(targets.begin()->first, 1, true);
    return true;
  }
  int index = 0;
  for (const auto& [id, count] : targets) {
    ++index;
    switch (row->WindowType) {
      case kNormal:
      case kCollect:
      case kShopAndMake:
      case kPlant:
        CreateTarget2(id, index);
        break;
      case kRuin:
        CreateResTarget2(id, index, false);
        break;
      default:
        Log::Error("{0}.CreateTarget2() windowType:{1}", kName, row->WindowType);
        return false;
    }
  }
  return true;
}

void MainTaskWindowView::DrawReward() {
  const std::vector<AssetsEntry>& rewards = _mainTask->Reward();
  for (const Handle<Node>& root : {_rewardRoot1, _rewardRoot2}) {
    if (!root) continue;
    const Handle<Text> count = root->Find<Text>("Text (1)");
    if (rewards.empty()) {
      SetContent(count, "");
      continue;
    }
    const AssetsEntry& first = rewards.front();
    LoadSprite(root->Find<Image>("Image"), first.type, first.id);
    SetContent(count, first.count < 1 ? std::string() : Format("+{0}", first.count));
  }
}

void MainTaskWindowView::LayOut(bool hideFormual) {
  const bool materials = _rightRoot2 && _rightRoot2->ActiveSelf();
  SetActive(_taskName2, materials);
  SelfSetActive(_rewardRoot1, !materials);
  const bool firstRow = !_itemList2.empty() && _itemList2.front().root->ActiveSelf();
  const float padding = hideFormual || !firstRow ? kPaddingWithoutRows : 0;
  if (const auto layout = _panelRoot2 ? _panelRoot2->Get<LayoutGroup>() : Handle<LayoutGroup>{}) {
    layout->padding.left = layout->padding.right = padding;
    MarkLayoutDirty(_panelRoot2);
  }
  for (const Handle<Node>& node : {_itemRoot2, _rewardRoot2, _rightRoot2, _rewardRoot1, _leftRoot2,
                                   _root2, _titleRoot2, _panelRoot2})
    if (node) RebuildLayout(node);
}

void MainTaskWindowView::ShowTitle() {
  if (!_title2) return;
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  const auto& targets = _mainTask->TotalCount();
  const int first = targets.empty() ? 0 : targets.begin()->first;
  const int needed = targets.empty() ? 0 : targets.begin()->second;
  const std::string text = Game::Localize(row->Title, TargetName(first), needed);
  _title2->GetNode()->SetSize({_titleRoot2->Size().x, _title2->GetNode()->Size().y});
  _title2->SetFontSize(static_cast<float>(GetCachedFontSize(text, kLargestFont)));
  _title2->SetText(text);
}

Handle<Animator> MainTaskWindowView::OpeningAnimator() const {
  return _root2->Parent()->Get<Animator>();
}

float MainTaskWindowView::OpeningSeconds() const {
  const Handle<Animator> animator = OpeningAnimator();
  return animator ? animator->ClipLength(OPEN_NAME) : 0;
}

void MainTaskWindowView::PlayOpen() {
  if (const Handle<Animator> animator = OpeningAnimator()) animator->Play(OPEN_NAME, 0);
  if (!openobject->GuideHand) return;
  if (_handTween) _handTween->Kill();
  _handTween =
      DelayedCall(OpeningSeconds() + kHandAfterOpen, {this, [this] { ShowHandLater(0); }}, true);
}

Task<> MainTaskWindowView::ShowHandLater(float) {
  _handTween = nullptr;
  const bool wishing =
      std::ranges::any_of(kWishViews, [](const char* view) { return Game::UI()->IsOpened(view); });
  if (GuideRuns() || !_handNode || wishing) co_return;
  ArrowSetting setting = ArrowSetting::Default();
  setting.ArrowType = ArrowSetting::kHand;
  ArrowHelper::Handle_To_UI_Only(_handNode, setting, kName);
}

void MainTaskWindowView::CreateTarget2(int id, int index) {
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  std::string icon = row->WindowImageUrl;
  if (icon.empty()) {
    const Ref<Item_items> item = Item_items::Get(id);
    if (!item) return Log::Error("your item data is null in task. task id:{0}", _mainTask->Id());
    icon = item->icon;
  }
  LoadSprite(_taskIcon2, icon);
  ShowProgress();
  SetFindBtn(index, id, _root2);
  for (const MaterialRow& materialRow : _itemList2) SelfSetActive(materialRow.root, false);
  SelfSetActive(_rightRoot2, false);
}

void MainTaskWindowView::CreateResTarget2(int id, int index, bool hideformual) {
  const std::string icon = ResourceIcon(id);
  if (icon.empty())
    return Log::Error("your item data is null in task. task id:{0}", _mainTask->Id());
  LoadSprite(_taskIcon2, icon);
  ShowProgress();
  SetFindBtn2(index, id, _root2);
  if (hideformual) {
    SelfSetActive(_rightRoot2, false);
  } else {
    SetItems();
  }
  if (!_handNode) _handNode = _taskSkip2;
}

std::string MainTaskWindowView::ResourceIcon(int id) const {
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  if (!row->WindowImageUrl.empty()) return row->WindowImageUrl;
  const Ref<Item_items> item = Item_items::Get(id);
  return item ? item->icon : std::string();
}

void MainTaskWindowView::ShowProgress() {
  SetContent(_taskNum2, _mainTask->GetIsCompleted() ? Game::Localize(kCompletedKey)
                                                    : _mainTask->GetProgress());
}

void MainTaskWindowView::OnUpdate(float elapseSeconds, float) {
  const int64_t now = TimeUtil::GetServerSeconds();
  if (now - mLastUpdateTime > kFollowEveryMs) {
    mLastUpdateTime = now;
    followPos();
  }
  if (_closeWhenLetGo && !_isClose && !AnyButtonHeld(*gameobject)) return ShutForTheStrip();
  _time -= elapseSeconds;
  if (_time > 0 || _isClose || GuideRuns() || !openobject || openobject->GuideHand) return;
  // Not from under a finger: the release of a press on the magnifier would fall on the island.
  if (AnyButtonHeld(*gameobject)) return;
  GoByItself();
}

void MainTaskWindowView::OnLateUpdate() {
  if (Injected<IMainTaskModule>()->isMaintaskWindowFollow) followPos();
}

void MainTaskWindowView::CloseWindow() { CloseWindow2(); }

// The strip moves on under the window, as when the task before finishes: the window goes, but not
// from under a finger on its magnifier, whose click, pressed while the window stood, would be lost.
void MainTaskWindowView::CloseWhenLetGo() {
  if (_isClose) return;
  if (!AnyButtonHeld(*gameobject)) return ShutForTheStrip();
  _closeWhenLetGo = true;
}

void MainTaskWindowView::ShutForTheStrip() {
  _shutForTheStripAt = Clock::RealTime();
  GoByItself();
}

// A card that goes by itself takes the press of a finger already on its way to it: the click on
// the magnifier of a card whose time had just run out reached the islander behind it, whose food
// then opened.
void MainTaskWindowView::GoByItself() {
  _isClose = true;
  PointerDispatcher::Current().NoteGoneFromUnder(ScreenRect(_window));
  CloseWindow();
}

bool MainTaskWindowView::TakesPress() const { return Clock::RealTime() >= _deafUntil; }

// A card that the player opens by a tap on its cell stands at the cell's point; those that come by
// themselves, for a new, replaced or newly ready task, follow a node of the strip. Only these take
// the place of a card that the strip shut: a card tapped open just after took no press for a
// moment, and the player's first click on it was lost without a word.
bool MainTaskWindowView::OpenedByATapOnItsCell() const {
  return openobject->ClickOpen && !openobject->IsTransform;
}

void MainTaskWindowView::CloseWindow2() {
  _isClose = true;
  SelfSetActive(_fireworksParticle, false);
  Game::UI()->CloseView(kName);
}

// A pending hand is dropped alone; a shown one goes with its node.
void MainTaskWindowView::onClose2() {
  if (_handTween) {
    _handTween->Kill();
    _handTween = nullptr;
    return;
  }
  const bool mayDrop = !GuideRuns() || (_mainTask && _mainTask->Id() == 50010006);
  if (mayDrop && openobject && openobject->GuideHand && _handNode) {
    _handNode = {};
    Game::UI()->CloseView(kGuideHand);
  }
}

void MainTaskWindowView::onClose() {
  BaseHudCurrency::onClose();
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
  onClose2();
  if (_mainTask) std::erase(MainTaskView::ALREADY_SHOW_TASK_Id(), _mainTask->Id());
  ClearItem();
}

int MainTaskWindowView::GetCachedFontSize(const std::string& content, int maxFontSize) {
  const auto cached = fontSizeCache.find(content);
  if (cached != fontSizeCache.end()) return cached->second;
  return fontSizeCache[content] = CalculateOptimalFontSize(content, maxFontSize);
}

// The largest size at which the text fits the title's box.
int MainTaskWindowView::CalculateOptimalFontSize(const std::string& content, int maxFontSize) {
  int low = 1;
  int best = 1;
  int high = std::max(1, maxFontSize);
  const Vec2 box = _title2->GetNode()->Size();
  _title2->shrink = false;
  _title2->wrap = true;
  while (true) {
    const int mid = (low + high) / 2;
    _title2->SetFontSize(static_cast<float>(mid));
    const Vec2 size = _title2->Measure(content, box.x);
    const bool fits = size.y <= box.y && size.x <= box.x;
    if (fits) {
      if (mid >= high) return mid;
      best = mid;
      low = mid + 1;
    } else {
      if (low >= mid) return best;
      high = mid - 1;
    }
  }
}

}  // namespace thornvale
