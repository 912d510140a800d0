/*
 * Keeps the one loading screen and drives it from progress reports. A sender stores its progress
 * in state that outlives the bar and dispatches an event; a live bar hears it, moves the slider
 * and adds the download's size and speed to the percentage. When the slider is nearly full the
 * start clip plays, and later LoginAnim4 plays the closing clip, whose event lets the island fly
 * in before the last callback hands control on. The version, user and device labels are filled in
 * beside this, and the device label may arrive late.
 */
#include "launch/loader_bar_ui.h"

#include "core/client_state.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/assets/texture.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/device/files.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "launch/hotupdate/version.h"
#include "player/user_data_module.h"
#include "sdk/sdk_service_impl.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "services/video/video_manager.h"
#include "ui/ui_service.h"
#include "util/json.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

constexpr char kTemplate[] = "Prefab/UI/LoadingView/LoadingView";
constexpr char kStartLoadClip[] = "NewLoading02";
constexpr char kLoadEndClip[] = "NewLoading04";
constexpr float kNearlyLoaded = 0.92f;
constexpr int kHintCount = 50;

// Kept apart from the component, so that progress sent before a bar exists, or after it has gone,
// is still there for LastProgress.
struct Shared {
  Handle<LoaderBarUI> bar;
  float progress = 0;
  int percent = 0;
};
constinit RunLocal<Shared> shared;

// Thins the tracked steps to ten values, 24, 28 and so on up to 60: 28 passes, 30 does not.
bool IsTrackedPercent(int percent) { return percent >= 24 && percent <= 60 && percent % 4 == 0; }

Handle<LoaderBarUI> ReportMissing(const std::string& what) {
  SDKServiceImpl::TrackInServerActionLog("ShowLoaderBar", "Not found " + what, LogType::Error);
  return {};
}

std::optional<std::string> ReadHotFile(const std::string& path) {
  return ReadWholeFile(PathHelper::HotfixResPath() + "/" + path);
}

}  // namespace

Handle<LoaderBarUI> LoaderBarUI::ShowLoaderBar(bool isHaveProgress) {
  if (shared->bar) return shared->bar;
  try {
    const Handle<Node> original = LoadTemplate(kTemplate);
    if (!original) return ReportMissing(kTemplate);
    const Handle<Node> layer = Game::UI()->ToastNode();
    if (!layer) return ReportMissing("LoadingView's toast canvas");
    const Handle<Node> node = Instantiate(original, layer);
    node->name = original->name;
    // Stored before SetData runs, so that whatever SetData reaches already finds this bar through
    // GetLoaderBar.
    shared->bar = node->Get<LoaderBarUI>();
    shared->bar->SetData(isHaveProgress);
    return shared->bar;
  } catch (const std::exception& error) {
    Log::Error(Log::Describe(error));
    return {};
  }
}

Handle<LoaderBarUI> LoaderBarUI::GetLoaderBar() { return shared->bar; }

void LoaderBarUI::DestroyLoaderBar() {
  // The shared handle is emptied before the node is destroyed, so GetLoaderBar no longer returns a
  // bar on its way out, and a second call does nothing.
  if (const Handle<LoaderBarUI> bar = std::exchange(shared->bar, {})) bar->GetNode()->Destroy();
}

void LoaderBarUI::SendDownloadParam(float progress, const std::string& msg, float tweenDuration,
                                    int64_t downloadSize, int64_t totalSize,
                                    const std::string& filePath) {
  const int percent = static_cast<int>(TruncateToLong(progress * 100));
  // Logs and tracks only when the whole percent changes: 0.281 and then 0.285 both truncate to 28,
  // so the second is silent. The event below goes out for both.
  if (std::exchange(shared->percent, percent) != percent) {
    Log::Info(Format("SendDownloadParam: {0}", progress));
    if (IsTrackedPercent(percent)) {
      SDKServiceImpl::TrackInBeforeServerInitialize("35_" + std::to_string(percent));
    }
  }
  shared->progress = progress;
  Game::Event().Dispatch(
      LocalMessageType::CC_DOWNLOAD_PROGRESS,
      DownloadParam{progress, downloadSize, totalSize, filePath, msg, tweenDuration});
}

