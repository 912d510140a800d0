/*
 * Shows the head icons and head frames in two tabs, lets the player pick one of each and puts the
 * picks on. A tab's grid is built when first shown and then only hidden or shown until the view
 * closes. A tap runs from the cell through the grid's callback to the SetSelect methods, which
 * move the highlight and redraw the details, and then stores the id so that its dot goes. The use
 * button sends this tab's pick to the server and then the other tab's, while the jump code closes
 * this view and opens the one a table row names.
 */
#include "account/icons/views/account_select_head_icon_view.h"

#include <algorithm>

#include "account/icons/jump_func.h"
#include "account/settings/settings_page.h"
#include "activities/limit_time_activity.h"
#include "activities/sign_in/sign_data_module.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "AccountSelectHeadIconView";
constexpr char kSettings[] = "SettingToggleView";
constexpr char kProfile[] = "AccountInfoView";
constexpr char kHeadGrid[] = "Prefab/UI/Account/HeadIcon/HeadIconCellTemplate";
constexpr char kFrameGrid[] = "Prefab/UI/Account/HeadIcon/FrameIconCellTemplate";
constexpr char kHeadItem[] = "Prefab/UI/Account/HeadIcon/HeadIconTemplate";
constexpr char kFrameItem[] = "Prefab/UI/Account/HeadIcon/FrameIconTemplate";
constexpr char kLockedColor[] = "#989898";
constexpr char kInUseShadow[] = "#444444";
constexpr char kUsableShadow[] = "#136034";
constexpr int kNoviceSignIn = 1;
// The highest player level at which a closed activity is answered with a tip in jumptofunc: level
// 7 gets the tip, level 8 goes on to the view.
constexpr int kOpenDuplicateLevel = 7;

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }
Ref<HeadIconDataModule> Heads() { return Injected<HeadIconDataModule>().Get(); }
Ref<FrameIconDataModule> Frames() { return Injected<FrameIconDataModule>().Get(); }

void Analytics(const std::string& button, const std::string& text = {}) {
  Game::Sdk()->ViewButtonClick(kKey, button, text);
}

// The two tables name their picture column differently; these overloads let the cell template read
// either.
const std::string& Picture(const AccountHeadIcon_event& row) { return row.ImageUrl; }
const std::string& Picture(const AccountHeadIcon_HeadFrame& row) { return row.Image; }

// Owned first, then by the table's order of sorting.
template <class Entry>
std::vector<Ref<Entry>> Ordered(const std::map<int, Ref<Entry>>& all) {
  std::vector<Ref<Entry>> entries;
  for (const auto& [id, entry] : all) entries.push_back(entry);
  // Unlock is the greater enum value, so comparing states with > puts owned looks first. The input
  // runs by id and the sort is stable, so equal Sort values stay in id order. For example, 1
  // (owned, Sort 3), 2 (locked, Sort 1) and 3 (owned, Sort 2) come out as 3, 1, 2.
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
    if (a->State() != b->State()) return a->State() > b->State();
    return a->Data->Sort < b->Data->Sort;
  });
  return entries;
}

}  // namespace

// The entry is stored first because Refresh and refreshRed read it. Lock and tint follow the
// entry's state at this moment.
template <class Kind>
void LookItemView<Kind>::Init(const Ref<Entry>& entry, Callback<void(const Ref<Entry>&)> callBack) {
  _entry = entry;
  _callBack = std::move(callBack);
  Find("Select")->SetActive(false);
  BaseItem::OnClick(".", {this, &LookItemView::OnClick});
  const Handle<Image> picture = Find<Image>("Icon");
  LoadSprite(picture, Picture(*entry->Data));
  const bool owned = entry->State() != HeadIconState::Lock;
  const Color tint = owned ? Color{1, 1, 1, 1} : *Color::Parse(kLockedColor);
  Find<Image>("UnSelect")->color = tint;
  picture->color = tint;
  Find("lock")->SetActive(!owned);
  Refresh();
  refreshRed();
}

