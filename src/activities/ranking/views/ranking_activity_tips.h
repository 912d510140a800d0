#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "services/activities/activity_type.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The tooltip that says when a ranking day's buff applies, and the parsing of a day's buff
// timetable ("10:00-12:30#1_5_60;...": a daily window in the server's hours, then the buff's
// type, id and duration).
class RankingActivityBuffTips : public BasePopup {
 public:
  struct BuffInfo {
    // The window in the player's hours.
    std::string effectiveTime;
    int buffType = 0;
    int buffId = 0;
    int buffDuration = 0;
    int unlockLevel = 0;

    static BuffInfo Create(const std::string& text);
    static int Clamp24(int hour);
  };

  // The entries of each buff id, in order of the id's first appearance.
  using BuffInfos = OrderedMap<int, std::vector<BuffInfo>>;
  static BuffInfos CreateInfos(const std::string& text);

  struct OpenParams {
    std::vector<BuffInfo> BuffList;
    // Where the tooltip's left edge and height go, in units of the interface's canvas.
    Vec2 Position{0};
  };

  void UpdateView(const std::vector<BuffInfo>& list);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<Node> _tipsRoot, _itemRoot;
};

// The rules of a ranking day: pictures with captions from its Champion_Data row.
class RankingActivityDescTips : public BasePopup {
 public:
  void UpdateView(ActivityType type);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<Node> _descRoot;
};

}  // namespace thornvale
