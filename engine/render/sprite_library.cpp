/*
 * Collects pixel-art frames and recolor rules from text, then packs them into one atlas that the
 * look-ups read. Text goes through addFrames, and build() must follow before its frames can be
 * found. A folder load may take the atlas from a pack instead; then the folder's text is read only
 * if addText later needs it.
 */
#include "engine/render/sprite_library.hpp"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/sprite_pack.hpp"

namespace engine {

// Recolors are taken even when frames are refused. A refused frame counts as one error. frames_
// and frameSources_ grow together, so an index into one also fits the other.
int SpriteLibrary::addFrames(PixelArt&& art, const std::string& source) {
  int errors = 0;
  for (Recolor& rc : art.recolors) recolors_.push_back(std::move(rc));
  for (PixelFrame& f : art.frames) {
    auto same = std::find_if(frames_.begin(), frames_.end(), [&](const PixelFrame& g) { return g.name == f.name; });
    if (same != frames_.end()) {
      logError(source + ": frame '" + f.name + "' is already defined in " + frameSources_[same - frames_.begin()]);
      ++errors;
      continue;
    }
    frames_.push_back(std::move(f));
    frameSources_.push_back(source);
  }
  return errors;
}

// For "hero" with variant "a@b" this tries hero@a@b, hero@a, then hero. Each round cuts the
// variant at its last '@'; without one it becomes empty and the loop ends.
const SpriteRegion* SpriteLibrary::findLook(std::string_view name, std::string_view variant, std::string& key) const {
  while (!variant.empty()) {
    key.assign(name);
    key += '@';
    key += variant;
    if (const SpriteRegion* r = find(key)) return r;
    const size_t at = variant.rfind('@');
    variant = at == std::string_view::npos ? std::string_view{} : variant.substr(0, at);
  }
  return find(name);
}

// Works on a copy, so frames_ keeps only the drawn frames and a second build() does not recolor
// painted copies.
void SpriteLibrary::build() {
  std::vector<PixelFrame> all = frames_;
  std::unordered_set<std::string> names;
  for (const PixelFrame& f : frames_) names.insert(f.name);
  for (const Recolor& rc : recolors_)
    for (const PixelFrame& f : frames_) {
      const bool matches = std::any_of(rc.prefixes.begin(), rc.prefixes.end(),
                                       [&](const std::string& p) { return f.name.starts_with(p); });
      // insert fails for a name already taken by a drawn frame or by an earlier recolor, so the
      // first one stays.
      if (matches && names.insert(f.name + "@" + rc.variant).second) all.push_back(recolored(f, rc));
    }
  PixelFrame solid;
  solid.name = kSolidFrame;
  solid.width = solid.height = 3;
  solid.pixels.assign(9, Rgba{255, 255, 255, 255});
  all.push_back(std::move(solid));
  atlas_.build(all);
}

// The atlas is left as it was. The exchange clears packedFolder_, so later calls do not read the
// folder again.
int SpriteLibrary::addText(std::string_view text, const std::string& source) {
  // A pack holds no frames to build on: the text it was made from comes first.
  if (!packedFolder_.empty()) readFolderText(std::exchange(packedFolder_, {}));
  PixelArt art;
  int errors = parsePixelArt(text, source, shared_, art);
  return errors + addFrames(std::move(art), source);
}

int SpriteLibrary::loadFolder(const std::string& dir, const std::vector<std::string>& packs) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    logError(dir + ": the sprite folder is missing");
    return 1;
  }
  if (!packs.empty()) {
    const uint64_t text = spriteTextFingerprint(dir);
    for (const std::string& pack : packs)
      if (readSpritePack(pack, text, atlas_)) {
        log("sprite atlas read from the pack " + pack);
        packedFolder_ = dir;
        return 0;
      }
  }
  const int errors = readFolderText(dir);
  build();
  return errors;
}

int SpriteLibrary::readFolderText(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int errors = 0;
  const fs::path palette = fs::path(dir) / "palette.txt";
  if (fs::exists(palette, ec)) {
    PixelArt art;
    errors += readPixelArtFile(palette.string(), {}, art);
    // Copied before art is moved away below; the other files are parsed with this palette.
    shared_ = art.palette;
    errors += addFrames(std::move(art), palette.string());
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt" && entry.path().filename() != "palette.txt")
      files.push_back(entry.path());
  // Directory order is unspecified, and the first of two equal names wins, so sorting makes the
  // winner the same everywhere.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    PixelArt art;
    errors += readPixelArtFile(file.string(), shared_, art);
    errors += addFrames(std::move(art), file.string());
  }
  return errors;
}

}  // namespace engine
