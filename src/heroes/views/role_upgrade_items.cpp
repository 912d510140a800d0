/*
 * Fills and lights the cells used by the panels that raise a hero, and turns the hero's picture.
 * The cells keep no flags for being lit or selected: the setters switch a child node on or off and
 * the getters read that node back, so the prefab's node paths are part of the contract.
 */
#include "heroes/views/role_upgrade_items.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/resources/resources_manager.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

namespace thornvale {

const char* RoleUpgradeViewItem::QualityPath(int quality) {
  switch (quality) {
    case 1:
      return mSpriteQuality1Path;
    case 2:
      return mSpriteQuality2Path;
    case 3:
      return mSpriteQuality3Path;
    default:
      return mSpriteQuality4Path;
  }
}

void RoleUpgradeViewItem::SetIcon(const Ref<engine::Sprite>& sprite) {
  const auto icon = Find<Image>("BackGround/Icon");
  // Replaces the sprite directly and keeps its proportions, so an icon that is not shaped like the
  // frame is not stretched.
  icon->sprite = sprite;
  icon->preserveAspect = true;
}

void RoleUpgradeViewItem::SetName(const std::string& text) {
  Find<Text>("BackGround/Title/Text")->SetText(text);
}

void RoleUpgradeViewItem::SetQuality(int quality) {
  LoadSprite(Find<Image>("BackGround/Title/ImageQuality"), QualityPath(quality));
}

bool RoleUpgradeViewItem::IsOutLighting() const {
  return Find("BackGround/ImageSelected")->ActiveSelf();
}
void RoleUpgradeViewItem::IsOutLighting(bool lit) {
  SelfSetActive(Find("BackGround/ImageSelected"), lit);
}
bool RoleUpgradeViewItem::IsSelected() const { return Find("BackGround/Nick")->ActiveSelf(); }
void RoleUpgradeViewItem::IsSelected(bool selected) {
  SelfSetActive(Find("BackGround/Nick"), selected);
}

void RoleUpgradeViewItem::SetOnClickListener(Callback<> action) {
  // The callback may be empty, in which case a click does nothing.
  OnClick("BackGround", {this, [action] {
                           if (action) action();
                         }});
}

void RoleUpgradeViewItem::OnDestroy() {
  for (const char* path : {mSpriteQuality1Path, mSpriteQuality2Path, mSpriteQuality3Path,
                           mSpriteStage1Path, mSpriteStage2Path}) {
    ResourcesManager::UnloadAssetBundle(path);
  }
  BaseItem::OnDestroy();
}

void RoleInfoSkillItem::SetIconImage(const std::string& path) {
  LoadSprite(Find<Image>("iconImg"), path);
}

void RoleInfoSkillItem::SetButtonOnClickEvent(Callback<> action) {
  // Adds a listener and does not clear earlier ones, so it is meant to be called once per button.
  GetNode()->Get<Button>()->onClick.Add({this, [action] {
                                           if (action) action();
                                         }});
}

// Turns from the figure's own angle about y; a rotation's raw y component is not an angle.
void RoleInfoRole3DImage::UpdateRoleModelRotation(float rotationY) {
  // The first child is the figure; with no container or no child there is nothing to turn. From 30
  // degrees, a rotationY of 15 gives 45, while x and z are set to 0, which drops any tilt.
  if (!modelContainer || modelContainer->Children().empty()) return;
  const Handle<Node> model = modelContainer->Child(0);
  const Vec3 angles = model->LocalAngles();
  model->SetLocalAngles({0, angles.y + rotationY, 0});
}

}  // namespace thornvale
