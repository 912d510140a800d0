#pragma once

#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace thornvale {

// The layers of the interface, from back to front.
ENGINE_ENUM(ViewLayer, Tags, GuidePend, Pend, Hud, HudMiddle, HudCurrency, Dialog, Popup, Toast,
            Panel, Blocker);

// Opening a view closes the other open views of its group.
enum class MutexType { NONE_MUTEX, MUTEX_ONE };

// What is put between a view and all that lies behind it.
enum class MaskType { None, OnlyBlur, OnlyBlack, Blend };

// Which side of the screen the canvas follows.
enum class ScreenAutoType { ScreenAutoWidth, ScreenAutoHeight };

// Where a hidden layer is parked. It stays active there, so its views go on running.
inline constexpr engine::Vec3 UiHidePosition{10000, 10000, 0};

}  // namespace thornvale
