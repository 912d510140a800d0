#pragma once

// Switches that the launch and the login set for the rest of the run:
// `GlobalProperty::LogLevel() = 3`.
namespace thornvale::GlobalProperty {

bool& IsDebugMode();
// The lowest level that Log writes.
int& LogLevel();
// Whether attribution events and analytics user properties are sent.
bool& OpenTrigger();
// Whether analytics events also go to the server.
bool& OpenServerTrigger();
// Whether action logs go to the log server.
bool& LogServerTrigger();
// True from the start until the first island has loaded.
bool& IsInFirstLoadingProgress();

}  // namespace thornvale::GlobalProperty
