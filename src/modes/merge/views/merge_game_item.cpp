/*
 * Draws the pieces of the merge board and plays their animations, while the rules and the cells
 * stay in the item models. A piece is made from a building entity, placed and scaled, and only
 * then initialised, because that step records its resting position and scale. The animations start
 * from this record and StopAnim returns to it, so it has to be renewed once a piece rests
 * somewhere else. Taps travel from the sprite's node to the piece and on as an event. Walking
 * pieces listen to their own model's moves, and callbacks tell the caller when a move or a death
 * has ended.
 */
#include "modes/merge/views/merge_game_item.h"

#include "buildings/building_utils.h"
#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Merge.h"
#include "ui/common/asset_icons.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kMaxMark[] = "manji";
constexpr char kLevelMark[] = "shengji";
constexpr char kLevelMarkName[] = "LevelSpt";
constexpr char kMaxMarkName[] = "MaxSpt";
constexpr char kMarkLayer[] = "Building";
constexpr float kMarkSeconds = 2;
constexpr float kFlashSeconds = 0.3f;
constexpr float kLeanShare = 0.1f;
constexpr float kLeanSeconds = 0.3f;
constexpr float kLeanAlpha = 0.5f;
// Cell orders are subtracted from this base, so an effect's order falls as its cell's order rises.
constexpr int kMaxEffectOrder = 14002;
constexpr char kEffectNodeName[] = "[MERGE_GAME_EFFECT_NODE]";
constexpr float kEffectSeconds = 2;
constexpr float kEffectDepth = 3;
constexpr float kDeathShrinkSeconds = 0.3f;
constexpr float kDeathEffectEarly = 0.2f;
const Vec3 kDeathEffectAt{0, 0.25f, -3};
constexpr int kDeathEffectOrder = 24000;
constexpr int kDeadEffectOrder = 20000;

RunLocal<Ref<MergeGameEffect>> EffectsOfTheBoard;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// Gives an empty handle for a node without children, which callers test before use.
Handle<Node> FirstChild(const Handle<Node>& node) {
  return node->ChildCount() > 0 ? node->Child(0) : Handle<Node>();
}

}  // namespace

// Gives null when no entity comes up for the row's prefab. Position and scale have to be final
// before Init, which records them as the resting state.
Handle<MergeGameItem> MergeGameItem::GenerateOne(Vec3i cell, const Ref<MergeGameItemModel>& model) {
  const Ref<Merge_Reward>& row = model->cfgData;
  const int id = ShowDefaultEntity(
      BuildingUtils::GetBuildingPath(std::to_string(row->BuildingPrefabId), false, true));
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  if (!entity) return nullptr;
  const Handle<Node> object = entity->GetNode();
  object->SetParent(Board()->MergeItemNode());
  object->SetPosition(WorldUtil::CellPos2WorldPos(cell));
  // The offset goes to the first child, not the root, so the root stays exactly on its cell and
  // can be turned back into one for sorting.
  if (const auto offset = MergeGameUtils::ParseOffset(row->OffsetY); offset && FirstChild(object)) {
    FirstChild(object)->SetLocalPosition({offset->x, offset->y, 0});
  }
  const float scale = ToFloat(row->Scale);
  object->SetLocalScale(Vec3(scale, scale, 1));
  // A model used before may still be half transparent from PlayAdvanceMergeAnim, since DestroyOne
  // does not restore the colour.
  if (const auto sprite = object->GetInChildren<SpriteRenderer>()) sprite->color = kWhite;
  BuildingUtils::TrySetBuilding2TileMapSortingOrderMergeGame(cell, 1, 1, object);
  BuildingUtils::HideEffNode(object);
  const Handle<MergeGameItem> view =
      model->IsMoveItem() ? Handle<MergeGameItem>(object->GetOrAdd<MergeGameMoveItem>())
                          : object->GetOrAdd<MergeGameItem>();
  // Set before Init, because a piece at its maximum attaches its effect to this entity during
  // Init.
  view->_entityId = id;
  view->Init(model);
  return view;
}

