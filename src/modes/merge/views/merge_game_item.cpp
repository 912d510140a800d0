#include "modes/merge/views/merge_game_item.h"

#include "buildings/building_utils.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "guide/guide_service.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Merge.h"
#include "ui/common/asset_icons.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "world/world_util.h"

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
constexpr int kMaxEffectOrder = 14002;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// "x,y"; none without both numbers.
std::optional<Vec2> Offset(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const auto x = TryToFloat(parts[0]);
  const auto y = TryToFloat(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

Handle<Node> FirstChild(const Handle<Node>& node) {
  return node->ChildCount() > 0 ? node->Child(0) : Handle<Node>();
}

}  // namespace

Handle<MergeGameItem> MergeGameItem::GenerateOne(Vec3i cell, const Ref<MergeGameItemModel>& model) {
  const Ref<Merge_Reward>& row = model->cfgData;
  const int id = ShowDefaultEntity(
      BuildingUtils::GetBuildingPath(std::to_string(row->BuildingPrefabId), false, true));
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  if (!entity) return nullptr;
  const Handle<Node> object = entity->GetNode();
  object->SetParent(Board()->MergeItemNode());
  object->SetPosition(WorldUtil::CellPos2WorldPos(cell));
  if (const auto offset = Offset(row->OffsetY); offset && FirstChild(object)) {
    FirstChild(object)->SetLocalPosition({offset->x, offset->y, 0});
  }
  const float scale = ToFloat(row->Scale);
  object->SetLocalScale(Vec3(scale, scale, 1));
  if (const auto sprite = object->GetInChildren<SpriteRenderer>()) sprite->color = kWhite;
  BuildingUtils::TrySetBuilding2TileMapSortingOrderMergeGame(cell, 1, 1, object);
  BuildingUtils::HideEffNode(object);
  const Handle<MergeGameItem> view = object->GetOrAdd<MergeGameItem>();
  view->_entityId = id;
  view->Init(model);
  return view;
}

void MergeGameItem::DestroyOne(const Handle<Node>& object) {
  if (!object) return;
  const auto view = object->Get<MergeGameItem>();
  if (!view) return object->Destroy();
  KillTweens(object);
  Injected<IEntityService>()->HideEntity(view->_entityId);
}

void MergeGameItem::Init(const Ref<MergeGameItemModel>& itemModel) {
  model = itemModel;
  SetDefaultInfo();
  PlayBirth();
  CheckMarks();
  BindTap();
}

void MergeGameItem::SetDefaultInfo() {
  KillTweens(GetNode());
  originalPosition = GetNode()->Position();
  originalScale = GetNode()->LocalScale();
}

void MergeGameItem::PlayBirth() {
  if (!Board()->StartFlag()) return;
  const MergeGameSetting& setting = MergeGameConst::Setting();
  const Handle<Node> node = GetNode();
  node->SetPosition(originalPosition + setting.BirthMoveOffset);
  TweenMove(node, originalPosition, setting.BirthMoveTime)->SetEase(setting.BirthMoveCurve);
  node->SetLocalScale(originalScale + setting.BirthScaleOffset);
  TweenScale(node, originalScale, setting.BirthScaleTime)->SetEase(setting.BirthScaleCurve);
}

void MergeGameItem::BindTap() {
  const auto renderer = GetNode()->GetInChildren<SpriteRenderer>(Include::Inactive);
  if (!renderer || renderer->GetNode() == GetNode()) return;
  renderer->GetNode()->GetOrAdd<MergeGameItemOnTapDown>()->SetParent(Handle<MergeGameItem>(this));
}

void MergeGameItem::CheckMarks() {
  if (!model || !model->cfgData) return;
  MergeGameCfg& cfg = MergeGameCfg::Instance();
  if (cfg.IsMax(model->cfgData->ID)) {
    AddMaxEffect();
    ShowMark(maxSpt, kMaxMark, kMaxMarkName);
  } else if (cfg.IsLimitLevel(model->cfgData->NextID)) {
    ShowMark(levelSpt, kLevelMark, kLevelMarkName);
  }
}

void MergeGameItem::AddMaxEffect() {
  const Vec3i cell = model->GetV3Int();
  const int id = ShowDefaultEntity(MergeGameConst::MergeMaxEff);
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  if (!entity) return;
  const Handle<Node> effect = entity->GetNode();
  effect->SetPosition(WorldUtil::CellPos2WorldPos(cell) + Vec3(0, CConst::Tile_Height, 0));
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(
      kMaxEffectOrder - WorldUtil::GetOrderByCellPos(cell, 1, 1), effect);
  Injected<IEntityService>()->AttachEntity(id, _entityId);
}

void MergeGameItem::ShowMark(Handle<SpriteRenderer>& mark, const std::string& sprite,
                             const char* name) {
  const Handle<Node> first = FirstChild(GetNode());
  if (!mark) {
    const Handle<Node> node = Node::Create(name, GetNode());
    mark = node->Add<SpriteRenderer>();
    mark->SetSprite(ResourceServiceExtension::LoadSprite(sprite));
    mark->sortingLayer = kMarkLayer;
    const auto base = first ? first->GetInChildren<SpriteRenderer>() : Handle<SpriteRenderer>();
    mark->sortingOrder = (base ? base->sortingOrder : 0) + 2;
  }
  const Vec3 rest = first ? first->LocalPosition() : Vec3(0);
  mark->GetNode()->SetLocalScale(Vec3(1));
  mark->GetNode()->SetLocalPosition(rest +
                                    Vec3(0, BuildingUtils::GetBuildingHeight(GetNode()) / 100, 0));
  mark->GetNode()->SetActive(true);
  DelayedCall(kMarkSeconds, {this, [mark] {
                               if (mark) mark->GetNode()->SetActive(false);
                             }});
}

void MergeGameItem::OnTapDown() {
  if (Board()->PauseFlag() || !model || !model->cfgData) return;
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM, model->cfgData);
  CheckMarks();
  if (model->cfgData->NextID == 0) Game::Guide()->Next();
}

