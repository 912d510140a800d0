#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace thornvale {

class McAvatar;
class SkillAnimation;
struct SkillTimeLineEvent;

// Whom getParamAsGameobjByType picks, by the exact name.
ENGINE_ENUM(GetGameObjByType, source = 0, target = 1, samecamp = 2, enemycamp = 3, camera = 4);

using Avatars = std::vector<Handle<McAvatar>>;

// What one kind of skill event does. A handler is shared by every cast, so what an event's later
// steps need is captured for that event, never kept in the handler.
class SkillTimeLineEventHandler {
 public:
  // The parameters that name what the event loads.
  explicit SkillTimeLineEventHandler(std::vector<int> assetParams = {})
      : _assetParams(std::move(assetParams)) {}
  virtual ~SkillTimeLineEventHandler() = default;

  // What the event loads, to be let go with its skill: the texts of those parameters.
  virtual std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent& event) const;
  // Takes away what the event left, as its skill is torn down.
  virtual void executeClear(const SkillTimeLineEvent& event);
  virtual void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                            const SkillTimeLineEvent& event,
                            Handle<SkillAnimation> skillAnimation) = 0;

  // The parameter readers. A parameter beyond the list reads as "".
  static const std::string& getParamAsString(const SkillTimeLineEvent& event, int index);
  // A plain decimal number in any locale; anything else reads as 0 ("1,5" included).
  static float getParamAsFloat(const SkillTimeLineEvent& event, int index);
  // Throws on a text that is no whole number.
  static int getParamAsInteager(const SkillTimeLineEvent& event, int index);
  // "True" in any case, blanks around it allowed; anything else is false.
  static bool getParamAsBoolean(const SkillTimeLineEvent& event, int index);
  // A member named in any case; "" gives the fallback, and another text throws.
  template <class Enum>
  static Enum getParamAsEnum(const SkillTimeLineEvent& event, int index, Enum fallback) {
    const std::string& text = getParamAsString(event, index);
    if (text.empty()) return fallback;
    const std::optional<Enum> value = engine::ParseEnum<Enum>(text, true);
    if (!value) throw std::invalid_argument("no such member: " + text);
    return *value;
  }
  // "x,y,z" read as plain decimals; "" is zero, and parts missing or unreadable are 0.
  static Vec3 getVector3ParamAsString(const SkillTimeLineEvent& event, int index);
  // "r,g,b,a" in 0..1; "" is opaque white, and another text needs four numbers.
  static Color getParamAsColor(const SkillTimeLineEvent& event, int index);
  // The nodes that the parameter names, for this event's cast.
  static std::vector<Handle<Node>> getParamAsGameobjByType(const SkillTimeLineEvent& event,
                                                           int index, Handle<McAvatar> source,
                                                           const Avatars& targets,
                                                           Handle<SkillAnimation> skillAnimation);
  // The ease of the curve template at that path; the tweens' own ease without one.
  static std::optional<Curve> getAnimCurveByAssetpath(const std::string& path);

 private:
  std::vector<int> _assetParams;
};

}  // namespace thornvale
