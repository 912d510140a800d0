#include "modes/mine/views/role_mine_view.h"

#include <stdexcept>

#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_view_keys.h"
#include "modes/mine/views/role_mine_tool_view.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "protos/currency.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "tables/Item.h"
#include "tables/Mine.h"
#include "ui/built_views.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kCellWidth = 156;
constexpr float kCellHeight = 168;
constexpr float kCellStep = 157;
constexpr float kGuideDelay = 0.5f;
constexpr char kGuideGroup[] = "initguide19_";

// After a start over, the next layer to dig, or the pickaxes to get one with.
void OfferTheNextRun(IMineDataModule& mine) {
  Game::Sequence()->Insert(ShowUIFormChunkSetting(
      mine.IsCanEnterTheMine() ? MineViewKeys::KeyRoleMineSelectLayerView
                               : MineViewKeys::KeyRoleMineRecoverPickaxView));
}

// A start over whose answer comes after its dialog has closed still offers the next run. This
// task has no owner, so the dialog's closing does not stop it.
Task<> OfferTheNextRunOnceEnded(Task<bool> reset, Ref<IMineDataModule> mine) {
  if (co_await reset) OfferTheNextRun(*mine);
}

std::vector<int> MineToolItems() {
  std::vector<int> tools;
  for (const auto& row : Item_items::All()) {
    if (Injected<IItemService>()->GetItemFuncType(row->id) == MineToolTypeParam::kFuncType)
      tools.push_back(row->id);
  }
  return tools;
}

}  // namespace

void RoleMineView::InitUI() {
  _mineGridRoot = Find("MineGridRoot");
  _roleGo = Find("TheBestRoleRoot");
  _coCtrl = Find<CurrencyBlank>("Shop");
  _diCtrl = Find<CurrencyBlank>("Diamond");
  _dustCtrl = Find<CurrencyBlank>("Dust");
}

void RoleMineView::onOpen(const Payload&) {
  // A leaving that waited when the view was last closed by other means ended with it.
  _leavingWaitsForTheMiner = false;
  SelfSetActive(Find("ShopBtn"), IsViewBuilt(MineViewKeys::KeyMineShopView));
  OnClick("ResetBtn", {this, [this] { StartRoutine(OnResetBtnClicked()); }});
  OnClick("EndBtn", {this, [this] { StartRoutine(OnEndProgressBtnClicked()); }});
  OnClick("ShopBtn", {this, [this] { StartRoutine(OnShopBtnClick()); }});
  Refresh();
  _mine->SelectMineTool().onChanged.Add({this, &RoleMineView::OnSelectToolsChanged});
  OnSelectToolsChanged(_mine->SelectMineTool().Get());
  _mine->LayerTakenFromTheServer().Add({this, &RoleMineView::OnLayerTakenFromTheServer});
  Injected<IResourcesService>()->LoadAsset<Node>(kMiningParticlePath);
  using enum LocalMessageType;
  BindEvent(ITEM_CHANGED, {this, [this] {
                             for (const auto& tool : _allRoleMineToolViews) tool->RefreshCount();
                           }});
  BindEvent(EVENT_UPDATE_CURRENCY, {this, &RoleMineView::OnCurrencySpent});
  BindEvent(RefreshHudCurrencies, {this, &RoleMineView::OnCurrencyLanded});
  BindEvent(ForceSyncCurrenciesOnHudView, {this, &RoleMineView::SyncBalances});
  BindEvent(EVENT_NOT_IGNORE_CLOSE_VIEW, {this, &RoleMineView::OnViewClosed});
  BindEvent(MineIds::CC_MINE_STONE_LIGHT_OPEN, {this, [this] { LightStones(true); }});
  BindEvent(MineIds::CC_MINE_STONE_LIGHT_CLOSE, {this, [this] { LightStones(false); }});
  SyncBalances();
  _coCtrl->Init(_co, 0, true);
  _diCtrl->Init(_di, 0, true);
  _dustCtrl->Init(_dust, 0, true);
}

