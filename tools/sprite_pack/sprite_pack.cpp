// Packs a sprite folder's pixel-art text into the atlas pack the game reads at start-up
// (engine/render/sprite_pack.hpp). Text with errors makes no pack: the build fails and says why.
// Usage: sprite_pack SPRITE_FOLDER PACK_FILE
#include <cstdio>

#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_pack.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: sprite_pack SPRITE_FOLDER PACK_FILE\n", stderr);
    return 2;
  }
  engine::SpriteLibrary sprites;
  if (const int errors = sprites.loadFolder(argv[1]); errors > 0) {
    std::fprintf(stderr, "sprite_pack: %d errors in %s, no pack written\n", errors, argv[1]);
    return 1;
  }
  return engine::writeSpritePack(sprites.atlas(), engine::spriteTextFingerprint(argv[1]), argv[2]) ? 0 : 1;
}
