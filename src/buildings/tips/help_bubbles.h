#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/base_item.h"

// What fills the bubbles of elves and of airport help.
namespace protos {
struct Elves;
}

namespace engine {
class Image;
}

namespace thornvale {

class AirportBubbleData;

// A help request on another player's building: the item and count it wants. A tap opens the
// request until it is done; two seconds after that it goes.
class RedNode_AirportMutualNubble : public baseObject {
 public:
  static constexpr float kDeleteSeconds = 2;

  void SetData(const std::string& sid);
  // The server took the help.
  void completeCallBack();
  // Destroys the whole bubble.
  void Remove();

  Ref<AirportBubbleData> bubbleData;

 private:
  void Find();
  void OnTap();

  Handle<Button> bubbleBtn;
  Handle<Text> needNumText;
  Handle<Image> itemImage;
  Handle<Node> completeImage;
  bool _isComplete = false;
};

// The rewards for help given, over the airport: a tap opens the first.
class RedNode_AirportMutualReward : public baseObject {
 public:
  void SetData(int rewardnum);

 private:
  static void ReceiveFirst();

  Handle<Button> reciveBtn;
  Handle<Text> reciveNumText;
};

// The portrait of the elf that a building stands for; a tap opens the hero blind boxes.
class RedNode_ElvesBuilding : public baseObject {
 public:
  void SetData(int characterid);
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _characterid = 0;
};

// An elf's request for help at a factory: a hint that, tapped, shows the elf's words and three
// seconds later completes the request, whose reward flies from the words.
class RedNode_ElvesMutual : public baseObject {
 public:
  static constexpr float kCompleteSeconds = 3;

  void SetData(const std::string& sid);
  // Tapped, it says the elf's words.
  bool ShowsWords() const { return ContentObj && ContentObj->ActiveSelf(); }

 private:
  void Find();
  void OnHint();
  void Complete();

  Handle<Node> HintObj;
  Handle<Node> ContentObj;
  Handle<Button> HintBtn;
  Handle<Text> ContentTxt;
  Handle<Node> TipBgRect;
  Handle<Node> ImgRect;
  std::string _sid;
  Vec3 _contentPosition{0};
};

// Over a visiting elf at the pier: the item it wants with the held and needed counts, ticked when
// enough is held, or else how it feels. A tap opens the elf's order.
class Red_ElvesFeed : public baseObject {
 public:
  void Init();
  void SetData(const Ref<protos::Elves>& elves);
  void SetEmotionData(int emotion);
  // Whether its wish is up.
  bool CheckEnable() const;
  void RefreshUI();
  void OnThisClick();

 protected:
  void OnDestroy() override;

 private:
  void OnItemsChanged(const EventObject& event);

  Handle<Image> _icon;
  Handle<Text> _itemTxt;
  Handle<Node> _enoughIcon;
  Handle<Button> _tipBtn;
  int ownnum = 0;
  Ref<protos::Elves> _elves;
  Handle<Node> FeedParent;
  Handle<Node> EmotionParent;
  Handle<Node> Emotions;
  bool isEnough = false;
};

}  // namespace thornvale
