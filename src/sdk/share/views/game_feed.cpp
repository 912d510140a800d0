/*
 * Shows a framed picture, either a snapshot of the island or a fixed picture named by a table row,
 * and sends it out through the platform SDK. Opening fixes the share id, which then decides which
 * of two panels is shown, how far things lean and what the close button does. Saving and sharing
 * both run through one coroutine that reads the panel's area off the finished screen, then split
 * into an image file or Base64 text. The outcome of a share comes back later as an event, and only
 * success asks the server for the reward and closes the view.
 */
#include "sdk/share/views/game_feed.h"

#include <openssl/evp.h>

#include "core/game_app.h"
#include "core/system_config_info.h"
#include "engine/anim/tween.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/texture.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/farm.h"
#include "sdk/share/share_config.h"
#include "services/platform/sdk_service.h"
#include "tables/AssetsUtil.h"
#include "tables/ShareConfig.h"
#include "ui/common/tip.h"
#include "ui/effects/screen_texture_2d.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The margin kept around a fixed picture when it is captured.
constexpr int passiveoffset = 30;
// How far a fixed picture, its text and its frame lean.
constexpr float kLeanDegrees = 5;
// How long the save button stays off after a press.
constexpr float kSaveCoolDownSeconds = 2;
// The frame starts 8 units of y away from its resting place and covers them in 0.05 seconds.
constexpr Vec2 kFrameDropFrom{0, 160};
constexpr Vec2 kFrameRestsAt{0, 168};
constexpr float kFrameDropSeconds = 0.05f;
// The settings page on which accounts are bound.
constexpr int kAccountSettings = 1;

// Every 3 bytes, or a last group of fewer, become 4 characters, and EVP_EncodeBlock also writes a
// closing NUL, hence the extra 1. For 4 bytes the buffer is 4 * 2 + 1 = 9 long, the call returns
// 8, and the resize cuts the NUL off.
std::string ToBase64(const std::vector<uint8_t>& bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// The rectangle may reach past the screen, as the margin of a fixed picture can. Pixels with no
// source are skipped and keep what the new bitmap held, so the result always has the size asked
// for. With left = -30, columns 0 to 29 are skipped and column 30 takes screen column 0.
Bitmap Crop(const Bitmap& screen, int left, int top, int width, int height) {
  Bitmap part(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int fromX = left + x, fromY = top + y;
      if (fromX < 0 || fromY < 0 || fromX >= screen.width || fromY >= screen.height) continue;
      part.At(x, y) = screen.At(fromX, fromY);
    }
  }
  return part;
}

// Pictures leave the game at half the size at which they were captured.
Bitmap ScaleTexture(const Bitmap& source) {
  // Integer halves, so 461 becomes 230; the floor of 1 keeps a side of one pixel from becoming 0.
  return source.Resized(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
}

// No user yet counts as no bound account.
bool HasBoundFacebook() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->IsBindFacebook();
}

bool SettingsAreBuilt() { return static_cast<bool>(AssetsUtil_Ui::Get("SettingView")); }

void Lean(Handle<Node> node, float degrees) { node->SetLocalAngles({0, 0, degrees}); }

// The toasts over the picture are the game's word to the player, such as the "Saved!" of the last
// save, and no part of the island that leaves the game: the screen is read without them.
Ref<Texture> CaptureScreenWithoutToasts() {
  const Handle<CanvasGroup> toasts = Game::UI()->ToastNode()->Get<CanvasGroup>();
  // The old alpha is kept rather than assumed to be 1, so a toast that was half faded goes on from
  // where it was. Without a toast group there is nothing to hide or restore.
  const float shown = toasts ? std::exchange(toasts->alpha, 0.0f) : 1;
  const Ref<Texture> screen = CaptureScreen(Screen::Width(), Screen::Height());
  if (toasts) toasts->alpha = shown;
  return screen;
}

}  // namespace

void GameFeed::InitUI() {
  // Closing and retaking share one handler. The retake button is shown only for the snapshot,
  // where that handler closes the view without asking.
  _closebtn = OnClick("closebtn", {this, &GameFeed::onCloseBtnClicked});
  _retackbtn = OnClick("retackbtn", {this, &GameFeed::onCloseBtnClicked});
  _upbtn = OnClick("upbtn", {this, &GameFeed::onUpBtnClicked});
  _downbtn = OnClick("downbtn", {this, &GameFeed::onDownBtnClicked});
  _savebtn = OnClick("savebtn", {this, &GameFeed::savepicture});
  _facebtn = OnClick("facebookbtn", {this, &GameFeed::facebtnClicked});
  _twitterbtn = OnClick("twitterbtn", {this, &GameFeed::twitterbtnClicked});
  mInviteButton = OnClick("InviteBtn", {this, &GameFeed::inviteBtnClicked});
  _screenTexture = Find<RawImage>("ScreenTexture");
  _frame = Find("frame");
  _active = Find("active");
  _passive = Find("passive");
  _styleTxt = Find<Text>("StyleTxt");
  _reward = Find<Image>("Reward");
  _num = Find<Text>("Num");
  _descText = Find<Text>("DescText");
  _tips = Find("tips");
  SelfSetActive(_twitterbtn->GetNode(), false);
}

