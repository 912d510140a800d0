#pragma once

#include <array>
#include <string>

#include "protos/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// One comment flying over a visited island, with its likes and dislikes; its bubble grows with
// the text and takes a grander style the more likes it has.
class OtherFarmBulletScreen : public BaseItem {
 public:
  static constexpr char TemplatePath[] = "Prefab/UI/OtherFarmBuilding/OtherFarmBulletScreen";
  static constexpr std::array<const char*, 5> configName = {
      "visit_like_1", "visit_like_2", "visit_like_3", "visit_like_4", "visit_like_5"};

  // Shows the comment and gives the seconds to wait before the next one flies.
  float Calculate(const Ref<protos::BulletScreenBean>& bean);
  const Ref<protos::BulletScreenBean>& Bean() const { return _bean; }
  // The style of a comment with so many likes.
  static std::string StyleFor(int likes);

  int delayTime = 5;

 protected:
  void Awake() override;

 private:
  void ShowCounts();
  void upClickHandle();
  void downClickHandle();
  void Burst(Handle<Image> image);

  Handle<Text> _content, _upContent, _downContent;
  Handle<Image> _upani, _downani;
  Ref<protos::BulletScreenBean> _bean;
  std::string currentBgName;
  Vec2 _allVector2{0, 0};
  int _bulletScreenHeight = 52;
};

}  // namespace thornvale
