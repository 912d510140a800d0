#pragma once

#include "core/prelude.h"
#include "engine/base/named_enum.h"

namespace thornvale {

// Keys of the stored records. A tag is stored by its name, so renaming one loses what players
// saved. A feature keeps a tag that only it uses in its own folder, by its name; 66 is such a tag.
ENGINE_ENUM(StorageTag, FarmStoreRedTag, MainTask, FarmFire, HeadIconId, HeadFrameId, AutoLoginInfo,
            Plantview2_UnlockItem, Farm_CropsUnlockItem, OldVersionStatus, SoundBGMValue,
            SoundEffectValue, SoundSpeakValue, SoundBGMMute, SoundEffectMute, SoundSpeakMute,
            BossChallengeIds, VisitOtherUserData, IPraisedDataDic, ShipOrderCompletedCount,
            FckFaceGift, RecordElfPos, RecordCamreaPos, ShipRank, FishRedTag, IceGiftNewRedShowDay,
            IceGiftNewShowTime, IsPhysicalPowerPopup, IsShowShipUIFlag, OrderBoatNum, EasterOpenDay,
            OperatingGiftOpenDay, isOpenEditor, DirectionGiftTiggerNum, DirectionGiftTiggerCD,
            DirectionGiftTiggerCDGift, ElvesMutual, ElvesBeggingDatas, ShipOrderTicketGuide,
            FactoryAddFieldGuide, BuildingSkin, SKINABJUMPNUM, GOLDENBRICKJUMPNUM, BUILDUPABJUMP,
            NoticeLocalData, OrderVIPJumpMonthCardFlag, OrderVIPFinishGoldTaskFlag,
            OrderVIPDeleteTaskFlag, OrderVIPTimes, OrderVIPDeleteTimes, ShipChampionRecordLoginTime,
            BoatChampionRecordLoginTime, TimeLimitDuplicate_FirstOpenPerDay, StoryOverView,
            UserAgreement, NewPresentView, NewPresentGiftCoolDown, NewPresentSaveGift, RepairCid,
            ExpendDiscountStorageTag, ActivityCalendar, BattlePassView_FirstOpenPay,
            ScrapsBattlePassView_FirstOpenPay, RebateView_FirstOpenTip, RankingActivityOldData,
            TimelimitActivityOldScore, TimelimitActivityTipsRecord, WarehouseOver = 67,
            LotteryTicketView_FirstOpenTip, LotteryTicketView_PayGift, WareHouseGiftTime,
            BlindBoxCoolDown, ShowADNum_Day, ShowADNum_Hour, SkipNum,
            FishingView_paoGanBtn_FistSkip, InstanceGiftParams, JouneryPhotoOldNum,
            TreasureGiftDict, FirstUseViGoods, Fungus, ScrapsViewTips, MarketViewTips,
            NoticePermission, WareHouseGiftTimeTag, WHJinYaoShowNoBuyNum, WHJinZhuanShowNoBuyNum,
            GoldPropsGiftBuyTime, AddMultiple, AddMultipleShowTip, GoldPropsGiftBuyNum);

}  // namespace thornvale
