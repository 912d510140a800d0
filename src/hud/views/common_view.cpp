/*
 * Drives the HUD layer with its corner groups, the sliding tray, the badges and the entrance to
 * the islands. InitUI finds the nodes and records where the groups and the tray stand; onOpen then
 * sets up the hosted icons, wires the buttons, registers the red dots and chooses the buttons for
 * the present island. Events refresh single parts afterwards, while OnUpdate watches the entrance
 * until its lock is lifted. That lock is settled through mHasFinishDuplicateGuide and
 * mShowDuplicateUnlockTime, which several methods share. The position helpers near the end work on
 * the layer that is open at the time.
 */
#include "hud/views/common_view.h"

#include "account/mail/mail_data_module.h"
#include "activities/genie_wish/views/genie_wish_icon.h"
#include "activities/limit_time_activity.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/shop_mall/privilege_cards.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/constants/c_const.h"
#include "core/constants/const_string.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "devtools/is_gm.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/device/preferences.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/jounery_photos_module.h"
#include "hud/hud_layer_buttons.h"
#include "hud/jump_targets.h"
#include "hud/strip/icon_view.h"
#include "instances/instance_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Guide2.h"
#include "tables/PhotoCard.h"
#include "tasks/main_task_module.h"
#include "ui/built_views.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "world/regions/unlock_manager.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

using UnlockID = UnlockConst::UnlockID;

// Names the layer both in the click reports and to the arrow helper.
constexpr char kKey[] = "CommonView";
constexpr char kHelloItem[] = "Prefab/HotUpdateTest/HotUpdateHelloWorld";
constexpr char kUnlockClip[] = "islandopen";
constexpr int kInstanceGuide = 11;
constexpr int kInstanceTask = 50020008;
constexpr int64_t kAnimationMs = 6000;
constexpr int64_t kTaskFallbackMs = 5000;
constexpr float kClipDelay = 1;
constexpr float kClipEnd = 2.2f;
constexpr float kTraySeconds = 0.5f;
constexpr float kTrayGap = 58;
constexpr float kSlideSeconds = 0.3f;
constexpr float kDropOffset = -300;
constexpr float kRiseOffset = 500;
constexpr const char* kHostedIcons[] = {"TimeLimitBtn", "OnlineReward", "GenieWishBtn_0"};

const char* const kLeveupRed = "Main.Common.Leveup";
const char* const kMonthCardRed = "Main.MonthCard.RedNum";
const char* const kGoldMonthCardRed = "Main.GoldMonthCard.RedNum";
const char* const kWareHouseCardRed = "Main.WareHouseFreeDom.Center";
const char* const kSubscriptionRed = "Main.Common.SubscriptionMonthCard";

RedManager& Reds() { return RedManager::Instance(); }
Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

void Click(const std::string& button) { Game::Sdk()->ViewButtonClick(kKey, button, ""); }

void QueueView(const std::string& key, const std::string& tag = {}) {
  ShowUIFormChunkSetting step(key);
  step.Tagged(tag);
  Game::Sequence()->Insert(step);
}

// A card that the player holds counts its gift of the day; one that the player lacks counts until
// its offer has been seen.
int CardRed(PrivilegeCard card, const char* seenKey) {
  if (PrivilegeCards::HasMonthCard(card)) return PrivilegeCards::IsCanGet(card) ? 1 : 0;
  return Game::Storage()->UserLoad<bool>(seenKey, false) ? 0 : 1;
}

Ref<CommonView> OpenLayer() { return FindOpenView<CommonView>(); }

}  // namespace

