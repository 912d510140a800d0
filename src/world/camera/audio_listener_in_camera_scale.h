#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace thornvale {

// Beside the listener under the island's camera: the farther the camera is zoomed out, the farther
// the listener is from the map. Its node may carry "Multiple" and "BasicZPosition".
class AudioListenerInCameraScale : public Component {
 public:
  float Scale() const { return _curScale; }
  void SetScale(float size);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Handle<Camera> _camera;
  float _curScale = 0;
  float _multiple = 1;
  float _basicZPosition = 0;
};

}  // namespace thornvale
