/*
 * Runs the expedition's main screen: a world drawn by its own camera, a grid of cells with link
 * effects, a progress bar and the sprint, skip and claim buttons. Opening builds the cells and the
 * world, then starts the server call; after that each frame moves the world and repaints the time.
 * Progress and sprint state live in _explore: the buttons send it requests, and local events
 * repaint title, cells, links, price and buttons. Two flags keep a second sprint or claim from
 * being asked while one is awaited. Closing undoes what opening built, so the world manager exists
 * only between the two.
 */
#include "modes/explore/views/explore_main_view.h"

#include <cmath>

#include "config/common_cfg.h"
#include "core/container.h"
#include "core/local_message_type.h"
#include "engine/render/camera.h"
#include "engine/widgets/slider.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/explore_world_manager.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_event_view.h"
#include "modes/explore/views/explore_receive_reward_view_ex.h"
#include "modes/explore/views/fly_slot_machine_grid.h"
#include "modes/explore/views/slot_machine_grid_view.h"
#include "player/currency_data_module.h"
#include "protos/explore.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Explore.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/effects/effect_components.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "ExploreMainView";
constexpr char kEventViewKey[] = "ExploreEventView";
constexpr char kFightingViewKey[] = "ExploreFightingView";
constexpr char kTitleViewKey[] = "ExploreTitleView";
constexpr char kLightningOrigin[] = "Prefab/Effect/uitx_tanxian_shandianlianjie_d";
constexpr char kLightningConnect[] = "Prefab/Effect/uitx_tanxian_shandianlianjie_x";
// Pixels of the texture that the world's camera draws into, whatever size the picture has on
// screen.
constexpr Vec2 kWorldPictureSize{1920, 640};
constexpr double kCloseDelaySeconds = 1;

int Balance(CurrencyType type) { return Game::DataCurrency()->GetCurrencyNum(type); }

void Show(const Handle<Button>& button, bool shown) {
  if (button) button->GetNode()->SetActive(shown);
}

// The chapter as it goes into the button reports, "0" when no chapter is running.
std::string ChapterText(const Ref<ExploreChapterStream>& stream) {
  return std::to_string(stream ? stream->ChapterId() : 0);
}

}  // namespace

void ExploreMainView::InitUI() {
  _titleTex = Find<Text>("Title");
  _closeBtn = Find<Button>("CloseBtn");
  _progressSlider = Find<Slider>("AreaProgress");
  _progressTex = Find<Text>("AreaTime");
  _diSprintBtn = Find<Button>("DiSprint");
  _diSprintTex = Find<Text>("DiSprintValue");
  _stSprintBtn = Find<Button>("SpeedTicketSprintBtn");
  _stSprintTex = Find<Text>("SpeedTicketSprintValue");
  _stSprintImg = Find<Image>("SpeedTicketSprintIcon");
  _gridRoot = Find("Grid");
  _flyIconToSelfTarget = Find("FlyIconTarget");
  // One node in two roles: the parent handed to the world manager, and just below, the picture
  // that shows the camera's texture.
  _fightParent = Find("RendererExploreScene");
  _worldPicture = Find<RawImage>("RendererExploreScene");
  _inventoryParent = Find("ItemTarget");
  _inventoryBtn = Find<Button>("InventoryBtn");
  _skipSprintBtn = Find<Button>("SkipSprint");
  _closeBg = Find<Button>("CloseBG");
  _flyGoldTargetPoint = Find("FlyGoldTargetPoint");
  const auto resources = GameApp::Resolve<IResourcesService>();
  _flashObj = Handle<Node>(resources->LoadAsset<Node>(kLightningOrigin));
  _flashConnectObj = Handle<Node>(resources->LoadAsset<Node>(kLightningConnect));
  Find<Text>("DiLang")->SetText(Game::LocalizationService()->GetRawString("10044"));
  Find<Text>("SkipSprintLang")->SetText(Game::LocalizationService()->GetRawString("10045"));
}

