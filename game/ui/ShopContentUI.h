#pragma once
// ShopContentUI: the table of head cells. Setup(items) clears the old cells (their click
// subscriptions disposed, every child of the container taken out at once and destroyed at the
// end of the frame), then makes one cell per item from the cell template under the container,
// in item order, laid out in rows of Columns() from the container's top-left corner, sets
// each up with its item and forwards its clicks to ItemClicked.
// Without a template or container Setup makes no cells.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/meta/ShopService.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class ShopCellUI;

class ShopContentUI : public Engine::Component {
public:
    using ItemPtr = ShopService::ItemPtr;

    ~ShopContentUI() override;

    void SetParts(Engine::Template cellTemplate, Engine::RectTransform* container);
    // Cells per row, a cell's size and the gap between cells, in canvas units.
    void SetGrid(int columns, glm::vec2 cellSize, glm::vec2 spacing);
    int Columns() const { return _columns; }

    void Setup(const std::vector<ItemPtr>& items);
    const std::vector<ShopCellUI*>& Cells() const { return _cells; }
    Engine::Observable<ItemPtr> ItemClicked() const { return _itemClicked.AsObservable(); }

private:
    void Clear();

    std::optional<Engine::Template> _cellTemplate;
    Engine::RectTransform* _container = nullptr;
    int _columns = 4;
    glm::vec2 _cellSize{150.0f};
    glm::vec2 _spacing{16.0f};
    std::vector<ShopCellUI*> _cells;
    Engine::CompositeDisposable _cellClicks;
    Engine::Subject<ItemPtr> _itemClicked;
};

}  // namespace Zorbit
