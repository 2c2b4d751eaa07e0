#include "app/proof_search.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/run_report.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/input/input_source.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/player/player_controller.hpp"

namespace velbrin_app {
using namespace engine;

namespace {
constexpr int kMoveFrames = 40;
constexpr int kBranches = 5;           // moves tried per step, best look-ahead first
constexpr double kPatience = 14;       // seconds of game time without progress before a branch gives up
constexpr double kTimeLimit = 290;     // the level's clock runs out at 300
constexpr int kWon = 0, kGaveUp = 1;

// One move: the horizontal axis for its frames, and the frames (from its start) at which each
// button is pressed for one frame.
struct Move {
  float axis;
  std::vector<int> jump, sword, submit;  // "Submit" closes a boss's dialogue lines
  bool hunt = false;  // the axis points at the nearest monster or flyer instead
};

const std::vector<Move>& moves() {
  static const std::vector<Move> m = {
      {1, {}, {}, {}},                    // run
      {1, {0}, {}, {}},                   // run and jump
      {0, {}, {}, {0, 10, 20, 30}},       // read on: close dialogue lines
      {1, {7}, {}, {}},                   // run, jump a little later
      {1, {14}, {}, {}},                  // run, jump late
      {1, {24}, {}, {}},                  // run, jump later still
      {1, {}, {0, 10, 20, 30}, {}},       // run striking
      {0, {}, {0, 10, 20, 30}, {}},       // stand and strike
      {0, {}, {}, {}},                    // wait
      {-1, {}, {}, {}},                   // step back
      {-1, {0}, {}, {}},                  // jump back
      {-1, {}, {0, 10, 20, 30}, {}},      // turn and strike behind
      {0, {0}, {6, 16, 26}, {}},          // jump in place striking
      {0.4f, {0}, {}, {}},                // a short hop forward
      {1, {}, {0, 10, 20, 30}, {}, true},  // hunt the nearest foe, striking
      {1, {0}, {4, 14, 24, 34}, {}, true}, // hunt it with a jump
  };
  return m;
}

// Where the nearest living monster or flyer stands, as seen from the hero's x.
float towardsNearestFoe(Engine& e) {
  auto* hero = Velbrin::PlayerController::i.get();
  if (!hero) return 0;
  const float x = hero->object().position().x;
  float best = 1e9f;
  auto consider = [&](engine::Object& o) {
    const float dx = o.position().x - x;
    if (std::fabs(dx) < std::fabs(best)) best = dx;
  };
  for (auto* m : e.findObjectsOfType<Velbrin::EnemyAI>()) consider(m->object());
  for (auto* b : e.findObjectsOfType<Velbrin::BirdAI>()) consider(b->object());
  if (best > 1e8f || std::fabs(best) < 0.8f) return 0;
  return best > 0 ? 1.0f : -1.0f;
}

class MoveSource : public InputSource {
 public:
  explicit MoveSource(Engine& e) : engine_(e) {}
  void start(const Move* m) {
    move_ = m;
    frame_ = 0;
  }
  void contribute(InputState& s) override {
    if (!move_) return;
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
};

struct Status {
  bool won = false, lost = false;
  double x = 0, y = 0, health = 0, bonus = 0, time = 0;
  double foes = 0;  // health left to every monster and flyer of the level
};

// Shared by every forked copy: how many steps the whole search has taken.
struct Shared {
  int nodes;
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
    auto j = RunReport::build({"outcome", "hero_alive", "hero_x", "hero_y", "health", "bonus", "boss_health"});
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
    s.foes = num(j["boss_health"]);
    for (auto* m : engine_.findObjectsOfType<Velbrin::EnemyAI>()) s.foes += std::max(0, m->HealthPoint);
    for (auto* b : engine_.findObjectsOfType<Velbrin::BirdAI>()) s.foes += std::max(0, b->HealthPoint);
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

  double score(const Status& s) const { return s.x + 0.3 * s.y + 6 * s.bonus - 0.05 * s.foes + 0.3 * s.health + (s.won ? 1e6 : 0);
  }

  // The look-ahead of one move in a throw-away copy: the move, then a plain run.
  double probe(const Move& m) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      play(m);
      Status s = status();
      double v = -std::numeric_limits<double>::infinity();
      if (!s.lost) {
        if (!s.won) play(moves()[0]);
        Status after = status();
        v = after.lost ? score(s) - 500 : score(after);
      }
      if (write(fds[1], &v, sizeof v) != sizeof v) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    double v = -std::numeric_limits<double>::infinity();
    if (pid < 0 || read(fds[0], &v, sizeof v) != sizeof v) v = -std::numeric_limits<double>::infinity();
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return v;
  }

  // Runs in the copy that has just played a move: won, gave up, or search on.
  [[noreturn]] void afterMove(int depth) {
    Status s = status();
    if (s.won) {
      // A few frames more, so the replay ends with the win counted.
      for (int f = 0; f < 10; ++f) engine_.runFrame(1.0f / 60);
      _exit(recorder_.save(file_) ? kWon : kGaveUp);
    }
    if (s.lost || s.time > kTimeLimit) _exit(kGaveUp);
    if (s.x > best_.x + 0.5 || s.bonus > best_.bonus || s.foes < best_.foes) {
      best_.x = std::max(best_.x, s.x);
      best_.bonus = std::max(best_.bonus, s.bonus);
      best_.foes = std::min(best_.foes, s.foes);
      lastProgress_ = s.time;
    }
    if (s.time - lastProgress_ > kPatience) {
      // Where a branch gives up tells the level's designer which passage is too hard.
      std::fprintf(stderr, "proof search: gave up at x %.1f, y %.1f, %.0f s (health %.0f, bonus %.0f)\n", s.x, s.y,
                   s.time, s.health, s.bonus);
      if (access((file_ + ".stuck").c_str(), F_OK) != 0) recorder_.save(file_ + ".stuck");
      _exit(kGaveUp);
    }
    _exit(step(depth + 1) ? kWon : kGaveUp);
  }

  bool step(int depth) {
    std::vector<std::pair<double, size_t>> ranked;
    for (size_t k = 0; k < moves().size(); ++k) {
      double v = probe(moves()[k]);
      if (v > -std::numeric_limits<double>::infinity()) ranked.emplace_back(v, k);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    if (ranked.size() > kBranches) ranked.resize(kBranches);
    for (const auto& [v, k] : ranked) {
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
  InputRecorder recorder_;
  Shared* shared_ = nullptr;
  Status best_;
  double lastProgress_ = 0;
};
}  // namespace

bool ProofSearch::run(const std::string& file, int maxNodes) {
  Search search(engine_, input_, file, maxNodes);
  return search.solve();
}

}  // namespace velbrin_app
