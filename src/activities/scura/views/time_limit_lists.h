#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class RecyclingList;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class OtherFarmJumpButton;

// A member of the player's Scura group: a score track whose bubble runs from the score shown last
// to the current one. On the player's own row, each box threshold passed flies a box to the tab's
// counter.
class TimeLimitAwardItem : public BaseItem {
 public:
  void SetData(const Ref<protos::PersonBean>& person);
  void Dispose() {}

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  float TrackX(double score) const;
  void SetMarker(size_t record);
  void SetSide(int64_t score);
  void Animate(int64_t last, int64_t total);
  void Step(int64_t shown, size_t& record);
  void FlyBox(size_t record);
  void EndAnimation();
  void Unlock();

  Handle<Node> _awardBg, _tipBg, _anim, _animScore, _greenBg, _box;
  Handle<engine::Text> _rank, _name, _score, _boxScore;
  Handle<engine::Image> _head, _frame, _boxImg;
  Handle<engine::Image> _animBox, _animBoxEnd;
  Handle<engine::Text> _animBoxTxt;
  float _allTrackWidth = 0;
  float _animScoreRecord = 0;
  float _greenStartx = 0, _greenEndx = 0;
  float _animTime = 5;
  Ref<engine::Tween> tween;
  bool _isMine = false;
  int64_t _uid = 0;
  bool _isInit = false;
  int _recordIndex = -1;
};

// The award tab's list of the player's group, and the counter that claims the group's boxes.
class TimeLimitAwardEnScroll : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("AnimBox", AnimBox);
    visit("AnimBoxEnd", AnimBoxEnd);
    visit("AnimBoxTxt", AnimBoxTxt);
  }

  void StartShow();
  void RefreshBox();
  void OnGetBoxBtnClick();
  // Lets go of the interface that the list holds while the player's own row counts up.
  void LetGoOfTheScreen();
  int GetNumberOfCells() const;
  float GetCellViewSize(int index) const;
  bool JudgeRankingCurrent(int) const { return false; }

  Handle<engine::Image> AnimBox, AnimBoxEnd;
  Handle<engine::Text> AnimBoxTxt;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void GetCellView(Handle<Node> cell, int index);
  void HoldTheScreen();

  Handle<engine::RecyclingList> scroller;
  std::vector<int> _awardTipIndexLst;
  int _index = 0;
  bool _holdsTheScreen = false;
  std::optional<int> _screenTimer;
};

// A row of the Scura total ranking.
class TimeLimitRankItem : public BaseItem {
 public:
  void Fields(auto& visit) { visit("JumpBtn", JumpBtn); }
  void SetData(const Ref<protos::RankingBean>& entry);
  void Dispose() {}
  const Ref<protos::RankingBean>& Bean() const { return _bean; }
  bool IsMine() const { return _isMine; }

  Handle<OtherFarmJumpButton> JumpBtn;

 private:
  void FindParts();

  bool isInit = false;
  bool _isMine = false;
  Ref<protos::RankingBean> _bean;
  Handle<Node> _rankBg, _mineBg, _tipBg;
  Handle<engine::Text> _rank, _name, _score, _level;
  Handle<engine::Image> _head, _frame;
};

// The rank tab's total ranking, whose own row stays pinned to an edge while it is out of sight.
class TimeLimitRankEnScroll : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("MainRank", MainRank);
    visit("Top", Top);
  }

  void StartShow();
  int GetNumberOfCells() const;
  float GetCellViewSize(int index) const;

  Handle<Node> MainRank, Top;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void GetCellView(Handle<Node> cell, int index);

  Handle<engine::RecyclingList> scroller;
  std::vector<int> _rankTipIndexLst;
  int _index = 0;
  Vec2 minY{0}, maxY{0};
  Handle<TimeLimitRankItem> rank, mine;
  int _mineRankIndex = -1;
  bool _isInit = false;
};

}  // namespace thornvale
