/*
 * Builds the error for a payload read as the wrong type, naming what it holds and what was wanted.
 */
#include "core/payload.h"

#include <stdexcept>

namespace thornvale {

void Payload::ThrowMismatch(const std::type_info& wanted) const {
  const RefCounted* held = _box.get();
  // A held Ref is unwrapped, so that the message names its object's class and not the box's.
  if (const Retainer* object = Find<Retainer>()) held = object->get();
  throw std::invalid_argument("the payload is " + (held ? TypeName(typeid(*held)) : "empty") +
                              ", not " + TypeName(wanted));
}

}  // namespace thornvale
