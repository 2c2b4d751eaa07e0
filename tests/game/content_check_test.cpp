/*
 * Compares the names used in the code with those given in the content folder, in both directions.
 * shippedContent gathers types, names, tags and layers from the JSON and level files, lookedUp
 * pulls string literals out of the game's sources by regular expression, and listed reads the
 * known gaps. A name missing from both content and list fails, and so does one found in both,
 * which keeps the list from going stale. The sources are read as text, so a name put together at
 * run time is not seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/register_types.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/camera/register_types.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/ui/register_types.hpp"
#include "game/register_types.hpp"

// The shipped content against the code: every behaviour type is placed somewhere (or listed with
// its reason in tests/game/content_gaps.txt), and every tag, layer and object name the code
// looks for is given to some object of the content (or listed, with its reason, in the same file).
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so without the gaps file listed returns no
// entries and each gap is reported.
std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Content {
  std::set<std::string> types, names, tags, layers;
};

// Walks the whole tree, so the four keys count at any depth. A value that is not a string is
// skipped as a name but still searched for nested objects.
void collect(const nlohmann::json& j, Content& c) {
  if (j.is_object()) {
    for (const char* key : {"type", "name", "tag", "layer"}) {
      auto it = j.find(key);
      if (it == j.end() || !it->is_string()) continue;
      const std::string v = it->get<std::string>();
      if (std::string(key) == "type")
        c.types.insert(v);
      else if (std::string(key) == "name")
        c.names.insert(v);
      else if (std::string(key) == "tag")
        c.tags.insert(v);
      else
        c.layers.insert(v);
    }
    for (const auto& [k, v] : j.items()) collect(v, c);
  } else if (j.is_array()) {
    for (const auto& v : j) collect(v, c);
  }
}

Content shippedContent() {
  Content c;
  for (const auto& e : fs::recursive_directory_iterator(VELBRIN_CONTENT_DIR)) {
    if (e.path().extension() == ".json") {
      // Parsing without exceptions turns a broken file into a discarded value. The check reports
      // it, collect finds neither object nor array in it, and the scan goes on with the other
      // files.
      auto j = nlohmann::json::parse(readAll(e.path()), nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << e.path();
      collect(j, c);
    } else if (e.path().extension() == ".level") {
      // Legend settings may name the copies: "name=X".
      static const std::regex named(R"(\bname=([^\s]+))");
      // A legend setting "name=Gate" adds "Gate"; the name runs up to the next white space.
      const std::string text = readAll(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
        c.names.insert((*m)[1]);
    }
  }
  c.names.insert({"Level", "World", "Rintangan"});  // what every level layout builds
  return c;
}

// "kind name: reason" lines of the list of known gaps.
std::map<std::string, std::string> listed(const std::string& kind) {
  std::map<std::string, std::string> out;
  std::istringstream in(readAll(fs::path(VELBRIN_SOURCE_DIR) / "tests/game/content_gaps.txt"));
  for (std::string line; std::getline(in, line);) {
    // The blank after the kind is part of the match, so a longer word that begins with the kind is
    // not taken for it.
    if (line.empty() || line[0] == '#' || line.rfind(kind + " ", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // For "tag gear: unused" the colon is at 8, so the key is the 8 - 3 - 1 = 4 characters from
    // index 4, "gear", and the value is " unused" with its blank. The first colon ends the name,
    // so a listed name cannot contain one.
    out[line.substr(kind.size() + 1, colon - kind.size() - 1)] = line.substr(colon + 1);
  }
  return out;
}

// String literals the game's code passes to the given calls.
std::set<std::string> lookedUp(const std::string& pattern) {
  std::set<std::string> out;
  const std::regex call(pattern);
  for (const auto& e : fs::recursive_directory_iterator(fs::path(VELBRIN_SOURCE_DIR) / "game")) {
    // Headers are not scanned, so a lookup written in one is not checked.
    if (e.path().extension() != ".cpp") continue;
    const std::string text = readAll(e.path());
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) out.insert((*m)[1]);
  }
  return out;
}

void expectGiven(const std::set<std::string>& wanted, const std::set<std::string>& given,
                 const std::string& kind) {
  const auto known = listed(kind);
  for (const std::string& w : wanted) {
    // A path is looked up by its last part: "Hero/Sword" needs an object named "Sword". Without a
    // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. The gaps list
    // is searched for the full path.
    const std::string last = w.substr(w.rfind('/') + 1);
    const bool present = given.count(last) > 0;
    EXPECT_TRUE(present || known.count(w))
        << kind << " \"" << w << "\" is looked for by the code but given to nothing";
    EXPECT_FALSE(present && known.count(w))
        << kind << " \"" << w << "\" is in the content now: take it off the list";
  }
}

TEST(ContentCheck, EveryBehaviourTypeIsPlacedOrListedWithItsReason) {
  // The registry holds what has been registered, so this has to come before the loop over
  // TypeRegistry::all().
  engine::registerPhysicsTypes();
  engine::registerAnimTypes();
  engine::registerAudioTypes();
  engine::registerCameraTypes();
  engine::registerUiTypes();
  Velbrin::registerGameTypes();
  const Content c = shippedContent();
  const auto known = listed("type");
  for (const engine::TypeInfo* t : engine::TypeRegistry::all()) {
    const bool placed = c.types.count(t->name) > 0;
    EXPECT_TRUE(placed || known.count(t->name))
        << "type " << t->name << " is placed in no scene, template or level";
    EXPECT_FALSE(placed && known.count(t->name))
        << "type " << t->name << " is placed now: take it off the list";
  }
}

TEST(ContentCheck, EveryTagLayerAndNameTheCodeLooksForIsInTheContent) {
  const Content c = shippedContent();
  // The raw strings need the delimiter re, because the patterns themselves contain a closing
  // parenthesis followed by a quote. A call matches when a single literal is its whole argument.
  expectGiven(lookedUp(R"re((?:compareTag|findWithTag|findObjectsWithTag)\("([^"]+)"\))re"), c.tags, "tag");
  expectGiven(lookedUp(R"re(Layers::index\("([^"]+)"\))re"), c.layers, "layer");
  // Any .find or ->find with one literal matches, a search in a std::string included, so such a
  // literal is expected among the object names too.
  expectGiven(lookedUp(R"re((?:findObject|[>.]find)\("([^"]+)"\))re"), c.names, "name");
}

}  // namespace
