/*
 * Saves a packed atlas as one binary file and loads it back, with a fingerprint that ties it to
 * the sprite text. The writer and the reader go through the same sequence: header, pages with
 * their pixels, then named regions. The reader checks as it goes and hands the atlas over only at
 * the end, so a refused pack leaves the caller's atlas unchanged.
 */
#include "engine/render/sprite_pack.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
constexpr char kMagic[8] = {'S', 'P', 'R', 'I', 'T', 'E', 'P', 'K'};
// Any change to the layout written below needs a new number here, so that older packs are refused
// instead of misread.
constexpr uint32_t kVersion = 1;
// A page no bigger than this is believed; anything larger is a damaged header.
constexpr uint32_t kMaxPageSide = 16384;

// FNV-1a over 8-byte words: fast enough to check the whole sprite text at every start.
struct Fingerprint {
  uint64_t h = 14695981039346656037ull;
  // Eleven bytes are mixed in as one 8-byte word, three single bytes and then the length 11.
  // memcpy lets the word start at any alignment.
  void add(std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, bytes.data() + i, 8);
      h = (h ^ w) * 1099511628211ull;
    }
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    h = (h ^ bytes.size()) * 1099511628211ull;  // so "ab"+"c" and "a"+"bc" differ
  }
};

// Region fields in file order: ints, then floats.
struct RegionRecord {
  // Eleven ints and three floats take 56 bytes with no padding between them, so the struct can be
  // written and read as raw bytes.
  int32_t ints[11];
  float floats[3];
};

// The order here must match the indexes in fromRecord: page and rectangle in 0 to 4, border in 5
// to 8, solid rows in 9 and 10.
RegionRecord toRecord(const SpriteRegion& r) {
  return {{r.page, r.x, r.y, r.width, r.height, r.border[0], r.border[1], r.border[2], r.border[3], r.solidTop,
           r.solidBottom},
          {r.pivotX, r.pivotY, r.pixelsPerUnit}};
}

SpriteRegion fromRecord(const RegionRecord& rec) {
  SpriteRegion r;
  const int32_t* i = rec.ints;
  r.page = i[0], r.x = i[1], r.y = i[2], r.width = i[3], r.height = i[4];
  std::copy(i + 5, i + 9, r.border);
  r.solidTop = i[9], r.solidBottom = i[10];
  r.pivotX = rec.floats[0], r.pivotY = rec.floats[1], r.pixelsPerUnit = rec.floats[2];
  return r;
}

// Writes the value's bytes as they lie in memory, so a pack suits machines with the same byte
// order. T must be trivially copyable.
template <class T>
void put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// unique_ptr calls this only for a non-null file, so fclose never gets a null pointer.
struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

template <class T>
bool get(std::FILE* f, T& value) {
  return std::fread(&value, sizeof(T), 1, f) == 1;
}
}  // namespace

// Sorting makes the result independent of directory order. Names are mixed in as well as contents,
// so renaming a file also makes a pack stale.
uint64_t spriteTextFingerprint(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  Fingerprint fp;
  for (const fs::path& file : files) {
    fp.add(file.filename().string());
    // A file that cannot be read counts as empty text.
    fp.add(readWholeFile(file.string()).value_or(""));
  }
  return fp.h;
}

// The header takes 28 bytes: 8 of magic, 4 of version, 8 of fingerprint and 4 for each count.
// Pages store no pixel count, so each must hold exactly width x height pixels. The whole file is
// built in memory and written in one go.
bool writeSpritePack(const SpriteAtlas& atlas, uint64_t fingerprint, const std::string& path) {
  std::string out(kMagic, sizeof kMagic);
  put(out, kVersion);
  put(out, fingerprint);
  put(out, static_cast<uint32_t>(atlas.pages().size()));
  put(out, static_cast<uint32_t>(atlas.regions().size()));
  for (const AtlasPage& page : atlas.pages()) {
    put(out, static_cast<uint32_t>(page.width));
    put(out, static_cast<uint32_t>(page.height));
    out.append(reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size() * sizeof(Rgba));
  }
  for (const auto& [name, region] : atlas.regions()) {
    put(out, static_cast<uint16_t>(name.size()));
    out += name;
    put(out, toRecord(region));
  }
  std::string error;
  if (!writeFileAtomically(path, out, error)) {
    logError("sprite pack " + path + " cannot be written: " + error);
    return false;
  }
  return true;
}

bool readSpritePack(const std::string& path, uint64_t fingerprint, SpriteAtlas& atlas) {
  std::unique_ptr<std::FILE, Closer> f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  char magic[sizeof kMagic];
  uint32_t version = 0, pageCount = 0, regionCount = 0;
  uint64_t made = 0;
  // The version is checked before anything after it is used, because the layout of the rest
  // depends on it.
  if (std::fread(magic, 1, sizeof magic, f.get()) != sizeof magic || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
      !get(f.get(), version) || version != kVersion || !get(f.get(), made)) {
    logWarning("sprite pack " + path + " is not one this build reads: reading the sprite text");
    return false;
  }
  if (made != fingerprint) {
    log("sprite pack " + path + " was made from other sprite text: reading the text");
    return false;
  }
  auto damaged = [&] {
    logWarning("sprite pack " + path + " is damaged: reading the sprite text");
    return false;
  };
  if (!get(f.get(), pageCount) || !get(f.get(), regionCount)) return damaged();
  // Pages and regions gather in locals, so any early return below drops them and the caller can
  // try another pack.
  std::vector<AtlasPage> pages;
  for (uint32_t p = 0; p < pageCount; ++p) {
    uint32_t w = 0, h = 0;
    if (!get(f.get(), w) || !get(f.get(), h) || w == 0 || h == 0 || w > kMaxPageSide || h > kMaxPageSide)
      return damaged();
    AtlasPage& page = pages.emplace_back(AtlasPage{static_cast<int>(w), static_cast<int>(h), {}});
    page.pixels.resize(size_t(w) * h);
    if (std::fread(page.pixels.data(), sizeof(Rgba), page.pixels.size(), f.get()) != page.pixels.size())
      return damaged();
  }
  std::unordered_map<std::string, SpriteRegion> regions;
  regions.reserve(regionCount);
  for (uint32_t i = 0; i < regionCount; ++i) {
    uint16_t length = 0;
    RegionRecord rec;
    std::string name;
    if (!get(f.get(), length)) return damaged();
    name.resize(length);
    if (std::fread(name.data(), 1, length, f.get()) != length || !get(f.get(), rec)) return damaged();
    const SpriteRegion r = fromRecord(rec);
    // A region must lie inside its page, or drawing it would read past the pixels.
    if (r.page < 0 || r.page >= static_cast<int>(pages.size()) || r.x < 0 || r.y < 0 || r.width < 0 ||
        r.height < 0 || r.x + r.width > pages[r.page].width || r.y + r.height > pages[r.page].height)
      return damaged();
    regions.emplace(std::move(name), r);
  }
  // The file must end right after the last region; a further byte means the counts and the
  // contents disagree.
  if (std::fgetc(f.get()) != EOF) return damaged();
  atlas.assign(std::move(pages), std::move(regions));
  return true;
}

}  // namespace engine
