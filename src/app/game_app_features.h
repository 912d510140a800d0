#pragma once

#include <string>

// The steps of GameApp that know the features, which the app hands over from its register.cpp.
namespace thornvale::AppSteps {

// A step of the start, reported to the phone's analytics before they are up.
void ReportStep(const std::string& step, const std::string& detail);
// What of the features a return to the login forgets, in its order.
void ClearFeatures();

}  // namespace thornvale::AppSteps
