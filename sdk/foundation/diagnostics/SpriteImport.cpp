/*
 * Treats names and sprites as parallel lists, where one index means one pair. Sort reorders both
 * through a single index list and flips the direction for the next call, while GetSortSymbol tells
 * the direction last used.
 */
#include "sdk/foundation/diagnostics/SpriteImport.h"

#include <algorithm>
#include <numeric>

namespace Halvern::Util {

engine::Sprite* SpriteImport::GetSprite(std::string_view name) {
    auto it = std::find(m_Names.begin(), m_Names.end(), name);
    if (it == m_Names.end()) return nullptr;
    _index = static_cast<int>(it - m_Names.begin());
    // There may be more names than sprites; a name past the end is treated as having none.
    if (_index >= static_cast<int>(m_Sprites.size())) return nullptr;
    return m_Sprites[static_cast<std::size_t>(_index)].Get();
}

void SpriteImport::Sort() {
    std::vector<std::size_t> order(m_Names.size());
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = _ascending;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? m_Names[a] < m_Names[b] : m_Names[b] < m_Names[a];
    });
    std::vector<std::string> names;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (std::size_t i : order) {
        names.push_back(m_Names[i]);
        // A name without a sprite gets an empty reference, so the pairs after it stay aligned.
        sprites.push_back(i < m_Sprites.size() ? m_Sprites[i] : engine::Ref<engine::Sprite>());
    }
    m_Names = std::move(names);
    m_Sprites = std::move(sprites);
    _ascendingSymbol = ascending;
    _ascending = !ascending;
}

std::string SpriteImport::GetSortSymbol() const {
    if (!_ascendingSymbol) return "";
    return *_ascendingSymbol ? " ▲" : " ▼";
}

}  // namespace Halvern::Util
