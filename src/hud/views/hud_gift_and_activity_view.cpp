/*
 * Runs the HUD strip: a row of activity icons and a row of gift icons that slide in and out, a
 * carousel of panels, and the placing of the level gift. InitUI finds the nodes and remembers
 * where both rows rest; each opening then registers icons, events and entries, and closing gives
 * them back. Events and a periodic refresh lead to the same few helpers, which ask the icons
 * whether they are open, switch nodes on or off and place the rows through Slide. _isShow and
 * _isShowGift hold which rows are out, and _tween and _giftTween hold their slides, so a row's
 * flag must be set before its position is worked out.
 */
#include "hud/views/hud_gift_and_activity_view.h"

#include <cmath>
#include <cstdlib>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "core/serializable_data.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/gift.h"
#include "protos/sign_in.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AgeLevelUp.h"
#include "tables/Common.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The name under which OpenStrip asks the UI both whether the strip is open and for its view
// model, so it must match the name the strip is opened by.
constexpr char kKey[] = "HudGiftAndActivityView";
// The two values that ChangedSlider accepts as its slider type. With another string it moves
// nothing and does not call back.
constexpr char kGiftSlider[] = "libao";
constexpr char kActivitySlider[] = "huodong";
constexpr char kOperatingCenter[] = "OperatingCenterBtn";
constexpr int kCarouselRow = 340;
constexpr int kDefaultCarouselSeconds = 5;
constexpr float kSlideSeconds = 0.5f;
// How long the event handlers let pass between switching a row's nodes and measuring the row, so
// that icons reacting to the same event can change first.
constexpr float kRefreshDelay = 0.2f;
constexpr float kLevelGiftLowX = -91.7f;
constexpr float kLevelGiftHighX = -414;

// The levels from which parts of the strip show.
struct ActivityIconOpenLevel {
  // Go by the use, not the names: ACTIVITY_CENTER gates the OperatingCenterBtn entrance,
  // SCROLLOW_CENTER the carousel, and MARKET_CENTER both the ActivityCollection entrance and the
  // place of the level gift.
  static constexpr int ACTIVITY_CENTER = 3;
  static constexpr int SCROLLOW_CENTER = 4;
  static constexpr int MARKET_CENTER = 4;
};

// The icons that the strip finds by name: those that take part in the map of keyed icons, and
// those that it only initializes.
constexpr const char* kNamedActivityIcons[] = {"RankingActivityIcon", "ElfTempleBtn",
                                               "CurrencyToScoreBtn", "BiologyBtn", "ScrapsIconBtn"};
// The gift icons outside the gift row: the carousel's panels and the gold exclusive gift.
constexpr const char* kNamedGiftIcons[] = {"BlindBoxPhotoBtn", "ThreeAndOneGiftBtn",
                                           "GoldExclusiveGiftBtn", "GrowUpGift"};

int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

}  // namespace

// The way in for the static helpers, which have no instance. They must expect null, as the strip
// may be closed.
Ref<HudGiftAndActivityView> HudGiftAndActivityView::OpenStrip() {
  if (!Game::UI()->IsOpened(kKey)) return nullptr;
  return RefCast<HudGiftAndActivityView>(Game::UI()->GetVmByName(kKey));
}

void HudGiftAndActivityView::InitUI() {
  _showBtn = Find<Button>("ShowBtn");
  _hideBtn = Find<Button>("HideBtn");
  _iconRoot = Find("IconRoot");
  _activityRoot = Find("ActivityRoot");
  _redNode = Find("RedNode");
  _giftShowBtn = Find<Button>("GiftShowBtn");
  _giftHideBtn = Find<Button>("GiftHideBtn");
  _gitIconRoot = Find("GitIconRoot");
  _giftRoot = Find("GiftRoot");
  _giftRedNode = Find("GiftRedNode");
  _operatingCenterBtn = Find(kOperatingCenter);
  _activityCollection = Find("ActivityCollection");
  _carouselRoot = Find("CarouselActivityRoot");
  _heroGiftBtn = Find("HeroGiftNewBtn");
  _levelGift = Find("levelgift");
  // Taken before any slide has moved the rows. Every target is worked out from these two places,
  // not from where a row happens to be, so repeated slides cannot drift. Both roots are used
  // unchecked, so the template must have them.
  _cacheOriginSliderPosition = Vec2(_iconRoot->LocalPosition());
  _cacheOriginGiftSliderPosition = Vec2(_gitIconRoot->LocalPosition());
  for (const Handle<Node>& entrance : {_operatingCenterBtn, _activityCollection}) {
    Handle<Component> component;
    if (auto* icon = ContractOf<IIconView>(entrance, component)) icon->Initialize(*this);
  }
  carouselList = _carouselRoot ? _carouselRoot->Children() : std::vector<Handle<Node>>();
  carouselIndex = 0;
  // Hidden until the player's level is known to allow them; RefreshIcon brings them back.
  for (const Handle<Node>& hidden : {_operatingCenterBtn, _activityCollection, _carouselRoot}) {
    SelfSetActive(hidden, false);
  }
}

