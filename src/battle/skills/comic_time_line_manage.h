#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class Timeline;
}

namespace thornvale {

struct Comic_TimeLine_C;

// "x,y,z" of a comic row as plain decimals, in every locale; an empty text keeps the fallback.
Vec3 ComicVector(const std::string& text, Vec3 fallback);

// Plays a boss's opening comic page by page, each page a timeline under Prefab/Timeline/. A tap
// jumps to the page's next moment, or opens the next page once the page has played; when the
// last page has played, CC_Comic_PLAY_FINISH says the comic is over.
class ComicTimeLineManage : public baseObject {
 public:
  void StartComicTimeLine(int groupId);
  void setGroupId(int value) { group_id = value; }
  // Takes the director of the page just made.
  void GetPlayerControler();
  void PlayComic();
  void handleEvent(const EventObject& event) override;
  // Hides every page that was shown.
  void DestroyComicTimeLine();
  void ComicPlayFinish() {}
  // A page has played and the next waits for a tap.
  bool WaitsForTap() const;

 private:
  void Update() override;
  void CreatePage(int page);
  int LastPage() const;
  bool PageHasPlayed() const;
  void JumpToNextPoint();

  std::vector<Ref<Comic_TimeLine_C>> cList;
  int group_id = 1;
  int _timelineEntityID = 0;
  bool initFlag = false;
  int page_id = 0;
  float totle_time = 0;
  std::vector<Handle<Node>> glist;
  std::vector<std::string> TimePoint;
  Handle<engine::Timeline> TimeController;
  std::vector<int> _pageEntities;  // Of every page shown, to hide them all at the end.
  bool f = true;                   // The end has been announced, or nothing has started.
};

}  // namespace thornvale
