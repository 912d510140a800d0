/*
 * Makes type names and call stacks readable with the demangler of the C++ ABI and the backtrace
 * functions of execinfo.h. Where a name cannot be demangled, the raw text is returned instead. The
 * library hands over memory from malloc, so each result is held by a unique_ptr that calls
 * std::free.
 */
#include "engine/base/errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {

// A line of backtrace_symbols, "module(mangled+offset) [address]", with the name demangled.
std::string DemangledFrame(std::string_view frame) {
  const size_t open = frame.find('(');
  const size_t plus = frame.find('+', open);
  // A frame such as "module(+0x12) [address]" names no function and is kept as it is.
  if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
    return std::string(frame);
  const std::string mangled(frame.substr(open + 1, plus - open - 1));
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr), &std::free);
  if (!name) return std::string(frame);
  return std::string(frame.substr(0, open + 1)) + name.get() + std::string(frame.substr(plus));
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Searching back from the first '<' leaves template arguments alone: "engine::Ref<engine::Node>"
  // becomes "Ref<engine::Node>". Without a '<' the whole name is searched.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string StackTrace() {
  constexpr int kMostFrames = 64;
  std::array<void*, kMostFrames> frames{};
  const int count = backtrace(frames.data(), kMostFrames);
  // The array and its strings are one block, so only the outer pointer is freed.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count),
                                                           &std::free);
  if (!lines) return {};
  std::string trace;
  // The first frame is this function's own.
  for (int i = 1; i < count; ++i) {
    if (!trace.empty()) trace += '\n';
    trace += DemangledFrame(lines.get()[i]);
  }
  return trace;
}

void ThrowNullReference(const std::type_info& pointerType) {
  throw NullReference("use of an absent or destroyed " + TypeName(pointerType));
}

}  // namespace engine
