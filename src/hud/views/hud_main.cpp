/*
 * Runs the top bar of the HUD: it finds the widgets, wires the buttons, fills the counters and
 * keeps them in step with the game's events. InitUI prepares the widgets, then onOpen binds events
 * and fills the counters, either from the user and currency data or from the StoryData snapshot
 * that an earlier onClose left in the container. While the bar is open, handleEvent hands events
 * to their handlers and then schedules a resync, and OnUpdate keeps the energy countdown going. At
 * the end, onClose undoes timers and subscriptions and stores the shown figures for the next
 * opening.
 */
#include "hud/views/hud_main.h"

#include "activities/operating/views/direction_gift_icon.h"

#include "account/head_icon_data_module.h"
#include "activities/operating/direction_gift.h"
#include "core/container.h"
#include "core/data_manager.h"
#include "devtools/is_gm.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "guide/analyse_data_module.h"
#include "guide/arrow_helper.h"
#include "hud/views/hud_layer_parts.h"
#include "instances/instance_data_module.h"
#include "net/signal_info.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "sdk/ads/main_ad_button.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AccountLevelUp.h"
#include "tables/AssetsUtil.h"
#include "tables/Guide2.h"
#include "ui/android_phone_info.h"
#include "ui/binders/hud_binders.h"
#include "ui/common/currency_blank.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_util.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kShopCoinPage = 1;
constexpr int kShopDiamondPage = 3;
constexpr int kSettingsUnlock = 105;
constexpr char kSettings[] = "SettingToggleView";
constexpr float kGuideOpenDelay = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kHiddenBarY = 300;
constexpr char kShopView[] = "ShopMallView";
constexpr char kCameraEffect[] = "CameraEffectView";
constexpr char kProsperityGuide[] = "fanrongdu01";

// A view counts as present when the AssetsUtil_Ui table has a row for it. Callers test this before
// they show a button or open a view that would otherwise lead nowhere.
bool IsShipped(const std::string& key) { return static_cast<bool>(AssetsUtil_Ui::Get(key)); }

// Can be null, so the callers here check it and fall back to zeros or skip their part.
Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

}  // namespace

void hud_main::InitUI() {
  FindWidgets();
  FindEnergyWidgets();
  // The top level is the id of the last row, so this holds as long as the table is in ascending
  // order of id; an empty table gives 0.
  _levelMaxValue = AccountLevelUp_Data::All().empty() ? 0 : AccountLevelUp_Data::All().back()->id;
  WireButtons();
  WireEnergyButtons();
  SelfSetActive(downloadBlock, false);
  levelupCheck();
  RegisterAdSignRedNode();
  CheckEntranceGifts();
  InitLeftExtend();
}

void hud_main::FindWidgets() {
  _diCtl = Find<CurrencyBlank>("Diamond");
  _coCtl = Find<CurrencyBlank>("Shop");
  _enCtl = Find<CurrencyBlank>("En");
  _satisfactionCtrl = Find<CurrencyBlank>("SatisfactionText");
  _satisfactionValueTex = Find<Text>("SatisfactionText/Text");
  _satisfactionLevelValueTex = Find<Text>("SatisfactionLevelValue");
  _satisfactionValueProgress = Find<Slider>("SatisfactionFill");
  _satisfactionStarRoot = Find("StarRoot");
  _satisfactionIcon = Find<Image>("SatisfactionIcon");
  _satisfactionNameText = Find<Text>("SatisfactionNameText");
  _levelText = Find<Text>("LevelValue");
  levelBtn = Find("Level");
  _expProgress = Find<Slider>("Exp");
  _exp = Find<Text>("Exp_Text");
  expImage = Find<Image>("expImage");
  expBgImage = Find("expBgImage");
  _headIcon = Find<Image>("HeadIcon");
  _headFrame = Find<Image>("rim");
  _headBtn = Find<Button>("yuan");
  _headRed = Find("IconRed");
  _populationText = Find<Text>("populationValue");
  _wifiStatusTran = Find("WifiStatus");
  _leftUp = Find("left_up");
  _rightUp = Find("right_up");
  downloadBlock = Find("right_up/Download/BkBlock");
  downloadProcessNum = Find<Text>("right_up/Download/BkBlock/DownloadProcessNum");
  downloadImageCD = Find<Image>("right_up/Download/BkBlock/DownloadImageCD");
  _battleBtn = Find("right_down/Grid Layout Group/ToBattleBtn");
  _adButton = MakeRef<MainAdButton>();
  const auto binder = RegBinder<ViewBinderhud_main>(transform);
  _prosperityBlock = binder->rtProsperity();
  _prosperityHit = binder->trHit();
  _prosperityText = binder->txtProsperity();
  SetOnClick(binder->btnProsperity(), {this, &hud_main::OnClickProsperity});
}

