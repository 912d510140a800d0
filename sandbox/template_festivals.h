// The template festivals' state of the running term, by festival type.
#pragma once

#include <map>
#include <vector>

namespace sandbox {

struct FestivalSlot {
  int taskId = 0;
  int amount = 0;

  void Fields(auto& visit) {
    visit("taskId", taskId);
    visit("amount", amount);
  }
};

struct TemplateFestival {
  int term = 0;
  std::map<int, FestivalSlot> slots;       // By slot index, from 1.
  std::map<int, std::vector<int>> groups;  // The unlocked groups and their claimed awards.
  std::vector<int> dealt;                  // Pool rows dealt this term, in order.
  long long nextRefresh = 0;               // Unix ms of the next free task; 0 for none.
  int giftsBought = 0;

  void Fields(auto& visit) {
    visit("term", term);
    visit("slots", slots);
    visit("groups", groups);
    visit("dealt", dealt);
    visit("nextRefresh", nextRefresh);
    visit("giftsBought", giftsBought);
  }
};

struct TemplateFestivals {
  static constexpr char kName[] = "template_festivals";
  std::map<int, TemplateFestival> festivals;

  void Fields(auto& visit) { visit("festivals", festivals); }
};

}  // namespace sandbox
