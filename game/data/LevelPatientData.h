#pragma once
// One hospital's illness lists (a data asset). Each Get... returns a new Illness copied from the
// entry at the index, or none (with a warning) for an index outside the list or an empty entry.
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/Illness.h"
#include "game/data/IllnessData.h"

namespace hospital {

class LevelPatientData : public engine::Asset {
    ENGINE_TYPE(LevelPatientData, engine::Asset, "hospital.LevelPatientData")
public:
    static void Reflect(engine::TypeBuilder<LevelPatientData>& t) {
        t.Field("Basic", &LevelPatientData::Basic).Field("ER", &LevelPatientData::ER).Field("Surgery", &LevelPatientData::Surgery);
    }

    std::shared_ptr<Illness> GetBasicIllness(int index) const { return Make(Basic, index, "Basic"); }
    std::shared_ptr<Illness> GetERIllness(int index) const { return Make(ER, index, "ER"); }
    std::shared_ptr<Illness> GetSurgeryIllness(int index) const { return Make(Surgery, index, "Surgery"); }

    std::vector<engine::Ref<IllnessData>> Basic;
    std::vector<engine::Ref<IllnessData>> ER;
    std::vector<engine::Ref<IllnessData>> Surgery;

private:
    std::shared_ptr<Illness> Make(const std::vector<engine::Ref<IllnessData>>& list, int index, const char* which) const;
};

}  // namespace hospital
