/*
 * Sits between the static toast entry point and the one item view: it places the toast, sets its
 * canvas order and forwards messages and fonts to the item.
 */
#include "sdk/foundation/ui/toast/SimpleToastMessageView.h"

#include <utility>

#include "engine/core/Object.h"

namespace Halvern::Util {

void SimpleToastMessageView::Init(glm::vec2 posOffset, engine::Sprite* bgSprite, engine::Color bgColor, engine::Font* fontAsset,
                                  engine::Material* fontMaterial) {
    if (engine::ui::RectTransform* align = _rtfAlign.Get()) {
        // The template's position is remembered once, so a repeated Init does not add up offsets:
        // from y 100 with an offset of 20, both calls give 120, not 140.
        if (!_orgAlignPos) _orgAlignPos = align->anchoredPosition();
        align->SetAnchoredPosition(*_orgAlignPos + posOffset);
    }
    if (SimpleToastMessageItemView* item = _itemView.Get()) item->Init(bgSprite, bgColor, fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetFont(engine::Font* fontAsset, engine::Material* fontMaterial) {
    if (SimpleToastMessageItemView* item = _itemView.Get()) item->SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (!_canvas) _canvas = GetComponent<engine::ui::Canvas>();
    if (engine::ui::Canvas* c = _canvas.Get()) c->SetSortingOrder(order);
}

bool SimpleToastMessageView::Show(const std::string& message, SimpleToastMessageItemView::Callback doneCallback) {
    SimpleToastMessageItemView* item = _itemView.Get();
    // The callback is not run on this path; false tells the caller to do it.
    if (!item) return false;
    item->Show(message, std::move(doneCallback));
    return true;
}

}  // namespace Halvern::Util
