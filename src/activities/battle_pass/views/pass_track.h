#pragma once

#include <optional>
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
class baseObject;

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

// Fills each place of the track with its level, the start (before the first level) with none, and
// gives the place to scroll to: the first whose reward can be taken, else the first whose level
// is being worked on.
template <class Place, class Pass, class Row>
std::optional<int> FillPlaces(const std::vector<Handle<Place>>& places, const Ref<Pass>& pass,
                              const std::vector<Ref<Row>>& rows, int curLevel) {
  std::optional<int> firstClaimable;
  std::optional<int> firstWorkedOn;
  for (size_t i = 0; i < places.size(); ++i) {
    const Ref<Row> row = i == 0 ? nullptr : rows.at(i - 1);
    const Ref<Row> next = i < rows.size() ? rows[i] : nullptr;
    bool canGet = false;
    bool workedOn = false;
    places[i]->SetData(pass, static_cast<int>(i), curLevel, row, next, canGet, workedOn);
    if (canGet && !firstClaimable) firstClaimable = static_cast<int>(i);
    if (workedOn && !firstWorkedOn) firstWorkedOn = static_cast<int>(i);
  }
  return firstClaimable ? firstClaimable : firstWorkedOn;
}

// Scrolls the track, a moment after its opening, so that the place stands near the left edge.
Task<> SnapLater(Handle<engine::ScrollView> scroll, int index);

// The first reward of a list with its count; a discount shows `discountCount` and, when asked,
// its minutes beside the icon. The icon is the given one, or else the reward's own.
void ShowFirstReward(const std::vector<AssetsEntry>& rewards, const std::string& icon,
                     const std::string& discountCount, Handle<engine::Text> num,
                     Handle<engine::Image> image, Handle<engine::Text> minutes);

// Fills the slots of a pay view with the rewards of the purchase row: an icon and a count each.
void FillRewardSlots(const Handle<Node>& slots, const std::vector<AssetsEntry>& rewards);

// The node of a place on the track: lit once reached; the start shows the points' item, a level
// its number. Its button shows the rules of the open track.
void ShowNode(const baseObject& cell, bool reached, bool isSmall, int level, int pointItemId,
              Callback<> openTip);
// The marks of a place's line and ground; gives whether the level is the one being worked on,
// whose lock then shows.
bool ShowLine(const baseObject& cell, const std::string& group, bool anyClaimed, int rowLevel,
              int curLevel, int score, int allExperience);
// The marks of a reward cell ("payItem" or "freeItem") in its group: waiting, or taken.
void ShowReward(const baseObject& cell, const std::string& prefix, const std::string& group,
                bool claimable, bool claimed);
// The start's block in its group: bought or not, and what the paid row brings at once; while
// unbought a tap on it offers the paid row.
void ShowStart(const baseObject& cell, const std::string& group, bool paid, bool smallTaken,
               const std::string& unlockRewards, Callback<> offerPaidRow);
// A level's paid reward in its group: locked while unbought; gives whether it can be taken now.
bool ShowPaidReward(const baseObject& cell, const std::string& group, bool paid, bool claimed,
                    bool reached);
// The end of the track: the final reward's marks, for the paid row once the last level is reached.
void ShowEnd(const baseObject& end, bool paid, bool reached, bool finalTaken);
// Flies the end's prize to the middle of the screen, and claims it when that closes.
void FlyThenClaim(const baseObject& end, Callback<> claim);

}  // namespace PassTrack
}  // namespace thornvale
