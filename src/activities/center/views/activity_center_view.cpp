#include "activities/center/views/activity_center_view.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ActivityCenterView";
constexpr char kCalendar[] = "ActivityCalendarView";
constexpr char kCardPath[] = "Prefab/UI/ActivityCenter/ActivityCenterView_ActivityItem";
constexpr char kBackgrounds[] = "texture/activitycenterbg/";
constexpr char kComingSoon[] = "activity_bg_weikaishi";
constexpr Vec2 defaultSizedelta{1300, 750};
constexpr Vec2 minSizedelta{460, 750};
constexpr int kDaySeconds = 86400;
constexpr float kSizeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.6f;
constexpr double kSelectDelay = 0.5;
// A Scura activity leads through this main task until its guide has run.
constexpr char kScuraGuide[] = "sikula_1";
constexpr int kScuraTask = 4030003;

bool IsDelayWindow(ActivityState state) {
  return state == ActivityState::DelayShow || state == ActivityState::Delaying;
}

int DuplicateTimer(const ActivityInfo& activity) {
  return Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::Duplicate,
                                                           activity.activityDataInfo->instanceId);
}

}  // namespace

void ActivityCenterView::InitUI() {
  Content = Find("Content");
  closeButton = Find<Button>("closeButton");
  bgImage3 = Find("bgImage3");
  closeButton->onClick.Set({this, [] { BaseUIView::CloseView(kView); }});
}

void ActivityCenterView::onOpen(const Payload&) { StartRoutine(Build()); }

Task<> ActivityCenterView::Build() {
  co_await Delay(0);
  const std::vector<Ref<ActivityInfo>> activities = ActivityDataModule->GetActivityInfoList();
  const ActivityCenterExtent extent = getBG3MinMaxPos();
  for (const Ref<ActivityInfo>& activity : activities)
    createActivityItem()->SetData(activity, extent);
  createActivityItem()->SetWaitData(extent);
  RebuildLayout(Content);
  const ActivityType selected = ActivityDataModule->SelectActivityType();
  if (selected != ActivityType::Unknow) co_await ExpandSelected(selected);
}

// Opened from the calendar on one of its activities, the center shows that card expanded.
Task<> ActivityCenterView::ExpandSelected(ActivityType type) {
  co_await Delay(kSelectDelay);
  if (!Game::UI()->IsOpened(kCalendar)) co_return;
  for (const auto& card : activityItemList) {
    if (card && card->Activity() &&
        card->Activity()->activityDataInfo->activityType == static_cast<int>(type)) {
      card->Expand();
      co_return;
    }
  }
}

void ActivityCenterView::onClose() {
  BasePopup::onClose();
  ClearItem();
  activityItemList.clear();
  ActivityDataModule->SelectActivityType() = ActivityType::Unknow;
}

Handle<ActivityCenterView_ActivityItem> ActivityCenterView::createActivityItem() {
  const auto card = AddItem<ActivityCenterView_ActivityItem>(kCardPath, Content);
  card->GetNode()->SetActive(true);
  activityItemList.push_back(card);
  return card;
}

ActivityCenterExtent ActivityCenterView::getBG3MinMaxPos() const {
  if (!bgImage3) return {};
  const float x = UIUtil::WorldPos2CanvasPosWithCamera(bgImage3->Position()).x;
  const float half = bgImage3->Size().x / 2;
  return {x - half, x + half};
}

void ActivityCenterView::CreatLevelDuplicateItem(ActivityCenterExtent extent) {
  std::vector<Ref<LimitTimeActivity_LimitTime>> chain;
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->LvDupUnlockSeq != 0) chain.push_back(row);
  }
  std::ranges::stable_sort(chain, {}, &LimitTimeActivity_LimitTime::LvDupUnlockSeq);
  if (chain.empty()) return;
  for (const auto& activity : ActivityDataModule->GetActivityInfoList()) {
    const auto at = std::ranges::find(chain, activity->localActivityData);
    if (at == chain.end()) continue;
    if (at + 1 != chain.end()) createActivityItem()->SetLevelDuplidateData(*(at + 1), extent);
    return;
  }
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  if (self && self->Level >= ActivityDataModule->LevelForDuolidate()) return;
  createActivityItem()->SetLevelDuplidateData(chain.front(), extent);
}

// A card.

