/*
 * Writes the same bytes as account, saved game and leaderboard, then takes a local service through
 * activation, sign-in, opening and committing a save, and the score and user calls. Frames are run
 * in between so that deferred answers can arrive. The engine is shared by all inputs, but the
 * service is added and removed for each.
 */
#include "engine/core/engine.hpp"
#include "engine/services/local_game_services.hpp"
#include "fuzz/fuzz_support.hpp"

// The local game services' own files (account, saved game, leaderboard), as found on the device.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine engine;
  velbrin_fuzz::quietLog();
  const auto bytes = velbrin_fuzz::text(data, size);
  const auto dir = velbrin_fuzz::scratchDir() / "services";
  // Removed first, so that files kept for the previous input are not read with this one.
  std::filesystem::remove_all(dir);
  velbrin_fuzz::writeScratch("services/account.json", bytes);
  velbrin_fuzz::writeScratch("services/saves/QK_saveData.json", bytes);
  velbrin_fuzz::writeScratch("services/leaderboards/board.json", bytes);

  auto& services = engine.addAs<engine::GameServices>(std::make_unique<engine::LocalGameServices>(dir.string()));
  services.activate({true});
  services.authenticate(nullptr);
  engine.runFrame(1.0f / 60);
  services.openWithAutomaticConflictResolution("QK_saveData", engine::ConflictStrategy::UseLongestPlaytime,
                                               [&](engine::SavedGameStatus status, const engine::SavedGameMetadata& m) {
                                                 if (status == engine::SavedGameStatus::Success)
                                                   services.commitUpdate(m, {}, {1, 2, 3}, nullptr);
                                               });
  services.loadScores("board", {}, nullptr);
  services.loadUsers({"a", "b"}, nullptr);
  services.reportScore(5, "board", nullptr);
  for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60);
  // Removed only after the frames have run: the save callback above holds a reference to the
  // service.
  engine.remove<engine::GameServices>();
  return 0;
}
