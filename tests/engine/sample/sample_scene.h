#pragma once

#include "engine/scene/node.h"

namespace engine {

// A patch of farm under a panel with every widget of the kit. Gives the root of the widgets.
Handle<Node> ShowSampleScene();

}  // namespace engine