float LoaderBarUI::LastProgress() { return shared->progress; }

std::string LoaderBarUI::ConvertBytes(double len) {
  if (len < 0) return {};
  constexpr std::array kUnits = {"B", "KB", "MB", "GB", "TB"};
  size_t unit = 0;
  // Stops at the last unit, so larger sizes stay in TB. 3145728 bytes are divided twice and read
  // "3MB".
  for (; len >= 1024 && unit + 1 < kUnits.size(); ++unit) len /= 1024;
  return Format("{0:N0}{1}", len, kUnits[unit]);
}

Handle<Node> LoaderBarUI::Named(std::string_view name) const { return GetNode()->FindDeep(name); }

void LoaderBarUI::Awake() {
  _animator = Named("loginBg")->Get<Animator>();
  _slider = Named("Slider")->Get<Slider>();
  _title = Named("Title")->Get<Text>();
  // Hidden until SetInfoAb finds the user data and switches it on.
  if (const Handle<Node> group = Named("InfoAB")) group->SetActive(false);
  EventSystem& events = Game::Event();
  events.Listen(LocalMessageType::CC_DOWNLOAD_PROGRESS, {this, &LoaderBarUI::OnProgress});
  events.Listen(LocalMessageType::AnalysisModuleInitComplete,
                {this, &LoaderBarUI::RefreshDeviceLabels});
  events.Listen(LocalMessageType::LoginSuccessCallBack, {this, &LoaderBarUI::RefreshDeviceLabels});
  SetUpBackground();
}

void LoaderBarUI::OnDestroy() { Game::Event().UnsubscribeAll(this); }

// A hot update may bring a still picture and, with a template that has a player, a video.
void LoaderBarUI::SetUpBackground() {
  if (const std::optional<std::string> still = ReadHotFile("Video/loading_video_1.jpg")) {
    ShowStill(*still);
  }
  const Handle<Node> screen = Named("videoBg");
  // Without a player, or with the node switched off, the still or the packaged picture remains as
  // the background.
  if (!screen->Get<VideoPlayer>() || !screen->ActiveSelf()) return;
  Named("PlaceholderImage")->Get<Image>()->SetEnabled(true);
  VideoManager::PlayVideo({screen->Get<RawImage>(), "loading_video_1.mp4", true, {}});
  StartRoutine(HideStillNextFrame());
}

// One that does not decode leaves the packaged background in its place.
void LoaderBarUI::ShowStill(std::string_view bytes) {
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture) return Log::Error("The still of the loading bar does not decode");
  Named("Bg")->Get<Image>()->sprite = MakeRef<Sprite>(MakeRef<Texture>(std::move(*picture)));
}

Task<> LoaderBarUI::HideStillNextFrame() {
  co_await NextFrame();
  Named("Bg")->Get<Image>()->SetEnabled(false);
}

void LoaderBarUI::SetData(bool isHaveProgress) {
  _isHaveProgress = isHaveProgress;
  ShowOrHide(isHaveProgress);
  if (isHaveProgress) SetProcess(0, 0.1f);
  StartRoutine(RotateHints());
  // A label that throws is only logged, so the loading screen comes up without it.
  try {
    SetVersion();
    ShowIds();
  } catch (const std::exception& error) {
    Log::Error(std::string("DeviceId error: ") + error.what());
  }
}

void LoaderBarUI::ShowIds() {
  const std::string uid = Game::Storage()->ConfigureLoad(LoadBarUidKey, "");
  Named("Uid")->SetActive(!uid.empty());
  Named("Uid")->Get<Text>()->SetText("Uid: " + uid);
  // SetDeviceId takes an active label to mean that the id is already shown, so the label has to
  // start inactive.
  Named("DeviceId")->SetActive(false);
  if (SDKServiceImpl::isAnalysisModuleInit()) {
    SetDeviceId();
  } else {
    StartRoutine(AwaitDeviceId());
  }
  SetInfoAb();
}