void hud_main::WireButtons() {
  OnClick("Level", {this, &hud_main::OnLevelTap});
  OnClick("expBgImage", {this, &hud_main::OnLevelDetailsTap});
  OnClick("right_up/Shop", {this, [this] { OpenShop(kShopCoinPage); }});
  OnClick("right_up/Diamond", {this, [this] { OpenShop(kShopDiamondPage); }});
  OnClick("right_up/Download/BkBlock", {this, &hud_main::OnDownloadTap});
  // The developer's test view is for developers only.
  const Handle<Button> test = OnClick("left_up/EmBtn", {this, &hud_main::OnTestTap});
  SelfSetActive(test->GetNode(), IsGM::Get());
}

// Triggers at most one offer, with coins before energy: when both are below their limits, only the
// coin offer comes, and energy is looked at only once coins have reached theirs.
void hud_main::CheckEntranceGifts() {
  const auto currencies = Game::DataCurrency();
  const auto gifts = Injected<DirectionGiftDataModule>();
  if (currencies->GetCurrencyNum(CurrencyType::Co) < CoMaxValue()) {
    gifts->TriggerDirectionGift(CurrencyType::Co, {});
  } else if (currencies->GetCurrencyNum(CurrencyType::Vi) < ViMaxValue()) {
    gifts->TriggerDirectionGift(CurrencyType::Vi, {});
  }
}

// These events are bound at each opening, while OnRegEvent holds a second set. A new event needs
// both an entry in one of these and a case in handleEvent to reach its handler.
void hud_main::BindHudEvents() {
  for (const EventId id : {LocalMessageType::EXPLORE_FINISHED,
                           LocalMessageType::EVENT_UPDATE_CURRENCY,
                           LocalMessageType::DirectionGiftTimerRefresh,
                           LocalMessageType::UPDATE_GOLD_PROPS_GIFT,
                           LocalMessageType::EVENT_UPDATE_CURRENCY_HUD,
                           LocalMessageType::EVENT_UPDATE_EXP,
                           LocalMessageType::EVENT_UPDATE_ACCOUNT,
                           LocalMessageType::CC_RefreshSatisfactionValue,
                           LocalMessageType::RefreshHudCurrencies,
                           LocalMessageType::RefreshCurCurrenciesNoAnim,
                           LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                           LocalMessageType::CC_SEND_AUTO_ADD_VI,
                           LocalMessageType::HideOrShowHudView,
                           LocalMessageType::CC_Refresh_HeadIcon,
                           LocalMessageType::BeforehandCurrencies,
                           LocalMessageType::RefreshDirectionIcon,
                           LocalMessageType::EVENT_PLAY_PARTICAL,
                           LocalMessageType::RefreshOperatingCenterUI,
                           LocalMessageType::EVENT_ADGIFT_RED_POINT,
                           LocalMessageType::EVENT_HEAD_FRAME_RED,
                           LocalMessageType::MultipleChangeRefreshHud_Main,
                           LocalMessageType::ForceSyncCurrenciesOnHudView}) {
    BindEvent(id);
  }
  BindEvent(LocalMessageType::OnTapUnLockTile, Sender(&WorldLockController::Instance()));
}

