#pragma once

#include <string>

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// A ground or road in the edit dialog's painting list, or its remove-road toggle. A tap chooses
// it, and another tap lets it go.
class FarmGroundChooseItem : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/Cell/GroundItem";

  void Init(const std::string& imgPath, const Ref<Ground_tile>& data, Callback<> selectCb,
            Callback<> unSelectCb);
  void InitNoIcon(const std::string& imgPath, Callback<> selectCb, Callback<> unSelectCb);
  // Without a word to anyone.
  void UnSelect();
  static bool ValidatePcbaSerialNumber(const std::string& text);

 private:
  void Toggle();
  void ShowIcon(const std::string& imgPath, const Ground_tile& data);

  Callback<> _clickEvent;
  Callback<> _unSelectEvent;
  Handle<Node> bg;
  bool selectFlag = false;
};

}  // namespace thornvale
