// The level generator: track shape, the rhythm of placed objects, arena and final tracks.
//
//   Draws          the generator's own random sequence
//   Track          curving control points fitted to the length the difficulty asks for
//   Pieces         what one beat of the track holds (a row of heads, gates, a wall, money)
//   Plan           which pieces follow each other, with room between them
//   Level ends     arena enemies and final tracks
//   Formatting     the compact form of the level files

#include "game/content/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <glm/vec3.hpp>

#include "engine/spline/SplinePath.h"

namespace Zorbit {

namespace {

using Json = nlohmann::ordered_json;

// --- Draws ---

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// splitmix64: small, fast and the same everywhere. The seed is mixed first, so neighbouring
// seeds do not give the same sequence shifted by one draw.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : _state(Mix(seed ^ 0x5EEDF00D5EEDF00Dull)) {}

    std::uint64_t Next() { return Mix(_state += 0x9E3779B97F4A7C15ull); }
    // 0 <= Unit() < 1
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // low .. high, both included
    int Int(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(double p) { return Unit() < p; }
    double Sign() { return Chance(0.5) ? 1.0 : -1.0; }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(N) - 1))];
    }

private:
    std::uint64_t _state;
};

double Round(double value, double step) {
    const double rounded = std::round(value / step) * step;
    // Three decimals at most, so the text reads 7.876 and not 7.8760000000000003.
    return std::round(rounded * 1000.0) / 1000.0;
}

// A track point on the ground.
Json Ground(double x, double z) {
    return Json::array({Round(x, 0.001), 0, Round(z, 0.001)});
}

int Clamp(int value, int low, int high) {
    return std::min(high, std::max(low, value));
}

// --- Track ---

float LaneWidthFor(int difficulty) {
    if (difficulty <= 2) return 3.0f;
    if (difficulty <= 4) return 2.8f;
    if (difficulty < static_cast<int>(LevelIdea::NarrowLane)) return 2.6f;
    if (difficulty == static_cast<int>(LevelIdea::NarrowLane)) return 2.2f;
    return difficulty < 20 ? 2.4f : 2.3f;
}

std::vector<glm::vec3> TrackPoints(int count, double step, double amplitude, double turn,
                                   double direction, const std::vector<double>& wobble) {
    std::vector<glm::vec3> points;
    points.emplace_back(0.0f);
    points.emplace_back(0.0f, 0.0f, static_cast<float>(step * 0.85));
    for (int k = 2; k < count; ++k) {
        const double x =
            direction * amplitude * wobble[static_cast<std::size_t>(k)] * std::sin((k - 1) * turn);
        points.emplace_back(static_cast<float>(x), 0.0f,
                            static_cast<float>(step * 0.85 + step * (k - 1)));
    }
    return points;
}

// Control points about 8.7 units apart on a wave across the lane, the step stretched until
// the spline is `length` long.
Json CurvingTrack(Draws& draws, int difficulty, float length) {
    const double amplitude = std::min(7.0, 3.0 + 0.5 * difficulty) * draws.Range(0.85, 1.05);
    const double turn = 2.0 * 3.14159265358979 / draws.Range(6.0, 8.5);
    const double direction = draws.Sign();
    const int count = std::max(4, static_cast<int>(std::ceil(length / 8.7)) + 1);
    std::vector<double> wobble;
    for (int k = 0; k < count; ++k) wobble.push_back(draws.Range(0.85, 1.1));

    double low = 2.0, high = 20.0;
    std::vector<glm::vec3> points;
    for (int i = 0; i < 50; ++i) {
        const double step = 0.5 * (low + high);
        points = TrackPoints(count, step, amplitude, turn, direction, wobble);
        if (Engine::SplinePath(points).Length() < length) {
            low = step;
        } else {
            high = step;
        }
    }
    Json list = Json::array();
    for (const glm::vec3& p : points) list.push_back(Ground(p.x, p.z));
    Json track;
    track["width"] = Round(LaneWidthFor(difficulty), 0.1);
    track["points"] = std::move(list);
    return track;
}

std::string Hex(double r, double g, double b) {
    char text[8];
    const auto byte = [](double c) {
        return static_cast<unsigned>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
    };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return text;
}

// Light sky colours for difficulties 7 .. 24, each far from the others and from those of the
// hand-made levels, so no two shipped levels look alike.
constexpr std::array<const char*, 18> kSkies = {
    "#7F7FDB", "#7FDB7F", "#C3FAFA", "#C4DB7F", "#DB7FD0", "#E5FAC3",
    "#FAC3DE", "#FA91FA", "#DB7F7F", "#FAFA91", "#9B9BFA", "#9EFA91",
    "#DBABBD", "#DBAD7F", "#7FADDB", "#AD7FDB", "#CFDBAB", "#91FAFA"};

