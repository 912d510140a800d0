#pragma once

#include "services/activities/activity_type.h"
#include "ui/base_item.h"

namespace engine {
class Button;
class Image;
class RecyclingList;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class IChampionRankingData;
class IChampionRankingModule;
class RankingActivityItem;
class RankingActivityVisit;

// The list of a ranking panel: a row for each place, and the player's own row pinned to the edge
// that it left by while the real one is out of sight. The player's rank and points are stored a
// little after the list shows, for the next visit to compare with.
class RankingActivityScroll : public baseObject {
 public:
  static constexpr int kSaveFrames = 100;

  // Set in the template: the pinned row, the mark of the upper pin, and the list's top edge
  // above which the rank effects hide.
  Handle<Node> MainRank, Top, CheckPos;

  void Fields(auto& visit) {
    visit("MainRank", MainRank);
    visit("Top", Top);
    visit("CheckPos", CheckPos);
  }

  void SetData(Ref<IChampionRankingModule> model, bool first);
  void SaveData();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void FillRow(Handle<Node> cell, int index);
  void PinTop();
  void PinBottom();
  void Unpin();

  Handle<engine::RecyclingList> scroller;
  Handle<RankingActivityItem> _mineRank;
  Vec3 minY{0};
  bool _pinsMeasured = false;
  Ref<IChampionRankingModule> _rankingModule;
  int _rankingIndex = -1;
  bool _isFirst = false;
  // Frames until the rank is stored; 0 when nothing waits.
  int _saveInFrames = 0;
};

// One place of a ranking list, and the pinned own row.
class RankingActivityItem : public baseObject {
 public:
  Handle<Node> JumpBtn;
  void Fields(auto& visit) { visit("JumpBtn", JumpBtn); }

  void SetData(Ref<IChampionRankingData> data, bool isScroll, bool isFirst);
  void SetRewards();
  void SetState(int index, int ranking);
  void GoToShiny();
  // The height above which the rank's effect is hidden, under the list's top edge.
  float _maskHeight = 0;

 protected:
  void Update() override;

 private:
  void Bind();
  void OnRewardClick();
  void OnIconClick();
  void OnFrameClick();
  void OnScoreClick();
  // Offers a trip to the entry's island, in a bubble beside its head.
  void OnHeadClick();

  Handle<engine::Image> _bgImg1, _bgImg2, _rankIcon, _headIcon, _headFrame, _rewardImg, _iconImg,
      _frameImg, _scoreImg;
  Handle<engine::Text> _rankTxt, _levelTxt, _nameTxt, _scoreTxt;
  Handle<engine::Button> _rankBtn, _rewardBtn, _iconBtn, _frameBtn, _headBtn;
  Handle<RankingActivityVisit> _visit;
  int _openTipInFrames = 0;
  Handle<Node> _titleTxt, _stateRoot, _stateUp, _stateDown, _stateNone, _effectRoot, _shiny;
  Ref<IChampionRankingData> _rankingData;
  Ref<engine::Tween> _seq, _count;
  bool isSelf = false;
  bool _isScroll = false;
  bool _bound = false;
};

}  // namespace thornvale