void RoleMineView::onClose() {
  BaseDialog::onClose();
  ShutDown();
  _mine->SelectMineTool().onChanged.RemoveAll(Owner(this));
  _mine->LayerTakenFromTheServer().RemoveAll(Owner(this));
}

// The dialog shows the layer as the server has it. A run that is over there, as one that a slow
// end has ended, leaves no layer to show or dig, and the dialog closes as that end would close it;
// a start over on its way still offers the next run once it is answered.
void RoleMineView::OnLayerTakenFromTheServer() {
  if (_mine->MineStatus() == MineStatus::Running) return Refresh();
  if (!_reset.IsDone()) OfferTheNextRunOnceEnded(_reset, _mine);
  LeaveTheMine();
}

// The run's coins, diamonds and dust are on the top bar at once.
void RoleMineView::LeaveTheMine() {
  DispatchEvent(LocalMessageType::ForceSyncCurrenciesOnHudView);
  CloseView();
}

void RoleMineView::Refresh() {
  ShutDown();
  ++_generation;
  SetContent(Find<Text>("Layer"), Game::Localize("mine_layer_meter", _mine->Layer()));
  CalibrationCell();
  StartRoutine(CreateGrids());
  CreateTools();
  InitializePickaxeCount();
}

void RoleMineView::ShutDown() {
  int number = 0;
  for (const auto& view : std::exchange(_allGridViews, {})) {
    ++number;
    if (!view) continue;
    UIDataBinder::DynamicUnBindProxy(number, gameobject, view->GetNode());
    view->ShutDown();
  }
  _busy = false;
  for (const auto& tool : std::exchange(_allRoleMineToolViews, {})) {
    if (tool) tool->ShutDown();
  }
  ClearItem();
  if (const auto toolView = std::exchange(_roleMineToolView, nullptr)) toolView->Dispose();
  _mine->ClearSelectMineTool();
}

// The cells keep the art's proportions within the grid's rectangle; columns stand 157 apart.
void RoleMineView::CalibrationCell() {
  const Vec2 size = _mineGridRoot->Size();
  const int width = std::max(_mine->Width(), 1);
  const int height = std::max(_mine->Height(), 1);
  _xPower = size.x / (width * kCellWidth);
  _yPower = size.y / (height * kCellHeight);
}

// Each cell stands at its own place, x to the right and y upwards from the lower left.
Handle<BaseRoleMineGridView> RoleMineView::AddGridView(const Ref<MineGridData>& cell) {
  switch (cell->GridTypeInternal) {
    case MineGridType::ItemGrid:
      return AddItem<ItemRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
    case MineGridType::ExportGrid:
      return AddItem<ExportRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
    case MineGridType::StorageGrid:
      return AddItem<StorageRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
    case MineGridType::StoneGrid:
      return AddItem<StoneRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
    case MineGridType::NpcGrid:
      return AddItem<NpcRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
    case MineGridType::NullGrid:
    case MineGridType::EntranceGrid:
      return AddItem<NullRoleMineGridView>(BaseRoleMineGridView::kPath, _mineGridRoot);
  }
  throw std::out_of_range("GridTypeInternal");
}

Task<> RoleMineView::CreateGrids() {
  const int generation = _generation;
  co_await NextFrame();
  // A second rebuild within the frame lays the cells out once.
  if (generation != _generation) co_return;
  std::vector<Ref<MineGridData>> cells;
  _mine->GetAllGridDates(cells);
  const Vec2 origin = -_mineGridRoot->Size() / 2.0f;
  int number = 0;
  for (const Ref<MineGridData>& cell : cells) {
    const Handle<BaseRoleMineGridView> view = AddGridView(cell);
    const Handle<Node> node = view->GetNode();
    node->SetAnchoredPosition(origin + Vec2((cell->Point.X + 0.5f) * kCellStep * _xPower,
                                            (cell->Point.Y + 0.5f) * kCellHeight * _yPower));
    node->SetSize({kCellStep * _xPower, kCellHeight * _yPower});
    view->SetRootScale(_xPower, _yPower);
    view->Init(cell, {this, &RoleMineView::OnGridViewClicked},
               [this](MinePoint point) { return GetMineGridViewByPoint(point); });
    _allGridViews.push_back(view);
    if (const auto npc = HandleCast<NpcRoleMineGridView>(view); npc && npc->GetMcAvatar())
      RotationRole(kFaceUp, npc->GetMcAvatar());
    // Guides point at the cells by their number.
    UIDataBinder::DynamicBindProxy(++number, gameobject, node);
  }
  Find("ParticleRoot")->SetAsLastSibling();
  _roleGo->SetAsLastSibling();
  co_await InitializeRole();
  StartRoutine(TriggerGuide());
}