void ExploreMainView::onOpen(const Payload&) {
  InitGrids();
  InitLinkEffect();
  InitTitle();
  InitExploreAssets();
  OpenView(kEventViewKey);
  StartRoutine(TryCallServerWhenOpenMainView());
  const Ref<ExploreSlotMachineData> next = NextSlotMachine();
  // The index wraps round the number of cells, so there must be at least one: with 20 cells, index
  // 23 selects cell 3. It has to come after InitGrids, which fills _grids.
  if (next) _grids.at(next->SelectGridIndex() % _grids.size())->Select(true);
  OnClick("DiSprint", {this, [this] { OnDiSprintBtnClicked(); }});
  OnClick("InventoryBtn", {this, [this] { OnInventoryBtnClicked(); }});
  OnClick("SpeedTicketSprintBtn", {this, [this] { OnEnSprintBtnClicked(); }});
  OnClick("SkipSprint", {this, [this] { OnSkipBtnClicked(); }});
  // The map shows the chapter's areas and can end the expedition.
  OnClick("MapBtn", {this, [] { OpenView("ExploreAreaView"); }});
  // Were it still set, both sprint handlers would return at once and the buttons would seem dead.
  _isSprintAsked = false;
  // A finished expedition has nothing left to sprint through, so price, ticket count and ticket
  // icon are not even filled in.
  if (_explore->IsCompleted()) {
    ShowSprintButtons(false, false, false);
  } else {
    UpdateSprintBtn(_explore->IsSprintState());
    UpdateDi();
    UpdateTickets();
    LoadSprite(_stSprintImg, CurrencyType::SpeedUp);
  }
  StartRoutine(BindButtonsAfterASecond());
  PlayBgm("104");
}

// The close buttons answer only a second after opening; the backdrop not at all in a guide. Left
// sooner, the view has freed its link effects and this never comes.
Task<> ExploreMainView::BindButtonsAfterASecond() {
  co_await DelayReal(kCloseDelaySeconds);
  if (!Game::Guide()->HasGoingGuide())
    SetOnClick(_closeBg, {this, [this] { OnCloseBtnClicked(); }});
  SetOnClick(_closeBtn, {this, [this] { OnCloseBtnClicked(); }});
  PlaceLinksOfNextNode();
}

void ExploreMainView::subscribeEvents(EventSystem& events) {
  BasePopup::subscribeEvents(events);
  // The payload is not looked at: a change of any currency repaints both the price's colour and
  // the ticket count.
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, {this, [this] {
                                                        UpdateDi();
                                                        UpdateTickets();
                                                      }});
  BindEvent(LocalMessageType::EXPLORE_AREA_ENTER_RANG, {this, [this] { OnAreaEntered(); }});
  BindEvent(LocalMessageType::EXPLORE_FINISHED, {this, [this] { HideSprintButtonsWhenDone(); }});
  BindEvent(LocalMessageType::EXPLORE_ENTER_SPRINT_STATE, {this, &ExploreMainView::OnEnterSprint});
  BindEvent(LocalMessageType::EXPLORE_EXIT_SPRINT_STATE, {this, &ExploreMainView::OnExitSprint});
  BindEvent(LocalMessageType::EXPLORE_TOUCH_NODE, {this, &ExploreMainView::OnNodeTouched});
  BindEvent(LocalMessageType::EXPLORE_ROLL_SLOT_MACHINE, {this, &ExploreMainView::OnExploreRoll});
}

// Pairs cells and table rows by position: the running chapter's rows are sorted by Index, then the
// first goes to the first cell. Rows with Index 2, 0, 1 fill the cells as 0, 1, 2. The shorter
// list ends the pairing, so spare cells stay without a row and spare rows are ignored. A chapter
// must be running.
void ExploreMainView::InitGrids() {
  _grids = _gridRoot->GetAllInChildren<SlotMachineGridView>(Include::Inactive);
  std::vector<Ref<Explore_Grid>> rows;
  const int chapter = _explore->CurRunningChapterStream()->ChapterId();
  for (const Ref<Explore_Grid>& row : Explore_Grid::All()) {
    if (row->ChapterId == chapter) rows.push_back(row);
  }
  std::ranges::stable_sort(rows, {}, &Explore_Grid::Index);
  for (size_t index = 0; index < _grids.size() && index < rows.size(); ++index)
    _grids[index]->Init(rows[index]);
}

