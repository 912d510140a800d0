#pragma once

namespace thornvale {

// Hands the calendar what the scraps paper's rows and the islands' scraps pass show and reward.
void AddScrapsToTheCalendar();

}  // namespace thornvale
