#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

// The kinds of main task, the `TaskType` column of MainTask_Data. Each has its handler, named
// after it with "Handler" added; None and Dialog have none. A feature may keep the number and name
// of its own kind in its folder, where it adds the kind.
ENGINE_ENUM(TaskType, None = 0, Planting = 1, GetItem = 2, ExploreStart = 3, ExploreCompleted = 4,
            BossCompleted = 5, UnlockTileMap = 6, ElvesUpgrade = 7, ProcessedGoods = 8, Feed = 9,
            BuildBuilding = 10, Order = 11, Ruin = 12, PutoutFire = 13, BuildRoad = 14,
            UnlockBuild = 15, Population = 16, IslandFinished = 17, FindBuilding = 18,
            CollectType = 19, FeedOrder = 20, SatisfactionLevel = 21, BuildingUpgrade = 22,
            LinkBuildingRuin = 23, ShipOrder = 24, AskForTask = 25, InstanceFinished = 26,
            MergeGameTask = 27, BalloonFinished = 29, EnterInstance = 30, Achievement = 31,
            BeachItemTap = 32, CurrencyAdd = 33, CurrencyRemove = 34, ItemRemove = 35, Elves = 36,
            QuenloLibrary = 37, HeroUpgradeCount = 38, HeroUpgradeTarget = 39,
            HeroStarUpgradeCount = 40, HeroStarUpgradeTarget = 41, ChangedName = 42,
            CreateItem = 43, BuildLevelUpTo = 44, BuildingPackage = 45, BuildingCollectRope = 47,
            GetBuild = 48, ClickBuilding = 49, VisitOther = 50, VisitLike = 51, VisitComment = 52,
            WatchAD = 53, SignAD = 54, OpenFrame = 55, SiKuLaTask = 56, MarketWilling = 57,
            ScrapsCollectType = 60, BuildGiftType = 61, EnteryActivity = 110,
            ActivityTimeLimit = 111, ActivityFishType = 122, ActivityFishCount = 121,
            ActivityFishByOne = 123, ActivityQuenLibraryScore = 131,
            ActivityQuenLibraryRanking = 132, HolidayPutBuilding = 133, OpenRankUI = 155,
            OpenUIFinishTask = 156, ClickTaskIcon = 998, Dialog = 999);

// The kinds whose finish the client asks for itself; the server finishes all others.
bool IsFinishedByClient(TaskType type);

// What a server task record says has happened to its task.
ENGINE_ENUM(TaskNotice, NoAssetsDelete = -2, Delete = -1, Update = 0, Add = 1, Replace = 2);

// A task that is only a story dialog, or one with counted targets.
ENGINE_ENUM(TaskSort, DialogTask = 1, TargetTask = 2);

ENGINE_ENUM(MainTaskStatus, UnWip = 0, Wip = 1, Completed = 2);

// The keys of the hints that a go-to leaves for the view it opens.
ENGINE_ENUM(MainTaskGuideParam, None = 0, BuildingStore = 1, Farm = 2, Plant = 3,
            BuildingUpgrade = 4, Achievement = 5);

// The targets of OpenFrame tasks: opening the view of that name counts one.
ENGINE_ENUM(TaskUIView, SubscriptionMonthCardView = 111000001, RoleListView = 111000002,
            AccountRenameView = 111000003, AccountInfoView = 111000004);

}  // namespace thornvale