void CommonView::InitUI() {
  SelfSetActive(Find("GenieWishBtn_0"), true);
  for (const char* hidden : {"GenieWishBtn", "CurrencyToScoreBtn", "ScrapsIconBtn"}) {
    SelfSetActive(Find(hidden), false);
  }
  _upRoot = Find("Up");
  _leftDownRoot = Find("LeftDown");
  _rightDownRoot = Find("RightDown");
  _duplicateShowBtn = Find<Button>("DuplicateShowBtn");
  mDuplicateShowBtn_Dark = Find("DuplicateShowBtn_dark");
  mDuplicateShowBtn_Txt = Find("DuplicateShowBtnTxt");
  mDuplicateShowBtn_lock = Find("DuplicateShowBtn_lock");
  mDuplicateShowBtn_FX = Find("FX");
  _mailBtn = Find<Button>("MailBtn");
  _changedModeBtn = Find<Button>("ChangedModeBtn");
  _bindRedTip = Find("RedTip");
  _wareHouseBtn = Find<Button>("WareHouseBtn");
  _petsBtn = Find<Button>("PetsBtn");
  _gauge.Find(*this);
  _emptyTran = Find("Empty");
  _showIcon = Find<Button>("ButtonRight");
  _hideIcon = Find<Button>("ButtonLeft");
  _leftRed = Find("LeftRed");
  _messageBtn = Find<Button>("OtherFarmIcon");
  _photoBtn = Find<Button>("PhotoBtn");
  _photo.Find(*this);
  _treasureBtn = Find<Button>("TreasureBtn");
  _worldMapBtn = Find<Button>("WorldMapBtn");
  _settingsBtn = Find<Button>("Up/Mask/Empty/GmBtn");
  _cacheHidePosition.clear();
  // Records each group's two resting places for SlideHud. The lower groups hide 300 below and the
  // upper one 500 above: a lower group shown at y = 40 hides at y = -260. This must happen while
  // the groups stand in their shown places.
  for (const auto& [group, offset] : {std::pair{_rightDownRoot, kDropOffset},
                                      {_upRoot, kRiseOffset},
                                      {_leftDownRoot, kDropOffset}}) {
    if (!group) continue;
    const Vec3 shown = group->LocalPosition();
    _cacheHidePosition.push_back({group, shown, shown + Vec3(0, offset, 0)});
  }
  // The closed place of the tray, from which TrayTarget measures, so it has to be read before the
  // tray is first moved.
  if (_emptyTran) _cacheOriginSliderPosition = Vec2(_emptyTran->LocalPosition());
}

void CommonView::onOpen(const Payload&) {
  _isShow = true;
  PlaceHelloItem();
  InitializeHostedIcons();
  CheckDuplicateUnlocked();
  if (_mailBtn && IsViewBuilt("MailView")) {
    UnlockUtil::BindUnlockNode(UnlockID::Mail, _mailBtn->GetNode(), {}, {}, true);
  }
  // Comes after the mail button is bound, so that the update covers it, and before LayOutByIsland,
  // which thus has the last word on the buttons it shows or hides.
  UnlockUtil::UpdateUnlock(true);
  WireButtons();
  RefreshMailBadge({0, 0});
  RegisterRedDots();
  SetFaceBookRedState();
  _gauge.Update();
  Reds().Refresh(kWareHouseCardRed, "");
  LayOutByIsland();
  BindEvent(LocalMessageType::HideOrShowHudView);
  BindEvent(LocalMessageType::RedNodeNotify);
  BindEvent(LocalMessageType::PlayDuplicateUnlockAni);
  // The tray starts closed, placed without a tween, and the flag is set by hand to agree with it.
  _isShowSlider = false;
  ChangedShowOrHideGift(false, false);
  SelfSetActive(_messageBtn ? _messageBtn->GetNode() : Handle<Node>(), false);
  SelfSetActive(_upRoot, IInstanceDataModule::StoryDuplicate_PartUIIsHiden());
  refreshPhotoCardIcon();
  refreshTreasureIcon();
  SelfSetActive(_worldMapBtn ? _worldMapBtn->GetNode() : Handle<Node>(),
                IsViewBuilt("WorldMapView"));
  // Away from the main island the entrance's lock no longer applies. The guide is saved as well as
  // the flag set, because CheckDuplicateUnlocked asks for the guide when the player stands exactly
  // at the unlock level.
  if (Injected<IInstanceDataModule>()->InstanceId() != kMainIsland) {
    mHasFinishDuplicateGuide = true;
    Game::Guide()->SaveGuide(kInstanceGuide);
    HideLockDecorations();
  }
}

// The greeting of a hot update, when the update brings one.
void CommonView::PlaceHelloItem() {
  if (Injected<IResourcesService>()->Exists(kHelloItem)) AddItem(kHelloItem, transform, true);
}

// An icon of a feature that the game lacks is simply not there; the others are still set up.
void CommonView::InitializeHostedIcons() {
  _hostedIcons.clear();
  for (const char* name : kHostedIcons) {
    Handle<Component> component;
    IActivityIconView* icon = ContractOf<IActivityIconView>(Find(name), component);
    if (!icon) continue;
    icon->Initialize(*this);
    // The component's handle is kept rather than the contract's bare pointer, so that
    // DisposeHostedIcons can test whether the icon is still there.
    _hostedIcons.push_back(component);
  }
}