void HudGiftAndActivityView::onOpen(const Payload&) {
  loopIntervalTime = SerializableData::GetInt(transform, "loopIntervalTime", 5);
  // Their clicks are released at each close, so each opening binds them again.
  BindEntryButtons();
  // The icons must be registered before the first HideOrShow calls below, which ask them whether
  // anything is open.
  RegisterActivityIcons();
  InitIslandOpen();
  UpdateOpenStart();
  InitIslandIcons();
  SetDuplicateIcon();
  RegisterGiftIcons();
  BindStripEvents();
  BindSliderButtons();
  StartRoutine(HideOrShowSliderBtn(false, 0));
  StartRoutine(HideOrShowGiftSliderBtn(false, 0));
  // On a reopening the flags still hold the state of the last time, and the two routines above
  // have placed the rows by it. Clearing them and placing again without a slide starts both rows
  // in their resting places.
  _isShow = _isShowGift = false;
  ChangedShowOrHide(false, false);
  ChangedShowOrHideGift(false, false);
  Injected<ILimitTimeActivityImp>()->RefreshAll();
  RegisterEntryReds();
  StartLoop();
  RegisterEntryActivities();
  UpdateEntryButtons();
  StartCarousel();
  // Comes after StartCarousel because the first turn may switch the carousel on, and a running
  // guide must still be able to hide it.
  RefreshIcon();
  ShowLevelGiftCondition();
  // The scroll area takes its height from the rectSize node; if either is missing, the template's
  // height stays.
  if (const auto scroll = Find("Scroll View"), size = Find("rectSize"); scroll && size) {
    scroll->SetHeight(size->Size().y);
  }
}

// An event bound here needs a case in handleEvent or a branch in OnReply. PlayLevelGiftUnlockAni
// has neither on purpose of routing: it falls to the default case and so reaches OnEntryEvent.
void HudGiftAndActivityView::BindStripEvents() {
  using enum LocalMessageType;
  for (const EventId id :
       {EVENT_ACCOUNT_LEVEL_UP,  EVENT_ERA_LEVEL_UP,       CC_ENTER_FARMSCENE,
        HideOrShowHudView,       LimitActivityStateChange, RegistActivityTimer,
        ACTIVITY_REMOVE,         ActivityGiftPayResult,    RefreshIceGift,
        RefreshIceGiftNew,       RefreshChampionMyRank,    RefreshHudGIftHeroBtnUI,
        ElfTempleGetedMaxReward, RefreshGiftParentPos,     TimeLimitDuplicateEndDeleteRankIcon,
        RefreshAllDuplicateInfo, PlayActivityUnlockAni,    StartBiologyTimer,
        CloseBiologyTimer,       PlayLevelGiftUnlockAni}) {
    BindEvent(id);
  }
  for (const EventId reply :
       {protos::GetSignWithSevenDayInfo_C::kId, protos::TrySendRewardWithSign_C::kId,
        protos::GetAllActivity_C::kId, protos::GetIAPStorer_C::kId}) {
    BindEvent(reply);
  }
  BindEntryEvents();
}

// An icon that names itself twice, or a child that is no icon, is a fault of the template; the
// other icons still open.
void HudGiftAndActivityView::RegisterActivityIcons() {
  for (const char* name : kNamedActivityIcons) InitializeNamed(name);
  for (const char* name : kNamedGiftIcons) InitializeNamed(name);
  _allActivityIconViews.clear();
  for (const Handle<Node>& child : _iconRoot->Children()) {
    Hosted<IActivityIconView> hosted;
    IActivityIconView* icon = ContractOf<IActivityIconView>(child, hosted.component);
    if (!icon) {
      Log::Error("Icon view is not find in child " + child->name);
      continue;
    }
    const ActivityIconKey key = icon->Key();
    // The first child with a key keeps it. A later one is not initialized or stored, so it is not
    // asked for its state or disposed either.
    if (_allActivityIconViews.contains(key)) {
      Log::Error(
          Format("Already activity icon . Key : {0} Name : {1}", EnumName(key), child->name));
      continue;
    }
    icon->Initialize(*this);
    _allActivityIconViews[key] = hosted;
  }
}

