/*
 * Draws one mine cell and plays what happens when it is opened and when the role steps on it.
 * SetRootScale finds the child nodes, Init ties the view to its cell, and the subclasses adapt
 * contents and cover for items, export, storage, stones and characters. Opening lifts the cover,
 * drops the dust and has the neighbouring views refresh; stepping on an item cell pays out its
 * assets. ShutDown lets go of the cell, the callbacks and the listeners, so the view needs another
 * Init before it is used again.
 */
#include "modes/mine/views/role_mine_grid_view.h"

#include <stdexcept>

#include "characters/mc_avatar.h"
#include "engine/base/random.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/views/role_mine_view.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Character.h"
#include "tables/ItemBox.h"
#include "tables/Mine.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kAtlasPath[] = "Atlas/MineCover";
constexpr char kAtlas[] = "Atlas/MineCover/";
constexpr char kCoverImageFuzzy[] = "frame_mine_";
constexpr char kRoleFolder[] = "Prefab/Role/";
constexpr Color kCanNotTapColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCanTapColor{1, 1, 1, 1};

std::string CoverSprite(const std::string& name) { return kAtlas + name; }

// The ordinary covers: every sprite of the atlas named as one.
std::vector<std::string> CoverSprites() {
  std::vector<std::string> covers;
  if (const Ref<Atlas> atlas = Injected<IResourcesService>()->LoadAsset<Atlas>(kAtlasPath)) {
    for (std::string& name : atlas->SpriteNames()) {
      // Matches the text anywhere in the name: "frame_mine_2" is an ordinary cover, while the
      // special ones "Stone" and "Export" are left out.
      if (name.find(kCoverImageFuzzy) != std::string::npos) covers.push_back(std::move(name));
    }
  }
  return covers;
}

}  // namespace

// Has to run before Init, which uses the cover and content nodes found here without looking them
// up itself.
void BaseRoleMineGridView::SetRootScale(float x, float y) {
  CoverIcon = Find<Image>("CoverIcon");
  CoverRoot = Find("CoverRoot");
  ContainRoot = Find("ContainRoot");
  AssetsIcon = Find<Image>("AssetsIcon");
  Find("Root")->SetLocalScale(Vec3(x, y, 1));
}

void BaseRoleMineGridView::Init(Ref<thornvale::MineGridData> mineGridData, MineGridClick callBack,
                                MineGridViewLookup lookup) {
  _mineGridData = std::move(mineGridData);
  _callBack = std::move(callBack);
  _getViewByPointFunc = std::move(lookup);
  InitContain();
  InitCoverSprite();
  SelfSetActive(CoverRoot, !_mineGridData->IsUnlock());
  OnClick(".", {this, [this] {
                  // ShutDown empties both, so a late click finds nothing to call.
                  if (_callBack && _mineGridData) _callBack(_mineGridData);
                }});
  ActivityHighToolLight(false);
  RefreshTapStatus();
}

void BaseRoleMineGridView::InitContain() {
  const MineGridType kind = _mineGridData->GridTypeInternal;
  SelfSetActive(Find("Export"), kind == MineGridType::ExportGrid);
  SelfSetActive(Find("Assets"), kind == MineGridType::ItemGrid);
  SelfSetActive(Find("Storage"), kind == MineGridType::StorageGrid);
  SelfSetActive(Find("Npc"), kind == MineGridType::NpcGrid);
  DoInitContain();
  // Kept for RoleMiningToSelf, which shows the contents when the cover goes; a cell that is
  // already open shows them at once.
  _isContainSomething = _mineGridData->IsContainAssets();
  SelfSetActive(ContainRoot, _mineGridData->IsUnlock() && _isContainSomething);
}

void BaseRoleMineGridView::InitCoverSprite() {
  const std::vector<std::string> covers = CoverSprites();
  // With no atlas or no matching sprite the cover keeps the picture it has.
  if (covers.empty()) return;
  LoadSprite(CoverIcon, CoverSprite(covers.at(Random::Range(0, static_cast<int>(covers.size())))));
}

