#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "core/payload.h"

namespace thornvale {

// One to four values sent as one payload: `Dispatch(id, EventArgs{sid, count})`.
template <class... Values>
struct EventArgs;

template <class A>
struct EventArgs<A> {
  static constexpr int kArgCount = 1;
  A Arg;
};

template <class A, class B>
struct EventArgs<A, B> {
  static constexpr int kArgCount = 2;
  A Arg1;
  B Arg2;
};

template <class A, class B, class C>
struct EventArgs<A, B, C> {
  static constexpr int kArgCount = 3;
  A Arg1;
  B Arg2;
  C Arg3;
};

template <class A, class B, class C, class D>
struct EventArgs<A, B, C, D> {
  static constexpr int kArgCount = 4;
  A Arg1;
  B Arg2;
  C Arg3;
  D Arg4;
};

template <class... Values>
EventArgs(Values...)
    -> EventArgs<std::conditional_t<std::is_same_v<Values, const char*>, std::string, Values>...>;

// Readers that match exactly the types sent. On a mismatch they give false and default values.
namespace EventArgsExtend {

// Logs that the values sent are not the ones asked for, unless nothing was sent.
bool OutputError(const Payload& args);

template <class A>
bool TryGetValue(const Payload& args, A& value) {
  value = args.GetOr<EventArgs<A>>().Arg;
  return args.Is<EventArgs<A>>();
}

template <class... Values>
  requires(sizeof...(Values) >= 2)
bool GetValue(const Payload& args, Values&... values) {
  const auto sent = args.GetOr<EventArgs<Values...>>();
  const auto outputs = std::tie(values...);
  std::get<0>(outputs) = sent.Arg1;
  std::get<1>(outputs) = sent.Arg2;
  if constexpr (sizeof...(Values) >= 3) std::get<2>(outputs) = sent.Arg3;
  if constexpr (sizeof...(Values) >= 4) std::get<3>(outputs) = sent.Arg4;
  return args.Is<EventArgs<Values...>>() || OutputError(args);
}

}  // namespace EventArgsExtend
}  // namespace thornvale
