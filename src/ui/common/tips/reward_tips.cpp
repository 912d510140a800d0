/*
 * Opens, fills, places and times the reward tooltip. RewardTips::Open turns a node and its rewards
 * into a params object, and Reopen hands that to the host view, whose onOpen and OnOpenAgain both
 * lead to OpenMain. There the type of the params decides between the main grid and the second
 * layout. A click on a cell of the grid brings up the second layout with a description. Each
 * layout has its own timer, and closing the main one closes the host.
 */
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/tip_kinds.h"

#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kHost[] = "RankingActivityRewardTips";
constexpr float kArrowGap = 10;
constexpr float kPopSeconds = 0.2f;
constexpr float kDescriptionSeconds = 3;
constexpr int kMostColumns = 4;

// Both Reopen and SetJouneryPhotos ask this, so the bubble stays away in just the case where the
// pack's own tip is attached.
bool IsOneCardPack(const std::vector<AssetsEntry>& entries) {
  return entries.size() == 1 && entries.front().type == AssetsType::JouneryPhotos;
}

void Reopen(const Ref<RewardTipsParams>& params) {
  if (IsOneCardPack(params->Assets)) return Game::UI()->CloseView(kHost);
  // Other kinds of tips go first, so that the bubble does not share the screen with one of them.
  TipKinds::Instance().CloseAll();
  OpenView(kHost, params);
}

}  // namespace

RewardTipsParams::RewardTipsParams(TipDirection direction, Vec3 position, Vec3 offset,
                                   std::vector<AssetsEntry> assets, float duration)
    : Duration(duration),
      Position(position),
      Offset(offset),
      Direction(direction),
      Assets(std::move(assets)) {}

// The node is measured once, here; if it moves later, Position does not follow. Node is set in the
// body because the constructor delegated to does not take it.
RewardTipsParams::RewardTipsParams(TipDirection direction, Handle<engine::Node> node, Vec3 offset,
                                   std::vector<AssetsEntry> assets, float duration)
    : RewardTipsParams(direction, Vec3(PositionToCanvasPosition(node), 0), offset,
                       std::move(assets), duration) {
  Node = node;
}

RewardTips2Params::RewardTips2Params(TipDirection direction, Vec3 position, Vec3 offset,
                                     std::string descKey, float duration)
    : RewardTipsParams(direction, position, offset, {}, duration), DescKey(std::move(descKey)) {}

template <>
void RewardTips::Open<RewardTipsParams>(Handle<Node> node, TipDirection direction, Vec3 offset,
                                        const Rewards& rewards, float duration) {
  // The offset is added here and the params get a zero one. UpdateArrow reads Position alone, so
  // an offset left in the params would not move the bubble.
  const Vec3 position = offset + Vec3(PositionToCanvasPosition(node), 0);
  // For this type a string is a reward text to be parsed into entries; for RewardTips2Params the
  // same variant member is a description key.
  const std::vector<AssetsEntry> entries = std::holds_alternative<std::string>(rewards)
                                               ? CovertToMultAssets(std::get<std::string>(rewards))
                                               : std::get<std::vector<AssetsEntry>>(rewards);
  Reopen(MakeRef<RewardTipsParams>(direction, position, Vec3(0), entries, duration));
}

template <>
void RewardTips::Open<RewardTips2Params>(Handle<Node> node, TipDirection direction, Vec3 offset,
                                         const Rewards& rewards, float duration) {
  const Vec3 position = offset + Vec3(PositionToCanvasPosition(node), 0);
  if (const auto* key = std::get_if<std::string>(&rewards))
    return Reopen(MakeRef<RewardTips2Params>(direction, position, Vec3(0), *key, duration));
  // Uses the inherited constructor, which leaves DescKey empty, and OpenSecond takes that as a
  // list of entries.
  Reopen(MakeRef<RewardTips2Params>(direction, position, Vec3(0),
                                    std::get<std::vector<AssetsEntry>>(rewards), duration));
}

void RewardTips::Close() {
  Game::UI()->CloseView(kHost);
  TipKinds::Instance().CloseAll();
}

void RewardTips::SetJouneryPhotos(Handle<Node> node, const std::string& rewardText) {
  // An empty text skips the parser and becomes an empty list, which is no single pack, so the node
  // loses its tip.
  SetJouneryPhotos(
      node, rewardText.empty() ? std::vector<AssetsEntry>{} : CovertToMultAssets(rewardText));
}

void RewardTips::SetJouneryPhotos(Handle<Node> node, const std::vector<AssetsEntry>& rewards) {
  if (IsOneCardPack(rewards)) {
    return TipControlExtension::JouneryPhotosCardPackageTip(node, rewards.front().id,
                                                            TipDirection::Up, TipTrigger::Click);
  }
  TipKinds::Instance().Detach(AssetsType::JouneryPhotos, node);
}

