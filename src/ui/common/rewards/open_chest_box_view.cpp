/*
 * Plays a chest opening, springs its assets out into a row, and on closing sends currencies and
 * items flying to the HUD. The free functions pack the request into an OpenChestBoxViewParam and
 * either queue the view or open it at once. Open then runs the chest and the row in turn, and sets
 * `_moveFlag` when the player may close. CreateAsset notes in `DropTargets` what can fly, and
 * `_cache` holds the slots for the callback; onClose uses both and empties them for the next
 * opening.
 */
#include "ui/common/rewards/open_chest_box_view.h"

#include "config/character_cfg.h"
#include "config/currency_cfg.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "player/item_util.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kSpringSeconds = 0.5f;
constexpr float kShownSeconds = 3;

void AddEffect(Handle<Node> cell, const std::string& path) {
  // An empty path stands for no effect.
  if (!path.empty()) UIUtil::InstantiateByPath(path, cell->FindDeep("effNode"))->ResetTransform();
}

// Whether the tables can show the asset; a kind that has no rows of its own shows the bare cell.
bool HasRow(const AssetsEntry& asset) {
  switch (asset.type) {
    case AssetsType::Currency:
      return CurrencyCfg::Instance().Has(asset.id);
    case AssetsType::Item:
      return Item_items::Get(asset.id) != nullptr;
    case AssetsType::Hero:
      return CharacterCfg::Instance().OfCard(asset.id) != nullptr;
    default:
      return true;
  }
}

// The quality is an index into three tables, but only the length of ItemQualityText is checked, so
// the outline and effect tables must be at least as long. With five text colours, 0 to 4 pass. Any
// other quality is logged and the cell keeps its template look.
void DressByQuality(Handle<Node> cell, Handle<Text> value, int itemId) {
  const int quality = ItemUtil::GetQuality(itemId);
  if (quality < 0 || quality >= static_cast<int>(CConst::ItemQualityText.size())) {
    return Log::Error("The item {0} has the quality {1}, which has no colours", itemId, quality);
  }
  value->color = CConst::ItemQualityText[quality];
  value->outlineColor = CConst::ItemQualityOutline[quality];
  AddEffect(cell, CConst::ItemQualityEffect[quality]);
}