void BaseRoleMineGridView::DoTapStatusChanged(MineGridTapStatus tapStatus) {
  switch (tapStatus) {
    case MineGridTapStatus::Lock:
      CoverIcon->color = kCanNotTapColor;
      return;
    case MineGridTapStatus::CanTap:
      CoverIcon->color = kCanTapColor;
      return;
    // An open cell has its cover hidden, so the colour no longer matters.
    case MineGridTapStatus::Unlocked:
      return;
  }
  throw std::out_of_range("tapStatus");
}

void BaseRoleMineGridView::SetCoverHint(const std::string& sprite, bool keepWhenMissing) {
  const std::string path = CoverSprite(sprite);
  // Item 12, for example, is looked up as "Atlas/MineCover/12"; when that is not registered,
  // keepWhenMissing decides between the picture already shown and none.
  if (ResourceServiceExtension::IsSpritePathRegistered(path)) {
    LoadSprite(CoverIcon, path);
  } else if (!keepWhenMissing) {
    CoverIcon->sprite = nullptr;
  }
}

void BaseRoleMineGridView::ActivityHighToolLight(bool activity) {
  SelfSetActive(Find("ToolLight"), activity);
}

Vec2 BaseRoleMineGridView::ScreenPosition() const { return Vec2(GetNode()->Position()); }

// The mine stands over the top bar, so a currency from the cell lands on the mine's own counter,
// which counts it as it lands; the top bar's would be hidden.
DropSetting BaseRoleMineGridView::CurrencyDrop(CurrencyType type, int count) const {
  DropSetting drop = DropSetting(type, count).From(ScreenPosition());
  const auto mine = FindOpenView<RoleMineView>();
  // With the mine view closed, or no counter for this currency, flyEndPos stays as DropSetting
  // left it.
  if (const auto icon = mine ? mine->CounterIcon(type) : std::nullopt) drop.flyEndPos = *icon;
  return drop;
}

void BaseRoleMineGridView::RoleMiningToSelf() {
  SelfSetActive(CoverRoot, false);
  if (_isContainSomething) SelfSetActive(ContainRoot, true);
  if (_mineGridData->DustValue > 0) {
    DropHelper::Drop(CurrencyDrop(MineIds::Dust, _mineGridData->DustValue), {});
  }
  RefreshSelfAndSurroundGridView();
}

void BaseRoleMineGridView::RefreshSelfAndSurroundGridView() {
  // Opening this cell can change whether the ones beside it may be tapped; a side with no view, as
  // at the grid's edge, is skipped.
  for (const MinePoint side : _mineGridData->Point.Surrounded()) {
    if (const auto view = _getViewByPointFunc(side)) view->RefreshTapStatus();
  }
}

void BaseRoleMineGridView::ShutDown() {
  UnAllBindEvent();
  _mineGridData = nullptr;
  _callBack = {};
  _getViewByPointFunc = {};
  _isContainSomething = false;
}

void ItemRoleMineGridView::DoInitContain() {
  const MineAssets assets = MineGridData()->Assets;
  if (assets.IsNone()) return;
  if (assets.type == MineItemType::Currency) {
    // The cast picks the overload that draws a currency, as the bare number would be taken for an
    // item id; items and boxes share the other one.
    LoadSprite(AssetsIcon, static_cast<CurrencyType>(assets.id));
  } else {
    LoadSprite(AssetsIcon, assets.id);
  }
  // RoleMoveToSelf pays from this copy, as it removes the assets from the cell first.
  _cacheAssets = assets;
}

// A closed cell beside the open floor hints at what it holds.
void ItemRoleMineGridView::DoTapStatusChanged(MineGridTapStatus tapStatus) {
  BaseRoleMineGridView::DoTapStatusChanged(tapStatus);
  if (tapStatus != MineGridTapStatus::CanTap) return;
  const MineAssets assets = MineGridData()->Assets;
  switch (assets.type) {
    case MineItemType::Item:
      return SetCoverHint(std::to_string(assets.id), true);
    case MineItemType::Currency:
      return SetCoverHint(EnumName(static_cast<CurrencyType>(assets.id)), true);
    // A box gives no hint and keeps its ordinary cover.
    case MineItemType::Box:
      return;
  }
  throw std::out_of_range("assetsType");
}

