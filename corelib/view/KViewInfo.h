#pragma once
// One view of a KView's catalogue: its id, its template and the layer it shows on.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace nx::corelib {

struct KViewInfo {
    std::string viewId;
    engine::Ref<engine::Object> viewTemplate;
    int layerIndex = 0;  // index into the KView's viewLayers
    int index = 0;       // position in viewInfos; set when the KView wakes

    static void Reflect(engine::TypeBuilder<KViewInfo>& t) {
        t.Field("viewId", &KViewInfo::viewId)
            .Field("template", &KViewInfo::viewTemplate)
            .Field("layerIndex", &KViewInfo::layerIndex);
    }
};

}  // namespace nx::corelib