void RankingActivityRewardTips::InitUI() {
  // The two layouts hold the same parts, told apart by a suffix: "ItemRoot" in the first is
  // "ItemRoot2" in the second. The roots do not follow this pattern and are set separately.
  const auto layout = [this](const char* suffix) {
    const auto named = [&](const char* name) { return Find(Format("{0}{1}", name, suffix)); };
    return Layout{.tipsRoot = named("TipsRoot"),
                  .itemRoot = named("ItemRoot"),
                  .descRoot = named("DescRoot"),
                  .arrowRoot = named("ArrowRoot"),
                  .up = named("UpArrow"),
                  .down = named("DownArrow"),
                  .left = named("LeftArrow"),
                  .right = named("RightArrow")};
  };
  _main = layout("");
  _main.root = Find("Tips1");
  _second = layout("2");
  _second.root = Find("Tips2");
  OnClick("CloseImage", {this, [this] { CloseLayout(_main, true); }});
  OnClick("CloseImage2", {this, [this] { CloseLayout(_second, false); }});
}

void RankingActivityRewardTips::onOpen(const Payload& arg) {
  const Ref<RewardTipsParams> params = arg.As<RewardTipsParams>();
  // A payload of another type gives null here, and the host closes instead of showing an empty
  // bubble.
  if (!params) return CloseView();
  OpenMain(params);
}

// A further tooltip while this one shows refills and moves the bubble in place.
void RankingActivityRewardTips::OnOpenAgain(const Payload& arg) { onOpen(arg); }

void RankingActivityRewardTips::OpenMain(const Ref<RewardTipsParams>& params) {
  _main.duration = params->Duration;
  // The main root is switched on even when only the second layout is to be seen, with its panel
  // and arrow hidden, because the main timer is the one that closes the host.
  SelfSetActive(_main.root, true);
  StartTimer(_main, true);
  if (const auto second = RefCast<RewardTips2Params>(params)) {
    SelfSetActive(_main.tipsRoot, false);
    SelfSetActive(_main.arrowRoot, false);
    OpenSecond(second);
  } else {
    SelfSetActive(_main.tipsRoot, true);
    SelfSetActive(_main.arrowRoot, true);
    FillItems(_main, params->Assets, true);
    if (const auto grid = _main.itemRoot->Get<GridLayout>())
      grid->columns = std::min<int>(static_cast<int>(params->Assets.size()), kMostColumns);
    // Puts away a description left from a click on the earlier contents.
    HideLayout(_second);
    // Rebuilt from the inside out: the panel's size follows from its cells, and UpdateArrow places
    // the bubble by the panel's size.
    MarkLayoutDirty(_main.itemRoot);
    RebuildLayout(_main.itemRoot);
    RebuildLayout(_main.tipsRoot);
    UpdateArrow(_main, params->Direction, params->Position);
  }
  // A tooltip opened again within the 0.2 seconds would otherwise have two tweens on one scale.
  KillTweens(_main.root);
  _main.root->SetLocalScale({0.5f, 0.5f, 1});
  TweenScale(_main.root, 1.0f, kPopSeconds);
}

void RankingActivityRewardTips::OpenSecond(const Ref<RewardTips2Params>& params) {
  _second.duration = params->Duration;
  SelfSetActive(_second.root, true);
  StartTimer(_second, false);
  // A key wins over entries; the two roots exclude each other, so one of them is switched off each
  // time.
  const bool described = !params->DescKey.empty();
  SelfSetActive(_second.itemRoot, !described);
  SelfSetActive(_second.descRoot, described);
  if (described) {
    SetTips(_second.descRoot->GetInChildren<Text>(), params->DescKey);
    RebuildLayout(_second.descRoot);
  } else {
    FillItems(_second, params->Assets, false);
    RebuildLayout(_second.itemRoot);
  }
  RebuildLayout(_second.tipsRoot);
  UpdateArrow(_second, params->Direction, params->Position);
}

void RankingActivityRewardTips::StartTimer(Layout& layout, bool isMain) {
  // Stopped before the duration is looked at, so that a tooltip meant to stay does not inherit the
  // countdown of the one it replaces.
  StopTimer(layout);
  if (layout.duration <= 0) return;
  layout.timerId = Timer::OpenOneTimerWithSecond(
      layout.duration, {this, [this, isMain] { CloseLayout(isMain ? _main : _second, isMain); }});
}

void RankingActivityRewardTips::StopTimer(Layout& layout) {
  // An id of 0 means that no timer runs. The id is cleared as it is handed over, so stopping twice
  // does nothing the second time.
  if (layout.timerId != 0) Timer::CloseOneTimer(std::exchange(layout.timerId, 0));
}

