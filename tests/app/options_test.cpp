/*
 * Tests command-line parsing through parseOptions, usage and the flag table. Two tests loop over
 * the table itself, so a flag added there is checked for help text, repetition and missing values;
 * the other two use fixed arguments for refused and accepted values. A refusal is an empty result
 * plus a message, and the messages are compared word for word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

// The command line as the parser reads it, checked from its own flag table.
namespace velbrin_app {
namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) { return parseOptions(args, error); }

TEST(Options, EveryFlagOfTheTableHasItsHelpLine) {
  const std::string help = usage();
  // The leading space keeps a name from matching inside a longer word, and the trailing one asks
  // for a separate word after a flag that takes a value.
  for (const Flag& f : flags())
    EXPECT_NE(help.find(" " + std::string(f.name) + (f.kind == FlagKind::Value ? " " : "")), std::string::npos)
        << f.name << " is missing from --help";
  EXPECT_NE(help.find("0 splash"), std::string::npos);
  EXPECT_NE(help.find("9..48 the forty levels"), std::string::npos);
  EXPECT_NE(help.find("content/build.json"), std::string::npos) << "where --scene names come from";
}

TEST(Options, EveryFlagIsRefusedTwiceAndEveryValueFlagWithoutItsValue) {
  for (const Flag& f : flags()) {
    const std::string name(f.name);
    std::string error;
    std::vector<std::string> once = {name};
    // A plausible value lets repetition be the fault that is reported; --difficulty takes a word
    // instead of a number.
    if (f.kind == FlagKind::Value) once.push_back(name == "--difficulty" ? "easy" : "1");
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_FALSE(parse(twice, error)) << name;
    EXPECT_EQ(error, name + " is given twice");
    if (f.kind != FlagKind::Value) continue;
    // There are two ways to lack a value: the flag comes last, or an empty string follows it.
    for (const std::vector<std::string>& missing : {std::vector<std::string>{name}, {name, ""}}) {
      EXPECT_FALSE(parse(missing, error)) << name;
      EXPECT_EQ(error, name + " needs a value");
    }
  }
}

TEST(Options, ValuesThatCannotMakeARunAreRefusedByName) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Values fail either as text that is not a plain decimal number, which includes nan, hex and
  // surrounding spaces, or as numbers out of range. --level -1 is read and then found too small,
  // while --seed -1 is not accepted as a number at all. The message repeats bad text unchanged,
  // hence the double space for " 60".
  const Case cases[] = {
      {{"--fps", "nan"}, "--fps: not a number: nan"},
      {{"--fps", "inf"}, "--fps: not a number: inf"},
      {{"--fps", "0"}, "--fps must be above 0 and at most 1000"},
      {{"--fps", "1e9"}, "--fps must be above 0 and at most 1000"},
      {{"--fps", " 60"}, "--fps: not a number:  60"},
      {{"--seconds", "1e300"}, "--seconds must be from 0 to 10000000"},
      {{"--seconds", "nan"}, "--seconds: not a number: nan"},
      {{"--seconds", "-1"}, "--seconds must be from 0 to 10000000"},
      {{"--seconds", "0x10"}, "--seconds: not a number: 0x10"},
      {{"--seconds", " 1"}, "--seconds: not a number:  1"},
      {{"--seconds", "1 "}, "--seconds: not a number: 1 "},
      {{"--frames", "-5"}, "--frames must be at least 1"},
      {{"--frames", "0"}, "--frames must be at least 1"},
      {{"--frames", "0x10"}, "--frames: not a number: 0x10"},
      {{"--frames", " 1"}, "--frames: not a number:  1"},
      {{"--level", "-1"}, "--level must be a build index: 0 or more"},
      {{"--seed", "-1"}, "--seed: not a number: -1"},
      {{"--difficulty", "medium"}, "--difficulty: expected easy, normal or hard, found medium"},
      {{"--levle", "9"}, "unknown argument --levle"},
      {{"--scene", "Home", "--level", "2"}, "--scene and --level are exclusive"},
      {{"--frames", "5", "--seconds", "1"}, "--frames and --seconds are exclusive"},
      {{"--prove", "out.input"}, "--prove needs --headless and no --input or --bot"},
      {{"--headless", "--bot", "--prove", "out.input"}, "--prove needs --headless and no --input or --bot"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Prints the first two arguments, so a case needs at least two.
    EXPECT_FALSE(parse(c.args, error)) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(error, c.error);
  }
}

TEST(Options, PlainValuesAreTaken) {
  std::string error;
  auto o = parse({"--headless", "--level", "9", "--seconds", "1.5", "--fps", "30", "--difficulty", "hard", "--seed",
                  "7", "--prove", "out.input"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->level, 9);
  EXPECT_EQ(o->seconds, 1.5);
  EXPECT_EQ(o->fps, 30);
  EXPECT_EQ(o->difficulty, 2);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->proveFile, "out.input");
  // --frames excludes --seconds and --scene excludes --level, so these two need a parse of their
  // own.
  o = parse({"--frames", "1", "--scene", "Home"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 1);
  EXPECT_EQ(o->scene, "Home");
}

}  // namespace
}  // namespace velbrin_app
