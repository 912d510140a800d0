// The upgrade popup's rows of materials: hand one in, buy what is missing, or go and get it.

#include "buildings/building_model.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "buildings/upgrade/views/build_up.h"
#include "config/farm_store_cfg.h"
#include "core/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "farm/factory/factory_data_module.h"
#include "farm/store/skip_farm_store_data.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "tables/ItemSkip.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kLacking[] = "#e86d69";
constexpr char kEnough[] = "#54ac76";
constexpr char kEnabledOutline[] = "#3B90B6";
constexpr char kDisabledOutline[] = "#4B423B";
// With this in SkipFunc1 a lacking material offers BtnSkip, which leads to its source.
constexpr int kSkipToSource = 1;
// With this in SkipFunc1, SkipParam1 is read by handleSkipLogic as the id of a farm store.
constexpr int kSkipToFarmStore = 2;
constexpr int kHandAnchor = 4;
constexpr Vec2 kHandOffset{350, 250};
constexpr float kHandSeconds = 3;
constexpr float kHoverLift = 1.5f;

bool IsCurrencyOrItem(int type) {
  return type == static_cast<int>(AssetsType::Currency) ||
         type == static_cast<int>(AssetsType::Item);
}

// Two and three materials get a gap of their own; for any other count the grid keeps the gap it
// has.
Vec2 GridSpacing(size_t count, Vec2 fallback) {
  if (count == 3) return {30, 0};
  if (count == 2) return {141, 0};
  return fallback;
}

int Diamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

void ShowDiamondPrice(const Handle<Text>& label, int price) {
  Game::Data().ExpendDiscount->currencyDiamondDiscount(label, price);
}

}  // namespace

// Draws every row afresh from the current level's StuffList, and is run again after a purchase so
// that counts, prices and buttons agree with what the player then holds. The argument is not used.
void BuildUp::RefreshItems(int) {
  const auto upgrade = Upgrade();
  const auto current = CurrentRow();
  // A level that asks for no materials leaves the rows and the upgrade buttons untouched.
  if (!current || Trim(current->StuffList).empty()) return;
  const auto needs = CoverToMultassetsT(current->StuffList);
  // Reached when the text is not blank and still yields no material, which is treated as an error
  // in the table.
  if (needs.empty()) throw std::runtime_error("Don't find up assets in ware house upgrade.");
  const auto content = Find("ItemsContent");
  if (const auto grid = content->Get<GridLayout>())
    grid->gap = GridSpacing(needs.size(), grid->gap);
  // One fresh entry for each need, sized before the loop because RefreshItem writes the held count
  // and the price back into the entry.
  materials.assign(needs.size(), {});
  int price = 0;
  bool arrowShown = false;
  // Covers needs and existing children alike. With 4 needs and 3 children the last row is spawned;
  // with 2 needs and 4 children the last two are hidden and kept for later use.
  const int rows = std::max<int>(std::ssize(needs), content->ChildCount());
  for (int i = 0; i < rows; ++i) {
    const Handle<Node> row =
        i < content->ChildCount()
            ? content->Child(i)
            : UIPool::Spawn(buildupItemPrefabPath, buildupItemPrefabPath, content);
    if (i >= std::ssize(needs)) {
      row->SetActive(false);
      continue;
    }
    Material& material = materials[i];
    material = {static_cast<int>(needs[i].type), needs[i].id, needs[i].count, 0, 0, row};
    row->SetLocalScale(1);
    row->SetActive(true);
    const int rowPrice = RefreshItem(material, arrowShown);
    // A price is worked out from what the player holds now, so a material already handed in can
    // still have one. Leaving it out keeps the total from charging for it again.
    if (rowPrice > 0 && !(upgrade && upgrade->ContainAssets(material.id))) price += rowPrice;
  }
  ShowUpgradeButtons(price, arrowShown);
}