// Reads the user and the entry afresh, so it can be called again whenever the worn look or the
// clock has changed; RefreshAll does so for a whole grid.
template <class Kind>
void LookItemView<Kind>::Refresh() {
  const auto self = Self();
  Find("Finished")->SetActive(self && Kind::InUse(*self) == _entry->Id());
  const bool timed = _entry->TimerId() >= 1;
  Find("Clock")->SetActive(timed);
  if (timed) AddTimerComponent(Find("Clock/ClockText"), _entry->TimerId());
}

template <class Kind>
void LookItemView<Kind>::refreshRed() {
  Find("Red")->SetActive(Injected<LookDataModule<Kind>>()->HasRed(_entry->Id()));
}

// Selecting hides the dot on screen only. The id is stored by SaveRed in the tap handlers, so a
// look that is merely preselected on opening still counts as untapped.
template <class Kind>
void LookItemView<Kind>::UpdateSelect(bool select) {
  Find("Select")->SetActive(select);
  if (!select) return;
  Find("Red")->SetActive(false);
  // Frames skip this step and get their mark and clock from Init and RefreshAll.
  if constexpr (std::is_same_v<Kind, HeadIconKind>) Refresh();
}

template <class Kind>
void LookItemView<Kind>::Dispose() {
  // OnClick calls _callBack without testing it, so the click is unbound before the callback is
  // emptied.
  BaseItem::OnClick(".", {});
  _entry = nullptr;
  _callBack = {};
}

template <class Kind>
void LookItemView<Kind>::OnClick() {
  PlayNormalUIBtnSound();
  _callBack(_entry);
}

template <class Kind>
void LookGridView<Kind>::Init(const std::vector<Ref<Entry>>& entries,
                              Callback<void(const Ref<Entry>&)> callBack) {
  const char* item = std::is_same_v<Kind, HeadIconKind> ? kHeadItem : kFrameItem;
  for (const auto& entry : entries) {
    const auto view = AddItem<LookItemView<Kind>>(item, Find("GridRoot"));
    view->Init(entry, callBack);
    _views.push_back(view);
  }
  GetNode()->SetActive(true);
}

template <class Kind>
void LookGridView<Kind>::UpdateSelect(int id, bool select) {
  // An id without a cell is ignored, and empty handles are stepped over, as in the other loops of
  // this grid.
  const auto view =
      std::ranges::find_if(_views, [id](const auto& item) { return item && item->Id() == id; });
  if (view != _views.end()) (*view)->UpdateSelect(select);
}

template <class Kind>
void LookGridView<Kind>::RefreshAll() {
  for (const auto& view : _views) {
    if (view) view->Refresh();
  }
}

template <class Kind>
void LookGridView<Kind>::Dispose() {
  for (const auto& view : _views) {
    if (!view) continue;
    // The cell unbinds its click through its own node, so it must be disposed of while that node
    // still exists.
    view->Dispose();
    view->GetNode()->Destroy();
  }
  _views.clear();
}

// The templates are defined in this source, so each kind used elsewhere has to be instantiated
// here.
template class LookItemView<HeadIconKind>;
template class LookItemView<FrameIconKind>;
template class LookGridView<HeadIconKind>;
template class LookGridView<FrameIconKind>;

// Gives an empty string for an owned icon and for one whose unlock level is below 1; otherwise the
// text is filled with that level.
std::string AccountSelectHeadIconView::GetLockDescribe(const IHeadIconData& entry) {
  if (entry.State() != HeadIconState::Lock || entry.Data->UnlockPlayerLevel < 1) return {};
  return Game::Localize("ui_accountSelectHeadIconView_lockDescribe", entry.Data->UnlockPlayerLevel);
}

void AccountSelectHeadIconView::InitUI() {
  Find<Text>("Title")->SetText(Game::LocalizationService()->GetRawString("10037"));
  Find<Text>("BtnText")->SetText(Game::LocalizationService()->GetRawString("10038"));
}

// Inside the settings the hub's own tabs and button take the place of these.
Handle<Node> AccountSelectHeadIconView::ChangeRootParent() {
  // Without a settings page to sit on, the view keeps its own close button and tabs, and the empty
  // handle is returned.
  const Handle<Node> page = PlaceOnSettingsPage(Find("Panel"));
  Find("Close")->SetActive(!page);
  Find("Tabs")->SetActive(!page);
  return page;
}