// A missing name is logged for debugging only, as the template may lack it, while a bad child of a
// row is an error. The list is emptied in DisposeIcons and not here, so each opening must follow a
// close, or the icons would be listed twice.
void HudGiftAndActivityView::InitializeNamed(const char* name) {
  Hosted<IIconView> hosted;
  IIconView* icon = ContractOf<IIconView>(Find(name), hosted.component);
  if (!icon) {
    Log::Debug(Format("{0} has no {1}", getName(), name));
    return;
  }
  icon->Initialize(*this);
  _namedIcons.push_back(hosted);
}

void HudGiftAndActivityView::RegisterGiftIcons() {
  _allGiftIconViews.clear();
  Hosted<IIconView> iceGift;
  // This icon is looked up by name, yet it joins the gift list, so it counts for AnyGiftOpen and
  // for the gift row's red dot.
  if (IIconView* icon = ContractOf<IIconView>(Find("IceGiftNewBtn"), iceGift.component)) {
    icon->Initialize(*this);
    _allGiftIconViews.push_back(iceGift);
  }
  for (const Handle<Node>& child : _gitIconRoot->Children()) {
    if (child->name == kOperatingCenter) {
      // Moving the child changes the order being walked, so the loop ends at once, and the next
      // loop asks for the children afresh.
      child->SetAsLastSibling();
      break;
    }
  }
  for (const Handle<Node>& child : _gitIconRoot->Children()) {
    Hosted<IIconView> hosted;
    IIconView* icon = ContractOf<IIconView>(child, hosted.component);
    if (!icon) {
      Log::Error("Icon view is not find in child " + child->name);
      continue;
    }
    icon->Initialize(*this);
    _allGiftIconViews.push_back(hosted);
  }
}

void HudGiftAndActivityView::BindSliderButtons() {
  // One maker for the four arrows: the first flag picks the row, the second whether it goes out or
  // back.
  const auto slide = [this](bool gift, bool show) {
    return Callback<>(this, [this, gift, show] {
      PlayNormalUIBtnSound();
      gift ? SetIsShowGift(show) : SetIsShow(show);
    });
  };
  SetOnClick(_showBtn, slide(false, true));
  SetOnClick(_hideBtn, slide(false, false));
  SetOnClick(_giftShowBtn, slide(true, true));
  SetOnClick(_giftHideBtn, slide(true, false));
}

void HudGiftAndActivityView::SetIsShow(bool show) {
  // A tap during the row's own slide is dropped before the flag changes, so flag, arrows and
  // position keep agreeing. The other row is not held up by it.
  if (show == _isShow || (_tween && _tween->IsPlaying())) return;
  _isShow = show;
  ChangedShowOrHide(show, true);
}

void HudGiftAndActivityView::SetIsShowGift(bool show) {
  if (show == _isShowGift || (_giftTween && _giftTween->IsPlaying())) return;
  _isShowGift = show;
  ChangedShowOrHideGift(show, true);
}

// Lets callers without the strip at hand move a row and learn when it is done. If the strip is
// closed or the row already stands as asked, callBack runs at once, so a caller waiting for it is
// not left hanging. Unlike SetIsShow this does not wait for a running slide: Slide ends that one
// and starts anew.
void HudGiftAndActivityView::ChangedSlider(bool isOpen, const std::string& sliderType,
                                           Callback<> callBack) {
  const auto strip = OpenStrip();
  if (!strip) return callBack();
  if (sliderType == kGiftSlider) {
    if (isOpen == strip->_isShowGift) return callBack();
    strip->_isShowGift = isOpen;
    strip->ChangedShowOrHideGift(isOpen, true, std::move(callBack));
  } else if (sliderType == kActivitySlider) {
    if (isOpen == strip->_isShow) return callBack();
    strip->_isShow = isOpen;
    strip->ChangedShowOrHide(isOpen, true, std::move(callBack));
  }
}

