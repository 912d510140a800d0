/*
 * Edits one line of text and hands it to whoever opened the popup. onOpen copies the request, each
 * change of the field is checked against the allowed characters, and Sure puts the text into the
 * request and awaits its Call. The caller decides what a taken text means and closes the popup
 * itself; this view only guards against sending twice.
 */
#include "social/visit/views/other_farm_input_view.h"

#include <algorithm>

#include "engine/widgets/input_field.h"
#include "social/other_build_farm_data_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/word_characters.h"

namespace thornvale {
namespace {

constexpr int kCommentsPerIsland = 2;
constexpr std::u32string_view kMarks = U"()=,.?!@#$%^&*_+:/<>{}。，【】";
constexpr char32_t kFirstIdeograph = 0x4e00;
constexpr char32_t kLastIdeograph = 0x9fff;

bool IsAllowedCharacter(char32_t c) {
  return IsWordCharacter(c) || IsWhiteSpace(c) || (c >= kFirstIdeograph && c <= kLastIdeograph) ||
         kMarks.find(c) != std::u32string_view::npos;
}

}  // namespace

bool OtherFarmInputView::IsAllowedText(std::string_view text) {
  return AllCodePoints(text, &IsAllowedCharacter);
}

void OtherFarmInputView::InitUI() {
  _inputField = Find<InputField>("InputField");
  OnClick("Close", {this, &OtherFarmInputView::OnGoBackBtnClicked});
  OnClick("Sure", {this, &OtherFarmInputView::OnSureClick});
}

void OtherFarmInputView::onOpen(const Payload& arg) {
  value = arg.Get<OtherFarmInput>();
  SetContent(Find<Text>("Title"), value.Title);
  _inputField->SetTextSilently(value.Content);
  _content = value.Content;
  _handing = false;
  SetContent(Find<Text>("InputTipTxt"), value.Tip);
  SetTips(Find<Text>("Placeholder"), "visit_gudei_6003220");
  _inputField->onValueChanged.Set(
      {this, [this](const std::string& text) { OnInputValueChanged(text); }});
}

void OtherFarmInputView::OnInputValueChanged(const std::string& text) {
  if (IsAllowedText(text)) {
    _content = text;
    return;
  }
  // The whole edit is undone, not just the bad character: with "hi" accepted, "hi~" goes back to
  // "hi". _content therefore always holds the last accepted text.
  _inputField->SetTextSilently(_content);
  Tip::T(Game::Localize("visit_text_error"));
}

void OtherFarmInputView::OnGoBackBtnClicked() { CloseView(); }

void OtherFarmInputView::OnSureClick() {
  // The limit and the test for empty text apply to comments alone, so a welcome text may be
  // emptied. A count of 1 passes, 2 stops.
  if (value.IsComment && OtherBuildFarmDataModule->CommentCnt() >= kCommentsPerIsland)
    return Tip::T(Game::Localize("VISIT_MESSAGE_NUM_MAX"));
  value.Content = _inputField->GetText();
  // An empty comment is nothing to send: the hint of the empty field says what to write.
  if (value.IsComment && value.Content.empty())
    return Tip::T(Game::Localize("visit_gudei_6003220"));
  if (value.Call && !_handing) StartRoutine(Hand(value));
}

// One text at a time: a second tap while the server answers the first sends nothing.
Task<> OtherFarmInputView::Hand(OtherFarmInput input) {
  _handing = true;
  const bool taken = co_await input.Call(input);
  // A refused text may be sent again; a taken one leaves the flag set until onOpen resets it.
  if (!taken) _handing = false;
}

void OtherFarmInputView::onClose() {
  _inputField->onValueChanged.Clear();
  _inputField->SetTextSilently("");
  _content.clear();
  BasePopup::onClose();
}

}  // namespace thornvale
