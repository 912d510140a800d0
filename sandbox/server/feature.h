#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sandbox/server/events.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Hooks on one event run in this order, and within it by the names of their features.
enum class Order { First, Normal, Last };

// The routes and hooks of all features.
class Registry {
 public:
  struct Handler {
    int replyId;
    std::function<protos::Bytes(Player&, const protos::Bytes&)> answer;
  };

  // Holds every `Feature` that is linked into the program.
  Registry();

  // Answers the request `Request` with the function.
  template <class Request, class Reply>
  void Route(void (*answer)(Player&, const Request&, Reply&)) {
    AddRoute(Request::kId, {Reply::kId, [answer](Player& player, const protos::Bytes& bytes) {
                              const Ref<Reply> reply = MakeRef<Reply>();
                              answer(player, *ParseRequest<Request>(bytes), *reply);
                              return protos::Serialize(*reply);
                            }});
  }

  // Answers the request with an empty reply and changes nothing.
  template <class Request>
  void Acknowledge() {
    Route(+[](Player&, const Request&, typename Request::Reply&) {});
  }

  template <class Event>
  void On(void (*hook)(Player&, Event&), Order order = Order::Normal) {
    AddHook(typeid(Event), order,
            [hook](Player& player, void* event) { hook(player, *static_cast<Event*>(event)); });
  }

  const Handler* FindRoute(int requestId) const;
  void RunHooks(std::type_index kind, Player& player, void* event) const;

  template <class Request>
  static Ref<Request> ParseRequest(const protos::Bytes& bytes) {
    try {
      return protos::Parse<Request>(bytes);
    } catch (const std::exception& error) {
      Refuse(kBadRequest, error.what());
    }
  }

 private:
  using Hook = std::function<void(Player&, void*)>;

  void AddRoute(int requestId, Handler handler);
  void AddHook(std::type_index kind, Order order, Hook hook);

  std::map<int, Handler> _routes;
  std::map<std::type_index, std::multimap<Order, Hook>> _hooks;
};

// Makes a file's routes and hooks known: `const Feature kCrops("crops", Register);`.
struct Feature {
  Feature(std::string_view name, void (*enrol)(Registry&));
};

}  // namespace sandbox