Handle<BaseRoleMineGridView> RoleMineView::GetMineGridViewByPoint(MinePoint point) const {
  for (const auto& view : _allGridViews) {
    if (view && view->MineGridData() && view->MineGridData()->Point == point) return view;
  }
  return {};
}

void RoleMineView::CreateTools() {
  const std::vector<int> tools = MineToolItems();
  if (tools.empty()) throw std::runtime_error(" mine tools is none in excel. check it first.");
  for (const int id : tools) {
    const auto tool = AddItem<RoleMineToolView>(RoleMineToolView::kPath, Find("ToolRoot"));
    tool->OnInit(id, {this, &RoleMineView::OnToolClicked});
    _allRoleMineToolViews.push_back(tool);
  }
}

void RoleMineView::OnToolClicked(int itemId) {
  if (itemId <= 0) return;
  const Ref<IMineTool> selected = _mine->SelectMineTool().Get();
  if (selected && selected->Id() == itemId) return _mine->ClearSelectMineTool();
  if (Game::DataItem()->IsEnough(itemId, 1)) {
    _mine->TrySelectMineTool(itemId);
  } else {
    StartRoutine(OnShopBtnClick());
  }
}

void RoleMineView::OnSelectToolsChanged(Ref<IMineTool> mineTool) {
  if (!mineTool) {
    for (const auto& tool : _allRoleMineToolViews) tool->RefreshSelect(0);
    if (_roleMineToolView) _roleMineToolView->BySelect(false);
    return;
  }
  for (const auto& tool : _allRoleMineToolViews) tool->RefreshSelect(mineTool->Id());
  if (const auto old = std::exchange(_roleMineToolView, nullptr)) old->Dispose();
  switch (mineTool->MineToolType()) {
    case MineToolType::Bomb:
      _roleMineToolView = MakeRef<BombRoleMineToolView>();
      break;
    case MineToolType::Broach:
      _roleMineToolView = MakeRef<BroachRoleMineToolView>();
      break;
    case MineToolType::None:
      return;
  }
  _roleMineToolView->Init(Find("ParticleRoot"), _allGridViews,
                          [this](MinePoint point) { return GetMineGridViewByPoint(point); });
  _roleMineToolView->BySelect(true);
}

void RoleMineView::OnEscape() { StartRoutine(OnEndProgressBtnClicked()); }

// A run that the server has ended already leaves nothing to save, and the player leaves all the
// same. Asked while the miner is at work, as the back key often is in the middle of a dig, the
// leaving waits for the work to end, where it was dropped unseen: the walk may still be asking for
// the next layer or saving a tool that it found, and a save meanwhile would cross it. A press while
// it waits is the same leaving. Once the save is asked, a press asks again: that save may never be
// answered, as when its answer was lost and the shop's save of the same grid went in its place.
Task<> RoleMineView::OnEndProgressBtnClicked() {
  if (std::exchange(_leavingWaitsForTheMiner, true)) co_return;
  while (_busy) co_await NextFrame();
  _leavingWaitsForTheMiner = false;
  const bool saved = co_await _mine->TrySaveProgress();
  if (!saved && _mine->MineStatus() == MineStatus::Running) co_return;
  LeaveTheMine();
}

Task<> RoleMineView::OnResetBtnClicked() {
  if (_busy) co_return;
  _reset = _mine->TryEndProgress();
  if (!co_await _reset) co_return;
  LeaveTheMine();
  OfferTheNextRun(*_mine);
}

