#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

// Components with which an effect puts itself away.
namespace thornvale {

// Goes back to the common pool, `time` seconds after it first started.
class EffectAutoUnSpawn : public Component {
 public:
  float time = 0;

  void Fields(auto& visit) { visit("time", time); }

 protected:
  void Start() override;
};

// Goes back to the common pool, `DestroyTime` seconds after each showing.
class Auto_UnSawnGo : public Component {
 public:
  float DestroyTime = 3;

  void Fields(auto& visit) { visit("DestroyTime", DestroyTime); }

 protected:
  void OnEnable() override;
};

class Auto_Destroy : public Component {
 public:
  float DestroyTime = 3;

  void Fields(auto& visit) { visit("DestroyTime", DestroyTime); }

 protected:
  void Start() override { GetNode()->Destroy(DestroyTime); }
};

// Destroys its node after the longest life of a particle below it, unless an emitter loops.
class ParticleAutoDestroy : public Component {
 public:
  static void Add(Handle<Node> node) { node->GetOrAdd<ParticleAutoDestroy>(); }

 protected:
  void Start() override;
};

// Plays these clips of its node's animator one after another, from the one at `index`, then
// destroys the node.
class PlayTextAnimations : public Component {
 public:
  std::vector<std::string> animationList;
  int index = 0;

  void Fields(auto& visit) {
    visit("animationList", animationList);
    visit("index", index);
  }

 protected:
  void Start() override { StartRoutine(PlayAll()); }

 private:
  Task<> PlayAll();
};

}  // namespace thornvale
