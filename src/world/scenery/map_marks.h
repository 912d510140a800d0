#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

// Small components that the templates of map objects carry.
namespace thornvale {

// The sorting order that a renderer had before it was sorted into the map.
class SortingOrderTag : public Component {
 public:
  int sortingOrder = 0;
};

// How long a building's repair effect lasts.
class PlayEffectTimeTag : public Component {
 public:
  void Fields(auto& visit) { visit("timeToDestory", timeToDestory); }

  float timeToDestory = 1.5f;
};

// Sorts a text into the map.
class CONTENT_Text : public Component {
 public:
  void Fields(auto& visit) {
    visit("sortingLayerName", sortingLayerName);
    visit("orderInLayer", orderInLayer);
  }

  std::string sortingLayerName = "WorldMap";
  int orderInLayer = 1;

 private:
  void Awake() override;
};

// Shows one of its sprites on its first child.
class RandomTile : public Component {
 public:
  void Fields(auto& visit) { visit("list", list); }

  std::vector<Ref<Sprite>> list;

 private:
  void Start() override;
};

// Tells an image's material of a point that follows the image on a spring.
class JellyEffect : public Component {
 public:
  void Fields(auto& visit) {
    visit("stiffness", stiffness);
    visit("damping", damping);
    visit("mass", mass);
  }

  float stiffness = 1;
  float damping = 0.75f;
  float mass = 1;

 private:
  void Awake() override { lastPostion = abstractPos = GetNode()->Position(); }
  void FixedUpdate() override;

  Vec3 lastPostion{};
  Vec3 abstractPos{};
  Vec3 velocity{};
};

}  // namespace thornvale
