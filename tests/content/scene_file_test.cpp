/*
 * Checks that scenes, templates and resources written as JSON become live objects, and that bad
 * content is logged while the rest still loads. The fixture registers a Holder component with a
 * field of each supported kind and makes a temporary content folder. A test writes its files
 * there, calls ContentLibrary::install, loads a scene by name and runs a frame before it looks at
 * the objects or the log. The build list is read at install, so a changed build.json needs another
 * install.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.hpp"
#include "engine/content/scene_file.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

// Content may give a value by its registered name or by its number; the first test loads Angry
// both ways.
enum class Mood { Calm = 0, Angry = 1 };

// A component with plain values, an enum, references to objects and to a component, a list and a
// template, so that one scene can exercise each kind of conversion. The initial values matter as
// well: the range test expects a rejected field to keep them.
struct Holder : Behaviour {
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec2 offset;
  Color tint;
  Mood mood = Mood::Calm;
  Ref<Object> target;
  Ref<Holder> peer;
  std::vector<Ref<Object>> list;
  Ref<Object> templ;
  // Not registered as a field, so content cannot set it. The -1 tells "onCreate has not run" apart
  // from "onCreate ran and saw count 0".
  int seenCountOnCreate = -1;
  void onCreate() override { seenCountOnCreate = count; }
  void Poke(int n) { count += n; }
  void Rename(const std::string& to) { label = to; }
};

class SceneFiles : public EngineTest {
 protected:
  SceneFiles() {
    TypeRegistry::add<Holder>("Holder")
        .field("count", &Holder::count)
        .field("speed", &Holder::speed)
        .field("flag", &Holder::flag)
        .field("label", &Holder::label)
        .field("offset", &Holder::offset)
        .field("tint", &Holder::tint)
        .field("mood", &Holder::mood)
        .field("target", &Holder::target)
        .field("peer", &Holder::peer)
        .field("list", &Holder::list)
        .field("templ", &Holder::templ)
        .op("Poke", &Holder::Poke)
        .op("Rename", &Holder::Rename);
    registerEnum<Mood>({{"Calm", 0}, {"Angry", 1}});
    // The process id and the test's name are part of the folder name, so tests running side by
    // side in separate processes do not share files.
    dir = std::filesystem::temp_directory_path() / ("velbrin_content_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    // A default build list for tests that do not write their own. Both scenes are listed although
    // neither file exists yet, which the missing scene test relies on.
    write("build.json", R"({"scenes": ["first", "Second"]})");
  }
  // Runs before the EngineTest destructor, so the folder goes while the engine still exists.
  ~SceneFiles() override { std::filesystem::remove_all(dir); }
  // Creates no folders, so the parent of rel has to exist. The stream is a temporary that closes
  // at the end of the statement, so the text is on disk before install or a load reads it.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::filesystem::path dir;
};

TEST_F(SceneFiles, FieldsOfEveryKindAndReferencesLoadBeforeOnCreate) {
  write("prefabs/Coin.json", R"({"name": "Coin", "components": [{"type": "Holder", "label": "coin"}]})");
  // A refers to B and its child before they appear in the file, so references can be resolved only
  // once the objects exist. Child is inactive and must be found all the same.
  write("scenes/first.json", R"({"objects": [
    {"name": "A", "tag": "Player", "layer": "Player", "position": [1, 2], "scale": [-1, 1],
     "components": [{"type": "Holder", "count": 3, "speed": 1.5, "flag": true, "label": "hi",
                     "offset": {"x": 1, "y": -1}, "tint": "#ff000080", "mood": "Angry",
                     "target": "@B/Child", "peer": "@B", "list": ["@A", "@B/Child"], "templ": "prefab:Coin"}]},
    {"name": "B", "components": [{"type": "Holder", "mood": 1}],
     "children": [{"name": "Child", "active": false}]}
  ]})");
  ASSERT_TRUE(ContentLibrary::install(eng(), dir.string()));
  // The build list spells it "first"; scene names are matched without regard to case.
  ASSERT_TRUE(eng().scenes().loadScene("FIRST"));
  frames(1);
  EXPECT_EQ(Log::errorCount(), 0) << Log::lines().back().text;
  Object* a = eng().findObject("A");
  ASSERT_NE(a, nullptr);
  auto* h = a->getComponent<Holder>();
  EXPECT_EQ(a->tag(), "Player");
  EXPECT_EQ(a->layer(), Layers::index("Player"));
  EXPECT_EQ(a->localScale(), (Vec2{-1, 1}));
  EXPECT_EQ(h->seenCountOnCreate, 3) << "fields are set before onCreate";
  EXPECT_FLOAT_EQ(h->speed, 1.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "hi");
  EXPECT_EQ(h->offset, (Vec2{1, -1}));
  // The last two digits of the colour are its alpha: hex 80 is 128, so 128 / 255 or about 0.502.
  EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(h->mood, Mood::Angry);
  Object* b = eng().findObject("B");
  EXPECT_EQ(h->target.get(), b->find("Child"));
  // The text "@B" names an object, yet peer is a reference to a Holder, so the loader picks that
  // component from the object.
  EXPECT_EQ(h->peer.get(), b->getComponent<Holder>());
  EXPECT_EQ(b->getComponent<Holder>()->mood, Mood::Angry);
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[0].get(), a);
  ASSERT_TRUE(h->templ);
  EXPECT_FALSE(h->templ->activeInHierarchy()) << "templates are inactive assets";
  Object* coin = eng().instantiate(*h->templ);
  EXPECT_EQ(coin->getComponent<Holder>()->label, "coin");
}

TEST_F(SceneFiles, BadContentIsLoggedWithFileObjectAndFieldAndTheRestLoads) {
  write("scenes/first.json", R"({"objects": [
    {"name": "Good", "components": [{"type": "Holder", "count": 2}]},
    {"name": "Bad", "wat": 1, "components": [
       {"type": "Nope"},
       {"type": "Holder", "count": "many", "speed": 2, "missing": 1, "target": "@Nobody", "mood": "Sleepy",
        "templ": "prefab:Ghost"}]}
  ]})");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  const std::string file = (dir / "scenes/first.json").string();
  // The object's name, and for a field also its component and key, are part of the message, so an
  // author can find the spot without a line number.
  for (const char* line : {": object Bad: unknown field 'wat'", ": object Bad: unknown component type 'Nope'",
                           ": object Bad: component Holder: field 'count': expected a number, found \"many\"",
                           ": object Bad: component Holder: unknown field 'missing'",
                           ": object Bad: component Holder: field 'target': no object at 'Nobody'",
                           ": object Bad: component Holder: field 'mood': unknown value \"Sleepy\"",
                           ": object Bad: component Holder: field 'templ': no template 'Ghost'"})
    EXPECT_TRUE(Log::contains(file + line)) << line;
  auto* bad = eng().findObject("Bad")->getComponent<Holder>();
  // One bad value costs just its own field: speed stands between two rejected ones and still
  // becomes 2.
  EXPECT_FLOAT_EQ(bad->speed, 2) << "the good fields of a component still load";
  EXPECT_EQ(eng().findObject("Good")->getComponent<Holder>()->count, 2);
}

TEST_F(SceneFiles, MalformedJsonAndMissingScenesNeverCrash) {
  write("scenes/first.json", R"({"objects": [ {"name": "A", )");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  const std::string file = (dir / "scenes/first.json").string();
  // Compares only the start of the message, since the byte position and the parser's own text
  // follow it.
  bool malformed = std::any_of(Log::lines().begin(), Log::lines().end(),
                               [&](const LogLine& l) { return l.text.rfind(file + ": malformed JSON at byte", 0) == 0; });
  EXPECT_TRUE(malformed);
  eng().scenes().loadScene("Second");
  frames(1);
  EXPECT_TRUE(Log::contains("scene 'Second' has no file " + (dir / "scenes/Second.json").string()));
  // A listed scene without a file still counts as loaded, just with nothing in it, and the lookup
  // again ignores case.
  EXPECT_TRUE(eng().scenes().isLoaded("second"));
}

TEST_F(SceneFiles, NumbersBeyondTheDoubleRangeAreLoggedInEveryKindOfFile) {
  // The build list is read at install, the scene and template when the scene loads.
  write("prefabs/Big.json", R"({"name": "Big", "components": [{"type": "Holder", "speed": 1e400}]})");
  // The scene file is sound; it is there to make the loader read the Big template.
  write("scenes/first.json", R"({"objects": [{"name": "B", "prefab": "Big"}]})");
  write("scenes/Second.json", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": -1e400}]}]})");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  eng().scenes().loadScene("Second");
  frames(1);
  for (const char* file : {"scenes/Second.json", "prefabs/Big.json"})
    EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(), [&](const LogLine& l) {
      return l.text.rfind((dir / file).string() + ": unreadable JSON", 0) == 0;
    })) << file;
  // Replaces the fixture's build list, then installs again because that is when the list is read.
  write("build.json", R"({"scenes": ["first"], "x": 1e999})");
  ContentLibrary::install(eng(), dir.string());
  EXPECT_TRUE(Log::contains((dir / "build.json").string() + ": unreadable JSON: "
                            "[json.exception.out_of_range.406] number overflow parsing '1e999'"));
}

// These numbers parse without trouble but do not fit the field. An int ends at 2147483647, so 3e9
// is too large, and 2.5 has a fraction. The two long integers are the limits of signed and
// unsigned 64-bit types, where a careless cast could wrap to a small value. For the float, 1e300
// is far above its largest value of about 3.4e38.
TEST_F(SceneFiles, NumbersBeyondAFieldsTypeAreLoggedAndTheFieldKeepsItsValue) {
  struct Case {
    const char* field;
    const char* value;
  };
  const Case cases[] = {{"count", "1e300"}, {"count", "3e9"}, {"count", "-3e9"}, {"count", "2.5"},
                        {"count", "9223372036854775807"}, {"count", "18446744073709551615"}, {"speed", "1e300"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    // Without this, a message about count from an earlier round would satisfy the check of a later
    // one.
    Log::clear();
    write("scenes/first.json", std::string(R"({"objects": [{"name": "A", "components": [{"type": "Holder", ")") + c.field +
                                   "\": " + c.value + "}]}]}");
    ContentLibrary::install(eng(), dir.string());
    eng().scenes().loadScene("first");
    frames(1);
    EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(), [&](const LogLine& l) {
      return l.text.find(std::string("field '") + c.field + "'") != std::string::npos;
    })) << (Log::lines().empty() ? "no log line" : Log::lines().back().text);
    ASSERT_NE(eng().findObject("A"), nullptr);
    Holder* h = eng().findObject("A")->getComponent<Holder>();
    // A fresh Holder supplies the expected defaults, so the test holds even if the initial values
    // in the struct change.
    EXPECT_EQ(h->count, Holder().count);
    EXPECT_FLOAT_EQ(h->speed, Holder().speed);
  }
}

TEST_F(SceneFiles, NodesMadeFromTemplatesOverrideItsFieldsAndTransform) {
  write("prefabs/Enemy.json", R"({"name": "Enemy", "components": [{"type": "Holder", "count": 1, "label": "base"}],
                                 "children": [{"name": "Eye"}]})");
  // Boss gives a component of a type its template already has, so the two are merged: count
  // becomes 9 and label stays "base". Watcher reaches a child that exists only through the
  // template, so paths are resolved against the built tree.
  write("scenes/first.json", R"({"objects": [
    {"prefab": "Enemy", "name": "Boss", "position": [5, 0], "components": [{"type": "Holder", "count": 9}]},
    {"name": "Watcher", "components": [{"type": "Holder", "target": "@Boss/Eye"}]}
  ]})");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  Object* boss = eng().findObject("Boss");
  ASSERT_NE(boss, nullptr);
  auto holders = boss->getComponents<Holder>();
  ASSERT_EQ(holders.size(), 1u) << "the override sets the template's component, it adds none";
  EXPECT_EQ(holders[0]->count, 9);
  EXPECT_EQ(holders[0]->label, "base");
  EXPECT_EQ(boss->position(), (Vec2{5, 0}));
  EXPECT_EQ(eng().findObject("Watcher")->getComponent<Holder>()->target.get(), boss->find("Eye"));
}

// Templates that hold themselves once overflowed the stack (exit 139).
TEST_F(SceneFiles, TemplatesHoldingEachOtherAreNamedAndLeftOut) {
  // The templates close a loop in different ways: Selfish through a child, Mirror through a
  // template reference in a field, and Ping and Pong through one of each.
  write("prefabs/Selfish.json", R"({"name": "Selfish", "children": [{"prefab": "Selfish"}]})");
  write("prefabs/Mirror.json", R"({"name": "Mirror", "components": [{"type": "Holder", "templ": "prefab:Mirror"}]})");
  write("prefabs/Ping.json", R"({"name": "Ping", "children": [{"prefab": "Pong"}]})");
  write("prefabs/Pong.json", R"({"name": "Pong", "components": [{"type": "Holder", "templ": "prefab:Ping", "count": 2}]})");
  write("scenes/first.json", R"({"objects": [{"prefab": "Selfish"}, {"prefab": "Mirror"}, {"prefab": "Ping"},
                                              {"name": "After", "components": [{"type": "Holder", "count": 7}]}]})");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  // Builds the expected message from bare names. For Ping, Pong, Ping it joins the three full
  // paths with arrows, so the template that closes the loop stands at both ends.
  const auto cycle = [&](const std::vector<std::string>& files) {
    std::string chain;
    for (const std::string& f : files) chain += (chain.empty() ? "" : " -> ") + (dir / "prefabs" / (f + ".json")).string();
    return Log::contains("templates hold each other: " + chain + "; the inner one is left out");
  };
  EXPECT_TRUE(cycle({"Selfish", "Selfish"}));
  EXPECT_TRUE(cycle({"Mirror", "Mirror"}));
  EXPECT_TRUE(cycle({"Ping", "Pong", "Ping"}));
  ASSERT_NE(eng().findObject("After"), nullptr) << "the rest of the scene loads";
  EXPECT_EQ(eng().findObject("After")->getComponent<Holder>()->count, 7);
  ASSERT_NE(eng().findObject("Ping"), nullptr);
  // Only the inner Ping is dropped. Pong itself is kept, and the field next to its refused
  // reference still loads.
  EXPECT_EQ(eng().findObject("Ping")->find("Pong")->getComponent<Holder>()->count, 2);
}

// A scene nested 100,000 deep once overflowed the stack in the builder and in its messages.
TEST_F(SceneFiles, DeepNestingIsRefusedWithALineAndQuotesStayShort) {
  constexpr int kDeep = 100000;
  // Two kinds of depth: nodes is a chain of objects, each the child of the one before, and arrays
  // is a bare list in a list, which is the wrong kind of value wherever it is used below.
  std::string nodes, arrays;
  for (int k = 0; k < kDeep; ++k) nodes += R"({"name": "n", "children": [)";
  for (int k = 0; k < kDeep; ++k) nodes += "]}";
  for (int k = 0; k < kDeep; ++k) arrays += "[";
  for (int k = 0; k < kDeep; ++k) arrays += "]";
  write("scenes/first.json", R"({"objects": [)" + nodes + R"(, {"name": "Odd", "children": [)" + arrays +
                                 R"(], "components": [)" + arrays + R"(]}, {"name": "After"}]})");
  // The build list gets the deep value too, so that install has to cope with it as well as the
  // scene loader.
  write("build.json", R"({"scenes": ["first", )" + arrays + "]}");
  ContentLibrary::install(eng(), dir.string());
  eng().scenes().loadScene("first");
  frames(1);
  // Stands after both deep entries in the file, so finding it shows that the loader went on past
  // them.
  EXPECT_NE(eng().findObject("After"), nullptr);
  int deep = 0;
  for (const LogLine& l : Log::lines()) {
    // Adds 1 for a line that holds the text. The total must be 1: the chain is cut once at the
    // limit and not reported again for the levels below.
    deep += l.text.find("children nested more than 64 deep") != std::string::npos;
    // Written out in full, the nested arrays would come to 200,000 characters in a single message.
    EXPECT_LT(l.text.size(), 2000u) << "a quoted value is cut";
  }
  EXPECT_EQ(deep, 1);
  EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(), [](const LogLine& l) {
    return l.text.find("nested more than 16 deep") != std::string::npos;
  }));
}

TEST_F(SceneFiles, ResourcesAreLoadedOnceByNameAndUnknownOnesAreLogged) {
  // The fixture makes only the scenes and prefabs folders, and write() cannot create this one.
  std::filesystem::create_directories(dir / "resources");
  write("resources/CanvasCircleLoading.json", R"({"name": "CanvasCircleLoading", "components": [{"type": "Holder", "count": 5}]})");
  ContentLibrary::install(eng(), dir.string());
  Object* r = eng().loadResource("CanvasCircleLoading");
  ASSERT_NE(r, nullptr);
  // The same pointer has to come back, so a change made to a resource is seen by whoever loads it
  // later.
  EXPECT_EQ(eng().loadResource("CanvasCircleLoading"), r);
  EXPECT_EQ(r->getComponent<Holder>()->count, 5);
  EXPECT_EQ(eng().findObject("CanvasCircleLoading"), nullptr) << "resources are assets, not scene objects";
  EXPECT_EQ(eng().loadResource("Missing"), nullptr);
  EXPECT_TRUE(Log::contains("resource 'Missing' not found"));
}

TEST_F(SceneFiles, OperationsAreCalledByNameWithConvertedArguments) {
  auto* h = eng().createObject("o")->addComponent<Holder>();
  EXPECT_TRUE(h->object().sendMessage("Poke", 4));
  // The operation takes an int, so 2.9 is cut to 2 and not rounded; with the 4 from before, count
  // ends at 6. A fraction in a content field is refused instead, as the range test shows.
  EXPECT_TRUE(invokeOperation(*h, "Poke", OpArg(2.9f)));
  EXPECT_FALSE(h->object().sendMessage("Nothing"));
  EXPECT_EQ(h->count, 6);
  // The operation takes its text by const reference while the argument is a temporary, so the
  // converted value has to live until the call is over.
  EXPECT_TRUE(h->object().sendMessage("Rename", std::string("Hero"))) << "a reference argument stays alive";
  EXPECT_EQ(h->label, "Hero");
  // Holder registers no such operation itself; it comes with the registration of the type.
  EXPECT_TRUE(invokeOperation(*h, "set_enabled", OpArg(false))) << "every registered type can be switched";
  EXPECT_FALSE(h->enabled());
}

}  // namespace
}  // namespace engine::testing
