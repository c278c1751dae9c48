// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "platform/xml_document.h"

namespace bv {

// A scene read from its file: the object tree and the templates, every field and binding
// resolved, no lifecycle call made yet.
struct LoadedScene {
  std::string name;
  std::string file;
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<std::unique_ptr<SceneObject>> templates;
};

// Reads a scene file. Any fault (malformed XML, an unknown element, class, field or operation,
// a name that does not resolve, a wrong value, a missing picture, objects nested deeper than
// kMostNesting objects) throws a ContentError whose message names the file, the line and the name.
LoadedScene LoadSceneFile(const std::filesystem::path& file, const std::string& scene_name,
                          const std::filesystem::path& data_dir);

}  // namespace bv
