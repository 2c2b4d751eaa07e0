/*
 * Checks that CurrentInstance gives the newest object still alive, whatever the order of
 * destruction, first with a small type and then with Engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/current_instance.hpp"
#include "engine/core/engine.hpp"

namespace engine::testing {
namespace {

struct Service : CurrentInstance<Service> {
  explicit Service(int n) : id(n) {}
  int id;
};

// 0 stands for no instance, so the ids in the test start at 1.
int currentId() { return Service::currentInstance() ? Service::currentInstance()->id : 0; }

TEST(CurrentInstanceTest, RemovalInAnyOrderLeavesTheNewestLiveInstanceCurrent) {
  EXPECT_EQ(Service::currentInstance(), nullptr);
  auto a = std::make_unique<Service>(1);
  auto b = std::make_unique<Service>(2);
  auto c = std::make_unique<Service>(3);
  EXPECT_EQ(currentId(), 3);
  c.reset();
  b.reset();
  // With 3 and then 2 gone, the current one must fall back past both to 1.
  EXPECT_EQ(currentId(), 1) << "not the removed B";
  // Alive are now 1, 4 and 5. Removing 4 from the middle must not disturb 5, and removing 5 must
  // then lead to 1.
  b = std::make_unique<Service>(4);
  c = std::make_unique<Service>(5);
  b.reset();  // an older one goes first: the newest stays current
  EXPECT_EQ(currentId(), 5);
  c.reset();
  EXPECT_EQ(currentId(), 1);
  a.reset();
  EXPECT_EQ(Service::currentInstance(), nullptr);
}

TEST(CurrentInstanceTest, EnginesNestTheSameWay) {
  auto a = std::make_unique<Engine>();
  auto b = std::make_unique<Engine>();
  auto c = std::make_unique<Engine>();
  EXPECT_EQ(Engine::currentOrNull(), c.get());
  c.reset();
  b.reset();
  EXPECT_EQ(Engine::currentOrNull(), a.get());
  a.reset();
  EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

}  // namespace
}  // namespace engine::testing
