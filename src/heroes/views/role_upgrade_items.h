#pragma once

#include <string>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace thornvale {

// A hero cell of the panels that raise a hero.
class RoleUpgradeViewItem : public BaseItem {
 public:
  static constexpr char mSpriteStage1Path[] = "Texture/UI/RoleUpgrade/Icon_ui_common087a";
  static constexpr char mSpriteStage2Path[] = "Texture/UI/RoleUpgrade/Icon_ui_common087b";
  static constexpr char mSpriteQuality1Path[] = "UITexture/common/Icon_ui_common479";
  static constexpr char mSpriteQuality2Path[] = "UITexture/common/Icon_ui_common480";
  static constexpr char mSpriteQuality3Path[] = "UITexture/common/Icon_ui_common481";
  static constexpr char mSpriteQuality4Path[] = "UITexture/common/Icon_ui_common482";

  // The frame of a quality: 1 to 3 their own, anything else the fourth.
  static const char* QualityPath(int quality);

  int CID = 0;
  int SID = 0;
  float BaseNumber = 0;
  float QualityValue = 0;
  float AlienWeight = 0;

  void SetIcon(const Ref<engine::Sprite>& sprite);
  void SetName(const std::string& text);
  void SetQuality(int quality);
  bool IsOutLighting() const;
  void IsOutLighting(bool lit);
  bool IsSelected() const;
  void IsSelected(bool selected);
  void SetOnClickListener(Callback<> action);

 protected:
  void OnDestroy() override;
};

// A skill's button on such a panel.
class RoleInfoSkillItem : public BaseItem {
 public:
  void SetIconImage(const std::string& path);
  void SetButtonOnClickEvent(Callback<> action);
};

// The hero's picture, which turns about its upright axis.
class RoleInfoRole3DImage : public Component {
 public:
  Handle<Node> modelContainer;
  Vec3 beginDragPoint{};
  Vec3 lastPoint{};

  void UpdateRoleModelRotation(float rotationY);
};

}  // namespace thornvale
