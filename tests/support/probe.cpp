// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/probe.h"

#include <algorithm>

#include "platform/engine.h"

namespace bv::test {

// Registers the probe under two class names and records what the engine does to it. Both
// registered classes pass their builder through one template, which works because the bound
// members all belong to Probe, the base of OtherProbe. A load is noted twice, in the probe's own
// events and in the journal shared by all probes; a removal goes to the journal alone.
template <class T>
void Probe::DescribeProbe(ClassBuilder<T>& c) {
  c.Field("name", &Probe::name)
      .Field("number", &Probe::number)
      .Field("ratio", &Probe::ratio)
      .Field("flag", &Probe::flag)
      .Field("colour", &Probe::colour)
      .Field("prices", &Probe::prices)
      .Field("words", &Probe::words)
      .Field("target", &Probe::target)
      .Field("targets", &Probe::targets)
      .Field("label", &Probe::label)
      .Field("other", &Probe::other)
      .Field("picture", &Probe::picture)
      .Field("dictionary", &Probe::dictionary)
      .Field("removeOnLoad", &Probe::removeOnLoad)
      .Op("Hit", &Probe::Hit)
      .Op("HitInt", &Probe::HitInt)
      .Op("HitText", &Probe::HitText)
      .Op("HitFloat", &Probe::HitFloat);
}

BV_REGISTER_BEHAVIOUR(Probe, "Probe")
void Probe::Describe(ClassBuilder<Probe>& c) { DescribeProbe(c); }

BV_REGISTER_BEHAVIOUR(OtherProbe, "OtherProbe")
void OtherProbe::Describe(ClassBuilder<OtherProbe>& c) { DescribeProbe(c); }

std::vector<std::string>& Probe::Journal() {
  // Built on first use and kept for the whole process, so entries stay from one test to the next
  // unless cleared.
  static std::vector<std::string> journal;
  return journal;
}

void Probe::OnLoad() {
  events.push_back(name + ":load");
  Journal().push_back(name + ":load");
  // Noted before the removal, so this load comes ahead of any entry the removal adds.
  if (removeOnLoad) engine().Remove(*removeOnLoad);
}

bool Probe::OnKey(const std::string& key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
  calls.push_back(name + " key " + key);
  return true;
}

void Probe::OnRemove() { Journal().push_back(name + ":remove"); }

}  // namespace bv::test
