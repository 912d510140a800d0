#pragma once

#include <vector>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class ITemplateActivity;
class ITemplateActivityGroup;

// A marker of the prize panel, whose lock markers show while its group is locked.
class TemplateActivityPoint : public Component {
 public:
  void Fields(auto& visit) {
    visit("unActivityPointsRoot", unActivityPointsRoot);
    visit("groupId", groupId);
  }

  void Initialize(const Ref<ITemplateActivityGroup>& group);
  // Collects the lock markers.
  void AppendList();
  void Refresh(const Ref<ITemplateActivityGroup>& group);
  void Dispose();

  Handle<Node> unActivityPointsRoot;
  int groupId = 0;

 private:
  std::vector<Handle<Node>> _list;
  bool _isLock = false;
  int _index = 0;
};

// A prize station: the awards of one group with their prices and a star for each claimed.
class TemplateActivityAward : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("awardRoot", awardRoot);
    visit("activityStep", activityStep);
    visit("unActivityItemBg", unActivityItemBg);
    visit("activityItemBg", activityItemBg);
    visit("activityStarRoot", activityStarRoot);
    visit("groupId", groupId);
  }

  void Initialize(Ref<ITemplateActivityGroup> activityGroup, Handle<Node> baseObj,
                  Callback<void(Ref<ITemplateActivityGroup>)> clickCallBack);
  void Refresh(const Ref<ITemplateActivityGroup>& activityGroup);
  void Dispose();
  Ref<ITemplateActivityGroup> Group() const { return _templateActivityGroup; }

  Handle<Node> awardRoot, activityStep, unActivityItemBg, activityItemBg, activityStarRoot;
  int groupId = 0;

 protected:
  void Awake() override;

 private:
  void ShowAward(int slot, const TemplateActivity_Award& award, Handle<Node> baseObj);
  void ShowPrice(const std::vector<Ref<TemplateActivity_Award>>& awards);
  void OnBtnClicked();

  // The price display, found at creation.
  Handle<Node> sourceRoot;
  Handle<engine::Text> sourceTxt;
  Ref<ITemplateActivityGroup> _templateActivityGroup;
  Callback<void(Ref<ITemplateActivityGroup>)> _clickCallBack;
};

// The prize tab: the festival's stations and markers as its template lays them out, and the score
// bar.
class TemplateActivityPrizeRoot : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("pointRoot", pointRoot);
    visit("awardRoot", awardRoot);
    visit("hpValue", hpValue);
    visit("hpValueText", hpValueText);
  }

  void Initialize(int activityType, Handle<Node> baseObj);
  void Dispose();
  void handleEvent(const EventObject& event) override;

  Handle<Node> pointRoot, awardRoot;
  Handle<engine::Image> hpValue;
  Handle<engine::Text> hpValueText;

 private:
  void FindPoints();
  void FindAwards();
  void UpdateHpValue();
  void GetAward(int id, const std::vector<int>& nextEnableGroup);
  void OnGroupClickCallBack(Ref<ITemplateActivityGroup> group);

  Ref<ITemplateActivity> _templateActivity;
  Handle<Node> _baseObj;
  std::vector<Handle<TemplateActivityPoint>> _points;
  std::vector<Handle<TemplateActivityAward>> _allAwards;
};

// The gift tab: the pack's picture with tips on its items, its price and how many may be bought.
class TemplateActivityGiftRoot : public Component {
 public:
  void Fields(auto& visit) {
    visit("_bgImg", _bgImg);
    visit("_buyBtn", _buyBtn);
    visit("_buyTxt", _buyTxt);
    visit("_hintTxt", _hintTxt);
    visit("_triggerRoot", _triggerRoot);
    visit("_triggerTemplate", _triggerTemplate);
  }

  void Initialize(int activityType);
  void RefreshUIInfo();
  void Dispose();

 private:
  void OnBuyBtnClick();
  void SetTrigger();
  Handle<Node> GetTrigger();
  void ShowContent(const Handle<Node>& spot, const AssetsEntry& item) const;

  Handle<engine::Image> _bgImg;
  Handle<engine::Button> _buyBtn;
  Handle<engine::Text> _buyTxt, _hintTxt;
  Handle<Node> _triggerRoot, _triggerTemplate;
  Ref<TemplateActivity_Data> _tableData;
};

}  // namespace thornvale
