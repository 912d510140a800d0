/*
 * Decides which rewards the tables can show and fills the cells that show them. Reward lists pass
 * through ShowableRewards first, which drops and logs those without rows; RewardItem relies on
 * that and reads several rows without checking them again. CommonRewardGridView makes the same
 * check itself, since it is given bare ids. Cells can be filled more than once, so the setters
 * also clear what the previous reward left behind. Box items can be replaced by their contents
 * through IsShownOpened and BoxContents.
 */
#include "ui/common/rewards/reward_cells.h"
#include "ui/common/tips/tip_kinds.h"

#include "buildings/building_picture.h"
#include "config/tile_cfg.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/CostDiscount.h"
#include "tables/Currency.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {

namespace {

// Must look at the same tables as RewardItem::ShowPicture: a kind that reads a row there without a
// check needs its case here, or a missing row would be dereferenced.
bool HasRows(const RewardTemplate& reward) {
  const int id = reward.rewardId;
  switch (reward.rewardType) {
    case RewardDataType::Currency:
      return static_cast<bool>(Currency_currency::Get(id));
    case RewardDataType::Item:
      return static_cast<bool>(Item_items::Get(id));
    case RewardDataType::Building:
      return static_cast<bool>(Ground_tile::Get(id));
    case RewardDataType::HeadFrame:
      return static_cast<bool>(AccountHeadIcon_HeadFrame::Get(id));
    // A discount needs two rows: its config gives a type, and the type selects the skin with the
    // icon and texts.
    case RewardDataType::DiscountBuff: {
      const auto discount = CostDiscount_Config::Get(id);
      return discount && CostDiscount_skin::Get(discount->type);
    }
    case RewardDataType::JouneryPhotos:
      return static_cast<bool>(PhotoCard_CardPack::Get(id));
    default:
      return true;  // Shown by a gift.
  }
}

}  // namespace

bool IsShowable(const RewardTemplate& reward) {
  if (HasRows(reward)) return true;
  LogRewardWithoutRow(reward.rewardType, reward.rewardId);
  return false;
}

std::vector<RewardTemplate> ShowableRewards(std::vector<RewardTemplate> rewards) {
  std::erase_if(rewards, [](const RewardTemplate& reward) { return !IsShowable(reward); });
  return rewards;
}

bool IsShownOpened(const RewardTemplate& reward) {
  if (reward.rewardType != RewardDataType::Item) return false;
  const auto item = Item_items::Get(reward.rewardId);
  return item && item->ItemBox == 1;
}

// Each content's count is multiplied by the number of boxes: 3 boxes that hold 20 of something
// give one entry of 60. Contents without rows are dropped, and a box inside the box is returned as
// it is, not opened in turn.
std::vector<RewardTemplate> BoxContents(const RewardTemplate& box) {
  std::vector<RewardTemplate> contents;
  const auto row = ItemBox_Data::Get(box.rewardId);
  if (!row) return contents;
  for (const DisplayAssetsEntry& entry : CoverToMultassetsT2(row->content)) {
    contents.emplace_back(static_cast<RewardDataType>(entry.type), entry.id,
                          ParseInt(entry.count) * box.rewardCount);
  }
  return ShowableRewards(std::move(contents));
}
namespace {

std::string IconOf(AssetsType type, int id) {
  if (type == AssetsType::Item) {
    const auto item = Item_items::Get(id);
    return item ? item->icon : "";
  }
  // Grid cells know only items and currencies. Another kind with a valid id ends here in an
  // exception.
  if (type != AssetsType::Currency) throw std::out_of_range("rewardType");
  const auto currency = Currency_currency::Get(id);
  return currency ? currency->ImageUrl : "";
}

}  // namespace

void CommonRewardGridView::SetData(thornvale::AssetsType rewardType, int id, int num) {
  // A cell of no reward, or of one without its row, stays empty.
  const bool isShown = id >= 1 && IsShowable({static_cast<RewardDataType>(rewardType), id, num});
  // IconOf is reached for showable rewards only, so an id below 1 gives an empty cell whatever its
  // type. A row with an empty icon path hides the icon but keeps the tap.
  const std::string icon = isShown ? IconOf(rewardType, id) : "";
  Find("Icon")->SetActive(!icon.empty());
  LoadSprite(Find<Image>("Icon"), icon);
  // A single piece shows no number; the count appears from 2 up.
  Find("NumRoot")->SetActive(isShown && num > 1);
  SetContent(Find<Text>("NumText"), num);
  // An empty callback replaces the handler of an earlier reward, so an emptied cell does not
  // explain its old content.
  OnClick("BtnRoot", isShown ? Callback<>(this, &CommonRewardGridView::Explain) : Callback<>());
  _reward = {rewardType, id, num};
}