void GameFeed::onOpen(const Payload& arg) {
  rewardisopen =
      Injected<SystemConfigInfo>()->QuerySystemIsOpen(SystemInfoType::switch_share_reward);
  // Set before the first frame is built, because ChangeFrame and refreshReward both read it.
  _shareid = arg.HasValue() ? arg.GetOr<int>(kSnapshotShare) : kSnapshotShare;
  _currentFrameIndex = 0;
  // A view opened again starts with a live button, whatever an earlier cool-down left behind.
  _savebtn->interactable = true;
  // Without a bound account the button leads to the settings, where there are settings.
  SelfSetActive(_facebtn->GetNode(), HasBoundFacebook() || SettingsAreBuilt());
  // SharePlantForm gives no result here; success and failure arrive as these two events.
  BindEvent(LocalMessageType::SHAREFEED, {this, &GameFeed::OnShared});
  BindEvent(LocalMessageType::SHAREERROR, {this, &GameFeed::OnShareFailed});

  frameList = OfferedFrames();
  if (!frameList.empty()) ChangeFrame(*frameList.at(0));
  refreshReward();
  // Both panels start hidden, so a panel from an earlier opening cannot stay up beside the new
  // one. For an id without a row, both remain hidden.
  SelfSetActive(_active, false);
  SelfSetActive(_passive, false);
  if (_shareid == kSnapshotShare) return ShowSnapshot();
  if (const auto row = ShareConfig_Data::Get(_shareid)) ShowFixedPicture(*row);
}

void GameFeed::ShowSnapshot() {
  takepicture();
  SelfSetActive(_active, true);
  const auto row = ShareConfig_Data::Get(kSnapshotShare);
  _descText->SetText(row && !row->txt.empty() ? Game::Localize(row->txt) : "");
  // The text node is shared with the fixed picture, which leans it by 5 degrees, so it has to be
  // set upright again here.
  Lean(_descText->GetNode(), 0);
  SelfSetActive(_retackbtn->GetNode(), true);
}

void GameFeed::ShowFixedPicture(const ShareConfig_Data& row) {
  SelfSetActive(_passive, true);
  // Only one fixed picture hangs under the panel, so the old one goes before the new is added. A
  // row whose pic is 7 loads "prefab/ui/gamefeed/7".
  if (_currentPic) ReleaseItem(_currentPic);
  _currentPic = AddItem(kShareItems + std::to_string(row.pic), _passive);
  Lean(_currentPic, kLeanDegrees);
  Lean(_descText->GetNode(), kLeanDegrees);
  _descText->SetText(Game::Localize(row.txt));
  SelfSetActive(_retackbtn->GetNode(), false);
}

// Replaces the frame and its style name, then starts the drop. The lean is set anew each time
// because every frame is a fresh item.
void GameFeed::ChangeFrame(const ShareConfig_Data& config) {
  if (_currentFrame) ReleaseItem(_currentFrame);
  _currentFrame = AddItem(kShareItems + std::to_string(config.frame), _frame);
  _styleTxt->SetText(Game::Localize(config.name));
  Lean(_currentFrame, _shareid == kSnapshotShare ? 0 : kLeanDegrees);
  DropFrameIn();
}

void GameFeed::DropFrameIn() {
  // A tween still running on this frame would fight with the position set next.
  KillTweens(_currentFrame);
  _currentFrame->SetAnchoredPosition(kFrameDropFrom);
  // The callback belongs to the frame it moves and keeps its own copy of the handle, since
  // _currentFrame may name another frame by the time it runs.
  TweenAnchoredMove(_currentFrame, kFrameRestsAt, kFrameDropSeconds)
      ->OnComplete(
          {_currentFrame, [frame = _currentFrame] { frame->SetAnchoredPosition(kFrameRestsAt); }});
}

void GameFeed::onDownBtnClicked() {
  if (frameList.empty()) return;
  // Wraps from the last frame to the first: with 4 frames, index 3 gives 4 % 4 = 0.
  _currentFrameIndex = (_currentFrameIndex + 1) % static_cast<int>(frameList.size());
  ChangeFrame(*frameList.at(_currentFrameIndex));
}

void GameFeed::onUpBtnClicked() {
  if (frameList.empty()) return;
  const int count = static_cast<int>(frameList.size());
  // Adding count before taking 1 off keeps the left side from going negative, since -1 % 4 is -1
  // in C++. With 4 frames, index 0 gives 3.
  _currentFrameIndex = (_currentFrameIndex + count - 1) % count;
  ChangeFrame(*frameList.at(_currentFrameIndex));
}

void GameFeed::refreshReward() {
  // The switch alone decides whether the tips show; the icon and count are filled from the row
  // either way.
  SelfSetActive(_tips, rewardisopen);
  if (const auto row = ShareConfig_Data::Get(_shareid)) ShowShareReward(*row, _reward, _num);
}