void LoaderBarUI::ShowOrHide(bool show) {
  for (const char* name : {"Slider", "Title", "MessageRoot", "leftAni", "animParent", "videoBg"}) {
    Named(name)->SetActive(show);
  }
}

void LoaderBarUI::SetVersion() {
  // The hot-update folder's file is preferred, and the packaged one is read only when that is
  // absent. Text that does not decode leaves the label as it was.
  std::optional<std::string> text = ReadHotFile(PathHelper::VersionUrl);
  if (!text) text = GameApp::Resolve<IResourcesService>()->LoadDataStr(PathHelper::VersionUrl);
  if (const std::optional<Version> version = JSON::TryDecode<Version>(*text)) {
    Named("Version")->Get<Text>()->SetText("Version: " + version->version);
  }
  if (const Handle<Node> corner = Named("LeftUpRoot")) Game::UI()->CalibrationTransform(corner);
}

bool LoaderBarUI::SetDeviceId() {
  const Handle<Node> label = Named("DeviceId");
  if (!label) return false;
  // The events, the speed samples and the waiting routine all call this, so once an id is shown
  // the SDK is not asked again.
  if (label->ActiveSelf()) return true;
  try {
    const std::string id = Game::Sdk() ? Game::Sdk()->GetAnalyticsDeviceID() : "";
    if (id.empty()) return false;
    label->Get<Text>()->SetText("Did: " + id);
    label->SetActive(true);
    return true;
  } catch (const std::exception& error) {
    Log::Error("DeviceId error = " + Log::Describe(error));
    return false;
  }
}

Task<> LoaderBarUI::AwaitDeviceId() {
  // Waits a second before each try. It also ends when an event has filled the label meanwhile,
  // since SetDeviceId then returns true at once.
  do {
    co_await Delay(1);
  } while (!SetDeviceId());
}

void LoaderBarUI::SetInfoAb() {
  const Handle<Node> label = Named("InfoAB");
  const auto users = GameApp::Resolve<IUserDataModule>();
  if (!label || !users) return;
  const int group = users->AbVersion;
  // Only groups 0 and 1 are spelled out: 1 reads "Inf: 1", while 2 reads just "Inf:".
  label->Get<Text>()->SetText(group == 0 || group == 1 ? Format("Inf: {0}", group) : "Inf:");
  label->SetActive(true);
}

void LoaderBarUI::RefreshDeviceLabels() {
  SetDeviceId();
  SetInfoAb();
}

void LoaderBarUI::OnProgress(const EventObject& event) {
  if (!event.m_eventData.HasValue()) return Log::Error("progress value is error.");
  const auto param = event.Data<DownloadParam>();
  SetProcess(param.Progress, param.TweenDuration, param);
}

void LoaderBarUI::updateLoadBar(float progress) {
  // A bar shown without progress ignores these direct updates; reports that come as events reach
  // SetProcess regardless.
  if (_isHaveProgress) SetProcess(progress, 0.1f);
}

void LoaderBarUI::SetProcess(float process, float duration, const DownloadParam& param) {
  process = std::clamp(process, 0.f, 1.f);
  // The old tween has to stop first, or it would go on writing its own values over the new ones.
  if (_tween) _tween->Kill();
  // Only forward moves are animated. With the slider at 0.5, a report of 0.8 with duration 0.1
  // tweens, while 0.3, or a duration of 0, is shown at once.
  const bool isAtOnce = process <= _slider->Value() || duration <= 0;
  // Needed even when a tween follows: it rewrites the title as a bare percentage, so the size text
  // added at the end does not pile up from call to call.
  ShowValue(isAtOnce ? process : _slider->Value());
  if (!isAtOnce)
    _tween = TweenValue(_slider->Value(), process, duration, {this, &LoaderBarUI::ShowValue});
  // Looks at what the slider shows now, which lags behind the target during a tween. isPlaying
  // lets the start clip begin once, and LoginAnim4 sets it too.
  if (_slider->Value() >= kNearlyLoaded && !isPlaying &&
      !ClientState::IsCurrent(ClientState::STATE_DOWNLOAD)) {
    isPlaying = true;
    LoginAnim2();
  }
  _title->SetText(_title->GetText() + GetDownloadTitle(param));
}