void ActivityCenterView_ActivityItem::Initialize() {
  if (_self) return;
  _self = GetNode();
  activityNameText = Find<Text>("activityNameText");
  unlocktState = Find("unlocktState");
  lockState = Find("lockState");
  unlockdescText = Find<Text>("unlockdescText");
  unlockBtnText = Find<Text>("unlockBtnText");
  timeText = Find<Text>("timeText");
  lockText = Find<Text>("lockText");
  twoContent = Find("twoContent");
  threeContent = Find("threeContent");
  fangButton = Find("fangButton");
  suoButton = Find("suoButton");
  Activityscrollview = Find("Activityscrollview");
  nailImage2 = Find("nailImage2");
  waiteState = Find("waiteState");
  activityBgImage = Find<Image>("activityBgImage");
  arrowBgImage = Find("arrowBgImage");
  OnClick("unlockButton", {this, [this] { StartRoutine(Go()); }});
  OnClick("fangButton", {this, [this] {
                           PlayNormalUIBtnSound();
                           Expand();
                         }});
  OnClick("suoButton", {this, [this] {
                          PlayNormalUIBtnSound();
                          Collapse();
                        }});
}

void ActivityCenterView_ActivityItem::SetData(const Ref<ActivityInfo>& activity,
                                              ActivityCenterExtent extent) {
  Initialize();
  iswaiteState = false;
  _extent = extent;
  desc_icon.clear();
  activityInfo = activity;
  localactivitydata = activity->localActivityData;
  const ActivityState state = activity->GetActivityState();
  SetUnlockBtnText(*localactivitydata, state);
  SetTips(activityNameText, localactivitydata->name);
  activityNameText->GetNode()->SetActive(true);
  LoadSprite(activityBgImage, kBackgrounds + localactivitydata->icon);
  ShowLook(state != ActivityState::Close, false);
  ShowCountdown(state);
  FillDescriptions(*localactivitydata);
  UnBindEvent(LocalMessageType::TimeLimitDuplicateDelay);
  BindEvent(LocalMessageType::TimeLimitDuplicateDelay,
            {this, &ActivityCenterView_ActivityItem::OnDelayMoved});
}

void ActivityCenterView_ActivityItem::ShowLook(bool running, bool waiting) {
  waiteState->SetActive(waiting);
  unlocktState->SetActive(!waiting && running);
  lockState->SetActive(!waiting && !running);
}

// Before its start the card counts down to it, within a day; while it runs, to its end; once
// ended, to the end of its showing.
void ActivityCenterView_ActivityItem::ShowCountdown(ActivityState state) {
  const ActivityDataInfo data = activityInfo->ActivityData();
  SetTips(lockText, "ActivityCenterView_lockText");
  if (state == ActivityState::Starting) {
    TimerComponent::Spawn(timeText->GetNode())->SetTimer(data.timerID);
  } else {
    const int start = std::max(TimeUtil::GetSecond(data.startTime), 0);
    const int end = std::max(TimeUtil::GetSecond(data.endTime), 0);
    if (start > 0) {
      // The closed card's word says that its countdown runs to the opening, not to an end.
      SetTips(lockText, "ActivityCenterView_opensIn");
      TimerComponent::DeSpawn(timeText->GetNode());
      // The letters of the game's own durations, never the characters of one language, and set
      // as the countdown that may take over from it sets them.
      ToTimeShowForSecond(timeText, start, false);
      if (start <= kDaySeconds) {
        Timer::CloseOneTimer(_timer);
        _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(start), {});
        TimerComponent::Spawn(timeText->GetNode())->SetTimer(_timer);
      }
    } else if (end > 0) {
      // Running, though shut to this player until the era is reached: it counts down to the
      // end on the activity's own timer, where its pill kept the template's "0".
      ShowLook(true, false);
      TimerComponent::Spawn(timeText->GetNode())->SwitchTimer(data.timerID);
    } else if (state == ActivityState::Showing) {
      // Ended but still listed for its prizes, as a ranking day is for an hour: the card counts
      // down that time on the activity's own timer, which it leaves running, where its pill kept
      // the template's "0".
      TimerComponent::Spawn(timeText->GetNode())->SwitchTimer(data.timerID);
    }
  }
  if (IsDelayWindow(state)) {
    TimerComponent::Spawn(timeText->GetNode())->SetTimer(DuplicateTimer(*activityInfo));
  }
}

