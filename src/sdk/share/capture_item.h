#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Sprite;
class Texture;
}  // namespace engine

namespace thornvale {

class hud_main;

// A screenshot kept in the data folder, shown on the popup layer with buttons to close it, which
// deletes the file, or to keep it. The HUD's buttons come back either way.
class CaptureItem : public Component {
 public:
  // The screenshot that it shows.
  std::string FilePath;

  void SetOnImageBtnClickListener(Callback<> eventClickImage);
  void HideButtons();

  void Fields(auto& visit) { visit("FilePath", FilePath); }

 protected:
  void Start() override;

 private:
  void OnCloseBtnClick();
  // Sharing from here is not offered.
  void OnShareBtnClick() {}
  void OnSaveBtnClick();
  void Dismiss();
  Handle<Button> ButtonNamed(const char* name, Callback<> action);

  std::vector<Handle<Button>> _buttons;
  Ref<hud_main> _hudMain;
};

// Screenshots in the data folder.
class ReadCapture {
 public:
  // The data folder, ending in "/".
  static std::string filePath();
  static std::vector<uint8_t> LoadDataFromFileSystem(const std::string& path);
  static Ref<Texture> LoadTextrueByIO(const std::string& path);
  static Ref<Sprite> LoadSpriteByIO(const std::string& path);
  static Ref<Sprite> ConvertTexture2DToSprite(Ref<Texture> t);
  // The names of the PNG files in the folder.
  static std::vector<std::string> getCaptureFileNames(const std::string& path);
  static void FileDelete(const std::string& fileName);
};

}  // namespace thornvale
