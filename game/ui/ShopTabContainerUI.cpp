/*
 * Merges the tabs' category clicks into one stream and passes the close tab's click on through
 * another. SetParts does the wiring, and the subscriptions, which capture this, end in the
 * destructor.
 */
#include "game/ui/ShopTabContainerUI.h"

#include <utility>

#include "game/ui/CloseShopTabUI.h"
#include "game/ui/ShopTabUI.h"

namespace Zorbit {

ShopTabContainerUI::~ShopTabContainerUI() {
    _links.Dispose();
}

void ShopTabContainerUI::SetParts(std::vector<ShopTabUI*> tabs, CloseShopTabUI* closeTab) {
    // Dropping the old links first keeps a repeated SetParts from sending a click twice.
    _links.Clear();
    _tabs = std::move(tabs);
    _closeTab = closeTab;
    for (ShopTabUI* tab : _tabs) {
        _links.Add(tab->OnClick().Subscribe([this](HeadCategory c) { _tabClicked.OnNext(c); }));
    }
    if (_closeTab) _links.Add(_closeTab->OnClick().Subscribe([this] { _close.OnNext({}); }));
}

void ShopTabContainerUI::SelectOnly(HeadCategory category) {
    for (ShopTabUI* tab : _tabs) tab->Unselect();
    for (ShopTabUI* tab : _tabs) {
        if (tab->Category() == category) tab->Select();
    }
}

}  // namespace Zorbit
