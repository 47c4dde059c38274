#pragma once
// Places the toast on screen (the align rect's place in the template plus an offset, so
// repeated set-ups do not add up) and sets its drawing order.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/foundation/ui/toast/SimpleToastMessageItemView.h"

namespace Halvern::Util {

class SimpleToastMessageView : public engine::Behaviour {
    ENGINE_TYPE(SimpleToastMessageView, engine::Behaviour, "Halvern.Util.SimpleToastMessageView")
public:
    static void Reflect(engine::TypeBuilder<SimpleToastMessageView>& t) {
        t.Field("_rtfAlign", &SimpleToastMessageView::_rtfAlign)
            .Field("_itemView", &SimpleToastMessageView::_itemView)
            .Field("_canvas", &SimpleToastMessageView::_canvas);
    }

    void Init(glm::vec2 posOffset, engine::Sprite* bgSprite, engine::Color bgColor, engine::Font* fontAsset,
              engine::Material* fontMaterial);
    void SetFont(engine::Font* fontAsset, engine::Material* fontMaterial);
    void SetSortingOrder(int order);
    // False without an item to show it on.
    bool Show(const std::string& message, SimpleToastMessageItemView::Callback doneCallback);
    SimpleToastMessageItemView* ItemView() const { return _itemView.Get(); }
    engine::ui::RectTransform* AlignRect() const { return _rtfAlign.Get(); }

    engine::Ref<engine::ui::RectTransform> _rtfAlign;
    engine::Ref<SimpleToastMessageItemView> _itemView;
    engine::Ref<engine::ui::Canvas> _canvas;

private:
    std::optional<glm::vec2> _orgAlignPos;
};

}  // namespace Halvern::Util
