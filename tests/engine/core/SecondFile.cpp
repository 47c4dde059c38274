#include "tests/engine/core/SecondFile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

namespace engine::test {
namespace {

// Same name as the state in StaticsTest.cpp, another shape.
struct State {
    std::string text = "second file";
};
Static<State> g_state;

// Same name as the component in StaticsTest.cpp, another type name and field.
class Probe : public Behaviour {
    ENGINE_TYPE(Probe, Behaviour, "test.SecondProbe")
public:
    static void Reflect(TypeBuilder<Probe>& t) { t.Field("label", &Probe::label); }
    std::string label;
};

}  // namespace

std::string& SecondFileText() { return g_state.Get().text; }
bool SecondFileMade() { return g_state.IfMade() != nullptr; }
const TypeInfo* SecondFileProbeType() { return TypeRegistry::Register<Probe>(); }

}  // namespace engine::test
