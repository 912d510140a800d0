#pragma once

#include <utility>

#include "core/prelude.h"

namespace thornvale {

class PlayerData;
struct SkillVO;

// What the hero list's cells and panels ask of the open hero list.
class IRoleListView {
 public:
  virtual ~IRoleListView() = default;
  virtual Ref<PlayerData> selectCardData() const = 0;
  virtual void SelectRole(const Ref<PlayerData>& hero, int sid) = 0;
};

class IRolePreview {
 public:
  virtual ~IRolePreview() = default;
  // The hero is shown as a picture, which does not turn.
  virtual void UpdateRoleModelRotation(float degrees) = 0;
};

class IRoleProperty {
 public:
  virtual ~IRoleProperty() = default;
  virtual void SetPropertyData() = 0;
};

// The host of the experience item cells.
class IRoleLevelup {
 public:
  virtual ~IRoleLevelup() = default;
  // The level that the preview shows.
  virtual int OriginLevel() const = 0;
  virtual int MaxLevel() const = 0;
  virtual void RefreshUIExp(int addexp) = 0;
  virtual void RefreshProp() = 0;
};

class IRoleSkillbar {
 public:
  virtual ~IRoleSkillbar() = default;
  virtual void ShowSkillTips(const Ref<SkillVO>& skill, Vec3 position) = 0;
  virtual void ShowItemTips(std::pair<int, int> item, Vec3 position) = 0;
};

}  // namespace thornvale
