#pragma once

#include <vector>

#include "core/container.h"
#include "hud/strip/icon_view.h"
#include "tables/fwd.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ActivityGiftDuplicateModule;

// The strip's icon of the island's biology gifts: shown while one is open, with the countdown of
// the first; a tap opens them in the hub.
class BiologyIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  ActivityIconKey Key() const override { return ActivityIconKey::None; }
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject&) override { InitView(); }
  void InitView();

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  bool isOpen() const;
  std::string ActivityKey() const;
  void OnBtnClick();

  Injected<ActivityGiftDuplicateModule> dataModule;
  Handle<Button> mainBtn;
  Handle<Text> TimeText;
  mutable std::vector<Ref<ShopMall_DuplicateActivity>> shopMallList;
  mutable std::vector<int> timeList;
  mutable std::vector<int> giftIdList;
};

}  // namespace thornvale
