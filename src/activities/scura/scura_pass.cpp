/*
 * Passes calls on to the hooks in s_hooks, and answers with an empty text, 0, false or no action
 * where a hook is null.
 */
#include "activities/scura/scura_pass.h"

namespace thornvale {
namespace {

constinit RunLocal<ScuraPass::Hooks> s_hooks;

std::string KeyOf(std::string (*key)()) { return key ? key() : std::string(); }

}  // namespace

// Replaces the whole set: a hook left null in the new one also drops its earlier function.
void ScuraPass::Set(const Hooks& hooks) { *s_hooks = hooks; }

bool ScuraPass::Held() { return s_hooks->held && s_hooks->held(); }
std::string ScuraPass::NameKey() { return KeyOf(s_hooks->nameKey); }
std::string ScuraPass::IconKey() { return KeyOf(s_hooks->iconKey); }
std::string ScuraPass::ScoreIconKey() { return KeyOf(s_hooks->scoreIconKey); }
int ScuraPass::Red() { return s_hooks->red ? s_hooks->red() : 0; }

void ScuraPass::DropPoints(int count, Vec2 screenOrigin) {
  if (s_hooks->dropPoints) s_hooks->dropPoints(count, screenOrigin);
}

void ScuraPass::Open() {
  if (s_hooks->open) s_hooks->open();
}

}  // namespace thornvale
