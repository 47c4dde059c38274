#pragma once
// One name for a view id per layer (in viewLayers order): "-" leaves that layer as it is, an
// empty entry hides every view of the layer, any other entry is a view to show there.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace nx::corelib {

struct KViewAlias {
    std::string alias;
    std::vector<std::string> layerViewIds;

    static void Reflect(engine::TypeBuilder<KViewAlias>& t) {
        t.Field("alias", &KViewAlias::alias).Field("layerViewIds", &KViewAlias::layerViewIds);
    }
};

}  // namespace nx::corelib