void CommonView::DisposeHostedIcons() {
  for (const Handle<Component>& component : _hostedIcons) {
    if (auto* icon = component ? dynamic_cast<IActivityIconView*>(component.get()) : nullptr) {
      icon->Dispose();
    }
  }
  _hostedIcons.clear();
}

void CommonView::CheckDuplicateUnlocked() {
  const auto user = Self();
  if (!user) return;
  // With an unlock level of 5, a player of level 6 passes outright, one of level 5 passes only
  // with the guide completed, and one of level 4 stays locked. The method only lifts the lock and
  // never puts it back, so it may be called at any time.
  const int level = UnlockManager::Instance().GetLevelUnlock(UnlockID::Duplicate);
  if (user->Level > level ||
      (user->Level == level && Game::Guide()->CheckGuideIsCompleted(kInstanceGuide))) {
    HideLockDecorations();
    mHasFinishDuplicateGuide = true;
  }
}

void CommonView::HideLockDecorations() {
  for (const Handle<Node>& decoration : {mDuplicateShowBtn_Txt, mDuplicateShowBtn_Dark,
                                         mDuplicateShowBtn_lock, mDuplicateShowBtn_FX}) {
    SelfSetActive(decoration, false);
  }
}

void CommonView::WireButtons() {
  SetOnClick(_duplicateShowBtn, {this, &CommonView::OnDuplicateShowBtnClick});
  SetOnClick(_mailBtn, {this, &CommonView::OnMailTap});
  SetOnClick(_changedModeBtn, {this, &CommonView::OnEditTap});
  SetOnClick(_settingsBtn, {this, &CommonView::OnSettingsTap});
  SetOnClick(_wareHouseBtn, {this, &CommonView::OnWareHouseTap});
  SetOnClick(_petsBtn, {this, &CommonView::OnPetsTap});
  SetOnClick(_showIcon, {this, [this] {
                           PlayNormalUIBtnSound();
                           SetIsShowSlider(true);
                         }});
  SetOnClick(_hideIcon, {this, [this] {
                           PlayNormalUIBtnSound();
                           SetIsShowSlider(false);
                         }});
  SetOnClick(_messageBtn, {this, [] { QueueView("OtherFarmMessageView"); }});
  SetOnClick(_photoBtn, {this, [] {
                           Click("JouneryPhoto_相册");
                           thornvale::OpenView("JouneryPhotosMainView");
                         }});
  SetOnClick(_treasureBtn, {this, [] { thornvale::OpenView("TreasureGiftView"); }});
  SetOnClick(_worldMapBtn, {this, [] { thornvale::OpenView("WorldMapView"); }});
}

// Names the same twelve buttons as WireButtons; a button added there belongs here too.
void CommonView::UnwireButtons() {
  for (const Handle<Button>& button :
       {_duplicateShowBtn, _mailBtn, _changedModeBtn, _settingsBtn, _wareHouseBtn, _petsBtn,
        _showIcon, _hideIcon, _messageBtn, _photoBtn, _treasureBtn, _worldMapBtn}) {
    SetOnClick(button, {});
  }
}

void CommonView::RefreshMailBadge(Vec2 offset) {
  // The real count is kept for RefreshLeftRed, while the button's badge is given only 0 or 1:
  // seven new mails still count as 1. The count is updated even without a mail button, because the
  // tray's dot depends on it.
  _mailRedNumber = Injected<IMailDataModule>()->GetNewMailCount();
  if (_mailBtn) {
    RedUtil::SetRedNum(_mailBtn->GetNode(), _mailRedNumber > 0 ? 1 : 0, offset.x, offset.y, 1,
                       true);
  }
  RefreshLeftRed();
}

// Until the account is bound, the tray shows a hint to bind it.
void CommonView::SetFaceBookRedState() {
  // Read this flag by its use, not its name: true means that the account is bound and the hint
  // stays away. Once true it is not asked for again. Without a loaded user it stays false, so the
  // hint can show.
  if (!CConst::IsShowFaceBookBindView()) {
    const auto user = Self();
    CConst::IsShowFaceBookBindView() = user && user->IsBindAccount();
  }
  ShowBindHint();
}

// The hint to bind the account sits in the tray of the settings, where the binding is done.
void CommonView::ShowBindHint() {
  SelfSetActive(_bindRedTip, !CConst::IsShowFaceBookBindView() && IsViewBuilt("SettingView"));
  RefreshLeftRed();
}

