#pragma once
// A second source file that keeps its own private `struct State` in a Static, to show that two
// files' states of one type name stay apart.
#include <string>

namespace engine::test {

std::string& SecondFileText();
bool SecondFileMade();

}  // namespace engine::test
