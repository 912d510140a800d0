#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class GameFeed;

// Asks before a share of a fixed picture is given up, with what the share would have paid.
class GameFeedTips : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void GiveUp();

  Handle<Node> _rewardroot;
  Handle<Image> _reward;
  Handle<Text> _num;
  Ref<GameFeed> _gf;
};

// What a share paid.
class GameFeedReward : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void onCloseBtnClicked();

  Handle<Node> _single;
  Handle<Text> _txtTitle, _txtBtn, _num;
  Handle<Image> _reward;
};

}  // namespace thornvale
