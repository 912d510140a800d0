#pragma once

#include <map>
#include <string>

#include "world/camera/dress_camera.h"

namespace thornvale {

// Draws render layer 9 in perspective.
class PerspectiveCamera : public DressCamera {
 public:
  static constexpr float kFieldOfView = 60;
  static constexpr float kNearClipPlane = 0.2f;
  static constexpr float kFarClipPlane = 1000;
  static constexpr Vec3 kPlace{1.87f, 0.85f, 1.66f};

  static const std::map<std::string, Handle<PerspectiveCamera>>& dressObjects();

 protected:
  void Enroll() override;
  void Leave() override;
  void Configure(Camera& camera) override;
  Vec3 Place() const override { return kPlace; }
};

// Draws render layer 9 flat, for the close-up of a figure.
class ExclusiveCamera : public DressCamera {
 public:
  static constexpr float kNearClipPlane = -100;
  static constexpr float kFarClipPlane = 100;
  static constexpr Vec3 kPlace{0, 0.85f, 0};

  float size = 1;  // Half the height it shows, in world units.

  static const std::map<std::string, Handle<ExclusiveCamera>>& dressObjects();

 protected:
  void Enroll() override;
  void Leave() override;
  void Configure(Camera& camera) override;
  Vec3 Place() const override { return kPlace; }
};

}  // namespace thornvale
