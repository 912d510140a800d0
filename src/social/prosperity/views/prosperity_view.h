#pragma once

#include <vector>

#include "social/prosperity/prosperity_data.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BannerItem;
class BannerView;

// One effect tier of the chosen building: its threshold, whether it raises or shortens, and a tip
// of what it does that stays up for three seconds.
class ItemChildProsperity : public BaseItem {
 public:
  static constexpr Color ColorGray{0.6222222f, 0.6222222f, 0.6222222f, 1};
  static constexpr float totalTime = 3;

  void InitUI(Ref<Prosperity_data> row, int score, Callback<void(int)> callback);
  void UpdateView(int score);
  void ShowTip();
  void CtrlTip(int tid);
  void itemDestroy() { GetNode()->Destroy(); }

 protected:
  void Update() override;

 private:
  Ref<Prosperity_data> tab;
  Callback<void(int)> onClickIconCallback;
  float timer = 0;
  bool isStartTimer = false;
  Routines _routines;
};

// The island's prosperity: the score, the strip of the buildings it reaches, and for the chosen one
// its tiers, what they add now, and its gift or the way to the skins.
class ProsperityView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BuildBanner();
  void ReleaseBanner();
  void UpdateView();
  void ShowTiers(int score);
  void ShowEffects();
  void OnBuildChange(Ref<ProsperityBuildInfo> build);
  void OnClickReceive();
  void OnClickRank();
  void OnClickGo();
  void OnClickEffectIcon(int tid);
  void OnBuildCollected(const EventObject& event);

  Handle<BannerView> bannerView;
  Handle<Node> childProsperityItem, childProsperityItemContent, bannerContent, bannerTemplate;
  std::vector<Handle<BannerItem>> buildItems;
  std::vector<Handle<ItemChildProsperity>> itemChildProsperities;
  Ref<ProsperityBuildInfo> buildInfoNow;
};

}  // namespace thornvale
