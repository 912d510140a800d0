#pragma once

#include <string>
#include <vector>

#include "ui/common/tips/tip_data.h"

namespace engine {
class Node;
}

// Gives a node of the interface a hover tip, in place of the one that it had. One tip shows at a
// time.
namespace thornvale::TipControlExtension {

// The contents of a box, or else the name and description of the asset.
void Tip(Handle<Node> node, TipDirection direction, const std::string& titleKey,
         const AssetsEntry& asset, TipTrigger trigger = TipTrigger::Click,
         Callback<> closeCallBack = {}, Callback<> showCallBack = {});
// The asset's name and description.
void TipItems(Handle<Node> node, TipDirection direction, const AssetsEntry& asset,
              TipTrigger trigger = TipTrigger::Click, Callback<> showCallBack = {},
              TipBg bg = TipBg::TipBg1);
// The keys of those; false for a kind that has none.
bool TipTitleDesc(const AssetsEntry& asset, std::string& titleKey, std::string& contentKey);
// With a button that leads to where the asset is got.
void TipSkipItems(Handle<Node> node, TipDirection direction, const AssetsEntry& asset,
                  TipTrigger trigger = TipTrigger::Click, Callback<> clickCallBack = {},
                  Callback<> showCallBack = {});

// A grid of assets. TipBox2 and TipBox3 use the plainer cell.
void TipBox(Handle<Node> node, TipDirection direction, const std::string& titleKey,
            std::vector<DisplayAssetsEntry> assets, TipTrigger trigger = TipTrigger::Click,
            Callback<> closeCallBack = {}, Callback<> showCallBack = {});
void TipBox(Handle<Node> node, TipDirection direction, const std::string& titleKey,
            const std::vector<AssetsEntry>& assets, TipTrigger trigger = TipTrigger::Click,
            Callback<> closeCallBack = {}, Callback<> showCallBack = {}, TipBg bg = TipBg::TipBg1);
// What the box holds, while it is pressed.
void TipBox(Handle<Node> node, TipDirection direction, const AssetsEntry& box);
void TipBox2(Handle<Node> node, TipDirection direction, const std::string& titleKey,
             const std::vector<AssetsEntry>& assets, TipTrigger trigger = TipTrigger::Click,
             Callback<> closeCallBack = {}, Callback<> showCallBack = {}, TipBg bg = TipBg::TipBg1);
void TipBox3(Handle<Node> node, TipDirection direction, const std::string& titleKey,
             std::vector<DisplayAssetsEntry> assets, Callback<> closeCallBack = {},
             Callback<> showCallBack = {}, TipBg bg = TipBg::TipBg1,
             TipTrigger trigger = TipTrigger::Click);

// From text keys, and from ready texts.
void TipTitleAndDesc(Handle<Node> node, TipDirection direction, const std::string& titleKey,
                     const std::string& descKey, TipTrigger trigger = TipTrigger::Click,
                     int offset = 0);
void TipTitleAndContent(Handle<Node> node, TipDirection direction, const std::string& title,
                        const std::string& content, TipTrigger trigger = TipTrigger::Click,
                        int offset = 0);
// `content` is "icon|label|from|to".
void TipUpgrade(Handle<Node> node, TipDirection direction, const std::string& title,
                const std::string& content, TipTrigger trigger = TipTrigger::Click, int offset = 0);
void JouneryPhotosCardPackageTip(Handle<Node> node, int cardPackId, TipDirection direction,
                                 TipTrigger trigger = TipTrigger::Click);

// RemoveTip also closes the tip that is showing.
void RemoveTipListen(Handle<Node> node);
void RemoveTip(Handle<Node> node);
void CloseTip();

}  // namespace thornvale::TipControlExtension
