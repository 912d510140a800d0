#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class McAvatar;

// A talk bubble on the interface that stays over a point of the character who speaks. Whoever makes
// the bubble decides how long it lives.
class TalkBgScript : public Component {
 public:
  void Fields(auto& visit) { visit("talkText", talkText); }

  // The show time is the maker's; the text is the localized text of the key.
  void SetData(float showTime, Handle<McAvatar> avatar, const std::string& bindpos,
               const std::string& talkcontent);

  Handle<McAvatar> mcavatar;
  std::string bindpos;
  Handle<Text> talkText;

 protected:
  void Start() override { FindText(); }

 private:
  void Update() override;
  void FindText();
  void Follow();
};

}  // namespace thornvale
