/*
 * Holds the run's switches in one shared instance and hands out references into it, so a value
 * assigned through an accessor is what the next reader of that accessor sees.
 */
#include "core/global_property.h"

#include "core/singleton.h"

namespace thornvale::GlobalProperty {
namespace {

struct Switches : Singleton<Switches> {
  bool isDebugMode = false;
  // Log's levels start at 1, so at 0 every one of them is written until this is raised.
  int logLevel = 0;
  bool openTrigger = true;
  bool openServerTrigger = true;
  bool logServerTrigger = true;
  bool isInFirstLoadingProgress = false;
};

}  // namespace

bool& IsDebugMode() { return Switches::Instance().isDebugMode; }
int& LogLevel() { return Switches::Instance().logLevel; }
bool& OpenTrigger() { return Switches::Instance().openTrigger; }
bool& OpenServerTrigger() { return Switches::Instance().openServerTrigger; }
bool& LogServerTrigger() { return Switches::Instance().logServerTrigger; }
bool& IsInFirstLoadingProgress() { return Switches::Instance().isInFirstLoadingProgress; }

}  // namespace thornvale::GlobalProperty
