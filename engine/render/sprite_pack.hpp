#pragma once
#include <cstdint>
#include <string>

#include "engine/render/sprite_atlas.hpp"

namespace engine {

// A sprite folder's atlas packed ahead of time (at build time), so start-up reads one file
// instead of parsing the pixel-art text and packing it. The text stays the source: a pack
// records the fingerprint of the text it was made from and is used only while that still matches.

// The fingerprint of a sprite folder: the names and bytes of its *.txt files.
uint64_t spriteTextFingerprint(const std::string& dir);

// Writes `atlas` with `fingerprint` to `path`; false, logged, when it cannot be written.
bool writeSpritePack(const SpriteAtlas& atlas, uint64_t fingerprint, const std::string& path);

// Reads the pack at `path` into `atlas` when it exists, is whole and was made from text of
// `fingerprint`; false otherwise (a damaged pack is logged, a missing or stale one is not).
bool readSpritePack(const std::string& path, uint64_t fingerprint, SpriteAtlas& atlas);

}  // namespace engine
