#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class IBigRegionDataModule;
class PerspectiveCamera;

// The map of the big regions: an icon for each that is open, over a view of the sea and its
// islands drawn in perspective. A tap on an icon shows its place on the island.
class WorldMapView : public BaseDialog {
 public:
  static constexpr char kCamera[] = "WorldMapCamera";

  Injected<IBigRegionDataModule> BigRegionDataModule;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void InitIcon();
  void ShowTheSea();
  void Visit(const std::string& pin);

  Handle<Node> _iconRoot;
  Handle<PerspectiveCamera> _camera;
};

}  // namespace thornvale
