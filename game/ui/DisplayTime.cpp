/*
 * Rounds seconds up and splits them into hours, minutes and seconds; Update rewrites the label
 * each frame.
 */
#include "game/ui/DisplayTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace hospital {

std::string DisplayTime::Text(double seconds) {
    const int time = static_cast<int>(std::ceil(seconds));
    const int hours = time / 3600;
    // Whole minutes less those held in the hours: 7384 s gives 123 - 120 = 3, shown as 02:03:04.
    const int minutes = time / 60 - hours * 60;
    const int secs = time % 60;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
    return buf;
}

void DisplayTime::Update() {
    _time = static_cast<int>(std::ceil(engine::Time::timeAsDouble()));
    _hours = _time / 3600;
    _minutes = _time / 60 - _hours * 60;
    _seconds = _time % 60;
    if (auto* text = _timeText.Get()) text->SetText(Text(engine::Time::timeAsDouble()));
}

}  // namespace hospital
