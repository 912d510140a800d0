#pragma once

#include "core/event_system.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "tests/support/journey_player.h"

namespace thornvale {

// A new list of the activities, as comes when one of them ends, and a task done after it, each of
// which has the activities' registry show again every entrance of a running activity: an icon that
// has nothing left to offer must hide itself once more.
inline void HearANewListOfActivitiesAndATaskDone(JourneyPlayer& player) {
  NetManager::Post(protos::GetAllActivity_C());
  player.WaitUntilQuiet();
  EventSystem::Instance().Dispatch(LocalMessageType::CompletedTask);
  player.Wait(1);
}

}  // namespace thornvale