// A node that carries no item view is destroyed outright; a piece is handed back by hiding its
// entity. Its tweens end first, so none goes on moving a node that may serve another piece.
void MergeGameItem::DestroyOne(const Handle<Node>& object) {
  if (!object) return;
  const auto view = object->Get<MergeGameItem>();
  if (!view) return object->Destroy();
  KillTweens(object);
  Injected<IEntityService>()->HideEntity(view->_entityId);
}

// The order matters: PlayBirth shifts the node away from its place, so the resting state must be
// recorded before it.
void MergeGameItem::Init(const Ref<MergeGameItemModel>& itemModel) {
  model = itemModel;
  SetDefaultInfo();
  PlayBirth();
  CheckMarks();
  BindTap();
}

void MergeGameItem::SetDefaultInfo() {
  // A tween left running would carry the node away from the values recorded below.
  KillTweens(GetNode());
  originalPosition = GetNode()->Position();
  originalScale = GetNode()->LocalScale();
}

// Starts displaced and tweens back to rest. With a resting scale of 1 and an offset of -0.5, the
// piece starts at 0.5 and grows to 1. Before the board's start flag is set, and for walking
// pieces, it simply stands in place.
void MergeGameItem::PlayBirth() {
  if (!Board()->StartFlag() || (model && model->IsMoveItem())) return;
  const MergeGameSetting& setting = MergeGameConst::Setting();
  const Handle<Node> node = GetNode();
  node->SetPosition(originalPosition + setting.BirthMoveOffset);
  TweenMove(node, originalPosition, setting.BirthMoveTime)->SetEase(setting.BirthMoveCurve);
  node->SetLocalScale(originalScale + setting.BirthScaleOffset);
  TweenScale(node, originalScale, setting.BirthScaleTime)->SetEase(setting.BirthScaleCurve);
}

void MergeGameItem::BindTap() {
  // Inactive sprites count too, so a picture that is hidden at this moment still becomes tappable.
  // A sprite on the root itself gets no tap handler.
  const auto renderer = GetNode()->GetInChildren<SpriteRenderer>(Include::Inactive);
  if (!renderer || renderer->GetNode() == GetNode()) return;
  renderer->GetNode()->GetOrAdd<MergeGameItemOnTapDown>()->SetParent(Handle<MergeGameItem>(this));
}

// At most one mark is chosen, and the maximum wins. For the other mark it is the next piece in the
// chain that is tested, not this one.
void MergeGameItem::CheckMarks() {
  if (!model || !model->cfgData) return;
  MergeGameCfg& cfg = MergeGameCfg::Instance();
  if (cfg.IsMax(model->cfgData->ID)) {
    AddMaxEffect();
    ShowMark(maxSpt, _maxHide, kMaxMark, kMaxMarkName);
  } else if (cfg.IsLimitLevel(model->cfgData->NextID)) {
    ShowMark(levelSpt, _levelHide, kLevelMark, kLevelMarkName);
  }
}

void MergeGameItem::AddMaxEffect() {
  const Vec3i cell = model->GetV3Int();
  const int id = ShowDefaultEntity(MergeGameConst::MergeMaxEff);
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  if (!entity) return;
  const Handle<Node> effect = entity->GetNode();
  effect->SetPosition(WorldUtil::CellPos2WorldPos(cell) + Vec3(0, CConst::Tile_Height, 0));
  // If the cell's order is 120, the effect gets 14002 - 120 = 13882.
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(
      kMaxEffectOrder - WorldUtil::GetOrderByCellPos(cell, 1, 1), effect);
  Injected<IEntityService>()->AttachEntity(id, _entityId);
}

