// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/gauge_change.h"

#include "platform/components.h"
#include "platform/rounding.h"
#include "shared/number_words.h"

namespace bv {

namespace {
// Compares a gauge with its remembered value and writes the difference on a label, coloured by its
// direction.
const Color kRise{0.45f, 0.9f, 0.5f, 1};
const Color kFall{1, 0.55f, 0.5f, 1};
}  // namespace

bool GaugeChange::Tell(float after, int language) const {
  // Rounded before the zero test: 0.04 becomes 0 and leaves the label untouched, while 1.26
  // becomes 1.3.
  float change = RoundHalfEvenF((after - before) * 10.0f) / 10.0f;
  if (!label || change == 0) return false;
  std::string amount = WrittenNumber(OneDecimal(change > 0 ? change : -change), language);
  label->text = change > 0 ? "▲ +" + amount : "▼ \u2212" + amount;
  label->color = change > 0 ? kRise : kFall;
  return true;
}

}  // namespace bv
