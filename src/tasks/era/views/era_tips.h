#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "tables/fwd.h"

// The timed tip panels of the era views, and what an unlock cell asks of its view.
namespace thornvale {

// Where an unlock cell sends its tips button: the energy rise or the building that opens.
class IEraUnlockTips {
 public:
  virtual ~IEraUnlockTips() = default;
  virtual void ShowUnlockTips() = 0;
  virtual void ShowUpgradeTips() = 0;
};

// A panel that shows for a few seconds, or until its mask is tapped.
class EraBaseTips : public Component {
 public:
  void Show(const Ref<AgeLevelUp_Data>& args);
  void Hide();
  bool IsShown() const;

 protected:
  void Awake() override;
  virtual void ShowContent(const Ref<AgeLevelUp_Data>& era) = 0;

  Handle<Text> _titleTxt;
  Handle<Button> _maskBtn;
  float _duration = 5;

 private:
  Task<> HideLater();
};

// The era's name and what its upgrade brings.
class EraTitleTips : public EraBaseTips {
 protected:
  void Awake() override;
  void ShowContent(const Ref<AgeLevelUp_Data>& era) override;
  Handle<Text> _contentTxt;
};

// The name and description of the building that the era opens.
class EraUnlockTips : public EraBaseTips {
 protected:
  void Awake() override;
  void ShowContent(const Ref<AgeLevelUp_Data>& era) override;
  Handle<Text> _contentTxt;
};

// The era's icon and the rise of the maximum energy.
class EraUpgradeTips : public EraBaseTips {
 protected:
  void Awake() override;
  void ShowContent(const Ref<AgeLevelUp_Data>& era) override;
  Handle<Image> _iconImg;
  Handle<Text> _flagTxt;
  Handle<Text> _fromTxt;
  Handle<Text> _toTxt;
};

}  // namespace thornvale