void CommonView::RefreshLeftRed() {
  // The dot gathers two reasons, new mail and the hint to bind, so whatever changes either of them
  // must end with this call.
  SelfSetActive(_leftRed, _mailRedNumber > 0 ||
                              (!CConst::IsShowFaceBookBindView() && IsViewBuilt("SettingView")));
}

void CommonView::RegisterRedDots() {
  // The registered function counts and the callback set below paints the result on the heroes'
  // button. A Refresh of the same path, as after ITEM_CHANGED, asks for the count anew, so the
  // path must be identical in all three places.
  RegistRed(kLeveupRed, {this, [](const std::string&) {
                           return Injected<ICharacterDataModule>()->ShowRedType();
                         }});
  Reds().SetRedCallBack(kLeveupRed, {this, [this](const RedNode& node) {
                                       if (_petsBtn) {
                                         SelfSetActive(_petsBtn->GetNode()->Find("Red_Node__/2"),
                                                       node.pointNum > 0);
                                       }
                                     }});
  RegistRed(kMonthCardRed, {this, [](const std::string&) {
                              return CardRed(PrivilegeCard::MonthCard, "UI_MonthCardRed");
                            }});
  RegistRed(kGoldMonthCardRed, {this, [](const std::string&) {
                                  return CardRed(PrivilegeCard::GoldMonthCard,
                                                 "UI_GoldMonthCardRed");
                                }});
  RegistRed(kWareHouseCardRed, {this, [](const std::string&) {
                                  return Injected<WareHouseFreeDomDataModule>()->HaveRed(0) ? 1 : 0;
                                }});
  RegistRed(kSubscriptionRed,
            {this, [](const std::string&) {
               return PrivilegeCards::IsCanGet(PrivilegeCard::SubscriptionMonthCard) ? 1 : 0;
             }});
  Reds().Refresh(kWareHouseCardRed, "");
}

// Away from home the warehouse and the heroes stand here; at home, edit mode.
void CommonView::LayOutByIsland() {
  const bool home = Injected<IInstanceDataModule>()->ExistMajorCity();
  const bool gm = IsGM::Get();
  // A button needs both its own condition and a built view behind it. The developer switch can
  // stand in for an unlock, but not for a missing view.
  const auto show = [](const Handle<Button>& button, bool shown, const char* key) {
    if (button) SelfSetActive(button->GetNode(), shown && IsViewBuilt(key));
  };
  show(_wareHouseBtn, !home && (gm || UnlockUtil::IsOpen(UnlockID::WareHouse)), "WareHouseView");
  show(_petsBtn, !home && (gm || UnlockUtil::IsOpen(UnlockID::Evolution)), "RoleListView");
  // At home the edit button waits for its unlock; elsewhere it appears only under the developer
  // switch.
  show(_changedModeBtn, home ? UnlockUtil::IsOpen(UnlockID::Edit) : gm, "dialog_edit");
  show(_duplicateShowBtn, true, "InstanceEntryView");
  show(_mailBtn, true, "MailView");
  const bool settings = IsViewBuilt("SettingView");
  if (_settingsBtn) SelfSetActive(_settingsBtn->GetNode(), settings);
  // Only hides. When the settings exist, ChangedShowOrHideGift decides which of the two arrows is
  // seen; when they do not, it leaves both alone and this hiding lasts.
  for (const Handle<Button>& tray : {_showIcon, _hideIcon}) {
    if (tray && !settings) SelfSetActive(tray->GetNode(), false);
  }
  // Reads the state that the warehouse button was given above, so it must stay after that line: a
  // gauge without its button is hidden.
  if (!_wareHouseBtn || !_wareHouseBtn->GetNode()->ActiveSelf()) SelfSetActive(_gauge.root, false);
  // The features' buttons serve the islands here; at home the feature buttons' layer holds them.
  _hosted.LayOutByIsland(*this, home, gm);
}

void CommonView::OnDuplicateShowBtnClick() {
  // A locked entrance answers with a message alone, before the sound and the click report.
  if (UnlockUtil::CheckUnlockStatusByID(UnlockID::Duplicate) == UnlockConst::State::Lock) {
    return Tip::T(Game::Localize("jiesuo_piaozi_1"));
  }
  PlayNormalUIBtnSound();
  Click("OnDuplicateShowBtnClick_副本入口");
  UnlockUtil::TryTriggerByUnlockID(UnlockID::Duplicate,
                                   {this,
                                    [] {
                                      const auto activities = Injected<ILimitTimeActivityImp>();
                                      // A preselected island is used once. It is passed to the
                                      // view as an argument and then reset to 0, so that the next
                                      // tap opens the plain entry view.
                                      const int selected = activities->CurrentSelectInstanceId();
                                      if (selected == 0)
                                        return void(thornvale::OpenView("InstanceEntryView"));
                                      thornvale::OpenView("InstanceEntryView", selected);
                                      activities->CurrentSelectInstanceId() = 0;
                                    }},
                                   "0");
}

