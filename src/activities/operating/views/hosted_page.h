#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Image;
}

namespace thornvale {

class BaseUIView;

// The pages of the hub and of the collections are views of their own, drawn for the whole screen.
// This puts an opened page under `place`, `offsetX` to the side, and shrinks `place` so that the
// page's panel, the child `panelName`, fits inside `room`.
void PlaceHostedPage(const Handle<Node>& page, const Handle<Node>& place, const Handle<Node>& room,
                     float offsetX = 0, std::string_view panelName = "Panel");

// What a page shows of its own frame when it stands alone, and hides while a host shows it: the
// wood of its panel, which would stand as a second frame inside the host's, the block beside it,
// which would take the taps on the host's tabs, and its close button, for which the host's stands:
// alone it would close the page and leave the host's frame empty.
//
// A page that hosts pages in turn is not shrunk into its host's room, or its own page would be
// shrunk twice: its panel is laid out over the room instead, and its page is fitted once, into
// what is left of the room beside the rest of the panel.
class HostedPageFrame {
 public:
  // Places the opened `page` in `host` as PlaceHostedPage does and hides its frame. The host, an
  // ITabView, answers the page's back key, which so closes the host with its page. False, and
  // nothing placed, when the page is not open, as when it closed itself at once.
  bool Show(BaseUIView& host, const Ref<BaseUIView>& page, const Handle<Node>& place,
            const Handle<Node>& room, float offsetX = 0, std::string_view panelName = "Panel");
  // Gives back what an earlier page hid first.
  void Hide(const Handle<Node>& page, std::string_view panelName = "Panel");
  void Restore();

 private:
  void HideNode(const Handle<Node>& node);
  void SpreadOver(const Handle<Node>& page, const Handle<Node>& room, std::string_view panelName);
  void Refit();

  std::vector<Handle<Node>> _hidden;
  Handle<Image> _wood;
  // The page shown, where, and what it is fitted into.
  Handle<Node> _page;
  Handle<Node> _place;
  Handle<Node> _room;
  std::string _panelName;
  // The panel of a page that hosts pages, laid out over the room, and its own size and place.
  Handle<Node> _spread;
  Vec2 _spreadSize{};
  Vec2 _spreadAt{};
};

// A view that shows pages in itself through a HostedPageFrame.
class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual HostedPageFrame& Pages() = 0;
};

// Points the guide's big arrow at the newbie calendar's claimable day once the host asks for it:
// `type` 1 to 3 names the day's place; any other value points nowhere.
void PointAtSignDay(int type);

}  // namespace thornvale
