#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
}

namespace thornvale {

class BuildingEvent;
namespace RedUtil {
struct BubbleTemplate;
}

// The leaf of the red-dot tree that a bubble follows, and its building.
struct RedTipBinding {
  std::string redType;
  int cid = 0;
  std::string sid;
  Handle<BuildingEvent> building;
  // What the feature draws on the bubble from its building; null where the bubble draws itself.
  void (*face)(const Handle<Node>& bubble, const Handle<Node>& building, int count) = nullptr;
  // The template of a bubble that its feature keeps; null for the bubbles of the buildings.
  const char* bubble = nullptr;
};

// Owns the bubbles over one building, and keeps them there as the camera moves: a main one, side
// bubbles by key, and one for mutual help. building_red_tips.h chooses the bindings.
class FarmBuildingRedTip : public Component {
 public:
  // The plain bubble, shown while its count is above 0.
  void Init(const RedTipBinding& binding);
  // Production buildings.
  void InitFactoryItem(const RedTipBinding& binding);
  void InitTipLock(const RedTipBinding& binding);
  void InitFactoryUPLev(const RedTipBinding& binding);
  void InitElvesMutualRedNode(const RedTipBinding& binding);
  void InitCowItem(const RedTipBinding& binding);
  void InitWareHouse(const RedTipBinding& binding);
  // Buildings that trade.
  void InitOrderTip(const RedTipBinding& binding);
  void InitLightHouse(const RedTipBinding& binding);
  void InitMarketRedNode(const RedTipBinding& binding);
  void InitAirportMutualRedNode(const RedTipBinding& binding);
  void InitAirportMutualRewardRedNode(const RedTipBinding& binding);
  void InitAirportMutualRemainNum(const RedTipBinding& binding);
  void InitPeopleHouseItem(const RedTipBinding& binding);
  // Buildings that open a feature of the island.
  void InitAchievement(const RedTipBinding& binding);
  void InitBaseBuiling(const RedTipBinding& binding);
  void InitMergegame(const RedTipBinding& binding);
  void InitBallonDuplicate(const RedTipBinding& binding);
  void InitElvesInstanceRedNode(const RedTipBinding& binding);
  void InitNpcTipRedNode(const RedTipBinding& binding);
  void InitInstanceDelete(const RedTipBinding& binding);
  void TransmitScene(const RedTipBinding& binding);
  // Buildings of activities and festivals.
  void InitActivityCenterRedNode(const RedTipBinding& binding);
  // The activity centre's bubble, which its feature draws at each showing: its tap, and whether it
  // shows.
  void InitFeatureDrawnRedNode(const RedTipBinding& binding);
  void InitTreasureGiftPotRedNode(const RedTipBinding& binding);
  void InitFeatureBubbleRedNode(const RedTipBinding& binding);
  void HolidayBudingRed(const RedTipBinding& binding);
  void InitChristmasInstanceRedNode(const RedTipBinding& binding);
  void InitValentineInstanceRedNode(const RedTipBinding& binding);
  void InitMaillInstanceRedNode(const RedTipBinding& binding);
  void InitMagicPotRedNode(const RedTipBinding& binding);
  void InitLuckyOarRedNode(const RedTipBinding& binding);
  void InitGathererCamp(const RedTipBinding& binding);

  void DisplayRedTip(bool show);
  void AddOffset(const Handle<Node>& bubble, float x, float y, float z);
  // Releases the bubbles and ends the latest binding.
  void Dispose();
  const std::string& GetRedType() const { return redType; }
  // The front art of a factory, and of a pasture, by its work and its card slots.
  void workSpine(const Handle<Node>& building, bool working);
  void plantWorkSpine(const Handle<Node>& building, bool working);
  // Fits the main bubble's background to that many items.
  void SetBackGroundWidth(int count, float itemWidth);
  // Takes the help request off the mutual-help bubble, and hides it.
  void RemoveAirportMutualRedNode();
  // The idle figure's height, over which the mutual-help bubble floats when it finds no head.
  void GetBuildIdleHeight();
  // Where the goods that the main bubble lists are drawn, in world units; none while it lists
  // none. A line said at the building stands above them.
  std::optional<Rect> GoodsShown() const;

  // The item row's scale at the two ends of the camera's range, and its overlap at the far end.
  Vec2 cameraSizeRange{2.5f, 25};
  Vec2 cameraScaleRange{1, 0.8f};
  float minCellSpacing = 5;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // What the main bubble stands over.
  enum class Anchor { Building, MergePoint, PointNode, Bone };
  using OnCount = void (FarmBuildingRedTip::*)(const RedTipBinding& binding, int count);

  void Bind(const RedTipBinding& binding, OnCount onCount);
  // Fills an empty slot; says whether it was empty.
  bool Create(Handle<Node>& slot, const RedUtil::BubbleTemplate& bubble);
  void Release(Handle<Node>& slot);
  void ReleaseSideBubbles();
  void ReleaseItems();
  void ReleaseAll();
  void GetSpriteHeight();