// Elsewhere a light colour, hues a golden angle apart so neighbours differ.
std::string Background(int difficulty) {
    if (difficulty >= 7 && difficulty < 7 + static_cast<int>(kSkies.size())) {
        return kSkies[static_cast<std::size_t>(difficulty - 7)];
    }
    const double hue = std::fmod(0.11 + difficulty * 0.381966, 1.0) * 6.0;
    const double saturation = 0.28 + 0.1 * (difficulty % 3);
    const double value = difficulty % 2 ? 0.98 : 0.9;
    const double c = value * saturation;
    const double x = c * (1.0 - std::abs(std::fmod(hue, 2.0) - 1.0));
    const double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return Hex(r + m, g + m, b + m);
}

Json Gun(int difficulty) {
    const double factor = Round(std::min(0.75, 0.5 + 0.015 * difficulty), 0.01);
    Json gun;
    gun["distance"] = factor;
    gun["density"] = factor;
    gun["angle"] = factor;
    gun["rate"] = factor;
    gun["colors"] = Json::array({"#59B8FF", "#C7EBFF"});
    gun["table"] = difficulty % 3 == 1 ? "advanced" : "starter";
    return gun;
}

// --- Pieces ---

constexpr std::array<const char*, 3> kBoosts = {"BoostDistance", "BoostAngle", "BoostRate"};
constexpr std::array<std::array<const char*, 2>, 3> kCleanWater = {
    {{"#3FE0D0", "#B8FFF6"}, {"#59B8FF", "#C7EBFF"}, {"#8A7CFF", "#D4CCFF"}}};
constexpr std::array<const char*, 2> kDirtyWater = {"#7A5A2E", "#A8834F"};

// Builds the "objects" list walking along the start track, `At` metres from its start.
class Pieces {
public:
    Pieces(Draws& draws, int difficulty, float length, float width)
        : _draws(draws), _d(difficulty), _length(length), _width(width) {}

    float At() const { return _at; }
    void Advance(float metres) { _at += metres; }
    int Heads() const { return _heads; }
    Json Take() { return std::move(_objects); }

    // A row of one to three heads that leaves a gap to steer through.
    void HeadRow(double toughShare) {
        const double side = std::min(1.6, _width - 0.8);
        std::vector<double> offsets;
        const double middle = std::min(0.55, 0.2 + 0.02 * _d);
        const double roll = _draws.Unit();
        if (roll < middle) {
            offsets = {0.0};
        } else if (roll < middle + 0.2 || _width < 2.5 || _d < 5) {
            const double a = Round(_draws.Range(1.0, side), 0.1);
            offsets = _draws.Chance(0.3) ? std::vector<double>{a * _draws.Sign()}
                                         : std::vector<double>{-a, a};
        } else {
            offsets = {-1.5, 0.0, 1.5};
        }
        for (double x : offsets) Head(x, _draws.Chance(toughShare) ? 1 : 0);
        _lastHeads = _at;
    }

    void Head(double x, int group) {
        Json head;
        head["type"] = "PlaceholderHead";
        Place(head, x);
        head["strategy"] = "RandomFromOpened";
        head["group"] = group;
        _objects.push_back(std::move(head));
        ++_heads;
        _lastHeads = _at;
    }

    void RewardHead(int id) {
        Json head;
        head["type"] = "PlaceholderHead";
        Place(head, 0.0);
        head["strategy"] = "Reward";
        head["defaultHeadId"] = id;
        _objects.push_back(std::move(head));
        ++_heads;
        _lastHeads = _at;
    }

    void CoinLine(double x, int count, double spacing) {
        Json coins;
        coins["type"] = "CoinLine";
        Place(coins, x);
        coins["count"] = count;
        coins["spacing"] = spacing;
        _objects.push_back(std::move(coins));
    }

    void Flask(double x) {
        Json flask;
        flask["type"] = "CoinFlask";
        Place(flask, x);
        flask["max"] = 3 + _d / 3;
        flask["coins"] = 5 + _d / 2;
        _objects.push_back(std::move(flask));
    }

    void Tower(double x) {
        Json tower;
        tower["type"] = "SandTower";
        Place(tower, x);
        tower["chestNumber"] = Clamp(_d / 2 + _towers++, 0, 20);
        _objects.push_back(std::move(tower));
    }

    // A wall across the ground, shifted `x` sideways and standing `behind` metres past At().
    void Wall(int segments, double x = 0.0, float behind = 0.0f) {
        Json wall;
        wall["type"] = "SandWall";
        Place(wall, x, behind);
        wall["segments"] = Clamp(segments, 1, 12);
        _objects.push_back(std::move(wall));
    }

