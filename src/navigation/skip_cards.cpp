// Jumps to where hero cards and journey photo cards are got: the blind boxes, the journey-card
// buildings, the scraps papers and the pages that features add.
#include <algorithm>
#include <vector>

#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "navigation/skip.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kJourneyCardTag = 997001;
constexpr int kNormalBlindBox = 2;
constexpr int kHeroBlindBox = 3;
constexpr float kHeroBoxDelay = 0.5f;

Ref<BlindBoxActivityModule> BlindBoxes() { return GameApp::Resolve<BlindBoxActivityModule>(); }

// The list is a function-local static, built on the first call, so AddTypeSource also works from
// another file's static initialiser, whatever order those run in.
std::vector<bool (*)(AssetsType)>& TypeSources() {
  static std::vector<bool (*)(AssetsType)> sources;
  return sources;
}

// Asks the sources in the order they were added and stops at the first that returns true, so an
// earlier one takes precedence. With none added the answer is false.
bool OpenTypeSource(AssetsType type) {
  return std::ranges::any_of(TypeSources(), [type](const auto open) { return open(type); });
}

}  // namespace

// The card id plays no part in the choice. Both branches return true, so a caller can't tell an
// opened page from the coming-soon tip.
bool SkipHelper::SkipWithCardId(int) {
  const Ref<BlindBoxActivityModule> boxes = BlindBoxes();
  if (boxes && boxes->IsOpen(kHeroBlindBox)) {
    // IsOpen is asked now, not again when the delay ends.
    DelayedCall(kHeroBoxDelay, {kNoOwner, [] {
                                  OpenView("OperatingCenterView",
                                           OperatingItemType::BlindBoxActivity_Hero);
                                }});
  } else {
    Tip::T(Game::Localize("tip_comingSoon"));
  }
  return true;
}

// Returns false without a tip when the box is closed, which lets SkipJouneryCard go on to its next
// source.
bool SkipHelper::SkipBllindBox() {
  const Ref<BlindBoxActivityModule> boxes = BlindBoxes();
  if (!boxes || !boxes->IsOpen(kNormalBlindBox)) return false;
  OpenView("OperatingCenterView",
           OperatingCenterViewData{OperatingUIType::ActivityCollectionUI,
                                   OperatingItemType::BlindBoxActivity_Normal, kNormalBlindBox});
  return true;
}

// Each source is tried only if those before it returned false, so the order here is the order of
// preference. The building jump is asked for without tips, since a later source may still succeed.
bool SkipHelper::SkipJouneryCard() {
  if (SkipBuildingWithBuildingTag(kJourneyCardTag, true, false)) return true;
  if (SkipScrapsWithItemType(AssetsType::JouneryPhotos)) return true;
  if (SkipBllindBox()) return true;
  return OpenTypeSource(AssetsType::JouneryPhotos);
}

void SkipHelper::AddTypeSource(bool (*open)(AssetsType type)) { TypeSources().push_back(open); }

}  // namespace thornvale
