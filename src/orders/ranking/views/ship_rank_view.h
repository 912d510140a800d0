#pragma once

#include <cstdint>

#include "core/container.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class IShipRankImp;
class ShipRankEnScroll;
class ShipRankItem;

// The ship order leaderboard: a list of every place shown, the player's own place, and a tip
// that leads to the island of a player chosen in the list.
class ShipRankView : public BasePopup {
 public:
  static constexpr float kTipSeconds = 3;

  void SetAllRankInfo();
  void SetChooseItemTip(int64_t userId, Vec3 position);
  void OnGoToBtnClick();
  void OnCloseBtnClick();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnRanking(const EventObject& eventObject);
  void OnChoose(const EventObject& eventObject);

  Injected<IShipRankImp> _dataModule;
  Handle<Node> _shipRankObj, _tipObj;
  Handle<Button> _closeBtn;
  Handle<ShipRankItem> _mainRank;
  Handle<ShipRankEnScroll> _scroll;
  int64_t _chooseUid = 0;
  Ref<Tween> _tween;
};

}  // namespace thornvale