void ActivityCenterView_ActivityItem::FillDescriptions(const LimitTimeActivity_LimitTime& row) {
  for (const auto& [desc, icon] : {std::pair{row.desc1, row.descIcon1},
                                   {row.desc2, row.descIcon2},
                                   {row.desc3, row.descIcon3}}) {
    if (!desc.empty()) desc_icon[desc] = icon;
  }
  CollapseNow();
  const bool two = desc_icon.size() == 2;
  twoContent->SetActive(two);
  threeContent->SetActive(!two);
  _descItems.clear();
  for (const auto& line : (two ? twoContent : threeContent)->Children()) {
    const auto item = line->GetOrAdd<ActivityCenterView_DescItem>();
    line->SetActive(false);
    _descItems.push_back(item);
  }
  size_t index = 0;
  for (const auto& [desc, icon] : desc_icon) {
    if (index >= _descItems.size()) break;
    _descItems[index]->GetNode()->SetActive(true);
    _descItems[index++]->SetData(desc, icon);
  }
}

void ActivityCenterView_ActivityItem::SetUnlockBtnText(const LimitTimeActivity_LimitTime& row,
                                                       ActivityState state) {
  SetUnlockDescText(state);
  // Each card asks after its own activity, as its go does: asking after the library board for
  // every card labelled a running festival with the era to reach while the board was shut.
  const auto type = static_cast<ActivityType>(row.tpye);
  const bool open =
      Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type, row.instanceId);
  // A closed activity's button is drawn grey, though its tap still says why it is closed.
  if (const auto button = Find<Image>("unlockButton")) button->SetGrey(!open);
  if (open) {
    SetTips(unlockBtnText, IsDelayWindow(state) ? "TimeLimitDuplicateDelayView_Tile"
                                                : "ActivityCenterView_unlockBtnText");
  } else if (HasReachedItsEra(row)) {
    // The era to reach would name one the player has left behind: the activity is only waiting.
    SetTips(unlockBtnText, "ActivityCenterView_lockText");
  } else {
    SetTips(unlockBtnText, "ActivityCenterView_unlockBtnLevText", row.UnLockLv);
  }
}

void ActivityCenterView_ActivityItem::SetUnlockDescText(ActivityState state) {
  if (state == ActivityState::Delaying && activityInfo) {
    TimerComponent::Spawn(unlockdescText->GetNode())->SetTimer(DuplicateTimer(*activityInfo));
    return;
  }
  TimerComponent::DeSpawn(unlockdescText->GetNode());
  SetTips(unlockdescText, state == ActivityState::DelayShow ? "TimeLimitDuplicateItem_delayshow"
                                                            : "ActivityCenterView_unlockTileText");
}

void ActivityCenterView_ActivityItem::SetWaitData(ActivityCenterExtent extent) {
  Initialize();
  _extent = extent;
  iswaiteState = true;
  activityInfo = nullptr;
  ShowLook(false, true);
  // Nothing is counted down or gone to yet: its countdown and button are left out too.
  for (const Handle<Node>& hidden :
       {twoContent, threeContent, fangButton, suoButton, activityNameText->GetNode(), arrowBgImage,
        Find("TimePill"), Find("unlockButton")}) {
    hidden->SetActive(false);
  }
  Activityscrollview->SetSizeDelta(minSizedelta);
  LoadSprite(activityBgImage, std::string(kBackgrounds) + kComingSoon);
}

void ActivityCenterView_ActivityItem::SetLevelDuplidateData(
    const Ref<LimitTimeActivity_LimitTime>& row, ActivityCenterExtent extent) {
  Initialize();
  _extent = extent;
  iswaiteState = false;
  activityInfo = nullptr;
  desc_icon.clear();
  localactivitydata = row;
  SetUnlockBtnText(*row, ActivityState::Starting);
  SetTips(activityNameText, row->name);
  LoadSprite(activityBgImage, kBackgrounds + row->icon);
  ShowLook(false, true);
  FillDescriptions(*row);
}

void ActivityCenterView_ActivityItem::CollapseNow() {
  suoButton->SetActive(false);
  fangButton->SetActive(true);
  arrowBgImage->SetActive(true);
  Activityscrollview->SetSizeDelta(minSizedelta);
}

