#pragma once

#include <optional>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;

// Where what flies to the HUD lands. Each place is that of the widget that a HUD view binds
// under `binderId`, or zero while that view is closed.
Vec3 CommonViewDropTarget(int binderId);
// The same where the widget stands now, even while the HUD is away.
Vec3 CommonViewDropTargetNow(int binderId);
Vec3 FeaturesViewDropTarget(int binderId);
// Whether the warehouse's button, at home or away, is on the screen with nothing drawn over its
// middle but what lies under `passing`, as the goods flying to it do: not while its layer is away
// or a window's shade lies over it.
bool WarehouseButtonSeen(Handle<Node> passing);
Vec3 ActivityStripDropTarget(int binderId);
// The strip's button that stands for `type`; throws for a special that the strip does not show.
Vec3 ActivityStripDropTarget(CConst::SpecialType type);
// The strip's icon of a running time-limited island; zero while the strip is closed.
Vec3 ActivityStripDuplicateIcon(const Ref<ActivityInfo>& activity);
// Whether the strip shows its button that opens the row of gifts.
bool ActivityStripGiftButtonShown();
// How many buttons the features view shows in the warehouse's row; none while it is closed.
std::optional<int> FeaturesViewButtonsShown();
// The energy counter's place; none while the HUD is closed.
std::optional<Vec3> EnergyCounterPosition();
// Whether the top bar has a counter of that currency that comes back to the balance by itself: a
// gain of it shows early unless it is held back.
bool CounterComesBackToTheBalance(CurrencyType type);
// Holds back a currency that is flying to its counter, so that the counter counts it as it lands;
// the flight's id, for the arrival.
int HoldFlyingCurrency(CurrencyType type, int amount);
// Lets the counter show what was held under that id without a landing: the gain is to fly with
// another drop, which holds it again.
void ReleaseHeldCurrency(int holdId);
// Holds back the gains among `assets` whose counters come back to the balance by themselves, for a
// flight that is to set off later; the ids, for ReleaseHeldCurrencies as it sets off.
std::vector<int> HoldCurrenciesOnTheBar(const std::vector<AssetsEntry>& rewards);
std::vector<int> HoldCurrenciesOnTheBar(const std::vector<Ref<protos::Assets>>& assets);
void ReleaseHeldCurrencies(std::vector<int>& holdIds);

}  // namespace thornvale
