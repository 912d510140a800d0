/*
 * Keeps a talk bubble at an avatar's attach point: SetData stores the avatar, places the bubble at
 * once and sets its localized text, and Update places it again.
 */
#include "guide/talk_bg_script.h"

#include "characters/mc_avatar.h"
#include "core/game.h"
#include "engine/widgets/text.h"
#include "ui/view_tools.h"

namespace thornvale {

void TalkBgScript::SetData(float, Handle<McAvatar> avatar, const std::string& point,
                           const std::string& talkcontent) {
  mcavatar = std::move(avatar);
  bindpos = point;
  Follow();
  FindText();
  if (talkText) talkText->SetText(Game::Localize(talkcontent));
}

void TalkBgScript::Update() { Follow(); }

void TalkBgScript::FindText() {
  if (!talkText) talkText = GetNode()->GetInChildren<Text>(Include::Inactive);
}

// Without an avatar the bubble stays where it was.
void TalkBgScript::Follow() {
  if (!mcavatar) return;
  GetNode()->SetLocalPosition(ViewTools::WorldToUI(mcavatar->getAttachPointPosition(bindpos)));
}

}  // namespace thornvale
