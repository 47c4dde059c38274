/*
 * Moves the whole pager sideways while the pages keep their places inside it. panelLocation is the
 * resting place: dragging offsets from it, turning a page shifts it by one screen width, and
 * SmoothMove eases the pager there. Both the buttons and a finished drag go through TurnPage,
 * which guards the page range.
 */
#include "game/upgrade/PageSwiper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiScreen.h"

namespace hospital {

namespace {
constexpr const char* kMove = "SmoothMove";
float ScreenWidth() { return static_cast<float>(engine::ui::UiScreen::width()); }
void Show(const engine::Ref<engine::Object>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void PageSwiper::Reflect(engine::TypeBuilder<PageSwiper>& t) {
    t.Field("pageList", &PageSwiper::pageList)
        .Field("buttonNextPage", &PageSwiper::buttonNextPage)
        .Field("buttonPrevPage", &PageSwiper::buttonPrevPage)
        .Field("panelLocation", &PageSwiper::panelLocation)
        .Field("percentThreshold", &PageSwiper::percentThreshold)
        .Field("easing", &PageSwiper::easing)
        .Field("currentPage", &PageSwiper::currentPage)
        .Method("OnNextPage", &PageSwiper::OnNextPage)
        .Method("OnPrevPage", &PageSwiper::OnPrevPage);
}

void PageSwiper::Start() { panelLocation = transform().position(); }

void PageSwiper::OnEnable() {
    // A freshly loaded page is not laid out yet, and the first layout would undo a move made before it.
    engine::ui::Canvas::ForceUpdateCanvases();
    const float width = ScreenWidth();
    for (std::size_t i = 1; i < pageList.size(); ++i) {
        auto* before = pageList[i - 1].Get();
        auto* page = pageList[i].Get();
        if (!before || !page) continue;
        // Each page is placed from the one before, so the first page anchors the row: at width
        // 1000 and x 500 the next ones land at 1500 and 2500.
        const glm::vec3 p = before->transform().position();
        page->transform().SetPosition({p.x + width, p.y, 0.f});
    }
}

void PageSwiper::OnDrag(engine::ui::PointerEventData& e) {
    const glm::vec3 p = transform().position();
    // Measured from the press point, not the last frame, so a drag adds up no error and
    // panelLocation stays put.
    transform().SetPosition({panelLocation.x - (e.pressPosition.x - e.position.x), p.y, p.z});
}

void PageSwiper::OnEndDrag(engine::ui::PointerEventData& e) {
    const float width = ScreenWidth();
    const float share = width > 0.f ? (e.pressPosition.x - e.position.x) / width : 0.f;
    // A finger moving left gives a positive share: press at 800, release at 500, width 1000 is
    // 0.3, which passes 0.2 and turns forward. A refused turn falls through to the spring back.
    if (std::abs(share) >= percentThreshold && TurnPage(share > 0.f ? 1 : -1)) return;
    MoveTo(panelLocation);
}

void PageSwiper::OnNextPage() { TurnPage(1); }
void PageSwiper::OnPrevPage() { TurnPage(-1); }

bool PageSwiper::TurnPage(int direction) {
    if (direction > 0 ? currentPage >= PageCount() : currentPage < 2) return false;
    currentPage += direction;
    // Shifts the resting place, not the current position, so a turn made during a move still ends
    // on a whole page.
    panelLocation.x -= static_cast<float>(direction) * ScreenWidth();
    MoveTo(panelLocation);
    return true;
}

void PageSwiper::MoveTo(glm::vec3 target) {
    // Two moves running at once would both set the position each frame.
    StopRoutine(std::string(kMove));
    StartRoutine(SmoothMove(transform().position(), target, easing), kMove);
}

engine::Routine PageSwiper::SmoothMove(glm::vec3 start, glm::vec3 end, float seconds) {
    float t = 0.f;
    while (t <= 1.f) {
        // A zero or negative time adds 2, which ends the move in one step. The clamp below makes
        // the last step land exactly on the end.
        t += seconds > 0.f ? engine::Time::deltaTime() / seconds : 2.f;
        const float k = std::clamp(t, 0.f, 1.f);
        transform().SetPosition(glm::mix(start, end, k * k * (3.f - 2.f * k)));
        co_await engine::NextFrame();
    }
    // Reached when a move runs to its end; a stopped move leaves the buttons to the one that
    // replaced it.
    RefreshChangePageButtons();
}

void PageSwiper::RefreshChangePageButtons() {
    Show(buttonNextPage, currentPage < PageCount());
    Show(buttonPrevPage, currentPage > 1);
}

void PageSwiper::DisableChangePageButtons() {
    Show(buttonNextPage, false);
    Show(buttonPrevPage, false);
}

}  // namespace hospital
