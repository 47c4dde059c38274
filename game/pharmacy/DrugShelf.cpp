/*
 * Keeps a stored drug count and a set of visible items. AddDrug and RemoveDrug change the count
 * and save it at once, while FillShelf and EmptyShelf leave it alone and set what is seen. A
 * delivery therefore calls AddDrug first and FillShelf later, and Update clears the display once
 * the count is zero.
 */
#include "game/pharmacy/DrugShelf.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/common/SFX.h"
#include "game/common/Tweens.h"
#include "game/managers/AudioManager.h"
#include "game/managers/LevelManager.h"
#include "game/pharmacy/DrugDeliverZone.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

void DrugShelf::Reflect(engine::TypeBuilder<DrugShelf>& t) {
    t.Field("_deliverZone", &DrugShelf::_deliverZone)
        .Field("_drugItems", &DrugShelf::_drugItems)
        .Field("_drugFillVFX", &DrugShelf::_drugFillVFX)
        .Field("_noDrugUI", &DrugShelf::_noDrugUI)
        .Field("_minDrugCount", &DrugShelf::_minDrugCount)
        .Field("_maxDrugCount", &DrugShelf::_maxDrugCount);
}

// Shelves in one hospital need different object names, or they would share a stored count.
std::string DrugShelf::Key() const {
    return (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + object().name();
}

void DrugShelf::Save() const { engine::Prefs::SetInt(Key(), _drugLeft); }

engine::Transform* DrugShelf::DeliveryZoneTransform() const { return _deliverZone ? &_deliverZone->transform() : nullptr; }

// The most one box can give, as Range leaves out its upper bound: a maximum of 7 with upgrade 2
// gives 8.
int DrugShelf::Capacity() const {
    const int upgrade = PharmacyManager::Instance() ? PharmacyManager::Instance()->DrugUpgrade() : 0;
    return std::max(1, _maxDrugCount + upgrade - 1);
}

void DrugShelf::Awake() {
    _drugLeft = engine::Prefs::GetInt(Key(), 0);
    if (_drugLeft < 0) {
        engine::Log::Error("DrugShelf '" + object().name() + "': stored drug count " + std::to_string(_drugLeft) +
                           " is negative; the shelf starts empty");
        _drugLeft = 0;
    }
    if (_drugLeft > 0) {
        EnableShelfItems();
        DisableRandomItems();
    } else {
        EmptyShelf();
    }
}

void DrugShelf::Update() {
    // Polled each frame, so the sale of the last drug needs no call of its own; EmptyShelf skips
    // whatever is already in the right state.
    if (_drugLeft == 0) EmptyShelf();
}

void DrugShelf::EnableShelfItems() {
    if (auto* zone = _deliverZone.Get()) zone->DisableZone();
    if (auto* items = _drugItems.Get()) items->SetActive(true);
    if (auto* ui = _noDrugUI.Get()) ui->SetEnabled(false);
    // Rebuilt from all children, because sales and DisableRandomItems erase the entries of hidden
    // items.
    _itemList.clear();
    if (auto* items = _drugItems.Get())
        for (auto* child : items->transform().children()) {
            child->object().SetActive(true);
            _itemList.emplace_back(&child->object());
        }
}

void DrugShelf::DisableRandomItems() {
    // Two items go for each drug below the minimum: with a minimum of 4 and 1 left, up to six are
    // hidden; with 4 or more left, n is not positive and none are.
    const int n = 2 * (_minDrugCount - _drugLeft);
    for (int i = 0; i < n && _itemList.size() >= 2; ++i) {
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_itemList.size())));
        if (auto* o = _itemList[k].Get()) o->SetActive(false);
        _itemList.erase(_itemList.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void DrugShelf::EmptyShelf() {
    if (auto* zone = _deliverZone.Get(); zone && !zone->ZoneShown()) zone->EnableZone();
    if (auto* items = _drugItems.Get(); items && items->activeSelf()) items->SetActive(false);
    if (auto* vfx = _drugFillVFX.Get(); vfx && vfx->activeSelf()) vfx->SetActive(false);
    if (auto* ui = _noDrugUI.Get(); ui && !ui->enabled()) ui->SetEnabled(true);
}

void DrugShelf::AddDrug() {
    const int upgrade = PharmacyManager::Instance() ? PharmacyManager::Instance()->DrugUpgrade() : 0;
    const int lo = _minDrugCount + upgrade;
    // Keeps at least one value in the range. With the defaults and no upgrade the draw is 4, 5 or
    // 6.
    const int hi = std::max(lo + 1, _maxDrugCount + upgrade);
    // One box never fills a shelf above what one box holds.
    _drugLeft = std::min(_drugLeft + engine::Random::Range(lo, hi), Capacity());
    Save();
}

void DrugShelf::RemoveDrug() {
    if (_drugLeft <= 0) return;
    --_drugLeft;
    Save();
    for (int i = 0; i < 2 && _itemList.size() >= 2; ++i) {
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_itemList.size())));
        if (auto* o = _itemList[k].Get()) Tweens::ScaleDownAndDisappear(o->transform());
        // Erased at once, so an item still shrinking cannot be picked again.
        _itemList.erase(_itemList.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void DrugShelf::FillShelf(bool isPlayerHere) {
    if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->CountRefill();
    // The full display returns whatever number was drawn, 4 or 6 alike.
    EnableShelfItems();
    if (auto* vfx = _drugFillVFX.Get()) vfx->SetActive(true);
    if (isPlayerHere)
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShotSFX(SFX::DRUGSHELF_FILL);
}

}  // namespace hospital
