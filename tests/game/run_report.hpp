#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace Velbrin::testing {

// What a run of the real executable left behind.
struct VelbrinRun {
  int exitCode = -1;      // -1: killed by a signal
  std::string out;        // stdout
  std::string err;        // stderr
  nlohmann::json report;  // the report line; null when there was none
};

// Lines that a sanitizer prints when it finds a fault (the run may still exit 0 with recovery on).
inline bool hasSanitizerReport(const std::string& err) {
  for (const char* mark :
       {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer"})
    if (err.find(mark) != std::string::npos) return true;
  return false;
}

// Runs the real executable headless with `args` in a fresh data folder of its own (named by
// `tag`, removed afterwards) unless `args` names one. Any sanitizer report is a test failure.
inline VelbrinRun runVelbrinRaw(const std::string& args, const std::string& tag, bool withDataDir = true) {
  static std::atomic<int> serial{0};
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) /
                       ("velbrin_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  fs::remove_all(dir);
  const fs::path errFile = dir.string() + ".stderr";
  std::string cmd = std::string(VELBRIN_EXECUTABLE) + " --headless --report ";
  if (withDataDir) cmd += "--data-dir '" + dir.string() + "' ";
  cmd += args + " 2>'" + errFile.string() + "'";
  VelbrinRun run;
  {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), [](FILE*) { return 0; });
    std::array<char, 4096> buf{};
    while (pipe && fgets(buf.data(), buf.size(), pipe.get())) run.out += buf.data();
    const int status = pipe ? pclose(pipe.release()) : -1;
    run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  {
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    run.err = ss.str();
  }
  std::error_code ec;
  fs::remove(errFile, ec);
  fs::remove_all(dir, ec);
  EXPECT_FALSE(hasSanitizerReport(run.err)) << "velbrin " << args << ":\n" << run.err;
  const size_t start = run.out.rfind("{\"scene\"");
  if (start != std::string::npos) run.report = nlohmann::json::parse(run.out.substr(start), nullptr, false);
  return run;
}

// A run that must succeed: its report line (null when there was none); a non-zero exit fails.
inline nlohmann::json runVelbrin(const std::string& args, const std::string& tag) {
  VelbrinRun run = runVelbrinRaw(args, tag);
  EXPECT_EQ(run.exitCode, 0) << "velbrin " << args << ":\n" << run.err;
  return run.report;
}

}  // namespace Velbrin::testing
