/*
 * Fills the row of one red packet: index 0 gets bg1 and the others bg2, places count from 1, and 2
 * left of 5 reads "2/5".
 */
#include "social/visit/views/other_farm_top.h"

#include "protos/visit.h"
#include "ui/view_kit.h"

namespace thornvale {

void OtherFarmTop::SetData(const Ref<protos::RedPacketBean>& bean, int index) {
  Find("bg1")->SetActive(index == 0);
  Find("bg2")->SetActive(index != 0);
  SetContent(Find<Text>("numText"), index + 1);
  SetContent(Find<Text>("luckyMoneyText"), bean->singleAmount);
  SetContent(Find<Text>("packageNumText"), Format("{0}/{1}", bean->remainNum, bean->totalNum));
}

}  // namespace thornvale
