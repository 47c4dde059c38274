#pragma once
// A named list of sprites: names and sprites side by side, looked up by name and sortable by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Halvern::Util {

class SpriteImport : public engine::Behaviour {
    ENGINE_TYPE(SpriteImport, engine::Behaviour, "Halvern.Util.SpriteImport")
public:
    struct SpriteInfo {
        std::string name;
        float scale_x = 1.f;
        float scale_y = 1.f;
        static void Reflect(engine::TypeBuilder<SpriteInfo>& t) {
            t.Field("name", &SpriteInfo::name).Field("scale_x", &SpriteInfo::scale_x).Field("scale_y", &SpriteInfo::scale_y);
        }
    };

    static void Reflect(engine::TypeBuilder<SpriteImport>& t) {
        t.Field("m_Sprites", &SpriteImport::m_Sprites)
            .Field("m_Names", &SpriteImport::m_Names)
            .Field("m_SpriteInfoList", &SpriteImport::m_SpriteInfoList);
    }

    // The sprite beside the first occurrence of the name; nullptr when absent.
    engine::Sprite* GetSprite(std::string_view name);
    // Sorts names and sprites together by ordinal text comparison, ascending and descending in
    // turn. Each sprite stays with its own name, also when names repeat.
    void Sort();
    // "" before the first sort, " ▲" after an ascending one, " ▼" after a descending one.
    std::string GetSortSymbol() const;

    std::vector<engine::Ref<engine::Sprite>> m_Sprites;
    std::vector<std::string> m_Names;
    std::vector<SpriteInfo> m_SpriteInfoList;

private:
    int _index = 0;
    bool _ascending = true;
    std::optional<bool> _ascendingSymbol;
};

}  // namespace Halvern::Util
