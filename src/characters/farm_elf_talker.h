#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace thornvale {

class FarmElfAI_Common;
struct CharacterStatic_Data;

// The speech of a character: its lines, the wait between them, and the guide's bubble.
class FarmElf_Talker : public baseObject {
 public:
  static constexpr Vec3 OFFSET{0.6f, 0, 0};
  static constexpr float TALK_SHOW_TIME = 1;
  static constexpr const char* kBubble = "Prefab/Effect/TalkBg";
  // Where a character's talk bubble stands over its feet, in the interface's units at a zoom of
  // one; farther out it comes closer to them.
  static constexpr Vec3 kLineOffset{30, 130, 0};

  // Throws "Interval time min error," when TalkInternal is not two numbers joined by "_".
  void Init(const Ref<CharacterStatic_Data>& config);
  // Whole seconds from IntervalTimeMin up to, not including, IntervalTimeMax.
  float GetRandomWaitingTime() const;
  // Shows the text as it stands for `showTimes` seconds, in place of a bubble shown before.
  void GuideSpeakContent(const std::string& content, float showTimes);
  // Forgets its lines and takes its bubbles away: a figure put back in the pool as the island goes
  // is never told to end the talk that its tree had begun.
  void Dispose();
  // Not speaking, no bubble of its own, room for one more on the island, in sight and drawn.
  bool CanTalk() const;
  // A line of its own or the guide's shows over it.
  bool IsSpeaking() const { return talkingFlag || _talkEntityID != 0; }
  // Says a random line in a bubble; false without lines.
  bool Talk();
  // One of its lines, each as likely as the others, the last one too; empty without lines.
  std::string GetRandomTalkContent() const;
  // Shows the line in its bubble, in place of the one before.
  void SpeakContent(const std::string& content);
  void SetTalkFlag(bool flag) { talkingFlag = flag; }
  // The bubble's closing clip, and then the bubble goes.
  void SetTalkEnd();
  // Takes its bubble away, and with it the speaking.
  void RemoveTalkGo();

  static inline int talk_Num = 0;
  // The most bubbles shown on the island at once, from the common values when it starts.
  int Elf_Talk_Max_Num = 0;

  bool talkingFlag = false;
  std::vector<std::string> talks;
  int IntervalTimeMin = -1;
  int IntervalTimeMax = -1;
  Handle<FarmElfAI_Common> common;

 private:
  bool IsHidden() const;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void RemoveGuideTalk();
  Task<> RemoveGuideTalkAfter(float seconds);

  Handle<Node> _guideTalkGo;
  int _talkEntityID = 0;
  Task<> _guideTalkRoutine;
};

}  // namespace thornvale
