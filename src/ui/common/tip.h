#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/payload.h"
#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "ui/tip_service.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingModel;
class ItemData;
struct ShopMall_DuplicateData;
class SkinShopData;
struct BuildUpdate_data;

// Universal rises, holds and shrinks away. FromTop slides in from above the screen and back.
enum class ToastType { Universal, FromTop };

struct TipStyle {
  engine::Color Color = {1, 0, 0, 1};
  bool IsOutLineAndShadow = true;
  ToastType Type = ToastType::Universal;
};

enum class SkipFunArrowDirType { BottomType, LeftType, TopType };
// The names are the keys of saved records.
ENGINE_ENUM(RecordDataType, CO = 1, VI = 2);
ENGINE_ENUM(WarehouseOverGuideType, WarehouseOver_UpFree = 1, WarehouseOver_CellItem = 2,
            WarehouseOver_Order = 3, WarehouseOver_CellItem2 = 4);

// Toasts and the shared popups. Captions and titles left at their default keys are localized; any
// other text is shown as it is. No popup pays: the caller's action does.
class Tip {
 public:
  using Key = const std::string&;

  // A toast, unless the same text is showing or waiting already.
  static void T(const std::string& str, std::optional<TipStyle> style = {});
  static void TL(Key langKey, std::optional<TipStyle> style = {});

