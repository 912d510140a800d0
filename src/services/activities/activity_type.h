#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

// The kinds of time-limited activity, as the server numbers them.
ENGINE_ENUM(ActivityType, Unknow = -1, QuenloLibrary = 1, Duplicate = 2, Rebate1 = 4, Rebate2 = 5,
            Rebate3 = 6, BoatChampion = 7, ShipChampion = 8, AnglingChampion = 9, LuckyWheel = 10,
            HarvestDay = 11, ProduceDay = 12, IntegralActivity = 13, ElfTemple = 14,
            CurrencyToScore = 15, THREE_GIFT = 16, SIX_GIFT = 17, HomeLike = 18, Scraps = 21,
            Holiday = 22, Christmas = 23, TurnTable = 24, IslandMaster = 25, BattlePass = 26,
            PhysicalStrengthBattle = 27, SeafoodDay = 29, LuckyDay = 32, ElfGuardian = 33,
            AdorablePetSanctuary = 34, ElvesFeed = 35, LotteryTicket = 36, JouneryPhotosCard = 37,
            JouneryPhotosShop = 38, GlobalGiftGrid = 39, ElfGift = 40, HeroPhotoShop = 41,
            TurnTable42 = 42, GiftGrid_Turntable = 42, FestivalActivity = 44, ThreeAndOneGift = 45,
            CopyBp = 46, FiShingReward = 47, LuckyOar = 48, Overlay = 49,
            PhysicalStrengthBattle_2 = 50, PhysicalStrengthBattle_3 = 51, LuckyDay_2 = 52,
            LuckyDay_3 = 53, Buy2or3DiscountsGift = 54, GiftGrid_IceBreak = 55,
            GoldExclusiveGift = 56, DezaActivity = 57, DartActivity = 58, FaneActivity = 59,
            LimitTimePowerActivity = 60, ValentineDay = 100, EasterDay = 101);

// The phase of an activity. None is that of an activity whose phase has not been decided yet;
// Starting means running; Showing, ended but still shown; DelayShow, in the window that offers the
// delayed run; Delaying, in that run; Close, not started yet or over.
enum class ActivityState { None = 0, Starting = 1, Showing, DelayShow, Delaying, Close };

// The kinds of activity that a player registers for, and their phases.
ENGINE_ENUM(RegistActivityType, AccountTask = 2);
enum class RegistActivityState { Starting = 1, Close = 2 };

}  // namespace thornvale
