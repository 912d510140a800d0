#include "sandbox/server/player.h"

#include "sandbox/server/feature.h"
#include "sandbox/server/store.h"

namespace sandbox {

Player::Player(Surroundings surroundings, int64_t uid, int64_t now)
    : _surroundings(surroundings), _uid(uid), _now(now) {}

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
    std::string text = part.write().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text == part.saved) continue;
    _surroundings.store.SavePart(_uid, name, text);
    part.saved = std::move(text);
  }
}

void Player::StartAfresh() {
  _surroundings.store.DeleteParts(_uid);
  _parts.clear();
  Raise(NewPlayer{});
  updates = MakeRef<protos::Updates>();
  removes = MakeRef<protos::Removes>();
}

nlohmann::json Player::Load(const std::string& name, LoadedPart& part) {
  part.saved = _surroundings.store.LoadPart(_uid, name).value_or("null");
  return nlohmann::json::parse(part.saved);
}

void Player::RunHooks(std::type_index kind, void* event) {
  _surroundings.registry.RunHooks(kind, *this, event);
}

}  // namespace sandbox
