/*
 * Gives service statuses their printable names and holds what implementations of the game services
 * share: registration in the Answers frame slot and the making of clients.
 */
#include "engine/services/game_services.hpp"

namespace engine {
namespace {
}

const char* statusName(SavedGameStatus s) {
  switch (s) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::TimeoutError: return "TimeoutError";
    case SavedGameStatus::InternalError: return "InternalError";
    case SavedGameStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameStatus::BadInputError: return "BadInputError";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "InternalError";
}

const char* statusName(SignInStatus s) {
  switch (s) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::UiSignInRequired: return "UiSignInRequired";
    case SignInStatus::DeveloperError: return "DeveloperError";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::AlreadyInProgress: return "AlreadyInProgress";
    case SignInStatus::Failed: return "Failed";
    case SignInStatus::NotAuthenticated: return "NotAuthenticated";
  }
  return "Failed";
}

GameServices::GameServices() : Subsystem(FrameSlot::Answers) {}
GameServices::~GameServices() = default;

// Only the configuration is copied in; the client starts unauthenticated with the default row
// count. No reference is kept here, so the client lives as long as its caller holds it.
std::shared_ptr<GameServicesClient> GameServices::createClient(const ClientConfiguration& configuration) {
  auto client = std::make_shared<GameServicesClient>();
  client->configuration = configuration;
  return client;
}

}  // namespace engine
