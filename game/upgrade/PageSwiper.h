#pragma once
// The horizontal pager of the upgrade screen: pages lie one screen width apart, a drag moves them
// with the finger, and a release that covered enough of the screen's width turns one page (never
// past the first or the last); anything shorter springs back. The page buttons turn pages too and
// show only where there is a page to turn to.
//
// A page move that starts while another runs takes over from where the pages are.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace hospital {

class PageSwiper : public engine::Behaviour, public engine::ui::IDragHandler, public engine::ui::IEndDragHandler {
    ENGINE_TYPE(PageSwiper, engine::Behaviour, "hospital.PageSwiper")
public:
    static void Reflect(engine::TypeBuilder<PageSwiper>& t);

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnNextPage();
    void OnPrevPage();
    // Next shows while a later page exists, previous while an earlier one does.
    void RefreshChangePageButtons();
    void DisableChangePageButtons();

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return static_cast<int>(pageList.size()); }
    glm::vec3 PanelLocation() const { return panelLocation; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Turns one page when there is one that way; the pages then ease to their new place.
    bool TurnPage(int direction);
    void MoveTo(glm::vec3 target);
    engine::Routine SmoothMove(glm::vec3 start, glm::vec3 end, float seconds);

    std::vector<engine::Ref<engine::Object>> pageList;
    engine::Ref<engine::Object> buttonNextPage;
    engine::Ref<engine::Object> buttonPrevPage;
    glm::vec3 panelLocation{0.f};  // resting place of the pager, screen pixels
    float percentThreshold = 0.2f;  // [Limit: 0..1] share of the screen width a drag must cover
    float easing = 0.5f;            // [Units: s] time of one page move
    int currentPage = 1;            // 1-based
};

}  // namespace hospital
