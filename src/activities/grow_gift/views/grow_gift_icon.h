#pragma once

#include "activities/grow_gift/grow_gift_data_module.h"
#include "activities/operating/views/gift_entry_icons.h"

namespace engine {
class Text;
}  // namespace engine

namespace thornvale {

// The strip's icon of the grow gifts while one is on offer, counting down the one that ends last;
// it opens the hub on the gifts' entry.
class GrowGiftIcon : public GiftRowIcon {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("fishingGiftNewRed", fishingGiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
    visit("Effect", Effect);
    visit("lockImage", lockImage);
  }

  void Initialize(BaseHud& baseView) override;
  bool IsRedState() const override;
  void OnCheckGrowGiftIconState();
  void handleEvent(const EventObject& event) override;

 protected:
  std::span<const EventId> Refreshes() const override;

 private:
  void OnOpenGiftClick();

  Handle<Node> fishingGiftNewRed;  // The grow gifts' red marker.
  Handle<Text> redCount;
  Handle<Text> timerText;
  Handle<Node> Effect;
  Handle<Node> lockImage;
  GrowGiftBeans growGiftBeans;
};

}  // namespace thornvale
