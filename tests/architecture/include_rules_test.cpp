/*
 * Reads the project's own sources as text and checks that includes between folders follow the
 * allowed directions. Engine modules are held to the dependencies in their CMakeLists.txt, game
 * folders to a table in docs/architecture.md. Both become a map from a name to the names it may
 * use, which is compared with what includedFolders finds and searched for circles by circleIn.
 * Everything is matched with regular expressions, so a change in how the build files or the table
 * are written can drop entries from the maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = VELBRIN_SOURCE_DIR;

// A file that cannot be opened gives an empty string, so callers see it as a file without matches.
std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every `#include "<top>/<folder>/..."` of the sources under dir, with the file that has it.
std::multimap<std::string, std::string> includedFolders(const fs::path& dir, const std::string& top) {
  std::multimap<std::string, std::string> found;
  // Captures the folder after top: engine/anim/animator.hpp gives anim. A header directly in top
  // has no second slash and is not counted.
  const std::regex line("#include \"" + top + "/([a-z_0-9]+)/");
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || (e.path().extension() != ".hpp" && e.path().extension() != ".cpp")) continue;
    const std::string text = readAll(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
      found.emplace((*it)[1], fs::relative(e.path(), kRoot).string());
  }
  return found;
}

// engine_<name> dependencies of a module, from its `velbrin_module(engine_x deps...)` line.
std::set<std::string> declaredEngineDeps(const fs::path& cmakeFile) {
  std::set<std::string> deps;
  const std::string text = readAll(cmakeFile);
  std::smatch call;
  // The argument part also runs across line breaks, so a call spread over several lines is read
  // whole. For velbrin_module(engine_x engine_a engine_b) the capture leaves out engine_x and the
  // result is {a, b}; without a call the set is empty.
  if (!std::regex_search(text, call, std::regex(R"(velbrin_module\(\s*engine_\w+([^)]*)\))"))) return deps;
  const std::string args = call[1];
  const std::regex dep(R"(\bengine_(\w+))");
  for (std::sregex_iterator it(args.begin(), args.end(), dep), end; it != end; ++it) deps.insert((*it)[1]);
  return deps;
}

// Every engine module (a folder of engine/ with a CMakeLists.txt) and the modules it declares.
std::map<std::string, std::set<std::string>> engineModules() {
  std::map<std::string, std::set<std::string>> modules;
  for (const auto& e : fs::directory_iterator(kRoot / "engine"))
    if (e.is_directory() && fs::exists(e.path() / "CMakeLists.txt"))
      modules[e.path().filename().string()] = declaredEngineDeps(e.path() / "CMakeLists.txt");
  return modules;
}

TEST(IncludeRulesTest, EngineModulesIncludeOnlyWhatTheirBuildDeclaresAndNeverTheGame) {
  const auto modules = engineModules();
  for (const auto& [module, deps] : modules) {
    const fs::path dir = kRoot / "engine" / module;
    for (const auto& [folder, file] : includedFolders(dir, "engine")) {
      if (folder == module) continue;
      EXPECT_TRUE(deps.count(folder)) << file << " includes engine/" << folder << "/, which engine_" << module
                                      << " does not list in its CMakeLists.txt";
    }
    for (const auto& [folder, file] : includedFolders(dir, "game"))
      ADD_FAILURE() << file << " includes game/" << folder << "/: the engine knows no game";
  }
  EXPECT_GT(modules.size(), 10u) << "the engine's modules were not found under " << kRoot;
}

// A circle in a graph of name -> names it depends on, as "a -> b -> a"; empty when there is none.
// Names the graph does not list are leaves.
std::string circleIn(const std::map<std::string, std::set<std::string>>& graph) {
  std::map<std::string, int> state;  // 1 while on the path being walked, 2 once done
  std::vector<std::string> path;
  std::string found;
  // Depth-first walk. Meeting a name still on the path closes a circle, which is written from that
  // name onwards: a -> b, b -> c, c -> b gives "b -> c -> b", without a. A name that lists itself
  // gives "a -> a".
  std::function<void(const std::string&)> walk = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    for (const std::string& dep : graph.at(node)) {
      // Skipping unlisted names also keeps graph.at from throwing on them.
      if (!found.empty() || !graph.count(dep)) continue;
      if (state[dep] == 1) {
        for (auto it = std::find(path.begin(), path.end(), dep); it != path.end(); ++it)
          found += *it + " -> ";
        found += dep;
      } else if (state[dep] == 0) {
        walk(dep);
      }
    }
    path.pop_back();
    // A finished name is not walked again: either no circle was found through it or the search is
    // already over.
    state[node] = 2;
  };
  // One start may not reach the whole graph, so the walk begins again from names not yet visited.
  for (const auto& [node, deps] : graph)
    if (found.empty() && state[node] == 0) walk(node);
  return found;
}

// The declared dependencies point one way: no module reaches itself through others.
TEST(IncludeRulesTest, EngineModulesDependOnEachOtherOneWayOnly) {
  const auto modules = engineModules();
  const std::string circle = circleIn(modules);
  EXPECT_TRUE(circle.empty()) << "engine modules depend on each other in a circle: " << circle;
  EXPECT_TRUE(modules.at("core").empty()) << "core depends on no other engine module";
}

// The table under "### Game folders" in docs/architecture.md: | `folder` | `a`, `b` |.
std::map<std::string, std::set<std::string>> gameFolderTable() {
  std::map<std::string, std::set<std::string>> table;
  const std::string doc = readAll(kRoot / "docs/architecture.md");
  const size_t start = doc.find("### Game folders");
  if (start == std::string::npos) return table;
  std::istringstream lines(doc.substr(start));
  std::string row;
  // Drops the heading itself, which would otherwise end the loop below at once.
  std::getline(lines, row);
  // Names need a trailing slash inside the backticks; rows without such a name in the first column
  // are passed over.
  const std::regex folderRow(R"(^\| `([a-z_]+)/` \|([^|]*)\|)"), name("`([a-z_]+)/`");
  while (std::getline(lines, row) && row.rfind("### ", 0) != 0) {
    std::smatch m;
    if (!std::regex_search(row, m, folderRow)) continue;
    // Creates the entry even when the second column names nothing, so a folder allowed no others
    // still counts as listed.
    std::set<std::string>& allowed = table[m[1]];
    // A named copy, because the iterators below point into it.
    const std::string deps = m[2];
    for (std::sregex_iterator it(deps.begin(), deps.end(), name), end; it != end; ++it)
      allowed.insert((*it)[1]);
  }
  return table;
}

TEST(IncludeRulesTest, GameFoldersIncludeOnlyTheFoldersTheArchitectureTableAllows) {
  const auto table = gameFolderTable();
  ASSERT_FALSE(table.empty()) << "docs/architecture.md has no \"### Game folders\" table";
  for (const auto& e : fs::directory_iterator(kRoot / "game")) {
    if (!e.is_directory()) continue;
    const std::string folder = e.path().filename().string();
    auto row = table.find(folder);
    if (row == table.end()) {
      ADD_FAILURE() << "game/" << folder << "/ is missing from the table in docs/architecture.md";
      continue;
    }
    for (const auto& [used, file] : includedFolders(e.path(), "game")) {
      if (used == folder) continue;
      EXPECT_TRUE(row->second.count(used))
          << file << " includes game/" << used << "/, which the table does not allow game/" << folder << "/";
    }
  }
}

// A circle in the table would let two folders include each other without the check above failing.
TEST(IncludeRulesTest, TheGameFolderTableRunsOneWay) {
  const auto table = gameFolderTable();
  ASSERT_FALSE(table.empty());
  const std::string circle = circleIn(table);
  EXPECT_TRUE(circle.empty()) << "the game folders in docs/architecture.md include each other in a circle: "
                              << circle;
}

}  // namespace
