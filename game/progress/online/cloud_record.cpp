/*
 * Turns the progress in the settings store into one text of fields ended by '|', and back. A field
 * is known only by its position, so build and apply must keep the same order and change together.
 * build gives up only on an unreadable chest time. apply works from left to right, brings counts
 * and upgrades within their limits, writes them to the store and to the managers that exist, and
 * answers false at the first field it cannot read, with the earlier ones already applied.
 */
#include "game/progress/online/cloud_record.hpp"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/store/settings_store.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/progress_stamp.hpp"
#include "game/state/stats_manager.hpp"
#include "game/state/stored_limits.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

namespace {
// The casts matter: isspace is undefined for negative values, which a plain char can have for
// bytes above 127.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Accepts a text only if all of it is one number that fits T: " 42 " and "+42" give 42, while
// "42x", an empty text and an overflowing value give nothing.
template <class T>
std::optional<T> parseWhole(std::string_view s) {
  s = trim(s);
  // from_chars does not take a leading plus, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first foreign character without an error, so the end is compared as
  // well: "12a" parses 12 but ends before the 'a'. Overflow shows in `ec`.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

std::string CloudRecord::formatFloat(float v) {
  // Seven significant digits with a point, whatever the machine's locale.
  char buf[32];
  // The decimal sign of %g follows the locale, hence the swap below. Seven digits also drop the
  // binary tail of a float: 0.1f is slightly above 0.1 and is written "0.1".
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  std::string s(buf);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

std::optional<int> CloudRecord::parseInt(std::string_view s) { return parseWhole<int>(s); }

std::optional<unsigned long long> CloudRecord::parseU64(std::string_view s) {
  std::string_view t = trim(s);
  if (!t.empty() && t.front() == '-') return std::nullopt;
  return parseWhole<unsigned long long>(s);
}

std::optional<float> CloudRecord::parseFloat(std::string_view s) {
  // Records written with a decimal comma read as well as those with a point.
  std::string t(trim(s));
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return std::nullopt;
  float v = 0;
  // Infinities and NaN are turned away here, because a NaN fails every ordered comparison and so
  // could slip through a later range check.
  if (!engine::parseNumber(t, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> CloudRecord::build(const engine::SettingsStore& store) {
  // A missing key reads as "0", so a fresh store still gives a record; only text that is no count
  // stops it.
  auto chest = parseU64(store.getString(P::TAG_LASTCHESTOPEN, "0"));
  if (!chest) {
    engine::logError("cloud record: \"LASTCHESTOPEN\" is not a tick count: " +
                     store.getString(P::TAG_LASTCHESTOPEN, "0"));
    return std::nullopt;
  }
  std::string r;
  // The bar follows the last field too, so splitting a full record yields one empty piece at the
  // end, which apply does not read.
  auto field = [&r](const std::string& text) {
    r += text;
    r += '|';
  };
  field(std::to_string(store.getInt(P::TAG_FIRST_LOGIN)));
  field(std::to_string(store.getInt(P::TAG_LEVEL_REACHED)));
  field(std::to_string(store.getInt(P::TAG_SCORE)));
  // Written from the parsed number and not the stored text, so blanks or a plus sign do not get
  // into the record.
  field(std::to_string(*chest));
  field(std::to_string(store.getInt(P::TAG_CURRENT_GOLD)));
  field(std::to_string(store.getInt(P::TAG_CURRENT_DIAMOND)));
  field(std::to_string(store.getInt(P::TAG_TAMBAHAN_HEALTH)));
  field(std::to_string(store.getInt(P::TAG_TAMBAHAN_SHURIKEN_DMG)));
  field(formatFloat(store.getFloat(P::TAG_TAMBAHAN_SPEED)));
  field(std::to_string(store.getInt(P::TAG_TAMBAHAN_SWORD_DMG)));
  // Indexed by field number: keys[10] belongs to the eleventh field. apply also looks up fields 4
  // to 7 and 9 here, so the list has to match the order written by hand above.
  const auto& keys = ProgressStamp::recordKeys();
  for (int k = 10; k < kFields; ++k) field(std::to_string(store.getInt(keys[k])));
  engine::log("Getting Save String ..........");
  return r;
}

bool CloudRecord::apply(engine::SettingsStore& store, std::string_view record) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept, so the fields after a gap keep their numbers: "1||5" gives "1", "" and
  // "5", and the empty one then fails to parse.
  for (size_t start = 0;;) {
    size_t bar = record.find('|', start);
    pieces.push_back(record.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  auto piece = [&](int n) { return n < static_cast<int>(pieces.size()) ? pieces[n] : std::string_view{}; };
  // A field past the end counts as unreadable, so a short record stops in the same way as a bad
  // one.
  auto asInt = [&](int n) { return n < static_cast<int>(pieces.size()) ? parseInt(pieces[n]) : std::nullopt; };
  ScoreManager* score = ScoreManager::instance();
  Stats_Manager* stats = Stats_Manager::instance();
  const auto& keys = ProgressStamp::recordKeys();

  // Each field is applied as soon as it is read: a bad field stops the rest. The fields the
  // holders keep in memory are stored too, so the store holds the state the record was taken
  // for; all of it reaches the file in one commit, and none of it is the player's own progress.
  engine::SettingsStore::Transaction group(store);
  ProgressStamp::NotProgress fromCloud;
  auto v = asInt(0);
  if (!v) return false;
  store.setInt(P::TAG_FIRST_LOGIN, *v);
  if (!(v = asInt(1))) return false;
  store.setInt(P::TAG_LEVEL_REACHED, StoredLimits::levelReached(P::TAG_LEVEL_REACHED, *v));
  if (!(v = asInt(2))) return false;
  const int newScore = StoredLimits::count(P::TAG_SCORE, *v);
  store.setInt(P::TAG_SCORE, newScore);
  if (score) score->Score = newScore;
  auto chest = pieces.size() > 3 ? parseU64(piece(3)) : std::nullopt;
  if (!chest) return false;
  store.setString(P::TAG_LASTCHESTOPEN, std::to_string(*chest));
  // `field` is a reference, so the limited value lands in the manager and in the store alike; an
  // unreadable number touches neither. `upgrade` differs only in the limit it applies.
  const auto count = [&](int n, int& field) {
    if (!(v = asInt(n))) return false;
    field = StoredLimits::count(keys[n], *v);
    store.setInt(keys[n], field);
    return true;
  };
  const auto upgrade = [&](int n, int& field) {
    if (!(v = asInt(n))) return false;
    field = StoredLimits::upgrade(keys[n], *v);
    store.setInt(keys[n], field);
    return true;
  };
  // Fields the holders are missing for still reach the store.
  int unused = 0;
  // Both arms are int variables, so the conditional passes the manager's member itself and not a
  // copy; without a manager the value goes to `unused`.
  if (!count(4, score ? score->CurrentGold : unused)) return false;
  if (!count(5, score ? score->CurrentDiamond : unused)) return false;
  if (!upgrade(6, stats ? stats->tambahan_health : unused)) return false;
  if (!upgrade(7, stats ? stats->tambahan_ShurikenDamage : unused)) return false;
  // The speed is the one fractional field, so it is handled apart from the other upgrades but
  // still in its place, between fields 7 and 9.
  auto speed = pieces.size() > 8 ? parseFloat(piece(8)) : std::nullopt;
  if (!speed) return false;
  const float newSpeed = StoredLimits::speedUpgrade(P::TAG_TAMBAHAN_SPEED, *speed);
  store.setFloat(P::TAG_TAMBAHAN_SPEED, newSpeed);
  if (stats) stats->tambahan_speed = newSpeed;
  if (!upgrade(9, stats ? stats->tambahan_swordDamage : unused)) return false;
  // A record of just ten fields has all ten applied and then answers false here, at its empty
  // eleventh piece.
  for (int k = 10; k < kFields; ++k) {
    if (!(v = asInt(k))) return false;
    store.setInt(keys[k], *v);
  }
  engine::log("load save string ...........");
  return true;
}

}  // namespace Velbrin
