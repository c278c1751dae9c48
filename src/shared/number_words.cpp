#include "shared/number_words.h"

#include <algorithm>
#include <cstdlib>

namespace bv {

namespace {
constexpr int kFrench = 0;
}  // namespace

std::string WrittenNumber(std::string number, int language) {
  if (language == kFrench) std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

std::string Counted(int count, const std::string& one, const std::string& many, int language) {
  bool singular = language == kFrench ? std::abs(count) <= 1 : std::abs(count) == 1;
  return std::to_string(count) + " " + (singular ? one : many);
}

}  // namespace bv
