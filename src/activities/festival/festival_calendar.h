#pragma once

namespace thornvale {

// Hands the calendar what a festival's rows show and reward: the stages' rewards of Christmas and
// of the other festivals, and the name, icon and texts of a festival's stage.
void AddFestivalsToTheCalendar();

}  // namespace thornvale
