/*
 * Binds the field names used in content to the private members they fill.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("color", &Material::_color)
        .Field("texture", &Material::_texture)
        .Field("lit", &Material::_lit)
        .Field("transparent", &Material::_transparent);
}

}  // namespace engine