    // A boost pair: one good gate, and one that weakens the jet or helps less.
    void BoostPair(bool goodLeft) {
        const char* good = _draws.Pick(kBoosts);
        const double value = Round(_draws.Range(0.15, 0.3), 0.05);
        Json bad;
        if (_draws.Chance(std::min(0.9, 0.4 + 0.04 * _d))) {
            bad = GateData(-Round(std::min(0.3, 0.06 + 0.01 * _d), 0.05), false,
                           _draws.Pick(kBoosts));
        } else {
            bad = GateData(Round(value * 0.5, 0.05), false, _draws.Pick(kBoosts));
        }
        Pair("boost", GateData(value, true, good), "boost", std::move(bad), goodLeft);
    }

    // An evolve pair: the other gate takes a stage away, or only helps the jet a little (a gate
    // of +0 stages would look good and do nothing).
    void EvolvePair(bool goodLeft) {
        if (_draws.Chance(0.6)) {
            Pair("evolve", GateData(1, true, "Evolve"), "evolve", GateData(-1, false, "Evolve"),
                 goodLeft);
        } else {
            Pair("evolve", GateData(1, true, "Evolve"), "boost",
                 GateData(Round(_draws.Range(0.1, 0.2), 0.05), false, _draws.Pick(kBoosts)),
                 goodLeft);
        }
    }

    void WaterPair(bool goodLeft) {
        const auto& clean = _draws.Pick(kCleanWater);
        Json good = GateData(1, true, "ChangeWaterJet");
        good["jetColors"] = Json::array({clean[0], clean[1]});
        Json bad = GateData(-1, false, "ChangeWaterJet");
        bad["jetColors"] = Json::array({kDirtyWater[0], kDirtyWater[1]});
        Pair("boost", std::move(good), "boost", std::move(bad), goodLeft);
    }

    // A single good gate beside the lane.
    void LoneGate(double x) {
        Json gate;
        gate["type"] = "Gate";
        Place(gate, x);
        gate["view"] = "boost";
        gate["data"] = GateData(Round(_draws.Range(0.2, 0.35), 0.05), true, _draws.Pick(kBoosts));
        _objects.push_back(std::move(gate));
    }

    // Metres since the last head: a wall needs the jet free to wash it.
    float SinceHeads() const { return _at - _lastHeads; }
    float Length() const { return _length; }
    float Width() const { return _width; }

private:
    void Place(Json& object, double x, float behind = 0.0f) {
        const double at = (_at + behind) / _length;
        object["at"] = Round(std::clamp(at, 0.0, 1.0), 0.001);
        object["offset"] = Json::array({Round(x, 0.1), 0, 0});
    }

    static Json GateData(double value, bool best, const char* currency) {
        Json data;
        data["value"] = value;
        data["isBest"] = best;
        data["currency"] = currency;
        return data;
    }

    void Pair(const char* leftView, Json leftData, const char* rightView, Json rightData,
              bool goodLeft) {
        if (!goodLeft) {
            std::swap(leftView, rightView);
            std::swap(leftData, rightData);
        }
        Json pair;
        pair["type"] = "GatePair";
        pair["at"] = Round(_at / _length, 0.001);
        pair["left"] = Json{{"view", leftView}, {"data", std::move(leftData)}};
        pair["right"] = Json{{"view", rightView}, {"data", std::move(rightData)}};
        _objects.push_back(std::move(pair));
    }

    Draws& _draws;
    int _d;
    float _length;
    float _width;
    float _at = 0.0f;
    float _lastHeads = -100.0f;
    int _heads = 0;
    int _towers = 0;
    Json _objects = Json::array();
};

// --- Plan ---

enum class Beat {
    Heads,
    Boost,
    Evolve,
    Water,
    Wall,
    Coins,
    Flask,
    Tower,
    LoneGate,
    ToughRows,
    WideWall,
    TemptingGate,
    DoubleWall,
    MoneyStreet,
    EvolveChain,
    HeadsAtWall,
};

bool Has(int difficulty, LevelIdea idea) {
    return difficulty >= static_cast<int>(idea);
}

struct Weighted {
    Beat beat;
    double weight;
};

Beat PickWeighted(Draws& draws, const std::vector<Weighted>& choices) {
    double total = 0.0;
    for (const Weighted& w : choices) total += w.weight;
    double roll = draws.Range(0.0, total);
    for (const Weighted& w : choices) {
        if ((roll -= w.weight) < 0.0) return w.beat;
    }
    return choices.back().beat;
}