// An area's id is looked up in the Explore_Chapter table. Without a running area or a row for it
// the title keeps its last text.
void ExploreMainView::InitTitle() {
  const auto area = _explore->CurRunningAreaStream();
  const auto row = area ? Explore_Chapter::Get(area->AreaId()) : nullptr;
  if (row) _titleTex->SetText(Game::LocalizationService()->GetRawString(row->name));
}

// The world stands far from the island and is seen through its own camera.
void ExploreMainView::InitExploreAssets() {
  const auto resources = GameApp::Resolve<IResourcesService>();
  _worldAssets = Instantiate(Handle<Node>(resources->LoadAsset<Node>(WORLD_SCENE_PATH)));
  _worldAssets->SetPosition({WORLD_ASSETS_POINT.x, WORLD_ASSETS_POINT.y, 0});
  if (const Handle<Camera> camera = _worldAssets->GetInChildren<Camera>(Include::Inactive)) {
    // Camera and picture share this one texture, so whatever the camera draws appears in the view
    // without copying.
    camera->target = MakeRef<Texture>(
        Bitmap(static_cast<int>(kWorldPictureSize.x), static_cast<int>(kWorldPictureSize.y)));
    if (_worldPicture) _worldPicture->texture = camera->target;
  }
  _exploreWorldManager = MakeRef<ExploreWorldManager>();
  // Registered before Init, so that whatever Init sets going can already resolve the manager from
  // the container.
  Container::Current().RegisterInstance(_exploreWorldManager);
  _exploreWorldManager->Init(_worldAssets, _fightParent);
}

// The inventory is looked at only once this call has come back, so the check for waiting rewards
// follows the server's answer.
Task<> ExploreMainView::TryCallServerWhenOpenMainView() {
  co_await _explore->TryCallServerWhenEnterExplore();
  StartRoutine(InitExploreInventory());
}

Task<> ExploreMainView::InitExploreInventory() {
  _exploreInventoryGrid = _inventoryParent->Children();
  for (size_t slot = 0; slot < _exploreInventoryGrid.size(); ++slot)
    _inventoryGridCountCache[static_cast<int>(slot)] = 0;
  const auto waiting = co_await _explore->GetAllCanReceiveRewards();
  // Waiting rewards are claimed as if the player had pressed the button, so its checks hold here
  // too: during a sprint this shows the tip and claims nothing.
  if (waiting && !waiting->empty()) OnInventoryBtnClicked();
}

// Walks from chapter to next node to reward package to slot machine data. None as soon as one link
// is missing, so callers must check.
Ref<ExploreSlotMachineData> ExploreMainView::NextSlotMachine() const {
  const auto stream = _explore->CurRunningChapterStream();
  const auto node = stream ? stream->NextSlotMachineDataNode() : nullptr;
  const auto package = node ? node->CurNodeRewardPackageData() : nullptr;
  return package ? package->ExploreSlotMachineData() : nullptr;
}

void ExploreMainView::OnUpdate(float, float) {
  if (_exploreWorldManager) _exploreWorldManager->Update();
  UpdateProgress();
}

// LeadTime is the part already travelled: of 600 seconds with 150 behind, 450 are left and the bar
// stands at 1 - 450 / 600 = 0.25. A total of zero leaves the bar alone, which avoids the division.
void ExploreMainView::UpdateProgress() {
  const float total = _explore->TotalTime();
  const float left = total - _explore->LeadTime();
  if (total > 0) _progressSlider->SetNormalizedValue(1 - left / total);
  SetTimeValue(static_cast<int>(left));
}

