#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

// Culls, sorts and paints; nothing is rasterized.
DrawList DrawCamera(const Camera& camera, int width, int height);
// All cameras that have no target of their own.
DrawList DrawScreen(int width, int height);

// Once a frame, drawn or not: tells renderers whether they are seen, and redraws camera targets.
void UpdateCameras();

// Makes the cameras and renderers known to templates.
void InstallRender();

}  // namespace engine
