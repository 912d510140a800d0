/*
 * Shows a column of tabs for the ranking rows whose display order is not 0, and docks the chosen
 * row's own view inside the center. Opening picks a type from the payload, RefreshUI builds the
 * tabs and selects the matching one, and that tab's callback lands in OnTabClick, which returns
 * the previous view to its layer before OpenCenterView docks the next. _currentType, _currentData
 * and _dockedFrom carry the choice between these steps. A docked view has to be undocked before it
 * is closed, so that it leaves with its own frame and parent.
 */
#include "activities/ranking/views/ranking_center_view.h"

#include "account/icons/jump_func.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/views/hosted_page.h"
#include "activities/ranking/ranking_center_module.h"
#include "buildings/red/red_util.h"
#include "core/local_message_type.h"
#include "engine/base/parse.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Champion.h"
#include "tables/EnterGame.h"
#include "tables/LimitTimeActivity.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

constexpr char kTabSound[] = "1067";
constexpr char kChampionView[] = "ChampionView";
constexpr std::string_view kPopupBlock = "popupBlock";

// A docked view hides its own close button and the block that closes it on a tap beside it.
void ShowOwnFrame(const Handle<Node>& page, const std::string& key, bool show) {
  // ChampionView keeps its close button under Bg, the other docked views directly at their root.
  SelfSetActive(page->Find(key == kChampionView ? "Bg/CloseBtn" : "CloseBtn"), show);
  for (const Handle<Node>& child : page->Children()) {
    if (child->name.starts_with(kPopupBlock)) child->SetActive(show);
  }
}

}  // namespace

void RankingCenterTab::Awake() {
  OnClick("Btn", {this, [this] { OnBtnClick(false); }});
}

// Resets the tab to unselected and fills both captions with the activity's name, or with nothing
// when the table has no row. The action is only stored here; OnBtnClick runs it.
bool RankingCenterTab::SetData(Ref<Champion_Ranking> data, Action action) {
  _championData = std::move(data);
  _selectAction = std::move(action);
  _activityData = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(
      static_cast<ActivityType>(_championData->Type), 0);
  _isOn = false;
  Find("Btn/Choose")->SetActive(false);
  const std::string name = _activityData ? _activityData->name : std::string();
  SetTips(Find<Text>("Btn/Choose/ChooseTxt"), name);
  SetTips(Find<Text>("Btn/UnChooseTxt"), name);
  if (const Handle<Node> red = GetNode()->Find(RedUtil::redNodeName)) red->SetActive(false);
  return false;
}

// The flag is the active state itself: RefreshUI passes index != 0, so the row at index 0 gets
// false and its four roots are hidden.
void RankingCenterTab::SetHideRoot(bool isShow) {
  for (const char* root : {"Root1", "Root2", "Root3", "Root4"}) SelfSetActive(Find(root), isShow);
}

// isFirst marks a selection made by code through OnSelect: it is silent and goes ahead during a
// guide, while a player's tap is ignored then. A tab that is already on ignores both.
void RankingCenterTab::OnBtnClick(bool isFirst) {
  if (_isOn || (GuideRuns() && !isFirst)) return;
  if (!isFirst) PlayUISound(kTabSound);
  _isOn = true;
  Find("Btn/Choose")->SetActive(true);
  if (_selectAction) _selectAction(*this);
}

void RankingCenterTab::OnSelect() {
  if (!_isOn) OnBtnClick(true);
}

void RankingCenterTab::UnSelect() {
  if (!_isOn) return;
  _isOn = false;
  Find("Btn/Choose")->SetActive(false);
  if (_championData && Game::UI()->IsOpened(_championData->uikey)) {
    BaseUIView::CloseView(_championData->uikey);
  }
}

void RankingCenterView::InitUI() {
  _uiList = rankingImpl->QueryChampion_Rankings();
  OnClick("Close", {this, [this] { OnEscape(); }});
}

void RankingCenterView::onOpen(const Payload& arg) {
  ChooseType(arg);
  _currentData = RowOf(_currentType);
  RefreshUI();
}

// The type to dock: one given outright, a go-to's parameter, or the login popup's.
void RankingCenterView::ChooseType(const Payload& arg) {
  if (arg.Is<ActivityType>()) {
    _currentType = static_cast<int>(arg.Get<ActivityType>());
  } else if (arg.Is<JumpFunc>()) {
    const auto jump = arg.Get<JumpFunc>();
    // A parameter that is not a number gives 0, which RefreshUI replaces with the first row's
    // type.
    _currentType = engine::TryParseInt(jump.Param).value_or(0);
    if (jump.Callback) jump.Callback(true);
  } else if (arg.Is<std::string>()) {
    const auto popups = Injected<IEnterGamePopupImpl>();
    // Unless the login popup is up, _currentType keeps the value it had.
    if (const auto popup = popups->Popup(); popups->IsPopped() && popup) {
      _currentType = popup->data_param;
    }
  } else {
    _currentType = _uiList.empty() ? 0 : _uiList.front()->Type;
  }
}