void hud_main::onOpen(const Payload& arg) {
  // An opening without an argument counts as not fresh and takes the snapshot if there is one.
  const bool fresh = arg.GetOr<bool>(false);
  BindHudEvents();
  storyDialogViewIsFinish = false;
  SelfSetActive(Find("MainAdView"), false);
  AddVimultipleOpenShow();
  AddVimultipleShow();

  Analyse_DataModule::SaveAnalyzeUIEnterCount(getName());
  SetOnClick(_headBtn, {this, &hud_main::OnHeadTap});
  // The head leads to the settings once the game has them; until then it is only a picture.
  SelfSetActive(_headBtn->GetNode(), IsShipped(kSettings));
  const auto user = Self();
  if (_prosperityText && user) _prosperityText->SetText(std::to_string(user->ProsperNum));

  const auto snapshot = Container::Current().Resolve<StoryData>();
  if (!snapshot || fresh) {
    ShowFresh();
  } else {
    ShowSnapshot(*snapshot);
  }
  if (_satisfactionValueTex) _satisfactionValueTex->SetText(std::to_string(_satisfactionValue));
  ApplyPendingDrops();
  // Must follow ShowFresh or ShowSnapshot and the pending drops, since the counters start from the
  // values these leave behind.
  InitCounters();
  RefreshPopulation();
  if (user) RefreshHead(*user);
  DispatchEventDelay(LocalMessageType::CC_GUIDE_HUD_MAIN_VIEW_Open, {}, {}, {}, kGuideOpenDelay);
  if (!IsGM::Get()) UnlockUtil::UpdateUnlock(true);

  // The timer belongs to the currency data and not to the view, so onClose has to take this
  // subscription off again.
  Game::DataCurrency()->VigorTimer().Subscribe({this, &hud_main::OnVigorTimer});
  OnOpenLeftExtend();
  RefreshSatisfactionStars();
  BindEvent(LocalMessageType::SignalChanged);
  BindEvent(LocalMessageType::CloseLimitTimePowerWindowView);
  RefreshHeadRed();
  UpdateProsperity(true);
  UpdateExpendDiscount();
  UpdateGoldProps();

  OpenCameraEffect();
  storyvideo_partUiisHiden();
  UpdateNewPresent();

  isPopupMultiple = true;
  RegTimerOneWithSecond(3,
                        {this, [](const Payload&) {
                           Game::Event().Dispatch(LocalMessageType::ViewCloseAddVimultipleHandShow);
                         }});
  RefreshIcon();
}

void hud_main::ShowFresh() {
  const auto user = Self();
  const auto currencies = Game::DataCurrency();
  // The level has to be set before the experience, as ExpValueChanged climbs the table from
  // _levelValue and would otherwise start from a stale level. ShowSnapshot keeps the same order.
  SetLevel(user ? user->ExpLevel : 0);
  SetSatisfactionLevelValue(user ? user->SatisfactionLevel : 0);
  SetEn(currencies->GetCurrencyNum(CurrencyType::Vi));
  SetCo(currencies->GetCurrencyNum(CurrencyType::Co));
  SetDi(currencies->GetCurrencyNum(CurrencyType::Di));
  ExpValueChanged(currencies->GetCurrencyNum(CurrencyType::Ex));
  SetProsperNum(currencies->GetCurrencyNum(CurrencyType::Prosperity));
  SetSatisfactionValue(currencies->GetCurrencyNum(CurrencyType::Satisfaction));
  // The figures were read from the balances themselves, so the cached drops are emptied before
  // onOpen calls ApplyPendingDrops.
  S_CACHE_DROP_CURRENCIES().clear();
}

void hud_main::ShowSnapshot(const StoryData& snapshot) {
  SetLevel(snapshot.Level);
  SetEn(snapshot.Vi);
  SetCo(snapshot.Coin);
  SetDi(snapshot.Di);
  ExpValueChanged(snapshot.Exp);
  SetProsperNum(snapshot.ProsperityValue);
  SetSatisfactionLevelValue(snapshot.SatisfactionLevel);
  SetSatisfactionValue(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Satisfaction));
  if (!snapshot.IsClearCache) return;
  // The flag works once. It is lowered on the instance that the container holds, so that a later
  // opening from the same snapshot keeps its drops; lowering it on a copy would leave it raised
  // there.
  const_cast<StoryData&>(snapshot).IsClearCache = false;
  S_CACHE_DROP_CURRENCIES().clear();
}

void hud_main::InitCounters() {
  _diCtl->Init(_diValue, 0, true);
  _coCtl->Init(_coValue, 0, true);
  _enCtl->Init(std::max(_enValue, 0), MaxVigor(), true);
}

// The effects of the weather are drawn over the island while the bar is up.
void hud_main::OpenCameraEffect() {
  if (IsShipped(kCameraEffect) && !Game::UI()->IsOpened(kCameraEffect)) OpenView(kCameraEffect);
}

