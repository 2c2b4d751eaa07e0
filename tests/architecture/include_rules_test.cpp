#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = VELBRIN_SOURCE_DIR;

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every `#include "<top>/<folder>/..."` of the sources under dir, with the file that has it.
std::multimap<std::string, std::string> includedFolders(const fs::path& dir, const std::string& top) {
  std::multimap<std::string, std::string> found;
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
  if (!std::regex_search(text, call, std::regex(R"(velbrin_module\(\s*engine_\w+([^)]*)\))"))) return deps;
  const std::string args = call[1];
  const std::regex dep(R"(\bengine_(\w+))");
  for (std::sregex_iterator it(args.begin(), args.end(), dep), end; it != end; ++it) deps.insert((*it)[1]);
  return deps;
}

TEST(IncludeRulesTest, EngineModulesIncludeOnlyWhatTheirBuildDeclaresAndNeverTheGame) {
  int modules = 0;
  for (const auto& e : fs::directory_iterator(kRoot / "engine")) {
    if (!e.is_directory() || !fs::exists(e.path() / "CMakeLists.txt")) continue;
    ++modules;
    const std::string module = e.path().filename().string();
    const std::set<std::string> deps = declaredEngineDeps(e.path() / "CMakeLists.txt");
    for (const auto& [folder, file] : includedFolders(e.path(), "engine")) {
      if (folder == module) continue;
      EXPECT_TRUE(deps.count(folder)) << file << " includes engine/" << folder << "/, which engine_" << module
                                      << " does not list in its CMakeLists.txt";
    }
    for (const auto& [folder, file] : includedFolders(e.path(), "game"))
      ADD_FAILURE() << file << " includes game/" << folder << "/: the engine knows no game";
  }
  EXPECT_GT(modules, 10) << "the engine's modules were not found under " << kRoot;
}

// The table under "### Game folders" in docs/architecture.md: | `folder` | `a`, `b` |.
std::map<std::string, std::set<std::string>> gameFolderTable() {
  std::map<std::string, std::set<std::string>> table;
  const std::string doc = readAll(kRoot / "docs/architecture.md");
  const size_t start = doc.find("### Game folders");
  if (start == std::string::npos) return table;
  std::istringstream lines(doc.substr(start));
  std::string row;
  std::getline(lines, row);
  const std::regex folderRow(R"(^\| `([a-z_]+)/` \|([^|]*)\|)"), name("`([a-z_]+)/`");
  while (std::getline(lines, row) && row.rfind("### ", 0) != 0) {
    std::smatch m;
    if (!std::regex_search(row, m, folderRow)) continue;
    std::set<std::string>& allowed = table[m[1]];
    const std::string deps = m[2];
    for (std::sregex_iterator it(deps.begin(), deps.end(), name), end; it != end; ++it) allowed.insert((*it)[1]);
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
      EXPECT_TRUE(row->second.count(used)) << file << " includes game/" << used << "/, which the table does not allow game/"
                                           << folder << "/";
    }
  }
}

}  // namespace
