#include "app/proof_search.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "app/proof_target.hpp"
#include "app/recording_format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_report.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/input/input_source.hpp"
#include "game/bosses/boss_bot.hpp"
#include "game/player/player_controller.hpp"

namespace velbrin_app {
using namespace engine;

namespace {
constexpr int kMoveFrames = 40;
constexpr int kBranches = 5;         // moves tried per step, best look-ahead first
constexpr double kPatience = 14;     // seconds of game time without progress before a branch gives up
constexpr double kTimeLimit = 290;   // the level's clock runs out at 300
constexpr int kStretchBudget = 150;  // steps tried after the last progress before giving it up
constexpr int kWon = 0, kGaveUp = 1;

// One move: the horizontal axis for its frames, and the frames (from its start) at which each
// button is pressed for one frame.
struct Move {
  float axis;
  std::vector<int> jump, sword, submit;  // "Submit" closes a boss's dialogue lines
  bool hunt = false;                     // the axis points at the nearest monster or flyer instead
  bool bossSkill = false;  // the built-in player's boss-fight skill plays it (a hunt outside a fight)
};

constexpr size_t kHuntMove = 14;

const std::vector<Move>& moves() {
  static const std::vector<Move> m = {
      {1, {}, {}, {}},                           // run
      {1, {0}, {}, {}},                          // run and jump
      {0, {}, {}, {0, 10, 20, 30}},              // read on: close dialogue lines
      {1, {7}, {}, {}},                          // run, jump a little later
      {1, {14}, {}, {}},                         // run, jump late
      {1, {24}, {}, {}},                         // run, jump later still
      {1, {}, {0, 10, 20, 30}, {}},              // run striking
      {0, {}, {0, 10, 20, 30}, {}},              // stand and strike
      {0, {}, {}, {}},                           // wait
      {-1, {}, {}, {}},                          // step back
      {-1, {0}, {}, {}},                         // jump back
      {-1, {}, {0, 10, 20, 30}, {}},             // turn and strike behind
      {0, {0}, {6, 16, 26}, {}},                 // jump in place striking
      {0.4f, {0}, {}, {}},                       // a short hop forward
      {1, {}, {0, 10, 20, 30}, {}, true},        // hunt the nearest foe, striking (kHuntMove)
      {1, {0}, {4, 14, 24, 34}, {}, true},       // hunt it with a jump
      {1, {}, {0, 10, 20, 30}, {}, true, true},  // fight the boss: strike, and step out of its strikes
  };
  return m;
}

// Which way the nearest foe that counts stands, as seen from the hero (0 when none or under it).
float towardsNearestFoe(Engine& e) {
  auto* hero = Velbrin::PlayerController::i.get();
  if (!hero) return 0;
  const ProofTarget t = proofTarget(e, hero->object().position().x);
  if (!t.hasFoe || std::fabs(t.nearestDx) < 0.8) return 0;
  return t.nearestDx > 0 ? 1.0f : -1.0f;
}

class MoveSource : public InputSource {
 public:
  explicit MoveSource(Engine& e) : engine_(e), bossBot_(e) {}
  void start(const Move* m) {
    move_ = m;
    frame_ = 0;
  }
  void contribute(InputState& s) override {
    if (!move_) return;
    if (move_->bossSkill && bossBot_.contribute(s, engine_.time().frameCount)) {
      ++frame_;
      return;
    }
    const float axis = move_->hunt ? towardsNearestFoe(engine_) : move_->axis;
    if (axis != 0) s.combineAxis("Horizontal", axis);
    auto at = [&](const std::vector<int>& v) { return std::find(v.begin(), v.end(), frame_) != v.end(); };
    if (at(move_->jump)) s.hold("Jump");
    if (at(move_->sword)) s.hold("sword");
    if (at(move_->submit)) s.hold("Submit");
    ++frame_;
  }

