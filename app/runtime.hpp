#pragma once
#include <memory>
#include <string>

#include "app/options.hpp"
#include "engine/input/input_recording.hpp"
#include "app/session.hpp"

namespace velbrin_app {

// Starts the game with the command line's settings and runs frames: as fast as possible with a
// fixed frame duration when headless, in real time in a window otherwise.
class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  int run();
  // The run's summary as one JSON line (what --report prints at exit); the web page reads it too.
  std::string reportLine() const;

 private:
  // The player data and content folders; false, with one line on stderr, when either is missing.
  bool findFolders();
  // Whether the run starts in a level (a layout of content/levels); says why not on stderr.
  bool startsInALevel() const;
  bool setUp();
  bool setUpInput();
  int64_t frameBudget() const;
  // False when a file the run was asked to write (a recording, a screenshot) was not written.
  bool runHeadless(int64_t budget);
  bool runWindowed(int64_t budget);
  bool finish();
  static std::string windowFile();  // the window's size and full-screen state between runs
  void addReportFields();

  Options options_;
  std::string contentDir_;
  std::unique_ptr<Velbrin::Session> session_;
  std::unique_ptr<engine::InputRecorder> recorder_;
  std::unique_ptr<engine::InputReplay> replay_;
  std::unique_ptr<engine::InputSource> bot_;
  int64_t frames_ = 0;
};

}  // namespace velbrin_app
