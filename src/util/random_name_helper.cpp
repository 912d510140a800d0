/*
 * Makes a surname by drawing consonants and vowels in turn from comma lists. GenerateSurname first
 * draws the most syllables it may use, and IsLongEnough can end the loop sooner. WithEnding then
 * adds a suffix or prefix, or nothing, before the first letter is capitalised.
 */
#include "util/random_name_helper.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

// An entry that is repeated is picked more often.
constexpr std::string_view kVowels =
    "a,a,a,a,a,e,e,e,e,e,e,e,e,e,e,e,i,i,i,o,o,o,u,y,ee,ee,ea,ea,ey,eau,eigh,oa,oo,ou,ough,ay";
constexpr std::string_view kCommon = "s,s,s,s,t,t,t,t,t,n,n,r,l,d,sm,sl,sh,sh,th,th,th";
constexpr std::string_view kUncommon = "sh,sh,st,st,b,c,f,g,h,k,l,m,p,p,ph,wh";
constexpr std::string_view kInner =
    "x,ss,ss,ch,ch,ck,ck,dd,kn,rt,gh,mm,nd,nd,nn,pp,ps,tt,ff,rr,rk,mp,ll";
constexpr std::string_view kRare = "j,j,j,v,v,w,w,w,z,qu,qu";
// Six of the ten entries are 2, so the limit is two syllables in 60 percent of the draws.
constexpr std::string_view kSyllableLimits = "2,2,2,2,2,2,3,3,3,4";

int Roll() { return Random::Range(0, 1000); }

std::string Pick(std::string_view list) {
  const std::vector<std::string> entries = Split(list, ',');
  return entries[Random::Range(0, static_cast<int>(entries.size()))];
}

std::string PickConsonants(bool isFirstSyllable) {
  const int roll = Roll();
  if (roll < 775) return Pick(kCommon);
  // These clusters never open a name: in a first syllable, rolls from 775 to 874 fall through to
  // kUncommon.
  if (!isFirstSyllable && roll < 875) return Pick(kInner);
  return Pick(roll < 985 ? kUncommon : kRare);
}

bool IsLongEnough(size_t length) {
  if (length < 5) return false;
  if (Roll() < 800) return true;
  // Comes into play when the first roll did not stop the name. Five or six letters then go on,
  // seven get a second chance to stop, and eight or more stop for certain.
  return length >= 7 && (Roll() < 950 || length > 7);
}

std::string Capitalized(const std::string& name) {
  return ToUpper(name.substr(0, 1)) + name.substr(1);
}

std::string WithEnding(const std::string& name) {
  const int length = static_cast<int>(name.size());
  // Shifts the odds by length. Four letters add 40, so a roll of 370 becomes 410 and gets a
  // consonant ending; eight letters take off 200, so rolls below 600 leave the name unchanged.
  const int roll = Roll() + length * (length < 7 ? 10 : -25);
  if (roll < 400) return name;
  if (roll < 775) return name + Pick(kCommon);
  if (roll < 825) return name + Pick(kUncommon);
  if (roll < 840) return name + "ski";
  if (roll < 860) return name + "son";
  const bool endsOpen = std::ranges::any_of(
      Split("ay,e,ea,oo", ','), [&](const std::string& end) { return name.ends_with(end); });
  // "tane" becomes "McTane", while "solin" becomes "solinez".
  return endsOpen || length <= 4 ? "Mc" + Capitalized(name) : name + "ez";
}

}  // namespace

std::string GenerateSurname() {
  std::string name;
  const int syllables = ParseInt(Pick(kSyllableLimits));
  for (int i = 0; i < syllables; ++i) {
    name += PickConsonants(i == 0);
    name += Pick(kVowels);
    if (IsLongEnough(name.size())) break;
  }
  return Capitalized(WithEnding(name));
}

}  // namespace thornvale
