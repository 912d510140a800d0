#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

struct GuideCharacterTip_Data;

// A speaker's small picture with a bubble, beside a button of an open view.
class WorkNodeView_StoryTipView2 : public BaseToast {
 public:
  static constexpr char HeadIconRootPath[] = "Texture/StoryTipIcon";
  static constexpr float DialogLeftX = -11;

  // Shows that row of GuideCharacterTip_Data; throws for no row or for the row shown already.
  void SetTipId(int id);
  void SetDialog(const std::string& dialog);
  void CreateModel(int modelId);
  void CalibrationPosition();
  void CalibrationTargetPosition(float x, float y);
  Vec2 RootPos() const;
  Vec2 RolePosFromRoot() const;
  bool IsLeft() const;

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void onClose() override;

 private:
  Handle<Node> _dialogPanelRectTran, _rootTran, _dialogRoot, _textBg;
  Handle<Image> _modelIconImg;
  Ref<GuideCharacterTip_Data> _data;
};

// One line about a task just done, placed by the row that opened it.
class WorkNodeView_TaskTipView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<Text> tipText;
};

// A black veil over the whole screen that fades in or out, on the real clock.
class WorkNodeView_SwitchMask2 : public BaseToast {
 public:
  void Start(bool isToBlack, float duration);
  // One step of each fade; true once it is complete.
  bool UpdateToBlack();
  bool UpdateToOriginal();

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override;
  void onClose() override;

 private:
  float Progress() const;

  Handle<Image> mImage;
  Color mColorCommon{0, 0, 0, 0};
  Color mColorBlack{0, 0, 0, 1};
  float mDurationFragment = 0;
  double mTimeStart = 0;
  bool mIsToBlack = false;
};

}  // namespace thornvale