  // One button. P1Mask darkens the screen, and does nothing while such a popup is open.
  static void P1(const std::string& content, Callback<> confirmCb = {}, Key confirmStr = "btn_ok",
                 Key title = "ui_tips");
  static void P1Mask(const std::string& content, Callback<> confirmCb = {},
                     Key confirmStr = "btn_ok", Key title = "ui_tips", bool isautoClose = true);
  static void P1Icon(const std::string& content, int itemId, Callback<> confirmCb = {},
                     Key confirmStr = "btn_ok", Key title = "ui_tips");
  static void Notice(const std::string& content, Callback<> confirmCb = {},
                     const std::string& confirmStr = "confirm", const std::string& title = "tip");
  // Two buttons: above everything, among the popups, and with a close button. Each does nothing
  // while it is open.
  static void P2(const std::string& content, Callback<> confirmCb, Callback<> cancelCb = {},
                 Key confirmStr = "btn_ok", Key cancelStr = "16", Key title = "ui_tips");
  static void Popup_P2(const std::string& content, Callback<> confirmCb, Callback<> cancelCb = {},
                       Key confirmStr = "btn_ok", Key cancelStr = "16", Key title = "ui_tips");
  static void P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb = {},
                 Key confirmStr = "btn_ok", Key cancelStr = "16", Key title = "ui_tips",
                 Tip3FunToggleType funtoggletype = Tip3FunToggleType::None);
  // Only a close button.
  static void P4(const std::string& content, Key title = "ui_tips", Callback<> closeCb = {});

  // What a box may hold.
  static void PItemBox(int id);
  // These answer whether the player agreed to the price.
  static void PPriceAssets(std::vector<AssetsEntry> assets, Callback<void(bool)> callBack = {},
                           const std::string& title = {}, const std::string& confirmStr = {});
  static void PPriceAssets(AssetsEntry asset, Callback<void(bool)> callBack = {},
                           const std::string& title = {}, const std::string& confirmStr = {});
  static void PPriceCurrency(CurrencyType currencyType, int count,
                             Callback<void(bool)> callBack = {}, const std::string& title = {});

  // A name and a description at a world position of the interface.
  static void ItemTip(int cid, Vec3 pos);
  // With a callback, the tip offers to go where the item is got.
  static void SkipFunTip(int id, Vec3 pos, Callback<> skipCallBack,
                         SkipFunArrowDirType dirtype = {});
  static void SkipFunTip(Ref<ItemData> itemdata, Vec3 pos, Callback<> skipCallBack,
                         SkipFunArrowDirType dirtype = {});
  static void SkipFunTip(const std::string& name, const std::string& desc, Vec3 pos,
                         SkipFunArrowDirType dirtype = {});
  // A popup with an icon and one action.
  static void ItemTip(const std::string& title, const std::string& content,
                      const std::string& btnTxt, int itemId, Callback<> confirmCb,
                      Callback<> cancellCb);
  static void ItemTip(const std::string& title, const std::string& content,
                      const std::string& btnTxt, CurrencyType currencyId, Callback<> confirmCb,
                      Callback<> cancellCb);
  // Closes the hover tip showing, if any, as the next touch would. False when none shows.
  static bool CloseHoverTip();
  // Draw the eye to a world position of the interface.
  static void CommonMaskTip(Vec3 pos);
  static void CommonMaskEffTip(Vec3 pos);

  static void ConfirmBuy(CurrencyType tp, const std::string& priceTxt, bool isShowTimeLimit,
                         Callback<void(int)> confirmCb);
  static void ConfirmBuy(CurrencyType tp, const std::string& priceTxt,
                         Callback<void(int)> confirmCb, Callback<> cancelCb);
  static void ConfirmBuyForSkinCoin(Ref<SkinShopData> data, Callback<void(int)> confirmCb,
                                    const std::string& from);
  // `data` is a CommonWatchADData.
  static void CommonWatchADTip(const Payload& data);
  // Offer what is missing for diamonds. `discount` is the percentage to pay, or 0 for all of it.
  static void CommonItemTip(std::vector<Ref<ItemData>> itemList, Callback<> buttonAction,
                            Callback<> jumpAction, bool isCanSkip = true, int discount = 0);
  static void CommonCurrencyTip(OrderedMap<CurrencyType, int> currencyDict, Callback<> buttonAction,
                                Callback<> jumpAction, bool isCanSkip = true, int discount = 0);
  static void CommonJPTip(int num, int confirmTxt, Callback<> confirmCb = {},
                          Callback<> cancelCb = {});

  // Shortages: each is counted and leads to an offer. `confirmCb` runs at once.
  static void CommonDiamondTip(int needNum, Callback<> confirmCb = {}, Callback<> closeCb = {});
  static void CommonGoldTip(int needNum, Callback<> confirmCb = {});
  static void CommonStrengthTip(int needNum, Callback<> confirmCb = {});
  static void CommonTip(CurrencyType currencytype, int shopmallType = -1);
  static void ItemNotEnough(CurrencyType ct, int shopMallType = -1);
  static void ItemNotEnough(int itemID = -1, int itemNum = 5);
  // Offers the way to the shop's diamonds.
  static void CommonRealDiamondTip(int needNum, Callback<> confirmCb = {}, Callback<> closeCb = {});
  static void OpenDirectionGiftView(CurrencyType ct);
  // Shows the currency's direction gift, or has one made and shows it once it is.
  static void ShowOrTriggerDirectionGift(CurrencyType ct);
  static void jumpToDirectionGift();
  static bool CanOpenActivityGift();
  static void SkipActivityGift();
  static void BattleSkipActivityGift();
  static void WareHouseSkipHandle();
  // Whether the gift of the island on show may still be offered.
  static bool SkipGiftInDuplicate();
  // What limits the gifts of the island on show: its own row, or else its main island's.
  static Ref<ShopMall_DuplicateData> CurrentDuplicateData();
  // Restores a shortage count from its saved record.
  static void SetCountValue(const std::string& dataType, const std::string& value = {});
  // The shortages of energy, diamonds and coins come first; the gift views count in the rest.
  static std::vector<int>& CountList();
  static std::vector<int>& DuplicateCountList();
  static std::vector<int>& CdRecordList();

  // A full warehouse: leads through the one-time steps, and later to whatever makes room.
  // `confirmCb` runs only when a step was shown.
  static void CommonWareHouseFullTip(Callback<> confirmCb = {});
  static bool GetWareHouseOverGuide(WarehouseOverGuideType overguideType);
  // Records the step as done, with a toast.
  static void SetWareHouseOverGuide(WarehouseOverGuideType overguideType);
  static bool WeakGuide();
  static void GuideHandle();
  static void OverTakeWareHouseCountAdd();
  static bool isCanUpWarehouse(Ref<BuildingModel>& model);
  static void SkipAndOpenWareHouse(Ref<BuildingModel> buildingmodel);
  static Ref<BuildUpdate_data> GetNextUpdateDate(Ref<BuildUpdate_data> curdata);
  // The diamonds that buy what the player lacks of the row's cost.
  static int NeedConsumeDiamond(Ref<BuildUpdate_data> curUpdateData);
  static void popupGiftOrBuildUp(const std::string& stuffstr, Ref<BuildingModel> buildingmodel);
  static void popupGiftOrRepair(const std::string& stuffstr, Ref<BuildingModel> buildingmodel);
  static void OpenWareHouseExceedView();
};

}  // namespace thornvale