// A layout put away, for whatever reason, no longer counts down.
void RankingActivityRewardTips::HideLayout(Layout& layout) {
  StopTimer(layout);
  SelfSetActive(layout.root, false);
}

// The main layout takes the host with it; the second leaves the main one open.
void RankingActivityRewardTips::CloseLayout(Layout& layout, bool isMain) {
  HideLayout(layout);
  if (isMain) CloseView();
}

void RankingActivityRewardTips::FillItems(const Layout& layout,
                                          const std::vector<AssetsEntry>& entries,
                                          bool withClicks) {
  // Missing cells are cloned from the first child, so the prefab must hold at least one. Spare
  // cells are hidden and kept for reuse: five entries followed by two leave five cells, the last
  // three hidden.
  const Handle<Node> root = layout.itemRoot;
  while (root->ChildCount() < static_cast<int>(entries.size())) Instantiate(root->Child(0), root);
  for (int index = 0; index < root->ChildCount(); ++index) {
    const Handle<Node> item = root->Child(index);
    const bool shown = index < static_cast<int>(entries.size());
    SelfSetActive(item, shown);
    if (!shown) continue;
    // A copy, because the click handler keeps the entry after the caller's list may be gone.
    const AssetsEntry entry = entries[index];
    if (withClicks) {
      SetOnClick(GetOrAddComponent<Button>(item),
                 {this, [this, entry, item] { ShowDescription(entry, item); }});
    }
    LoadSprite(item->GetInChildren<Image>(), RankingIconUtility::LoadIconName(entry));
    SetContent(item->GetInChildren<Text>(), Format("{0}", entry.count));
  }
}

void RankingActivityRewardTips::ShowDescription(const AssetsEntry& entry, Handle<Node> item) {
  const std::string key = RankingIconUtility::LoadDescKey(entry);
  // An entry without a description leaves everything as it is, the running countdown included.
  if (key.empty()) return;
  // The main countdown starts over, so the host does not vanish under a fresh description: with a
  // duration of 5, a click at second 4 keeps it until second 9. A main duration under 3 still ends
  // the description early.
  StartTimer(_main, true);
  OpenSecond(MakeRef<RewardTips2Params>(TipDirection::Up, Vec3(PositionToCanvasPosition(item), 0),
                                        Vec3(0), key, kDescriptionSeconds));
}

// The arrow points back at the anchor, and the bubble stands on the other side of it.
void RankingActivityRewardTips::UpdateArrow(const Layout& layout, TipDirection direction,
                                            Vec3 position) {
  // Direction is the side the bubble takes, so the arrow shown is the opposite one: a bubble above
  // its anchor needs the arrow that points down.
  SelfSetActive(layout.down, direction == TipDirection::Up);
  SelfSetActive(layout.up, direction == TipDirection::Down);
  SelfSetActive(layout.left, direction == TipDirection::Right);
  SelfSetActive(layout.right, direction == TipDirection::Left);
  // The size read below has to include the arrows just switched on or off.
  RebuildLayout(layout.tipsRoot);
  const Vec2 at(position);
  const Vec2 box = layout.tipsRoot->Size();
  const auto place = [&](Handle<Node> arrow, Vec2 arrowAt, Vec2 tipsAt) {
    arrow->SetAnchoredPosition(arrowAt);
    ScreenUtility::SetEdge(layout.tipsRoot, tipsAt);
  };
  switch (direction) {
    case TipDirection::Up: {
      const float h = layout.down->Size().y;
      // With the anchor at y 100, an arrow 20 high and a box 80 high, the arrow goes to 100 + 10 +
      // 10 = 120 and the box to 100 + 20 + 40 = 160. The other directions mirror this or use
      // widths.
      return place(layout.down, {at.x, at.y + h / 2 + kArrowGap}, {at.x, at.y + h + box.y / 2});
    }
    case TipDirection::Down: {
      const float h = layout.up->Size().y;
      return place(layout.up, {at.x, at.y - h / 2 - kArrowGap}, {at.x, at.y - h - box.y / 2});
    }
    case TipDirection::Left: {
      const float w = layout.right->Size().x;
      return place(layout.right, {at.x - w / 2 - kArrowGap, at.y}, {at.x - w - box.x / 2, at.y});
    }
    case TipDirection::Right: {
      const float w = layout.left->Size().x;
      return place(layout.left, {at.x + w / 2 + kArrowGap, at.y}, {at.x + w + box.x / 2, at.y});
    }
  }
}

void RankingActivityRewardTips::onClose() {
  // The host can also be closed from outside, as RewardTips::Close does, and a timer left running
  // would then still call into it.
  for (Layout* layout : {&_main, &_second}) StopTimer(*layout);
  BasePopup::onClose();
}

}  // namespace thornvale
