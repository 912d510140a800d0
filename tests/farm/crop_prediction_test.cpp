#include "farm/crops/crop_prediction.h"

#include <gtest/gtest.h>

#include "protos/farm.h"

namespace thornvale {
namespace {

constexpr int kBrokenRule = 201;

// Without the plots' records nothing can be worked out for a speed-up or a reap: the action fails
// the client's own check with no reason, and the undo after a refusal has no plot to give back.
TEST(CropPrediction, WithoutThePlotsRecordsASpeedUpOrAReapFailsAndItsUndoDoesNothing) {
  protos::Plant_SpeedUp_C speedUp;
  speedUp.sid = "11|12";
  protos::Plant_Reap_C reap;
  reap.sids = {"11", "12"};
  for (Prediction prediction : {PassBy503Farm(speedUp), PassBy505Farm(reap)}) {
    ASSERT_TRUE(prediction.reply);
    EXPECT_EQ(prediction.reply->state, kBrokenRule);
    EXPECT_EQ(prediction.reply->msgNo, "");
    if (prediction.undo) EXPECT_NO_THROW(prediction.undo());
  }
}

}  // namespace
}  // namespace thornvale
