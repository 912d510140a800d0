#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/ranking/champion_data_module.h"
#include "core/game_app.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "protos/activity_records.h"
#include "protos/envelope.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// Where a bar's fill ends on the screen, as its slider draws it: a filled image shows the part of
// itself that its amount gives, any other fill stretches to the value.
inline float FillEnd(const Handle<Node>& bar) {
  const Handle<Node> fill = bar->Get<engine::Slider>()->fillRect;
  const Rect drawn = engine::ScreenRect(fill);
  const Handle<Image> image = fill->Get<Image>();
  if (image && image->fill == ImageFill::left) return drawn.x + image->FillAmount() * drawn.width;
  return drawn.max().x;
}

// A reward bar as it stands on the screen, and its steps in their order along it.
struct BarAndSteps {
  Handle<Node> bar;
  std::vector<Handle<Node>> steps;
};

// The steps of a reward bar whose mark does not stand where the fill ends once the step is
// reached: a line each, with where the mark stands and where the fill ends. `reach(i)` brings the
// bar to step i's score, as a player meets it, and gives the bar then. The fill's image is inset
// in its track by a few pixels, which the tolerance takes.
inline std::vector<std::string> StepsOffTheirFill(size_t count,
                                                  const std::function<BarAndSteps(size_t)>& reach,
                                                  const std::string& mark = "icon") {
  constexpr float kTolerance = 5;
  std::vector<std::string> off;
  for (size_t i = 0; i < count; ++i) {
    const BarAndSteps shown = reach(i);
    if (i >= shown.steps.size()) {
      off.push_back(Format("step {0}: not shown", i));
      continue;
    }
    const Handle<Node>& step = shown.steps[i];
    const Handle<Node> drawn = step->FindDeep(mark);
    const float at = engine::ScreenRect(drawn ? drawn : step).center().x;
    const float end = FillEnd(shown.bar);
    if (std::abs(at - end) > kTolerance)
      off.push_back(Format("{0} {1}: at {2}, the fill ends at {3}", step->name, i, at, end));
  }
  return off;
}

// The player's standing in a scored activity arrives as a reply's updates bring it, its steps paid
// up to the score, so that no reward waits to be shown.
inline void StandingArrives(ActivityType type, int score) {
  const auto standing = MakeRef<protos::ChampionShips>();
  standing->type = static_cast<int>(type);
  standing->score = standing->lastGetScore = score;
  protos::Updates updates;
  updates.championship.push_back(standing);
  GameApp::Resolve<ChampionDataModule>()->ToUpdateData(0, updates, false, nullptr);
}

}  // namespace thornvale