void CommonView::OnMailTap() {
  // Mail stays shut while a guide runs, so that a tap cannot lead the player out of it.
  if (GuideRuns()) return;
  PlayNormalUIBtnSound();
  thornvale::OpenView("MailView");
}

void CommonView::OnEditTap() {
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(UnlockID::Edit,
                                   {this,
                                    [this] {
                                      // The mark of a new feature goes at the first use that gets
                                      // through the unlock check, and the use is stored with the
                                      // user's data.
                                      if (_changedModeBtn) {
                                        SelfSetActive(_changedModeBtn->GetNode()->Find("_newFlag"),
                                                      false);
                                      }
                                      Game::Storage()->UserSave(StorageTag::isOpenEditor, true);
                                      thornvale::OpenView("dialog_edit");
                                    }},
                                   "0");
}

void CommonView::OnSettingsTap() {
  PlayNormalUIBtnSound();
  const auto running = Game::Guide()->GetCurRunningGuideData();
  // A running guide blocks the settings too, except for the one group named here.
  if (!GuideRuns() || (running && running->Group == "bangdingzhanghao")) {
    thornvale::OpenView("SettingView");
  }
}

void CommonView::OnWareHouseTap() {
  Click("WareHouseBtn_仓库");
  PlayNormalUIBtnSound();
  UnlockUtil::TryTriggerByUnlockID(
      UnlockID::WareHouse,
      {this, [] { QueueView("WareHouseView", "Show ware house Level Up view"); }}, "0");
}

void CommonView::OnPetsTap() {
  Click("petsBtn_精灵");
  Reds().Refresh(kLeveupRed);
  PlayNormalUIBtnSound();
  thornvale::OpenView("RoleListView");
}

void CommonView::refreshPhotoCardIcon() { _photo.Refresh(!Utility::IsMajorCityScene()); }

void CommonView::refreshTreasureIcon() {
  if (!_treasureBtn) return;
  SelfSetActive(_treasureBtn->GetNode(), !Utility::IsMajorCityScene() &&
                                             Game::DataItem()->HasAlreadyOwnTreasure() &&
                                             IsViewBuilt("TreasureGiftView"));
}

// The era that opens the islands lifts the lock as an opening would, so that the button of
// islands already open does not read as locked until the game is started again.
void CommonView::refreshDuplicate() { CheckDuplicateUnlocked(); }

// The way to the islands opens with its clip, while the screen takes no touch.
void CommonView::ShowUnclockAni() {
  // A completed guide means that the way is already open, so a repeated event does not play the
  // clip again.
  if (Game::Guide()->CheckGuideIsCompleted(kInstanceGuide)) return;
  // The stamp tells IsPlayingAnimation and RefreshDuplicateText that the opening has begun; 0
  // stands for not begun.
  mShowDuplicateUnlockTime = TimeUtil::GetServerSeconds();
  // Saved before the clip rather than after it, so that a second event arriving during the clip is
  // turned away by the test above.
  Game::Guide()->SaveGuide(kInstanceGuide);
  DelayedCall(kClipDelay,
              {this, [this] {
                 if (const auto clip = _duplicateShowBtn
                                           ? _duplicateShowBtn->GetNode()->Get<Animator>()
                                           : Handle<Animator>()) {
                   clip->Play(kUnlockClip);
                 }
                 Injected<IGestureService>()->LockScreen(LockType::All);
               }});
  // Gives back the touch lock that the call above takes. With delays of 1 and 2.2 the screen is
  // locked for 1.2 in between; if either delay is changed, this one must stay the later, or the
  // lock would be taken after its release.
  DelayedCall(kClipEnd, {this, [this] {
                           HideLockDecorations();
                           mHasFinishDuplicateGuide = true;
                           Injected<IGestureService>()->UnlockScreen(LockType::All);
                         }});
}