 private:
  Engine& engine_;
  const Move* move_ = nullptr;
  int frame_ = 0;
  Velbrin::BossBot bossBot_;
};

struct Status {
  bool won = false, lost = false;
  double x = 0, y = 0, health = 0, bonus = 0, time = 0;
  ProofTarget target;
};

constexpr int kMaxDepth = static_cast<int>(kTimeLimit * 60 / kMoveFrames) + 2;

// Shared by every forked copy (the copies run one at a time, each waiting for its child).
struct Shared {
  int nodes;                        // steps the whole search has taken
  double stuckX;                    // how far the furthest branch that gave up got
  int unwindTo;                     // a branch that gave up asks its ancestors down to this depth to stop
  int stretchNodes[kMaxDepth + 1];  // [d + 1]: steps since the move at depth d made progress ([0]: the start)
};

class Search {
 public:
  Search(Engine& e, Input& input, const std::string& file, int maxNodes)
      : engine_(e), file_(file), maxNodes_(maxNodes), source_(e) {
    input.addSource(&source_);
    input.setRecorder(&recorder_);
    shared_ = static_cast<Shared*>(
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    shared_->nodes = 0;
    shared_->stuckX = -std::numeric_limits<double>::infinity();
    shared_->unwindTo = kMaxDepth;
    shared_->stretchNodes[0] = 0;
  }

  // In the first process: true when some copy won and wrote the file.
  bool solve() {
    Status s = status();
    best_ = s;
    lastProgress_ = s.time;
    return step(0);
  }

 private:
  Status status() const {
    auto j = engine_.get<RunReport>()->build(
        engine_, {"outcome", "hero_alive", "hero_x", "hero_y", "health", "bonus"});
    Status s;
    s.won = j["outcome"] == "won";
    s.lost = j["outcome"] == "failed" || j["hero_alive"] == false;
    auto num = [](const nlohmann::ordered_json& v) { return v.is_number() ? v.get<double>() : 0.0; };
    s.x = num(j["hero_x"]);
    s.y = num(j["hero_y"]);
    // The floors of every level are at y >= 0: below that the hero is falling to the dead zone.
    s.lost = s.lost || s.y < -1.5;
    s.health = num(j["health"]);
    s.bonus = num(j["bonus"]);
    s.time = engine_.time().time;
    s.target = proofTarget(engine_, s.x);
    return s;
  }

  void play(const Move& m) {
    source_.start(&m);
    for (int f = 0; f < kMoveFrames; ++f) {
      engine_.runFrame(1.0f / 60);
      if (status().won) break;
    }
    source_.start(nullptr);
  }

  // Out in the open: further right, coins and bonus, foes hurt. Shut in by a gate the barrier
  // caps the way on, so nearness to the section's nearest foe and its health left take over.
  static double score(const Status& s) {
    const ProofTarget& t = s.target;
    double v = 0.3 * s.y + 6 * s.bonus + 0.3 * s.health + 40 * t.dialogueLines + (s.won ? 1e6 : 0);
    if (t.section < 0) return v + s.x - 0.05 * t.foes;
    return v + std::max(s.x, t.barrierX) - std::fabs(t.nearestDx) - 0.1 * t.foes;
  }

  // Where the look-ahead of a move ends, and how good that is.
  struct Outcome {
    double value = -std::numeric_limits<double>::infinity();
    double x = 0, y = 0;
  };

  // The look-ahead of one move in a throw-away copy: the move, then a plain run.
  Outcome probe(const Move& m) {
    Outcome o;
    int fds[2];
    if (pipe(fds) != 0) return o;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      play(m);
      Status s = status();
      if (!s.lost) {
        // Then run on, or, shut in, go at the section's nearest foe.
        if (!s.won) play(moves()[s.target.section < 0 ? 0 : kHuntMove]);
        Status after = status();
        o.value = after.lost ? score(s) - 500 : score(after);
        o.x = after.x;
        o.y = after.y;
      }
      if (write(fds[1], &o, sizeof o) != sizeof o) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    if (pid < 0 || read(fds[0], &o, sizeof o) != sizeof o) o = Outcome{};
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return o;
  }

  // Runs in the copy that has just played a move: won, gave up, or search on.
  [[noreturn]] void afterMove(int depth) {
    Status s = status();
    if (s.won) {
      // A few frames more, so the replay ends with the win counted.
      for (int f = 0; f < 10; ++f) engine_.runFrame(1.0f / 60);
      _exit(recorder_.save(file_) ? kWon : kGaveUp);
    }
    if (s.lost || s.time > kTimeLimit || depth + 1 >= kMaxDepth) _exit(kGaveUp);
    if (madeProgress(s)) {
      lastProgress_ = s.time;
      stretchStart_ = depth;
      shared_->stretchNodes[depth + 1] = 0;
    }
    if (s.time - lastProgress_ > kPatience) {
      // Where a branch gives up tells the level's designer which passage is too hard.
      std::fprintf(stderr, "proof search: gave up at x %.1f, y %.1f, %.0f s (health %.0f, bonus %.0f)\n", s.x,
                   s.y, s.time, s.health, s.bonus);
      // The run that got furthest is kept for the designer to watch.
      if (s.x > shared_->stuckX) {
        shared_->stuckX = s.x;
        recorder_.save(file_ + ".stuck");
      }
      // The last few moves are seldom what went wrong: try again from halfway back to the last
      // progress rather than every variation of the tail.
      shared_->unwindTo = stretchStart_ + (depth - stretchStart_) / 2;
      _exit(kGaveUp);
    }
    _exit(step(depth + 1) ? kWon : kGaveUp);
  }

  // Further right, a coin or bonus, a foe that counts hurt, or a gate closed or opened.
  bool madeProgress(const Status& s) {
    bool progress = false;
    if (s.target.section != best_.target.section) {
      best_.target = s.target;
      progress = true;
    }
    if (s.x > best_.x + 0.5 || s.bonus > best_.bonus || s.target.foes < best_.target.foes ||
        s.target.dialogueLines > best_.target.dialogueLines)
      progress = true;
    best_.x = std::max(best_.x, s.x);
    best_.bonus = std::max(best_.bonus, s.bonus);
    best_.target.foes = std::min(best_.target.foes, s.target.foes);
    best_.target.dialogueLines = std::max(best_.target.dialogueLines, s.target.dialogueLines);
    return progress;
  }

  bool step(int depth) {
    std::vector<std::pair<Outcome, size_t>> ranked;
    for (size_t k = 0; k < moves().size(); ++k) {
      Outcome o = probe(moves()[k]);
      if (o.value > -std::numeric_limits<double>::infinity()) ranked.emplace_back(o, k);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](auto& a, auto& b) { return a.first.value > b.first.value; });
    // Moves that end in the same place go last: in front of a wall every way of running into it
    // ties, and the step back that leads up the ledges must still get its turn. (While a dialogue
    // holds the hero every move ties, and closing its lines is among the first few.)
    std::vector<std::pair<Outcome, size_t>> distinct, repeats;
    for (const auto& r : ranked) {
      auto same = [&](const auto& d) {
        return std::fabs(d.first.x - r.first.x) < 0.3 && std::fabs(d.first.y - r.first.y) < 0.3 &&
               std::fabs(d.first.value - r.first.value) < 0.5;
      };
      (std::none_of(distinct.begin(), distinct.end(), same) ? distinct : repeats).push_back(r);
    }
    distinct.insert(distinct.end(), repeats.begin(), repeats.end());
    if (distinct.size() > kBranches) distinct.resize(kBranches);
    for (const auto& [outcome, k] : distinct) {
      if (shared_->unwindTo < depth) return false;
      shared_->unwindTo = kMaxDepth;
      // A stretch without progress gets a budget of steps, so one bad passage cannot use up the
      // whole search; then the move that began the stretch is given up.
      if (++shared_->stretchNodes[stretchStart_ + 1] > kStretchBudget) return false;
      if (__atomic_add_fetch(&shared_->nodes, 1, __ATOMIC_SEQ_CST) > maxNodes_) return false;
      pid_t pid = fork();
      if (pid == 0) {
        play(moves()[k]);
        afterMove(depth);
      }
      if (pid < 0) return false;
      int status = 0;
      waitpid(pid, &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == kWon) return true;
    }
    return false;
  }

  Engine& engine_;
  std::string file_;
  int maxNodes_;
  MoveSource source_;
  InputRecorder recorder_{Velbrin::kRecordingFormat};
  Shared* shared_ = nullptr;
  Status best_;
  double lastProgress_ = 0;
  int stretchStart_ = -1;  // depth of the move that last made progress on this branch (-1: none yet)
};
}  // namespace

bool ProofSearch::run(const std::string& file, int maxNodes) {
  Search search(engine_, input_, file, maxNodes);
  return search.solve();
}

}  // namespace velbrin_app