// Settles one row and returns the diamonds for what it lacks. The order matters: ShowHeldAndNeeded
// fills ownedCount, DiamondsForLack computes from it, and ShowPrice decides on the buttons last.
int BuildUp::RefreshItem(Material& row, bool& arrowShown) {
  const Handle<Node> tf = row.tf;
  const bool missing = ShowHeldAndNeeded(row);
  const auto handIn = tf->Find("bg/BtnUp");
  if (LockHandIn(tf, handIn)) {
    arrowShown = false;
    // A locked row adds nothing to the total, and its price and arrow are not worked out.
    return 0;
  }
  SelfSetActive(handIn, false);
  const auto skip = ItemSkip_Data::Get(row.id);
  const bool skipsToSource = skip && skip->SkipFunc1 == kSkipToSource;
  SelfSetActive(tf->Find("bg/BtnSkip"), skipsToSource && missing);
  // A first setting only: ShowPrice below switches BtnBuyNow and BtnUp again according to the
  // price.
  SelfSetActive(tf->Find("bg/BtnBuyNow"), !skipsToSource && missing);

  const auto upgrade = Upgrade();
  const bool handedIn = upgrade && upgrade->ContainAssets(row.id);
  if (handedIn) {
    for (const char* hidden : {"bg/BtnSkip", "bg/BtnUp", "bg/BtnBuyNow", "bg/ProcessTxt"}) {
      SelfSetActive(tf->Find(hidden), false);
    }
    SelfSetActive(tf->Find("bg/enoughIcon"), true);
  }
  SetOnClick(tf->Find<Button>("bg/BtnSkip"), {this, [this, id = row.id] { OnSkipClicked(id); }});

  // The price has to be in the row before ShowPrice runs, since that copies the row into the click
  // handlers and OnBuyItemNow reads `diamond` from the copy.
  const int price = row.diamond = DiamondsForLack(row);
  ShowPrice(row, price);
  ShowLackArrow(tf->Find("bg/ArrowParent"), missing && !handedIn, arrowShown);
  // ShowPrice knows nothing of materials handed in and may have switched these two on again, so
  // they are hidden a second time.
  if (handedIn) {
    SelfSetActive(handIn, false);
    SelfSetActive(tf->Find("bg/BtnBuyNow"), false);
  }
  if (modelData->isShowHand && missing) {
    ArrowSetting hand{.DelayedTime = kHandSeconds,
                      .ArrowAnchor = kHandAnchor,
                      .Offset_x = kHandOffset.x,
                      .Offset_y = kHandOffset.y};
    ArrowHelper::Handle_To_UI_Only(handIn, hand, kKey);
  }
  return price;
}

// The name, icon and count of a material, with the way to where it comes from. True when the
// player has less than is needed.
bool BuildUp::ShowHeldAndNeeded(Material& row) {
  const Handle<Node> tf = row.tf;
  const auto name = tf->Find<Text>("bg/itemName");
  // For any other type of asset the held count stays at the 0 that RefreshItems gave it.
  if (row.assetsType == static_cast<int>(AssetsType::Currency)) {
    row.ownedCount = Game::DataCurrency()->GetCurrencyNum(row.id);
    SetContent(name, CurrencyEx::GetName(row.id));
  } else if (row.assetsType == static_cast<int>(AssetsType::Item)) {
    row.ownedCount = Game::DataItem()->getItemNumById(row.id);
    if (const auto item = Item_items::Get(row.id)) SetTips(name, item->name);
  }
  const bool missing = row.ownedCount < row.count;
  const auto process = tf->Find<Text>("bg/ProcessTxt");
  SelfSetActive(process->GetNode(), true);
  // The held count is capped at the need: 15 held of 10 reads 10/10 in the colour for enough,
  // while 3 held reads 3/10 in the colour for lacking.
  SetContent(process, "<color=" + std::string(missing ? kLacking : kEnough) + ">" +
                          std::to_string(std::min(row.ownedCount, row.count)) + "</color>/" +
                          std::to_string(row.count));
  LoadSprite(tf->Find<Image>("bg/icon"), static_cast<AssetsType>(row.assetsType), row.id);
  const bool goesToSource = IsCurrencyOrItem(row.assetsType);
  SelfSetActive(tf->Find("bg/Jump"), goesToSource);
  if (const auto icon = tf->Find<Button>("bg/icon")) icon->interactable = goesToSource;
  if (goesToSource) {
    // The row is captured by value, so the handler does not depend on the entry in `materials`,
    // which the next RefreshItems replaces.
    SetOnClick(tf->Find<Button>("bg"), {this, [this, row] { OnSourceClicked(row); }});
  }
  // Rows are reused, so what an earlier material switched on is put back before the later steps
  // choose anew.
  SelfSetActive(tf->Find("bg/enoughIcon"), false);
  SelfSetActive(tf->Find("bg/BtnUp/Text"), true);
  SelfSetActive(tf->Find("bg/BtnUp/content"), false);
  SelfSetActive(tf->Find("bg/BtnBuyNow/content"), false);
  return missing;
}