void AccountSelectHeadIconView::onOpen(const Payload& arg) {
  // The worn looks become the first picks. Without a user, or when a worn id has no entry, the
  // pick is null and the SetSelect methods do nothing.
  const auto self = Self();
  _selectFrameIconData = self ? Frames()->GetFrameIconDataById(self->IconBg) : nullptr;
  _selectHeadIconData = self ? Heads()->GetHeadIconDataById(self->Icon) : nullptr;
  if (_selectFrameIconData) LoadSprite(Find<Image>("Select"), _selectFrameIconData->Data->Image);
  if (_selectHeadIconData)
    LoadSprite(Find<Image>("SelectIcon"), _selectHeadIconData->Data->ImageUrl);
  // The flags follow what is put on now, not what the last opening showed.
  isInUse = !_selectHeadIconData || _selectHeadIconData->State() != HeadIconState::Lock;
  isFarme = !_selectFrameIconData || _selectFrameIconData->State() != HeadIconState::Lock;
  OnHeadToggleHandler();
  refreshHeadFrameIcon();
  OnClick("Close", {this, &AccountSelectHeadIconView::OnCloseBtnClicked});
  OnClick("UseBtn", {this, [this] { OnUseBtnClicked(); }});
  OnClick("JumpBtn", {this, &AccountSelectHeadIconView::OnJumpBtnClicked});
  // An int other than 1 opens the frames: 2 does, while 1 or a payload that is no int opens the
  // heads.
  const bool frameTab = arg.Is<int>() && arg.Get<int>() != 1;
  // The toggle is set silently and its listeners are bound further down, so the tab's handler is
  // run by hand here.
  Find<Toggle>(frameTab ? "FrameToggle" : "HeadToggle")->SetOnSilently(true);
  if (frameTab) {
    OnFrameToggleHandler();
  } else {
    OnHeadToggleHandler();
  }
  SetOnValueChange(Find<Toggle>("HeadToggle"), {this, [this](bool) { OnHeadToggleHandler(); }});
  SetOnValueChange(Find<Toggle>("FrameToggle"), {this, [this](bool) { OnFrameToggleHandler(); }});
  BindEvent(LocalMessageType::RefreshHeadIcons, {this, [this] {
                                                   if (_headroot) _headroot->RefreshAll();
                                                 }});
  BindEvent(LocalMessageType::RefreshHeadFrames, {this, [this] {
                                                    if (_frameroot) _frameroot->RefreshAll();
                                                  }});
}

void AccountSelectHeadIconView::onClose() {
  BasePopup::onClose();
  for (const char* button : {"Close", "UseBtn", "JumpBtn"}) OnClick(button, {});
  SetOnValueChange(Find<Toggle>("HeadToggle"), {});
  SetOnValueChange(Find<Toggle>("FrameToggle"), {});
  // Cells are disposed of before the grid's node is destroyed. Emptying the handles afterwards
  // makes the next opening build new grids, with ownership and order read again.
  if (_headroot) {
    _headroot->Dispose();
    _headroot->GetNode()->Destroy();
  }
  if (_frameroot) {
    _frameroot->Dispose();
    _frameroot->GetNode()->Destroy();
  }
  _headroot = {};
  _frameroot = {};
}

Handle<HeadIconCellView> AccountSelectHeadIconView::BuildHeadGrid() {
  const auto entries = Ordered(Heads()->GetAllHeadIconDates());
  // With no entries the handle stays empty, so the toggle handler tries to build again the next
  // time this tab is shown.
  if (entries.empty()) return {};
  const auto grid = AddItem<HeadIconCellView>(kHeadGrid, Find<ScrollView>("Root")->content);
  grid->Init(entries, {this, &AccountSelectHeadIconView::OnHeadBtnClicked});
  return grid;
}

Handle<FrameIconCellView> AccountSelectHeadIconView::BuildFrameGrid() {
  const auto entries = Ordered(Frames()->GetAllFrameIconDatas());
  if (entries.empty()) return {};
  const auto grid = AddItem<FrameIconCellView>(kFrameGrid, Find<ScrollView>("Root")->content);
  grid->Init(entries, {this, &AccountSelectHeadIconView::OnFrameBtnClicked});
  return grid;
}

