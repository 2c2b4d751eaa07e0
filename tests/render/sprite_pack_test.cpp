/*
 * Checks that an atlas pack written from a folder of sprite text loads as the same atlas, and that
 * the text is read instead once the pack is stale or cut short. Each test gets a private copy of
 * the content sprites, writes a pack from it, then may change the folder or the pack before
 * loading. An empty frames() after a load is the sign that the pack was used and no text parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_pack.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

class SpritePackTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test programs running side by side apart; within one program the tests
    // take turns, so emptying the folder is enough.
    dir = fs::temp_directory_path() / ("sprite-pack-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites");
    for (const auto& e : fs::directory_iterator(std::string(VELBRIN_CONTENT_DIR) + "/sprites"))
      fs::copy_file(e.path(), dir / "sprites" / e.path().filename());
    sprites = (dir / "sprites").string();
    pack = (dir / "atlas.pack").string();
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  // A failed ASSERT leaves only this helper, so the calling test would go on without a fresh pack.
  void writePack() {
    SpriteLibrary text;
    ASSERT_EQ(text.loadFolder(sprites), 0);
    ASSERT_TRUE(writeSpritePack(text.atlas(), spriteTextFingerprint(sprites), pack));
  }
  fs::path dir;
  std::string sprites, pack;
};

TEST_F(SpritePackTest, APackGivesTheAtlasTheTextBuilds) {
  writePack();
  SpriteLibrary text, packed;
  ASSERT_EQ(text.loadFolder(sprites), 0);
  ASSERT_EQ(packed.loadFolder(sprites, {dir / "missing.pack", pack}), 0);
  EXPECT_TRUE(packed.frames().empty()) << "the text was read although the pack matched";
  ASSERT_EQ(packed.atlas().size(), text.atlas().size());
  for (const auto& [name, r] : text.atlas().regions()) {
    const SpriteRegion* p = packed.find(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(std::tie(p->page, p->x, p->y, p->width, p->height, p->solidTop, p->solidBottom),
              std::tie(r.page, r.x, r.y, r.width, r.height, r.solidTop, r.solidBottom)) << name;
    EXPECT_EQ(std::tie(p->pivotX, p->pivotY, p->pixelsPerUnit), std::tie(r.pivotX, r.pivotY, r.pixelsPerUnit)) << name;
  }
  ASSERT_EQ(packed.atlas().pages().size(), text.atlas().pages().size());
  EXPECT_TRUE(packed.atlas().pages()[0].pixels == text.atlas().pages()[0].pixels);
}

TEST_F(SpritePackTest, EditedTextWinsOverThePackMadeBeforeIt) {
  writePack();
  // The stream is a temporary, closed at the end of this statement, so the new text is on disk
  // before the load looks at the folder.
  std::ofstream(dir / "sprites" / "zz_new.txt") << "palette\na ff0000\n\nframe new_frame\naa\n";
  SpriteLibrary lib;
  EXPECT_EQ(lib.loadFolder(sprites, {pack}), 0);
  EXPECT_NE(lib.find("new_frame"), nullptr);
  EXPECT_NE(lib.find("hero_idle_0"), nullptr);
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(SpritePackTest, ADamagedPackIsLoggedAndTheTextRead) {
  writePack();
  const auto size = fs::file_size(pack);
  for (const uintmax_t cut : {uintmax_t(8), uintmax_t(30), size / 2, size - 3}) {
    fs::resize_file(pack, cut);
    Log::clear();
    SpriteLibrary lib;
    EXPECT_EQ(lib.loadFolder(sprites, {pack}), 0) << cut;
    EXPECT_NE(lib.find("hero_idle_0"), nullptr) << cut;
    EXPECT_FALSE(lib.frames().empty()) << cut;
    EXPECT_EQ(Log::errorCount(), 0) << cut;
    // Each round needs a whole pack: resizing the 8-byte remnant to 30 would pad it with zeros
    // instead of cutting it.
    writePack();
  }
}

TEST_F(SpritePackTest, FramesAddedInCodeJoinThePackedText) {
  writePack();
  SpriteLibrary lib;
  ASSERT_EQ(lib.loadFolder(sprites, {pack}), 0);
  // After a pack load no folder text is held as frames, so build() must bring in the folder's
  // frames along with this one.
  ASSERT_EQ(lib.addText("palette\nq 00ff00\n\nframe extra\nq\n", "extra.txt"), 0);
  lib.build();
  EXPECT_NE(lib.find("extra"), nullptr);
  EXPECT_NE(lib.find("hero_idle_0"), nullptr);
}

}  // namespace
}  // namespace engine
