/*
 * Checks how InstanceEntryParam files layers of islands by kind and finds them again by island id.
 * A single param is filled step by step, so each check rests on the steps before it.
 */
#include <gtest/gtest.h>

#include "instances/entry/instance_entry_param.h"
#include "tables/Instance.h"

namespace thornvale {
namespace {

// Only the id is set, as the lookups here go by nothing else.
Ref<InstanceEntryItemParam> Island(int id) {
  const auto row = MakeRef<Instance_Data>();
  row->Id = id;
  return MakeRef<InstanceEntryItemParam>(row);
}

TEST(InstanceEntryParamTest, LayersAreFoundByKindAndIslandAndMadeOnlyWhereAsked) {
  InstanceEntryParam param;
  EXPECT_FALSE(param.GetLayers(TimeLimitInstanceType::Adventure, false));
  EXPECT_TRUE(
      param.ToLayers(TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Special)
          .layers.empty());
  EXPECT_FALSE(param.GetLayers(TimeLimitInstanceType::Adventure, false))
      << "asking for duplicates makes no list of them";
  param.ToLayers(TimeLimitInstanceType::Explore, TimeLimitInstanceType_Adventure::Adventure);
  EXPECT_TRUE(param.GetLayers(TimeLimitInstanceType::Explore, false)) << "the main line's is made";

  InstanceEntryLayers& explore = *param.GetLayers(TimeLimitInstanceType::Explore, true);
  // The list was just made and is empty, so GetLast has to make its first layer.
  const Ref<InstanceEntryLayer> line = explore.GetLast();
  EXPECT_EQ(explore.GetLast(), line) << "a second call gives the same layer";
  line->params.push_back(Island(102001));
  // This makes an empty list of duplicates, which GetLayer must pass over.
  param.GetLayers(TimeLimitInstanceType::Adventure, true);
  EXPECT_EQ(param.GetLayer(), line) << "with no duplicate the main line comes first";

  const Ref<InstanceEntryLayer> duplicate =
      param.GetLayers(TimeLimitInstanceType::Adventure, true)->AddLast();
  duplicate->params.push_back(Island(200001));
  duplicate->params.push_back(Island(200002));
  EXPECT_EQ(param.GetLayer(), duplicate);
  EXPECT_EQ(param.GetLayer(200002), duplicate);
  EXPECT_EQ(param.GetLayer(102001), line);
  EXPECT_FALSE(param.GetLayer(999));
  // Duplicates precede the main line, although the main line's list was made first.
  EXPECT_EQ(param.ToLayers().layers, (std::vector{duplicate, line}));

  // The mark moves the layer from one filter to the other: Special now finds it, and Adventure
  // finds nothing.
  duplicate->SpecialType = TimeLimitInstanceType_Adventure::Special;
  EXPECT_EQ(
      param.ToLayers(TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Special)
          .layers,
      std::vector{duplicate});
  EXPECT_TRUE(
      param.ToLayers(TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Adventure)
          .layers.empty());
}

}  // namespace
}  // namespace thornvale
