/*
 * Fills a container with one cell per item, laid out as a grid, and merges the cells' clicks into
 * one stream. Each Setup starts with Clear, so the table is rebuilt whole rather than updated.
 * _cells and _cellClicks describe the current cells only and are emptied before the objects go.
 */
#include "game/ui/ShopContentUI.h"

#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShopCellUI.h"

namespace Zorbit {

ShopContentUI::~ShopContentUI() {
    _cellClicks.Dispose();
}

void ShopContentUI::SetParts(Engine::Template cellTemplate, Engine::RectTransform* container) {
    _cellTemplate = std::move(cellTemplate);
    _container = container;
}

void ShopContentUI::SetGrid(int columns, glm::vec2 cellSize, glm::vec2 spacing) {
    // Kept at 1 or more because Setup divides by it.
    _columns = columns > 0 ? columns : 1;
    _cellSize = cellSize;
    _spacing = spacing;
}

// Removes every child of the container, including those not created by Setup.
void ShopContentUI::Clear() {
    _cellClicks.Clear();
    _cells.clear();
    if (!_container) return;
    Engine::Transform& container = _container->GetTransform();
    // Collected first, so that destroying a child cannot shift the indices of those still to be
    // visited.
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < container.ChildCount(); ++i) {
        children.push_back(&container.GetChild(i).GetGameObject());
    }
    // Hidden at once so that this frame shows only the new cells.
    for (Engine::GameObject* child : children) {
        child->SetActive(false);
        Engine::Destroy(*child);
    }
}

void ShopContentUI::Setup(const std::vector<ItemPtr>& items) {
    Clear();
    if (!_cellTemplate || !_container) return;
    Engine::Scene& scene = GetGameObject().GetScene();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject& cell = scene.Instantiate(*_cellTemplate, &_container->GetTransform());
        if (auto* rect = cell.GetComponent<Engine::RectTransform>()) {
            const int column = static_cast<int>(i) % _columns;
            const int row = static_cast<int>(i) / _columns;
            // Anchors and pivot at the top left make positions count from that corner, with y
            // going down as negative. With 3 columns, 100 by 120 cells and spacing 10, index 4
            // falls in column 1, row 1, at (110, -130).
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetPivot({0.0f, 1.0f});
            rect->SetSizeDelta(_cellSize);
            rect->SetAnchoredPosition({static_cast<float>(column) * (_cellSize.x + _spacing.x),
                                       -static_cast<float>(row) * (_cellSize.y + _spacing.y)});
        }
        ShopCellUI* ui = cell.GetComponent<ShopCellUI>();
        // A cell without ShopCellUI stays in the container at its place but gets no item and no
        // click link.
        if (!ui) continue;
        ui->Setup(items[i]);
        _cellClicks.Add(
            ui->OnClick().Subscribe([this](const ItemPtr& item) { _itemClicked.OnNext(item); }));
        _cells.push_back(ui);
    }
}

}  // namespace Zorbit