void CommonRewardGridView::Explain() {
  PlayNormalUIBtnSound();
  const Vec3 above = GetNode()->Position() + Vec3(0, 1.5f, 0);
  if (_reward.type == thornvale::AssetsType::Item) {
    return Tip::SkipFunTip(Game::DataItem()->GetItemDataById(_reward.id), above, {});
  }
  // The row is read unchecked because SetData binds this handler only after IsShowable has found
  // it.
  const auto currency = Currency_currency::Get(_reward.id);
  Tip::SkipFunTip(Game::Localize(currency->DisplayName), Game::Localize(currency->Description),
                  above);
}

// Resets the cell, fills it and returns the nodes that the reveal animation and the flight work
// with. The reward must have passed IsShowable.
RewardItemViewData RewardItem::SetItemDate(const RewardTemplate& reward,
                                           const std::string& countText) {
  const bool isBuilding = reward.rewardType == RewardDataType::Building;
  const Handle<Node> icon = Find("Icon");
  const Handle<Node> building = Find("Building");
  const Handle<Node> count = Find("Num");
  // Tips of an earlier reward come off first, both the general one and the photo pack's, or a
  // refilled cell could still answer with the old text.
  TipControlExtension::RemoveTipListen(icon);
  TipKinds::Instance().Detach(AssetsType::JouneryPhotos, icon);
  // Scales go back to 1 in case an animation left a part at another size.
  for (const Handle<Node>& part : {icon, building, count}) part->SetLocalScale(1);
  icon->Get<Image>()->sprite = nullptr;
  icon->SetActive(!isBuilding);
  building->SetActive(isBuilding);
  count->SetActive(reward.rewardType != RewardDataType::HeadFrame);
  count->GetInChildren<Text>()->SetText(countText);
  Find("ImgStart")->SetActive(true);
  ShowPicture(reward);
  // A building hands out its own node as the icon, so a flight starts from the picture that is
  // visible. A head frame has its count hidden and returns a null handle for it.
  return {.effectobj = Find("ImgStart"),
          .iconobj = isBuilding ? building : icon,
          .endShowObj = count->ActiveSelf() ? count : Handle<Node>()};
}

void RewardItem::ShowPicture(const RewardTemplate& reward) {
  const int id = reward.rewardId;
  switch (reward.rewardType) {
    case RewardDataType::Currency:
      if (const auto row = Currency_currency::Get(id)) {
        // The reward's own icon path wins over the table's, while name and description still come
        // from the currency row.
        ShowIcon(reward.iconpath.empty() ? row->ImageUrl : reward.iconpath, row->DisplayName,
                 row->Description);
      }
      return;
    case RewardDataType::Item:
      if (const auto row = Item_items::Get(id))
        return ShowIcon(row->icon, row->name, row->describe);
      return Log::Debug("item 找不到   {0}", id);
    case RewardDataType::Building:
      return ShowBuilding(id);
    case RewardDataType::HeadFrame:
      LoadSprite(Find<Image>("Icon"), AccountHeadIcon_HeadFrame::Get(id)->Image);
      return;
    case RewardDataType::DiscountBuff: {
      const auto skin = CostDiscount_skin::Get(CostDiscount_Config::Get(id)->type);
      return ShowIcon(skin->icon, skin->title, skin->description);
    }
    case RewardDataType::JouneryPhotos:
      LoadCardPackageSprite(Find<Image>("Icon"), id);
      return TipControlExtension::JouneryPhotosCardPackageTip(Find("Icon"), id, TipDirection::Up);
    default:
      LoadSprite(Find<Image>("Icon"), std::string("🎁"));
  }
}

void RewardItem::ShowIcon(const std::string& icon, const std::string& titleKey,
                          const std::string& descKey) {
  LoadSprite(Find<Image>("Icon"), icon);
  TipControlExtension::TipTitleAndDesc(Find("Icon"), TipDirection::Down, titleKey, descKey);
}

// Fences are drawn as a flat sprite from their tile row, other buildings as a building loaded into
// the rectangle. Before the sprite is set, a building loaded there earlier is released.
void RewardItem::ShowBuilding(int buildingId) {
  const Handle<Node> picture = Find("Building");
  const auto tile = Ground_tile::Get(buildingId);
  if (TileCfg::Instance().IsFence(buildingId)) {
    ReleaseBuildingInRectTran(picture);
    LoadSprite(picture->Get<Image>(), tile->Icon);
  } else {
    LoadBuildingInRectTran(picture, buildingId);
  }
  SetSaturationMaterial_toneIntensity(picture, false);
  TipControlExtension::TipTitleAndDesc(picture, TipDirection::Down, tile->Name, tile->BuildingDesc);
}

// Belongs to the widgets namespace and is a cell, unlike the RewardTemplate struct that describes
// a reward. The root button is optional; where there is one, a tap only plays the click sound.
void widgets::RewardTemplate::Show(AssetsType type, int id, int count) {
  LoadSprite(Find<Image>("Icon"), type, id);
  SetContent(Find<Text>("Count"), count);
  if (const Handle<Button> button = Get<Button>()) SetOnClick(button, &PlayNormalUIBtnSound);
}

}  // namespace thornvale
