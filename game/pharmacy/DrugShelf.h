#pragma once
// A pharmacy shelf: its drug count is kept under the hospital prefix + the shelf's name. An empty
// shelf shows its restock zone and its no-drug sign; a sale hides up to two items but the last one
// stays until the shelf is empty. One box fills the shelf with 4 to 6 drugs (plus the pharmacy's
// upgrade level), never above that most.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/pharmacy/DrugDeliverZone.h"

namespace hospital {

class DrugDeliverZone;

class DrugShelf : public engine::Behaviour {
    ENGINE_TYPE(DrugShelf, engine::Behaviour, "hospital.DrugShelf")
public:
    static void Reflect(engine::TypeBuilder<DrugShelf>& t);

    bool NeedRestock() const { return _drugLeft == 0; }
    void AddDrug();
    void RemoveDrug();
    void FillShelf(bool isPlayerHere);
    void EnableShelfItems();
    void DisableRandomItems();
    void EmptyShelf();

    int DrugLeft() const { return _drugLeft; }
    int Capacity() const;
    int VisibleItems() const { return static_cast<int>(_itemList.size()); }
    DrugDeliverZone* DeliveryZone() const { return _deliverZone.Get(); }
    engine::Transform* DeliveryZoneTransform() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string Key() const;
    void Save() const;

    engine::Ref<DrugDeliverZone> _deliverZone;
    engine::Ref<engine::Object> _drugItems;
    engine::Ref<engine::Object> _drugFillVFX;
    engine::Ref<engine::ui::Canvas> _noDrugUI;
    int _drugLeft = 0;
    int _minDrugCount = 4;  // [Limit: >= 1]
    int _maxDrugCount = 7;  // [Limit: > _minDrugCount]
    std::vector<engine::Ref<engine::Object>> _itemList;
};

}  // namespace hospital