Ref<Champion_Ranking> RankingCenterView::RowOf(int type) const {
  for (const auto& row : _uiList) {
    if (row->Type == type) return row;
  }
  return nullptr;
}

void RankingCenterView::OnRegEvent() {
  // _currentType survives the rebuild, so the same ranking is selected again. ClearTabs has to run
  // before RefreshUI, which empties _tabDict without releasing the tabs in it.
  RegEvent(LocalMessageType::RefreshRankingCenterUI, {this, [this] {
                                                        ClearTabs();
                                                        CloseDocked();
                                                        RefreshUI();
                                                      }});
}

void RankingCenterView::RefreshUI() {
  _tabDict.clear();
  const Handle<Node> group = Find("BtnGroup");
  for (size_t index = 0; index < _uiList.size(); ++index) {
    const auto& row = _uiList[index];
    // A row without a tab can still be docked when its type was asked for, because the
    // OpenCenterView call at the end needs only _currentData.
    if (row->display_order == 0) continue;
    const Handle<RankingCenterTab> tab = AddItem<RankingCenterTab>(tabPath, group);
    _tabDict[row->Type] = tab;
    tab->SetData(row, {this, &RankingCenterView::OnTabClick});
    tab->SetHideRoot(index != 0);
  }
  if (_currentType == 0 && !_uiList.empty()) _currentType = _uiList.front()->Type;
  if (const auto found = _tabDict.find(_currentType); found != _tabDict.end()) {
    found->second->OnSelect();
  }
  // After OnSelect this repeats the call already made through OnTabClick; for a type without a tab
  // it is the only one.
  OpenCenterView(_currentType);
}

void RankingCenterView::OnTabClick(IRankingCenterTab& tab) {
  const int type = tab.championData()->Type;
  // The old view is undocked, then closed by UnSelect, and only then is the new one opened. Rows
  // may share a uikey, as the ChampionView kinds can, and closing after opening would then take
  // down the new page.
  for (const auto& [key, other] : _tabDict) {
    if (key == type || !other) continue;
    if (other->isOn()) Undock(other->championData()->uikey);
    other->UnSelect();
  }
  _currentType = type;
  _currentData = tab.championData();
  OpenCenterView(_currentType);
}

void RankingCenterView::OpenCenterView(int type) {
  if (!_currentData) return;
  const std::string& key = _currentData->uikey;
  const Ref<BaseUIView> page =
      key == kChampionView ? ShowView(key, static_cast<ActivityType>(type)) : OpenView(key);
  if (page) page->view = RefCast<ITabView>(Ref<BaseUIView>(this));
  const Handle<Node> docked = Game::UI()->GetOpenedView(key);
  if (!docked) return;
  // The page keeps no veil of its own: the center's stands behind both.
  Game::UI()->DestroyUIMask(key);
  const Handle<Node> place = Find("GiftRoot/PageRoot");
  // Recorded only while the page still hangs in its layer. On a repeated call its parent is
  // already PageRoot, and storing that would make Undock leave the page inside the center.
  if (docked->Parent() != place) _dockedFrom = docked->Parent();
  PlaceHostedPage(docked, place, Find("GiftRoot"), 0, key == kChampionView ? "Bg" : "Panel");
  ShowOwnFrame(docked, key, false);
  _pageFrame.Hide(docked, key == kChampionView ? "Bg" : "Panel");
  SelfSetActive(Find("TimerBg"), false);
}

void RankingCenterView::OnEscape(ITabItem&) { OnEscape(); }

void RankingCenterView::OnEscape() {
  if (!GuideRuns()) CloseView();
}

void RankingCenterView::ClearTabs() {
  for (const auto& [type, tab] : _tabDict) {
    if (!tab) continue;
    tab->Dispose();
    ReleaseItem(tab->GetNode());
  }
  _tabDict.clear();
}

// A view that leaves the center goes back to its layer whole, to open there on its own later.
void RankingCenterView::Undock(const std::string& key) {
  const Handle<Node> page = Game::UI()->GetOpenedView(key);
  if (!page || !_dockedFrom || page->Parent() == _dockedFrom) return;
  ShowOwnFrame(page, key, true);
  _pageFrame.Restore();
  page->SetParent(_dockedFrom, Keep::Local);
  page->SetLocalPosition({0, 0, 0});
  page->SetLocalScale(1);
}

void RankingCenterView::CloseDocked() {
  // With no row chosen or its view already closed there is nothing to put back.
  if (!_currentData || !Game::UI()->IsOpened(_currentData->uikey)) return;
  Undock(_currentData->uikey);
  CloseView(_currentData->uikey);
}

void RankingCenterView::onClose() {
  BasePopup::onClose();
  ClearTabs();
  CloseDocked();
  // CloseDocked and Undock can both return early, so the frame is restored here as well. The next
  // login popup is asked for last, once the tabs and the page are gone.
  _pageFrame.Restore();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
