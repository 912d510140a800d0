#include "buildings/skins/views/skin_pop_up.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/skins/build_skin_pop_up_data.h"
#include "buildings/skins/skin_view_args.h"
#include "buildings/skins/views/buy_skin_view.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "social/prosperity/prosperity_sys.h"
#include "tables/BuildUpdate.h"
#include "tables/SkinBuilding.h"
#include "ui/common/reward_animation.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kCloseAfterSeconds = 1;

}  // namespace

void SkinPopUp::InitUI() { OnClick("confirmBtn", {this, &SkinPopUp::onCloseBtnClicked}); }

void SkinPopUp::onOpen(const Payload& arg) {
  Find("ImgStart")->SetLocalPosition(Vec3(0));
  SetContent(Find<Text>("TxtTitle"), Game::Localize("Ad_congratulations"));
  SetContent(Find<Text>("TxtBtn"), Game::Localize("collect"));
  sid.clear();
  cid = updateId = level = 0;
  modelData = nullptr;
  if (arg.Is<Ref<BuildSkinPopUpData>>()) {
    const auto& data = *arg.Get<Ref<BuildSkinPopUpData>>();
    modelData = data.modelData;
    isProsperity = data.isBtn;
    skinid = data.id;
    sid = data.sid;
    cid = data.cid;
    updateId = data.updateId;
    level = data.level;
    if (const auto row = BuildUpdate_data::Get(updateId))
      LoadBuildingInRectTran(Find("Single/Root"), row->PrefabID, 1, -1, true);
    return Reveal(data.num);
  }
  // A skin bought or given shows its own model.
  const auto data = arg.Get<SkinPopUpData>();
  isProsperity = data.isBtn;
  skinid = data.id;
  sid = data.sid;
  LoadShopPreview(Find("Single/Root"), skinid, static_cast<int>(SkinShopItemTypeEnum::Skin));
  Reveal(data.num);
}

void SkinPopUp::Reveal(int num) {
  const auto count = Find<Text>("numText");
  SelfSetActive(count->GetNode(), num >= 2);
  if (num >= 2) SetContent(count, "x" + std::to_string(num));
  UIUtil::PlayRewardAnimation(
      {.tileSpine = Find<Skeleton>("tileSpine"),
       .tileImage = Find("tileImage"),
       .viewList = {{.effectobj = Find("ImgStart"),
                     .iconobj = Find("Single/Root"),
                     .endShowObj = num >= 2 ? count->GetNode() : Handle<Node>(),
                     .itemTransform = Find("Single")}},
       .buttonobj = Find("confirmBtn")});
}

void SkinPopUp::onCloseBtnClicked() {
  Find<Button>("confirmBtn")->interactable = false;
  RegTimerOneWithSecond(
      kCloseAfterSeconds,
      {this, [this] {
         OpenChooserOfTheUpgradedBuilding();
         ProsperitySys::HandleOnSkinPurchase(skinid);
         if (!isProsperity) return CloseStep2();
         const Vec3 home = Game::UI()->GetViewPosition(ViewPos::MainBuildBtn);
         TweenMove(Find("Single/Root"), home, 0.6f)->OnComplete({this, &SkinPopUp::CloseStep2});
         TweenMove(Find("ImgStart"), home, 0.6f);
       }});
}

// A building that wears a skin other than its default one shows it in its chooser.
void SkinPopUp::OpenChooserOfTheUpgradedBuilding() {
  if (sid.empty()) return;
  const auto building = BuildingDataModule()->GetBuilding(sid);
  const auto worn = building ? SkinBuilding_Skin::Get(building->skinId) : nullptr;
  if (!worn || worn->isDefaultSkin != 1) return;
  OpenView("SkinListView", OpenSkinListParams{.buildId = building->cid,
                                              .buildSid = building->sid,
                                              .useType = SkinUseType::Building,
                                              .defaultSkinId = skinid});
}

void SkinPopUp::CloseStep2() {
  CloseView();
  Game::Event().Dispatch(LocalMessageType::EVENT_OPEN_VIEW, std::string());
}

void SkinPopUp::onClose() {
  Find<Button>("confirmBtn")->interactable = true;
  BasePopup::onClose();
}

void SkinPopItem::SetBuyData(int id, int shopType) {
  SelfSetActive(Find("Icon"), false);
  SelfSetActive(Find("TxtNum"), false);
  LoadShopPreview(Find("Root"), id, shopType);
  ShowEntryKind(Find("Icon"), shopType);
}

Vec2 SkinMulityPopUp::GetCellSizeByCount(size_t count) {
  const float side = count <= 3 ? 380 : count <= 9 ? 250 : 230;
  return {side, side};
}

void SkinMulityPopUp::InitUI() {
  OnClick("confirmBtn", {this, [this] { CloseView(); }});
}

void SkinMulityPopUp::onOpen(const Payload& arg) {
  SetContent(Find<Text>("TxtTitle"), Game::Localize("Ad_congratulations"));
  SetContent(Find<Text>("TxtBtn"), Game::Localize("15"));
  const auto entries = arg.Get<std::vector<Ref<SkinShopData>>>();
  const Vec2 size = GetCellSizeByCount(entries.size());
  const auto grid = Find("buycontent");
  if (const auto layout = grid->Get<GridLayout>()) layout->cellSize = size;
  RewardAnimationData reveal{.tileSpine = Find<Skeleton>("tileSpine"),
                             .tileImage = Find("tileImage"),
                             .buttonobj = Find("confirmBtn")};
  for (const auto& entry : entries) {
    if (!entry) continue;
    const auto copy = Instantiate(Find("skinpopitem"), grid);
    copy->SetActive(true);
    const auto root = copy->FindDeep("Root");
    root->SetSize(size);
    copy->GetOrAdd<SkinPopItem>()->SetBuyData(entry->RewardId, entry->ShopType);
    reveal.viewList.push_back({.effectobj = copy->FindDeep("effect"),
                               .iconobj = root,
                               .endShowObj = copy->FindDeep("Icon"),
                               .itemTransform = copy});
    _objects.push_back(copy);
  }
  RebuildLayout(grid);
  UIUtil::PlayRewardAnimation(std::move(reveal), {this, &SkinMulityPopUp::SnapTo});
}

// The grid scrolls down as the reveal reaches lower rows.
void SkinMulityPopUp::SnapTo(Handle<Node> target) {
  const auto content = Find("buycontent");
  if (!target || !content) return;
  const float y = std::max(-445 - target->LocalPosition().y - 30, 0.0f);
  TweenAnchoredMove(content, {content->AnchoredPosition().x, y}, 0.5f);
}

void SkinMulityPopUp::OnDestropShopList() {
  for (const auto& copy : _objects) {
    if (copy) copy->DestroyNow();
  }
  _objects.clear();
}

void SkinMulityPopUp::onClose() {
  OnDestropShopList();
  BasePopup::onClose();
}

}  // namespace thornvale
