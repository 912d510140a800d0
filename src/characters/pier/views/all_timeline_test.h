#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Timeline;
}

namespace thornvale {

// A boat of the pier with one of its timelines, for trying that timeline out.
class ElvesFishTimeLineTest : public baseObject {
 public:
  void Setup(const std::string& timelinePath);
  // Binds the timeline to the boat and plays it from its start.
  void onStart();
  float Duration() const;

 private:
  Handle<engine::Timeline> _timeline;
};

// The developers' panel of the visiting elves' boat: three buttons that play a boat's arrival,
// its waiting and its leaving by the pier, the arrival going on into the waiting.
class AllTimelineTest : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void hidenall(int showtimeline);
  Handle<ElvesFishTimeLineTest> MakeTimeline(int index, Vec3 at);

  Handle<ElvesFishTimeLineTest> timeline0;
  Handle<ElvesFishTimeLineTest> timeline1;
  Handle<ElvesFishTimeLineTest> timeline2;
};

}  // namespace thornvale