bool CommonView::IsPlayingAnimation() const {
  // The finished flag outranks both the stamp and the clip. Without a finished flag or a recent
  // stamp, the animator decides, and a missing button or clip counts as not playing.
  if (mHasFinishDuplicateGuide) return false;
  if (mShowDuplicateUnlockTime != 0 &&
      TimeUtil::GetServerSeconds() - mShowDuplicateUnlockTime < kAnimationMs) {
    return true;
  }
  const auto clip =
      _duplicateShowBtn ? _duplicateShowBtn->GetNode()->Get<Animator>() : Handle<Animator>();
  const auto playing = clip ? clip->Current() : nullptr;
  return playing && !playing->IsComplete();
}

void CommonView::OnUpdate(float, float) {
  // The methods below use the button without testing it, so this test has to stay in front of
  // them.
  if (_duplicateShowBtn) UpdateDuplicateEntrance();
}

void CommonView::UpdateDuplicateEntrance() {
  const bool active = _duplicateShowBtn->GetNode()->ActiveSelf();
  // Compares with the state of the last update, so that the corner group is anchored anew only
  // when the button appears or disappears, not at every update.
  if (active != _duplicateShowBtn_activeSelf) {
    _duplicateShowBtn_activeSelf = active;
    if (active && _leftDownRoot) {
      _leftDownRoot->SetAnchorMin({0, 0});
    } else if (_leftDownRoot) {
      Game::UI()->CalibrationTransform(_leftDownRoot);
    }
  }
  // The text and the lock are looked at on every tenth update. The counter is reset to 0 and
  // raised to 1 below, skips while it goes from 1 to 9, and runs again at 10. Once the lock is
  // settled the work stops for good.
  if (mUpdateInterval % 10 == 0 && !mHasFinishDuplicateGuide) {
    mUpdateInterval = 0;
    RefreshDuplicateText();
  }
  ++mUpdateInterval;
}

void CommonView::RefreshDuplicateText() {
  if (mDuplicateShowBtn_Txt && mDuplicateShowBtn_Txt->ActiveSelf()) {
    const auto user = Self();
    const int level = user ? user->Level : 0;
    if (const auto text = mDuplicateShowBtn_Txt->Get<Text>()) {
      // A user not yet loaded counts as level 0. Levels 0 and 1 read a text that names the next
      // level, so level 1 gets the number 2; from level 2 on the text takes no number.
      text->SetText(level < 2 ? Game::Localize("jiesuo_piaozi_2", level + 1)
                              : Game::Localize("jiesuo_piaozi_btn"));
    }
  }
  // The difference means something only when the stamp is set. With a stamp of 0 it would be the
  // whole server clock, which is why both branches below also test for that.
  const int64_t since = TimeUtil::GetServerSeconds() - mShowDuplicateUnlockTime;
  if (mShowDuplicateUnlockTime != 0 && since > kAnimationMs) {
    HideLockDecorations();
    mHasFinishDuplicateGuide = true;
    if (const auto clip = _duplicateShowBtn->GetNode()->Get<Animator>()) clip->Play(kUnlockClip, 1);
    return;
  }
  // A completed task lets the lock go at the lower limit, 5000 instead of 6000. Here the
  // decorations are hidden without touching the clip.
  const auto task = Injected<IMainTaskModule>()->GetTaskStatus(kInstanceTask);
  if (task == MainTaskStatus::Completed && mShowDuplicateUnlockTime != 0 &&
      since > kTaskFallbackMs) {
    HideLockDecorations();
    mHasFinishDuplicateGuide = true;
  }
}

Vec3 CommonView::TrayTarget(bool open) {
  float x = _cacheOriginSliderPosition.x;
  if (open && _emptyTran) {
    // The width depends on which icons are showing, so the layout is rebuilt before it is
    // measured. With a closed x of -400 and a width of 300, the open tray stands at -400 + 300 +
    // 58 = -42. The closed target needs no measuring.
    RebuildLayout(_emptyTran);
    x += _emptyTran->Size().x + kTrayGap;
  }
  return {x, _cacheOriginSliderPosition.y, 0};
}

void CommonView::ChangedShowOrHideGift(bool isShow, bool isTween, Callback<> callBack) {
  // The arrows change at once, before the tray has arrived.
  if (IsViewBuilt("SettingView")) {
    SelfSetActive(_showIcon ? _showIcon->GetNode() : Handle<Node>(), !isShow);
    SelfSetActive(_hideIcon ? _hideIcon->GetNode() : Handle<Node>(), isShow);
  }
  // Without a tray there is nothing to move, and callBack is not called.
  if (!_emptyTran) return;
  // Stops a movement still under way, or it would go on pulling the tray away from the new target.
  // The tween below names the tray as its target so that this call can find it.
  KillTweens(_emptyTran);
  const Vec3 target = TrayTarget(isShow);
  if (!isTween) {
    _emptyTran->SetLocalPosition(target);
    if (callBack) callBack();
    return;
  }
  _tween = TweenLocalMoveX(_emptyTran, target.x, kTraySeconds)
               ->SetTarget(_emptyTran)
               ->OnComplete({this, [callBack] {
                               if (callBack) callBack();
                             }});
}

