#pragma once

#include <map>

#include "account/achievements/achievement_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

using ClaimAction = Callback<Task<bool>(int)>;

// One achievement in a list: its progress, stars, the next level's two rewards and the claim.
class AchievementGrid : public BaseItem {
 public:
  void OnInit(const Ref<IAchievementData>& achievementData, ClaimAction callBack);
  void UpdateData(const Ref<IAchievementData>& achievement);
  void UpdateReward(const IAchievementData& achievement);
  void UpdateStarCount(int curLevel);
  void Dispose();

 private:
  Task<> OnBtnClicked();
  void DropRewards();

  Ref<IAchievementData> _achievement;
  ClaimAction _callBack;
  bool _isReceiveMessage = true;
};

// The cells of every achievement, as the module orders them, kept up to date while shown.
class AchievementCells {
 public:
  void Build(BaseUIView& owner, Handle<Node> content, const AchievementList& list,
             ClaimAction claim);
  // Throws for an achievement without a cell.
  void Update(const AchievementList& changed);
  void Dispose(BaseUIView& owner);

 private:
  std::map<int, Handle<AchievementGrid>> _grids;
};

// All achievements with the stars earned.
class AchievementView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void UpdateTotalNum();
  void OnAchievementChanged(const AchievementList& list);
  Task<bool> OnBtnClicked(int id);

  AchievementCells _cells;
};

// Slides in when an achievement can be claimed, and away again.
class AchievementTipView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void UpdateStarCount(int curLevel);
  void Move();

  Vec2 _initLocalPos{};
  Vec2 _targetLocalPos{};
  Ref<engine::Tween> _seq;
};

// The bar of the cells and the tip: how much of the count needed is done.
struct AchievementProgress {
  int shown = 0;
  int need = 0;
  static AchievementProgress Of(const IAchievementData& achievement);
  float Fraction() const { return need > 0 ? static_cast<float>(shown) / need : 1; }
};

}  // namespace thornvale
