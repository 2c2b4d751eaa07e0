#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {
namespace {
Input* g_current = nullptr;
}

Input::Input() : sources_{&keyboard_, &gamepad_, &touch_, &script_}, previous_(g_current) { g_current = this; }

Input::~Input() {
  if (g_current == this) g_current = previous_;
}

Input& Input::current() { return *g_current; }
Input* Input::currentOrNull() { return g_current; }

void Input::addSource(InputSource* source) {
  if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Input::removeSource(InputSource* source) { std::erase(sources_, source); }

void Input::beginFrame() {
  std::swap(before_, now_);
  now_.clear();
  for (InputSource* s : sources_) s->contribute(now_);
  if (replay_) now_ = replay_->next();
  if (recorder_) recorder_->add(now_);
}

float Input::getAxis(std::string_view name) { return g_current ? g_current->axis(name) : 0.0f; }
bool Input::getButton(std::string_view name) { return g_current && g_current->button(name); }
bool Input::getButtonDown(std::string_view name) { return g_current && g_current->buttonDown(name); }
bool Input::getButtonUp(std::string_view name) { return g_current && g_current->buttonUp(name); }

}  // namespace engine