bool HudGiftAndActivityView::GiftShowBtnActive() {
  const auto strip = OpenStrip();
  // Reads the button's own switch, so a hidden parent does not make this false.
  return strip && strip->_giftShowBtn && strip->_giftShowBtn->GetNode()->ActiveSelf();
}

// A row that is out stands left of its place by its width and a margin.
Vec3 HudGiftAndActivityView::GetTargetPos(bool show) {
  float x = _cacheOriginSliderPosition.x;
  if (show) {
    // The width must be fresh, since icons may have been switched since the last layout. With a
    // resting x of 100, a width of 300 and, say, a SliderOffset of 20, the row goes to 100 - 320 =
    // -220. When it is not out the width plays no part, so the rebuild is skipped.
    RebuildLayout(_iconRoot);
    x -= _iconRoot->Size().x + SliderOffset;
  }
  return {x, _cacheOriginSliderPosition.y, 0};
}

Vec3 HudGiftAndActivityView::GetGiftTargetPos(bool show) {
  float x = _cacheOriginGiftSliderPosition.x;
  if (show) {
    RebuildLayout(_gitIconRoot);
    x -= _gitIconRoot->Size().x + SliderOffset;
  }
  return {x, _cacheOriginGiftSliderPosition.y, 0};
}

// Only places the row; it does not touch _isShow, so callers set the flag first. The tween goes in
// by reference so that Slide can leave the new one where SetIsShow looks for it.
void HudGiftAndActivityView::ChangedShowOrHide(bool isShow, bool isTween, Callback<> callBack) {
  Slide(_iconRoot, _showBtn ? _showBtn->GetNode() : Handle<Node>(),
        _hideBtn ? _hideBtn->GetNode() : Handle<Node>(), GetTargetPos(isShow), isShow, isTween,
        std::move(callBack), _tween);
}

void HudGiftAndActivityView::ChangedShowOrHideGift(bool isShow, bool isTween, Callback<> callBack) {
  Slide(_gitIconRoot, _giftShowBtn ? _giftShowBtn->GetNode() : Handle<Node>(),
        _giftHideBtn ? _giftHideBtn->GetNode() : Handle<Node>(), GetGiftTargetPos(isShow), isShow,
        isTween, std::move(callBack), _giftTween);
}

void HudGiftAndActivityView::Slide(Handle<Node> root, Handle<Node> showBtn, Handle<Node> hideBtn,
                                   Vec3 target, bool isShow, bool isTween, Callback<> callBack,
                                   Ref<Tween>& running) {
  // The arrows change at the start of the slide, not at its end, so they show the state the row is
  // heading for.
  SelfSetActive(showBtn, !isShow);
  SelfSetActive(hideBtn, isShow);
  // Needed for a direct placement too: a slide left running would carry the row away from where it
  // was just put.
  KillTweens(root);
  if (!isTween) {
    root->SetLocalPosition(target);
    // Without a tween the callback runs before Slide returns, so it must not count on anything the
    // caller does afterwards.
    if (callBack) callBack();
    return;
  }
  running = TweenLocalMoveX(root, target.x, kSlideSeconds)
                ->SetTarget(root)
                ->OnComplete({this, [callBack] {
                                if (callBack) callBack();
                              }});
}

bool HudGiftAndActivityView::AnyActivityOpen() const {
  // Just the keyed icons of the row are asked; those found by InitializeNamed do not count here.
  // Get may give null, which counts as closed.
  return std::ranges::any_of(_allActivityIconViews, [](const auto& entry) {
    const auto* icon = entry.second.Get();
    return icon && icon->IsOpen();
  });
}

bool HudGiftAndActivityView::AnyGiftOpen() const {
  return std::ranges::any_of(_allGiftIconViews, [](const auto& hosted) {
    const auto* icon = hosted.Get();
    return icon && icon->IsOpen();
  });
}

// Switches the nodes at once but places the row after the delay. With a delay of 0 or less the row
// is placed directly and isTween is ignored.
Task<> HudGiftAndActivityView::HideOrShowSliderBtn(bool isTween, float delay) {
  const bool open = AnyActivityOpen() || IsEntryOpen();
  if (PlayerLevel() >= ActivityIconOpenLevel::MARKET_CENTER)
    SelfSetActive(_activityCollection, open);
  SelfSetActive(_activityRoot, open);
  if (delay <= 0) {
    ChangedShowOrHide(_isShow, false);
    co_return;
  }
  co_await Delay(delay);
  // _isShow is read after the wait, so a tap made meanwhile is respected instead of being undone.
  ChangedShowOrHide(_isShow, isTween);
}

