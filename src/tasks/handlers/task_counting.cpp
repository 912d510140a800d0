// How the events that features report count toward the targets of a task.
#include <map>
#include <stdexcept>

#include "tables/MainTask.h"
#include "tables/Order.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale::task_counting {
namespace {

// Throws before anything is counted, so an event with the wrong number of parameters leaves the
// task's counts as they were.
void RequireLength(const std::vector<Payload>& params, size_t length) {
  if (params.size() != length) throw std::invalid_argument("param error");
}

// Adds `amount` to each target whose id `matches`.
void AddToTargets(KindTaskHandler& handler, int amount, auto matches) {
  // The count in the pair is not used: the new value is built on GetCurrentCount, so a current 2
  // and an amount of 3 give 5. Nothing here caps it at the target.
  for (const auto& [id, count] : handler.IEnumerableTargetCount()) {
    if (matches(id)) handler.SetCurrentCount(id, handler.GetCurrentCount(id) + amount);
  }
}

void AddOneTo(KindTaskHandler& handler, int target) {
  AddToTargets(handler, 1, [target](int id) { return id == target; });
}

}  // namespace

// The parameters are the target's id and the amount, in that order. An id that the task does not
// have changes nothing.
void AddAmount(KindTaskHandler& handler, const std::vector<Payload>& params) {
  RequireLength(params, 2);
  const int target = ParamInt(params, 0);
  AddToTargets(handler, ParamInt(params, 1), [target](int id) { return id == target; });
}

void AddOne(KindTaskHandler& handler, const std::vector<Payload>& params) {
  RequireLength(params, 1);
  AddOneTo(handler, ParamInt(params, 0));
}

// Sets the count to 1 instead of adding, so a repeated event does not raise it.
void MarkDone(KindTaskHandler& handler, const std::vector<Payload>& params) {
  RequireLength(params, 1);
  const int target = ParamInt(params, 0);
  for (const auto& [id, count] : handler.IEnumerableTargetCount()) {
    if (id == target) handler.SetCurrentCount(id, 1);
  }
}

// A target of 0 accepts any id: with targets 0 and 7, an event for 7 adds one to both and an event
// for 9 only to the 0.
void AnyOrThis(KindTaskHandler& handler, const std::vector<Payload>& params) {
  RequireLength(params, 1);
  const int target = ParamInt(params, 0);
  AddToTargets(handler, 1, [target](int id) { return id == 0 || id == target; });
}

// When the first target is 0 each event counts and the parameters are not read. Otherwise the
// first parameter names the target, and an event without parameters counts nothing.
void FirstTargetZero(KindTaskHandler& handler, const std::vector<Payload>& params) {
  const auto first = handler.FirstTarget();
  if (first && first->first == 0) return AddOneTo(handler, 0);
  if (!params.empty()) AddOneTo(handler, ParamInt(params, 0));
}

// A name that is not a text, or names no view, counts nothing and is not reported.
void ViewOpened(KindTaskHandler& handler, const std::vector<Payload>& params) {
  RequireLength(params, 1);
  const std::optional<TaskUIView> view = ParseEnum<TaskUIView>(params.front().GetOr<std::string>());
  if (view) AddOneTo(handler, static_cast<int>(*view));
}

// A first target of 0 counts any delivery. Otherwise it is the id of an order row, and the
// delivery must hold exactly one kind of item, the row's Consumables. If that is 5, {5: 3} adds
// one, whatever the amount, and {5: 1, 6: 1} adds nothing.
void OrderDelivered(KindTaskHandler& handler, const std::vector<Payload>& params) {
  const auto first = handler.FirstTarget();
  const int target = first ? first->first : 0;
  if (target != 0) {
    const Ref<Order_Default> row = Order_Default::Get(target);
    if (!row) throw std::runtime_error(Format("main task default order is null. id:{0}", target));
    const auto items = params.at(1).Get<std::map<int, int>>();
    if (items.size() != 1 || items.begin()->first != row->Consumables) return;
  }
  AddOneTo(handler, target);
}

// Checks the event's form but leaves the counts alone.
void LengthOnly(KindTaskHandler&, const std::vector<Payload>& params) { RequireLength(params, 1); }

void NotCounted(KindTaskHandler&, const std::vector<Payload>&) {
  throw std::logic_error("The population is not counted by the client.");
}

}  // namespace thornvale::task_counting
