/*
 * Fills the player's profile popup and keeps it current while it is open. InitUI wires the upgrade
 * buttons and the tab toggles, while onOpen draws the user, binds the other buttons and the
 * events, builds the achievement cells and then picks a tab. CanUpgrade stores the cottage's state
 * in _canUpdate, which UpgradeBtnHandler reads at a later tap, so it has to run first.
 * Achievements reach _cells in two ways: a changed list rebuilds them, an update event changes
 * those already built. onClose takes back the handlers of BindButtons, the cells and the list
 * subscription.
 */
#include "account/profile/views/account_info_view.h"

#include "account/head_icon_data_module.h"
#include "account/mail/mail_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "devtools/is_gm.h"
#include "engine/anim/animator.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "net/net_manager.h"
#include "player/history_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/visit.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AccountLevelUp.h"
#include "tables/BuildUpdate.h"
#include "tables/History.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "AccountInfoView";
constexpr char HistoryItemPath[] = "Prefab/UI/Account/History/HistoryViewItem";
constexpr int kVigorBuilding = 800101;
constexpr int kSettingsUnlock = 105;
constexpr int kSettingsPage = 1;
constexpr int kUpgradeBinder = -7;
constexpr float kArrowDelay = 3;
constexpr char kRedSid[] = "noSid";
using UpdateState = BuildingUpdateUtils::BuildingUpdateState;

// Null when the player has no such building, which callers must check; with several, the first one
// counts.
Ref<BuildUpdate_data> CottageRow() {
  const auto cottages = Injected<IBuildingDataModule>()->GetBuildingsByCid(kVigorBuilding);
  if (cottages.empty()) return nullptr;
  return BuildUpdate_data::Get(cottages.front()->UpgradeRowId());
}

void OpenSettingsHub() {
  PlayNormalUIBtnSound();
  // The callback has no owner and captures nothing, so it does not depend on this popup still
  // being open.
  UnlockUtil::TryTriggerByUnlockID(kSettingsUnlock,
                                   {kNoOwner, [] { OpenView("SettingToggleView"); }}, "0");
}

// The experience of every level passed and of this one, against all of this one's.
std::pair<int, int> CumulativeExp(const UserData& user) {
  // The current level counts in full because of the <=. With levels 1, 2 and 3 asking for 100, 200
  // and 300, a user at level 2 gets a need of 100 + 200 = 300.
  int need = 0;
  for (const auto& row : AccountLevelUp_Data::All()) {
    if (row->id <= user.ExpLevel) need += row->ExpToNextLevel;
  }
  return {user.GetSumExp(), need};
}

}  // namespace

void AccountInfoView::InitUI() {
  OnClick("GonghuiBtn", {this, [] {
                           PlayNormalUIBtnSound();
                           Tip::T(Game::Localize("Exl_Union_Hint"));
                         }});
  OnClick("UpgradeBtn", {this, &AccountInfoView::UpgradeBtnHandler});
  OnClick("UpgradeGrayBtn", {this, &AccountInfoView::UpgradeBtnHandler});
  // ToggleChangeUI reads both toggles itself, so it does not matter which of the two reports a
  // change.
  SetOnValueChange(Find<Toggle>("RewardToggle"), {this, [this] { ToggleChangeUI(); }});
  SetOnValueChange(Find<Toggle>("AchievementToggle"),
                   {this, [this](bool on) {
                      ToggleChangeUI();
                      // Sent after ToggleChangeUI has set the pages, and only when the tab turns
                      // on while a guide is running.
                      if (on && Game::Guide()->HasGoingGuide())
                        DispatchEvent(LocalMessageType::CC_GUIDE_ACHIEVEMENT_TOGGLE_CLICK);
                    }});
}

void AccountInfoView::onOpen(const Payload& arg) {
  refreshHeadFrameIcon();
  const auto users = Injected<IUserDataModule>();
  // Without a user yet, these fields wait for EVENT_UPDATE_ACCOUNT.
  if (const auto self = users->GetSelfUser()) UpdateViewFromUserData(*self);
  BindButtons();
  Find<Text>("UID")->SetText(std::to_string(users->UiD));
  BindEvents();
  Find("Copy")->SetActive(IsGM::Get());
  ShowAchievements();
  // An open without an argument counts as false, which leaves the tallies' tab unless a guide
  // leads to the achievements.
  OpenTab(arg.GetOr(false));
  CountClaimableAchievements();
  if (const auto skin = Find<SkinListViewCallBtn>("SkinListViewCallBtn"))
    skin->InitCallBtn(SkinUseType::Building, gameobject, kVigorBuilding, "");
  // The likes come from the server, so the view is shown first and the number is filled in when
  // the reply arrives.
  StartRoutine(requestCommMessage());
}

