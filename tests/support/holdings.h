#pragma once

#include <map>
#include <string>
#include <vector>

namespace sandbox {
class Player;
}

namespace thornvale {

// What the client and the server must agree on once the network is quiet: currencies, items,
// buildings, what grows on the plots, the main tasks and the activities that run, each described as
// text by its id.
struct Holdings {
  using Described = std::map<std::string, std::string>;

  static Holdings OfTheClient();
  static Holdings OfTheServer(sandbox::Player& player);

  Described currencies;
  Described items;
  Described buildings;
  Described plots;
  Described tasks;
  // By batch.
  Described activities;
};

// One line for each thing that differs.
std::vector<std::string> Differences(const Holdings& client, const Holdings& server);

}  // namespace thornvale
