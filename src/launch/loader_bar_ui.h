#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/event_system.h"
#include "core/singleton.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

// One report of loading progress. The sizes are 0 unless a download runs.
struct DownloadParam {
  float Progress = 0;
  int64_t CurDownloadSize = 0;
  int64_t TotalSize = 0;
  std::string DownloadFilePath;
  std::string Msg;
  float TweenDuration = 0;
};

// The loading screen. It needs neither the view service nor the dictionaries, and there is at most
// one. Progress reaches it as an event, so a sender need not know whether it is there.
class LoaderBarUI : public Component {
 public:
  // The device's record of the id that the player gives to the support.
  static constexpr char LoadBarUidKey[] = "LoadBarUidKey";

  // The live bar, made first if there is none; absent if that fails.
  static Handle<LoaderBarUI> ShowLoaderBar(bool isHaveProgress);
  static Handle<LoaderBarUI> GetLoaderBar();
  static void DestroyLoaderBar();
  static void SendDownloadParam(float progress, const std::string& msg, float tweenDuration,
                                int64_t downloadSize = 0, int64_t totalSize = 0,
                                const std::string& filePath = {});
  // The last progress sent by anyone.
  static float LastProgress();
  // "2KB"; empty for a negative length.
  static std::string ConvertBytes(double len);

  bool IsHaveProgress() const { return _isHaveProgress; }
  void SetProcess(float process, float duration, const DownloadParam& param = {});
  void updateLoadBar(float progress);
  void ShowOrHide(bool show);
  void SetVersion();
  // Whether the label now shows an id.
  bool SetDeviceId();
  void SetInfoAb();
  // The animation that opens onto the island. `flyCallBack` runs as the island comes into sight.
  Task<> LoginAnim4(Callback<> flyCallBack, Callback<> overCallBack, bool isplayvideo);
  // The same animation of `bar`, for a scene that hands its island over in `overCallBack`: a bar
  // taken away under the animation, as a refused switch to another island takes it, ends it with
  // the bar, and the island is handed over all the same.
  static Task<> OpenOntoTheIsland(Handle<LoaderBarUI> bar, Callback<> flyCallBack,
                                  Callback<> overCallBack, bool isplayvideo);
  void TriggerFlyCallBack();
  void OnActiveHud();

 private:
  void Awake() override;
  void OnDestroy() override;

  Handle<Node> Named(std::string_view name) const;
  void SetUpBackground();
  void ShowStill(std::string_view bytes);
  Task<> HideStillNextFrame();
  void SetData(bool isHaveProgress);
  void ShowIds();
  void OnProgress(const EventObject& event);
  void RefreshDeviceLabels();
  void ShowValue(float value);
  std::string GetDownloadTitle(const DownloadParam& param);
  bool ProgressChanged(int64_t bytes);
  void LoginAnim2();
  Task<> RotateHints();
  Task<> AwaitDeviceId();
  Task<> FlashHud();
  static std::string GetLanguage(const std::string& key);

  struct ForgetsTheFlight {
    explicit ForgetsTheFlight(Handle<LoaderBarUI> of) : bar(std::move(of)) {}
    ForgetsTheFlight(const ForgetsTheFlight&) = delete;
    ~ForgetsTheFlight() {
      if (bar) bar->_flyCallBack = {};
    }
    Handle<LoaderBarUI> bar;
  };

  Handle<Animator> _animator;
  Handle<Slider> _slider;
  Handle<Text> _title;
  Ref<Tween> _tween;
  Callback<> _flyCallBack;
  int64_t _lastUpdateBytes = 0;
  double _lastUpdateTime = 0;
  std::string _lastShowUpdateSpeed;
  std::string _lastDownloadSize;
  bool _isHaveProgress = false;
  bool isPlaying = false;
  bool _fistEnter = false;
  bool isplay = false;  // The closing animation goes with a video.
};

// Remembers the bar that a scene's load drives, to close it when that load ends.
class LoaderBarManager : public Singleton<LoaderBarManager> {
 public:
  // Never makes a bar.
  void OpenLoaderBar() { _loaderBarUI = LoaderBarUI::GetLoaderBar(); }
  void CloseLoaderBar();
  Handle<LoaderBarUI> loaderBarUI() const { return _loaderBarUI; }

 private:
  Handle<LoaderBarUI> _loaderBarUI;
};

// Hands the events of the loading screen's clips to the live bar.
class LoaderAnimationCallBack : public Component, public ClipEventHandler {
 public:
  void OnClipEvent(const ClipEvent& event) override;
};

}  // namespace thornvale
