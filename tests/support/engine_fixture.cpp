#include "tests/support/engine_fixture.hpp"
