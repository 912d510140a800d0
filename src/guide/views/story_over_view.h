#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class TypeTextComponent;

// The closing words of the story, typed letter by letter. A tap shows them whole, the next goes on.
class StoryOverView : public BaseBlocker {
 public:
  static constexpr char kKey[] = "StoryOverView";
  static constexpr char kText[] = "StoryOverViewLanguage";
  static constexpr float kSpeed = 0.05f;

 protected:
  void InitUI() override;
  // The argument: what to do once the player goes on.
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnComplete();
  void OnClickHandle();
  void ShowGoOn(bool shown);

  Handle<TypeTextComponent> _content;
  Handle<Button> _btn;
  Handle<Image> _img;
  Handle<Node> _continueicon;
  Handle<Node> _hand;
  Callback<> _act;
  bool isOver = false;
};

}  // namespace thornvale