Task<> HudGiftAndActivityView::HideOrShowGiftSliderBtn(bool isTween, float delay) {
  if (PlayerLevel() >= ActivityIconOpenLevel::ACTIVITY_CENTER) {
    // This entrance depends on the activity icons, although it is handled with the gifts; below
    // level 3 its state is left alone.
    SelfSetActive(_operatingCenterBtn, AnyActivityOpen());
  }
  SelfSetActive(_giftRoot, AnyGiftOpen());
  if (delay <= 0) {
    ChangedShowOrHideGift(_isShowGift, false);
    co_return;
  }
  co_await Delay(delay);
  ChangedShowOrHideGift(_isShowGift, isTween);
}

// The time of each frame is added up until RefreshInternal is reached, then the count starts from
// 0, dropping any excess. RefreshIcon goes before the placing of the rows because the nodes it
// switches may change a row's width.
void HudGiftAndActivityView::OnUpdate(float elapseSeconds, float) {
  _refreshInternal += elapseSeconds;
  if (_refreshInternal < RefreshInternal) return;
  RefreshIcon();
  KeepShownRowsBesideTheirArrows();
  RefreshIslandOpen();
  RefreshRedDots();
  _refreshInternal = 0;
}

// The entrances show and hide themselves as their activities come and go, some without a word to
// the strip; a row that is out keeps its last icon beside its arrow rather than growing under it.
void HudGiftAndActivityView::KeepShownRowsBesideTheirArrows() {
  const auto keep = [](const Handle<Node>& row, const Ref<Tween>& sliding, Vec3 shown) {
    // A sliding row is left to its tween. Half a unit of tolerance keeps rounding from causing a
    // new placement at each refresh. Rows that are in need no such care, as their place does not
    // depend on their width.
    if (sliding && sliding->IsPlaying()) return;
    if (std::abs(row->LocalPosition().x - shown.x) > 0.5f) row->SetLocalPosition(shown);
  };
  if (_isShow) keep(_iconRoot, _tween, GetTargetPos(true));
  if (_isShowGift) keep(_gitIconRoot, _giftTween, GetGiftTargetPos(true));
}

void HudGiftAndActivityView::RefreshRedDots() {
  // The icon must be open as well as red, so a closed activity cannot light the dot on a row where
  // nothing would explain it.
  SelfSetActive(_redNode, std::ranges::any_of(_allActivityIconViews, [](const auto& entry) {
                  const auto* icon = entry.second.Get();
                  return icon && icon->IsOpen() && icon->IsRedState();
                }));
  SelfSetActive(_giftRedNode, std::ranges::any_of(_allGiftIconViews, [](const auto& hosted) {
                  const auto* icon = hosted.Get();
                  return icon && icon->IsOpen() && icon->IsRedState();
                }));
}

void HudGiftAndActivityView::RefreshIcon() {
  // The early return leaves the level gift as it was. Once the guide ends, the next periodic
  // refresh restores the three nodes by level.
  if (Game::Guide()->HasGoingGuide()) {
    for (const Handle<Node>& hidden : {_operatingCenterBtn, _activityCollection, _carouselRoot}) {
      SelfSetActive(hidden, false);
    }
    return;
  }
  const int level = PlayerLevel();
  // A missing row does not hide the gift, and nothing below shows it again once hidden.
  if (const auto row = AgeLevelUp_Data::Get(level); level >= 2 && row && row->LevelReward.empty()) {
    SelfSetActive(_levelGift, false);
  }
  SelfSetActive(_activityCollection, level >= ActivityIconOpenLevel::MARKET_CENTER);
  if (_levelGift) {
    // The gift moves at the same level at which the collection appears: at level 3 it stands at
    // -91.7, at level 4 at -414. Its height is kept.
    const float x = level < ActivityIconOpenLevel::MARKET_CENTER ? kLevelGiftLowX : kLevelGiftHighX;
    _levelGift->SetAnchoredPosition({x, _levelGift->AnchoredPosition().y});
  }
  SelfSetActive(_operatingCenterBtn, level >= ActivityIconOpenLevel::ACTIVITY_CENTER);
  SelfSetActive(_carouselRoot, level >= ActivityIconOpenLevel::SCROLLOW_CENTER);
}