// Below the next level's required level of the player nothing is handed in or bought. True then.
bool BuildUp::LockHandIn(Handle<Node> tf, Handle<Node> handIn) {
  const auto current = CurrentRow();
  // Without a next row nothing is locked. With NeedPeoLev at 12, a player of level 11 is locked
  // out and one of level 12 is not. The current row must exist; RefreshItems has checked that.
  const bool locked =
      NextRow() && Injected<IUserDataModule>()->GetSelfUser()->Level < current->NeedPeoLev;
  // Applied in both cases, so that a reused row which was locked before gets its look and its
  // clicks back.
  SetSaturationMaterial(handIn, locked);
  dealWithUseBtnTextColorToEnable(!locked, handIn);
  if (const auto button = handIn->Get<Button>()) button->interactable = !locked;
  if (locked) {
    SelfSetActive(tf->Find("bg/BtnSkip"), false);
    SelfSetActive(tf->Find("bg/BtnBuyNow"), false);
  }
  return locked;
}

// The diamonds that buy what lacks of a material; 0 when nothing does.
int BuildUp::DiamondsForLack(const Material& row) {
  int price = 0;
  const int lacking = row.count - row.ownedCount;
  if (row.assetsType == static_cast<int>(AssetsType::Item)) {
    const auto item = Item_items::Get(row.id);
    price = (item ? item->diamond : 0) * lacking;
  } else if (row.assetsType == static_cast<int>(AssetsType::Currency)) {
    // The exchange is asked for only when something lacks, so it is not given a zero or negative
    // amount.
    price = lacking > 0 ? Game::DataCurrency()->GetSourceDiWithOtherCurrency(
                              static_cast<CurrencyType>(row.id), lacking)
                        : 0;
  }
  return std::max(price, 0);
}

// The first lacking material of the popup points its arrow at itself.
void BuildUp::ShowLackArrow(Handle<Node> arrow, bool lacks, bool& arrowShown) {
  if (!lacks) {
    SelfSetActive(arrow, false);
  } else if (!arrowShown) {
    // The flag is shared by the rows of one RefreshItems pass, which is how later rows know that
    // an arrow is already up.
    SelfSetActive(arrow, true);
    if (const auto animator = arrow ? arrow->Get<Animator>() : nullptr)
      animator->SetTrigger("ArrowMove");
    arrowShown = true;
  }
}

// Chooses between three states. With 50 diamonds, a price of 18 shows BtnUp with the price on it,
// and a press buys; a price of 80 shows BtnBuyNow with the price; a price of 0 shows BtnUp with
// its plain text, and a press hands in.
void BuildUp::ShowPrice(Material& row, int price) {
  const Handle<Node> tf = row.tf;
  const auto handIn = tf->Find("bg/BtnUp");
  const auto buyNow = tf->Find("bg/BtnBuyNow");
  // Compares the full price, while OnBuyItemNow goes by the figure of GetDiscountAfter when it is
  // pressed.
  const bool buysWithHandIn = price >= 1 && price <= Diamonds();
  // A copy, because `row` refers into `materials`, whose entries are overwritten by the next
  // RefreshItems while the handlers live on.
  const Material bound = row;
  const Callback<> buy{this, [this, bound] { OnBuyItemNow(bound); }};
  const Callback<> give{this, [this, bound] { payAssets(bound); }};
  SetOnClick(handIn->Get<Button>(), buysWithHandIn ? buy : give);
  SetOnClick(buyNow->Get<Button>(), buysWithHandIn ? give : buy);
  if (buysWithHandIn) {
    SelfSetActive(handIn, true);
    ShowDiamondPrice(tf->Find<Text>("bg/BtnUp/content/Text"), price);
    SelfSetActive(tf->Find("bg/BtnUp/content"), true);
    SelfSetActive(tf->Find("bg/BtnUp/Text"), false);
    SelfSetActive(buyNow, false);
    return;
  }
  if (price != 0) {
    SelfSetActive(handIn, false);
    SelfSetActive(buyNow, true);
    SelfSetActive(tf->Find("bg/BtnBuyNow/content"), true);
    ShowDiamondPrice(tf->Find<Text>("bg/BtnBuyNow/content/Text"), price);
    return;
  }
  // The price can be 0 although something lacks, for instance when the item's diamond value is 0.
  // Then neither button shows.
  SelfSetActive(handIn, row.ownedCount >= row.count);
  SelfSetActive(tf->Find("bg/BtnUp/content"), false);
  SelfSetActive(tf->Find("bg/BtnUp/Text"), true);
  SelfSetActive(buyNow, false);
}