void ActivityCenterView_ActivityItem::Expand() {
  TweenSizeDelta(Activityscrollview, defaultSizedelta, kSizeSeconds)
      ->OnComplete({this, [this] {
                      suoButton->SetActive(true);
                      fangButton->SetActive(false);
                    }});
  SlideContentToCard();
}

// The row of cards glides so that this card starts at its left.
void ActivityCenterView_ActivityItem::SlideContentToCard() {
  const Handle<Node> card = GetNode();
  const Handle<Node> content = card->Parent();
  const auto scroll = content ? content->GetInParents<ScrollView>() : Handle<ScrollView>();
  if (!scroll) return;
  const Handle<Node> first = content->Children().front();
  const auto leftOf = [](const Handle<Node>& node) {
    return node->LocalPosition().x - node->Size().x * node->Pivot().x;
  };
  const float x = std::clamp(leftOf(card) - leftOf(first), 0.0f, scroll->MaxOffset().x);
  scroll->ScrollTo({x, scroll->Offset().y}, kSlideSeconds);
}

void ActivityCenterView_ActivityItem::Collapse() {
  TweenSizeDelta(Activityscrollview, minSizedelta, kSizeSeconds)
      ->OnComplete({this, [this] {
                      suoButton->SetActive(false);
                      fangButton->SetActive(true);
                    }});
}

Task<> ActivityCenterView_ActivityItem::Go() {
  PlayNormalUIBtnSound();
  if (!localactivitydata) co_return;
  const auto type = static_cast<ActivityType>(localactivitydata->tpye);
  // A duplicate runs under its island's instance, so its card asks after that one.
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type,
                                                                  localactivitydata->instanceId)) {
    SayWhyClosed(*localactivitydata);
    co_return;
  }
  // Before its guide the board is reached through its task, when the player has that task.
  if (type == ActivityType::QuenloLibrary &&
      !Game::Guide()->CheckGuideIsCompleted(std::string(kScuraGuide)) &&
      co_await Skip::Helper()->SkipToMainTask(kScuraTask)) {
    ArrowSetting setting{.DelayedTime = 3, .ArrowType = 0, .ArrowAnchor = 4, .Offset_x = 70};
    ArrowHelper::Handle_To_UI_Only("MainTaskView", kScuraTask, setting);
    BaseUIView::CloseView(kView);
    co_return;
  }
  Skip::ByActivity(type, localactivitydata->instanceId, false, true);
  BaseUIView::CloseView(kView);
}

// Only a player below the activity's level is asked to reach it; one who has reached it meets an
// activity that has yet to start or is over, which no level opens.
void ActivityCenterView_ActivityItem::SayWhyClosed(const LimitTimeActivity_LimitTime& row) {
  if (HasReachedItsEra(row)) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  Tip::T(Game::Localize("tip_levNotEnough", row.UnLockLv));
}

bool ActivityCenterView_ActivityItem::HasReachedItsEra(const LimitTimeActivity_LimitTime& row) {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->Level >= row.UnLockLv;
}

bool ActivityCenterView_ActivityItem::skipBuildingNotExit(int buildingId) {
  if (ArrowHelper::GetCellPosByBuildingId(buildingId) != Vec3i(0)) return true;
  Tip::T(Game::Localize("ActivityCenterView_skipDesc"));
  return false;
}

void ActivityCenterView_ActivityItem::OnDelayMoved(const EventObject& event) {
  if (!activityInfo || !event.m_eventData.Is<int>()) return;
  if (event.Data<int>() != activityInfo->activityDataInfo->instanceId) return;
  TimerComponent::Spawn(timeText->GetNode())->SetTimer(DuplicateTimer(*activityInfo));
}

// The nail shows only over the view's background.
void ActivityCenterView_ActivityItem::Update() {
  if (!nailImage2) return;
  nailimagePosX = -UIUtil::WorldPos2CanvasPosWithCamera(nailImage2->Position()).x;
  nailImage2->SetActive(nailimagePosX >= _extent.bgminX && nailimagePosX <= _extent.bgmaxX);
}

void ActivityCenterView_ActivityItem::OnDisable() {
  UnBindEvent(LocalMessageType::TimeLimitDuplicateDelay);
  BaseItem::OnDisable();
}

void ActivityCenterView_DescItem::SetData(const std::string& desc, const std::string& icon) {
  SetTips(Find<Text>("descText"), desc);
  LoadSprite(Find<Image>("descIcon"), icon);
}

}  // namespace thornvale
