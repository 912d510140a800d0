#include "activities/wheels/wheel_store.h"

#include <algorithm>
#include <vector>

namespace thornvale {
namespace {

// Handed over before the game starts, the same for every run.
WheelStore& Handed() {
  static WheelStore store;
  return store;
}

std::vector<int (*)()>& OfferReds() {
  static std::vector<int (*)()> counts;
  return counts;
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

void WheelOffers::AddRed(int (*count)()) { OfferReds().push_back(count); }

bool WheelOffers::AnyRed() {
  return std::ranges::any_of(OfferReds(), [](const auto count) { return count() >= 1; });
}

}  // namespace thornvale
