#pragma once

#include <map>
#include <optional>

#include "core/goto_manager.h"
#include "ui/layer_bases.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class BaseCharacterData;
class GameBattleBoss_DataInfo;
class PlayerData;
struct Boss_Boss;

// Both results lead home to the island, which then takes the battle's held reply.
void LeaveBossBattle();

// A hero who fought, on the win view: the face, the stars and the bar of experience, which fills
// from before the fight to after it, level by level.
class WinView_templateCardScript : public Component {
 public:
  void setData(const PlayerData& before);
  void setSlider(const PlayerData& before, const BaseCharacterData& after);
  void hpUpdate(float value);
  Task<> Refrush(float startvalue, float endvalue);
  Task<> PlayHPSlider(int before, int after, int expAfter, float endlevelMaxexp);
  void SetQualityImage(const PlayerData& before);

  Handle<engine::Image> Icon;
  Handle<engine::Text> levText;
  Handle<engine::Slider> expSlider;
  Handle<Node> starNodeParent;
  Handle<engine::Image> qualityIcon;
  Handle<Node> effect;
  Handle<Node> scheduleEffect;

 private:
  // Finds its parts the first time it is filled.
  void Bind();

  Routines _routines;
};

// A won boss battle: the heroes' experience, the next level or the way home, and the rewards
// after the last level.
class WinView : public BaseDialog {
 public:
  void handleEvent(const EventObject& event) override;
  void OnAdBtnClick();
  void OnUseItemBtnClick();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAnimationOver() override;
  void onClose() override;

 private:
  void AddAllListener();
  void SetNextLevelBtnState();
  void UpdateHeroList(const std::map<int, Ref<PlayerData>>& heroes);
  void OnGoNextLevelBtnClick();
  void GoNextLevel();
  void OnGoHomeBtnClick();
  void OnGoNextClick();
  void DoRewardFlyAnim();
  void SendWinNet();
  void SetBtnEnable();
  Task<> SetBtnDisplayState();
  Task<> PlaySound();

  Ref<GameBattleBoss_DataInfo> model;
  Ref<Boss_Boss> bossCfgData;
  Handle<Node> herocontext;
  Handle<Node> itemcontext;
  Handle<Node> rewardItemTamplate;
  Handle<Node> rewardCardTamplate;
  std::map<int, Handle<WinView_templateCardScript>> playerDic;
  bool doubleReward = false;
  bool isCloseView = false;
  std::optional<int> soundid;
};

// A lost battle: home, or home and on to what makes the heroes stronger, with the guide's arrow on
// the first of those.
class LoseView : public BaseDialog {
 public:
  void handleEvent(const EventObject& event) override;
  // Suggests the first hero on sale that the player has not got, through its guide.
  static void startGuide();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnHuiBtnClick();
  void OnCloseBtnClick();
  void GotoExplore();
  void GotoHeroLvUp();
  void GotoShoping();
  void OnHandle();
  void PointTheArrow();
  Task<> PlaySound();

  bool isCloseView = false;
  std::optional<int> soundid;
};

}  // namespace thornvale
