// SPDX-License-Identifier: GPL-3.0-or-later
// Game code reaches this library only through the engine (src/platform).
#error "a game file includes <pugixml.hpp>: go through the engine instead"
