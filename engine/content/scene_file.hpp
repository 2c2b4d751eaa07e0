#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// Scene and template files in JSON. An object node:
//   {"name": "Hero", "tag": "Player", "layer": "Player", "active": true,
//    "position": [x, y], "rotation": degrees, "scale": [sx, sy],
//    "prefab": "Name",                  // optional: start from a copy of a template
//    "components": [{"type": "PlayerController", "enabled": true, "speed": 5, ...}],
//    "children": [ ...object nodes... ]}
// A scene file is {"objects": [...]}; a template file is one object node. References are
// "@Root/Child/Grandchild" (paths start at a root object of the same file) or "prefab:Name".
// Every error names the file, the object path and the field; the rest of the file still loads.
// Children deeper than kMaxDepth are refused (no scene needs a tenth of it), so no file can
// exhaust the stack.
class SceneFile {
 public:
  static constexpr int kMaxDepth = 64;

  // Builds the objects of a scene file as roots of the active scene. False when the file could
  // not be read at all.
  static bool loadScene(Engine& engine, const std::string& path);
  // Builds a template file as a live, inactive asset object; null when the file is unusable.
  static Object* loadTemplate(Engine& engine, const std::string& path);
  // Builds object nodes from parsed JSON under parent (null: roots); `source` names the file in
  // log lines. Returns the created roots.
  static std::vector<Object*> build(Engine& engine, const Json& nodes, Object* parent, const std::string& source,
                                    bool asAssets = false);
  // Reads a whole file into JSON, logging what was wrong; null JSON on failure.
  static Json readJson(const std::string& path);
};

}  // namespace engine
