/*
 * Lists the layers where a run can start and creates the run for the one tapped. The dialog gives
 * its node and its tap callback to the grid root, which keeps them in one context shared by the
 * cells. The recycling list calls ShowCell for each cell it needs, and the cell binds its node
 * under its layer number. A tap travels back through the context to OnBtnClicked, which opens the
 * mine once a run exists.
 */
#include "modes/mine/views/role_mine_select_layer_view.h"

#include <stdexcept>

#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"
#include "modes/mine/mine_data_module.h"
#include "modes/mine/mine_view_keys.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {

void RoleMineSelectLayerView::InitUI() {
  _gridRootView = Find("GridRoot")->GetOrAdd<RoleMineSelectGridRootView>();
  _gridRootView->SetupCellTemplate();
}

void RoleMineSelectLayerView::onOpen(const Payload&) {
  const Injected<IMineDataModule> mine;
  if (mine->MineStatus() != MineStatus::None) throw std::runtime_error("Mine status is Running.");
  OnClick("Close", {this, &RoleMineSelectLayerView::OnCloseBtnClicked});
  // A choice still unanswered at the last closing could otherwise leave this true and block every
  // tap.
  _choosing = false;
  // Layer 1 comes first and the stored ones follow in their own order: with 5 and 9 stored, the
  // list is 1, 5, 9.
  std::vector<int> layers{1};
  std::ranges::copy(mine->StorageLayer(), std::back_inserter(layers));
  // Has to come before CreateGrids, because UpdateContent binds a cell only when the root node is
  // known.
  _gridRootView->SetRootGo(gameobject);
  CreateGrids(std::move(layers));
}

void RoleMineSelectLayerView::CreateGrids(std::vector<int> layers) {
  _gridRootView->SetData(std::move(layers));
  // Can follow SetData, since cells read the callback from the shared context at the moment of the
  // tap.
  _gridRootView->OnCellClicked({this, [this](int layer) { StartRoutine(OnBtnClicked(layer)); }});
}

void RoleMineSelectLayerView::onClose() {
  BaseDialog::onClose();
  if (const Handle<Button> close = Find<Button>("Close")) close->onClick.Clear();
  ClearItem();
  if (_gridRootView) _gridRootView->Dispose();
}

// One run a choice: a second tap while the first waits starts nothing. A run that an earlier
// choice started while the list was open again is the one to go into.
Task<> RoleMineSelectLayerView::OnBtnClicked(int layer) {
  if (std::exchange(_choosing, true)) co_return;
  const Injected<IMineDataModule> mine;
  const bool going =
      mine->MineStatus() == MineStatus::Running || co_await mine->CreateNewMine(layer);
  // Released before the result is looked at, so that a refused creation lets the player choose
  // again.
  _choosing = false;
  if (!going) co_return;
  OpenView(MineViewKeys::KeyRoleMineView);
  CloseView();
}

void RoleMineSelectGridView::Initialize(Ref<RoleMineSelectContext> context) {
  _context = std::move(context);
  OnClick("Bg", {this, &RoleMineSelectGridView::OnMainBtnClicked});
}

void RoleMineSelectGridView::UpdateContent(int layer) {
  // Runs while _layer still holds the old number: a cell going from 5 to 9 gives up 5 and then
  // binds 9.
  Unbind();
  _layer = layer;
  SetContent(Find<Text>("Info"), layer);
  if (_context->RootGo) UIDataBinder::DynamicBindProxy(layer, _context->RootGo, GetNode());
}

// A cell that the list hands another layer no longer stands for the one it showed.
void RoleMineSelectGridView::Unbind() {
  if (_layer > 0 && _context && _context->RootGo)
    UIDataBinder::DynamicUnBindProxy(_layer, _context->RootGo, GetNode());
}

void RoleMineSelectGridView::OnMainBtnClicked() {
  if (_layer > 0 && _context && _context->OnCellClicked) _context->OnCellClicked(_layer);
}

void RoleMineSelectGridView::Dispose() {
  if (const Handle<Button> button = Find<Button>("Bg")) button->onClick.Clear();
  // Needs both the layer and the context, so it comes before they are reset. The null context
  // makes IsInitialized false, and the next ShowCell then sets up the tap again.
  Unbind();
  _layer = 0;
  _context = nullptr;
}

Ref<RoleMineSelectContext> RoleMineSelectGridRootView::Context() {
  if (!_context) _context = MakeRef<RoleMineSelectContext>();
  return _context;
}

void RoleMineSelectGridRootView::SetupCellTemplate() { _list = GetNode()->Get<RecyclingList>(); }

void RoleMineSelectGridRootView::SetData(std::vector<int> layers) {
  // Stored before Show, because ShowCell looks up the layer by its index here.
  _layers = std::move(layers);
  if (_list) _list->Show(std::ssize(_layers), {this, &RoleMineSelectGridRootView::ShowCell});
}

void RoleMineSelectGridRootView::ShowCell(Handle<Node> cell, int index) {
  const Handle<RoleMineSelectGridView> grid = cell->GetOrAdd<RoleMineSelectGridView>();
  if (!grid->IsInitialized()) grid->Initialize(Context());
  grid->UpdateContent(_layers.at(index));
}

void RoleMineSelectGridRootView::Dispose() {
  if (!_list) return;
  // The cells are released before the list is cleared, while it can still name them.
  for (const Handle<Node>& cell : _list->Cells()) {
    if (const auto grid = cell->Get<RoleMineSelectGridView>()) grid->Dispose();
  }
  _list->Clear();
  _layers.clear();
}

}  // namespace thornvale
