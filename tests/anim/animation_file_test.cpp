/*
 * Checks how animation files are loaded and how scene fields refer to them. The first test feeds
 * the library broken files and compares the logged message with the expected one. The second reads
 * JSON values into component fields through their type descriptions, then copies the object. Both
 * write their files through the fixture, so every name resolves inside the test's own folder.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"
#include "tests/anim/anim_fixture.hpp"

namespace engine::testing {
namespace {

using AnimationFileTest = AnimTest;

// A fragment without outer braces, not a whole document; withClips adds the braces and the
// remaining keys. Its clip has two frames at 10 per second and lasts 0.2 s.
const char* kClipOk = R"("clips": {"idle": {"frames": ["a", "b"], "fps": 10}})";

std::string withClips(const std::string& rest) { return std::string("{") + kClipOk + ", " + rest + "}"; }

TEST_F(AnimationFileTest, FaultsAreLoggedWithTheFileAndWhatWasWrong) {
  struct Case {
    std::string text;
    std::string what;
  };
  // Each text has one fault, and `what` is the message expected after the file's path. Events and
  // transitions are counted from 1 in the messages. The event case is past the end because one
  // frame at 10 per second lasts 0.1 s and the event is at 0.5. The state "run" fails because a
  // state without an explicit clip looks for one of its own name.
  const std::vector<Case> cases = {
      {R"({"clips": {"idle": {"frames": ["a"], "fps": 10}}, "states": {)",
       "not valid JSON: parse error at line 1, column"},
      {R"({"clips": {"idle": {"frames": ["a"]}}, "states": {"idle": {}}})",
       "clip 'idle': give either 'fps' (frames per second) or 'durations' (seconds per frame)"},
      {R"({"clips": {"idle": {"frames": ["a", "b"], "durations": [0.1]}}, "states": {"idle": {}}})",
       "clip 'idle': 'durations' must list one duration per frame (2)"},
      {R"({"clips": {"idle": {"frames": [], "fps": 10}}, "states": {"idle": {}}})",
       "clip 'idle': 'frames' must be a non-empty list of sprite frame names"},
      {R"({"clips": {"idle": {"frames": ["a"], "fps": 10, "events": [{"time": 0.5, "operation": "Hit"}]}}, "states": {"idle": {}}})",
       "clip 'idle': event 1: 'time' 0.5 is past the clip's end (0.100000 s)"},
      {R"({"clips": {"idle": {"frames": ["a"], "fps": 10, "lop": true}}, "states": {"idle": {}}})",
       "clip 'idle': unknown key 'lop'"},
      {withClips(R"("states": {"run": {}})"), "state 'run': no clip 'run'"},
      {withClips(R"("states": {"idle": {"transitions": [{"to": "jump", "exitTime": 1}]}})"),
       "state 'idle': transition 1: no state 'jump'"},
      {withClips(R"("states": {"idle": {"transitions": [{"to": "idle"}]}})"),
       "state 'idle': transition 1: needs 'when' conditions or an 'exitTime'"},
      {withClips(R"("parameters": {"Speed": "float"}, "states": {"idle": {"transitions": [{"to": "idle", "when": "Sped > 1"}]}})"),
       "state 'idle': transition 1: condition 'Sped > 1': no parameter 'Sped'"},
      {withClips(R"("parameters": {"Ground": "bool"}, "states": {"idle": {"transitions": [{"to": "idle", "when": "Ground > 1"}]}})"),
       "state 'idle': transition 1: condition 'Ground > 1': a bool compares only with == or !="},
      {withClips(R"("parameters": {"attack": "int"}, "states": {"idle": {"transitions": [{"to": "idle", "when": "attack == one"}]}})"),
       "state 'idle': transition 1: condition 'attack == one': 'one' is not a number"},
      {withClips(R"("parameters": {"Speed": "double"}, "states": {"idle": {}})"),
       "parameter 'Speed': type must be \"bool\", \"int\", \"float\" or \"trigger\", found \"double\""},
      {withClips(R"("states": {"idle": {}}, "default": "run")"), "'default' names no state: 'run'"},
      {withClips(R"("states": {"idle": {}}, "anyState": [{"to": "idle", "when": "Hit"}])"),
       "anyState transition 1: condition 'Hit': no parameter 'Hit'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh name for each case, so no result remembered for an earlier file can answer for this
    // one.
    const std::string name = "broken" + std::to_string(n++);
    SCOPED_TRACE(name);
    Log::clear();
    writeFile(name, c.text);
    EXPECT_EQ(AnimationLibrary::controller(name), nullptr);
    // Stops the test on a mismatch, since the next line takes the last log line and needs one to
    // be there.
    ASSERT_EQ(Log::errorCount(), 1);
    const std::string& line = Log::lines().back().text;
    // rfind with position 0 matches only at the start, so this is a prefix test. The JSON case
    // relies on that: its expected text ends before the column number.
    EXPECT_EQ(line.rfind(pathOf(name) + ": " + c.what, 0), 0u) << line;
    // The second request must fail again without another log line, so the library has to remember
    // the failure.
    EXPECT_EQ(AnimationLibrary::controller(name), nullptr);
    EXPECT_EQ(Log::errorCount(), 1) << "a file that failed is reported once";
  }

  // Cleared so that the messages searched for below cannot come from the cases above.
  Log::clear();
  EXPECT_EQ(AnimationLibrary::controller("absent"), nullptr);
  EXPECT_TRUE(Log::contains(pathOf("absent") + ": cannot open the animation file"));
  // A name that would climb out of the animation folder is refused as a name, with a different
  // message from that of a missing file.
  EXPECT_EQ(AnimationLibrary::controller("../absent"), nullptr);
  EXPECT_TRUE(Log::contains("animation name '../absent' is not a file name inside " + dir.string()));
  // Valid JSON, but `loop` alone moves nothing; a motion needs keys for at least one property.
  writeFile("flat", R"({"motion": {"loop": true}})");
  EXPECT_EQ(AnimationLibrary::motion("flat"), nullptr);
  EXPECT_TRUE(Log::contains(pathOf("flat") + ": motion: needs keys in 'position', 'scale' or 'alpha'"));
}

// Resolves nothing, which is enough here because none of the fields read below refers to a scene
// object.
struct NoPaths : FieldContext {
  Object* resolvePath(std::string_view) override { return nullptr; }
  Object* resolveTemplate(std::string_view) override { return nullptr; }
};

TEST_F(AnimationFileTest, SceneFieldsNameAnimationFilesAndParticleSettings) {
  writeFile("hero", withClips(R"("parameters": {"Hit": "trigger"}, "states": {"idle": {}})"));
  writeFile("pop", R"({"motion": {"scale": [[0, [1, 1]], [0.2, [1.2, 1.2]]]}})");
  Object* o = eng().createObject("Hero");
  auto* animator = o->addComponent<Animator>();
  auto* player = o->addComponent<SimpleAnimation>();
  auto* particles = o->addComponent<ParticleSystem>();
  NoPaths ctx;
  // Reads one field as a scene loader would and returns the error text, empty on success. The
  // field name must exist on the type, since the lookup result is used unchecked.
  auto read = [&](Behaviour& b, const char* field, const Json& value) {
    return b.type().field(field)->read(b, value, ctx);
  };

  EXPECT_EQ(read(*animator, "controller", "hero"), "");
  // Compares pointers, not contents: the field and the library must hold the same controller.
  EXPECT_EQ(animator->controller, AnimationLibrary::controller("hero")) << "one shared copy per file";
  // The file names no default state, and "idle" is its only one.
  EXPECT_EQ(animator->stateName(), "idle");
  EXPECT_EQ(read(*animator, "controller", "nothing"), "animation file 'nothing' did not load");
  EXPECT_EQ(animator->controller, AnimationLibrary::controller("hero")) << "a failed read keeps the old value";
  EXPECT_EQ(read(*animator, "updateMode", "Unscaled"), "");
  EXPECT_EQ(animator->updateMode, AnimUpdateMode::Unscaled);

  EXPECT_EQ(read(*player, "motion", "pop"), "");
  ASSERT_TRUE(player->motion);
  // The duration is the time of the last key, 0.2 s.
  EXPECT_FLOAT_EQ(player->motion->duration, 0.2f);

  // A pair gives the lower and upper bound of a range; a single number, as for startSpeed below,
  // is accepted too.
  EXPECT_EQ(read(*particles, "startLifetime", Json::parse("[0.5, 1.5]")), "");
  EXPECT_EQ(particles->startLifetime.min, 0.5f);
  EXPECT_EQ(particles->startLifetime.max, 1.5f);
  EXPECT_EQ(read(*particles, "startSpeed", 3), "");
  EXPECT_EQ(particles->startSpeed.max, 3.0f);
  // Refused because the lower bound, 2, is above the upper bound, 1.
  EXPECT_NE(read(*particles, "startSize", Json::parse("[2, 1]")), "");
  EXPECT_EQ(read(*particles, "bursts", Json::parse(R"([{"time": 0, "count": 5}])")), "");
  ASSERT_EQ(particles->bursts.size(), 1u);
  EXPECT_EQ(particles->bursts[0].count, 5);
  // A burst without a count is an error, not a burst of some default size.
  EXPECT_NE(read(*particles, "bursts", Json::parse(R"([{"time": 0}])")), "");
  EXPECT_EQ(read(*particles, "shape", "Circle"), "");
  EXPECT_EQ(particles->shape, ParticleShape::Circle);

  // The copy must point to the same controller, while its particle settings carry over by value.
  Object* copy = eng().instantiate(*o);
  EXPECT_EQ(copy->getComponent<Animator>()->controller, animator->controller);
  EXPECT_EQ(copy->getComponent<ParticleSystem>()->startLifetime.max, 1.5f);
}

}  // namespace
}  // namespace engine::testing
