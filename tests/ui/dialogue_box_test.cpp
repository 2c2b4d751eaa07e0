#include <string>
#include <vector>

#include "engine/ui/dialogue_box.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class DialogueBoxTest : public UiTest {
 protected:
  DialogueBoxTest() {
    Canvas* c = canvas("DialogManager");
    box = c->object().addComponent<DialogueBox>();
    box->charactersPerSecond = 10;
    box->onLineClosed = [this] { events.push_back("hook"); };
  }
  DialogueLine line(std::string text, std::function<void()> callback = {}) {
    DialogueLine l;
    l.text = std::move(text);
    l.callback = std::move(callback);
    return l;
  }
  DialogueBox* box;
  std::vector<std::string> events;
};

TEST_F(DialogueBoxTest, LinesPrintThenATapFinishesAndTheNextTapCloses) {
  box->show({line("Oru : Hallo", [this] { events.push_back("callback 1"); }), line("Oru : okee")});
  eng().time().timeScale = 0;  // printing runs on the real clock
  frames(30);                  // half a second: five characters
  EXPECT_EQ(box->visibleText(), "Oru :");
  EXPECT_TRUE(box->isPrinting());

  box->tap();
  EXPECT_EQ(box->visibleText(), "Oru : Hallo");
  EXPECT_FALSE(box->isPrinting());
  EXPECT_TRUE(events.empty());

  box->tap();
  EXPECT_EQ(events, (std::vector<std::string>{"callback 1", "hook"}));
  ASSERT_TRUE(box->isOpen());
  EXPECT_EQ(box->currentLine()->text, "Oru : okee");
  EXPECT_EQ(box->visibleText(), "");

  frames(120);  // printed to the end, then waits for the player
  EXPECT_EQ(box->visibleText(), "Oru : okee");
  EXPECT_TRUE(click({960, 540}));  // a tap on the box through the pointer
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"callback 1", "hook", "hook"}));
  EXPECT_FALSE(click({960, 540}));  // a closed box lets the pointer through
}

TEST_F(DialogueBoxTest, ChoiceSetsTheResultAndTheCallbackMayShowMore) {
  DialogueLine question = line("What is 2 times 5?", [this] {
    events.push_back("answer " + box->Result);
    box->show({line(box->Result == "Correct" ? "You are right." : "You are wrong.")});
  });
  question.choices = {{"Correct", "10"}, {"Wrong", "7"}, {"Whatever", "Why should I care?"}};
  box->show({question});

  EXPECT_FALSE(box->choose(0));  // not before the question is printed
  box->tap();
  box->tap();  // a line with choices does not close on a tap
  EXPECT_TRUE(box->isOpen());
  EXPECT_FALSE(box->choose(3));

  // The choices are drawn above the panel, the first one highest; pick the second with the pointer.
  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  const UiDrawCommand* seven = nullptr;
  for (const auto& c : list.commands)
    if (c.text == "7") seven = &c;
  ASSERT_NE(seven, nullptr);
  click({seven->rect.x + seven->rect.w / 2, seven->rect.y + seven->rect.h / 2});
  EXPECT_EQ(box->Result, "Wrong");
  EXPECT_EQ(events, (std::vector<std::string>{"answer Wrong", "hook"}));
  ASSERT_TRUE(box->isOpen());
  EXPECT_EQ(box->currentLine()->text, "You are wrong.");
}

TEST_F(DialogueBoxTest, UnskippableLinesPrintToTheEndBeforeATapCloses) {
  DialogueLine slow = line("Scorpion : HAHAHA");
  slow.skippable = false;
  box->show({slow});
  box->tap();
  EXPECT_TRUE(box->isPrinting());
  frames(120);
  box->tap();
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"hook"}));
}

}  // namespace
}  // namespace engine::testing