void ExploreMainView::SetTimeValue(int value) {
  // Called every frame, so an unchanged second returns before the text is formatted again.
  if (value == _timeValue) return;
  _timeValue = std::max(value, 0);
  ToTimeShowForSecond(_progressTex, _timeValue, false);
}

void ExploreMainView::ShowSprintButtons(bool diamond, bool ticket, bool skip) {
  Show(_diSprintBtn, diamond);
  Show(_stSprintBtn, ticket);
  Show(_skipSprintBtn, skip);
}

// Skipping makes sense only during a sprint and starting one only outside it, so the skip button
// and the two start buttons are never shown together by this.
void ExploreMainView::UpdateSprintBtn(bool isSprint) {
  ShowSprintButtons(!isSprint, !isSprint, isSprint);
}

// A node is touched just before it counts as passed, and the price then is already without it.
void ExploreMainView::OnNodeTouched(const EventObject& event) {
  // The event may come without a node; then no node is left out of the price.
  if (!event.m_eventData.Is<Ref<IExploreDataNode>>()) return UpdateDi();
  UpdateDi(event.m_eventData.Get<Ref<IExploreDataNode>>());
}

// Waves not yet met, over all areas; the first is free.
int ExploreMainView::GetExpendCurrency(CurrencyType currencyType,
                                       const Ref<IExploreDataNode>& passing) const {
  // This comes before the currency check, so a finished expedition costs 0 in any currency, while
  // an unfinished one throws for a currency that has no price key.
  if (_explore->IsCompleted()) return 0;
  const char* key = currencyType == CurrencyType::Di               ? "ExploreOnceWavePriceDi"
                    : currencyType == CurrencyType::TurnTablePower ? "ExploreOnceWavePriceEn"
                                                                   : nullptr;
  if (!key) throw std::out_of_range("currencyType");
  size_t ahead = 0;
  for (const auto& area : _explore->CurRunningChapterStream()->AllAreas()) {
    // Adds 1 for each unfinished node except the one being touched; with no such node, all of them
    // count.
    for (const Ref<IExploreDataNode>& node : area->AllUnFinishedNodes()) ahead += node != passing;
  }
  return SprintPrice(CommonCfg::Instance().GetFloat(key), ahead);
}

int ExploreMainView::SprintPrice(float perWave, size_t wavesAhead) {
  // The test for zero matters because the count is unsigned: 0 - 1 would wrap to a huge number of
  // waves.
  const float waves = static_cast<float>(wavesAhead > 0 ? wavesAhead - 1 : 0);
  // Rounds to the nearest whole, and in the default rounding mode a half goes to the even
  // neighbour: 0.5 a wave with 6 ahead is 5 × 0.5 = 2.5, which costs 2.
  return static_cast<int>(std::nearbyintf(perWave * waves));
}

