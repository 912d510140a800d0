#pragma once

#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class RoleMineSelectGridRootView;

// Where a new run starts: layer 1 and every stored layer.
class RoleMineSelectLayerView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void CreateGrids(std::vector<int> layers);
  void OnCloseBtnClicked() { CloseView(); }
  Task<> OnBtnClicked(int layer);

  Handle<RoleMineSelectGridRootView> _gridRootView;
  bool _choosing = false;
};

// What the layer cells share: the tap on one, and the dialog whose binder numbers them.
struct RoleMineSelectContext : RefCounted {
  Callback<void(int)> OnCellClicked;
  Handle<Node> RootGo;
};

// One layer's button. It listens to its tap once, however often the list shows it again.
class RoleMineSelectGridView : public BaseItem {
 public:
  void Initialize(Ref<RoleMineSelectContext> context);
  void UpdateContent(int layer);
  void Dispose();
  bool IsInitialized() const { return static_cast<bool>(_context); }

 private:
  void OnMainBtnClicked();
  void Unbind();

  Ref<RoleMineSelectContext> _context;
  int _layer = 0;  // 0 once released.
};

// The scrolling grid of layers, on the dialog's recycling list, which makes cells only for the
// layers in view and hands them on as the list scrolls.
class RoleMineSelectGridRootView : public BaseItem {
 public:
  void SetupCellTemplate();
  void SetRootGo(Handle<Node> go) { Context()->RootGo = go; }
  void OnCellClicked(Callback<void(int)> callback) { Context()->OnCellClicked = callback; }
  void SetData(std::vector<int> layers);
  void Dispose();

 private:
  Ref<RoleMineSelectContext> Context();
  void ShowCell(Handle<Node> cell, int index);

  Ref<RoleMineSelectContext> _context;
  std::vector<int> _layers;
  Handle<engine::RecyclingList> _list;
};

}  // namespace thornvale