// What stands between the rows of heads, beyond the ideas the level brings: a number of walls,
// gates and money that grows with the difficulty, of the kinds known by then.
std::vector<Beat> Deck(Draws& draws, int d) {
    std::vector<Weighted> gates = {{Beat::Boost, 1.0}};
    if (d >= 4) gates.push_back({Beat::Evolve, 0.5});
    if (d >= 4) gates.push_back({Beat::Water, 0.4});
    if (Has(d, LevelIdea::LoneGate)) gates.push_back({Beat::LoneGate, 0.4});
    if (Has(d, LevelIdea::TemptingGate)) gates.push_back({Beat::TemptingGate, 0.5});
    if (Has(d, LevelIdea::EvolveChain)) gates.push_back({Beat::EvolveChain, 0.2});
    std::vector<Weighted> money = {{Beat::Coins, 1.0}};
    if (d >= 5) money.push_back({Beat::Flask, 0.8});
    if (d >= 5) money.push_back({Beat::Tower, 0.8});
    if (Has(d, LevelIdea::MoneyStreet)) money.push_back({Beat::MoneyStreet, 0.4});
    std::vector<Weighted> walls = {{Beat::Wall, 1.0}};
    if (Has(d, LevelIdea::DoubleWall)) walls.push_back({Beat::DoubleWall, 0.3});
    if (Has(d, LevelIdea::HeadsAtWall)) walls.push_back({Beat::HeadsAtWall, 0.5});

    std::vector<Beat> deck;
    const int wallCount = d < 3 ? 0 : std::min(3, 1 + (d - 3) / 6);
    for (int i = 0; i < wallCount; ++i) deck.push_back(PickWeighted(draws, walls));
    const int gateCount = d < 2 ? 0 : 2 + d / 10;
    for (int i = 0; i < gateCount; ++i) deck.push_back(PickWeighted(draws, gates));
    for (int i = 0; i < 1 + d / 8; ++i) deck.push_back(PickWeighted(draws, money));
    if (Has(d, LevelIdea::ToughRows)) deck.push_back(Beat::ToughRows);
    for (std::size_t i = deck.size(); i > 1; --i) {
        std::swap(deck[i - 1],
                  deck[static_cast<std::size_t>(draws.Int(0, static_cast<int>(i) - 1))]);
    }
    return deck;
}

Beat IdeaBeat(LevelIdea idea) {
    switch (idea) {
        case LevelIdea::LoneGate: return Beat::LoneGate;
        case LevelIdea::ToughRows: return Beat::ToughRows;
        case LevelIdea::WideWall: return Beat::WideWall;
        case LevelIdea::TemptingGate: return Beat::TemptingGate;
        case LevelIdea::DoubleWall: return Beat::DoubleWall;
        case LevelIdea::MoneyStreet: return Beat::MoneyStreet;
        case LevelIdea::EvolveChain: return Beat::EvolveChain;
        case LevelIdea::HeadsAtWall: return Beat::HeadsAtWall;
        case LevelIdea::NarrowLane: return Beat::Heads;  // the lane itself is the idea
    }
    return Beat::Heads;
}

bool IsGate(Beat beat) {
    return beat == Beat::Boost || beat == Beat::Evolve || beat == Beat::Water ||
           beat == Beat::LoneGate || beat == Beat::TemptingGate || beat == Beat::EvolveChain;
}
bool IsWall(Beat beat) {
    return beat == Beat::Wall || beat == Beat::WideWall || beat == Beat::DoubleWall ||
           beat == Beat::HeadsAtWall;
}

bool IsMoney(Beat beat) {
    return beat == Beat::Coins || beat == Beat::Flask || beat == Beat::Tower ||
           beat == Beat::MoneyStreet;
}

float BeatGap(int d) {
    return static_cast<float>(std::max(5.5, 9.0 - 0.15 * d));
}

// About how many metres a beat takes with the row of heads that follows it.
float Cost(Beat beat, int d) {
    const float gap = BeatGap(d);
    const float gate = 3.5f + std::max(3.5f, gap * 0.5f) + gap;
    const float wall = 13.0f;
    float metres = gap;  // the row of heads after it
    switch (beat) {
        case Beat::Heads:
        case Beat::Flask:
        case Beat::Tower: break;
        case Beat::Coins: metres += 6.0f; break;
        case Beat::Boost:
        case Beat::Evolve:
        case Beat::Water:
        case Beat::LoneGate: metres += gate; break;
        case Beat::TemptingGate: metres += 9.5f + gate; break;
        case Beat::EvolveChain: metres += 2.0f * gate + 2.0f * gap; break;
        case Beat::Wall:
        case Beat::WideWall: metres += wall; break;
        case Beat::DoubleWall: metres += 2.0f * wall; break;
        case Beat::HeadsAtWall: metres += 19.0f; break;
        case Beat::ToughRows: metres += 1.7f * gap; break;
        case Beat::MoneyStreet: metres += 3.2f * gap; break;
    }
    return metres;
}

