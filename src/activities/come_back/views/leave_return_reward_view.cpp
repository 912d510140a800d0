/*
 * Shows the gift of a returning player and has it claimed on the way out. Opening keeps the gift
 * from the argument, then fills the background, the reward cells and the discount buff from it.
 * The buttons lead to ClaimAndClose, where the data module pays out before the view lets go of its
 * gift and closes. Closing clears the added background and hands the turn to the next login popup.
 */
#include "activities/come_back/views/leave_return_reward_view.h"

#include "activities/come_back/leave_return_reward_data_module.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/game_app.h"
#include "protos/assets.h"
#include "protos/login_data.h"
#include "tables/CostDiscount.h"
#include "tables/LeaveReturnReward.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr char _shopItemPath[] = "Prefab/UI/LeaveReturnReward/";
constexpr int kDiscountBuff = static_cast<int>(AssetsType::DiscountBuff);

}  // namespace

// The buttons all claim, as closing does.
void LeaveReturnRewardView::InitUI() {
  for (const char* button : {"BuyBtn", "closeBtn", "allCloseButton"}) {
    OnClick(button, {this, &LeaveReturnRewardView::ClaimAndClose});
  }
}

void LeaveReturnRewardView::onOpen(const Payload& arg) {
  // An argument without a gift leaves the one already held in place.
  if (const auto gift = arg.GetOr<Ref<protos::ReturnGiftDataBean>>()) returnGiftdata = gift;
  if (!returnGiftdata) return;
  ShowBackground();
  // The background may bring a title of its own.
  if (const auto title = gameobject->FindDeep<Text>("TileText")) {
    SetTips(title, "LeaveReturnRewardView_tile");
  }
  ShowRewards();
}

void LeaveReturnRewardView::ShowBackground() {
  const auto row = LeaveReturnReward_Data::Get(returnGiftdata->returnRewardId);
  if (!row) return;
  AddItem(_shopItemPath + row->rewardBg, Find("bgRoot"));
}

// The rewards fill the cells of "RewardRoot" in order, and the last discount buff shows apart. The
// template's cells are hidden until a reward fills them.
void LeaveReturnRewardView::ShowRewards() {
  const Handle<Node> cells = Find("RewardRoot");
  const protos::Assets* buff = nullptr;
  int next = 0;
  for (const auto& asset : returnGiftdata->assets) {
    if (!asset) continue;
    if (asset->AssetsType == kDiscountBuff) {
      buff = asset.get();
      continue;
    }
    // Rewards beyond the last cell are passed over, but the loop runs on so that a later discount
    // buff is still found.
    if (!cells || next >= cells->ChildCount()) continue;
    const Handle<Node> cell = cells->Child(next++);
    cell->SetActive(true);
    LoadSprite(cell->FindDeep<Image>("icon"), static_cast<AssetsType>(asset->AssetsType),
               asset->AssetsCid);
    cell->FindDeep<Text>("num")->SetText(std::to_string(asset->AssetsNum));
  }
  SelfSetActive(Find("BuffReward"), buff != nullptr);
  if (buff) ShowBuff(*buff);
}

void LeaveReturnRewardView::ShowBuff(const protos::Assets& buff) {
  const auto config = CostDiscount_Config::Get(buff.AssetsCid);
  if (const auto skin = config ? CostDiscount_skin::Get(config->type) : nullptr) {
    LoadSprite(Find<Image>("buffIcon"), skin->icon);
  }
  Find<Text>("buffTime")->SetText(std::to_string(buff.AssetsNum));
  // A discount of 80 reads "-20%" and one of 150 reads "x150%". Without a config row the price
  // counts as unchanged, 100, which reads "-0%".
  const int discount = config ? config->discount : 100;
  const int off = 100 - discount;
  Find<Text>("discountTxt")
      ->SetText(off < 0 ? Format("x{0}<size=20>%</size>", discount)
                        : Format("-{0}<size=20>%</size>", off));
}

void LeaveReturnRewardView::ClaimAndClose() {
  // The module gives up its own reference while claiming, so a second press pays nothing more.
  GameApp::Resolve<LeaveReturnRewardDataModule>()->Claim();
  returnGiftdata = nullptr;
  CloseView();
}

void LeaveReturnRewardView::onClose() {
  ClearItem();
  BaseToast::onClose();
  // The login popups wait for this call; without it the ones after this view would not get their
  // turn from here.
  GameApp::Resolve<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
