// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace bv {

// Writes `picture` as a PNG file that is whole or not there at all: the picture is encoded in
// memory first, then put in place as ReplaceFile does. False, with `error`, when either step
// fails; an older file of that name is then left as it was.
bool SavePng(SDL_Surface* picture, const std::filesystem::path& file, std::string& error);

}  // namespace bv
