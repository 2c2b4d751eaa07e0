#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel_art.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace engine {

// Every sprite frame of the game, read from the pixel-art files of a folder (palette.txt first,
// then the other *.txt files in name order) and packed into one atlas.
class SpriteLibrary {
 public:
  // Reads the folder; errors are logged and the frames that parsed are kept. Returns the number
  // of errors. A frame name used by two files keeps the first. The first of `packs` made from
  // the folder's text as it is now (sprite_pack.hpp) gives the atlas instead, and frames() stays
  // empty.
  int loadFolder(const std::string& dir, const std::vector<std::string>& packs = {});
  // Adds frames from text (tests and tools); call build() afterwards, which also paints the
  // recolored copies (a drawn "<frame>@<variant>" wins over a painted one).
  int addText(std::string_view text, const std::string& source);
  void build();

  const SpriteRegion* find(std::string_view name) const { return atlas_.find(name); }
  // The frame a renderer with `variant` draws for `name`: "<name>@<variant>"; for a variant
  // "a@b" (look b painted over look a) without that frame, "<name>@a"; at last the plain frame.
  // `key` is scratch space, so look-ups per sprite do not allocate.
  const SpriteRegion* findLook(std::string_view name, std::string_view variant, std::string& key) const;
  // A white frame packed with the others, so plain rectangles batch with sprites.
  static constexpr const char* kSolidFrame = "__solid";
  const SpriteAtlas& atlas() const { return atlas_; }
  const std::vector<PixelFrame>& frames() const { return frames_; }

 private:
  int addFrames(PixelArt&& art, const std::string& source);
  int readFolderText(const std::string& dir);

  Palette shared_;
  std::vector<PixelFrame> frames_;
  std::vector<Recolor> recolors_;
  std::vector<std::string> frameSources_;
  SpriteAtlas atlas_;
  std::string packedFolder_;  // the folder whose pack gave the atlas, its text not read
};

}  // namespace engine