void AccountInfoView::BindButtons() {
  OnClick("IconRoot", &OpenSettingsHub);
  OnClick("IconRootBtn", &OpenSettingsHub);
  OnClick("Rename", {this, [] {
                       PlayNormalUIBtnSound();
                       // The name is changed in the settings, which get the page to show as their
                       // argument; AccountRenameView is not opened from here.
                       OpenView("SettingView", kSettingsPage);
                       Game::Sdk()->ViewButtonClick(kKey, "Rename_重命名按钮", "");
                     }});
  OnClick("Close", {this, [this] {
                      PlayNormalUIBtnSound();
                      CloseView();
                    }});
  OnClick("Copy", &PlayNormalUIBtnSound);
  OnClick("History", {this, [] {
                        PlayNormalUIBtnSound();
                        OpenView("HistoryView");
                      }});
}

void AccountInfoView::BindEvents() {
  BindEvent(LocalMessageType::EVENT_UPDATE_ACCOUNT,
            {this, [this](const EventObject& event) {
               // An event that carries no UserData is ignored.
               if (const auto user = event.m_eventData.As<UserData>())
                 UpdateViewFromUserData(*user);
             }});
  BindEvent(LocalMessageType::CC_Refresh_HeadIcon, {this, [this](const EventObject& event) {
                                                      // This event carries the sprite itself as a string,
                                                      // whereas UpdateViewFromUserData looks it up from
                                                      // the icon's id.
                                                      LoadSprite(Find<Image>("Head/Icon"),
                                                                 event.Data<std::string>());
                                                    }});
  BindEvent(LocalMessageType::EVENT_UPDATE_ACHIEVEMENT,
            {this, [this](const EventObject& event) {
               // The event's list goes to the existing cells, but the total is read from the
               // module, which covers all the achievements.
               _cells.Update(event.Data<AchievementList>());
               UpdateTotalNum();
             }});
  BindEvent(LocalMessageType::EVENT_HEAD_FRAME_RED, {this, &AccountInfoView::refreshHeadFrameIcon});
}

void AccountInfoView::ShowAchievements() {
  const auto& dates = Injected<AchievementModule>()->AchievementDates();
  // Added with this view as owner, which is how onClose finds and removes it. The subscription
  // serves later changes, so the list held now is drawn by the direct call that follows.
  dates.onChanged.Add({this, &AccountInfoView::OnAchievementChanged});
  OnAchievementChanged(dates.Get());
  UpdateTotalNum();
  RefreshItems();
}

// The tallies' tab, or the achievements' when asked or when a main task's guide leads there; the
// upgrade is pointed at when a task asks for it.
void AccountInfoView::OpenTab(bool achievements) {
  // Set before the achievements' toggle, so that the latter has the last word when both are turned
  // on.
  Find<Toggle>("RewardToggle")->SetOn(true);
  CanUpgrade();
  const auto tasks = Injected<IMainTaskModule>();
  const bool guided = tasks->GetGuideParam(MainTaskGuideParam::Achievement).has_value();
  if (guided) tasks->SetGuideParam(MainTaskGuideParam::Achievement, 0);
  if (guided || achievements) Find<Toggle>("AchievementToggle")->SetOn(true);
  // ActiveSelf reflects what CanUpgrade has just set, so this test must stay after that call.
  if (Find("UpgradeBtn")->ActiveSelf() && tasks->architectureId != 0 && tasks->iSupgrade)
    StartRoutine(PointAtUpgrade());
}

void AccountInfoView::CountClaimableAchievements() {
  RedManager& reds = RedManager::Instance();
  // The count and the drawing are registered apart; Refresh comes last so that both are in place
  // when the first number is worked out.
  reds.RegisterRedType(
      RedConst::main_ui_AccountInfoView_Achievement,
      {this, [](const std::string&) { return Injected<AchievementModule>()->cancompleteNum(); }});
  reds.SetRedCallBack(RedConst::main_ui_AccountInfoView_Achievement,
                      {this, [this](const RedNode& node) {
                         RedUtil::SetRedNum(Find("AchievementToggle"), node.pointNum, 0, 0, 1,
                                            false);
                       }});
  reds.Refresh(RedConst::main_ui_AccountInfoView_Achievement, kRedSid);
}

