/*
 * Turns settings into clips and samples their channels. ParseSetting first adds the shared clips
 * that the text names, loaded from clip files, and then the Clip children, so that a child
 * replaces a shared clip of the same name. A child may itself start from a copy of a shared clip,
 * which is renamed and stretched before the child's own channels, events and cues join it. Bad
 * input goes to Setting::Fail, and the code after such a call relies on it not returning.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <map>

#include "engine/assets/setting.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view kCommonFile = "Common";

std::vector<std::string> Words(std::string_view text) {
  return SplitAny(text, " \t\r\n", EmptyParts::kSkip);
}

// The file "Clips/<name>.xml".
struct ClipFile : Asset {
  static Ref<ClipFile> Read(const std::string& path) {
    const auto root = Setting::Load(path + ".xml");
    if (!root) return {};
    auto file = MakeRef<ClipFile>();
    ParseSetting(*root, file->clips);
    // Copies keep this flag, and it silences the player's error about a node that a shared clip
    // names but the tree lacks.
    for (const auto& clip : file->clips.All()) clip->shared = true;
    return file;
  }

  ClipSet clips;
};

const ClipSet& SharedSet(const Setting& user, std::string_view name) {
  const auto file = LoadAsset<ClipFile>("Clips/" + std::string(name));
  if (!file) user.Fail("there is no clip file named " + std::string(name));
  return file->clips;
}

// A copy of "File/clip", or of "clip" in the common file.
Ref<Clip> SharedClip(const Setting& user, std::string_view path) {
  // The last slash parts file from clip, so "a/b/c" is clip "c" of the file "a/b".
  const size_t slash = path.rfind('/');
  const auto clip = slash == std::string_view::npos
                        ? SharedSet(user, kCommonFile).Find(path)
                        : SharedSet(user, path.substr(0, slash)).Find(path.substr(slash + 1));
  if (!clip) user.Fail("there is no shared clip named " + std::string(path));
  // Callers rename, stretch and extend what they get, which must not reach the clip held by the
  // file.
  return MakeRef<Clip>(*clip);
}

// The traits that each attribute sets, one for each number of a key.
const std::vector<Trait>* TraitsOf(const std::string& attribute) {
  using enum Trait;
  static const std::map<std::string, std::vector<Trait>> kTraits = {
      {"x", {X}},           {"y", {Y}},
      {"pos", {X, Y}},      {"angle", {Angle}},
      {"turn", {Turn}},     {"scale", {ScaleX, ScaleY}},
      {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}},
      {"alpha", {Alpha}},   {"color", {Red, Green, Blue}},
      {"fill", {Fill}},     {"active", {Active}},
      {"sprite", {Frame}}};
  const auto found = kTraits.find(attribute);
  return found == kTraits.end() ? nullptr : &found->second;
}

float ReadNumber(const Setting& attribute, std::string_view word) {
  const auto number = TryParseFloat(word);
  if (!number) attribute.Fail("'" + std::string(word) + "' is not a number");
  return *number;
}

float ReadValue(const Setting& attribute, const std::string& word, ClipChannel& channel) {
  switch (channel.trait) {
    case Trait::Frame:
      channel.frames.push_back(LoadAsset<Sprite>(word));
      if (!channel.frames.back()) attribute.Fail("there is no sprite " + word);
      // The value is the sprite's index in `frames`, so the sprite has to be pushed before the
      // size is taken.
      return static_cast<float>(channel.frames.size() - 1);
    case Trait::Red:
    case Trait::Green:
    case Trait::Blue: {
      // A colour is one word, which the red, green and blue channels each parse again to take
      // their own part.
      const auto color = Color::Parse(word);
      if (!color) attribute.Fail("'" + word + "' is not a colour");
      return channel.trait == Trait::Red     ? color->r
             : channel.trait == Trait::Green ? color->g
                                             : color->b;
    }
    default:
      if (!word.ends_with('%')) return ReadNumber(attribute, word);
      // For X and Y, "50%" gives 0.5 and marks the whole channel as shares of the node's height.
      // For other traits it is plainly 0.5.
      channel.byHeight = channel.trait == Trait::X || channel.trait == Trait::Y;
      return ReadNumber(attribute, word.substr(0, word.size() - 1)) / 100;
  }
}

// Keys are "[time:] value... [Ease]", parted by ';'. Those without a time are spread evenly.
void ReadKeys(const Setting& attribute, size_t column, float length, Ease ease,
              ClipChannel& channel) {
  const std::vector<std::string> texts = Split(attribute.text, ';');
  const bool stepped = channel.trait == Trait::Frame || channel.trait == Trait::Active;
  // A stepped value needs time to be seen after its last key, a blended one should arrive at the
  // end. Three keys in 3 seconds fall at 0, 1 and 2 when stepped, but at 0, 1.5 and 3 when
  // blended. The lower bound of 1 keeps a single blended key from dividing by zero.
  const size_t spans = std::max<size_t>(1, stepped ? texts.size() : texts.size() - 1);
  for (std::string_view text : texts) {
    // The even spacing goes by the key's index alone, whatever times the keys before it have been
    // given.
    ClipChannel::Key key{length * static_cast<float>(channel.keys.size()) / spans, 0, ease};
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
      key.time = ReadNumber(attribute, text.substr(0, colon));
      text.remove_prefix(colon + 1);
    }
    std::vector<std::string> words = Words(text);
    // A lone word is taken as the value, never as an ease, so a sprite whose name starts with a
    // letter can stand by itself.
    if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back()[0]))) {
      const auto named = ParseEnum<Ease>(words.back());
      if (!named) attribute.Fail("there is no ease named " + words.back());
      key.ease = *named;
      words.pop_back();
    }
    if (words.empty()) attribute.Fail("a key has no value");
    // Equal times pass, which makes a jump: Sample takes the later of the two keys from that
    // moment on.
    if (!channel.keys.empty() && key.time < channel.keys.back().time) {
      attribute.Fail("the keys are not in the order of time");
    }
    // The last word serves the columns that have none of their own: "scale" with "2" sets both
    // axes to 2, with "2 3" it sets 2 and 3.
    key.value = ReadValue(attribute, words[std::min(column, words.size() - 1)], channel);
    channel.keys.push_back(key);
  }
}

void RefuseOthers(const Setting& element, std::string_view known, bool orTraits = false) {
  const std::vector<std::string> names = Words(known);
  for (const Setting& child : element.children) {
    if (std::ranges::count(names, child.name) == 0 && !(orTraits && TraitsOf(child.name))) {
      child.Fail("a " + element.name + " has no " + child.name);
    }
  }
}

void ReadChannels(const Setting& element, Ease ease, Clip& clip) {
  for (const Setting& attribute : element.children) {
    const std::vector<Trait>* traits = TraitsOf(attribute.name);
    // Names that are not traits, such as "node" or "Event", have no list and add no channel. "pos"
    // adds two, one for X and one for Y.
    for (size_t column = 0; traits && column < traits->size(); ++column) {
      ClipChannel& channel = clip.channels.emplace_back();
      channel.stream = element.Get<std::string>("stream");
      channel.node = element.Get<std::string>("node");
      channel.trait = (*traits)[column];
      ReadKeys(attribute, column, clip.length, element.Get("ease", ease), channel);
    }
  }
}

void Stretch(Clip& clip, float length) {
  // Going from 1 to 2 seconds doubles each time. Events and cues are also capped at the new
  // length, so that rounding cannot carry one at the very end beyond it.
  const float factor = clip.length > 0 ? length / clip.length : 1;
  for (ClipChannel& channel : clip.channels) {
    for (ClipChannel::Key& key : channel.keys) key.time *= factor;
  }
  for (ClipEvent& event : clip.events) event.time = std::min(length, event.time * factor);
  for (ClipCue& cue : clip.cues) cue.time = std::min(length, cue.time * factor);
  clip.length = length;
}

float ReadTime(const Setting& element, float fallback, const Clip& clip) {
  const float time = element.Get("time", fallback);
  if (time < 0 || time > clip.length) element.Fail("the time lies outside the clip");
  return time;
}

void ReadPart(const Setting& part, Ease ease, Clip& clip) {
  const auto text = [&](std::string_view name) { return part.Get<std::string>(name); };
  if (part.name == "Track") {
    RefuseOthers(part, "node stream ease", /*orTraits=*/true);
    ReadChannels(part, ease, clip);
  } else if (part.name == "Event") {
    RefuseOthers(part, "time name argument");
    // Without a time an event comes at the end of the clip, whereas a cue comes at its start.
    clip.events.push_back({ReadTime(part, clip.length, clip), text("name"), text("argument")});
  } else if (part.name == "Cue") {
    RefuseOthers(part, "time node stream play");
    clip.cues.push_back({ReadTime(part, 0, clip), text("stream"), text("node"), text("play")});
  }
}