void CommonView::SetIsShowSlider(bool open) {
  // The flag changes only when the tray arrives, so during the movement it still holds the old
  // state. Testing the tween as well is what makes a second tap on the way have no effect.
  if (open == _isShowSlider || (_tween && _tween->IsPlaying())) return;
  ChangedShowOrHideGift(open, true, {this, [this, open] { _isShowSlider = open; }});
}

void CommonView::SlideHud(bool show) {
  _isShow = show;
  for (const SlidingGroup& sliding : _cacheHidePosition) {
    if (!sliding.group) continue;
    // A reversal halfway drops the old movement and sets off from where the group stands. Both
    // ends come from the recorded places, so repeated hiding and showing cannot make a group
    // drift.
    KillTweens(sliding.group);
    TweenLocalMove(sliding.group, show ? sliding.shown : sliding.hidden, kSlideSeconds)
        ->SetEase(Ease::Linear)
        ->SetTarget(sliding.group);
  }
}

void CommonView::OnRegEvent() { RegEvent(LocalMessageType::EDITOR_GM_MODULE_CHANGE); }

void CommonView::subscribeEvents(EventSystem& events) {
  BaseHud::subscribeEvents(events);
  using enum LocalMessageType;
  // These join the events bound in onOpen. An event has an effect here only if it is both bound
  // and handled in handleEvent, so extend the two together.
  for (const EventId id :
       {EVENT_ACCOUNT_LEVEL_UP, ITEM_CHANGED, CC_ENTER_FARMSCENE, EVENT_NEW_MAIL, EVENT_UPDATE_MAIL,
        ShowFaceBookBindRedState, WareHouseUpgradeSuccessful, RefreshWareHouseFreeDomUI}) {
    BindEvent(id);
  }
  // The feature buttons name the events that their data arrives with; handleEvent passes each
  // event on to them through SetUpAgain.
  for (const EventId id : HudLayerButtons::DataEvents()) BindEvent(id);
}

void CommonView::handleEvent(const EventObject& event) {
  BaseHud::handleEvent(event);
  // Data that comes after the layer opened: the button shows or hides by it, behind its gate.
  _hosted.SetUpAgain(*this, event.m_eventId, false);
  using enum LocalMessageType;
  switch (event.Type()) {
    case EVENT_ACCOUNT_LEVEL_UP:
      // A new level may bring icons into the tray and change its width, so an open tray is
      // measured and placed again at once, without changing whether it is open.
      ChangedShowOrHideGift(_isShowSlider, false);
      // Under the developer switch the buttons keep the state they were given, and the rest of the
      // level's changes are skipped.
      if (IsGM::Get()) break;
      if (Utility::IsMajorCityScene() && _changedModeBtn) {
        SelfSetActive(
            _changedModeBtn->GetNode(),
            UnlockManager::Instance().IsUnLock(UnlockID::Edit) && IsViewBuilt("dialog_edit"));
      }
      refreshPhotoCardIcon();
      refreshDuplicate();
      break;
    case ITEM_CHANGED:
      // Items can change what the heroes' dot counts as well as how full the warehouse is, so both
      // are asked again.
      Reds().Refresh(kLeveupRed);
      _gauge.Update();
      break;
    case CC_ENTER_FARMSCENE:
      SetIsShowSlider(true);
      break;
    case EVENT_NEW_MAIL:
    case EVENT_UPDATE_MAIL:
      RefreshMailBadge({5, 5});
      break;
    case HideOrShowHudView:
      SlideHud(event.Data<bool>());
      break;
    case ShowFaceBookBindRedState:
      ShowBindHint();
      break;
    case WareHouseUpgradeSuccessful:
    case RefreshWareHouseFreeDomUI:
      _gauge.Update();
      break;
    case RedNodeNotify:
      _photo.RefreshNewFlag();
      break;
    case PlayDuplicateUnlockAni:
      ShowUnclockAni();
      break;
    // Every touch raises it too, as the sign that the screen was touched; only the developer
    // tools' switch is news for the edit button.
    case EDITOR_GM_MODULE_CHANGE:
      if (_changedModeBtn && IsGM::Get()) {
        // The button shows while the stored switch is 0, which is also the value taken when
        // nothing has been stored.
        SelfSetActive(_changedModeBtn->GetNode(),
                      Preferences::GetInt(ConstString::IsPlayer, 0) == 0);
        RebuildLayout(_changedModeBtn->GetNode());
      }
      break;
    default:
      break;
  }
}

