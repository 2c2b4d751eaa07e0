/*
 * Checks what instantiate copies from a template: the tree, its component fields, its references
 * and its inactive or disabled states. Templates are asset objects, which stay inactive and run no
 * callbacks, while their copies come to life at once. The probes write their callbacks to a shared
 * journal, and the fixture clears it so that entries from an earlier test do not count.
 */
#include <gtest/gtest.h>

#include "tests/core/probe_behaviours.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

class Clone : public EngineTest {
 protected:
  Clone() {
    registerProbes();
    journal().clear();
  }
};

TEST_F(Clone, ReferencesInsideTheTreeFollowTheCopyAndOutsideOnesStay) {
  // One reference points inside the template and one outside it. The inner one has to be swapped
  // for its counterpart in the copy, or the copy would act on the template's own body.
  Object* outside = eng().createObject("outside");
  Object* templ = eng().createAssetObject("Monster");
  Object* body = eng().createObject("body", templ);
  auto* rootProbe = templ->addComponent<Probe>();
  rootProbe->tag = "root";
  rootProbe->other = body;
  auto* bodyProbe = body->addComponent<Probe>();
  bodyProbe->tag = "body";
  bodyProbe->other = outside;
  EXPECT_TRUE(journal().empty()) << "asset objects are never created";

  Object* copy = eng().instantiate(*templ, Vec2{3, 4});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Monster(Clone)");
  EXPECT_EQ(copy->position(), (Vec2{3, 4}));
  auto* copyProbe = copy->getComponent<Probe>();
  Object* copyBody = copy->find("body");
  ASSERT_NE(copyBody, nullptr);
  EXPECT_EQ(copyProbe->tag, "root");
  EXPECT_EQ(copyProbe->other.get(), copyBody) << "remapped into the copy";
  EXPECT_EQ(copyBody->getComponent<Probe>()->other.get(), outside) << "outside references are kept";
  // The entries carry the copied tags, so fields are filled in before onCreate runs. The root is
  // created and enabled before its child.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"root.create", "root.enable", "body.create", "body.enable"}));
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(templ->activeInHierarchy());
}

TEST_F(Clone, TemplatesAreMutableAndCopiesKeepInactiveAndDisabledStates) {
  Object* templ = eng().createAssetObject("Coin");
  auto* p = templ->addComponent<Probe>();
  p->tag = "first";
  Object* hidden = eng().createObject("sparkle", templ);
  hidden->setActive(false);
  Object* a = eng().instantiate(*templ);
  // Changed between the two copies: the first keeps the old tag, as it holds its own values, and
  // the second takes the new one along with the disabled state.
  p->tag = "changed";
  p->setEnabled(false);
  Object* b = eng().instantiate(*templ);
  EXPECT_EQ(a->getComponent<Probe>()->tag, "first");
  EXPECT_EQ(b->getComponent<Probe>()->tag, "changed");
  EXPECT_FALSE(b->getComponent<Probe>()->enabled());
  EXPECT_FALSE(b->find("sparkle")->activeSelf());
}

}  // namespace
}  // namespace engine::testing
