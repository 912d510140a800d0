#pragma once

#include "core/container.h"
#include "ui/layer_bases.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace thornvale {

class IOtherBuildFarmDataModule;

// Red packets to put up: what each pays and how many, each 1 to 9999.
struct LuckMoney {
  int Price = 0;
  int Num = 0;
};

// Confirms the red packets of the visit center's form, paid in lucky money, or leads to the shop
// when there is too little of it.
class OtherFarmRedLuckyMoney : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void Confirm();

  Injected<IOtherBuildFarmDataModule> OtherBuildFarmDataModule;
  LuckMoney value;
};

// The rules of red packets.
class OtherFarmRedLuckyHelp : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

}  // namespace thornvale
