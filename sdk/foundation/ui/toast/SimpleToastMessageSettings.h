/*
 * Carries the toast's sprite, colour, offset, font, material and sorting order as reflected fields
 * with accessors; SimpleToastMessage reads them when it creates the view, so a field changed later
 * does not reach a view already made.
 */
#pragma once
// The toast's look and place, loaded from "Halvern/SimpleToastMessageSettings".
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Halvern::Util {

class SimpleToastMessageSettings : public engine::Asset {
    ENGINE_TYPE(SimpleToastMessageSettings, engine::Asset, "Halvern.Util.SimpleToastMessageSettings")
public:
    static constexpr const char* SettingsPath = "Halvern/SimpleToastMessageSettings";

    // A new field needs an entry here as well as a member, or the type builder does not learn of
    // it.
    static void Reflect(engine::TypeBuilder<SimpleToastMessageSettings>& t) {
        t.Field("_bgSprite", &SimpleToastMessageSettings::_bgSprite)
            .Field("_bgColor", &SimpleToastMessageSettings::_bgColor)
            .Field("_posOffset", &SimpleToastMessageSettings::_posOffset)
            .Field("_fontAsset", &SimpleToastMessageSettings::_fontAsset)
            .Field("_fontMaterial", &SimpleToastMessageSettings::_fontMaterial)
            .Field("_sortingOrder", &SimpleToastMessageSettings::_sortingOrder);
    }

    // Null when no sprite is set; the item then keeps the template's own.
    engine::Sprite* BgSprite() const { return _bgSprite.Get(); }
    engine::Color BgColor() const { return _bgColor; }
    glm::vec2 PositionOffset() const { return _posOffset; }
    // A null font or material is passed on to the label as it is, unlike a null sprite.
    engine::Font* FontAsset() const { return _fontAsset.Get(); }
    engine::Material* FontMaterial() const { return _fontMaterial.Get(); }
    int SortingOrder() const { return _sortingOrder; }

    engine::Ref<engine::Sprite> _bgSprite;
    // Black at half opacity unless the asset sets another colour.
    engine::Color _bgColor{0.f, 0.f, 0.f, 0.5f};
    glm::vec2 _posOffset{0.f};  // [Units: UI units] from the template's place
    engine::Ref<engine::Font> _fontAsset;
    engine::Ref<engine::Material> _fontMaterial;
    int _sortingOrder = 20;
};

}  // namespace Halvern::Util
