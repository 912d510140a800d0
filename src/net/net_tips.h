#pragma once

#include <string>

// What the player is told when the connection, the login or the client's version is at fault.
namespace thornvale::NetTips {

std::string Text(const std::string& key);
void RestartGame();
// `label` only names the occasion.
void OfferRestart(const std::string& label, const std::string& text, bool canAutoClose = false);
void ShowVersionRefused();
// Hides the notice shown so, unless it was shown to stay.
void HideNotice();

}  // namespace thornvale::NetTips
