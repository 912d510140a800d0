#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

class BuildingModel;

// What every walking character of the farm has: whose it is.
class FarmElfAI_Common : public Component {
 public:
  int sid = 0;
};

// A character's wish for items, tapped to hand them over while one of its tasks runs.
class FarmElfAi_AskForTask : public Component {
 public:
  std::vector<int> taskIDs;
};

// The behaviour of a farm elf.
class FarmElf_AI : public Component {
 public:
  // Its depth, which SetPosition applies as the z coordinate.
  float Z = 0;
  void SetPosition(Vec3 position);
  // An idle elf whose new cell it may not walk on drops its work; else it keeps the cell.
  void OnEnterOtherGrid(Vec3i cell);
  // Walks to the point at the building and celebrates, or eats, there; `end` or `cancel` follows.
  void StartToCelebrate(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> point,
                        Callback<> cancel, Callback<> end, const std::string& animatorState);
  void StartToEatFood(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> point,
                      Callback<> cancel, Callback<> end);
  // Walks to the thing and works on it for `seconds`. `start` says whether the work may begin;
  // `update` gets the share done and whether this is the moment of the strike.
  void StartCollect(Ref<BuildingModel> model, int effType, float seconds, Callback<bool()> start,
                    Callback<void(float, bool)> update, Callback<> end, Callback<> cancel);
  // The node of its figure.
  Handle<Node> Avatar() const;
};

}  // namespace thornvale
