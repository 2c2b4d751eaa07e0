/*
 * Turns JSON object nodes into engine objects in two passes. The first walks the tree, creating
 * objects and components and setting the objects' own properties; the second reads the component
 * fields, so a reference can reach an object that stands later in the file. Both loaders read and
 * check a document, then hand it to SceneFile::build, which runs a fresh Builder inside one
 * creation batch. Queued fields point into the parsed JSON, so the document must outlive the
 * build. A bad field is logged and skipped while the rest still applies.
 */
#include "engine/content/scene_file.hpp"

#include <algorithm>

#include "engine/core/file_text.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// The fields of one component, held back until the tree is complete. `node` points into the
// caller's JSON and `where` is the object path and component type, ready for log lines.
struct PendingFields {
  Behaviour* behaviour;
  const Json* node;
  std::string where;
};

// Resolves references against the roots of one build, so a path cannot reach objects of another
// file. It keeps only references and must not outlive the Builder it serves.
class FileContext : public FieldContext {
 public:
  FileContext(Engine& e, std::vector<Object*>& roots) : engine_(e), roots_(roots) {}
  // Splits at the first slash: "Hero/Arm/Hand" picks the root "Hero" and asks it for "Arm/Hand",
  // while plain "Hero" gives the root itself. Among roots of the same name the first one decides,
  // even if its find comes back empty.
  Object* resolvePath(std::string_view path) override {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Object* r : roots_)
      if (r->name() == rootName)
        return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
    return nullptr;
  }
  Object* resolveTemplate(std::string_view name) override { return engine_.loadTemplate(name); }

 private:
  Engine& engine_;
  std::vector<Object*>& roots_;
};

// Meant for a single build: pending_ and claimed_ are never cleared, so a second call would apply
// the earlier fields again.
class Builder {
 public:
  Builder(Engine& e, std::string source, bool asAssets) : engine_(e), source_(std::move(source)), asAssets_(asAssets) {}

  std::vector<Object*> build(const Json& nodes, Object* parent) {
    std::vector<Object*> made;
    if (nodes.is_object()) {
      if (Object* o = node(nodes, parent, "")) made.push_back(o);
    } else if (nodes.is_array()) {
      for (const Json& n : nodes)
        if (Object* o = node(n, parent, "")) made.push_back(o);
    } else {
      logError(source_ + ": expected an object node or a list of them");
    }
    // References are resolved only from here on, once every root is known; applying fields inside
    // node() would miss later siblings and roots.
    roots_ = made;
    FileContext ctx(engine_, roots_);
    for (const auto& p : pending_) applyFields(p, ctx);
    return made;
  }

 private:
  void error(const std::string& where, const std::string& what) {
    logError(source_ + ": object " + (where.empty() ? std::string("(root)") : where) + ": " + what);
  }

