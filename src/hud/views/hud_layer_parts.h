#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// Of the node with that binder id on the view's root, where it stands while the HUD shows.
Vec3 HudBinderTarget(const BaseUIView& view, int binderId);
Handle<Node> HudBinderNode(const BaseUIView& view, int binderId);

// The gauge beside the warehouse button, which shows once the warehouse is nearly full.
struct WareHouseGauge {
  Handle<Node> root;
  Handle<engine::Slider> slider;
  Handle<engine::Text> used, total, symbol;

  void Find(const BaseUIView& view);
  void Update() const;
};

// The button of the photo album, with its countdown and its mark of something new.
struct PhotoAlbumButton {
  Handle<Node> button;
  Handle<engine::Image> image;

  void Find(const BaseUIView& view);
  // Shows while the album runs, where the layer may show it.
  void Refresh(bool allowedHere) const;
  void RefreshNewFlag() const;
};

// Moves the HUD's groups out of the way and back.
void SlideHudGroup(Handle<Node> group, Vec3 target);

}  // namespace thornvale
