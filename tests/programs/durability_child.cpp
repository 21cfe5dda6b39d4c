// durability_child: the child program of DurabilityTest. It plays the game headless with the
// autoplay bot on the real SQLite store in a data folder, as `zorbit --headless --autoplay N
// --data-dir DIR` does, and journals every write the game makes to that store
// (DurabilityJournal.h) so that the parent, which kills it at a random moment, can tell which
// writes had finished.
//
//   durability_child DATA_DIR JOURNAL LEVELS SEED
//
// Exit status: 0 played LEVELS levels, 1 the content has problems or a level did not finish,
// 2 bad command line or a journal line that could not be written.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/autoplay/HeadlessAutoplay.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/storage/DVR.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/game/reliability/DurabilityJournal.h"

namespace {

using Engine::IKeyValueStore;
using ReliabilityTest::JournalWrite;

// Hands every call to the real store and journals each write around it. Reads are answered
// from a mirror filled from the store's typed getters on a key's first read.
class JournalingStore final : public IKeyValueStore {
public:
    JournalingStore(IKeyValueStore& inner, int journal) : _inner(inner), _journal(journal) {}

    void DeleteAll() override {
        Around({JournalWrite::Op::DeleteAll, {}, {}}, [&] { _inner.DeleteAll(); });
        _mirror.DeleteAll();
        _known.DeleteAll();
    }
    void Checkpoint() override { _inner.Checkpoint(); }
    bool IsPersistent() const override { return _inner.IsPersistent(); }

protected:
    const Value* Find(std::string_view key) const override {
        if (!_known.FindEntry(key)) {
            _known.WriteEntry(key, 0);
            if (std::optional<Value> value = ReadThrough(key)) _mirror.WriteEntry(key, *value);
        }
        return _mirror.FindEntry(key);
    }
    void Write(std::string_view key, Value value) override {
        Around({JournalWrite::Op::Set, std::string(key), value}, [&] {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) _inner.SetInt(key, v);
                    if constexpr (std::is_same_v<T, float>) _inner.SetFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) _inner.SetString(key, v);
                },
                value);
        });
        _known.WriteEntry(key, 0);
        _mirror.WriteEntry(key, std::move(value));
    }
    void Erase(std::string_view key) override {
        Around({JournalWrite::Op::Delete, std::string(key), {}}, [&] { _inner.DeleteKey(key); });
        _known.WriteEntry(key, 0);
        _mirror.EraseEntry(key);
    }

private:
    template <class Call>
    void Around(const JournalWrite& w, Call&& call) {
        Line(ReliabilityTest::Journal::BeginLine(w));
        call();
        Line("D\n");
    }
    void Line(const std::string& line) {
        if (!ReliabilityTest::Journal::Append(_journal, line)) {
            std::fprintf(stderr, "durability_child: journal write failed: %s\n",
                         std::strerror(errno));
            std::_Exit(2);
        }
    }
    // The entry of `key` in the real store, its type found from the typed getters: a key of
    // another type reads as the default, so two different defaults agree only for the right type.
    std::optional<Value> ReadThrough(std::string_view key) const {
        if (!_inner.HasKey(key)) return std::nullopt;
        if (_inner.GetInt(key, 0) == _inner.GetInt(key, 1)) return Value(_inner.GetInt(key));
        const float a = _inner.GetFloat(key, 0.0f), b = _inner.GetFloat(key, 1.0f);
        if (std::memcmp(&a, &b, sizeof a) == 0) return Value(a);
        return Value(_inner.GetString(key));
    }

    IKeyValueStore& _inner;
    int _journal;
    mutable Engine::MemoryKeyValueStore _mirror;
    // Keys already looked up in the real store (the value is unused).
    mutable Engine::MemoryKeyValueStore _known;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: durability_child DATA_DIR JOURNAL LEVELS SEED\n");
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    const int journal = open(argv[2], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (journal < 0) {
        std::fprintf(stderr, "durability_child: cannot open %s\n", argv[2]);
        return 2;
    }
    const int levels = std::atoi(argv[3]);
    Engine::Random::InitState(static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)));

    Zorbit::GameContent content =
        Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot()));
    if (!content.Problems.empty()) {
        std::fprintf(stderr, "durability_child: the content has problems\n");
        return 1;
    }
    const std::unique_ptr<Engine::SqliteKeyValueStore> store =
        Engine::SqliteKeyValueStore::Open(dataDir / "progress.db");
    JournalingStore journaled(*store, journal);
    Platform::PublisherKitOptions kitOptions;
    kitOptions.dataDir = dataDir;
    Platform::PublisherKit kit(kitOptions);
    kit.AttachToFrame();
    Platform::IPublisherKit* previousKit = Zorbit::DVR::SetKit(&kit);
    int played = 0;
    {
        Zorbit::HeadlessAutoplay autoplay(journaled, std::move(content), &kit);
        for (const Zorbit::LevelReport& report : autoplay.Play(levels)) {
            if (report.finished) ++played;
        }
    }
    Zorbit::DVR::SetKit(previousKit);
    store->Checkpoint();
    close(journal);
    return played == levels ? 0 : 1;
}