void AccountSelectHeadIconView::OnHeadToggleHandler() {
  // Set before the selection is redrawn, because ShowHeadDetails writes the name only while the
  // head tab is showing.
  isInHead = true;
  if (!_headroot) _headroot = BuildHeadGrid();
  if (_headroot) _headroot->GetNode()->SetActive(true);
  if (_frameroot) _frameroot->GetNode()->SetActive(false);
  SetSelectHeadIconData(_selectHeadIconData);
  Analytics("HeadToggle_头像页签切换");
}

void AccountSelectHeadIconView::OnFrameToggleHandler() {
  // Must come before SetSelectFrameIconData, since ShowFrameDetails tests it before writing the
  // name.
  isInHead = false;
  if (!_frameroot) _frameroot = BuildFrameGrid();
  if (_headroot) _headroot->GetNode()->SetActive(false);
  if (_frameroot) _frameroot->GetNode()->SetActive(true);
  SetSelectFrameIconData(_selectFrameIconData);
  Analytics("HeadToggle_头像框页签切换");
}

// Moves the highlight: with 3 selected and 5 passed in, cell 3 is switched off and cell 5 on.
// Passing the id already selected is allowed and useful, as it highlights a newly built cell and
// redraws the details; the toggle handlers and UseHeadIcon rely on that.
void AccountSelectHeadIconView::SetSelectHeadIconData(const Ref<IHeadIconData>& value) {
  if (!value) return;
  if (_selectHeadIconData && _selectHeadIconData->Id() != value->Id()) {
    if (_headroot) _headroot->UpdateSelect(_selectHeadIconData->Id(), false);
  }
  if (!_selectHeadIconData || _selectHeadIconData->Id() != value->Id()) _selectHeadIconData = value;
  if (_headroot) _headroot->UpdateSelect(value->Id(), true);
  ShowHeadDetails(*value);
}

// Same steps as for head icons, on the frame grid; the old cell is cleared before the new pick is
// stored, because the stored pick is what tells which cell that is.
void AccountSelectHeadIconView::SetSelectFrameIconData(const Ref<IFrameIconData>& value) {
  if (!value) return;
  if (_selectFrameIconData && _selectFrameIconData->Id() != value->Id()) {
    if (_frameroot) _frameroot->UpdateSelect(_selectFrameIconData->Id(), false);
  }
  if (!_selectFrameIconData || _selectFrameIconData->Id() != value->Id())
    _selectFrameIconData = value;
  if (_frameroot) _frameroot->UpdateSelect(value->Id(), true);
  ShowFrameDetails(*value);
}

// A worn look keeps its button in view but not clickable, with the other shadow colour; an owned
// one that is not worn gets an active button.
void AccountSelectHeadIconView::ShowUseButton(bool inUse) {
  Find("JumpBtn")->SetActive(false);
  Find("UseBtn")->SetActive(true);
  const Handle<Button> use = Find<Button>("UseBtn");
  use->interactable = !inUse;
  SetSaturationMaterial(use->GetNode(), inUse);
  const Handle<Text> label = Find<Text>("BtnText");
  label->outlineColor = *Color::Parse(inUse ? kInUseShadow : kUsableShadow);
}

void AccountSelectHeadIconView::ShowHeadDetails(const IHeadIconData& entry) {
  const auto& row = *entry.Data;
  LoadSprite(Find<Image>("SelectIcon"), row.ImageUrl);
  Find<Text>("Describe")->SetText("");
  if (isInHead) SetTips(Find<Text>("NameText"), row.Name);
  const auto self = Self();
  // Despite its name, isInUse tells whether the selected icon is owned. Whether it is worn is the
  // comparison handed to ShowUseButton, so an owned but unworn icon gives true here and false
  // there.
  isInUse = entry.State() != HeadIconState::Lock;
  if (isInUse) return ShowUseButton(self && self->Icon == entry.Id());
  Find("JumpBtn")->SetActive(false);
  Find("UseBtn")->SetActive(false);
  // A locked icon shows how to get it instead of a button. For Type 0 the text takes the unlock
  // level as its argument; for other types it takes none.
  Find<Text>("Describe")
      ->SetText(row.Type == 0 ? Game::Localize(row.ReminderInformation, row.UnlockPlayerLevel)
                              : Game::Localize(row.ReminderInformation));
}

