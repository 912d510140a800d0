/*
 * Each frame sets its node's local z from the camera's orthographic size: with base 0 and multiple
 * 2, size 5 gives z -10.
 */
#include "world/camera/audio_listener_in_camera_scale.h"

#include "core/serializable_data.h"
#include "engine/render/camera.h"

namespace thornvale {

void AudioListenerInCameraScale::Awake() {
  _camera = GetNode()->GetInParents<Camera>();
  _multiple = SerializableData::GetFloat(GetNode(), "Multiple", 1);
  _basicZPosition = SerializableData::GetFloat(GetNode(), "BasicZPosition", 0);
}

void AudioListenerInCameraScale::Update() {
  if (_camera) SetScale(_camera->orthographicSize);
}

void AudioListenerInCameraScale::SetScale(float size) {
  // An unchanged size costs no move; _curScale starts at 0, so the first nonzero size gets
  // through.
  if (size == _curScale) return;
  _curScale = size;
  const Vec3 at = GetNode()->LocalPosition();
  GetNode()->SetLocalPosition({at.x, at.y, _basicZPosition - _multiple * size});
}

void AudioListenerInCameraScale::OnDestroy() { _camera = {}; }

}  // namespace thornvale
