#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// An empty Ref or a Handle to a destroyed object was used.
class NullReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A text is not the number, date, name or format string that it should be.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The name of a type as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);
// The same without the namespaces.
std::string ShortTypeName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

// The calls that led to its caller, innermost first, one a line: the function where the binary
// names it, else its module and the offset in it.
std::string StackTrace();

}  // namespace engine