void CommonView::onClose() {
  BaseHud::onClose();
  DisposeHostedIcons();
  _hosted.Dispose();
  for (const Handle<Button>& button : {_duplicateShowBtn, _mailBtn, _changedModeBtn}) {
    if (button) UnlockUtil::UnBindUnlockNode(button->GetNode());
  }
  UnwireButtons();
  // The painting callback works on this layer's heroes' button, so it is taken off when the layer
  // closes.
  Reds().SetRedCallBack(kLeveupRed, {});
}

void CommonView::RefreshGenieWishIcon() { RefreshGenieWishScore(); }

void CommonView::RefreshGenieWishScore() {
  const Handle<Node> button = Find("GenieWishBtn_0");
  // Does nothing when the node is missing or carries no such icon.
  if (const auto icon = button ? button->Get<GenieWishIcon>() : nullptr) icon->RefreshScore();
}

bool CommonView::Handle_To_Node(const std::vector<std::string>& nodeNames,
                                const ArrowSetting& setting) {
  const Handle<Node> root = transform->Find("LeftDown/Root");
  if (!root) return false;
  // The order of the names is their priority: the first node that exists and is active gets the
  // arrow. If the first of two is hidden, the second is used; if none will do, the false return
  // tells the caller that no arrow was placed.
  for (const std::string& name : nodeNames) {
    const Handle<Node> node = root->Find(name);
    if (!node || !node->ActiveSelf()) continue;
    ArrowHelper::Handle_To_UI_Only(node, setting, kKey);
    return true;
  }
  return false;
}

// This member hides the free function of the same name, so the views are opened with the namespace
// written out; without it the call would look for this method. A target without a case is ignored.
void CommonView::OpenView(GameFunc viewType) {
  switch (viewType) {
    case GameFunc::HeroStarUp:
    case GameFunc::HeroLevelUp:
      Reds().Refresh(kLeveupRed);
      PlayNormalUIBtnSound();
      thornvale::OpenView("RoleListView");
      break;
    case GameFunc::Shoping:
      thornvale::OpenView("ShopMallView");
      break;
    case GameFunc::ActivityGift:
      Tip::BattleSkipActivityGift();
      break;
    case GameFunc::SkinShop:
      thornvale::OpenView("BuildingSkinMainView");
      thornvale::OpenView("SkinHandBook");
      break;
    default:
      break;
  }
}

Vec3 CommonView::GetCommonTargetPosition(int binderId) {
  const auto layer = OpenLayer();
  // A closed layer yields the zero vector, which the caller cannot tell from a real position at
  // the origin.
  return layer ? HudBinderTarget(*layer, binderId) : Vec3(0);
}

Vec3 CommonView::GetDropTargetPosition(int binderId) {
  const auto layer = OpenLayer();
  const Handle<Node> node = layer ? HudBinderNode(*layer, binderId) : Handle<Node>();
  return node ? node->Position() : Vec3(0);
}

Handle<Node> CommonView::GetDropTargetObj(int binderId) {
  // Unlike the two position helpers, this one lets the caller notice a closed layer, through an
  // empty handle.
  const auto layer = OpenLayer();
  return layer ? HudBinderNode(*layer, binderId) : Handle<Node>();
}

bool CommonView::IsOnlineRewardShow() {
  const auto layer = OpenLayer();
  const Handle<Node> icon = layer ? layer->Find("OnlineReward") : Handle<Node>();
  // Looks at the icon's own switch only; a hidden parent would not make this false.
  return icon && icon->ActiveSelf();
}

bool CommonView::IsElfTempleShow() {
  const auto temple = Injected<ElfTempleDataModule>();
  // All three must hold: the temple is unlocked, its activity is running now, and its module does
  // not report the maximum.
  return temple->GetIsUnlock(ActivityType::ElfTemple) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfTemple, 0) ==
             ActivityState::Starting &&
         temple->IsNotMax();
}

void OpenJumpTargetInCommonView(GameFunc target) {
  // Without an open layer the jump is dropped, not kept for later.
  if (const auto layer = OpenLayer()) layer->OpenView(target);
}

}  // namespace thornvale