// Leaves out what does not fit in `metres`: the tough rows first, then gates and walls down to
// one of each. Money is not counted: it gives way when it comes too late for its place.
void Trim(std::vector<Beat>& deck, float metres, int d) {
    const auto total = [&] {
        float sum = 0.0f;
        for (Beat beat : deck) sum += IsMoney(beat) ? 0.0f : Cost(beat, d);
        return sum;
    };
    const std::array<std::pair<bool (*)(Beat), int>, 3> order = {{
        {[](Beat b) { return b == Beat::ToughRows; }, 0},
        {IsGate, 1},
        {IsWall, 1},
    }};
    for (const auto& [matches, keep] : order) {
        while (total() > metres) {
            const auto count = std::count_if(deck.begin(), deck.end(), matches);
            if (count <= keep) break;
            deck.erase(std::find_if(deck.rbegin(), deck.rend(), matches).base() - 1);
        }
    }
}

// The beat of the deck whose wall is the level's thick wall: its first plain wall, else its
// first wall of another kind (Trim leaves at least one wall).
std::size_t ThickWallBeat(const std::vector<Beat>& deck) {
    auto wall = std::find(deck.begin(), deck.end(), Beat::Wall);
    if (wall == deck.end()) wall = std::find_if(deck.begin(), deck.end(), IsWall);
    return static_cast<std::size_t>(wall - deck.begin());
}

// How far the thick wall's two walls stand apart along the track (a wall is 1 m deep), and how
// far they are shifted aside: the ground beside them, this wide, is the free lane.
constexpr float kThickWallSpacing = 1.3f;
constexpr double kThickWallShift = 2.0;

class Planner {
public:
    Planner(Draws& draws, int difficulty, Pieces& pieces)
        : _draws(draws), _d(difficulty), _p(pieces) {}

    double ToughShare() const {
        const double share = std::min(0.55, 0.08 + 0.025 * _d);
        return _d >= 2 ? share : 0.0;
    }

    // Metres between two beats; shorter as the difficulty grows.
    float Gap() { return BeatGap(_d) * static_cast<float>(_draws.Range(0.9, 1.15)); }

    int MaxSegments() const {
        if (!Has(_d, LevelIdea::WideWall)) return 3;
        return std::min(7, 3 + (_d - 5) / 3);
    }

    // `thick`: the beat's (first) wall is a thick wall.
    void Place(Beat beat, bool thick = false) {
        Pieces& p = _p;
        const float gap = Gap();
        const bool left = _draws.Chance(0.5);
        switch (beat) {
            case Beat::Heads: p.HeadRow(ToughShare()); break;
            case Beat::ToughRows: {
                const double a = std::min(1.3, p.Width() - 1.0);
                p.Head(-a, 1);
                p.Head(a, 1);
                p.Advance(gap * 0.7f);
                p.Head(0.0, 1);
                break;
            }
            case Beat::Coins:
                p.CoinLine(Round(_draws.Range(-1.0, 1.0), 0.5), _draws.Int(3, 6),
                           Round(_draws.Range(1.2, 1.5), 0.1));
                break;
            case Beat::Boost: Gate(gap, [&] { p.BoostPair(left); }); break;
            case Beat::Evolve: Gate(gap, [&] { p.EvolvePair(left); }); break;
            case Beat::Water: Gate(gap, [&] { p.WaterPair(left); }); break;
            case Beat::LoneGate:
                Gate(gap,
                     [&] { p.LoneGate((left ? -1.0 : 1.0) * std::min(1.4, p.Width() - 1.0)); });
                break;
            case Beat::TemptingGate: {
                // The coins lead into the side of the bad gate.
                const double x = left ? 1.2 : -1.2;
                ClearOfHeads(3.0f);
                p.CoinLine(x, 4, 1.2);
                p.Advance(6.5f);
                Gate(gap, [&] { p.BoostPair(left); });
                break;
            }
            case Beat::EvolveChain:
                Gate(gap * 0.7f, [&] { p.EvolvePair(left); });
                Gate(gap, [&] { p.EvolvePair(_draws.Chance(0.5)); });
                p.HeadRow(ToughShare());
                p.Advance(gap);
                p.HeadRow(ToughShare());
                break;
            case Beat::Wall: Wall(_draws.Int(3, MaxSegments()), thick, left); break;
            case Beat::WideWall: Wall(5); break;
            case Beat::DoubleWall:
                Wall(_draws.Int(3, MaxSegments()), thick, left);
                // Fourteen metres between them: past the first, the jet still has the time to
                // wash a way through the second.
                p.Advance(11.0f);
                Wall(_draws.Int(3, MaxSegments()));
                break;
            case Beat::HeadsAtWall:
                // The heads stand where the jet meets them first; the wall behind them.
                ClearOfHeads(6.0f);
                if (_draws.Chance(0.5)) {
                    p.Head(0.0, _draws.Chance(ToughShare()) ? 1 : 0);
                } else {
                    p.Head(-1.1, 0);
                    p.Head(1.1, _draws.Chance(ToughShare()) ? 1 : 0);
                }
                p.Advance(10.0f);
                Layers(_draws.Int(3, std::min(5, MaxSegments())), thick, left);
                p.Advance(3.0f);
                break;
            case Beat::Flask: p.Flask(left ? -1.1 : 1.1); break;
            case Beat::Tower: p.Tower(left ? -1.3 : 1.3); break;
            case Beat::MoneyStreet:
                for (int i = 0; i < 2; ++i) {
                    p.Flask(left ? -1.2 : 1.2);
                    p.Tower(left ? 1.3 : -1.3);
                    p.Advance(gap * 0.8f);
                    p.Head(0.0, _draws.Chance(ToughShare()) ? 1 : 0);
                    p.Advance(gap * 0.8f);
                }
                break;
        }
        p.Advance(gap);
    }

private:
    template <typename F>
    void Gate(float gap, F place) {
        ClearOfHeads(3.5f);
        place();
        _p.Advance(std::max(3.5f, gap * 0.5f));
    }
    void Wall(int segments, bool thick = false, bool freeLeft = false) {
        // The jet reaches about ten metres: no head may take its water in that stretch.
        ClearOfHeads(10.0f);
        Layers(segments, thick, freeLeft);
        _p.Advance(3.0f);
    }
    // A wall, or a thick one: two walls a hand's breadth apart, both shifted aside so that the
    // ground on one side stays free. The front wall takes every ray aimed at the back one,
    // washed or not, so the jet reaches the back wall only once the runner is through the front
    // one, too late to wash it: the way is the free lane. Both fit in the room a wall leaves
    // after it.
    void Layers(int segments, bool thick, bool freeLeft) {
        if (!thick) {
            _p.Wall(segments);
            return;
        }
        const double x = (freeLeft ? 1.0 : -1.0) * kThickWallShift;
        _p.Wall(segments, x);
        _p.Wall(segments, x, kThickWallSpacing);
    }
    void ClearOfHeads(float metres) {
        if (_p.SinceHeads() < metres) _p.Advance(metres - _p.SinceHeads());
    }

