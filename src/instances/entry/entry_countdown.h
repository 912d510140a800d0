#pragma once

#include <optional>

#include "core/timer.h"
#include "ui/base_item.h"

namespace engine {
class Tween;
}

namespace thornvale {

// The countdown of an island's entry, in the entry list and in the duplicates' list alike: shows
// `timer`, binds `timerText` to a new one-shot timer of `seconds` that calls `then` when it is
// over, tints the text when given a colour, and gives the timer's id.
int StartEntryCountdown(Handle<Node> timer, Handle<Node> timerText, int seconds,
                        std::optional<Color> color, Timer::Handler then);

// Unbinds the text from the timer of `timerId` and closes it, when one runs.
void CloseEntryCountdown(Handle<Node> timerText, int timerId);

// Shrinks an entry whose island has gone to nothing, and then hides it.
Ref<engine::Tween> ShrinkEntryAway(Handle<Node> entry);

}  // namespace thornvale