int HudGiftAndActivityView::CarouselPeriod() const {
  const auto row = Common_items::Get(kCarouselRow);
  // atoi gives 0 for text that is no number, so an empty value, "abc", "0" and "-3" all lead to
  // the default of 5, while "8" gives 8. A period of 0 would make the carousel turn without pause.
  const int seconds = row ? std::atoi(row->value.c_str()) : 0;
  return seconds > 0 ? seconds : kDefaultCarouselSeconds;
}

// One panel stays in place; several follow each other, each shown for one period.
void HudGiftAndActivityView::StartCarousel() {
  Handle<Node> current, next;
  const int count = static_cast<int>(carouselList.size());
  // The walk goes once round from where the last turn left off, though the turn moves the index.
  const int start = carouselIndex;
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    const Handle<Node>& panel = carouselList.at(index);
    // A turn that comes in the middle of a slide, from the biology timers, places every panel
    // anew: the slide left running would carry its panel over the one shown.
    if (panel) KillTweens(panel);
    const bool active = panel && panel->ActiveSelf();
    if (active && !current) {
      // The first active panel found counts as the one on show and is put in place directly, which
      // also finishes a slide that was cut short.
      current = panel;
      panel->SetAnchoredPosition({0, 0});
      carouselIndex = index;
      continue;
    }
    if (active && !next) {
      next = panel;
      carouselIndex = index;
    }
    // The next panel passes here as well: it is set down one width to the right, from where the
    // slide below brings it in.
    if (panel) panel->SetAnchoredPosition({panel->Size().x, 0});
  }
  if (PlayerLevel() >= ActivityIconOpenLevel::SCROLLOW_CENTER) {
    // Below the level the root is left alone, so an active panel cannot reveal the carousel early.
    SelfSetActive(_carouselRoot, static_cast<bool>(current));
  }
  if (next) {
    TweenAnchoredMove(current, {-current->Size().x, 0}, kSlideSeconds);
    TweenAnchoredMove(next, {0, 0}, kSlideSeconds);
    // Sent when this panel slides in, not when it is merely the one already in place.
    if (next->name == "GrowUpGift") DispatchEvent(LocalMessageType::GrowGiftHaveNewDataPopup);
  }
  // A turn may come early from the biology timers, so the pending timer is closed first; otherwise
  // two chains of turns would run side by side. An empty list starts no timer.
  Timer::CloseOneTimer(carouselTimerId);
  carouselTimerId = count == 0 ? 0
                               : Timer::OpenOneTimerWithSecond(
                                     static_cast<float>(CarouselPeriod()),
                                     {this, [this](const Payload&) { StartCarousel(); }});
}

void HudGiftAndActivityView::handleEvent(const EventObject& event) {
  BaseHud::handleEvent(event);
  using enum LocalMessageType;
  // Server replies are recognized by their own ids, so they are sorted out before the switch over
  // the local message types.
  if (OnReply(event)) return;
  switch (event.Type()) {
    case EVENT_ACCOUNT_LEVEL_UP:
      StartRoutine(HideOrShowSliderBtn(false, 0));
      StartRoutine(HideOrShowGiftSliderBtn(false, 0));
      break;
    case EVENT_ERA_LEVEL_UP:
      ShowLevelGiftCondition();
      break;
    case CC_ENTER_FARMSCENE:
      // SetIsShow refuses while a slide is playing, so the slides are ended first. If a row was
      // already flagged as out, the call changes nothing, and the next periodic refresh puts the
      // halted row in its place.
      KillTweens(_iconRoot);
      KillTweens(_gitIconRoot);
      SetIsShow(true);
      SetIsShowGift(true);
      break;
    case HideOrShowHudView:
      // The strip is moved away rather than switched off, so its own node stays active while it is
      // out of view.
      transform->SetLocalPosition(event.Data<bool>() ? Vec3(0) : UiHidePosition);
      break;
    case LimitActivityStateChange:
    case RegistActivityTimer:
      StartRoutine(HideOrShowSliderBtn(true, kRefreshDelay));
      OnDuplicateEvent(event);
      UpdateEntryButtons();
      break;
    case ACTIVITY_REMOVE:
      OnActivitiesChanged();
      break;
    case ActivityGiftPayResult:
    case RefreshIceGift:
    case RefreshIceGiftNew:
      StartRoutine(HideOrShowGiftSliderBtn(true, kRefreshDelay));
      break;
    case RefreshChampionMyRank:
      OnChampionRank();
      break;
    case RefreshHudGIftHeroBtnUI:
      SelfSetActive(_heroGiftBtn, false);
      break;
    case ElfTempleGetedMaxReward:
      // Places the row anew by its present width, without changing whether it is out.
      ChangedShowOrHide(_isShow, false);
      break;
    case RefreshGiftParentPos:
      // Also true when a parent hides the arrow. The row is then put in its outer place directly,
      // and _isShowGift keeps its value.
      if (_giftShowBtn && !_giftShowBtn->GetNode()->ActiveInTree()) {
        _gitIconRoot->SetLocalPosition(GetGiftTargetPos(true));
      }
      break;
    case TimeLimitDuplicateEndDeleteRankIcon:
    case RefreshAllDuplicateInfo:
    case PlayActivityUnlockAni:
      OnDuplicateEvent(event);
      break;
    case StartBiologyTimer:
    case CloseBiologyTimer:
      StartCarousel();
      break;
    default:
      OnEntryEvent(event);
      break;
  }
}

