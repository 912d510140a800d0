/*
 * Matches a reward list to the chest with as many slots and hides the other chests. Find has to
 * run first, since the other non-static methods work on the handles it caches in _boxes. Locks and
 * animators are switched for all chests together, whichever one is shown.
 */
#include "activities/level_gift/views/level_gift_boxes.h"

#include <string>

#include "engine/anim/animator.h"
#include "tables/AgeLevelUp.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Only these kinds have a picture in the chest.
bool HasIcon(AssetsType type) {
  return type == AssetsType::Currency || type == AssetsType::Item || type == AssetsType::Hero;
}

}  // namespace

void LevelGiftBoxes::Find(const BaseUIView& view) {
  // Node names count from 1 and the array from 0: index 2 is "gift_3", with slots "bg_1" to
  // "bg_3".
  for (int index = 0; index < kBoxes; ++index) {
    Box& box = _boxes[index];
    const std::string name = "gift_" + std::to_string(index + 1);
    box.node = view.GetDict(name);
    box.animator = view.Find<Animator>(name);
    // Emptied first, so that a second Find does not append the slots twice.
    box.icons.clear();
    box.texts.clear();
    for (int slot = 1; slot <= index + 1; ++slot) {
      const std::string path = name + "/bg_" + std::to_string(slot);
      box.icons.push_back(view.Find<Image>(path + "/icon"));
      box.texts.push_back(view.Find<Text>(path + "/Text"));
    }
    box.locks = {view.GetDict(name + "/line_left"), view.GetDict(name + "/line_right"),
                 view.GetDict(name + "/lock")};
  }
}

std::vector<AssetsEntry> LevelGiftBoxes::Rewards(const AgeLevelUp_Data& row) {
  return CovertToMultAssets(row.LevelReward);
}

void LevelGiftBoxes::Reset() {
  for (const Box& box : _boxes) SelfSetActive(box.node, false);
  ShowLocks(true);
}

void LevelGiftBoxes::ShowLocks(bool show) {
  for (const Box& box : _boxes) {
    for (const Handle<Node>& lock : box.locks) SelfSetActive(lock, show);
  }
}

Handle<Animator> LevelGiftBoxes::Fill(const std::vector<AssetsEntry>& rewards) {
  // This check also guards the subtraction below, where an empty list would wrap round to a huge
  // index.
  if (rewards.empty() || rewards.size() > kBoxes) return {};
  const size_t shown = rewards.size() - 1;
  for (size_t index = 0; index < kBoxes; ++index) SelfSetActive(_boxes[index].node, index == shown);
  const Box& box = _boxes[shown];
  for (size_t slot = 0; slot < rewards.size(); ++slot) FillSlot(box, slot, rewards[slot]);
  return box.animator;
}

void LevelGiftBoxes::FillSlot(const Box& box, size_t slot, const AssetsEntry& reward) {
  const Handle<Image> icon = box.icons.at(slot);
  if (!icon) return;
  // Clears the picture of an earlier fill, which would otherwise stay for a kind that HasIcon
  // rejects.
  icon->sprite = nullptr;
  if (HasIcon(reward.type)) LoadSprite(icon, reward.type, reward.id);
  if (const Handle<Text> text = box.texts.at(slot)) text->SetText(std::to_string(reward.count));
}

void LevelGiftBoxes::DisableAnimators() {
  for (const Box& box : _boxes) {
    if (box.animator) box.animator->SetEnabled(false);
  }
}

}  // namespace thornvale
