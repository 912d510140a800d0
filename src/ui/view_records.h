/*
 * Gives the records of opening and closing a view one set of fields, so that only their type tells
 * them apart.
 */
#pragma once

#include <string>

namespace thornvale {

// The analytics records of views.
struct ViewRecord {
  std::string view_key;
  std::string view_name;
  std::string view_layer;

  void Fields(auto& visit) {
    visit("view_key", view_key);
    visit("view_name", view_name);
    visit("view_layer", view_layer);
  }
};

struct AE_Open_View : ViewRecord {};
struct AE_Close_View : ViewRecord {};

}  // namespace thornvale
