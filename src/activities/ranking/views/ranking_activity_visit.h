#pragma once

#include <cstdint>
#include <string>

#include "ui/base_item.h"

namespace engine {
class Button;
class Tween;
}  // namespace engine

namespace thornvale {

class IChampionRankingData;

// A bubble over a ranking entry that offers a trip to that player's or robot's island, marked as
// visited before or not. It hides after a while, or when its background is tapped.
class RankingActivityVisit : public baseObject {
 public:
  static constexpr char kPath[] = "Prefab/UI/RankingActivityView/RankingActivityVisit";

  void SetUID(const Ref<IChampionRankingData>& rankingData, float duration);
  void OnJumpBtn();
  void OnBgBtn();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  int64_t uid() const { return _npcId != 0 ? _npcId : _uid; }
  void CloseTimer();

  Handle<engine::Button> _jumpBtn;
  Handle<Node> _img1, _img2;
  int64_t _npcId = 0;
  int64_t _uid = 0;
  std::string _name;
  float _duration = 0;
  Ref<engine::Tween> _timerId;
  Routines _routines;
};

}  // namespace thornvale
