#include "support/harness.h"

namespace bv::test {

// The engine's tests load their own fixture files and know no scene by name.
void RegisterScenes(Engine&) {}

}  // namespace bv::test