    Draws& _draws;
    int _d;
    Pieces& _p;
};

Json PlaceObjects(Draws& draws, const LevelRecipe& recipe, float length, float width, int& heads) {
    const int d = recipe.Difficulty;
    Pieces pieces(draws, d, length, width);
    Planner planner(draws, d, pieces);
    const float start = length * 0.05f + 5 * 1.5f + 2.0f;
    const float end = length * 0.9f;

    // Where each beat other than heads falls due: the deck spread evenly along the track, the
    // ideas this level brings at their own places; rows of heads fill the rest. A beat that
    // comes too late for its place is left out unless it is kept: gates (the crowd and the jet
    // need them), walls and the ideas of this level are, money is not.
    struct Due {
        float at;
        Beat beat;
        bool keep;
        bool thick = false;  // the level's thick wall: never left out
    };
    std::vector<Due> due;
    const std::vector<LevelIdea> ideas = NewIdeasAt(d);
    float room = end - start - (recipe.RewardHeadId ? 10.0f : 0.0f);
    for (LevelIdea idea : ideas) room -= 2.0f * Cost(IdeaBeat(idea), d);
    std::vector<Beat> deck = Deck(draws, d);
    Trim(deck, room, d);
    const std::size_t thick = d >= kThickWallsFrom ? ThickWallBeat(deck) : deck.size();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const double slot =
            (static_cast<double>(i) + draws.Range(0.3, 0.7)) / static_cast<double>(deck.size());
        due.push_back({start + static_cast<float>(slot) * (end - start), deck[i],
                       IsGate(deck[i]) || IsWall(deck[i]), i == thick});
    }
    for (LevelIdea idea : ideas) {
        if (idea == LevelIdea::NarrowLane) continue;
        for (float at : {0.25f, 0.62f}) due.push_back({at * length, IdeaBeat(idea), true});
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.at < b.at; });
    bool rewardPlaced = recipe.RewardHeadId == 0;
    // Taking the reward head makes the runner immortal for the rest of the level, so it stands
    // past the thick wall.
    bool thickPlaced = thick == deck.size();

    pieces.Advance(length * 0.05f);
    pieces.CoinLine(0.0, 5, 1.5);
    pieces.Advance(start - pieces.At());
    bool afterHeads = false;
    std::size_t next = 0;
    while (pieces.At() < end) {
        if (!rewardPlaced && thickPlaced && pieces.At() >= length * 0.45f) {
            pieces.Advance(std::max(0.0f, 4.0f - pieces.SinceHeads()));
            pieces.RewardHead(recipe.RewardHeadId);
            pieces.Advance(6.0f);
            rewardPlaced = true;
            continue;
        }
        if (next < due.size() && !due[next].keep && pieces.At() > due[next].at + 12.0f) {
            ++next;
            continue;
        }
        // Running out of track: what must come comes now, without waiting for its place.
        float owed = 0.0f;
        for (std::size_t i = next; i < due.size(); ++i) {
            if (due[i].keep) owed += Cost(due[i].beat, d);
        }
        const bool hurry = owed >= end - pieces.At();
        if (hurry && next < due.size() && !due[next].keep) {
            ++next;
            continue;
        }
        // Two things that are not heads have a row of heads between them, unless in a hurry.
        if ((afterHeads || hurry) && next < due.size() && (hurry || pieces.At() >= due[next].at)) {
            const Due& beat = due[next++];
            // A wall this late would crowd the end of the track; the thick wall is owed.
            if (IsWall(beat.beat) && !beat.thick && pieces.At() > end - 10.0f) continue;
            planner.Place(beat.beat, beat.thick);
            thickPlaced = thickPlaced || beat.thick;
            afterHeads = false;
            continue;
        }
        planner.Place(Beat::Heads);
        afterHeads = true;
    }
    if (!rewardPlaced) pieces.RewardHead(recipe.RewardHeadId);
    if (pieces.At() < length * 0.95f) pieces.CoinLine(0.0, 4, 1.2);
    heads = pieces.Heads();
    return pieces.Take();
}

