/*
 * Puts three kinds of character on behaviour trees loaded by name, and lets a tap hold the walking
 * one still for two seconds. The trees come from AddBuiltInTree, which sets a tree's source and
 * restart flags before enabling it. A tap starts a coroutine that holds the walk, plays the attack
 * state and then lets go. The patrolling character hands out one corner per call from a list that
 * its Start fills.
 */
#include "characters/farm_elf_walker.h"

#include "characters/animator_controller.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "core/constants/c_const.h"
#include "engine/anim/tween.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/render/renderer.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr float kTapPause = 2;
constexpr int kBuildingOrder = 14000;

}  // namespace

Handle<engine::BehaviorTree> AddBuiltInTree(Handle<Node> object, const std::string& component,
                                            const std::string& treeName) {
  const Handle<engine::BehaviorTree> tree = object->Add<engine::BehaviorTree>();
  tree->behaviorName = component;
  tree->SetSource(engine::LoadAsset<engine::BehaviorSource>(FarmElfUtil::kTreePath + treeName));
  tree->restartWhenComplete = true;
  tree->resetValuesOnRestart = true;
  tree->EnableBehavior();
  return tree;
}

void FarmElf_Walker::Start() {
  OnTapDown::Start();
  SubWorld4FarmElf::Instance().Init();
  walkerTree = AddBuiltInTree(GetNode(), "Walker", "walker");
  for (const Handle<engine::Renderer>& renderer :
       GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive))
    renderer->sortingLayer = "Building";
}

Handle<McAvatar> FarmElf_Walker::Ava() { return GetNode()->GetOrAdd<McAvatar>(); }

void FarmElf_Walker::SetOrder() {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(GetNode()->Position());
  // The cell's order is taken away from the base, so a cell of order 100 draws at 13900 and one of
  // a higher order draws behind it.
  const int order = kBuildingOrder - WorldUtil::GetOrderByCellPos(cell, 1, 1);
  for (const Handle<engine::Renderer>& renderer :
       GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive)) {
    if (renderer->sortingOrder != order) renderer->sortingOrder = order;
  }
}

void FarmElf_Walker::OnClick() { StartRoutine(PauseForATap()); }

// The walk stands still where it is, its glide too, and goes on from there.
Task<> FarmElf_Walker::PauseForATap() {
  HoldWalk(true);
  AnimatorController::PlayAnimationWithPriority(Ava(), "AttackState", false);
  co_await Delay(kTapPause);
  HoldWalk(false);
}

void FarmElf_Walker::HoldWalk(bool held) {
  engine::PauseTweens(GetNode(), held);
  // The tree exists only once Start has run; before that a hold reaches just the object's own
  // tweens.
  if (!walkerTree) return;
  engine::PauseTweens(walkerTree, held);
  if (held) {
    walkerTree->DisableBehavior(true);
  } else {
    walkerTree->EnableBehavior();
  }
}

void FarmElf_Wakuang::Start() {
  if (GetNode()->Get<FarmElfAI_Common>()) AddBuiltInTree(GetNode(), "wakuang", "wakuang");
}

void FarmElf_Ad::Start() {
  index = 0;
  listPos = {{104, 110, 0}, {99, 110, 0}, {99, 104, 0}, {104, 104, 0}};
  common = GetNode()->Get<FarmElfAI_Common>();
  if (!common) return;
  originalPos = common->originalPos;
  AddBuiltInTree(GetNode(), "AdElf", "adElf");
}

Vec3i FarmElf_Ad::GetNextPos() {
  // The index is moved on after the read, so the fourth call leaves it at 4, the list's size, and
  // the fifth starts again at (104, 110, 0). The list must be filled first: at() throws on an
  // empty one.
  if (index < 0 || index >= static_cast<int>(listPos.size())) index = 0;
  return listPos.at(index++);
}

}  // namespace thornvale