void AccountInfoView::onClose() {
  BasePopup::onClose();
  // These are the buttons that BindButtons sets again at the next open. The upgrade buttons and
  // the toggles belong to InitUI, which onOpen does not repeat, so they must not be cleared here.
  for (const char* button : {"IconRoot", "IconRootBtn", "Rename", "Close", "Copy", "History"})
    OnClick(button, {});
  CloseView("AchievementView");
  CloseView("WorkNodeView_ArrowGuide2");
  _cells.Dispose(*this);
  Injected<AchievementModule>()->AchievementDates().onChanged.RemoveAll(Owner(this));
  ClearItem();
}

void AccountInfoView::UpdateViewFromUserData(const UserData& user) {
  Find<Text>("NameText")->SetText(user.Name);
  SetContent(Find<Text>("LevelText"), user.ExpLevel);
  // An id without a row leaves the picture as it was; the same goes for the frame.
  if (const auto icon = AccountHeadIcon_event::Get(user.Icon))
    LoadSprite(Find<Image>("Head/Icon"), icon->ImageUrl);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(user.IconBg))
    LoadSprite(Find<Image>("Iconselect"), frame->Image);
  const auto levels = AccountLevelUp_Data::All();
  // Relies on the table being non-empty and sorted, with the highest level at its end.
  const auto& last = levels.back();
  const Handle<Slider> bar = Find<Slider>("Slider");
  // Reaching the last level is not enough: the bar keeps counting there until that level's own
  // experience is full.
  if (user.ExpLevel == last->id && user.Exp >= last->ExpToNextLevel) {
    Find<Text>("ExpText")->SetText("MAX");
    bar->SetValueSilently(1);
    return;
  }
  const auto [have, need] = CumulativeExp(user);
  Find<Text>("ExpText")->SetText(Format("{0}/{1}", have, need));
  // The bar spans all levels so far and does not restart at a level-up. If levels 1 and 2 ask for
  // 100 and 200, a user who has just reached level 2 stands at 100/300, a third of the bar. The
  // cast keeps the division from being cut to a whole number, and a need of 0 gives an empty bar.
  bar->SetValueSilently(need > 0 ? static_cast<float>(have) / need : 0);
}

void AccountInfoView::refreshHeadFrameIcon() {
  // New mail counts too, as the head icon leads to the settings, where the mailbox can be a tab.
  // The mark is worked out on opening and at EVENT_HEAD_FRAME_RED, not at other events.
  Find("IconRed")->SetActive(Injected<FrameIconDataModule>()->HasRed() ||
                             Injected<HeadIconDataModule>()->HasRed() ||
                             Injected<IMailDataModule>()->GetNewMailCount() > 0);
}

void AccountInfoView::CanUpgrade() {
  const auto row = CottageRow();
  // Having no cottage is treated like a finished one: grey button, no red mark.
  const UpdateState state =
      row ? BuildingUpdateUtils::GetBuildingUpdateState(row).state : UpdateState::Max;
  _canUpdate = static_cast<int>(state);
  // StuffLimit keeps the live button, since a tap still opens the building's page, but the red
  // mark is kept for Updata.
  const bool upgradable = state == UpdateState::Updata || state == UpdateState::StuffLimit;
  Find("UpgradeBtn")->SetActive(upgradable);
  Find("UpgradeGrayBtn")->SetActive(!upgradable);
  Find("upLevelRedIcon")->SetActive(state == UpdateState::Updata);
  // Null both without a cottage and when no further row exists; either way the maximum text takes
  // the place of the comparison.
  const auto next = row ? BuildUpdate_data::Get(row->NextId) : nullptr;
  Find("IncreaseMaxDescTxt")->SetActive(!next);
  Find("IncreaseParent")->SetActive(static_cast<bool>(next));
  if (!next) return;
  // The text receives the gain, not the new total: with ExtraVig at 20 now and 35 next, it is
  // given 15.
  Find<Text>("IncreaseDescTxt")->SetText(Game::Localize(row->Des, next->ExtraVig - row->ExtraVig));
  SetContent(Find<Text>("IncreaseCurTxt"), row->ExtraVig);
  SetContent(Find<Text>("IncreaseNextTxt"), next->ExtraVig);
}