// The mark is created on its first showing and switched on again later. The handle and the pending
// hide are passed by reference, so each mark keeps its own pair.
void MergeGameItem::ShowMark(Handle<SpriteRenderer>& mark, Ref<Tween>& hide,
                             const std::string& sprite, const char* name) {
  const Handle<Node> first = FirstChild(GetNode());
  if (!mark) {
    const Handle<Node> node = Node::Create(name, GetNode());
    mark = node->Add<SpriteRenderer>();
    mark->SetSprite(ResourceServiceExtension::LoadSprite(sprite));
    mark->sortingLayer = kMarkLayer;
    const auto base = first ? first->GetInChildren<SpriteRenderer>() : Handle<SpriteRenderer>();
    // Two above the picture's own order, so the mark is drawn over it; without a picture it counts
    // from 0.
    mark->sortingOrder = (base ? base->sortingOrder : 0) + 2;
  }
  const Vec3 rest = first ? first->LocalPosition() : Vec3(0);
  mark->GetNode()->SetLocalScale(Vec3(1));
  // Measured from the first child, so the table's offset lifts the mark as well. A building height
  // of 150 puts it 1.5 above that point.
  mark->GetNode()->SetLocalPosition(rest +
                                    Vec3(0, BuildingUtils::GetBuildingHeight(GetNode()) / 100, 0));
  mark->GetNode()->SetActive(true);
  // Each showing stays its full time: an earlier one's hide would cut it short.
  if (hide) hide->Kill();
  hide = DelayedCall(kMarkSeconds, {this, [mark] {
                                      if (mark) mark->GetNode()->SetActive(false);
                                    }});
}

// Does nothing while the board is paused. Otherwise it reports the choice and shows the marks for
// another full period; a piece with no next one also moves the guide on.
void MergeGameItem::OnTapDown() {
  if (Board()->PauseFlag() || !model || !model->cfgData) return;
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM, model->cfgData);
  CheckMarks();
  if (model->cfgData->NextID == 0) Game::Guide()->Next();
}

// Works from the node's present position, so a piece in flight is sorted by the cell it is passing
// over, not the one it left.
void MergeGameItem::SortForCurrentCell() {
  BuildingUtils::TrySetBuilding2TileMapSortingOrderMergeGame(
      WorldUtil::WorldPos2CellPos(GetNode()->Position()), 1, 1, GetNode());
}

// The recorded resting position is not changed here: until SetDefaultInfo runs at the new place,
// StopAnim would put an ordinary piece back on the old one.
Ref<Tween> MergeGameItem::Move(Vec3 worldPos, Callback<> cb) {
  return TweenMove(GetNode(), worldPos, MergeGameConst::ItemMoveTimes)
      ->OnUpdate({this, [this] { SortForCurrentCell(); }})
      ->OnComplete(std::move(cb));
}

Ref<Tween> MergeGameItem::MergeMove(Vec3 worldPos, Callback<> cb) {
  // The piece may be leaning or pulsing at this moment, so it is put back at rest first and the
  // merge starts from its true cell.
  KillTweens(GetNode());
  GetNode()->SetPosition(originalPosition);
  GetNode()->SetLocalScale(originalScale);
  FlashWhite();
  const MergeGameSetting& setting = MergeGameConst::Setting();
  return TweenMove(GetNode(), worldPos, setting.MergeMoveTime)
      ->SetEase(setting.MergeMoveCurve)
      ->OnUpdate({this, [this] { SortForCurrentCell(); }})
      ->OnComplete(std::move(cb));
}

void MergeGameItem::FlashWhite() {
  const auto sprite = GetNode()->GetInChildren<SpriteRenderer>();
  if (!sprite) return;
  const auto flash = sprite->GetNode()->GetOrAdd<MergeGameFlashWhite>();
  flash->SetWhite();
  // Has no owner, so the material is put back even if this piece's view goes away during the
  // flash; the check covers a sprite that has gone too.
  DelayedCall(kFlashSeconds, {kNoOwner, [flash] {
                                if (flash) flash->SetDufault();
                              }});
}

void MergeGameItem::SetAlpha(float alpha) {
  for (const auto& sprite : GetNode()->GetAllInChildren<SpriteRenderer>()) {
    sprite->color = sprite->color.WithAlpha(alpha);
  }
}

