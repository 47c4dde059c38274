#pragma once
// A second source file whose private types are named like those of the tests that use it (a
// `State` kept in a Static, a `Probe` component), to show that such types stay apart.
#include <string>

namespace engine {
struct TypeInfo;
}

namespace engine::test {

std::string& SecondFileText();
bool SecondFileMade();
// Registers the file's private `Probe` component ("test.SecondProbe").
const TypeInfo* SecondFileProbeType();

}  // namespace engine::test