  void LateUpdate() override;
  Handle<Camera> MainCamera();
  Vec3 OffsetOf(const Handle<Node>& bubble) const;
  Vec3 Project(Vec3 worldPoint);
  Vec3 Lift(float height, const Handle<Node>& bubble);
  void PlaceOverBuilding();
  bool PlaceAtBody();
  bool FigureIsTurned() const;
  void PlaceMutualBubble();
  void StandAboveTheGoods(const Handle<Node>& bubble);
  void PlaceBubbles();
  // Speech on the map is drawn under the bubbles, so those that it meets step back while it
  // lasts, at the speaker's building or at any other, save an elf's words for help, which are
  // speech too, and the bubbles that wait for the player's tap.
  void GiveWayToSpeech();
  bool ListsGoods() const;
  bool WaitsForATap(const Handle<Node>& bubble) const;
  std::vector<Handle<Node>> Bubbles() const;
  static bool MeetsSpeech(const Handle<Node>& bubble, const std::vector<Rect>& speech);
  bool StillTakesTaps(const Handle<Node>& bubble, bool back);
  void LayOutItemRow();

  void SubscribeEvent();
  void OnCardSlotChanged();
  Handle<Node> EmptyCollectBubble(int count);
  Handle<Node> AddItem(const RedUtil::BubbleTemplate& item);
  void ShowPlainTip(const RedTipBinding& binding, int count);
  void ShowFactoryItems(const RedTipBinding& binding, int count);
  void ShowFactoryArt(bool working);
  bool HasCardInSlot() const;
  void ShowTipLock(const RedTipBinding& binding, int count);
  void ShowElvesHelp(const RedTipBinding& binding, int count);
  void ShowCowItems(const RedTipBinding& binding, int count);
  void ShowWareHouse(const RedTipBinding& binding, int count);
  void ShowOrders(const RedTipBinding& binding, int count);
  void OnOrdersClicked();
  // In this guide, bubbles open nothing.
  static bool ChestGuideRuns();
  void ShowLightHouse(const RedTipBinding& binding, int count);
  void ShowMarket(const RedTipBinding& binding, int count);
  void ShowAirportHelp(const RedTipBinding& binding, int count);
  void ShowAirportRewards(const RedTipBinding& binding, int count);
  void ShowAirportHelpLeft(const RedTipBinding& binding, int count);
  void ShowPeopleHouse(const RedTipBinding& binding, int count);
  void ShowAchievement(const RedTipBinding& binding, int count);
  void ShowBaseBuilding(const RedTipBinding& binding, int count);
  void ShowMergeGame(const RedTipBinding& binding, int count);
  void ShowBallonDuplicate(const RedTipBinding& binding, int count);
  void ShowElvesBuilding(const RedTipBinding& binding, int count);
  void ShowNpcTip(const RedTipBinding& binding, int count);
  void ShowInstanceDelete(const RedTipBinding& binding, int count);
  void EndCountdown();
  void ShowTransmitScene(const RedTipBinding& binding, int count);
  void ShowActivityCenter(const RedTipBinding& binding, int count);
  void ShowFeatureDrawn(const RedTipBinding& binding, int count);
  void ShowTreasureGiftPot(const RedTipBinding& binding, int count);
  void ShowFeatureBubble(const RedTipBinding& binding, int count);
  void ShowHoliday(const RedTipBinding& binding, int count);
  void ShowChristmas(const RedTipBinding& binding, int count);
  void ShowValentine(const RedTipBinding& binding, int count);
  void ShowMaill(const RedTipBinding& binding, int count);
  void ShowMagicPot(const RedTipBinding& binding, int count);
  void ShowLuckyOar(const RedTipBinding& binding, int count);
  void ShowGathererCamp(const RedTipBinding& binding, int count);

  // Of the latest binding.
  std::string redType;
  int cid = 0;
  std::string sid;

  Handle<Node> redTipNode;
  OrderedMap<std::string, Handle<Node>> redTipLockNode;
  Handle<Node> redMutualObj;
  std::vector<Handle<Node>> _factoryItems;
  bool _gaveWay = false;
  // When each bubble now stepped back for words began to.
  std::unordered_map<Handle<Node>, double> _steppedBackAt;
  std::unordered_map<Handle<Node>, Vec3> _offset;

  Anchor _anchor = Anchor::Building;
  float spriteHeight = 0;
  float buildIdleHeight = 0;
  Vec3 _mergeRedPos{0};
  Handle<Node> redTipPosObj;
  Handle<Node> _lockTip;
  Handle<Node> BuildF;
  Handle<Node> BuildIdleF;
  Handle<Node> BuildG;
  Handle<Camera> _mainCamera;

  int timerid = 0;
  int _curRedNodeNumber = 0;
  bool isSubEvent = false;
};

}  // namespace thornvale
