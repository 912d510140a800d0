#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// A grid of the Scura board: its order offered, taken, or used up (handed in or given up).
ENGINE_ENUM(GridState, GET = 0, RECEIVE = 1, DISCARD = 2);

// What the Scura activity's orders and views share: the states of a grid record, and the texts
// of an order.
class ScuraUtility {
 public:
  static bool Is(const protos::QuenloLibraryTaskBean& bean, GridState state);
  // Taken, and its progress reaches its target: it can be handed in.
  static bool IsReceive(const protos::QuenloLibraryTaskBean& bean);
  // The grid is used up.
  static bool IsComplete(const protos::QuenloLibraryTaskBean& bean);
  // Whether `other` is a change that the grid must be redrawn for.
  static bool IsUpdate(const protos::QuenloLibraryTaskBean& bean,
                       const protos::QuenloLibraryTaskBean& other);
  // Whether `other` is a later step of progress of the same order.
  static bool IsSame(const protos::QuenloLibraryTaskBean& bean,
                     const protos::QuenloLibraryTaskBean& other);

  // The task's localized description, by the text rule of its kind; " " for a kind without one.
  static std::string GetDescText(const protos::QuenloLibraryTaskBean& bean,
                                 const TActivityQuenloLibrary_Data& row);
  // The localized name of the order's target: an activity, the battle pass, a monster or an item.
  static std::string GetNameText(const TActivityQuenloLibrary_Data& row);
};

}  // namespace thornvale
