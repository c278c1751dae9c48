// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trouble.h"

#include <mutex>
#include <set>

namespace bv {
namespace {

struct Troubles {
  std::mutex lock;
  std::set<Trouble> told;
  std::vector<TroubleReport> waiting;
};

Troubles& All() {
  static Troubles troubles;
  return troubles;
}

}  // namespace

void ReportTrouble(Trouble kind, const std::string& details) {
  Troubles& t = All();
  std::lock_guard<std::mutex> held(t.lock);
  // A damaged folder of pictures would otherwise fill the screen with one band a picture.
  if (!t.told.insert(kind).second) return;
  t.waiting.push_back({kind, details});
}

std::vector<TroubleReport> TakeTroubles() {
  Troubles& t = All();
  std::lock_guard<std::mutex> held(t.lock);
  std::vector<TroubleReport> taken;
  taken.swap(t.waiting);
  return taken;
}

}  // namespace bv