  // Makes the object, its properties and components, then its children, depth first. Null comes
  // back only for a node that is refused outright; a failed template falls back to a plain object,
  // so its components and children still load. Roots have depth 1, so with a limit of 64 a node at
  // depth 64 is built and one at 65 is not.
  Object* node(const Json& n, Object* parent, const std::string& parentPath, int depth = 1) {
    if (!n.is_object()) {
      error(parentPath, "expected an object node, found " + jsonText(n));
      return nullptr;
    }
    if (depth > SceneFile::kMaxDepth) {
      error(parentPath, "children nested more than " + std::to_string(SceneFile::kMaxDepth) +
                            " deep; the deeper ones are left out");
      return nullptr;
    }
    // A missing or non-string name is left empty for now: a template copy then keeps the
    // template's name and a plain object becomes "Object".
    std::string name = n.contains("name") && n["name"].is_string() ? n["name"].get<std::string>() : "";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    Object* o = nullptr;
    // Only the root is barred from using a template; children of a template file have a parent and
    // take the next branch. After the error o is still null, so a plain asset object is made
    // below.
    if (n.contains("prefab") && asAssets_ && !parent) {
      error(path, "field 'prefab': a template's root cannot be made from another template");
    } else if (n.contains("prefab")) {
      o = fromTemplate(n["prefab"], parent, path);
      if (o && name.empty()) {
        // Puts the copy's name into the path, so errors further down read "Hero/Coin" instead of
        // "Hero/".
        path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
      }
    }
    if (!o) {
      if (name.empty()) name = "Object";
      // Only a template's root is an asset object; its descendants are created as ordinary
      // children beneath it.
      o = asAssets_ && !parent ? engine_.createAssetObject(name) : engine_.createObject(name, parent);
    }
    // A name given in the node wins over the one fromTemplate set; without one the template's name
    // stays.
    if (!name.empty()) o->setName(name);

    // Only keys present in the node are applied, so a template copy keeps its own values for the
    // others.
    for (auto it = n.begin(); it != n.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "name" || key == "prefab" || key == "components" || key == "children") continue;
      if (key == "tag") {
        if (v.is_string()) o->setTag(v.get<std::string>());
        else error(path, "field 'tag': " + jsonTypeError("a string", v));
      } else if (key == "layer") {
        readLayer(*o, v, path);
      } else if (key == "active") {
        if (v.is_boolean()) o->setActive(v.get<bool>());
        else error(path, "field 'active': " + jsonTypeError("true or false", v));
      } else if (key == "position" || key == "scale") {
        // Read into a local first, so a failed read leaves the object's position or scale as it
        // was.
        Vec2 p;
        DummyContext none;
        if (auto err = FieldCodec<Vec2>::read(p, v, none); !err.empty()) error(path, "field '" + key + "': " + err);
        else if (key == "position") o->setLocalPosition(p);
        else o->setLocalScale(p);
      } else if (key == "rotation") {
        if (v.is_number()) o->setLocalRotation(v.get<float>());
        else error(path, "field 'rotation': " + jsonTypeError("a number", v));
      } else {
        error(path, "unknown field '" + key + "'");
      }
    }

