#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class AudioSource;
}

namespace thornvale {

struct Comic_C;

// Plays a comic child by child, each a template under Base/prefab/Common/ that its own tweens
// animate: a child that has played shows the next on the same page, a page that is done gives way
// to the next, and a tap finishes what moves and goes on. After the last child a tap ends it.
class ResourcesLoad : public baseObject {
 public:
  void setGroupId(int value) { group_id = value; }
  void ChangeNext();
  // Ends every tween of the comic at its final value, calling nothing.
  void ComicPlayFinish();
  void ToEnd();
  void OnFinishCall();
  Task<> LoadObject(float seconds);
  void handleEvent(const EventObject& event) override;

 protected:
  void Start() override;

 private:
  void Update() override;
  Handle<Node> CreateChild(int page, int child);
  void FinishTweens(bool scaled);
  int LastChild() const;
  int LastPage() const;

  std::vector<Ref<Comic_C>> cList;
  int group_id = 1;
  int child_id = 0;
  int page_id = 0;
  std::vector<Handle<Node>> glist;
  bool flags = false;
  bool flag = false;
};

// Sounds its audio source after a delay, and stops it a while later.
class ComicAudioPlay : public Component {
 public:
  float Duation = 0;
  float StartDelay = 0;
  bool isPause = false;
  bool isStop = false;

  void Fields(auto& visit) {
    visit("Duation", Duation);
    visit("StartDelay", StartDelay);
    visit("isPause", isPause);
    visit("isStop", isStop);
  }

  void AudioPlayPause();
  void AudioPlayStop();

 protected:
  void Start() override;

 private:
  void Update() override;
  Task<> PlayLater();
  Task<> StopLater();

  Handle<engine::AudioSource> mSource;
};

// Tells the child comic that this child has played.
class SendFinishMessage : public Component {
 public:
  void SendFinMessage();
};

}  // namespace thornvale
