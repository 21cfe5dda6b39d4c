/*
 * Reads the boost view's dictionary and the gate objects of level files, and registers builders
 * that turn those objects into spawn functions. Work happens in three stages: the dictionary
 * becomes shared assets, a builder checks one object's fields against them while a level is read,
 * and the spawn function it returns creates the gates later, when the level is built. Problems go
 * to the validator through the content nodes, and an empty optional tells the caller that there is
 * nothing to use.
 */
#include "game/content/GateFiles.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Font.h"
#include "game/content/ContentValidator.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/shooting/ShootLine.h"
#include "game/track/GateIcons.h"
#include "game/track/GateTemplates.h"

namespace Zorbit {

namespace {

// Bounds a gate's value on both sides: 100 and -100 are the limits passed to Read.
constexpr float kMaxValue = 100.0f;
// Serves the list of names in problem messages. GateCurrencyFromString decides what is accepted,
// so a currency added there needs an entry here too, or the messages will not offer it.
constexpr Gate::Currency kCurrencies[] = {
    Gate::Currency::Evolve,    Gate::Currency::BoostDistance,  Gate::Currency::BoostAngle,
    Gate::Currency::BoostRate, Gate::Currency::ChangeWaterJet,
};
// A new view needs a row here and a mention in the expected text of ReadView, which is written out
// by hand.
const std::pair<const char*, GateViewKind> kViews[] = {{"boost", GateViewKind::Boost},
                                                       {"money", GateViewKind::Money},
                                                       {"evolve", GateViewKind::Evolve}};

const std::string kEntryShape = "{\"name\": text, \"icon\": icon name}";
const std::string kGateShape = "{\"view\": ..., \"data\": {...}}";
const std::string kDataShape =
    "{\"value\": number, \"currency\": name, \"isBest\": true or false, \"jetColors\": [...]}";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Joins the names with commas: "a" and "b" give "one of: a, b", and an empty list gives "one of:
// none listed", so a message never ends after the colon.
template <class Names>
std::string OneOf(const Names& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return "one of: " + (text.empty() ? std::string("none listed") : text);
}

std::string CurrencyNames() {
    std::vector<std::string> names;
    for (Gate::Currency currency : kCurrencies) names.emplace_back(ToString(currency));
    return OneOf(names);
}

// Separates two failures: a field that is missing or not a text returns at once, while a text that
// names no currency is reported here with the known names.
std::optional<Gate::Currency> ReadCurrency(const ContentNode& data) {
    std::string name;
    auto field = data.Field("currency", "a currency name");
    if (!field || !field->Get(name)) return std::nullopt;
    std::optional<Gate::Currency> currency = GateCurrencyFromString(name);
    if (!currency) field->Problem("unknown currency " + Quoted(name), CurrencyNames());
    return currency;
}

std::optional<GateViewKind> ReadView(const ContentNode& gate) {
    std::string name;
    auto field = gate.Field("view", "\"boost\", \"money\" or \"evolve\"");
    if (!field || !field->Get(name)) return std::nullopt;
    for (const auto& [known, kind] : kViews) {
        if (name == known) return kind;
    }
    field->Problem("unknown gate view " + Quoted(name), "\"boost\", \"money\" or \"evolve\"");
    return std::nullopt;
}

void ReadJetColors(const ContentNode& data, std::vector<glm::vec4>& colors) {
    auto field = data.OptionalField("jetColors");
    if (!field || !field->ExpectArray("a list of colours")) return;
    const std::vector<ContentNode> elements = field->Elements();
    // The count is checked before any colour is read, so a list that is too long gives one problem
    // and adds nothing to colors.
    if (elements.size() > static_cast<std::size_t>(ShootLine::kJetColorCount)) {
        field->Problem(std::to_string(elements.size()) + " colours",
                       "at most " + std::to_string(ShootLine::kJetColorCount) +
                           " colours: the jet has that many");
        return;
    }
    for (const ContentNode& element : elements) {
        glm::vec4 colour(1.0f);
        if (element.Get(colour)) colors.push_back(colour);
    }
}

// One gate's "view" and "data"; nothing when any of it has a problem.
std::optional<GateDescription> ReadGate(const ContentNode& gate, const GateViewAssets& assets,
                                        std::initializer_list<std::string_view> fields) {
    if (!gate.ExpectObject(kGateShape)) return std::nullopt;
    gate.OnlyFields(fields);
    GateDescription description;
    bool read = true;
    // From here on each result is combined with the call on the left of &&. With read on the left,
    // the first failure would short-circuit the rest, and the later fields would go unchecked.
    const std::optional<GateViewKind> view = ReadView(gate);
    read = view.has_value() && read;
    auto data = gate.Field("data", kDataShape);
    if (!data || !data->ExpectObject(kDataShape)) return std::nullopt;
    data->OnlyFields({"value", "isBest", "currency", "jetColors"});
    read = data->Read("value", description.Data.Value, -kMaxValue, kMaxValue) && read;
    read = data->ReadOptional("isBest", description.Data.IsBest) && read;
    const std::optional<Gate::Currency> currency = ReadCurrency(*data);
    if (currency) description.Data.Currency = *currency;
    read = currency.has_value() && read;
    ReadJetColors(*data, description.Data.JetColors);
    // Only the boost view looks its currency up in the dictionary, so a money or evolve gate may
    // carry a currency that has no entry there.
    if (view == GateViewKind::Boost && currency && !assets.Boost.contains(*currency)) {
        std::vector<std::string> listed;
        for (const auto& [known, ignored] : assets.Boost) listed.emplace_back(ToString(known));
        // ReadCurrency has already found this field, so the optional holds a node; it is fetched
        // again to place the problem on the currency and not on the whole gate.
        data->OptionalField("currency")
            ->Problem("the boost view (" + std::string(kBoostGateViewFile) + ") has no entry for " +
                          Quoted(ToString(*currency)),
                      "a currency the boost view lists, " + OneOf(listed));
        read = false;
    }
    if (!read) return std::nullopt;
    if (view) description.View = *view;
    return description;
}

}  // namespace

std::optional<GateViewAssets> LoadGateViewAssets(ContentValidator& validator,
                                                 std::shared_ptr<const Engine::Font> font) {
    auto root = validator.Open(kBoostGateViewFile);
    if (!root || !root->ExpectObject("an object of currency names, each " + kEntryShape)) {
        return std::nullopt;
    }
    // The validator is shared with other files, so success is judged by the change in its count.
    // With 3 problems from earlier files, one bad icon here makes it 4 and the dictionary is
    // refused; if it stays 3, it is accepted.
    const std::size_t before = validator.Count();
    std::map<Gate::Currency, BoostGateView::BoostData> boost;
    for (auto it = root->Json().begin(); it != root->Json().end(); ++it) {
        // The key comes from iterating this same object, so the field exists and the optional can
        // be dereferenced.
        const ContentNode entry = *root->OptionalField(it.key());
        const std::optional<Gate::Currency> currency = GateCurrencyFromString(it.key());
        if (!currency) {
            entry.Problem("unknown currency " + Quoted(it.key()), CurrencyNames());
            continue;
        }
        if (!entry.ExpectObject(kEntryShape)) continue;
        entry.OnlyFields({"name", "icon"});
        BoostGateView::BoostData data;
        // The emptiness test runs only after a successful Get, so a name that could not be read is
        // not also reported as empty.
        if (auto name = entry.Field("name", "a text");
            name && name->Get(data.Name) && data.Name.empty()) {
            name->Problem("an empty name", "the name the gate's label shows");
        }
        std::string icon;
        if (auto field = entry.Field("icon", "an icon name"); field && field->Get(icon)) {
            data.Icon = GateIcons::Make(icon);
            if (!data.Icon)
                field->Problem("unknown icon " + Quoted(icon), OneOf(GateIcons::Names()));
        }
        // An incomplete entry may be stored as well; the count check after the loop then discards
        // the whole map.
        boost.emplace(*currency, std::move(data));
    }
    if (validator.Count() != before) return std::nullopt;
    return MakeGateViewAssets(std::move(boost), std::move(font));
}

void RegisterGateObjects(PlacedObjectRegistry& registry, const GateViewAssets& assets) {
    // The builders and the spawn functions hold this one copy through a shared_ptr, so the assets
    // live as long as the last of them, whatever happens to the caller's object.
    auto shared = std::make_shared<const GateViewAssets>(assets);
    registry.Register("Gate", [shared](const ContentNode& object) {
        std::optional<PlacedObjectRegistry::Spawn> spawn;
        // A single gate is written directly in the placed object, so the placement fields must be
        // allowed beside "view" and "data". The sides of a pair are nested objects and allow just
        // those two.
        if (auto gate = ReadGate(object, *shared, {"type", "at", "offset", "view", "data"})) {
            spawn = [shared, gate = *gate](const LevelSite& site, const PlacedObjectPose& pose) {
                SpawnGate(site, pose, gate, shared);
            };
        }
        return spawn;
    });
    registry.Register("GatePair", [shared](const ContentNode& object) {
        object.OnlyFields({"type", "at", "offset", "left", "right"});
        auto side = [&](std::string_view key) -> std::optional<GateDescription> {
            auto field = object.Field(key, kGateShape);
            if (!field) return std::nullopt;
            return ReadGate(*field, *shared, {"view", "data"});
        };
        // Both sides are read before either is tested, so a problem on the left does not hide one
        // on the right.
        const std::optional<GateDescription> left = side("left");
        const std::optional<GateDescription> right = side("right");
        std::optional<PlacedObjectRegistry::Spawn> spawn;
        if (left && right) {
            spawn = [shared, left = *left, right = *right](const LevelSite& site,
                                                           const PlacedObjectPose& pose) {
                SpawnGatePair(site, pose, left, right, shared);
            };
        }
        return spawn;
    });
}

void RegisterGatesLeftOut(PlacedObjectRegistry& registry) {
    // The builders ignore their node and return an empty optional, so no field is read and no
    // problem can arise. Both types still need registering, so that the registry knows them.
    for (const char* type : {"Gate", "GatePair"}) {
        registry.Register(
            type, [](const ContentNode&) { return std::optional<PlacedObjectRegistry::Spawn>(); });
    }
}

}  // namespace Zorbit
