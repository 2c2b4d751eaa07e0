/*
 * Tests how a behaviour type describes its own fields and operations, and how the registry then
 * offers them by name. Registering a type makes its description available through
 * TypeRegistry::find; the tests read JSON values into a live component through the fields found
 * there, and call operations by name. Described covers plain fields, a list and operations with a
 * bound argument, DescribedChild adds to a base, and Undescribed has no description at all.
 */
#include <gtest/gtest.h>

#include "engine/core/type_registry.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

// Field reads need a context for looking up objects. The fields read here are plain numbers, so
// finding nothing is enough.
class NoFile : public FieldContext {
 public:
  Object* resolvePath(std::string_view) override { return nullptr; }
  Object* resolveTemplate(std::string_view) override { return nullptr; }
};

class Described : public Behaviour {
 public:
  int health = 0;
  float speed = 0;
  std::array<int, 3> slot_{};
  std::vector<int> bought;
  void buy(int item) { bought.push_back(item); }
  void Reset() { bought.clear(); }
  static void describe(TypeBuilder<Described>& type) {
    ENGINE_FIELDS(type, health, speed);
    // The list numbers its names from 1 while the array counts from 0, so "slot_2" is slot_[1].
    type.fieldList("slot_", 1, &Described::slot_);
    // Each item is bound when the type is described: "buy_3" calls buy(3) whatever the caller
    // passes.
    for (int item = 1; item <= 3; ++item) type.op("buy_" + std::to_string(item), &Described::buy, item);
    ENGINE_OPS(type, Reset);
  }
};

class DescribedChild : public Described {
 public:
  std::string label;
  static void describe(TypeBuilder<DescribedChild>& type) {
    // The base is described first, which puts its five fields ahead of label.
    type.describeBase<Described>().order(7);
    ENGINE_FIELDS(type, label);
  }
};

class Undescribed : public Behaviour {};

std::vector<std::string> fieldNames(const TypeInfo& t) {
  std::vector<std::string> names;
  for (const FieldInfo& f : t.fields) names.push_back(f.name);
  return names;
}

using TypeDescriptions = EngineTest;

TEST_F(TypeDescriptions, FieldsListsAndBoundOperationsComeFromTheTypesOwnDescription) {
  ENGINE_REGISTER_TYPE(Described);
  const TypeInfo* t = TypeRegistry::find("Described");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(fieldNames(*t), (std::vector<std::string>{"health", "speed", "slot_1", "slot_2", "slot_3"}));

  Object* o = eng().createObject("o");
  auto* d = o->addComponent<Described>();
  NoFile file;
  // read answers with an error text, empty when the value was taken.
  EXPECT_EQ(t->field("slot_2")->read(*d, Json(42), file), "");
  EXPECT_EQ(t->field("health")->read(*d, Json(5), file), "");
  EXPECT_NE(t->field("slot_3")->read(*d, Json("x"), file), "") << "a list item keeps its codec's checks";
  // The refused "x" left slot_3 at 0.
  EXPECT_EQ(d->slot_, (std::array<int, 3>{0, 42, 0}));
  EXPECT_EQ(d->health, 5);

  EXPECT_TRUE(invokeOperation(*d, "buy_3"));
  EXPECT_TRUE(invokeOperation(*d, "buy_1", OpArg(99))) << "a bound operation ignores the caller's argument";
  EXPECT_EQ(d->bought, (std::vector<int>{3, 1}));
  EXPECT_FALSE(invokeOperation(*d, "buy_4"));
  EXPECT_TRUE(invokeOperation(*d, "Reset"));
  EXPECT_TRUE(d->bought.empty());

  Object* copy = eng().instantiate(*o);
  EXPECT_EQ(copy->getComponent<Described>()->slot_[1], 42) << "list items are copied with the template";
}

TEST_F(TypeDescriptions, ABaseDescriptionComesFirstAndTypesWithoutOneHaveNoFields) {
  ENGINE_REGISTER_TYPE(DescribedChild);
  ENGINE_REGISTER_TYPE(Undescribed);
  const TypeInfo* child = TypeRegistry::find("DescribedChild");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(fieldNames(*child),
            (std::vector<std::string>{"health", "speed", "slot_1", "slot_2", "slot_3", "label"}));
  EXPECT_EQ(child->executionOrder, 7);
  EXPECT_NE(child->operation("buy_2"), nullptr);
  // Neither description names this operation; a registered behaviour has it anyway.
  EXPECT_NE(child->operation(kSetEnabledOperation), nullptr);
  EXPECT_TRUE(TypeRegistry::find("Undescribed")->fields.empty());
}

}  // namespace
}  // namespace engine::testing
