#pragma once
// The screen a stand-in puts over the game while an outside SDK would own it (a full-screen ad,
// the consent form): a root object kept across scene loads with a canvas above every other, a dark
// backdrop that takes every touch, a title, a message and buttons. The window draws it like any
// canvas; scripts tap its buttons by path ("<panel>/<button>").
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::services {

class StandInPanel {
public:
    static constexpr int kSortingOrder = 30000;

    static Object& Open(const std::string& name, const std::string& title, const std::string& message);
    // A button in row `row` (0 is the lowest) of the panel; the click runs `onClick`.
    static ui::Button& AddButton(Object& panel, const std::string& name, const std::string& caption, int row,
                                 std::function<void()> onClick);
    static ui::Text* Message(Object& panel);

    StandInPanel() = delete;
};

}  // namespace engine::services
