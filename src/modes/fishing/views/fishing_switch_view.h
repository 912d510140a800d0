#pragma once

#include <map>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "ui/lists/jump_cells.h"

namespace engine {
class Tween;
}

namespace protos {
struct FishHandbook;
}

namespace thornvale {

// A spot of the cove's chain: open once every fish of the spots before it has been caught, with
// how many of its own are; selected, an open spot other than the current one can be gone to.
class FishingSwitchItem : public BaseItem, public IJumpCell {
 public:
  void SetData(const Ref<Fishing_FishSpot>& data, bool isopen, int count);
  void UpdateUI(int id);

  Handle<Node> GetRoot() override { return Find("Root"); }
  Handle<Node> GetShadow() override { return Find("Root/Shadow"); }
  bool IsCanSelect() override { return isopen; }
  void SelectHandler(bool isSelect) override;

 protected:
  void OnDestroy() override;

 private:
  void Listen();
  void SetUI(int count);
  void OnGoClick();
  void OnTipClick();
  void CloseTip();

  Ref<Fishing_FishSpot> data;
  bool isopen = false;
  bool _listening = false;
  Ref<engine::Tween> timerid;
};

// The spots of the cove in a row, opened with the fish the player has caught.
class FishingSwitchView : public BasePopup {
 public:
  static constexpr char kKey[] = "FishingSwitchView";
  static constexpr char SettingPath[] = "Setting/BattleChapterSelectedJumpAniSetting";
  static constexpr char SwitchItemPath[] = "Prefab/UI/Fishing/FishingSwitchItem";

  bool IsOpen(const Fishing_FishSpot& spot) const;
  int GetCount(const Fishing_FishSpot& spot) const;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowEntity();
  void UpdateTip(int pointid);
  void ScrollingChangedCallBack(bool isScrolling);
  void SetCloseTouchable(bool touchable);

  std::map<int, Ref<protos::FishHandbook>> _data;
  Ref<JumpRootAni> _jumpRootAni;
};

}  // namespace thornvale
