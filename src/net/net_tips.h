#pragma once

#include <string>

#include "core/prelude.h"

// What the player is told when the connection, the login or the client's version is at fault.
namespace thornvale::NetTips {

std::string Text(const std::string& key);
void RestartGame();
// `label` only names the occasion.
void OfferRestart(const std::string& label, const std::string& text, bool canAutoClose = false);
void ShowVersionRefused();
// Hides the notice shown so, unless it was shown to stay.
void HideNotice();

// The launch's own notice, on which these are told: it can show before any view has loaded or any
// service is up, so the launch hands it over from its register.cpp, before the game starts.
struct Notice {
  using Show = void (*)(const std::string& key, bool canAutoClose, const std::string& describe,
                        Callback<> onButton);
  Show show;
  Show showVersion;  // In its look for a client whose version the server refused.
  void (*hide)();
  void (*toStore)();  // Where the button of a refused version leads: the game's page in the store.
};
void SetNotice(Notice notice);

}  // namespace thornvale::NetTips