// Without the mine's shop, its button stays hidden and a missing tool opens nothing.
Task<> RoleMineView::OnShopBtnClick() {
  if (_busy || !IsViewBuilt(MineViewKeys::KeyMineShopView) || !co_await _mine->TrySaveProgress())
    co_return;
  OpenView(MineViewKeys::KeyMineShopView);
}

// The shop opens only once the digs are saved, so the pickaxes bought there count at once.
void RoleMineView::OnViewClosed(const EventObject& event) {
  if (event.m_eventData.GetOr<std::string>() == MineViewKeys::KeyMineShopView)
    InitializePickaxeCount();
}

// The balance, less the digs that the server has not charged yet.
void RoleMineView::InitializePickaxeCount() {
  const int balance = Game::DataCurrency()->GetCurrencyNum(MineIds::Pickax);
  const int consume = _mine->MineData() ? _mine->MineData()->Consume : 0;
  SetShowPickaxeCount(std::max(0, balance - consume * _mine->UnsavedDigs()));
}

void RoleMineView::SetShowPickaxeCount(int count) {
  if (count < 0) throw std::invalid_argument(Format("Pickaxe count is error. count:{0}", count));
  _showPickaxeCount = count;
  SetContent(Find<Text>("ConsumeNumber"), count);
}

// Spending shows at once; gains wait for their drops to land.
void RoleMineView::OnCurrencySpent(const EventObject& event) {
  for (const Ref<protos::Currency>& change : event.Data<CurrencyList>()) {
    if (change->num < 0) AddToShown(static_cast<CurrencyType>(change->type), change->num, true);
  }
}

void RoleMineView::OnCurrencyLanded(const EventObject& event) {
  if (!event.m_eventData.Is<CurrencyArrival>()) throw std::invalid_argument("refresh arg error.");
  const auto arrival = event.Data<CurrencyArrival>();
  AddToShown(arrival.type, arrival.count, false);
}

void RoleMineView::AddToShown(CurrencyType type, int amount, bool stopCounting) {
  const auto add = [&](Handle<CurrencyBlank> counter, int& shown) {
    if (stopCounting) counter->Stop();
    counter->SetCount(shown += amount, true);
  };
  if (type == CurrencyType::Co) add(_coCtrl, _co);
  if (type == CurrencyType::Di) add(_diCtrl, _di);
  if (type == MineIds::Dust) add(_dustCtrl, _dust);
}

std::optional<Vec2> RoleMineView::CounterIcon(CurrencyType type) const {
  Handle<CurrencyBlank> counter;
  if (type == CurrencyType::Co) counter = _coCtrl;
  if (type == CurrencyType::Di) counter = _diCtrl;
  if (type == MineIds::Dust) counter = _dustCtrl;
  if (!counter || !counter->currencyIcon) return std::nullopt;
  return Vec2(counter->currencyIcon->Position());
}

void RoleMineView::SyncBalances() {
  const auto currencies = Game::DataCurrency();
  _co = currencies->GetCurrencyNum(CurrencyType::Co);
  _di = currencies->GetCurrencyNum(CurrencyType::Di);
  _dust = currencies->GetCurrencyNum(MineIds::Dust);
  _coCtrl->SetCount(_co, true);
  _diCtrl->SetCount(_di, true);
  _dustCtrl->SetCount(_dust, true);
}

void RoleMineView::LightStones(bool isLight) {
  // A pooled cell keeps the views of the kinds it showed before, so the cell's own view decides.
  for (const auto& view : _allGridViews) {
    if (const auto stone = HandleCast<StoneRoleMineGridView>(view)) stone->Light(isLight);
  }
}

Task<> RoleMineView::TriggerGuide() {
  co_await Delay(kGuideDelay);
  const std::string group = kGuideGroup + std::to_string(_mine->Layer());
  if (Game::Guide()->HasGuideGroup(group)) Game::Guide()->StartGuide(group);
}

}  // namespace thornvale
