#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// What the track views of the passes draw alike.
namespace PassTrack {

// A level of a pass, as its track reads it.
struct Level {
  int level = 0;
  int experience = 0;     // Points within the level.
  int allExperience = 0;  // Points needed to reach it.
};

// Shows the level being worked on, the points towards it and its bar; past the last level, the
// last one, full, and hides the button that leads to more points. Gives the level shown.
// `wholeAtLast`: exactly at the last level, the progress reads the whole score.
int DrawProgress(BaseUIView& view, const std::vector<Level>& levels, int score, bool wholeAtLast);

// Scrolls the track, a moment after its opening, so that the place stands near the left edge.
Task<> SnapLater(Handle<engine::ScrollView> scroll, int index);

// The first reward of a list with its count; a discount shows `discountCount` and, when asked,
// its minutes beside the icon. The icon is the given one, or else the reward's own.
void ShowFirstReward(const std::vector<AssetsEntry>& rewards, const std::string& icon,
                     const std::string& discountCount, Handle<engine::Text> num,
                     Handle<engine::Image> image, Handle<engine::Text> minutes);

// Fills the slots of a pay view with the rewards of the purchase row: an icon and a count each.
void FillRewardSlots(const Handle<Node>& slots, const std::vector<AssetsEntry>& rewards);

}  // namespace PassTrack
}  // namespace thornvale
