#include "activities/wheels/wheel_store.h"

namespace thornvale {
namespace {

// Handed over before the game starts, the same for every run.
WheelStore& Handed() {
  static WheelStore store;
  return store;
}

}  // namespace

void WheelStore::Set(WheelStore store) { Handed() = store; }

bool WheelStore::Runs(int activityType) { return Handed().runs && Handed().runs(activityType); }

int WheelStore::Waiting(int activityType) {
  return Handed().waiting ? Handed().waiting(activityType) : 0;
}

void WheelStore::Open(int activityType) {
  if (Handed().open) Handed().open(activityType);
}

}  // namespace thornvale