// Sends the whole needed count, not the lacking part, and does not redraw the rows itself.
void BuildUp::payAssets(const Material& row) {
  protos::FactoryBuildingUpTime_C request;
  request.sid = ParseInt(modelData->sid);
  request.assets = MakeRef<protos::Assets>();
  request.assets->AssetsType = row.assetsType;
  request.assets->AssetsCid = row.id;
  request.assets->AssetsNum = row.count;
  NetManager::Post(request);
}

// Checks the diamonds first and only then opens the confirmation that fits the type. Nothing is
// paid here; the payment starts from the confirmation's own action.
void BuildUp::OnBuyItemNow(const Material& row) {
  Click("BuildUp_BuyNowBtn_立即购买按钮",
        "BuyNowBtn_" + std::to_string(row.id) + "_count:" + std::to_string(row.count));
  if (Diamonds() < Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, row.diamond)) {
    Tip::CommonDiamondTip(row.diamond, {kNoOwner, [] {
                                          // When FeedCowView is open this popup stays; the two
                                          // views below are closed in either case.
                                          if (!Game::UI()->IsOpened("FeedCowView"))
                                            BaseUIView::CloseView(kKey);
                                          BaseUIView::CloseView("PlantView2");
                                          BaseUIView::CloseView("MergeGameGoalView");
                                        }});
    return;
  }
  if (row.assetsType == static_cast<int>(AssetsType::Currency)) return TryBuyCurrency(row);
  if (row.assetsType == static_cast<int>(AssetsType::Item)) TryBuyItem(row);
}

void BuildUp::TryBuyItem(const Material& row) {
  // Counted once from the row as it was drawn, so the number the player confirms is the number
  // paid for.
  const int lacking = row.count - row.ownedCount;
  Tip::CommonItemTip({MakeRef<ItemData>(row.id, lacking)},
                     {this,
                      [this, id = row.id, lacking] {
                        Injected<IItemService>()->PayItem(
                            CurrencyType::Di, ItemCounts{{id, lacking}},
                            {this, [this](bool paid, const ItemCounts&) {
                               // A payment that did not go through leaves the rows as they were.
                               if (paid) RefreshItems();
                             }});
                      }},
                     {kNoOwner, [] { BaseUIView::CloseView(kKey); }}, true, 0);
}

