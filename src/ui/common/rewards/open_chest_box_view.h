#pragma once

#include <vector>

#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/common/rewards/reward_views.h"

namespace thornvale {

struct OpenChestBoxViewParam {
  Vec2 startPos{};
  std::vector<AssetsEntry> assets;
  std::vector<AssetsEntry> normalAssets;
  ChestCallback callBack;
  // Runs once, after the drops have been started.
  Callback<> endCallBack;
};

// A chest whose assets spring into a row. It closes at a tap or by itself, and they fly off. Until
// they are in place, taps and the back key wait.
class OpenChestBoxView : public BaseToast, public CompletingView {
 public:
  void OnEscape() override;

 private:
  struct OpenChestBoxDropTarget {
    AssetsEntry asset;
    Handle<Node> icon;
  };

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override { _waiting.Keep(*this, arg); }
  void onClose() override;
  Task<> Open();
  Task<> PlayChest();
  Task<> ShowAssets();
  Handle<Node> CreateAsset(const AssetsEntry& asset, Handle<Node> parent);
  void DoDropAnim();

  OpenChestBoxViewParam _param;
  std::vector<OpenChestBoxDropTarget> DropTargets;
  std::vector<ChestSlot> _cache;
  float normalPanelOffsetY = 0;
  int _aniEntityID = 0;
  // The assets are in place: a tap closes the view, and they may fly.
  bool _moveFlag = false;
  // From an opening with assets until they are in place.
  bool _isOpening = false;
  WaitingOpenings _waiting;
};

}  // namespace thornvale
