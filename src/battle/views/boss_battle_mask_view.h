#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Image;
}

namespace thornvale {

class ComicTimeLineManage;
class HoleMask;

// The curtain of a boss battle's first challenge: the boss's comic plays on it, then it turns
// grey and a slit opens across it through which the battlefield shows, while the boss brags; at
// last the slit opens over the whole screen and the fight begins.
class BossBattleMaskView : public BaseBlocker {
 public:
  enum class Mode { ComicPlayerIng = 0, ToGrayIng = 1, Talking = 2 };

  // Greys the comic and opens the slit; the callback comes once the slit may be tapped through.
  void OpenSlit(Callback<> cb);
  // Opens the slit over the whole screen, calls back and closes.
  void OpenAll(Callback<> cb);
  void DelayToDo(Callback<> action, float seconds);
  Mode mode() const { return m_mode; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnClickEvent();
  Task<> Slit(Callback<> cb);
  Task<> GreyThenOpen();
  Task<> OpenWide(Callback<> cb);
  void SetSlitHeight(float height);
  float SlitHeight() const;
  void PaintComic(float colour);

  float BossBattleSlitOffSetY = 0;
  float BossBattleSlitHeight = 0;
  Handle<Node> hole;
  int BossBattleSlit_OpenAll = 0;
  int BossBattleOpenSlit = 0;
  float BossBattleComicGraySpeed = 0;
  Mode m_mode = Mode::ComicPlayerIng;
  float lerpInit = 1;
  Handle<Node> imgParent;
  Handle<Node> tapHint;
  Handle<HoleMask> holeMask;
  Handle<ComicTimeLineManage> timeLineComp;
  Routines _slit;
  Routines _grey;
};

}  // namespace thornvale