void BuildUp::TryBuyCurrency(const Material& row) {
  const int lacking = row.count - row.ownedCount;
  const auto type = static_cast<CurrencyType>(row.id);
  BuyCommonItemViewData offer{.Title = Game::LocalizationService()->GetRawString("51"),
                              .CurrencyType = CurrencyType::Di};
  offer.Currencies[type] = lacking;
  // Taken now for the answer to come; the handle is tested again before use, since the row may be
  // gone by then.
  const Handle<Node> icon = row.tf->Find("bg/icon");
  offer.BtnAction = {this, [this, type, lacking, icon] {
                       // The currency's id is passed in the place of an item id, so the same
                       // service call serves both kinds of purchase.
                       Injected<IItemService>()->PayItem(
                           CurrencyType::Di, ItemCounts{{static_cast<int>(type), lacking}},
                           {this, [this, type, lacking, icon](bool paid, const ItemCounts&) {
                              if (!paid) return;
                              DropSetting drop(type, lacking);
                              // The position is read before RefreshItems rearranges the rows, so
                              // the drop starts from the icon the player saw.
                              if (icon) drop.From(Vec2(icon->Position()));
                              DropHelper::Drop(drop, {});
                              RefreshItems();
                            }});
                     }};
  offer.JumpAction = {kNoOwner, [] { BaseUIView::CloseView(kKey); }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
}

// Tries the item's own way first, then that of each item in the Producible list of the building
// found for it, and last the farm stores linked to that list. The popup closes even when none of
// them led anywhere.
void BuildUp::OnSourceClicked(const Material& row) {
  PlayNormalUIBtnSound();
  // While a guide runs the press makes its sound and does nothing more, so the popup stays open
  // for the guide.
  if (GuideRuns()) return;
  if (row.assetsType == static_cast<int>(AssetsType::Item)) {
    if (!Skip::Helper()->SkipWithItemId(row.id, true, true, false)) {
      const auto factory = GameApp::Resolve<IFactoryDataModule>()->GetBuildCidByItemid(row.id);
      if (factory && !factory->Producible.empty() && !tryOtherItemSkip(factory->Producible)) {
        handleSkipLogic(factory->Producible);
      }
    }
  } else {
    Game::DataCurrency()->GoldSkipHandle(AssetsType::Currency);
  }
  OnClose();
}

void BuildUp::OnSkipClicked(int id) {
  PlayNormalUIBtnSound();
  Skip::Helper()->SkipWithItemId(id, true, true, false);
  OnClose();
}

// Stops at the first id in the comma-separated list that leads somewhere: for "101,102" the second
// is tried only if the first fails. A part that is not a number is tried as 0.
bool BuildUp::tryOtherItemSkip(const std::string& list) const {
  for (const auto& part : Split(list, ",")) {
    if (Skip::Helper()->SkipWithItemId(TryParseInt(part).value_or(0), true, true, false)) {
      return true;
    }
  }
  return false;
}

void BuildUp::handleSkipLogic(const std::string& list) const {
  for (const auto& part : Split(list, ",")) {
    const auto id = TryParseInt(part);
    const auto skip = id ? ItemSkip_Data::Get(*id) : nullptr;
    // Passes over parts that are not numbers, have no ItemSkip row, do not lead to a farm store or
    // name no store.
    if (!skip || skip->SkipFunc1 != kSkipToFarmStore || skip->SkipParam1.empty()) continue;
    const int storeId = TryParseInt(skip->SkipParam1).value_or(0);
    if (const auto store = FarmStoreCfg::Instance().GetfarmStoreByCid(storeId)) {
      OpenView("FarmStoreView", SkipFarmStoreData(store->tab, storeId, store));
    }
  }
}

void BuildUp::OnItemBtnClicked(Handle<Node> transform, int itemId) {
  Tip::SkipFunTip(Game::DataItem()->GetItemDataById(itemId),
                  transform->Position() + Vec3(0, kHoverLift, 0),
                  {kNoOwner,
                   [] {
                     for (const char* key : {kKey, "PlantView2", "FeedCowView"}) {
                       BaseUIView::CloseView(key);
                     }
                   }},
                  SkipFunArrowDirType::BottomType);
}

void BuildUp::dealWithUseBtnTextColorToEnable(bool enabled, Handle<Node> transform) {
  if (!transform) return;
  const auto colour = *Color::Parse(enabled ? kEnabledOutline : kDisabledOutline);
  // Inactive texts are included because ShowPrice switches between the button's plain text and its
  // price afterwards; the one hidden now would otherwise come up with the wrong outline.
  for (const auto& text : transform->GetAllInChildren<Text>(Include::Inactive)) {
    text->outlineColor = colour;
  }
}

void BuildUp::ShowBtnEffect(Handle<Node> node) {
  if (const auto animator = node ? node->Get<Animator>() : nullptr) animator->Play("buildUp_1", 0);
}

}  // namespace thornvale
