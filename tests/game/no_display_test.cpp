/*
 * Starts the built game as a child process with the display variables unset and checks that it
 * ends by itself with status 1 and a message naming the way out.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// Without a display the game once fell back to a window nobody could see and ran until killed.
namespace {

TEST(NoDisplay, TheGameSaysSoAndExitsInsteadOfRunningUnseen) {
  const std::string data = ::testing::TempDir() + "velbrin_no_display_" + std::to_string(::getpid());
  // The redirect folds stderr into the pipe, so the message is found on either stream.
  const std::string cmd = "timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                          std::string(VELBRIN_EXECUTABLE) + "' --data-dir '" + data + "' 2>&1";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
  // pclose returns a wait status, and WEXITSTATUS means something only once WIFEXITED holds.
  const int status = pclose(pipe);
  std::filesystem::remove_all(data);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "124 is the timeout: it ran on unseen\n" << out;
  EXPECT_NE(out.find("there is no display to open the window on"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
