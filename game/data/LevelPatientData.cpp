/*
 * Turns a designer's illness entry into a runtime Illness, checking the index before the list is
 * touched.
 */
#include "game/data/LevelPatientData.h"

#include "engine/core/Log.h"

namespace hospital {

std::shared_ptr<Illness> LevelPatientData::Make(const std::vector<engine::Ref<IllnessData>>& list, int index,
                                                const char* which) const {
    // With three entries, 0 to 2 are looked up; -1 and 3 give null, just as an empty entry does.
    const IllnessData* data = index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
    if (!data) {
        engine::Log::Warning("LevelPatientData '" + resourcePath() + "': " + which + "[" + std::to_string(index) +
                             "] holds no illness");
        return nullptr;
    }
    return std::make_shared<Illness>(data->Name, data->Type_, data->Treatment, data->PoolID);
}

}  // namespace hospital
