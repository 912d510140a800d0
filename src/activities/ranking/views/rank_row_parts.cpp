/*
 * Fills in the parts that rows of different ranking lists have in common: head and frame sprites,
 * the effects of the top ranks, the rank text and the pinned own row. The functions work on the
 * nodes handed to them and keep no state between calls.
 */
#include "activities/ranking/views/rank_row_parts.h"

#include <string>

#include "engine/widgets/image.h"
#include "tables/AccountHeadIcon.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

namespace thornvale::RankRow {
namespace {

constexpr int kRobotHead = -1;
constexpr int kPlainFrame = 1;
constexpr char kRobotHeadSprite[] = "icon_tou_hei";
constexpr int kTopRanks = 3;

}  // namespace

void ShowHead(Handle<Image> head, Handle<Image> frame, int headPhoto, int headFrame) {
  auto frameRow = AccountHeadIcon_HeadFrame::Get(headPhoto == kRobotHead ? kPlainFrame : headFrame);
  // A frame id without a table row falls back to the plain frame; if that has no row either, the
  // frame's sprite is left alone.
  if (!frameRow) frameRow = AccountHeadIcon_HeadFrame::Get(kPlainFrame);
  if (frameRow) LoadSprite(frame, frameRow->Image);
  if (headPhoto == kRobotHead) {
    LoadSprite(head, kRobotHeadSprite);
  } else if (const auto row = AccountHeadIcon_event::Get(headPhoto)) {
    LoadSprite(head, row->ImageUrl);
  }
}

void ShowTopEffect(Handle<Node> effectRoot, int ranking, bool belowTopEdge) {
  // Only the one child is switched, so a row that takes another rank needs HideEffects to clear
  // the old effect.
  if (!effectRoot || ranking < 1 || ranking > kTopRanks || ranking > effectRoot->ChildCount())
    return;
  effectRoot->Child(ranking - 1)->SetActive(belowTopEdge);
}

void HideEffects(Handle<Node> effectRoot) {
  if (!effectRoot) return;
  for (int i = 0; i < effectRoot->ChildCount(); ++i) effectRoot->Child(i)->SetActive(false);
}

std::string RankText(int ranking, int count) {
  return ranking >= 1 && ranking <= count ? std::to_string(ranking) : "...";
}

void ShowPinned(Handle<Node> ownRow, bool atTop) {
  ownRow->SetActive(true);
  SelfSetActive(ownRow->Find("RankBg/MaskDown"), atTop);
  SelfSetActive(ownRow->Find("RankBg/MaskUp"), !atTop);
}

}  // namespace thornvale::RankRow