// --- Level ends ---

Json Arena(Draws& draws, int d, int heads) {
    // The progression heads by the level index that opens them.
    constexpr std::array<std::pair<int, int>, 9> kOpened = {
        {{1, 0}, {2, 0}, {3, 1}, {5, 2}, {4, 3}, {6, 5}, {7, 7}, {8, 9}, {9, 12}}};
    std::vector<int> ids;
    for (const auto& [id, from] : kOpened) {
        if (from <= d - 1 && id != 1) ids.push_back(id);
    }
    // Same-kind heads merge as they join, so the crowd at the arena is far smaller than the
    // heads placed (a good run of 17 heads ends with about 5): the enemies stay a few, and mostly
    // at stage 0.
    const int count = Clamp(d / 6 + heads / 20, 2, 6);
    const int topStage = d < 16 ? 1 : 2;
    Json enemies = Json::array();
    for (int i = 0; i < count; ++i) {
        const int id =
            ids[static_cast<std::size_t>(draws.Int(0, static_cast<int>(ids.size()) - 1))];
        // Raised enemies only once the player's crowd has had levels of evolve gates to grow.
        const bool raised = draws.Chance(0.35) && d >= 14;
        const int stage = raised ? draws.Int(1, topStage) : 0;
        enemies.push_back(Json{{"id", id}, {"stage", stage}});
    }
    Json arena;
    arena["pointsInRow"] = 5;
    arena["enemies"] = std::move(enemies);
    return arena;
}

// The last position of a row holding `obstacles` obstacles when every `chestInterval`-th
// position (1-based multiples) holds a chest instead.
int LastPositionFor(int obstacles, int chestInterval) {
    int last = 0;
    int placed = 1;  // position 0 is always an obstacle
    while (placed < obstacles) {
        ++last;
        if (last % chestInterval != 0) ++placed;
    }
    return last;
}

Json FinalTracks(Draws& draws, int d, int heads) {
    constexpr float kLength = 85.0f;  // every level's final tracks are this long
    constexpr float kRowEnd = 56.0f;  // the crowd stops drinking 20 units before the boss
    constexpr double kMaxSpacing = 7.0;
    constexpr std::array<int, 8> kBosses = {9, 10, 11, 12, 13, 14, 15, 16};
    const int count = d < 3 ? 1 : (d < 10 ? 2 : 3);
    Json tracks = Json::array();
    for (int k = 0; k < count; ++k) {
        // Each obstacle costs the leader a stage or its life: a crowd the size a good run brings
        // holds out to the boss; later tracks of a level, met once earlier bosses were filled,
        // ask for more. The first track never asks more than the level has heads.
        int obstacles = 1 + d / 2 + 2 * k;
        if (k == 0) obstacles = std::min(obstacles, heads);
        obstacles = Clamp(obstacles, 2, 24);
        // At least one chest stands between the obstacles, however short the row.
        const int chestInterval = Clamp(6 - k - d / 10, 3, std::max(3, obstacles - 1));
        const int last = LastPositionFor(obstacles, chestInterval);
        const double start = 8.0;
        const double spacing =
            last == 0 ? kMaxSpacing : std::min(kMaxSpacing, Round((kRowEnd - start) / last, 0.1));
        const int planes = Clamp(4 + k + d / 12, 4, 6);
        const double step = std::floor((52.0 - 10.0) / (planes - 1));
        Json multipliers = Json::array();
        for (int i = 0; i < planes; ++i) multipliers.push_back(static_cast<int>(10 + step * i));
        Json track;
        track["boss"] = draws.Pick(kBosses);
        track["obstacles"] = last;
        track["obstacleStart"] = start;
        track["obstacleSpacing"] = spacing;
        track["chestInterval"] = chestInterval;
        track["multipliers"] = std::move(multipliers);
        tracks.push_back(std::move(track));
    }
    Json ends;
    ends["count"] = count;
    ends["length"] = static_cast<int>(kLength);
    ends["tracks"] = std::move(tracks);
    return ends;
}