void AccountSelectHeadIconView::ShowFrameDetails(const IFrameIconData& entry) {
  const auto& row = *entry.Data;
  LoadSprite(Find<Image>("Select"), row.Image);
  Find<Text>("Describe")->SetText("");
  if (!isInHead) SetTips(Find<Text>("NameText"), row.Name);
  const auto self = Self();
  // The frame's counterpart of isInUse: true when the selected frame is owned, worn or not.
  isFarme = entry.State() != HeadIconState::Lock;
  if (isFarme) return ShowUseButton(self && self->IconBg == entry.Id());
  Find("JumpBtn")->SetActive(false);
  Find("UseBtn")->SetActive(false);
  // ConditionType 0 is the case whose text is filled with ConditionParameter.
  Find<Text>("Describe")
      ->SetText(row.ConditionType == 0
                    ? Game::Localize(row.ReminderInformation, row.ConditionParameter)
                    : Game::Localize(row.ReminderInformation));
}

void AccountSelectHeadIconView::OnHeadBtnClicked(const Ref<IHeadIconData>& entry) {
  SetSelectHeadIconData(entry);
  // Stored before the event and before refreshHeadFrameIcon, since the tab dots are worked out
  // from the stored list. Tapping a locked icon selects it but stores nothing.
  Heads()->SaveRed(entry->Id());
  DispatchEvent(LocalMessageType::EVENT_HEAD_FRAME_RED);
  refreshHeadFrameIcon();
  Analytics("HeadIcon_头像icon点击", std::to_string(entry->Id()));
}

// Same order as for a head icon: select, store the tap, then announce and redraw the dots.
void AccountSelectHeadIconView::OnFrameBtnClicked(const Ref<IFrameIconData>& entry) {
  SetSelectFrameIconData(entry);
  Frames()->SaveRed(entry->Id());
  DispatchEvent(LocalMessageType::EVENT_HEAD_FRAME_RED);
  refreshHeadFrameIcon();
}

void AccountSelectHeadIconView::refreshHeadFrameIcon() {
  Find("HeadIconRed")->SetActive(Heads()->HasRed());
  Find("FrameIconRed")->SetActive(Frames()->HasRed());
}

// Both choices are put on, the other tab's after this one's.
Task<> AccountSelectHeadIconView::OnUseBtnClicked() {
  // The first request is finished before the second starts. On the head tab with an owned icon and
  // a locked frame, the icon is put on and the tip then explains why the frame was not. A pick
  // that is already worn returns early without a request, so changing just one of the two sends
  // just one.
  if (isInHead) {
    co_await UseHeadIcon();
    if (isFarme) {
      co_await UseFrame();
    } else {
      Tip::T(Game::Localize("Exl_item_items_describe_333"));
    }
  } else {
    co_await UseFrame();
    if (isInUse) {
      co_await UseHeadIcon();
    } else {
      Tip::T(Game::Localize("Exl_item_items_describe_332"));
    }
  }
}

Task<> AccountSelectHeadIconView::UseHeadIcon() {
  PlayNormalUIBtnSound();
  // Copied before the wait because the player can select something else meanwhile; what the server
  // accepted is what gets selected and announced afterwards.
  const auto choice = _selectHeadIconData;
  const auto self = Self();
  if (!choice || choice->State() == HeadIconState::Lock || !self || self->Icon == choice->Id())
    co_return;
  // On refusal the selection and the grid stay as they are and no event goes out.
  if (!co_await Heads()->TrySetHeadIcon(choice->Id())) co_return;
  SetSelectHeadIconData(choice);
  // Every cell is redone, since the mark has to leave the old icon as well as reach the new one.
  if (_headroot) _headroot->RefreshAll();
  DispatchEvent(LocalMessageType::CC_Refresh_HeadIcon, choice->Data->ImageUrl);
  Analytics("HeadUse_头像使用", std::to_string(choice->Id()));
}

