#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// The HUD's way to the genie: the wish items held, and round it how much of the island's wish
// energy is spent. A tap glides to the wish building and opens the wishes.
class GenieWishIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  ActivityIconKey Key() const override { return ActivityIconKey::ElfGift; }
  bool IsOpen() const override;
  void RefreshScore();

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  void InitView();
  void RefreshProgress();
  void RefreshProgress(int curVi, int maxVi);
  void ShowIfOpen();
  void OpenAfterClosedLogin();
  void OpenWhenFree();
  void OnTimeLimitActivityChangeState(ActivityState state);
  void OnBtnClick();

  Handle<Button> mainBtn;
  Handle<Image> _IconImage1;
  Handle<Image> _proImg;
  Handle<Text> _scoreTxt;
  Handle<Node> _redRoot;
};

}  // namespace thornvale
