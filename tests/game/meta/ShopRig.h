#pragma once
// ShopRig: the shop as the game wires it, without the rest of the game: the real main canvas
// (its ShopUI) and shop room, the collection's repositories over a loaded GameStorage on a
// memory store, and an AdService on a RecordingKit whose rewarded adverts a test grants.
//
// The collection (bare heads that never start):
//   group 0: 3 and 1 (Progression, 1 open from level 2), 2 (Progression, open from level 4)
//   group 1: 20 (TrackReward, not in the tuned shop list: discovered at once),
//            21 (TrackReward, listed in the shop from level index 9)
// The shop lists Progression 3, 1, 2 and 99 (a head in no group), TrackReward 20 (3 adverts)
// and 21 (2 adverts). Evolutions cost 150, then 250 (the built-in tuning).

#include <deque>
#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/core/MainCanvas.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/EvolvePricesService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/HeadGroupsStorage.h"
#include "game/meta/HeadsShopConfig.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/meta/ShopService.h"
#include "game/storage/Wallet.h"
#include "game/ui/MainCanvasBuilder.h"
#include "game/ui/ShopCellUI.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopRoomBuilder.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/ShopUI.h"
#include "tests/game/meta/CollectionRig.h"
#include "tests/game/services/AdServiceFixture.h"

namespace MetaTest {

class ShopRig : public ServicesTest::AdServiceFixture {
protected:
    using Item = Zorbit::ShopService::Item;
    using ItemPtr = Zorbit::ShopService::ItemPtr;
    using HeadCategory = Zorbit::HeadCategory;

    void SetUp() override {
        AdServiceFixture::SetUp();
        kit.tuned["S_RV_SHOP_HEADS"] = "9:21";
        MakeService();
        AddGroupHead(0, 3, HeadCategory::Progression, 0);
        AddGroupHead(0, 1, HeadCategory::Progression, 2);
        AddGroupHead(0, 2, HeadCategory::Progression, 4);
        AddGroupHead(1, 20, HeadCategory::TrackReward, 0);
        AddGroupHead(1, 21, HeadCategory::TrackReward, 0);
        for (int id : {3, 1, 2, 99}) AddShopHead(id, HeadCategory::Progression, 1);
        AddShopHead(20, HeadCategory::TrackReward, 3);
        AddShopHead(21, HeadCategory::TrackReward, 2);

        canvas = &Zorbit::BuildMainCanvas(*scene);
        room = &Zorbit::BuildShopRoom(*scene);
        heads.SetScene(scene.get());
        room->GetParts().headContainer->Construct(heads);
    }
    void TearDown() override {
        shop.reset();
        services.reset();
        AdServiceFixture::TearDown();
    }

    // Writes `storedPrices` into the stored reward-head prices first when given, then makes the
    // service at `level`.
    void Open(int level, const std::string& storedPrices = {}) {
        if (!storedPrices.empty()) store.SetString("REWARDHEADSPRICES", storedPrices);
        storage->Load();
        storage->CurrentLevel.SetValue(level);
        services = std::make_unique<Services>(*this);
        shop = std::make_unique<Zorbit::ShopService>(*canvas, services->repository, shopConfig,
                                                     services->rewardHeads, services->rewardPrices,
                                                     *ad, services->evolves, services->evolvePrices,
                                                     *room, services->wallet);
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    Zorbit::ShopUI& Screen() { return *canvas->Shop; }
    Zorbit::ShopContentUI& Content() { return *Screen().GetParts().content; }
    // The cell of head `id` among the cells shown now; fails the test when there is none.
    Zorbit::ShopCellUI& CellOf(int id) {
        for (Zorbit::ShopCellUI* cell : Content().Cells()) {
            if (cell->Item() && cell->Item()->ID() == id) return *cell;
        }
        throw std::logic_error("no cell of head " + std::to_string(id));
    }
    void Click(Zorbit::ShopCellUI& cell) { cell.GetParts().button->OnClick().Invoke(); }
    int SelectedID() {
        const ItemPtr& selected = shop->SelectedItem().Value();
        return selected ? selected->ID() : -1;
    }
    int RoomHeadID() {
        Zorbit::Head* head = room->GetParts().headContainer->CurrentHead();
        return head ? head->ID() : -1;
    }
    void GrantAdvert() {
        kit.EarnReward();
        kit.CloseRewarded();
    }

    std::deque<Zorbit::HeadTemplate> templates;  // stable addresses for the records
    Zorbit::HeadGroupsStorage groups;
    Zorbit::HeadsShopConfig shopConfig;
    // Made by Open, over the loaded storage.
    struct Services {
        explicit Services(ShopRig& rig)
            : rewardHeads(*rig.storage),
              shopHeads(rig.dvr, *rig.storage),
              repository(rig.groups, *rig.storage, rewardHeads, shopHeads),
              rewardPrices(*rig.storage),
              evolves(*rig.storage),
              evolvePrices(rig.dvr),
              wallet(*rig.storage) {}
        Zorbit::RewardHeadRepository rewardHeads;
        Zorbit::RewardShopHeadsProvider shopHeads;
        Zorbit::HeadGroupsRepository repository;
        Zorbit::RewardHeadsPricesRepository rewardPrices;
        Zorbit::EvolveHeadsRepository evolves;
        Zorbit::EvolvePricesService evolvePrices;
        Zorbit::Wallet wallet;
    };
    std::unique_ptr<Services> services;
    Engine::DiContainer heads;
    Zorbit::MainCanvas* canvas = nullptr;
    Zorbit::ShopRoom* room = nullptr;
    std::unique_ptr<Zorbit::ShopService> shop;

private:
    const Zorbit::HeadTemplate& Template(int id) {
        for (const Zorbit::HeadTemplate& made : templates) {
            if (made.ID == id) return made;
        }
        return templates.emplace_back(BareHead(id));
    }
    void AddGroupHead(int group, int id, HeadCategory category, int openFromLevel) {
        while (static_cast<int>(groups._groups.size()) <= group) groups._groups.emplace_back();
        Zorbit::HeadGroup::Data record;
        record.HeadTemplate = &Template(id);
        record.Category = category;
        record.Weight = 1;
        record.OpenFromLevel = openFromLevel;
        groups._groups[static_cast<std::size_t>(group)]._headsData.push_back(record);
    }
    void AddShopHead(int id, HeadCategory category, int buyPrice) {
        Zorbit::HeadsShopConfig::Data record;
        record.HeadTemplate = &Template(id);
        record.Category = category;
        record.Icon = "head_" + std::to_string(id);
        record.BuyPrice = buyPrice;
        shopConfig._headsData.push_back(record);
    }
};

}  // namespace MetaTest
