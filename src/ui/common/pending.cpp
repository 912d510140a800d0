#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/common/tip.h"
#include "ui/common/tip_queue.h"
#include "ui/common/tips/tip_control_extension.h"

namespace thornvale {

void Tip::T(const std::string&, std::optional<TipStyle>) {}
void Tip::TL(Key, std::optional<TipStyle>) {}
void Tip::P1(const std::string&, Callback<>, Key, Key) {}
void Tip::P1Mask(const std::string&, Callback<>, Key, Key, bool) {}
void Tip::P1Icon(const std::string&, int, Callback<>, Key, Key) {}
void Tip::Notice(const std::string&, Callback<>, const std::string&, const std::string&) {}
void Tip::P2(const std::string&, Callback<>, Callback<>, Key, Key, Key) {}
void Tip::Popup_P2(const std::string&, Callback<>, Callback<>, Key, Key, Key) {}
void Tip::P3(const std::string&, Callback<>, Callback<>, Key, Key, Key, Tip3FunToggleType) {}
void Tip::P4(const std::string&, Key, Callback<>) {}
void Tip::PItemBox(int) {}
void Tip::PPriceAssets(std::vector<AssetsEntry>, Callback<void(bool)>, const std::string&,
                       const std::string&) {}
void Tip::PPriceAssets(AssetsEntry, Callback<void(bool)>, const std::string&, const std::string&) {}
void Tip::PPriceCurrency(CurrencyType, int, Callback<void(bool)>, const std::string&) {}
void Tip::ItemTip(int, Vec3) {}
void Tip::SkipFunTip(int, Vec3, Callback<>, SkipFunArrowDirType) {}
void Tip::SkipFunTip(Ref<ItemData>, Vec3, Callback<>, SkipFunArrowDirType) {}
void Tip::SkipFunTip(const std::string&, const std::string&, Vec3, SkipFunArrowDirType) {}
void Tip::ItemTip(const std::string&, const std::string&, const std::string&, int, Callback<>,
                  Callback<>) {}
void Tip::ItemTip(const std::string&, const std::string&, const std::string&, CurrencyType,
                  Callback<>, Callback<>) {}
void Tip::CommonMaskTip(Vec3) {}
void Tip::CommonMaskEffTip(Vec3) {}
void Tip::ConfirmBuy(CurrencyType, const std::string&, bool, Callback<void(int)>) {}
void Tip::ConfirmBuy(CurrencyType, const std::string&, Callback<void(int)>, Callback<>) {}
void Tip::ConfirmBuyForSkinCoin(Ref<SkinShopData>, Callback<void(int)>, const std::string&) {}
void Tip::CommonWatchADTip(const Payload&) {}
void Tip::CommonItemTip(std::vector<Ref<ItemData>>, Callback<>, Callback<>, bool, int) {}
void Tip::CommonCurrencyTip(OrderedMap<CurrencyType, int>, Callback<>, Callback<>, bool, int) {}
void Tip::CommonJPTip(int, int, Callback<>, Callback<>) {}
void Tip::CommonDiamondTip(int, Callback<>, Callback<>) {}
void Tip::CommonGoldTip(int, Callback<>) {}
void Tip::CommonStrengthTip(int, Callback<>) {}
void Tip::CommonTip(CurrencyType, int) {}
void Tip::ItemNotEnough(CurrencyType, int) {}
void Tip::ItemNotEnough(int, int) {}
void Tip::CommonRealDiamondTip(int, Callback<>, Callback<>) {}
void Tip::OpenDirectionGiftView(CurrencyType) {}
void Tip::jumpToDirectionGift() {}
bool Tip::CanOpenActivityGift() { return {}; }
void Tip::SkipActivityGift() {}
void Tip::BattleSkipActivityGift() {}
void Tip::WareHouseSkipHandle() {}
bool Tip::SkipGiftInDuplicate() { return {}; }
void Tip::SetCountValue(const std::string&, const std::string&) {}
void Tip::CommonWareHouseFullTip(Callback<>) {}
bool Tip::GetWareHouseOverGuide(WarehouseOverGuideType) { return {}; }
void Tip::SetWareHouseOverGuide(WarehouseOverGuideType) {}
bool Tip::WeakGuide() { return {}; }
void Tip::GuideHandle() {}
void Tip::OverTakeWareHouseCountAdd() {}
bool Tip::isCanUpWarehouse(Ref<BuildingModel>&) { return {}; }
void Tip::SkipAndOpenWareHouse(Ref<BuildingModel>) {}
Ref<BuildUpdate_data> Tip::GetNextUpdateDate(Ref<BuildUpdate_data>) { return {}; }
int Tip::NeedConsumeDiamond(Ref<BuildUpdate_data>) { return {}; }
void Tip::popupGiftOrBuildUp(const std::string&, Ref<BuildingModel>) {}
void Tip::popupGiftOrRepair(const std::string&, Ref<BuildingModel>) {}
void Tip::OpenWareHouseExceedView() {}
void DropHelper::Drop(const DropSetting&, Callback<>) {}
Task<> DropHelper::Drop(DropSetting) { co_return; }
void DropHelper::DropSync(const DropSetting&) {}
Task<> DropHelper::DropVi(int, Callback<>) { co_return; }
void BuyCommonMng::ShowBuyCommonItemUI(const BuyCommonItemViewData&, int) {}
void BuyCommonMng::ShowBuyCommonUI(const BuyCommonViewData&, Callback<void(Ref<BuyCommonView>)>) {}
void BuyCommonMng::ShowBuyNumCommonUI(const BuyNumCommonViewData&) {}
bool BuyCommonMng::IsSilencedToday() { return {}; }
void BuyCommonMng::SetSilencedToday(bool) {}
void OpenChestBoxExtension::OpenChestBoxView(Vec2, std::vector<AssetsEntry>, ChestCallback) {}
void OpenChestBoxExtension::OpenChestBoxView(Vec2, std::vector<AssetsEntry>,
                                             std::vector<AssetsEntry>, ChestCallback) {}
void OpenChestBoxExtension::OpenChestBoxViewNoQue(Vec2, std::vector<AssetsEntry>, ChestCallback,
                                                  Callback<>) {}
void TipControlExtension::Tip(Handle<Node>, TipDirection, const std::string&, const AssetsEntry&,
                              TipTrigger, Callback<>, Callback<>) {}
void TipControlExtension::TipItems(Handle<Node>, TipDirection, const AssetsEntry&, TipTrigger,
                                   Callback<>, TipBg) {}
bool TipControlExtension::TipTitleDesc(const AssetsEntry&, std::string&, std::string&) {
  return {};
}
void TipControlExtension::TipSkipItems(Handle<Node>, TipDirection, const AssetsEntry&, TipTrigger,
                                       Callback<>, Callback<>) {}
void TipControlExtension::TipBox(Handle<Node>, TipDirection, const std::string&,
                                 std::vector<DisplayAssetsEntry>, TipTrigger, Callback<>,
                                 Callback<>) {}
void TipControlExtension::TipBox(Handle<Node>, TipDirection, const std::string&,
                                 const std::vector<AssetsEntry>&, TipTrigger, Callback<>,
                                 Callback<>, TipBg) {}
void TipControlExtension::TipBox(Handle<Node>, TipDirection, const AssetsEntry&) {}
void TipControlExtension::TipBox2(Handle<Node>, TipDirection, const std::string&,
                                  const std::vector<AssetsEntry>&, TipTrigger, Callback<>,
                                  Callback<>, TipBg) {}
void TipControlExtension::TipBox3(Handle<Node>, TipDirection, const std::string&,
                                  std::vector<DisplayAssetsEntry>, Callback<>, Callback<>, TipBg,
                                  TipTrigger) {}
void TipControlExtension::TipTitleAndDesc(Handle<Node>, TipDirection, const std::string&,
                                          const std::string&, TipTrigger, int) {}
void TipControlExtension::TipTitleAndContent(Handle<Node>, TipDirection, const std::string&,
                                             const std::string&, TipTrigger, int) {}
void TipControlExtension::TipUpgrade(Handle<Node>, TipDirection, const std::string&,
                                     const std::string&, TipTrigger, int) {}
void TipControlExtension::JouneryPhotosCardPackageTip(Handle<Node>, int, TipDirection, TipTrigger) {
}
void TipControlExtension::RemoveTipListen(Handle<Node>) {}
void TipControlExtension::RemoveTip(Handle<Node>) {}
void TipControlExtension::CloseTip() {}
void TipQueue::Clear() {}

}  // namespace thornvale
