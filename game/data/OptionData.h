#pragma once
// One option of a room upgrade level: its income factor, price and icon.
#include "engine/core/Reflect.h"
#include "engine/assets/Sprite.h"

namespace hospital {

struct OptionData {
    float income = 1.f;
    int price = 0;
    engine::Ref<engine::Sprite> icon;

    static void Reflect(engine::TypeBuilder<OptionData>& t) {
        t.Field("income", &OptionData::income).Field("price", &OptionData::price).Field("icon", &OptionData::icon);
    }
};

}  // namespace hospital
