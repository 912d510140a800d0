#pragma once

#include <string>

#include "ui/common/tip.h"
#include "ui/layer_bases.h"

// A name and a description at a world position of the interface; a touch elsewhere closes them.
namespace thornvale {

struct ItemTipPar {
  int Cid = 0;
  Vec3 InitPos{};
};

class ItemTip : public BaseToast {
 public:
  void SetData(const ItemTipPar& par);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

struct SkipFunTipData {
  std::string Name;
  std::string Desc;
  Vec3 InitPos{};
  SkipFunArrowDirType dirtype = SkipFunArrowDirType::BottomType;
  Ref<ItemData> itemdata;
  // With one, the tip offers to go where the item is got.
  Callback<> skipcallback;
};

// Also closes by itself after a while.
class SkipFunTip : public BaseToast {
 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void ShowArrow(SkipFunArrowDirType side);
  void SkipFun();

  SkipFunTipData skipdata;
  float _secondsLeft = 0;
};

}  // namespace thornvale
