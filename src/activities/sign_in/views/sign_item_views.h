#pragma once

#include <optional>
#include <string>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class DropSetting;
class SignDataModule;
struct AssetsEntry;

// One day of a calendar, on its node "Day1" to "Day7": its reward, its state, its tip, and the
// claim at a tap while it is claimable.
class SignDayCell : public baseObject {
 public:
  struct ClaimParts {
    Handle<engine::Image> awardIcon;
    std::string awardIconName;
    Handle<engine::Image> completeIcon;
  };

  // Finds the cell's parts, once it is on its node.
  virtual void Init();
  void SetData(const Ref<protos::SignInGridData>& data, int type);
  virtual void OnSignBtnClick();
  // The cell's part of the claim animation; `callback` runs at once.
  void ClickAni(Callback<> callback);
  ClaimParts ClaimTargets() const;
  // Shows or hides a day's highlight; shown, it is whole again, whatever fade a claim left on it.
  static void ShowHighlight(Handle<Node> effect, bool shown);
  // Plays the day's reward by itself, without the server.
  void GetReward();
  // How a reward that flies to the HUD flies; none for a kind that does not.
  std::optional<DropSetting> RewardDrop(const AssetsEntry& reward) const;
  void SetHero(int id);
  void SetBoxAnim(int id);
  void SetBinder(int id, Handle<Node> view);
  int State() const;

 protected:
  virtual void ShowState(int state) = 0;
  virtual void ShowTip() = 0;
  virtual void ShowDay(const std::string& text) = 0;
  virtual Handle<Node> HighlightEffect() const = 0;
  // Where the day's reward flies from.
  virtual Vec2 DropOrigin() const = 0;
  virtual bool DropsBuilding() const = 0;
  virtual bool DropsItemFromCell() const = 0;

  Injected<SignDataModule> _dataModule;
  Handle<Node> _maskBg;
  Handle<Node> _enableBg;
  Handle<engine::Image> _awardIcon;
  Handle<engine::Text> _awardTxt;
  Handle<engine::Image> _maskBgImage;
  Handle<engine::Image> _maskArrow;
  Handle<Button> _claimButton;
  Handle<Node> _effectObj;
  Ref<protos::SignInGridData> _signData;
  Ref<DaySign_Data> _signBean;
};

// A day of the seven-day calendar.
class SignItemView final : public SignDayCell {
 public:
  void Init() override;

 private:
  void ShowState(int state) override;
  void ShowTip() override;
  void ShowDay(const std::string& text) override;
  Handle<Node> HighlightEffect() const override;
  Vec2 DropOrigin() const override;
  bool DropsBuilding() const override { return false; }
  // An item of the seven-day calendar flies from where items start, not from the day.
  bool DropsItemFromCell() const override { return false; }

  Handle<engine::Text> _dayTxt1;
  Handle<engine::Text> _dayTxt2;
};

// A day of the newbie calendar; a locked day says when it opens.
class SignTyroItemView final : public SignDayCell {
 public:
  void Init() override;
  void OnSignBtnClick() override;
  void OnUnlockBtnClick();
  void SetSkillAndOccupation() {}

 private:
  void ShowState(int state) override;
  void ShowTip() override;
  void ShowHeroTip(int heroId);
  void ShowDay(const std::string& text) override;
  Handle<Node> HighlightEffect() const override;
  Vec2 DropOrigin() const override;
  bool DropsBuilding() const override { return true; }
  bool DropsItemFromCell() const override { return true; }

  Handle<Node> _normalBg;
  Handle<engine::Text> _tipTxt;
  Handle<Node> _tipIcon;
  Color _dayColor;
};

}  // namespace thornvale