void hud_main::OnRegEvent() {
  for (const EventId id :
       {LocalMessageType::EVENT_PROSPERITY_UPDATE, LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_DIAMOND,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_Farm,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_Factory,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_RankScore,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_Order,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_LevelRankScore,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_AdventureEnhancement,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_LevelEntrance,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_DayRewar,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_RewardBox,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_LevelStage,
        LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT_PhotoAlbumCardSet,
        LocalMessageType::NewPresentCoolDown, LocalMessageType::NewPresentCoolDownClose,
        LocalMessageType::UpdateRefreshHudCurrencies,
        LocalMessageType::ViewCloseAddVimultipleHandShow, LocalMessageType::StoryDialogViewClose}) {
    RegEvent(id);
  }
}

void hud_main::OnUpdate(float elapseSeconds, float) {
  _refreshInternal += elapseSeconds;
  // RefreshIcon reads whether a guide runs, so this polling lets the coin counter follow a guide's
  // start and end within about one interval.
  if (_refreshInternal >= RefreshInternal) {
    RefreshIcon();
    _refreshInternal = 0;
  }
  SetRechargeTimeValue(static_cast<int>(Game::DataCurrency()->GetRemainSecondInVigor()));
}

void hud_main::onClose() {
  BaseHudCurrency::onClose();
  Timer::CloseOneTimer(s_cacheTimer);
  Timer::CloseOneTimer(s_cacheTimer2);
  s_cacheTimer = s_cacheTimer2 = 0;
  BackKeyPanels::Release(std::exchange(_viTipsBackKey, 0));
  if (_handTween) _handTween->Kill();
  Game::UI()->CloseView(kCameraEffect);
  StopCoroutine(CoroutineManagerType::UpdateInputKey);
  SetOnClick(_headBtn, {});
  Game::DataCurrency()->VigorTimer().onChanged.RemoveAll(Owner(this));
  // The drops are applied before the snapshot is taken, so the next opening starts with them
  // counted in. The other way round, the snapshot would hold the older figures.
  ApplyPendingDrops();
  S_CacheBeforehandCurrencies().clear();
  RegisterSnapshot();
  OnCloseLeftExtend();
}

// Stores the figures as shown, which can differ from the balances while drops are still flying. A
// field added here also needs a line in ShowSnapshot before it is shown again.
void hud_main::RegisterSnapshot() {
  const auto snapshot = MakeRef<StoryData>();
  snapshot->Level = _levelValue;
  snapshot->Exp = _expValue;
  snapshot->Coin = _coValue;
  snapshot->Di = _diValue;
  snapshot->Vi = _enValue;
  snapshot->SatisfactionLevel = _satisfactionLevelValue;
  snapshot->SatisfactionValue = _satisfactionValue;
  snapshot->ProsperityValue = _prosperityValue;
  Container::Current().RegisterInstance(snapshot);
}

