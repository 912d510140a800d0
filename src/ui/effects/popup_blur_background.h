#pragma once

#include "core/prelude.h"
#include "engine/widgets/image.h"

namespace thornvale {

// Fades a blurred copy of a snapshot in over the sharp one, behind a popup.
class PopupBlurBackground : public Component {
 public:
  void Initialize(Handle<RawImage> background, Handle<RawImage> image, Ref<Texture> snapshot,
                  bool operatingCenter);
  void BeginClose();

 private:
  Handle<RawImage> _image;
};

}  // namespace thornvale