Task<> AccountSelectHeadIconView::UseFrame() {
  PlayNormalUIBtnSound();
  // Held in a local for the same reason as in UseHeadIcon: the member may change during the wait.
  const auto choice = _selectFrameIconData;
  const auto self = Self();
  if (!choice || choice->State() == HeadIconState::Lock || !self || self->IconBg == choice->Id())
    co_return;
  if (!co_await Frames()->TrySetFrameIcon(choice->Id())) co_return;
  Log::Guard([&] {
    SetSelectFrameIconData(choice);
    if (_frameroot) _frameroot->RefreshAll();
    DispatchEvent(LocalMessageType::CC_Refresh_FrameIcon, choice->Data->Image);
    Analytics("FrameUse_头像框使用", std::to_string(choice->Id()));
  });
}

void AccountSelectHeadIconView::OnJumpBtnClicked() {
  // Nothing happens when the showing tab has no pick.
  if (isInHead && _selectHeadIconData) {
    const auto& row = *_selectHeadIconData->Data;
    jumptofunc(row.JumpKey, row.JumpParams);
    Analytics("HeadJump_头像跳转", std::to_string(row.id));
  } else if (!isInHead && _selectFrameIconData) {
    const auto& row = *_selectFrameIconData->Data;
    jumptofunc(row.JumpKey, row.JumpParams);
    Analytics("FrameJump_头像框跳转", std::to_string(row.ID));
  }
}

// Takes param by value because one branch rewrites it before it is passed on.
void AccountSelectHeadIconView::jumptofunc(const std::string& key, std::string param) {
  if (key == "Task") {
    // The parameter is a task id and a text key joined by a bar: "120|some_key" shows the text of
    // some_key unless task 120 is completed. Any other number of parts does nothing, while an id
    // that does not parse still shows the tip.
    const std::vector<std::string> parts = Split(param, '|');
    if (parts.size() != 2) return;
    const auto taskId = TryParseInt(parts[0]);
    if (taskId && Injected<IMainTaskModule>()->GetTaskStatus(*taskId) == MainTaskStatus::Completed)
      return;
    return Tip::T(Game::Localize(parts[1]));
  }
  if (param.empty()) {
    // The current views are closed before the target opens. Without a parameter the target gets no
    // JumpFunc, so it has no way to call back.
    callBackFromJumpFunc(true);
    OpenView(key);
    return;
  }
  // These checks come before anything is closed, so a refused jump leaves the player on this view
  // with a tip.
  if (key == "TaskSignCollectionView" &&
      (Game::Guide()->HasGoingGuide() || !Injected<SignDataModule>()->IsOpen(kNoviceSignIn))) {
    return Tip::T(Game::Localize("headiconframe_ui_prompts_11"));
  }
  if (key == "BuyElvesBuildingView") {
    const int instance = TryParseInt(param).value_or(0);
    const auto self = Self();
    // Both conditions are needed for the tip: with the activity closed, a level 8 player or a
    // missing user still goes on. An unreadable parameter is looked up as instance 0.
    if (Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::Duplicate, instance) ==
            ActivityState::Close &&
        self && self->Level <= kOpenDuplicateLevel) {
      return Tip::T(Game::Localize("NoAvalibleAct"));
    }
    // The target is given the row's CharacterStaticId in place of the instance id; if there is no
    // such row the parameter goes through unchanged.
    if (const auto row = Instance_Data::Get(instance)) param = row->CharacterStaticId;
  }
  callBackFromJumpFunc(true);
  OpenView(key, JumpFunc{param, {this, &AccountSelectHeadIconView::callBackFromJumpFunc}});
}

// True clears the way by closing this view, the profile and the settings. False brings back this
// view and then the profile, but not the settings.
void AccountSelectHeadIconView::callBackFromJumpFunc(bool value) {
  if (value) {
    for (const char* key : {kKey, kProfile, kSettings}) CloseView(key);
    return;
  }
  OpenView(kKey);
  OpenView(kProfile);
}

// The settings are closed along with this view, while the profile is left as it is.
void AccountSelectHeadIconView::OnCloseBtnClicked() {
  PlayNormalUIBtnSound();
  CloseView(kKey);
  CloseView(kSettings);
}

}  // namespace thornvale
