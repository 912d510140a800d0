/*
 * Keeps one player's parts in memory over the store: a part is read on first use, and `Save`
 * writes back those whose text has changed. The clock is the given time plus an offset that is
 * itself a saved part.
 */
#include "sandbox/server/player.h"

#include <stdexcept>

#include "sandbox/server/feature.h"
#include "sandbox/server/store.h"

namespace sandbox {
namespace {

// How far a developer has moved the player's clock on.
struct ClockAhead {
  static constexpr char kName[] = "clock";
  int64_t ms = 0;

  void Fields(auto& visit) { visit("ms", ms); }
};

}  // namespace

Player::Player(Surroundings surroundings, int64_t uid, int64_t now)
    : _surroundings(surroundings), _uid(uid), _now(now) {
  _now += Part<ClockAhead>().ms;
}

void Player::MoveClockOn(int64_t ms) {
  if (ms < 0) throw std::invalid_argument("a player's clock never goes back");
  Part<ClockAhead>().ms += ms;
  _now += ms;
}

std::optional<int64_t> Player::AccountHolder(const std::string& account) {
  return _surroundings.store.FindAccount(account);
}

void Player::LinkAccount(const std::string& account) {
  _surroundings.store.LinkAccount(account, _uid);
}

int Player::Roll(int least, int most) {
  if (most <= least) return least;
  return std::uniform_int_distribution(least, most)(_surroundings.chance);
}

std::optional<size_t> Player::PickWeighted(const std::vector<int>& weights) {
  int total = 0;
  for (const int weight : weights) total += weight;
  if (total <= 0) return std::nullopt;
  // With weights {2, 0, 3} the roll is 1 to 5. A roll of 3 goes to 1, stays at 1, then drops to
  // -2, so place 2 is picked; 1 and 2 pick place 0. A weight of 0 is passed over.
  int roll = Roll(1, total);
  for (size_t place = 0; place < weights.size(); ++place) {
    roll -= weights[place];
    if (roll <= 0) return place;
  }
  return std::nullopt;
}

void Player::Save() {
  for (auto& [name, part] : _parts) {
    if (!part.write) continue;
    // Invalid UTF-8 in a text is replaced, where the default handler would throw and fail the
    // whole save.
    std::string text = part.write().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text == part.saved) continue;
    _surroundings.store.SavePart(_uid, name, text);
    part.saved = std::move(text);
  }
}

// The clock stays where it was, as the client's replies must never go back in time.
void Player::StartAfresh() {
  const int64_t ahead = Part<ClockAhead>().ms;
  _surroundings.store.DeleteParts(_uid);
  _parts.clear();
  Part<ClockAhead>().ms = ahead;
  Raise(NewPlayer{});
  updates = MakeRef<protos::Updates>();
  removes = MakeRef<protos::Removes>();
}

nlohmann::json Player::Load(const std::string& name, LoadedPart& part) {
  // A part that was not saved before reads as null, which `Read` turns into the defaults.
  part.saved = _surroundings.store.LoadPart(_uid, name).value_or("null");
  return nlohmann::json::parse(part.saved);
}

void Player::RunHooks(std::type_index kind, void* event) {
  _surroundings.registry.RunHooks(kind, *this, event);
}

}  // namespace sandbox
