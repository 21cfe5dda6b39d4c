// The shop's file: config/HeadsShopConfig.json, the records the shop lists under its tabs.

#include <set>
#include <string>
#include <utility>

#include "game/content/ContentValidator.h"
#include "game/content/HeadsContent.h"

namespace Zorbit {

namespace {
// The category names a shop record may use, each with the value ReadNamed stores for it.
constexpr std::pair<const char*, HeadCategory> kShopCategories[] = {
    {"Progression", HeadCategory::Progression}, {"TrackReward", HeadCategory::TrackReward}};
}

// Appends the records to heads.Shop in file order. The head templates must already be in heads,
// because each id is resolved against them here.
void ReadHeadsShop(ContentValidator& validator, HeadsContent& heads) {
    auto root = validator.Open("config/HeadsShopConfig.json");
    const std::string shape = "{\"heads\": [...]}";
    if (!root || !root->ExpectObject(shape)) return;
    root->OnlyFields({"heads"});
    const std::string recordShape =
        "a shop record {\"id\": n, \"category\": name, \"icon\": text, \"buyPrice\": n}";
    auto records = root->Field("heads", "a list of shop records");
    if (!records || !records->ExpectArray("a list of shop records")) return;
    std::set<int> listed;
    for (const ContentNode& record : records->Elements()) {
        if (!record.ExpectObject(recordShape)) continue;
        record.OnlyFields({"id", "category", "icon", "buyPrice"});
        // Counted after OnlyFields, so an unknown field is reported but does not drop the record,
        // while a problem found from here on does.
        const std::size_t before = validator.Count();
        HeadsShopConfig::Data data;
        int id = 0;
        if (auto idNode = record.Field("id", "a head id of heads.json");
            idNode && idNode->Get(id)) {
            data.HeadTemplate = heads.FindTemplate(id);
            if (!data.HeadTemplate) {
                idNode->Problem("unknown head id " + std::to_string(id),
                                "an id of content/heads.json");
            } else if (!listed.insert(id).second) {
                idNode->Problem("the head " + std::to_string(id) + " is listed twice",
                                "each head once");
            }
        }
        if (auto category = record.Field("category", "a head category")) {
            ReadNamed(*category, kShopCategories, data.Category);
        }
        record.Read("icon", data.Icon);
        record.Read("buyPrice", data.BuyPrice, 1, 1'000);
        // Reading goes on after a bad field so one pass reports the record's other problems too;
        // only then is the record kept or dropped.
        if (validator.Count() == before) heads.Shop->_headsData.push_back(std::move(data));
    }
}

}  // namespace Zorbit