// True means the reply is dealt with and handleEvent stops there, so the entries do not see it.
bool HudGiftAndActivityView::OnReply(const EventObject& event) {
  if (event.Is(protos::GetSignWithSevenDayInfo_C::kId) ||
      event.Is(protos::TrySendRewardWithSign_C::kId)) {
    StartRoutine(HideOrShowSliderBtn(true, kRefreshDelay));
    return true;
  }
  if (event.Is(protos::GetAllActivity_C::kId)) {
    OnActivitiesChanged();
    return true;
  }
  if (event.Is(protos::GetIAPStorer_C::kId)) {
    StartRoutine(HideOrShowGiftSliderBtn(true, kRefreshDelay));
    return true;
  }
  return false;
}

void HudGiftAndActivityView::OnActivitiesChanged() {
  UpdateEntryButtons();
  PlayNormalUIBtnSound();
  // This sets the flag and may start a slide, but the routine below, with no delay, ends that
  // slide and places the row at once. It must come second, as it reads the flag.
  SetIsShowGift(true);
  StartRoutine(HideOrShowGiftSliderBtn(false, 0));
}

// The likes of the player's home win a gift that is shown at once. The gift is looked for in the
// visiting week's own standing: the other days' standings never carry its type, so asking them
// would never open the ranking.
void HudGiftAndActivityView::OnChampionRank() {
  const auto rank = Injected<IChampionImp>()->ChampionMyRankInfo(ActivityType::HomeLike);
  if (rank && rank->isHaveGift) OpenView("ActHomeLike");
}

void HudGiftAndActivityView::onClose() {
  // An exception is logged here and does not reach the caller, but it skips the steps after it, so
  // a new step that may throw belongs near the end.
  try {
    BaseHud::onClose();
    // Closed ahead of the icons, so that no turn of the carousel comes due once they are disposed.
    Timer::CloseOneTimer(carouselTimerId);
    carouselTimerId = 0;
    DisposeIcons();
    DisposeDuplicateIcons();
    DisposeIslandIcons();
    for (const Handle<Button>& button : {_showBtn, _hideBtn, _giftShowBtn, _giftHideBtn}) {
      SetOnClick(button, {});
    }
    UnbindEntryButtons();
    StopLoop();
    UnregisterEntryReds();
    UnregisterEntryActivities();
  } catch (const std::exception& e) {
    Log::Error(Format("{0}.onClose() e={1}", getName(), e.what()));
  }
}

// Disposes what the register methods stored and empties the lists, which lets the next opening
// start from nothing. An icon whose component no longer yields a contract is skipped.
void HudGiftAndActivityView::DisposeIcons() {
  for (const auto& hosted : _namedIcons) {
    if (auto* icon = hosted.Get()) icon->Dispose();
  }
  _namedIcons.clear();
  for (const auto& [key, hosted] : _allActivityIconViews) {
    if (auto* icon = hosted.Get()) icon->Dispose();
  }
  _allActivityIconViews.clear();
  for (const auto& hosted : _allGiftIconViews) {
    if (auto* icon = hosted.Get()) icon->Dispose();
  }
  _allGiftIconViews.clear();
}

}  // namespace thornvale