void LoaderBarUI::ShowValue(float value) {
  _slider->SetValue(value);
  _title->SetText(Format("{0}%", TruncateToLong(value * 100)));
}

std::string LoaderBarUI::GetDownloadTitle(const DownloadParam& param) {
  // A count beyond the total is shown as the total, and a report with either size at 0 adds no
  // text to the percentage.
  const int64_t bytes = std::min(param.CurDownloadSize, param.TotalSize);
  if (bytes < 1) return {};
  if (ProgressChanged(bytes)) _lastDownloadSize = ConvertBytes(static_cast<double>(bytes));
  // Stays empty until a second sample has given a speed, so the first reports of a download show
  // the percentage alone.
  if (_lastDownloadSize.empty()) return {};
  return Format("   ({0}/{1})  {2}/s", _lastDownloadSize,
                ConvertBytes(static_cast<double>(param.TotalSize)), _lastShowUpdateSpeed);
}

// True about once a second, while bytes arrive.
bool LoaderBarUI::ProgressChanged(int64_t bytes) {
  // The first call only stores a baseline. Say that is 1000 bytes: a call 0.8 seconds later
  // truncates to 0 seconds and returns false without moving the baseline, so short intervals add
  // up. At 2.5 seconds with 5096 bytes, 4096 over 2 whole seconds gives 2048, shown as "2KB", and
  // the baseline moves.
  const bool isFirst = _lastUpdateBytes == 0;
  if (!isFirst) {
    const int64_t seconds = TruncateToLong(Clock::RealTime() - _lastUpdateTime);
    const int64_t speed = seconds > 0 ? (bytes - _lastUpdateBytes) / seconds : 0;
    if (speed == 0) return false;
    _lastShowUpdateSpeed = ConvertBytes(static_cast<double>(speed));
    RefreshDeviceLabels();
  }
  _lastUpdateBytes = bytes;
  _lastUpdateTime = Clock::RealTime();
  return !isFirst;
}

std::string LoaderBarUI::GetLanguage(const std::string& key) {
  // The name of the current language's enum value serves as the config section in which the key is
  // looked up.
  const std::string language(EnumName(Game::LocalizationService()->GetLanguage()));
  return GameApp::Resolve<IConfigService>()->GetValue<std::string>(language, key);
}

Task<> LoaderBarUI::RotateHints() {
  std::vector<std::string> hints;
  // Empty entries are left out, so the numbering from Message50 down to Message1 may have gaps.
  for (int n = kHintCount; n >= 1; --n) {
    if (std::string hint = GetLanguage(Format("Message{0}", n)); !hint.empty())
      hints.push_back(hint);
  }
  // Hidden by scale, because ShowOrHide switches the active flag and would bring an empty message
  // box back.
  if (hints.empty()) Named("MessageRoot")->SetLocalScale(0);
  while (!hints.empty()) {
    Named("Message")->Get<Text>()->SetText(
        hints.at(Random::Range(0, static_cast<int>(hints.size()))));
    co_await Delay(
        GameApp::Resolve<IConfigService>()->GetValue<float>("Main", "MessageRefreshTime"));
  }
}

void LoaderBarUI::LoginAnim2() {
  ShowOrHide(true);
  _animator->Play(kStartLoadClip, 0);
  // ShowOrHide(true) has just switched this node on with the others, so it must be switched off
  // after that call.
  Named("videoBg")->SetActive(false);
  Named("LogoAnim")->SetActive(false);
}

