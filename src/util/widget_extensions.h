#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Node;
class RecyclingList;
class ScrollView;
class SpriteRenderer;
class Toggle;
}  // namespace engine

// Wiring, greying and fading of widgets. For labels see text_extensions.h.
namespace thornvale {

// These replace every earlier listener.
void SetOnClick(Handle<Button> button, Callback<> callback);
// With the usual click when `audioKey` is empty.
void SetOnClickWithAudio(Handle<Button> button, Callback<> callback, std::string audioKey = {});
void SetOnValueChange(Handle<Toggle> toggle, Callback<void(bool)> callback);

// Switching any of these looks off gives the default one, whatever the widget had before.
// `recursive` takes in every graphic below, hidden ones too.
void SetGray(Handle<Graphic> graphic, bool isGray, bool recursive = false);
void SetGray(Handle<Button> button, bool isGray, bool recursive = false);
void SetGray2(Handle<Graphic> graphic, bool isGray, bool recursive = false);
void SetSaturationMaterial(Handle<Image> image, bool isSaturation);
// Of every image in the node's active part.
void SetSaturationMaterial(Handle<Node> node, bool isSaturation);
void SetSaturationMaterial_toneIntensity(Handle<Node> node, bool isSaturation);
void SetAdjustMaterial(Handle<Node> node, bool isUseMaterial);

void SetAlpha(Handle<Image> image, float alpha);
void SetAlpha(Handle<SpriteRenderer> renderer, float alpha);
// Shrinks the rectangle on one side, to the shape of the image's sprite.
void SetAdaptionSize(Handle<Image> image);

// Ends when the item has come to the middle of the list.
Task<> ScrollToDataIndex(Handle<RecyclingList> list, int index, float seconds);
// Puts a node that is never recycled before the list's cells.
void AddLayout(Handle<RecyclingList> list, Handle<Node> node);

namespace ScrollEx {

// Whether the finger is moving along the view more than across it.
bool JudgeDirWithMoveAndScroll(Handle<ScrollView> scroll);
// Lets the view scroll, and shows its arrows, only when it has more items than fit; a row that fits
// is centred. Says whether it scrolls.
bool SlideByItemCount(Handle<ScrollView> scroll, int curCount, int maxCount,
                      Handle<Node> leftBtn = {}, Handle<Node> rightBtn = {});

}  // namespace ScrollEx
}  // namespace thornvale