void AccountInfoView::UpgradeBtnHandler() {
  PlayNormalUIBtnSound();
  const auto row = CottageRow();
  // The state dates from the last CanUpgrade, while the row is read afresh at the tap.
  const auto state = static_cast<UpdateState>(_canUpdate);
  const bool more = row && row->NextId > 0;
  if (state == UpdateState::Updata || state == UpdateState::StuffLimit) {
    const auto cottages =
        Injected<IBuildingDataModule>()->GetBuildingsByCid(row ? row->bulidId : 0);
    // Guards the front() below, as the list can be empty when the row is null or the building is
    // gone.
    if (!more || cottages.empty()) return Tip::T(Game::Localize("tip_feedcowview_hightLev"));
    OpenView("BuildUp", BuildingUtils::GetBuildingModelBySid(cottages.front()->sid));
    CloseView();
    return;
  }
  // Other states end here. With a further level the tip is given NeedPeoLev; otherwise, a null row
  // included, the conditional never touches row.
  Tip::T(more ? Game::Localize("7", row->NeedPeoLev) : Game::Localize("62"));
}

void AccountInfoView::RefreshItems() {
  const Handle<Node> content = Find<ScrollView>("RewardScroll")->content;
  for (const auto& row : History_Data::All()) {
    // Rows are added at each open, which is why onClose calls ClearItem.
    const Handle<Node> item = AddItem(HistoryItemPath, content);
    // Each part is looked up on its own, so a prefab that lacks one still shows the others.
    if (const auto describe = item->FindDeep<Text>("Describe"))
      describe->SetText(Game::LocalizationService()->GetRawString(row->Describe));
    if (const auto icon = item->FindDeep<Image>("Icon")) LoadSprite(icon, row->Icon);
    if (const auto number = item->FindDeep<Text>("Number"))
      SetContent(number, Injected<IHistoryDataModule>()->GetNumber(row->Key));
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalScale(1);
  }
}

void AccountInfoView::OnAchievementChanged(const AchievementList& list) {
  _cells.Build(*this, Find<ScrollView>("AchievementScroll")->content, list,
               {this, &AccountInfoView::OnBtnClicked});
}

void AccountInfoView::UpdateTotalNum() {
  const auto module = Injected<AchievementModule>();
  Find<Text>("TotalNum")
      ->SetText(Format("{0}/{1}", module->CurCompletedStarNum(), module->CurSumStarNum()));
}

Task<bool> AccountInfoView::OnBtnClicked(int id) {
  PlayNormalUIBtnSound();
  // The result is returned to the cells, which hold this method as their click callback.
  co_return co_await Injected<AchievementModule>()->Upgrade(id);
}

void AccountInfoView::ToggleChangeUI() {
  PlayUISound("1067");
  for (const auto& [toggle, page] : {std::pair{"AchievementToggle", "AchievementRoot"},
                                     std::pair{"RewardToggle", "RewardRoot"}}) {
    const bool on = Find<Toggle>(toggle)->IsOn();
    // Must come before the continue, so that the page of the toggle that is off gets hidden.
    Find(page)->SetActive(on);
    if (!on) continue;
    // The path is built from the toggle's name, so both toggles need the same node structure
    // beneath them; one without an animator is passed over.
    if (const auto mark = Find<Animator>(std::string(toggle) + "/CheckmarkParent/Checkmark"))
      mark->Play("SelectState", 0);
  }
}

Task<> AccountInfoView::requestCommMessage() {
  const auto reply = co_await NetManager::Ask(protos::getMyVisitUserData_C{});
  // Without a reply the text keeps what it showed before.
  if (reply) SetContent(Find<Text>("praisedText"), reply->likeCount);
}

Task<> AccountInfoView::PointAtUpgrade() {
  co_await Delay(kArrowDelay);
  ArrowHelper::Handle_To_UI_Only(kKey, kUpgradeBinder);
  const auto tasks = Injected<IMainTaskModule>();
  // Cleared only after the arrow has been requested, so a wait that is cut short leaves the
  // request standing. This flag is what stops a repeat: the -1 below would still pass the test
  // against 0 in OpenTab.
  tasks->iSupgrade = false;
  tasks->architectureId = -1;
}

}  // namespace thornvale