void MergeGameItem::PlayAdvanceMergeAnim(Vec3i targetCell) {
  if (model && model->IsMoveItem()) return;
  SetAlpha(kLeanAlpha);
  const Handle<Node> node = GetNode();
  const Vec3 target = WorldUtil::CellPos2WorldPos(targetCell) + Vec3(0, CConst::Tile_Height, 0);
  // The target is brought into the parent's space before the step is taken. From local x 2 toward
  // a target at local x 12, the lean ends at 2 + 10 * 0.1 = 3.
  const Vec3 lean = node->LocalPosition() +
                    (node->Parent() ? node->Parent()->WorldToLocal(target) - node->LocalPosition()
                                    : target - node->LocalPosition()) *
                        kLeanShare;
  // Swings back and forth without end, so StopAnim or another call that kills the node's tweens
  // has to finish it.
  TweenLocalMove(node, lean, kLeanSeconds)->SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Ends every tween on the node, a birth still in progress included, and jumps to the resting
// state. Walking pieces are left alone, as they never lean.
void MergeGameItem::StopAnim() {
  if (model && model->IsMoveItem()) return;
  SetAlpha(1);
  KillTweens(GetNode());
  GetNode()->SetPosition(originalPosition);
  GetNode()->SetLocalScale(originalScale);
}

void MergeGameItem::DoMaxAnim() {
  // Clears a lean and its half transparency first, so both loops start from rest.
  StopAnim();
  const MergeGameSetting& setting = MergeGameConst::Setting();
  TweenMove(GetNode(), originalPosition - setting.MaxStepMoveOffset, setting.MaxStepMoveTime)
      ->SetEase(setting.MaxStepMoveCurve)
      ->SetLoops(Tween::kForever, LoopType::Yoyo);
  TweenScale(GetNode(), setting.MaxStepScaleOffset, setting.MaxStepScaleTime)
      ->SetEase(setting.MaxStepScaleCurve)
      ->SetLoops(Tween::kForever, LoopType::Yoyo);
}

// The base Init comes first because it sets the model that the move handler reads. A prefab
// without a role leaves both handles empty, and the piece then has nothing to turn.
void MergeGameMoveItem::Init(const Ref<MergeGameItemModel>& itemModel) {
  MergeGameItem::Init(itemModel);
  const Handle<Node> holder = GetNode()->FindDeep("Role");
  role = holder && holder->ChildCount() > 0 ? holder->Child(0) : Handle<Node>();
  mcAvatar = role ? role->Get<McAvatar>() : Handle<McAvatar>();
  if (role) role->GetOrAdd<DynamicElfOrder>();
  Face({0, 1, 0});
  // Filtered by the model, so a piece reacts to its own moves and not to those of its neighbours.
  BindEvent(LocalMessageType::CC_MERGE_GAME_ITEM_MOVE, {this, &MergeGameMoveItem::OnMove},
            itemModel.get());
}

// The offset points from the target back to the piece, so the signs are reversed: a step from (3,
// 4) to (4, 4) gives (-1, 0) and faces UpRight. x is tested before y, and a zero offset falls
// through to DownRight.
void MergeGameMoveItem::Face(Vec3i offset) {
  using Direction = CConst::ElfDirection;
  const Direction facing = offset.x < 0   ? Direction::UpRight
                           : offset.x > 0 ? Direction::DownLeft
                           : offset.y < 0 ? Direction::UpLeft
                                          : Direction::DownRight;
  if (role) role->SetLocalAngles(CommonCfg::Instance().GetFarmElfDirection(facing));
}

void MergeGameMoveItem::OnMove(const EventObject& event) {
  const Vec3i target = event.m_eventData.GetOr<Vec3i>(Vec3i(0));
  // Relies on the model still holding the old cell when the event arrives; with the new one the
  // offset would be zero and the direction lost.
  Face(model->GetV3Int() - target);
  AnimatorController::PlayAnimationWithPriority(mcAvatar, MoveAnimName, false);
  Move(WorldUtil::CellPos2WorldPos(target),
       {this,
        [this] { AnimatorController::PlayAnimationWithPriority(mcAvatar, "IdleState", false); }});
}

// Before the board has started, `cb` runs at once, inside this call, and the result is 0. Callers
// must therefore be ready for it to run before they have the returned time.
float MergeGameMoveItem::DeadAnim(Callback<> cb) {
  if (!Board()->StartFlag()) {
    cb();
    return 0;
  }
  const float clip =
      mcAvatar ? AnimatorController::getAnimationTime(mcAvatar->getAnimator(), DeadAnimName) : 0;
  AnimatorController::PlayAnimationWithPriority(mcAvatar, DeadAnimName, false);
  if (clip == 0) TweenScale(GetNode(), 0, kDeathShrinkSeconds);
  // A clip of 1.2 seconds waits 1.2; without a clip the shrink sets the length, 0.3.
  const float wait = std::max(kDeathShrinkSeconds, clip);
  const int id = ShowParticleEntity(MergeGameConst::MergeDeadEff, GetNode(), kDeathEffectAt,
                                    DeadEffTimes - kDeathEffectEarly);
  if (const auto effect = Injected<IEntityService>()->GetEntity(id)) {
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(
        kDeathEffectOrder - WorldUtil::GetOrderByCellPos(model->GetV3Int(), 1, 1),
        effect->GetNode());
  }
  DelayedCall(wait, {this, [this, cb] {
                       // Comes before `cb`, which may remove the piece whose position is read
                       // here.
                       MergeGameEffect::Ins().AddDeadEff(GetNode()->Position() +
                                                         Vec3(0, CConst::Tile_Height, 0));
                       cb();
                     }});
  return wait;
}

// Made on the first call and then shared, so the death effects gather under one parent node.
MergeGameEffect& MergeGameEffect::Ins() {
  if (!*EffectsOfTheBoard) *EffectsOfTheBoard = MakeRef<MergeGameEffect>();
  return **EffectsOfTheBoard;
}

// Only on the board: a death that comes after leaving it shows nothing.
void MergeGameEffect::AddDeadEff(Vec3 pos) {
  if (!ClientState::IsCurrent(ClientState::STATE_MergeGame)) return;
  // A fresh parent is made whenever the handle is empty, on first use or after the old node has
  // gone.
  if (!_effParentNode) _effParentNode = Node::Create(kEffectNodeName);
  const int id =
      ShowParticleEntity(MergeGameConst::MergeDeadEff2, _effParentNode, Vec3(0), kEffectSeconds);
  if (const auto effect = Injected<IEntityService>()->GetEntity(id)) {
    // Placed in world space after spawning, with z lowered by 3: a death at z 5 shows its effect
    // at z 2.
    effect->GetNode()->SetPosition({pos.x, pos.y, pos.z - kEffectDepth});
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(kDeadEffectOrder, effect->GetNode());
  }
}

void MergeGameItemOnTapDown::SetParent(Handle<MergeGameItem> item) {
  parent = std::move(item);
  // The sprite's node gets a collider of its own if it has none, so that taps can land on it.
  GetNode()->GetOrAdd<PolygonCollider>();
}

void MergeGameItemOnTapDown::OnMyMouseDown() {
  if (parent) parent->OnTapDown();
}

void MergeGameFlashWhite::SetWhite() {
  const auto sprite = GetNode()->Get<SpriteRenderer>();
  if (!sprite) return;
  // Remembered on the first flash only. A second flash that starts before the first has ended
  // would otherwise take the flash material for the sprite's own, and the piece would stay white.
  if (!std::exchange(_remembered, true)) defaultMaterial = sprite->material;
  sprite->material = Injected<IResourcesService>()->LoadAsset<Material>(materialPath);
}

// Only meaningful after SetWhite, since no material is remembered before it.
void MergeGameFlashWhite::SetDufault() {
  if (const auto sprite = GetNode()->Get<SpriteRenderer>()) sprite->material = defaultMaterial;
}

Handle<Node> MergeRewardCreatMng::CreatRewardUI(Vec3i cell, const Ref<MergeGameItemModel>& model,
                                                Handle<Node> root) {
  const Handle<Node> icon = Injected<IResourcesService>()->SpawnAsset(_rewardIconPath, root);
  // The screen position is used as a local one, so the root's own placement and scale decide where
  // the icon lands.
  icon->SetLocalPosition(Vec3(WorldUtil::CellPos2ScreenPos(cell), 0));
  const float scale = ToFloat(model->cfgData->Scale);
  icon->SetLocalScale(Vec3(scale, scale, 1));
  const AssetsEntry reward = CovertToAssets(model->GetRewardStr());
  if (const auto image = icon->FindDeep<Image>("Icon")) {
    // The reward's id is read as a currency; its count is not shown here.
    LoadSprite(image, static_cast<CurrencyType>(reward.id));
  }
  return icon;
}

}  // namespace thornvale
