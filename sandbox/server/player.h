#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "config/rows/local_model_manager.h"
#include "engine/base/ref.h"
#include "protos/envelope.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/saved_form.h"

namespace sandbox {

using engine::MakeRef;
using engine::Ref;

class Registry;
class Store;

// Lengths of time on the players' clock, which counts milliseconds.
inline constexpr int64_t kSecondMs = 1000;
inline constexpr int64_t kMinuteMs = 60 * kSecondMs;
inline constexpr int64_t kHourMs = 60 * kMinuteMs;
inline constexpr int64_t kDayMs = 24 * kHourMs;

// What every request works with, whoever sent it.
struct Surroundings {
  Store& store;
  const Registry& registry;
  thornvale::LocalModelManager& tables;
  std::mt19937& chance;
  const std::set<int64_t>& developers;
  // Every player of this save is a developer, as on a tester's own machine.
  bool everyoneIsDeveloper = false;
};

// One player, for the length of one request.
class Player {
 public:
  Player(Surroundings surroundings, int64_t uid, int64_t now);

  // What the reply tells the client beside its own message.
  Ref<protos::Updates> updates = MakeRef<protos::Updates>();
  Ref<protos::Removes> removes = MakeRef<protos::Removes>();
  // The island that the client's envelope says it is on; 0 outside a request.
  int envelopeIsland = 0;

  int64_t Uid() const { return _uid; }
  // Whether the sandbox lists this player as a developer.
  bool IsDeveloper() const {
    return _surroundings.everyoneIsDeveloper || _surroundings.developers.contains(_uid);
  }
  // Milliseconds since the Unix epoch, on this player's clock: the server's, moved on by as much
  // as a developer asked for this player.
  int64_t Now() const { return _now; }
  // Moves this player's clock on for good; what comes due by then comes with the next catching up.
  void MoveClockOn(int64_t ms);
  // The number of the day that the clock is in.
  int64_t Today() const { return _now / kDayMs; }
  // The millisecond at which the next day begins.
  int64_t NextDayMs() const { return (Today() + 1) * kDayMs; }
  int64_t NowSeconds() const { return _now / kSecondMs; }
  // From `least` to `most`, both included.
  int Roll(int least, int most);
  // The place of one of the weights, each as likely as its share of their sum. None, and no chance
  // drawn, when they sum to nothing.
  std::optional<size_t> PickWeighted(const std::vector<int>& weights);

  // A feature's own state: a struct with `static constexpr char kName[]` and `Fields`. It starts
  // with its defaults, and what is changed in it is saved unless the request is refused.
  template <class T>
  T& Part() {
    LoadedPart& part = _parts[T::kName];
    if (!part.value) {
      auto value = std::make_shared<T>(saved_form::Read<T>(Load(T::kName, part)));
      part.value = value;
      part.type = typeid(T);
      part.write = [value] { return saved_form::Write(*value); };
    }
    if (part.type != typeid(T))
      throw std::logic_error(std::string("two parts are named ") + T::kName);
    return *static_cast<T*>(part.value.get());
  }

  // Null when the table has no such row.
  template <class T>
  auto FindRow(const auto& id) {
    return _surroundings.tables.Get<T>(id);
  }
  // Refuses when the table has no such row.
  template <class T>
  auto Row(int id) {
    auto row = FindRow<T>(id);
    if (!row) Refuse(kNotFound, "no table row " + std::to_string(id));
    return row;
  }
  template <class T>
  decltype(auto) Rows() {
    return _surroundings.tables.All<T>();
  }

  // The game account that an account of a login platform leads to, and leading one to this player.
  std::optional<int64_t> AccountHolder(const std::string& account);
  void LinkAccount(const std::string& account);

  // Runs the hooks that features have on this kind of event, and returns it as they left it.
  template <class Event>
  Event Raise(Event event) {
    RunHooks(typeid(Event), &event);
    return event;
  }

  // Writes the parts that have changed; the server does this when a request succeeds.
  void Save();
  // Forgets every part and begins as a new player under the same uid, with nothing to tell.
  void StartAfresh();

 private:
  struct LoadedPart {
    std::shared_ptr<void> value;
    std::type_index type = typeid(void);
    std::string saved;
    std::function<nlohmann::json()> write;
  };

  nlohmann::json Load(const std::string& name, LoadedPart& part);
  void RunHooks(std::type_index kind, void* event);

  Surroundings _surroundings;
  int64_t _uid;
  int64_t _now;
  std::map<std::string, LoadedPart> _parts;
};

}  // namespace sandbox
