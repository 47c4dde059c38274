#pragma once
// Base of what a canvas draws: a colour and whether pointer hits stop on it (raycastTarget).
// A disabled graphic is neither drawn nor hit. Its sizes for layout come from its content
// (sprite, text), and it reports nothing by default.
#include "engine/core/Color.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Canvas;

class Graphic : public UiBehaviour, public ILayoutElement {
    ENGINE_TYPE(Graphic, UiBehaviour, "engine.ui.Graphic")
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // The nearest enabled canvas above (or on) its object.
    Canvas* canvas() const;
    // Sizes the rect to the content's natural size (a sprite's pixels, a text's preferred size).
    virtual void SetNativeSize() {}

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine::ui
