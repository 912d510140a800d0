#pragma once

#include <vector>

#include "engine/widgets/toggle.h"
#include "instances/instance_data_module.h"
#include "ui/layer_bases.h"

namespace thornvale {

// A list of regions, each with a toggle that shows its ground locked again or plays its opening,
// for a developer to preview. Nothing is stored or sent.
class RegionPreviewView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  // Adds a row labelled `id` whose toggle runs `show` with its new state.
  void AddRow(int id, Callback<void(bool)> show);
  virtual void AddRows() = 0;
  int CurrentInstance() const { return InstanceDataModule->InstanceId(); }

  Injected<IInstanceDataModule> InstanceDataModule;

 private:
  void SetAll(bool on);

  Handle<Node> _template;
  Handle<Node> _gridGo;
  std::vector<Handle<Toggle>> _toggles;
  std::vector<Handle<Node>> _allItems;
};

// The lock regions of the ground table, each reset or opened with its clouds.
class EditMapView : public RegionPreviewView {
 public:
  // `id` is a row of the ground-lock table.
  static void SetMapDisplay(int id, bool on);

 protected:
  void AddRows() override;
  void onClose() override;

 private:
  std::vector<int> _configIds;
};

// The big regions of the current island, each reset or opened with its mask's covers.
class EditorBigRegionView : public RegionPreviewView {
 public:
  void SetMapDisplay(int id, bool on);

 protected:
  void AddRows() override;
};

}  // namespace thornvale
