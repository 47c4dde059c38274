#include "tests/engine/core/StaticsSecondFile.h"

#include "engine/core/Statics.h"

namespace engine::test {
namespace {

// Same name as the state in StaticsTest.cpp, another shape.
struct State {
    std::string text = "second file";
};
Static<State> g_state;

}  // namespace

std::string& SecondFileText() { return g_state.Get().text; }
bool SecondFileMade() { return g_state.IfMade() != nullptr; }

}  // namespace engine::test
