#pragma once

#include <array>

#include "core/container.h"
#include "ui/layer_bases.h"

namespace engine {
class InputField;
class Tween;
}  // namespace engine

namespace thornvale {

class IOtherBuildFarmDataModule;
class OtherFarmMessageBoard;
class OtherFarmPanel;
class UserVisitDataModuleImpl;

// The player's own visit center: the board of visitors' comments, the player's comments
// elsewhere, the visitors, the blocked players; the switch that closes the island to comments,
// the form that puts up red packets, and a look at the island as visitors see it.
class OtherFarmMessageView : public BasePopup {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kMostPerField = 9999;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SelectTab(int tab);
  void DrawRedDots();
  void DrawCommentSwitch();
  void LoadProfile();
  void OnSureClick();
  void OnForbiddenClick();
  void onSendClick();
  Task<> StartGuideSoon();

  Injected<IOtherBuildFarmDataModule> OtherBuildFarmDataModule;
  Injected<UserVisitDataModuleImpl> _userVisitData;
  std::array<Handle<OtherFarmPanel>, kTabs> _panels;
  Handle<OtherFarmMessageBoard> _messageBoard;
  Handle<InputField> _package1Field, _package2Field;
  bool _isForbiddenMessage = true;
  Ref<Tween> _shake;
};

}  // namespace thornvale
