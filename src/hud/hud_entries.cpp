/*
 * Keeps the one list of entry buttons that features add for the HUD's strip, with small helpers
 * for their update functions. The list stays sorted by rank as entries come in, so readers walk it
 * as it is.
 */
#include "hud/hud_entries.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

// Added before the game starts, the same for every run.
std::vector<HudEntry>& Added() {
  // Created at the first call, so an entry added while the program starts up finds the list ready
  // whatever the order of start-up.
  static std::vector<HudEntry> entries;
  return entries;
}

}  // namespace

void HudEntries::Add(HudEntry entry) {
  auto& entries = Added();
  // Equal ranks keep their order of adding: with ranks 10, 20 and 30 held, another 20 goes between
  // the 20 and the 30.
  const auto after = std::ranges::upper_bound(entries, entry.rank, {}, &HudEntry::rank);
  // Inserting can move the entries in memory, so a pointer from ForFlight must not be kept across
  // a later Add.
  entries.insert(after, std::move(entry));
}

const std::vector<HudEntry>& HudEntries::All() { return Added(); }

const HudEntry* HudEntries::ForFlight(CConst::SpecialType type) {
  for (const HudEntry& entry : Added()) {
    if (std::ranges::find(entry.flightsHere, type) != entry.flightsHere.end()) return &entry;
  }
  return nullptr;
}

bool HudEntries::ShowEntry(const Handle<Node>& button, bool open) {
  SelfSetActive(button, open);
  return open;
}

void HudEntries::CountDown(const Handle<Node>& button, int timerId) {
  const Handle<Node> text = button ? button->Find("Text") : nullptr;
  if (text && timerId > 0) AddTimerComponent(text, timerId);
}

void HudEntries::LoadIcon(const Handle<Node>& button, const char* child, const std::string& icon) {
  const Handle<Node> node = button && !icon.empty() ? button->Find(child) : nullptr;
  if (const auto image = node ? node->Get<Image>() : nullptr) LoadSprite(image, icon);
}

}  // namespace thornvale