// Fills a cell with the asset's picture and count. An asset that no row shows is logged and keeps
// the bare cell, and the answer is false: it has nothing to fly.
bool Dress(Handle<Node> cell, const AssetsEntry& asset) {
  const Handle<Image> icon = cell->Find("frame/Icon")->GetOrAdd<Image>();
  const Handle<Text> value = cell->Find<Text>("frame/Value");
  // A hero's cell keeps its Value text as the template has it, since no count is written.
  if (asset.type != AssetsType::Hero) SetContent(value, asset.count);
  // Has to come before the switch, where the hero's row is used without another check.
  if (!HasRow(asset)) {
    LogRewardWithoutRow(static_cast<RewardDataType>(asset.type), asset.id);
    return false;
  }
  switch (asset.type) {
    case AssetsType::Hero: {
      // The asset names the hero's card.
      const auto hero = CharacterCfg::Instance().OfCard(asset.id);
      LoadSprite(icon, CharacterCfg::Instance().GetIconPath(hero->ID));
      AddEffect(cell, CConst::HeroCardEffect);
      break;
    }
    case AssetsType::Item:
      LoadSprite(icon, asset.type, asset.id);
      DressByQuality(cell, value, asset.id);
      break;
    case AssetsType::Currency:
      LoadSprite(icon, asset.type, asset.id);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void OpenChestBoxExtension::OpenChestBoxView(Vec2 startPos, std::vector<AssetsEntry> assets,
                                             ChestCallback callBack) {
  OpenChestBoxView(startPos, std::move(assets), {}, std::move(callBack));
}

void OpenChestBoxExtension::OpenChestBoxView(Vec2 startPos, std::vector<AssetsEntry> assets,
                                             std::vector<AssetsEntry> normalAssets,
                                             ChestCallback callBack) {
  const OpenChestBoxViewParam param{startPos, std::move(assets), std::move(normalAssets), callBack};
  // The view opens when its turn on the sequence line comes, so the chunk carries the whole
  // request with it.
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting("OpenChestBoxView", param).Tagged("Open Chest").Forced());
}

void OpenChestBoxExtension::OpenChestBoxViewNoQue(Vec2 startPos, std::vector<AssetsEntry> assets,
                                                  ChestCallback callBack, Callback<> endcb) {
  // Of the three ways in, this is the one that passes an end callback. It has no second row, so
  // normalAssets stays empty.
  OpenView("OpenChestBoxView",
           OpenChestBoxViewParam{startPos, std::move(assets), {}, callBack, endcb});
}

void OpenChestBoxView::InitUI() {
  // Read once, before onOpen moves the row, because the template's height could not be recovered
  // from the node afterwards.
  normalPanelOffsetY = Find("NormalRewardRoot")->AnchoredPosition().y;
  OnClick("Mask", {this, [this] {
                     // Taps on the mask do nothing until Open has finished, so the chest can't be
                     // skipped.
                     if (_moveFlag) CloseView();
                   }});
}

void OpenChestBoxView::onOpen(const Payload& arg) {
  if (!arg.Is<OpenChestBoxViewParam>()) return;
  _param = arg.Get<OpenChestBoxViewParam>();
  TweenFade(Find<Image>("Mask"), SerializableData::GetFloat(gameobject, "MaskTargetAlpha", 0.5f),
            SerializableData::GetFloat(gameobject, "MaskTime", 0.5f));

  const Handle<Node> normalRow = Find("NormalRewardRoot");
  // With no chest assets above it, the second row moves to height 0. Otherwise it returns to its
  // template height, which an earlier opening may have changed.
  normalRow->SetAnchoredPosition({0, _param.assets.empty() ? 0 : normalPanelOffsetY});
  for (const AssetsEntry& asset : _param.normalAssets) CreateAsset(asset, normalRow);
  RebuildLayout(normalRow);
  _isOpening = true;
  StartRoutine(Open());
}

void OpenChestBoxView::OnEscape() {
  // The escape key is swallowed while the chest plays, and afterwards it does what it does for
  // other toasts.
  if (!_isOpening) BaseToast::OnEscape();
}

Task<> OpenChestBoxView::Open() {
  // With only normalAssets there is no chest and no wait: the view can be closed at once, and the
  // three seconds start right away.
  if (!_param.assets.empty()) {
    co_await PlayChest();
    co_await ShowAssets();
  }
  _isOpening = false;
  _moveFlag = true;
  RegTimerOneWithSecond(kShownSeconds, {this, [this] { CloseView(); }});
}

Task<> OpenChestBoxView::PlayChest() {
  constexpr char kClip[] = "baoxiangdonghua_ui";
  // The id is kept so that onClose can hide the entity, even when the view closes before the clip
  // is over.
  _aniEntityID = ShowDefaultEntity("Prefab/Effect/uitx_shangcheng_baoxiang1");
  const Handle<Node> chest = Injected<IEntityService>()->GetEntity(_aniEntityID)->GetNode();
  chest->SetParent(Find("AniRoot"));
  chest->ResetTransform();
  const Handle<Animator> animator = chest->GetInChildren<Animator>();
  animator->Play(kClip, 0);
  co_await Delay(animator->ClipLength(kClip));
}

// Empty placeholders of the cell's size go into the row first, so that the layout has something to
// arrange while the cells themselves move freely. Child i belongs to asset i, which relies on the
// row being empty at the start; onClose clears it.
Task<> OpenChestBoxView::ShowAssets() {
  const Handle<Node> row = Find("RewardRoot");
  for (size_t i = 0; i < _param.assets.size(); ++i) {
    Node::CreateRect("[Assets Placeholder]", row)->SetSize(Find("ItemAssets")->Size());
  }
  // The layout needs a frame to place the new slots. Read sooner, their positions would not yet be
  // the final ones.
  co_await NextFrame();
  for (int i = 0; const AssetsEntry& asset : _param.assets) {
    const Handle<Node> slot = row->Child(i++);
    const Handle<Node> cell = CreateAsset(asset, slot);
    // The cell is a child of its slot, so it starts at the view's own position and the tween to
    // local zero brings it home to the slot.
    cell->SetPosition(transform->Position());
    TweenLocalMove(cell, {0, 0, 0}, kSpringSeconds);
    // The slot's position is stored and not the cell's, because the cell has only just begun to
    // move.
    _cache.push_back({asset, slot->Position()});
  }
}

Handle<Node> OpenChestBoxView::CreateAsset(const AssetsEntry& asset, Handle<Node> parent) {
  const Handle<Node> cell =
      Instantiate(Find(asset.type > AssetsType::Item ? "CardAssets" : "ItemAssets"), parent);
  // Both rows come through here, so normalAssets fly as well, though they are not among the slots
  // given to the callback. An asset without a row is shown but not added.
  if (Dress(cell, asset)) DropTargets.push_back({asset, cell->Find("frame/Icon")});
  // Scaled to zero before it is switched on, so that the cell does not flash at full size ahead of
  // its tween.
  cell->SetLocalScale(0);
  cell->SetActive(true);
  TweenScale(cell, 1.0f, kSpringSeconds);
  return cell;
}

// Each drop starts where its icon is now. Heroes and other kinds stay in the list but fly nowhere.
void OpenChestBoxView::DoDropAnim() {
  for (const auto& [asset, icon] : DropTargets) {
    if (asset.type == AssetsType::Currency) {
      DropSetting drop(static_cast<CurrencyType>(asset.id), asset.count);
      DropHelper::DropSync(drop.From(icon->Position()));
    } else if (asset.type == AssetsType::Item) {
      DropHelper::DropSync(DropSetting(asset.id, asset.count).From(icon->Position()));
    }
  }
}

void OpenChestBoxView::onClose() {
  std::exchange(onComplete, {})();
  BaseToast::onClose();
  _waiting.ShowNext(*this);
  const OpenChestBoxViewParam param = std::exchange(_param, {});
  _isOpening = false;
  // Tells whether the reveal had finished. If the view is closed during the chest, nothing flies
  // and neither callback of the request runs.
  const bool wasOpened = std::exchange(_moveFlag, false);
  // The drops read the positions of icons inside the two rows, so they have to start before those
  // rows are cleared below.
  if (wasOpened) DoDropAnim();
  DropTargets.clear();

  KillTweens(Find<Image>("Mask"));
  // Back to clear, so the next opening fades the mask in from nothing again.
  Find<Image>("Mask")->color = kClear;
  // The id 0 stands for no chest shown. Putting it back at once keeps a later close from hiding
  // the same entity again.
  if (_aniEntityID != 0) Injected<IEntityService>()->HideEntity(std::exchange(_aniEntityID, 0));
  UIUtil::ClearAllChild(Find("RewardRoot"));
  UIUtil::ClearAllChild(Find("NormalRewardRoot"));

  // Taken out of the member before the callbacks run, as the request was above, so the callbacks
  // work on local copies while the view is already reset.
  const std::vector<ChestSlot> slots = std::exchange(_cache, {});
  if (!wasOpened) return;
  param.callBack(slots);
  param.endCallBack();
}

}  // namespace thornvale
