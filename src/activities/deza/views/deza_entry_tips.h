#pragma once

namespace thornvale {

class HudGiftAndActivityView;

// Each task that the player advances shows beside the Deza entry of the HUD's strip for a few
// seconds, one after another; a finished one flies the score that it gained. Nothing while the
// activity is closed, or while a tip shows.
void DezaOpenTips(HudGiftAndActivityView& strip);

}  // namespace thornvale
