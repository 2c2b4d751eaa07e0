/*
 * Turns the text of an animation file into an AnimatorController or a Motion, checking it strictly
 * on the way. The reader functions walk the JSON and call fail at the first fault, which throws a
 * FormatError with a message that says where. parseWith catches it, along with the JSON library's
 * exceptions, and hands back null and the message. Names become indices while reading, so clips
 * and parameters are read before states, and states before transitions.
 */
#include "engine/anim/animation_loader.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/number_text.hpp"

namespace engine {
namespace {

// Keeps the order of the file: the first state is the default one unless "default" names another.
using FileJson = nlohmann::ordered_json;

// Private to this file: it carries the message from any depth of the readers up to parseWith.
struct FormatError {
  std::string what;
};

[[noreturn]] void fail(std::string what) { throw FormatError{std::move(what)}; }

// A misspelt key is reported rather than ignored.
void onlyKeys(const FileJson& obj, std::initializer_list<std::string_view> known, const std::string& where) {
  // it.key() works on objects only, so the type must be checked before this is called.
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end())
      fail(where + "unknown key '" + it.key() + "'");
}

void requireObject(const FileJson& j, const std::string& what) {
  if (!j.is_object()) fail(what + " must be an object, found " + j.dump());
}

// A whole number an int parameter can hold (checked before any cast: beyond it the cast is undefined).
bool isInt(double v) {
  // Infinity equals its own truncation, so the range test is what rejects it; NaN fails the first
  // comparison. 3.5 and 2147483648 are both refused.
  return std::trunc(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

double number(const FileJson& j, const std::string& what) {
  if (!j.is_number()) fail(what + " must be a number, found " + j.dump());
  return j.get<double>();
}

double positive(const FileJson& j, const std::string& what) {
  double v = number(j, what);
  if (!(v > 0)) fail(what + " must be above 0, found " + j.dump());
  return v;
}

double nonNegative(const FileJson& j, const std::string& what) {
  double v = number(j, what);
  if (v < 0) fail(what + " must not be negative, found " + j.dump());
  return v;
}

bool boolean(const FileJson& obj, const char* key, bool fallback, const std::string& where) {
  auto it = obj.find(key);
  // Only a missing key gives the fallback. A key that is present with null or 1 is an error.
  if (it == obj.end()) return fallback;
  if (!it->is_boolean()) fail(where + "'" + key + "' must be true or false, found " + it->dump());
  return it->get<bool>();
}

std::string trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  // Text of nothing but blanks has no first character to keep, and b must not reach substr as
  // npos.
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// Frames come first, then their end times, then events, because an event's time is worked out from
// the end times and checked against the clip's length.
AnimationClip readClip(const std::string& name, const FileJson& j) {
  const std::string where = "clip '" + name + "': ";
  requireObject(j, "clip '" + name + "'");
  onlyKeys(j, {"frames", "fps", "durations", "loop", "events"}, where);

  AnimationClip clip;
  clip.name = name;
  auto frames = j.find("frames");
  if (frames == j.end() || !frames->is_array() || frames->empty())
    fail(where + "'frames' must be a non-empty list of sprite frame names");
  for (const auto& f : *frames) {
    if (!f.is_string() || f.get_ref<const std::string&>().empty())
      fail(where + "'frames' must hold sprite frame names, found " + f.dump());
    clip.frames.push_back(f.get<std::string>());
  }

  const bool hasFps = j.contains("fps"), hasDurations = j.contains("durations");
  // The two flags are equal when both keys are given and when neither is, so one test refuses both
  // cases.
  if (hasFps == hasDurations)
    fail(where + "give either 'fps' (frames per second) or 'durations' (seconds per frame)");
  if (hasFps) {
    const double fps = positive(j.at("fps"), where + "'fps'");
    // Each end is computed from its index, not added up, so rounding does not build up over a long
    // clip. At 10 fps the ends are 0.1, 0.2, 0.3.
    for (size_t i = 0; i < clip.frames.size(); ++i)
      clip.frameEnds.push_back(static_cast<float>((i + 1) / fps));
  } else {
    const auto& d = j.at("durations");
    if (!d.is_array() || d.size() != clip.frames.size())
      fail(where + "'durations' must list one duration per frame (" + std::to_string(clip.frames.size()) +
           ")");
    // The sum runs in double and is narrowed for each frame. Durations 0.1, 0.2, 0.1 give ends
    // 0.1, 0.3, 0.4, and since each is above 0 the ends never go down.
    double end = 0;
    for (const auto& s : d) {
      end += positive(s, where + "each of 'durations'");
      clip.frameEnds.push_back(static_cast<float>(end));
    }
  }
  clip.loop = boolean(j, "loop", true, where);

  if (auto events = j.find("events"); events != j.end()) {
    if (!events->is_array()) fail(where + "'events' must be a list");
    for (size_t i = 0; i < events->size(); ++i) {
      const auto& e = (*events)[i];
      const std::string at = where + "event " + std::to_string(i + 1) + ": ";
      requireObject(e, where + "event " + std::to_string(i + 1));
      onlyKeys(e, {"time", "frame", "operation", "arg"}, at);
      AnimationEvent ev;
      auto op = e.find("operation");
      if (op == e.end() || !op->is_string() || op->get_ref<const std::string&>().empty())
        fail(at + "'operation' must name the operation to call");
      ev.operation = op->get<std::string>();
      // The same test as for fps and durations: exactly one of the two must be there.
      if (e.contains("time") == e.contains("frame"))
        fail(at + "give either 'time' (seconds) or 'frame' (index)");
      if (e.contains("frame")) {
        const auto& f = e.at("frame");
        if (!f.is_number_integer() || f.get<int64_t>() < 0 ||
            f.get<int64_t>() >= static_cast<int64_t>(clip.frames.size()))
          fail(at + "'frame' must be a frame index from 0 to " + std::to_string(clip.frames.size() - 1) +
               ", found " + f.dump());
        const auto index = f.get<size_t>();
        // A frame starts where the one before it ends. At 10 fps, frame 3 gets the end of frame 2,
        // 0.3 s; frame 0 has none before it and starts at 0.
        ev.time = index == 0 ? 0.0f : clip.frameEnds[index - 1];
      } else {
        ev.time = static_cast<float>(nonNegative(e.at("time"), at + "'time'"));
        // A time equal to the length is allowed, so an event can sit on the very end of the clip.
        if (ev.time > clip.length())
          fail(at + "'time' " + e.at("time").dump() + " is past the clip's end (" +
               std::to_string(clip.length()) + " s)");
      }
      if (auto arg = e.find("arg"); arg != e.end()) {
        if (arg->is_boolean())
          ev.argument = arg->get<bool>();
        else if (arg->is_number_integer())
          ev.argument = arg->get<int>();
        else if (arg->is_number())
          ev.argument = arg->get<float>();
        else if (arg->is_string())
          ev.argument = arg->get<std::string>();
        else
          fail(at + "'arg' must be a number, a string or true / false, found " + arg->dump());
      }
      clip.events.push_back(std::move(ev));
    }
    // Events may be listed in any order in the file. The stable sort keeps those with equal times
    // in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

// Accepts a short form, "Speed": "float", and a long one, "Speed": {"type": "float", "default":
// 1}. The type pointer starts at the value itself and moves to its 'type' entry in the long form,
// so one chain of tests serves both.
AnimatorParameter readParameter(const std::string& name, const FileJson& j) {
  const std::string where = "parameter '" + name + "': ";
  AnimatorParameter p;
  p.name = name;
  const FileJson* type = &j;
  const FileJson* def = nullptr;
  if (j.is_object()) {
    onlyKeys(j, {"type", "default"}, where);
    if (!j.contains("type")) fail(where + "needs a 'type'");
    type = &j.at("type");
    if (j.contains("default")) def = &j.at("default");
  }
  // A type that is not a string becomes empty text, which matches no name and ends in the error
  // below.
  const std::string t = type->is_string() ? type->get<std::string>() : "";
  if (t == "bool")
    p.type = AnimatorParameterType::Bool;
  else if (t == "int")
    p.type = AnimatorParameterType::Int;
  else if (t == "float")
    p.type = AnimatorParameterType::Float;
  else if (t == "trigger")
    p.type = AnimatorParameterType::Trigger;
  else
    fail(where + "type must be \"bool\", \"int\", \"float\" or \"trigger\", found " + type->dump());
  if (def) {
    switch (p.type) {
      case AnimatorParameterType::Bool:
        if (!def->is_boolean()) fail(where + "'default' must be true or false, found " + def->dump());
        // Defaults of each type share one numeric field, so a bool is stored as 1 or 0.
        p.defaultValue = def->get<bool>() ? 1 : 0;
        break;
      case AnimatorParameterType::Int:
        // The value is range-checked as a double before it is stored. 3.0 is refused here, because
        // the file must write it as an integer.
        if (!def->is_number_integer() || !isInt(def->get<double>()))
          fail(where + "'default' must be a whole number of int range, found " + def->dump());
        p.defaultValue = def->get<double>();
        break;
      case AnimatorParameterType::Float:
        p.defaultValue = number(*def, where + "'default'");
        break;
      case AnimatorParameterType::Trigger:
        fail(where + "a trigger has no 'default'");
    }
  }
  return p;
}

// "Ground", "!Ground", "Ground == false", "Speed > 0.1", "attack == 2", "Hit" (a trigger).
AnimatorCondition readCondition(const AnimatorController& c, const FileJson& j, const std::string& where) {
  // Splits the text into name, comparison and value, then lets the parameter's declared type
  // decide what is allowed. The controller's parameters must already be read, since the name is
  // looked up there.
  if (!j.is_string()) fail(where + "a condition must be a string such as \"Speed > 0.1\", found " + j.dump());
  std::string text = trim(j.get<std::string>());
  // Built before a leading '!' is cut off, so the message quotes the condition as written.
  const std::string at = where + "condition '" + text + "': ";
  using Test = AnimatorCondition::Test;

  bool negated = false;
  if (!text.empty() && text[0] == '!') {
    negated = true;
    text = trim(std::string_view(text).substr(1));
  }
  // Without a comparison sign this is npos, and substr then takes the whole text as the name. For
  // "Speed > 0.1" it is 6, and the name trims to "Speed".
  const size_t opPos = text.find_first_of("=!<>");
  const std::string name = trim(std::string_view(text).substr(0, opPos));
  AnimatorCondition cond;
  cond.parameter = c.findParameter(name);
  if (cond.parameter < 0) fail(at + "no parameter '" + name + "'");
  const AnimatorParameterType type = c.parameters[cond.parameter].type;

  if (opPos == std::string::npos) {
    if (type == AnimatorParameterType::Bool)
      cond.test = negated ? Test::IsFalse : Test::IsTrue;
    else if (type == AnimatorParameterType::Trigger && !negated)
      cond.test = Test::Trigger;
    else
      fail(at + "a bare name needs a bool or a trigger; compare numbers with >, <, == or !=");
    return cond;
  }
  if (negated) fail(at + "'!' goes only before a bare bool name");
  size_t opEnd = opPos;
  // Takes up to two sign characters, so ">=" is read as one sign and refused by name below,
  // instead of passing as ">" with the value "= 1".
  while (opEnd < text.size() && opEnd < opPos + 2 &&
         std::string_view("=!<>").find(text[opEnd]) != std::string::npos)
    ++opEnd;
  const std::string op = text.substr(opPos, opEnd - opPos);
  const std::string value = trim(std::string_view(text).substr(opEnd));
  if (op != "==" && op != "!=" && op != ">" && op != "<") fail(at + "unknown comparison '" + op + "'");

  if (type == AnimatorParameterType::Trigger) fail(at + "a trigger is not compared; name it alone");
  if (type == AnimatorParameterType::Bool) {
    if (op != "==" && op != "!=") fail(at + "a bool compares only with == or !=");
    if (value != "true" && value != "false") fail(at + "a bool compares with true or false");
    // Folds value and sign into one of two tests. "Ground != false" compares false with false and
    // gives IsTrue; "Ground == false" compares false with true and gives IsFalse.
    cond.test = ((value == "true") == (op == "==")) ? Test::IsTrue : Test::IsFalse;
    return cond;
  }
  double v = 0;
  // The finite check keeps infinity and NaN out of the threshold.
  if (!parseNumber(value, v) || !std::isfinite(v)) fail(at + "'" + value + "' is not a number");
  // Unlike an int default, the threshold is judged by value: "attack == 2.0" passes and "attack ==
  // 2.5" does not.
  if (type == AnimatorParameterType::Int && !isInt(v))
    fail(at + "an int compares with a whole number of int range");
  cond.threshold = v;
  cond.test = op == ">"    ? Test::Greater
              : op == "<"  ? Test::Less
              : op == "==" ? Test::Equals
                           : Test::NotEquals;
  return cond;
}

// Serves both a state's own transitions and the anyState list. The latter alone may hold 'toSelf',
// so elsewhere that key is reported as unknown.
AnimatorTransition readTransition(const AnimatorController& c, const FileJson& j, const std::string& label,
                                  bool anyState) {
  const std::string where = label + ": ";
  requireObject(j, label);
  if (anyState)
    onlyKeys(j, {"to", "when", "exitTime", "toSelf"}, where);
  else
    onlyKeys(j, {"to", "when", "exitTime"}, where);
  AnimatorTransition t;
  auto to = j.find("to");
  if (to == j.end() || !to->is_string()) fail(where + "'to' must name the state to go to");
  // The target is kept as an index into the states, so it stays right only while their order does
  // not change.
  t.target = c.findState(to->get<std::string>());
  if (t.target < 0) fail(where + "no state '" + to->get<std::string>() + "'");
  if (auto when = j.find("when"); when != j.end()) {
    // A list gives several conditions; a lone string is shorthand for a list of one.
    if (when->is_array()) {
      for (const auto& cond : *when) t.conditions.push_back(readCondition(c, cond, where));
    } else {
      t.conditions.push_back(readCondition(c, *when, where));
    }
  }
  if (j.contains("exitTime")) t.exitTime = nonNegative(j.at("exitTime"), where + "'exitTime'");
  if (anyState) t.toSelf = boolean(j, "toSelf", false, where);
  // An empty 'when' list counts as no conditions, so it needs an 'exitTime' just as a missing one
  // does.
  if (t.conditions.empty() && !t.exitTime) fail(where + "needs 'when' conditions or an 'exitTime'");
  return t;
}

// The order of the sections here is fixed by what they refer to, not by their order in the file:
// states look up clips, transitions look up states and parameters, and 'default' looks up a state.
std::shared_ptr<AnimatorController> readController(std::string name, const FileJson& root) {
  requireObject(root, "the file");
  onlyKeys(root, {"clips", "parameters", "states", "anyState", "default"}, "");
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);

  auto clips = root.find("clips");
  if (clips == root.end() || !clips->is_object() || clips->empty())
    fail("'clips' must be an object of clips by name");
  for (auto it = clips->begin(); it != clips->end(); ++it) c->clips.push_back(readClip(it.key(), it.value()));

  if (auto params = root.find("parameters"); params != root.end()) {
    requireObject(*params, "'parameters'");
    for (auto it = params->begin(); it != params->end(); ++it)
      c->parameters.push_back(readParameter(it.key(), it.value()));
  }

  auto states = root.find("states");
  if (states == root.end() || !states->is_object() || states->empty())
    fail("'states' must be an object of states by name");
  // Every state exists before any transition names one.
  for (auto it = states->begin(); it != states->end(); ++it) {
    const std::string where = "state '" + it.key() + "': ";
    const FileJson& s = it.value();
    requireObject(s, "state '" + it.key() + "'");
    onlyKeys(s, {"clip", "speed", "loop", "transitions"}, where);
    AnimatorState st;
    st.name = it.key();
    // A state without a 'clip' plays the clip of its own name, and that clip must exist.
    std::string clipName = st.name;
    if (auto cl = s.find("clip"); cl != s.end()) {
      if (!cl->is_string()) fail(where + "'clip' must name a clip, found " + cl->dump());
      clipName = cl->get<std::string>();
    }
    st.clip = c->findClip(clipName);
    if (st.clip < 0) fail(where + "no clip '" + clipName + "'");
    if (s.contains("speed")) st.speed = static_cast<float>(nonNegative(s.at("speed"), where + "'speed'"));
    // The clip's loop setting is the state's default, so two states can play one clip, one looping
    // and one not. The clip index must be valid before this line.
    st.loop = boolean(s, "loop", c->clips[st.clip].loop, where);
    c->states.push_back(std::move(st));
  }
  // The second pass walks the same object in the same order, so index picks the state that the
  // first pass made from this key.
  size_t index = 0;
  for (auto it = states->begin(); it != states->end(); ++it, ++index) {
    auto tr = it.value().find("transitions");
    if (tr == it.value().end()) continue;
    const std::string where = "state '" + it.key() + "': ";
    if (!tr->is_array()) fail(where + "'transitions' must be a list");
    for (size_t i = 0; i < tr->size(); ++i)
      c->states[index].transitions.push_back(
          readTransition(*c, (*tr)[i], where + "transition " + std::to_string(i + 1), false));
  }

  if (auto any = root.find("anyState"); any != root.end()) {
    if (!any->is_array()) fail("'anyState' must be a list of transitions");
    for (size_t i = 0; i < any->size(); ++i)
      c->anyState.push_back(
          readTransition(*c, (*any)[i], "anyState transition " + std::to_string(i + 1), true));
  }

  // Read last, once the states exist. Without the key, defaultState keeps its initial value.
  if (auto def = root.find("default"); def != root.end()) {
    if (!def->is_string()) fail("'default' must name a state, found " + def->dump());
    c->defaultState = c->findState(def->get<std::string>());
    if (c->defaultState < 0) fail("'default' names no state: '" + def->get<std::string>() + "'");
  }
  return c;
}

// Reads one optional track; a missing one gives an empty list. The caller's readValue turns the
// second item of each pair into the track's value type and reports its own faults.
template <class V, class ReadValue>
std::vector<MotionKey<V>> readTrack(const FileJson& motion, const char* key, ReadValue readValue) {
  std::vector<MotionKey<V>> keys;
  auto track = motion.find(key);
  if (track == motion.end()) return keys;
  const std::string where = std::string("motion: '") + key + "'";
  if (!track->is_array()) fail(where + " must be a list of [time, value] keys");
  for (size_t i = 0; i < track->size(); ++i) {
    const auto& k = (*track)[i];
    const std::string at = where + " key " + std::to_string(i + 1);
    if (!k.is_array() || k.size() != 2) fail(at + " must be [time, value], found " + k.dump());
    MotionKey<V> mk;
    mk.time = static_cast<float>(nonNegative(k[0], at + " time"));
    // Equal times pass, so keys at 0, 0.5, 0.5 and 1 are accepted, while 0.4 after 0.5 is refused.
    // Keys are not sorted, and readMotion relies on the last one being the latest.
    if (!keys.empty() && mk.time < keys.back().time) fail(at + " comes before the key ahead of it");
    mk.value = readValue(k[1], at);
    keys.push_back(mk);
  }
  return keys;
}

Vec2 readVec2(const FileJson& j, const std::string& at) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    fail(at + " value must be [x, y], found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>()};
}

// A motion needs at least one key in some track, and a duration above 0, either given or taken
// from the keys.
std::shared_ptr<Motion> readMotion(std::string name, const FileJson& root) {
  requireObject(root, "the file");
  onlyKeys(root, {"motion"}, "");
  auto mj = root.find("motion");
  if (mj == root.end()) fail("needs a 'motion'");
  requireObject(*mj, "'motion'");
  onlyKeys(*mj, {"duration", "loop", "position", "scale", "alpha"}, "motion: ");
  auto m = std::make_shared<Motion>();
  m->name = std::move(name);
  m->loop = boolean(*mj, "loop", false, "motion: ");
  m->position = readTrack<Vec2>(*mj, "position", readVec2);
  m->scale = readTrack<Vec2>(*mj, "scale", readVec2);
  m->alpha = readTrack<float>(*mj, "alpha", [](const FileJson& j, const std::string& at) {
    return static_cast<float>(number(j, at + " value"));
  });
  if (m->position.empty() && m->scale.empty() && m->alpha.empty())
    fail("motion: needs keys in 'position', 'scale' or 'alpha'");
  if (mj->contains("duration")) {
    m->duration = static_cast<float>(positive(mj->at("duration"), "motion: 'duration'"));
  } else {
    // Without a 'duration' the latest key of the three tracks sets it: position ending at 0.5 and
    // alpha at 0.8 give 0.8. Alpha is handled apart because its keys have another type.
    for (const auto* track : {&m->position, &m->scale})
      if (!track->empty()) m->duration = std::max(m->duration, track->back().time);
    if (!m->alpha.empty()) m->duration = std::max(m->duration, m->alpha.back().time);
    // Keys at time 0 alone leave nothing to measure a length by.
    if (!(m->duration > 0)) fail("motion: give a 'duration' or keys after time 0");
  }
  return m;
}

// The one place where the readers' exceptions stop. A half-built result is released as the
// exception passes, so the caller gets a complete object or null with a message.
template <class Result, class Read>
std::shared_ptr<Result> parseWith(std::string name, std::string_view text, std::string& error, Read read) {
  error.clear();
  try {
    return read(std::move(name), FileJson::parse(text));
  } catch (const FormatError& e) {
    error = e.what;
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep its line and column.
    std::string what = e.what();
    // With no tag in the text the cut starts at 0 and keeps the whole message; otherwise it skips
    // the two characters of the closing bracket and space.
    error = "not valid JSON: " + what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2);
  } catch (const nlohmann::json::exception& e) {
    // Catches the library's other errors, such as a failed conversion. parse_error derives from
    // this type, so its handler has to stand first.
    error = e.what();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<AnimatorController> parseAnimatorController(std::string name, std::string_view text,
                                                            std::string& error) {
  return parseWith<AnimatorController>(std::move(name), text, error, readController);
}

std::shared_ptr<Motion> parseMotion(std::string name, std::string_view text, std::string& error) {
  return parseWith<Motion>(std::move(name), text, error, readMotion);
}

}  // namespace engine