Ref<Clip> ReadClip(const Setting& element) {
  RefuseOthers(element, "name use length loop next trigger node stream ease Track Event Cue",
               /*orTraits=*/true);
  const Setting* use = element.Child("use");
  const Ref<Clip> clip = use ? SharedClip(*use, use->text) : MakeRef<Clip>();
  clip->name = element.Get("name", clip->name);
  clip->loop = element.Get("loop", clip->loop);
  clip->next = element.Get("next", clip->next);
  clip->trigger = element.Get("trigger", clip->trigger);
  // This has to come before the element's own channels and parts are read. Those are timed against
  // the new length already and would otherwise be stretched as well.
  Stretch(*clip, element.Get("length", clip->length));
  if (clip->length <= 0) element.Fail("a clip needs a length above zero");
  if (const Setting* node = element.Child("node")) {
    // Only the channels of the used clip are here yet, and "Arm" under the node "Body" becomes
    // "Body/Arm". The element's own channels read the same "node" for themselves, so adding them
    // earlier would put the prefix on twice.
    for (ClipChannel& channel : clip->channels) {
      channel.node = channel.node.empty() ? node->text : node->text + "/" + channel.node;
    }
  }
  const Ease ease = element.Get("ease", Ease::Linear);
  ReadChannels(element, ease, *clip);
  for (const Setting& part : element.children) ReadPart(part, ease, *clip);
  // The player runs events in list order, so they must follow time. At equal times those of the
  // used clip stay ahead of the element's own.
  std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  std::ranges::stable_sort(clip->cues, {}, &ClipCue::time);
  return clip;
}

}  // namespace