// No case returns early, so each event ends in ScheduleResync, even one without a case of its own,
// such as EXPLORE_FINISHED. A return inside the switch would skip that.
void hud_main::handleEvent(const EventObject& event) {
  BaseHudCurrency::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case OnTapUnLockTile:
      BumpBattleButton();
      break;
    case EVENT_UPDATE_CURRENCY_HUD:
      OnCurrencyChanges(event);
      break;
    case EVENT_UPDATE_EXP:
      // The event carries the gain and not the total: with 40 in the level and a gain of 15,
      // ExpValueChanged gets 55 and works out any level-up from there.
      ExpValueChanged(_expValue + event.Data<int>());
      break;
    case EVENT_UPDATE_ACCOUNT:
      OnAccountChanged(event);
      break;
    case CC_RefreshSatisfactionValue:
      if (Self()) {
        RefreshPopulation();
        RefreshSatisfactionStars();
      }
      break;
    case RefreshHudCurrencies:
      OnDropLanded(event);
      break;
    case RefreshCurCurrenciesNoAnim:
      OnCurrenciesNoAnim(event);
      break;
    // What the mine paid flew to its own counter, and no drop of it comes to the HUD's; nor does
    // one of a reward view closed unconfirmed.
    case ForceSyncCurrenciesOnHudView:
      Resync();
      FixLevel();
      break;
    case EVENT_ACCOUNT_LEVEL_UP:
      OnLevelUp();
      break;
    case CC_SEND_AUTO_ADD_VI:
      PlayEnIconAnimation(event.Data<int>());
      break;
    case HideOrShowHudView:
      SlideBar(event.Data<bool>());
      break;
    case CC_Refresh_HeadIcon:
      LoadSprite(_headIcon, event.Data<std::string>());
      break;
    case BeforehandCurrencies:
      OnBeforehand(event);
      break;
    case RefreshDirectionIcon:
      if (_directionGiftIcon) _directionGiftIcon->Refresh(true);
      break;
    case EVENT_PLAY_PARTICAL:
      if (_directionGiftIcon) _directionGiftIcon->PlayParticle();
      break;
    case RefreshOperatingCenterUI:
    case EVENT_ADGIFT_RED_POINT:
      RefreshViRedNode();
      break;
    case EVENT_HEAD_FRAME_RED:
      RefreshHeadRed();
      break;
    case MultipleChangeRefreshHud_Main:
      AddVimultipleShow();
      break;
    case SignalChanged:
      OnSignalChanged(event);
      break;
    case CloseLimitTimePowerWindowView:
      Game::UI()->CloseView("LimitTimePowerActivityWindowView");
      break;
    case EVENT_PROSPERITY_UPDATE:
      SetProsperNum(Game::Data().Get<ProsperityData>()->GetProsperityNum());
      // With false the call only reads the notice; true would send a new request on every update.
      UpdateProsperity(false);
      break;
    case NewPresentCoolDown:
      UpdateNewPresent();
      break;
    case NewPresentCoolDownClose:
      OnCoolDownHandler();
      break;
    case UpdateRefreshHudCurrencies:
      OnCurrencyTotals(event);
      break;
    case ViewCloseAddVimultipleHandShow:
      OnHandShowAsked();
      break;
    case StoryDialogViewClose:
      storyDialogViewIsFinish = true;
      break;
    case UPDATE_GOLD_PROPS_GIFT:
      UpdateGoldProps();
      break;
    default:
      // Covers the discount events as a range, which works only while their ids stay in one run
      // between these two. An id added outside it would not refresh the discounts, and an
      // unrelated one inside it would.
      if (event.Type() >= EVENT_UPDATE_EXPEND_DISCOUNT &&
          event.Type() <= EVENT_UPDATE_EXPEND_DISCOUNT_PhotoAlbumCardSet) {
        UpdateExpendDiscount();
      }
      break;
  }
  ScheduleResync();
}

void hud_main::OnAccountChanged(const EventObject& event) {
  // The payload may hold something other than a user, and then the head stays as it is. The
  // satisfaction level comes from the player's own profile in either case.
  if (const auto user = event.m_eventData.As<UserData>()) RefreshHead(*user);
  if (const auto user = Self()) SetSatisfactionLevelValue(user->SatisfactionLevel);
  const int energy = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi);
  // The limit goes first, so that Refresh sets the energy against the new limit and not the one
  // before.
  _enCtl->UpdateMaxValue(MaxVigor());
  _enCtl->Refresh(TakeBalance(CurrencyType::Vi, energy));
}

void hud_main::OnLevelUp() {
  levelupCheck();
  RefreshAdGiftData();
  ScheduleLevelFix();
  AddVimultipleOpenShow();
  AddVimultipleHandShow(true);
}

void hud_main::setEnActive(bool active) {
  if (_enCtl) SelfSetActive(_enCtl->GetNode(), active);
}

void hud_main::setBtnShow() {
  SelfSetActive(_leftUp, true);
  SelfSetActive(_rightUp, true);
}

void hud_main::CallUIFadeHide() {
  SelfSetActive(_leftUp, false);
  SelfSetActive(_rightUp, false);
}

// Only energy has a position to give here; every other type, and energy without its icon, gives
// the zero vector.
Vec3 hud_main::GetTargetPos(CurrencyType type) const {
  return type == CurrencyType::Vi && _viIcon ? _viIcon->Position() : Vec3(0);
}

// The bar is on a layer of its own, which is parked on its own.
Vec3 hud_main::GetTargetPosition(int binderId) {
  // The open view is looked up here, so the caller need not hold one. With no open HUD, or no node
  // for the id, the result is the zero vector, which looks the same as a real position at the
  // origin.
  const auto hud = FindOpenView<hud_main>();
  const Handle<Node> node = hud ? HudBinderNode(*hud, binderId) : Handle<Node>();
  if (!node) return Vec3(0);
  const auto ui = Game::UI();
  const Handle<Node> layer = ui->HudCurrencyNode();
  // Compared exactly and on x alone, so it works only if the layer is parked at precisely
  // UiHidePosition.x. While it is parked, the node's own position is off its usual place and has
  // to be translated before anything can aim at it.
  if (layer && layer->LocalPosition().x == UiHidePosition.x) {
    return ui->HudMovePosTranslate(node->Position());
  }
  return node->Position();
}