void MergeGameItem::SortForCurrentCell() {
  BuildingUtils::TrySetBuilding2TileMapSortingOrderMergeGame(
      WorldUtil::WorldPos2CellPos(GetNode()->Position()), 1, 1, GetNode());
}

Ref<Tween> MergeGameItem::Move(Vec3 worldPos, Callback<> cb) {
  return TweenMove(GetNode(), worldPos, MergeGameConst::ItemMoveTimes)
      ->OnUpdate({this, [this] { SortForCurrentCell(); }})
      ->OnComplete(std::move(cb));
}

Ref<Tween> MergeGameItem::MergeMove(Vec3 worldPos, Callback<> cb) {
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
  SetAlpha(kLeanAlpha);
  const Handle<Node> node = GetNode();
  const Vec3 target = WorldUtil::CellPos2WorldPos(targetCell) + Vec3(0, CConst::Tile_Height, 0);
  const Vec3 lean = node->LocalPosition() +
                    (node->Parent() ? node->Parent()->WorldToLocal(target) - node->LocalPosition()
                                    : target - node->LocalPosition()) *
                        kLeanShare;
  TweenLocalMove(node, lean, kLeanSeconds)->SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MergeGameItem::StopAnim() {
  SetAlpha(1);
  KillTweens(GetNode());
  GetNode()->SetPosition(originalPosition);
  GetNode()->SetLocalScale(originalScale);
}

void MergeGameItem::DoMaxAnim() {
  StopAnim();
  const MergeGameSetting& setting = MergeGameConst::Setting();
  TweenMove(GetNode(), originalPosition - setting.MaxStepMoveOffset, setting.MaxStepMoveTime)
      ->SetEase(setting.MaxStepMoveCurve)
      ->SetLoops(Tween::kForever, LoopType::Yoyo);
  TweenScale(GetNode(), setting.MaxStepScaleOffset, setting.MaxStepScaleTime)
      ->SetEase(setting.MaxStepScaleCurve)
      ->SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MergeGameItemOnTapDown::SetParent(Handle<MergeGameItem> item) {
  parent = std::move(item);
  GetNode()->GetOrAdd<PolygonCollider>();
}

void MergeGameItemOnTapDown::OnMyMouseDown() {
  if (parent) parent->OnTapDown();
}

void MergeGameFlashWhite::SetWhite() {
  const auto sprite = GetNode()->Get<SpriteRenderer>();
  if (!sprite) return;
  if (!std::exchange(_remembered, true)) defaultMaterial = sprite->material;
  sprite->material = Injected<IResourcesService>()->LoadAsset<Material>(materialPath);
}

void MergeGameFlashWhite::SetDufault() {
  if (const auto sprite = GetNode()->Get<SpriteRenderer>()) sprite->material = defaultMaterial;
}

Handle<Node> MergeRewardCreatMng::CreatRewardUI(Vec3i cell, const Ref<MergeGameItemModel>& model,
                                                Handle<Node> root) {
  const Handle<Node> icon = Injected<IResourcesService>()->SpawnAsset(_rewardIconPath, root);
  icon->SetLocalPosition(Vec3(WorldUtil::CellPos2ScreenPos(cell), 0));
  const float scale = ToFloat(model->cfgData->Scale);
  icon->SetLocalScale(Vec3(scale, scale, 1));
  const AssetsEntry reward = CovertToAssets(model->GetRewardStr());
  if (const auto image = icon->FindDeep<Image>("Icon")) {
    LoadSprite(image, static_cast<CurrencyType>(reward.id));
  }
  return icon;
}

}  // namespace thornvale
