#pragma once

#include <string>
#include <string_view>

#include "core/container.h"
#include "social/visit/other_farm_input.h"
#include "ui/layer_bases.h"

namespace engine {
class InputField;
}  // namespace engine

namespace thornvale {

class IOtherBuildFarmDataModule;

// One line of text for a visit: a comment on another island or the player's welcome text. It
// lets through only what the server takes, and hands the text to its caller.
class OtherFarmInputView : public BasePopup {
 public:
  static constexpr int INPUT_TEXT_MAX_LENGTH = 50;

  // Whether a comment or welcome text may hold this.
  static bool IsAllowedText(std::string_view text);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnGoBackBtnClicked();
  void OnSureClick();
  void OnInputValueChanged(const std::string& text);
  Task<> Hand(OtherFarmInput input);

  Injected<IOtherBuildFarmDataModule> OtherBuildFarmDataModule;
  OtherFarmInput value;
  std::string _content;
  bool _handing = false;
  Handle<InputField> _inputField;
};

}  // namespace thornvale