// --- Formatting ---

constexpr std::size_t kColumns = 100;
// A list's element made of plain values (a placed head, a coin line) keeps its line up to here.
constexpr std::size_t kFlatColumns = 120;

bool IsFlat(const Json& value) {
    if (!value.is_object()) return false;
    for (const auto& [key, member] : value.items()) {
        if (member.is_object()) return false;
        if (member.is_array()) {
            for (const Json& element : member) {
                if (element.is_structured()) return false;
            }
        }
    }
    return true;
}

std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            text += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(member);
            first = false;
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        bool first = true;
        for (const Json& element : value) {
            text += (first ? "" : ", ") + Inline(element);
            first = false;
        }
        return text + "]";
    }
    return value.dump();
}

void Write(const Json& value, std::size_t indent, std::size_t lead, bool inList, std::string& out) {
    const std::string flat = Inline(value);
    const std::size_t columns = inList && IsFlat(value) ? kFlatColumns : kColumns;
    if (!value.is_structured() || value.empty() || indent + lead + flat.size() + 1 <= columns) {
        out += flat;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    std::size_t i = 0;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            const std::string name = Json(key).dump() + ": ";
            out += inner + name;
            Write(member, indent + 2, name.size(), false, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
    } else {
        for (const Json& element : value) {
            out += inner;
            Write(element, indent + 2, 0, true, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
    }
    out += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::vector<LevelIdea> NewIdeasAt(int difficulty) {
    constexpr std::array<LevelIdea, 9> kAll = {
        LevelIdea::LoneGate,     LevelIdea::ToughRows,   LevelIdea::WideWall,
        LevelIdea::TemptingGate, LevelIdea::DoubleWall,  LevelIdea::MoneyStreet,
        LevelIdea::NarrowLane,   LevelIdea::EvolveChain, LevelIdea::HeadsAtWall};
    std::vector<LevelIdea> ideas;
    for (LevelIdea idea : kAll) {
        if (static_cast<int>(idea) == difficulty) ideas.push_back(idea);
    }
    return ideas;
}

const char* ToString(LevelIdea idea) {
    switch (idea) {
        case LevelIdea::LoneGate: return "LoneGate";
        case LevelIdea::ToughRows: return "ToughRows";
        case LevelIdea::WideWall: return "WideWall";
        case LevelIdea::TemptingGate: return "TemptingGate";
        case LevelIdea::DoubleWall: return "DoubleWall";
        case LevelIdea::MoneyStreet: return "MoneyStreet";
        case LevelIdea::NarrowLane: return "NarrowLane";
        case LevelIdea::EvolveChain: return "EvolveChain";
        case LevelIdea::HeadsAtWall: return "HeadsAtWall";
    }
    return "";
}

float TrackLengthFor(int difficulty) {
    const int d = std::max(1, difficulty);
    return d <= 6 ? 60.0f + 16.0f * static_cast<float>(d - 1)
                  : 140.0f + 6.0f * static_cast<float>(d - 6);
}

nlohmann::ordered_json GenerateLevel(const LevelRecipe& recipe) {
    LevelRecipe r = recipe;
    r.Difficulty = Clamp(r.Difficulty, 1, 40);
    Draws draws(r.Seed);
    const float length = TrackLengthFor(r.Difficulty);
    Json level;
    level["name"] = r.Name.empty() ? "Level " + std::to_string(r.Difficulty) : r.Name;
    level["track"] = CurvingTrack(draws, r.Difficulty, length);
    level["background"] = Background(r.Difficulty);
    level["gun"] = Gun(r.Difficulty);
    int heads = 0;
    Json objects = PlaceObjects(draws, r, length, LaneWidthFor(r.Difficulty), heads);
    level["finalTracks"] = FinalTracks(draws, r.Difficulty, heads);
    level["arena"] = Arena(draws, r.Difficulty, heads);
    level["objects"] = std::move(objects);
    return level;
}

std::string FormatLevelJson(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, 0, 0, false, out);
    return out + "\n";
}

}  // namespace Zorbit
