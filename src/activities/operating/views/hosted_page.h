#pragma once

#include <string_view>

#include "core/prelude.h"

namespace thornvale {

// The pages of the hub and of the collections are views of their own, drawn for the whole screen.
// This puts an opened page under `place`, `offsetX` to the side, and shrinks `place` so that the
// page's panel, the child `panelName`, fits inside `room`.
void PlaceHostedPage(const Handle<Node>& page, const Handle<Node>& place, const Handle<Node>& room,
                     float offsetX = 0, std::string_view panelName = "Panel");

// Points the guide's big arrow at the newbie calendar's claimable day once the host asks for it:
// `type` 1 to 3 names the day's place; any other value points nowhere.
void PointAtSignDay(int type);

}  // namespace thornvale