// The order of the names is the order of preference: the arrow goes to the first whose node exists
// and is active, and the rest are not looked at. False tells the caller that no arrow was placed.
bool hud_main::Handle_To_Node(const std::vector<std::string>& nodeNames,
                              const ArrowSetting& setting) {
  const Handle<Node> column = Find("left_extend");
  if (!column) return false;
  for (const std::string& name : nodeNames) {
    const Handle<Node> node = column->Find("Viewport/Content/" + name);
    if (!node || !node->ActiveSelf()) continue;
    ArrowHelper::Handle_To_UI_Only(node, setting, getName());
    return true;
  }
  return false;
}

// True means that the HUD's parts may show and be used, although the name of the call reads as the
// opposite: storyvideo_partUiisHiden passes it straight on as the visibility of the diamond and
// coin counters.
bool hud_main::StoryGateOpen() const { return IInstanceDataModule::StoryDuplicate_PartUIIsHiden(); }

void hud_main::storyvideo_partUiisHiden() {
  const bool open = StoryGateOpen();
  SelfSetActive(Find("right_up/Diamond"), open);
  SelfSetActive(Find("right_up/Shop"), open);
}

void hud_main::OpenShop(int page) {
  PlayNormalUIBtnSound();
  if (GuideRuns()) return;
  OpenView(kShopView, page);
}

void hud_main::RefreshIcon() {
  if (_coCtl) SelfSetActive(_coCtl->GetNode(), !GuideRuns() && StoryGateOpen());
}

void hud_main::OnSignalChanged(const EventObject& event) {
  const auto signal = event.Data<SignalInfo>();
  // Child 2 is shown while there is no connection; otherwise the signal strength is itself the
  // index of the child, so the order of the children has to match the values of the strength.
  const int level = signal.IsConnected ? static_cast<int>(signal.GetSignalStrength()) : 2;
  ActivityChildAndHideOtherHide(_wifiStatusTran, level);
}

void hud_main::BumpBattleButton() {
  if (!_battleBtn) return;
  TweenSequence(_battleBtn)
      ->Append(TweenScale(_battleBtn, 1.2f, kSlideSeconds))
      ->Append(TweenScale(_battleBtn, 1.f, kSlideSeconds));
}

void hud_main::SlideBar(bool show) {
  // A slide still running is stopped first, so that a quick hide and show does not leave two
  // tweens pulling the bar to 300 and to 0.
  KillTweens(transform);
  TweenLocalMoveY(transform, show ? 0 : kHiddenBarY, kSlideSeconds)
      ->SetEase(Ease::Linear)
      ->SetTarget(transform);
  FadeLeftColumn(show);
}

// The column of offers stands deeper than the bar's slide takes it, so it fades out with the bar
// rather than stay over a story scene.
void hud_main::FadeLeftColumn(bool show) {
  const Handle<Node> column = Find("left_extend");
  if (!column) return;
  const Handle<CanvasGroup> group = column->GetOrAdd<CanvasGroup>();
  // Set at once and not at the end of the fade, so a column that is fading out takes no more
  // clicks.
  group->blocksRaycasts = show;
  KillTweens(column);
  TweenFade(group, show ? 1.f : 0.f, kSlideSeconds)->SetEase(Ease::Linear)->SetTarget(column);
}

void hud_main::OnDownloadTap() {
  PlayNormalUIBtnSound();
  if (!GuideRuns()) OpenView("DownloadView");
}

void hud_main::OnTestTap() {
  PlayNormalUIBtnSound();
  if (IsGM::Get()) OpenView("TestView");
}

void hud_main::ShowAward(const std::vector<AssetsEntry>& rewards) {
  OpenView("RewardView", RewardModule(rewards, Callback<>(), true));
}

// Satisfaction, people, prosperity and the head.

int hud_main::GetSatisfactionSumValue() {
  const auto row = AccountLevelUp_Satisfaction::Get(_satisfactionLevelValue);
  // The span is never below 1, so the division below is valid at level 0, for a level without a
  // row and for a threshold of 0. With a value of 5 and a threshold of 20 the bar stands at 0.25.
  const int span = _satisfactionLevelValue == 0 || !row ? 1 : std::max(row->ExpToNextLevel, 1);
  if (_satisfactionValueProgress) {
    _satisfactionValueProgress->SetValue(static_cast<float>(_satisfactionValue) / span);
  }
  int sum = 0;
  for (const auto& level : AccountLevelUp_Satisfaction::All()) {
    // Adds up the thresholds of the levels below the current one. If these are level 1 with 10 and
    // level 2 with 20, level 3 gives 30.
    if (level->id < _satisfactionLevelValue) sum += level->ExpToNextLevel;
  }
  return sum;
}