void ItemRoleMineGridView::RoleMoveToSelf() {
  if (!MineGridData()->IsContainAssets()) return;
  MineGridData()->DelAssets();
  SelfSetActive(ContainRoot, false);
  // Taking the copy also empties it, so the same assets can't be paid out from it again.
  const MineAssets assets = std::exchange(_cacheAssets, {});
  const Vec2 from = ScreenPosition();
  switch (assets.type) {
    case MineItemType::Currency:
      if (!assets.IsNone()) {
        DropHelper::Drop(CurrencyDrop(static_cast<CurrencyType>(assets.id), assets.count), {});
      }
      return;
    case MineItemType::Item:
      DropHelper::Drop(DropSetting(assets.id, assets.count).From(from), {});
      return;
    case MineItemType::Box: {
      OpenChestBoxExtension::OpenChestBoxView(
          {0, 0}, CoverToMultassetsT(ItemBox_Data::Get(assets.id)->content));
      return;
    }
  }
}

void ItemRoleMineGridView::ShutDown() {
  BaseRoleMineGridView::ShutDown();
  _cacheAssets = {};
}

void ExportRoleMineGridView::DoTapStatusChanged(MineGridTapStatus tapStatus) {
  BaseRoleMineGridView::DoTapStatusChanged(tapStatus);
  if (tapStatus == MineGridTapStatus::CanTap) SetCoverHint("Export", true);
}

// The storage's picture keeps its size whatever the cell's scale.
void StorageRoleMineGridView::DoTapStatusChanged(MineGridTapStatus tapStatus) {
  BaseRoleMineGridView::DoTapStatusChanged(tapStatus);
  const Vec3 scale = Find("Root")->LocalScale();
  // The parent's scale multiplies the child's, so the inverse cancels it: a root of (2, 0.5) gives
  // (0.5, 2), a product of 1 on both axes.
  Find("Storage")->SetLocalScale(Vec3(1 / scale.x, 1 / scale.y, 1));
}

void StoneRoleMineGridView::InitCoverSprite() { LoadSprite(CoverIcon, CoverSprite("Stone")); }

void StoneRoleMineGridView::DoTapStatusChanged(MineGridTapStatus) {
  // Stone ignores the status and so is not dimmed, even while locked.
  CoverIcon->color = kCanTapColor;
}

void StoneRoleMineGridView::Light(bool isLight) { SelfSetActive(Find("StoneLight"), isLight); }

// The character's model stands in the cell, with its talk mark until it has been talked to.
void NpcRoleMineGridView::DoInitContain() {
  const Ref<MineNpcData> npc = MineGridData()->Npc;
  // A cell of this kind without a character is left without a model.
  if (!npc) return;
  const auto character = Character_PropertyData::Get(npc->Data->CharacterId);
  if (!character) {
    throw std::runtime_error(Format("character is null. id:{0}", npc->Data->CharacterId));
  }
  _model = AddItem(kRoleFolder + character->modelId, Find("NpcRoot"));
  const Handle<Node> talkTag = Find("TalkTag");
  // ShutDown removes the listener through this reference, so it must be the same object that the
  // listener is added to.
  _npc = npc;
  npc->TalkedProperty().onChanged.Add(
      {this, [talkTag](bool isTalked) { SelfSetActive(talkTag, !isTalked); }});
  // Sets the mark for the present state; the listener above answers to later changes.
  SelfSetActive(talkTag, !npc->IsTalked());
}

void NpcRoleMineGridView::ShutDown() {
  // Model and character are given up before the base clears the cell, and the exchange leaves
  // nothing to release twice if ShutDown runs again.
  if (const auto model = std::exchange(_model, {})) ReleaseItem(model);
  if (const auto npc = std::exchange(_npc, nullptr))
    npc->TalkedProperty().onChanged.RemoveAll(Owner(this));
  BaseRoleMineGridView::ShutDown();
}

// A model made without a body of its own is given one, so that it can turn.
Handle<McAvatar> NpcRoleMineGridView::GetMcAvatar() const {
  // Empty before a model is made and after ShutDown.
  return _model ? _model->GetOrAdd<McAvatar>() : Handle<McAvatar>();
}

}  // namespace thornvale
