#pragma once
// A patient's illness: one instance per catalogue entry, shared by every patient that has it
// (nurses tell the corpse illness by identity).
#include <string>

#include "game/data/IllnessTypes.h"

namespace hospital {

class Illness {
public:
    Illness() = default;
    Illness(IllnessName name, IllnessType type, std::string treatment, std::string poolID)
        : _name(name), _type(type), _treatment(std::move(treatment)), _poolID(std::move(poolID)) {}

    IllnessName Name() const { return _name; }
    void SetName(IllnessName v) { _name = v; }
    IllnessType Type() const { return _type; }
    void SetType(IllnessType v) { _type = v; }
    // The animator state played while treating it.
    const std::string& Treatment() const { return _treatment; }
    void SetTreatment(std::string v) { _treatment = std::move(v); }
    // The pool of the patient's template object.
    const std::string& PoolID() const { return _poolID; }
    void SetPoolID(std::string v) { _poolID = std::move(v); }

private:
    IllnessName _name = IllnessName::Stomachache;
    IllnessType _type = IllnessType::Pain;
    std::string _treatment;
    std::string _poolID;
};

}  // namespace hospital
