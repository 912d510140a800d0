#pragma once

#include "account/achievements/views/achievement_views.h"
#include "ui/layer_bases.h"

namespace thornvale {

class UserData;

// The player's own corner: head, name, level and experience, uid, likes received, the lifetime
// tallies and the achievements, and the upgrade of the cottage that holds the vigor. Opened with
// true on the achievements.
class AccountInfoView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BindButtons();
  void BindEvents();
  void ShowAchievements();
  void OpenTab(bool achievements);
  void CountClaimableAchievements();
  void UpdateViewFromUserData(const UserData& user);
  void refreshHeadFrameIcon();
  void CanUpgrade();
  void UpgradeBtnHandler();
  void RefreshItems();
  void OnAchievementChanged(const AchievementList& list);
  void UpdateTotalNum();
  Task<bool> OnBtnClicked(int id);
  void ToggleChangeUI();
  Task<> requestCommMessage();
  Task<> PointAtUpgrade();

  int _canUpdate = 0;
  AchievementCells _cells;
};

}  // namespace thornvale