// Climbs as many levels as the value pays for and leaves the remainder in the caller's variable.
// With 10 for level 1, 20 for level 2 and level 3 as the last, a value of 35 at level 1 ends at
// level 3 with 5 left.
void hud_main::DoSatisfactionLevelUp(int& value) {
  for (auto row = AccountLevelUp_Satisfaction::Get(_satisfactionLevelValue); row;
       row = AccountLevelUp_Satisfaction::Get(_satisfactionLevelValue)) {
    if (!AccountLevelUp_Satisfaction::Get(_satisfactionLevelValue + 1) ||
        value < row->ExpToNextLevel) {
      return;
    }
    value -= row->ExpToNextLevel;
    ++_satisfactionLevelValue;
  }
}

void hud_main::RefreshSatisfactionStars() {
  const auto star = Injected<IUserDataModule>()->GetSatisfactionStar(0);
  if (const auto row = AccountLevelUp_Satisfaction::Get(_satisfactionLevelValue)) {
    LoadSprite(_satisfactionIcon, row->levelIcon);
  }
  if (!_satisfactionStarRoot) return;
  const auto& stars = _satisfactionStarRoot->Children();
  for (int i = star.count; i < std::ssize(stars); ++i) stars[i]->SetActive(false);
  ArcArrangeChild(_satisfactionStarRoot, 0, 20, 37);
}

void hud_main::RefreshPopulation() {
  if (const auto user = Self(); user && _populationText) {
    _populationText->SetText(std::to_string(user->SatisfactionTotalValue));
  }
}

void hud_main::UpdateProsperity(bool request) {
  // Without its view the score would lead nowhere.
  const bool shows = Injected<IInstanceDataModule>()->ExistMajorCity() &&
                     !DataManager::IsLocalMode() && IsShipped("ProsperityView");
  SelfSetActive(_prosperityBlock, shows);
  if (!shows) return;
  // Hidden first in either case, so the mark shows only when a call without a request finds a
  // notice.
  SelfSetActive(_prosperityHit, false);
  const auto prosperity = Game::Data().Get<ProsperityData>();
  if (request) {
    prosperity->ReqAll();
  } else if (prosperity->HasRedNotice()) {
    SelfSetActive(_prosperityHit, true);
  }
}

void hud_main::OnClickProsperity() {
  const auto guide = Game::Guide();
  const auto running = guide->GetCurRunningGuideData();
  // The view opens once the guide is done or while it is the one running; refusing the second
  // would block a tap made during the guide itself.
  const bool guided = guide->CheckGuideIsCompleted(std::string(kProsperityGuide)) ||
                      (running && running->Group == kProsperityGuide);
  if (guided && Game::Data().Get<ProsperityData>()->IsUnlocked()) {
    OpenView("ProsperityView");
  } else {
    ToastTip::CreateTip(Game::Localize("Tip_Prosperity"), {},
                        "Prefab/UI/_Common/Tips/ToastTipAddTime");
  }
}

void hud_main::RefreshHead(const UserData& user) {
  if (const auto icon = AccountHeadIcon_event::Get(user.Icon))
    LoadSprite(_headIcon, icon->ImageUrl);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(user.IconBg)) {
    LoadSprite(_headFrame, frame->Image);
  }
}

void hud_main::RefreshHeadRed() {
  // Either kind of news raises the mark, but not behind a closed story gate, where OnHeadTap gives
  // only a tip.
  SelfSetActive(_headRed, StoryGateOpen() && (Injected<FrameIconDataModule>()->HasRed() ||
                                              Injected<HeadIconDataModule>()->HasRed()));
}

void hud_main::OnHeadTap() {
  PlayNormalUIBtnSound();
  if (GuideRuns()) return;
  if (!StoryGateOpen()) return Tip::T(Game::Localize("storyDuplicate_tip"));
  // The settings open from the callback, so whether they open rests with UnlockUtil and its check
  // of id 105.
  UnlockUtil::TryTriggerByUnlockID(kSettingsUnlock, {this, [] { OpenView(kSettings); }}, "0");
}

}  // namespace thornvale
