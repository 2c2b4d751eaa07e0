/*
 * Checks that whole files are read byte for byte, and that of the two read functions only the
 * OrLog form logs a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine::testing {
namespace {

TEST(FileTextTest, ReadsEveryByteAndReportsAFileThatCannotBeRead) {
  Log::clear();
  // Echo is a setting of the whole process, so it is switched back on at the end.
  Log::setEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velbrin_file_text_test";
  std::filesystem::create_directories(dir);
  // The length is given because a plain literal would end at the zero byte: 4 + 2 + 1 + 4 = 11.
  const std::string bytes("line\r\n\0tail", 11);
  std::ofstream((dir / "f.txt").string(), std::ios::binary) << bytes;

  EXPECT_EQ(readWholeFile((dir / "f.txt").string()), bytes);
  EXPECT_EQ(readWholeFile((dir / "none.txt").string()), std::nullopt);
  EXPECT_FALSE(Log::contains("cannot be read")) << "the plain form leaves the message to its caller";
  EXPECT_EQ(readWholeFileOrLog((dir / "none.txt").string()), std::nullopt);
  EXPECT_TRUE(Log::contains((dir / "none.txt").string() + ": cannot be read"));
  std::filesystem::remove_all(dir);
  Log::setEcho(true);
}

}  // namespace
}  // namespace engine::testing
