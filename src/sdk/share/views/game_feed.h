#pragma once

#include <vector>

#include "ui/layer_bases.h"

namespace engine {
struct Bitmap;
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace thornvale {

struct ShareConfig_Data;

// Shares a picture of the island, in a frame of the player's choosing, or saves it to the phone's
// pictures. Opened with a share id; without one it shares the island's own snapshot.
class GameFeed : public BasePopup {
 public:
  int ShareId() const { return _shareid; }
  void onCloseBtnClicked();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  // The two ways a framed picture leaves.
  enum class SaveMethod { Save = 1, Share = 2 };

  void ConnectButtons();
  void ShowSnapshot();
  void ShowFixedPicture(const ShareConfig_Data& row);
  void ChangeFrame(const ShareConfig_Data& config);
  void DropFrameIn();
  void refreshReward();
  void takepicture();
  void onUpBtnClicked();
  void onDownBtnClicked();
  void facebtnClicked();
  void twitterbtnClicked();
  void inviteBtnClicked();
  void savepicture();
  Task<> EnableSaveLater();
  Task<> CaptureByUI(Handle<Node> uiRect, int offset_x, int offset_y, SaveMethod savemethod);
  void CaptureShownPicture(SaveMethod savemethod);
  void sendTextureToAndroid(const Bitmap& picture);
  void SaveImages(const Bitmap& picture);
  void OnShared(const EventObject& event);
  void OnShareFailed(const EventObject& event);

  Handle<Button> _closebtn, _upbtn, _downbtn, _retackbtn, _savebtn, _facebtn, _twitterbtn,
      mInviteButton;
  Handle<RawImage> _screenTexture;
  Handle<Node> _frame, _active, _passive, _tips;
  Handle<Text> _styleTxt, _num, _descText;
  Handle<Image> _reward;

  std::vector<Ref<ShareConfig_Data>> frameList;
  int _currentFrameIndex = 0;
  Handle<Node> _currentFrame, _currentPic;
  int _shareid = 1;
  bool rewardisopen = false;
};

}  // namespace thornvale
