/*
 * Runs the popup that shows a saved screenshot, and reads, lists and deletes screenshot files.
 * Start wires the buttons and moves the node to the popup layer; closing and saving both end in
 * Dismiss and differ only in whether the file is deleted first. Loading goes from bytes to bitmap
 * to texture to sprite, and a failure on the way comes out as null.
 */
#include "sdk/share/capture_item.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/device/files.h"
#include "engine/widgets/button.h"
#include "hud/views/hud_main.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr Vec2 kCentrePivot{0.5f, 0.5f};

}  // namespace

void CaptureItem::Start() {
  _buttons.clear();
  ButtonNamed("CloseBtn", {this, &CaptureItem::OnCloseBtnClick});
  // ShareBtn1 and ShareBtn3 share the close handler, so pressing them deletes the screenshot too.
  ButtonNamed("ShareBtn1", {this, &CaptureItem::OnCloseBtnClick});
  ButtonNamed("ShareBtn2", {this, &CaptureItem::OnShareBtnClick});
  ButtonNamed("ShareBtn3", {this, &CaptureItem::OnCloseBtnClick});
  ButtonNamed("SaveBtn", {this, &CaptureItem::OnSaveBtnClick});
  _hudMain = FindOpenView<hud_main>();
  GetNode()->SetParent(Game::UI()->GetLayerNode(ViewLayer::Popup));
}

// A missing node or one without a button gives an empty handle and is skipped, so a layout may
// leave buttons out. Those found are remembered for HideButtons.
Handle<Button> CaptureItem::ButtonNamed(const char* name, Callback<> action) {
  const Handle<Node> node = GetNode()->Find(name);
  const Handle<Button> button = node ? node->Get<Button>() : Handle<Button>();
  if (!button) return button;
  SetOnClick(button, std::move(action));
  _buttons.push_back(button);
  return button;
}

// This button is not added to _buttons, so HideButtons leaves the picture visible and clickable.
void CaptureItem::SetOnImageBtnClickListener(Callback<> eventClickImage) {
  const Handle<Node> image = GetNode()->Find("Image");
  if (const Handle<Button> button = image ? image->Get<Button>() : Handle<Button>()) {
    SetOnClick(button, std::move(eventClickImage));
  }
}

void CaptureItem::HideButtons() {
  for (const Handle<Button>& button : _buttons) {
    if (button) SelfSetActive(button->GetNode(), false);
  }
}

void CaptureItem::OnCloseBtnClick() {
  // Must come before Dismiss, which destroys the node that this component belongs to.
  ReadCapture::FileDelete(FilePath);
  Dismiss();
}

void CaptureItem::OnSaveBtnClick() { Dismiss(); }

void CaptureItem::Dismiss() {
  if (const Handle<Node> panel = GetNode()->Find("Panel")) SelfSetActive(panel, false);
  // The HUD is restored only if it was open when Start looked for it.
  if (_hudMain) _hudMain->setBtnShow();
  GetNode()->Destroy();
}

std::string ReadCapture::filePath() { return engine::DataFolder().string() + "/"; }

std::vector<uint8_t> ReadCapture::LoadDataFromFileSystem(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, which callers cannot tell from an empty
  // file.
  return {std::istreambuf_iterator<char>(file), {}};
}

Ref<Texture> ReadCapture::LoadTextrueByIO(const std::string& path) {
  const std::vector<uint8_t> bytes = LoadDataFromFileSystem(path);
  std::optional<Bitmap> picture =
      Bitmap::Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return picture ? MakeRef<Texture>(std::move(*picture)) : nullptr;
}

Ref<Sprite> ReadCapture::LoadSpriteByIO(const std::string& path) {
  return ConvertTexture2DToSprite(LoadTextrueByIO(path));
}

Ref<Sprite> ReadCapture::ConvertTexture2DToSprite(Ref<Texture> t) {
  return t ? MakeRef<Sprite>(std::move(t), kCentrePivot) : nullptr;
}

std::vector<std::string> ReadCapture::getCaptureFileNames(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception. The extension test is case-sensitive, and the names come back without their folder.
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
  }
  return names;
}

// Expects a full path, as a bare name would be looked up in the working directory. Empty names,
// missing files and failed removals pass silently.
void ReadCapture::FileDelete(const std::string& fileName) {
  std::error_code error;
  if (!fileName.empty() && std::filesystem::exists(fileName, error)) {
    std::filesystem::remove(fileName, error);
  }
}

}  // namespace thornvale