void ExploreMainView::UpdateDi(const Ref<IExploreDataNode>& passing) {
  const int price = GetExpendCurrency(CurrencyType::Di, passing);
  _diSprintTex->SetText(std::to_string(price));
  // Red only when the balance falls short; a balance equal to the price is green, and the button's
  // own check agrees.
  _diSprintTex->color = Balance(CurrencyType::Di) < price ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void ExploreMainView::UpdateTickets() {
  _stSprintTex->SetText(std::to_string(Balance(CurrencyType::SpeedUp)));
}

// Not a silent query: during a sprint it plays a sound and shows a tip. The handlers therefore
// test their own flags first, so a repeated tap stays quiet.
bool ExploreMainView::IsCanClick() {
  if (!_explore->IsSprintState()) return true;
  PlayUISound("1019");
  Tip::T(Game::Localize("tip_explore_isinsprint"));
  return false;
}

// Both sprint buttons share the flag, so a diamond and a ticket sprint cannot be asked for at
// once. The guide moves on only if the sprint really started.
Task<> ExploreMainView::AskSprint(SprintType type) {
  _isSprintAsked = true;
  const bool started = co_await _explore->Sprint(type);
  _isSprintAsked = false;
  if (started) Game::Guide()->Next();
}

Task<> ExploreMainView::OnDiSprintBtnClicked() {
  if (_isSprintAsked || !IsCanClick()) co_return;
  // The price is worked out afresh from the nodes ahead, not read from the label. Too small a
  // balance ends the tap without a message.
  if (Balance(CurrencyType::Di) < GetExpendCurrency(CurrencyType::Di)) co_return;
  co_await AskSprint(SprintType::Total);
}

// The server decides whether a ticket is there.
Task<> ExploreMainView::OnEnSprintBtnClicked() {
  if (_isSprintAsked || !IsCanClick()) co_return;
  // Reported before the request goes out, so a tap counts even when the sprint is refused.
  Game::Sdk()->ViewButtonClick(kViewKey, "EnSpriteBtn_按钮",
                               ChapterText(_explore->CurRunningChapterStream()));
  co_await AskSprint(SprintType::Count);
}

Task<> ExploreMainView::OnSkipBtnClicked() {
  if (!_explore->IsSprintState()) co_return;
  Game::Sdk()->ViewButtonClick(kViewKey, "SkipSprintBtn_跳转按钮",
                               ChapterText(_explore->CurRunningChapterStream()));
  if (co_await _explore->SkipSprint()) Game::Guide()->Next();
}

Task<> ExploreMainView::OnInventoryBtnClicked() {
  if (_isClaimAsked || !IsCanClick()) co_return;
  _isClaimAsked = true;
  const auto rewards = co_await _explore->ReceiveAllCanReceiveRewards();
  // Lowered before the result is looked at, so the button works again after an empty claim as
  // well.
  _isClaimAsked = false;
  if (rewards.empty()) {
    Tip::T(Game::LocalizationService()->GetRawString("Exl_ErrorCode_Data_Describe_24"));
    co_return;
  }
  DropFlyIcons();
  _curSelectInventoryGridIndex = 0;
  ExploreReceiveRewardViewEx::ShowExploreReward(rewards, {});
  Game::Guide()->Next();
}

// A finished expedition is claimed, then ended on the server, as the view closes.
Task<> ExploreMainView::OnCloseBtnClicked() {
  if (!IsCanClick()) co_return;
  if (!_explore->IsCompleted()) {
    CloseView();
    co_return;
  }
  const auto rewards = co_await _explore->ReceiveAllCanReceiveRewards();
  if (!rewards.empty()) {
    // Holds this coroutine until the reward view reports back, so the expedition is not stopped
    // while its rewards are still on show.
    const CompletionSource<> shown;
    ExploreReceiveRewardViewEx::ShowExploreReward(rewards, shown.Setter());
    co_await shown.task();
  }
  co_await _explore->TryStopRunningChapterStream();
  CloseView();
  Game::Event().Dispatch(LocalMessageType::CC_FINISHED_EXPLORE_VIEW);
  Game::Guide()->Next();
}

// The layer opens with this view, but may stand only a frame later.
Ref<ExploreEventView> ExploreMainView::EventView() {
  // Looked up on each call until found, then kept until onClose. Callers must be ready for null.
  if (!_eventView && Game::UI()->IsOpened(kEventViewKey))
    _eventView = RefCast<ExploreEventView>(Game::UI()->GetVmByName(kEventViewKey));
  return _eventView;
}

void ExploreMainView::ClearAll() {
  for (const auto& grid : _grids) grid->Clear();
  for (const auto& link : {_doubleLinkGo, _threeLinkLineGo, _threeLinkCornerGo}) {
    // Hidden, not destroyed, so the same effects can serve the next node; onClose destroys them.
    if (link) link->GetNode()->SetActive(false);
  }
}

void ExploreMainView::OnAreaEntered() {
  if (const auto area = _explore->CurRunningAreaStream()) {
    if (const auto row = Explore_Chapter::Get(area->AreaId()))
      OpenAreaBanner(Game::LocalizationService()->GetRawString(row->name));
  }
  // The old cells must be cleared before the next one is selected, or the new selection would be
  // wiped along with them.
  ClearAll();
  const Ref<ExploreSlotMachineData> next = NextSlotMachine();
  if (next) _grids.at(next->SelectGridIndex() % _grids.size())->Select(true);
  PlaceLinksOfNextNode();
  InitTitle();
}

// The road goes on under the finds and the adventures, so an area may be entered while one of them
// is open: its banner belongs to the expedition and lies just over it, under their shade.
void ExploreMainView::OpenAreaBanner(const std::string& name) {
  OpenView(kTitleViewKey, name);
  const Handle<Node> banner = Game::UI()->GetOpenedView(kTitleViewKey);
  const Handle<Node> expedition = Game::UI()->GetOpenedView(kViewKey);
  // Sibling indexes compare only under one parent. With the expedition at 4 the banner goes to 5;
  // under different parents it stays where it opened.
  if (banner && expedition && banner->Parent() == expedition->Parent())
    banner->SetSiblingIndex(expedition->SiblingIndex() + 1);
}

void ExploreMainView::PlaceLinksOfNextNode() {
  const Ref<ExploreSlotMachineData> next = NextSlotMachine();
  if (!next) return;
  PlaceDoubleLink(next->CurDoubleLinkGridIndex());
  // The second entry of the three-link's cells says where the effect goes; at() throws if there
  // are fewer than two.
  PlaceThreeLink(next->CurThreeLinkGridDataIndexes().at(1));
}

// A ticket sprint keeps the buttons as they are.
void ExploreMainView::OnEnterSprint(const EventObject& event) {
  using Entered = std::pair<ExploreSelfState, float>;
  const Payload& data = event.m_eventData;
  // A payload of any other type falls through and counts as a full sprint.
  if (data.Is<Entered>() && data.Get<Entered>().first == ExploreSelfState::SprintCount) return;
  UpdateSprintBtn(true);
}

// A payload without a state counts as Normal. The start buttons come back first; a ticket sprint
// stops there, while the end of a total sprint, or a completed expedition, hides all three again.
void ExploreMainView::OnExitSprint(const EventObject& event) {
  const auto state = event.m_eventData.GetOr<ExploreSelfState>(ExploreSelfState::Normal);
  InitTitle();
  UpdateSprintBtn(false);
  if (state == ExploreSelfState::SprintCount) return;
  if (state == ExploreSelfState::SprintTotal || _explore->IsCompleted())
    ShowSprintButtons(false, false, false);
}

void ExploreMainView::HideSprintButtonsWhenDone() { ShowSprintButtons(false, false, false); }

void ExploreMainView::onClose() {
  BasePopup::onClose();
  for (const auto& grid : _grids) grid->Dispose();
  for (auto* link : {&_doubleLinkGo, &_threeLinkLineGo, &_threeLinkCornerGo}) {
    if (*link) (*link)->GetNode()->Destroy();
    *link = {};
  }
  // The member is emptied before Dispose runs, so OnUpdate finds no manager half taken down. The
  // world's nodes are destroyed only afterwards.
  if (const auto world = std::exchange(_exploreWorldManager, nullptr)) world->Dispose();
  if (_worldAssets) _worldAssets->Destroy();
  _eventView = nullptr;
  // The views that stand over the expedition go with it: a fight left under way would go on
  // playing its band over the island, and an area's banner would name it there.
  CloseView(kEventViewKey);
  CloseView(kFightingViewKey);
  CloseView(kTitleViewKey);
  _worldAssets = {};
  for (const auto& button :
       {_diSprintBtn, _closeBtn, _inventoryBtn, _stSprintBtn, _skipSprintBtn, _closeBg}) {
    // Without this a reopened view's close buttons would still answer through their old handlers
    // during the second in which they should be silent.
    if (button) button->onClick.Clear();
  }
  DropFlyIcons();
  _inventoryGridCountCache.clear();
  PlayBgm("101");
}

}  // namespace thornvale