Task<> LoaderBarUI::LoginAnim4(Callback<> flyCallBack, Callback<> overCallBack, bool isplayvideo) {
  isPlaying = true;  // A late report must not bring the progress back.
  ShowOrHide(false);
  Game::UI()->DisplayHud(false);
  co_await Delay(0.1);
  Game::UI()->DisplayHud(true);

  const bool isNewAccount =
      Game::Storage()->UserLoad(CConst::IS_NEW_ACCOUNT_KEY, false) &&
      !Game::Storage()->UserLoad(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, false);
  // A new account without a video skips the closing clip: after a second only overCallBack runs,
  // and flyCallBack is dropped.
  if (isNewAccount && !isplayvideo) {
    co_await Delay(1);
    overCallBack();
    co_return;
  }
  isplay = isplayvideo;
  // Kept in a member because the clip's event, which arrives through TriggerFlyCallBack, has to
  // find it while this task waits.
  _flyCallBack = std::move(flyCallBack);
  // Stopped with the state that started it, as on a return to the login, the closing clip plays
  // on: its event must not fly to an island that has gone.
  const ForgetsTheFlight forget{Handle<LoaderBarUI>(this)};
  _animator->Play(kLoadEndClip, 0);
  co_await Delay(_animator->ClipLength(kLoadEndClip));
  // Whatever a popup or the camera throws, the island must come out from behind the screen.
  Log::Guard([] { Game::Event().Dispatch(LocalMessageType::EnterGamePopupStartup); });
  // Covers a video, for which the trigger leaves the callback alone. Taking it out of the member
  // keeps a flight that the clip's event has started from running twice.
  Log::Guard(std::exchange(_flyCallBack, {}));
  overCallBack();
}

Task<> LoaderBarUI::OpenOntoTheIsland(Handle<LoaderBarUI> bar, Callback<> flyCallBack,
                                      Callback<> overCallBack, bool isplayvideo) {
  // Only the bar's death ends the animation early: the scene that awaits it ends this one first.
  bool cutShort = false;
  try {
    // overCallBack is passed on as a copy, since the original is needed below if the animation is
    // cut short.
    co_await bar->LoginAnim4(std::move(flyCallBack), overCallBack, isplayvideo);
  } catch (const TaskCancelled&) {
    cutShort = true;
  }
  // An animation that ran to its end has already called overCallBack, so calling it here only
  // after a cut hands the island over once.
  if (cutShort) overCallBack();
}

// The island flies in as the screen begins to fade: what shows through it takes the taps, which
// the fading screen would otherwise swallow until it is gone.
void LoaderBarUI::TriggerFlyCallBack() {
  GetNode()->GetOrAdd<CanvasGroup>()->blocksRaycasts = false;
  // With a video the callback stays stored, and LoginAnim4 runs it when the clip has ended.
  if (!isplay) std::exchange(_flyCallBack, {})();
}

void LoaderBarUI::OnActiveHud() {
  // The flag turns true at the first event, so the HUD is flashed once for each bar.
  if (!std::exchange(_fistEnter, true)) StartRoutine(FlashHud());
}

Task<> LoaderBarUI::FlashHud() {
  Game::UI()->DisplayHud(false);
  co_await WaitFrames(3);
  Game::UI()->DisplayHud(true);
}

void LoaderBarManager::CloseLoaderBar() {
  // Destroys the shared bar only if OpenLoaderBar had found one to remember; without that, a bar
  // shown by others is left alone.
  if (std::exchange(_loaderBarUI, {})) LoaderBarUI::DestroyLoaderBar();
}

void LoaderAnimationCallBack::OnClipEvent(const ClipEvent& event) {
  // Looked up afresh for each event and tested, so that an event that comes after the bar has gone
  // is ignored.
  const Handle<LoaderBarUI> bar = LoaderBarUI::GetLoaderBar();
  if (bar && event.name == "Login4AnimationFlyCallBack") bar->TriggerFlyCallBack();
  if (bar && event.name == "OnActiveHud") bar->OnActiveHud();
}

}  // namespace thornvale