// Needs at least one key, with the keys in order of time. Before the first key and after the last,
// the value of that key holds. Between 0 at 0 s and 10 at 2 s, a linear ease gives 2.5 at 0.5 s.
// The next key is strictly later than `time` and the last one is not, so the division never meets
// a zero span.
float ClipChannel::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || trait == Trait::Active || trait == Trait::Frame) return last.value;
  const float progress = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * progress;
}

Ref<Clip> ClipSet::Find(std::string_view name) const {
  for (const auto& clip : _clips) {
    if (clip->name == name) return clip;
  }
  return {};
}

void ClipSet::Add(Ref<Clip> clip) {
  // The replacement goes to the end of the list, not to the old place. This counts where the list
  // is searched in order, as it is for an animator's trigger.
  std::erase(_clips, Find(clip->name));
  _clips.push_back(std::move(clip));
}

void ParseSetting(const Setting& setting, ClipSet& clips) {
  for (const std::string& word : Words(setting.text)) {
    if (const size_t equals = word.find('='); equals != std::string::npos) {
      // "idle=bob" takes "bob" from the common file and "idle=Boat/bob" from the file "Boat". The
      // clip is a copy, so the new name stays in this set.
      const Ref<Clip> clip = SharedClip(setting, word.substr(equals + 1));
      clip->name = word.substr(0, equals);
      clips.Add(clip);
    } else {
      // These clips are not copied: the set refers to the same objects as the file.
      for (const auto& clip : SharedSet(setting, word).All()) clips.Add(clip);
    }
  }
  for (const Setting& child : setting.children) {
    if (child.name != "Clip") child.Fail("only Clip elements belong here");
    clips.Add(ReadClip(child));
  }
}

}  // namespace engine
