#include "modes/mine/views/role_mine_select_layer_view.h"

#include <stdexcept>

#include "modes/mine/mine_data_module.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kCellPath[] = "Prefab/UI/Mine/RoleMineSelectGridView";

}  // namespace

void RoleMineSelectLayerView::InitUI() {
  OnClick("Close", {this, [this] { CloseView(); }});
}

void RoleMineSelectLayerView::onOpen(const Payload&) {
  const Injected<IMineDataModule> mine;
  if (mine->MineStatus() != MineStatus::None) throw std::runtime_error("Mine status is Running.");
  _choosing = false;
  std::vector<int> layers{1};
  std::ranges::copy(mine->StorageLayer(), std::back_inserter(layers));
  FillList<RoleMineSelectGridView>(
      Find("GridRoot"), kCellPath, layers,
      Callback<void(int)>{this, [this](int layer) { StartRoutine(OnBtnClicked(layer)); }});
}

void RoleMineSelectLayerView::onClose() {
  ClearItem();
  BaseDialog::onClose();
}

// One run a choice: a second tap while the first waits starts nothing. A run that an earlier
// choice started while the list was open again is the one to go into.
Task<> RoleMineSelectLayerView::OnBtnClicked(int layer) {
  if (std::exchange(_choosing, true)) co_return;
  const Injected<IMineDataModule> mine;
  const bool going =
      mine->MineStatus() == MineStatus::Running || co_await mine->CreateNewMine(layer);
  _choosing = false;
  if (!going) co_return;
  OpenView("RoleMineView");
  CloseView();
}

void RoleMineSelectGridView::SetData(int layer, Callback<void(int)> onCellClicked) {
  _layer = layer;
  SetContent(Find<Text>("Info"), layer);
  OnClick("Bg", {this, [this, onCellClicked] {
                   if (_layer > 0) onCellClicked(_layer);
                 }});
}

}  // namespace thornvale