void GameFeed::takepicture() {
  const Vec2 size = _screenTexture->GetNode()->SizeDelta();
  const Ref<Texture> snapshot =
      ScreenTexture2D::TryGetTexture2D(1, static_cast<int>(size.x), static_cast<int>(size.y), {});
  // When no snapshot is to be had, the image keeps the texture it has.
  if (snapshot) _screenTexture->texture = snapshot;
}

// Only starts the capture. The pixels are read after the frame ends, so the picture does not exist
// yet when this returns.
void GameFeed::CaptureShownPicture(SaveMethod savemethod) {
  if (_shareid == kSnapshotShare) {
    StartRoutine(CaptureByUI(_active, 0, 0, savemethod));
  } else {
    StartRoutine(CaptureByUI(_passive, passiveoffset, passiveoffset, savemethod));
  }
}

Task<> GameFeed::CaptureByUI(Handle<Node> uiRect, int offset_x, int offset_y,
                             SaveMethod savemethod) {
  // Nothing waits between here and the reading of the screen, so the measured area and the pixels
  // belong to the same moment.
  co_await EndOfFrame();
  const Rect area = ScreenRect(uiRect);
  // The margin is added on both sides: a panel 400 wide with an offset of 30 gives 460.
  const int width = static_cast<int>(area.width) + 2 * offset_x;
  const int height = static_cast<int>(area.height) + 2 * offset_y;
  const Ref<Texture> screen = CaptureScreenWithoutToasts();
  // The screen's y runs up, and a bitmap's rows run down.
  const int top = Screen::Height() - static_cast<int>(area.y + area.height) - offset_y;
  const Bitmap picture =
      Crop(screen->Pixels(), static_cast<int>(area.x) - offset_x, top, width, height);
  if (savemethod == SaveMethod::Share) {
    sendTextureToAndroid(picture);
  } else {
    SaveImages(picture);
  }
}

void GameFeed::facebtnClicked() {
  // An unbound player is led to the account page instead, and that press is not reported as a
  // share.
  if (!HasBoundFacebook()) {
    if (SettingsAreBuilt()) OpenView("SettingView", kAccountSettings);
    return;
  }
  CaptureShownPicture(SaveMethod::Share);
  Game::Sdk()->ViewButtonClick(getName(), "shareFB_fb按钮", "");
}

void GameFeed::sendTextureToAndroid(const Bitmap& picture) {
  // Shrunk first, so that the PNG and its Base64 text, a third longer than the bytes, stay small.
  const std::vector<uint8_t> png = ScaleTexture(picture).EncodePng();
  Game::Sdk()->SharePlantForm(ThirdPlatform::Facebook, std::to_string(_shareid), ToBase64(png));
}

void GameFeed::OnShared(const EventObject&) {
  Clock::SetTimeScale(1);
  if (rewardisopen) {
    protos::GetShareReward_C request;
    request.shareId = _shareid;
    // The view closes right after posting, so the reply must not depend on it: the callbacks have
    // no owner and capture nothing, and the share id is read from the reply. A failed request
    // opens no reward view.
    NetManager::Post(request,
                     {kNoOwner,
                      [](const Ref<protos::GetShareReward_S>& reply) {
                        OpenView("GameFeedReward", reply->shareId);
                      }},
                     {kNoOwner, [](int) {}});
  }
  CloseView();
}

void GameFeed::OnShareFailed(const EventObject&) {
  Clock::SetTimeScale(1);
  Tip::T(Game::Localize("share_txt_fail"));
}

void GameFeed::savepicture() {
  const Ref<ISdkService> sdk = Game::Sdk();
  if (!sdk->HasUserAuthorizedPermission(PermissionType::ExternalStorageWrite)) {
    sdk->RequestUserPermission(PermissionType::ExternalStorageWrite);
  }
  // Switched off before the capture starts, so quick presses cannot queue several saves.
  _savebtn->interactable = false;
  StartRoutine(EnableSaveLater());
  CaptureShownPicture(SaveMethod::Save);
}

Task<> GameFeed::EnableSaveLater() {
  co_await Delay(kSaveCoolDownSeconds);
  _savebtn->interactable = true;
}

void GameFeed::SaveImages(const Bitmap& picture) {
  Game::Sdk()->SaveImage(ScaleTexture(picture).EncodePng(), ShareFileName(DateTime::UtcNow()));
}

void GameFeed::onCloseBtnClicked() {
  // A snapshot is given up at once. A fixed picture asks first, and the asking view gets this one
  // so that it can look up the share id.
  if (_shareid == kSnapshotShare) return CloseView();
  OpenView("GameFeedTips", Ref<GameFeed>(this));
}

void GameFeed::twitterbtnClicked() { CloseView(); }

void GameFeed::inviteBtnClicked() {
  CloseView();
  OpenView("InvitationView");
}

void GameFeed::onClose() {
  // The handles are emptied so that the next opening adds new items instead of releasing these.
  if (_currentFrame) KillTweens(_currentFrame);
  _currentFrame = {};
  _currentPic = {};
  BasePopup::onClose();
}

}  // namespace thornvale
