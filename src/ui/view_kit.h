#pragma once

// What nearly every view's and cell's source file needs. Headers include only layer_bases.h or
// base_item.h.

#include "core/game.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"