    if (n.contains("components")) {
      const Json& comps = n["components"];
      if (!comps.is_array()) error(path, "field 'components': " + jsonTypeError("a list", comps));
      else
        for (const Json& c : comps) component(*o, c, path);
    }
    if (n.contains("children")) {
      const Json& kids = n["children"];
      if (!kids.is_array()) error(path, "field 'children': " + jsonTypeError("a list", kids));
      else
        for (const Json& k : kids) node(k, o, path, depth + 1);
    }
    return o;
  }

  // Copies the named template under parent, or logs why it cannot and returns null, which makes
  // the caller create a plain object.
  Object* fromTemplate(const Json& v, Object* parent, const std::string& path) {
    if (!v.is_string()) {
      error(path, "field 'prefab': " + jsonTypeError("a template name", v));
      return nullptr;
    }
    Object* t = engine_.loadTemplate(v.get<std::string>());
    if (!t) {
      error(path, "field 'prefab': no template '" + v.get<std::string>() + "'");
      return nullptr;
    }
    Object* o = engine_.instantiate(*t, std::nullopt, 0, parent);
    // Gives the copy exactly the template's name, whatever name instantiate left on it.
    if (o) o->setName(t->name());
    return o;
  }

  // Accepts an index from 0 to Layers::kMax - 1 or a known layer name; for other values the object
  // keeps the layer it had.
  void readLayer(Object& o, const Json& v, const std::string& path) {
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < Layers::kMax) {
      o.setLayer(v.get<int>());
    } else if (v.is_string() && Layers::index(v.get<std::string>()) >= 0) {
      o.setLayer(Layers::index(v.get<std::string>()));
    } else {
      error(path, "field 'layer': unknown layer " + jsonText(v));
    }
  }

  // Finds or adds the component now but only queues its fields, since they may refer to objects
  // not made yet.
  void component(Object& o, const Json& c, const std::string& path) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      error(path, "component without a \"type\": " + jsonText(c));
      return;
    }
    const std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (!type) {
      error(path, "unknown component type '" + typeName + "'");
      return;
    }
    // A node made from a template sets the fields of the template's own component of that type.
    Behaviour* b = nullptr;
    for (const auto& existing : o.behaviours())
      if (&existing->type() == type && !claimed(existing.get())) {
        b = existing.get();
        break;
      }
    if (!b) b = o.addComponent(*type);
    if (!b) {
      error(path, "component type '" + typeName + "' cannot be created");
      return;
    }
    // Claiming makes each entry take a different component: if a template has one Collider and the
    // node lists two, the first entry changes the template's and the second adds another. Two
    // entries on a plain node likewise give two components.
    claimed_.push_back(b);
    pending_.push_back({b, &c, path + ": component " + typeName});
  }

  bool claimed(const Behaviour* b) const { return std::find(claimed_.begin(), claimed_.end(), b) != claimed_.end(); }

  // Sets the fields of one queued component. "enabled" is handled apart because it is a switch of
  // every Behaviour, not looked up in the type's fields.
  void applyFields(const PendingFields& p, FieldContext& ctx) {
    const TypeInfo& type = p.behaviour->type();
    for (auto it = p.node->begin(); it != p.node->end(); ++it) {
      const std::string& key = it.key();
      if (key == "type") continue;
      if (key == "enabled") {
        if (it.value().is_boolean()) p.behaviour->setEnabled(it.value().get<bool>());
        else logError(source_ + ": object " + p.where + ": field 'enabled': " + jsonTypeError("true or false", it.value()));
        continue;
      }
      const FieldInfo* f = type.field(key);
      if (!f) {
        logError(source_ + ": object " + p.where + ": unknown field '" + key + "'");
        continue;
      }
      if (auto err = f->read(*p.behaviour, it.value(), ctx); !err.empty())
        logError(source_ + ": object " + p.where + ": field '" + key + "': " + err);
    }
  }

  // Resolves nothing; it serves values such as vectors that are read in the first pass, before
  // roots_ is filled.
  struct DummyContext : FieldContext {
    Object* resolvePath(std::string_view) override { return nullptr; }
    Object* resolveTemplate(std::string_view) override { return nullptr; }
  };

  Engine& engine_;
  std::string source_;
  bool asAssets_;
  std::vector<Object*> roots_;
  std::vector<PendingFields> pending_;
  std::vector<const Behaviour*> claimed_;
};

}  // namespace

Json SceneFile::readJson(const std::string& path) {
  std::optional<std::string> text = readWholeFileOrLog(path);
  if (!text) return nullptr;
  // parse_error carries the byte position and derives from Json::exception, so its handler has to
  // come first or the general one would catch it.
  try {
    return Json::parse(*text);
  } catch (const Json::parse_error& e) {
    logError(path + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    return nullptr;
  } catch (const Json::exception& e) {  // a number beyond the double range
    logError(path + ": unreadable JSON: " + e.what());
    return nullptr;
  }
}

// The batch closes only after the Builder has applied the component fields as well, not merely
// created the objects.
std::vector<Object*> SceneFile::build(Engine& engine, const Json& nodes, Object* parent, const std::string& source,
                                      bool asAssets) {
  engine.beginCreationBatch();
  Builder b(engine, source, asAssets);
  auto made = b.build(nodes, parent);
  engine.endCreationBatch();
  return made;
}

// True means the document had the right outer shape; errors in single nodes are logged and do not
// change the result.
bool SceneFile::loadScene(Engine& engine, const std::string& path) {
  Json doc = readJson(path);
  if (doc.is_null()) return false;
  if (!doc.is_object() || !doc.contains("objects")) {
    logError(path + ": a scene file is {\"objects\": [...]}");
    return false;
  }
  build(engine, doc["objects"], nullptr, path);
  return true;
}

Object* SceneFile::loadTemplate(Engine& engine, const std::string& path) {
  Json doc = readJson(path);
  if (doc.is_null()) return nullptr;
  if (!doc.is_object()) {
    logError(path + ": a template file is one object node");
    return nullptr;
  }
  // The document is a single object here, so the list holds at most one root.
  auto made = build(engine, doc, nullptr, path, true);
  return made.empty() ? nullptr : made.front();
}

}  // namespace engine
