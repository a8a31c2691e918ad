// Drives the game's saved-data writes headless for scripts/killtest, which kills it at random
// moments and then asks it whether anything acknowledged was lost.
//   skyrun_savedriver run FILE          saves without end, printing "ack N" after each commit
//   skyrun_savedriver verify FILE ACKED checks the file's integrity and that it holds change
//                                       ACKED or the one after it, whole
// Change N is a spinner pay-out, a purchase or a game over (by N % 3), each one transaction of
// the same DataStorage writes the screens make, so the saved state after N changes is known.
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "game/save/DataStorage.h"
#include "game/save/PrefsNames.h"

namespace skyrun {
namespace {

constexpr const char* kChangeKey = "SaveDriver/Changes";
constexpr int kBaseCoins = 1'000'000;
constexpr int kSpinErasers = 2;
constexpr int kPrice = 5;
constexpr int kRunCoins = 7;

TimeStamp SpinTime(int change) {
    return TimeStamp::FromInstant(std::chrono::system_clock::time_point(std::chrono::seconds(
        1'700'000'000 + change)));
}

CharacterNames Bought(int change) {
    return static_cast<CharacterNames>((change / 3) % kCharacterCount);
}

// The last change up to `change` of the given kind (N % 3), or 0 when there is none yet.
int LastOfKind(int change, int kind) {
    const int last = change - ((change % 3 - kind + 3) % 3);
    return last > 0 ? last : 0;
}

void Apply(int change) {
    IPreferenceStore& store = Platform::Prefs();
    PreferenceTransaction tx(store);
    switch (change % 3) {
        case 0:
            Saved().SaveLastSpinTime(SpinTime(change));
            Saved().AddCurrencyItem(CurrencyName::Eraser, kSpinErasers);
            break;
        case 1:
            Saved().AddCurrencyItem(CurrencyName::KiroCoin, -kPrice);
            Saved().PurchasedCharacter(Bought(change));
            Saved().SaveSelectedCharacter(Bought(change));
            break;
        default:
            Saved().AddCurrencyItem(CurrencyName::KiroCoin, kRunCoins);
            Saved().SaveHighscore(change);
            Saved().SaveLastLevel(change % 30 + 1);
            Saved().SetCurrentPlayedRound(change);
            break;
    }
    store.SetInt(kChangeKey, change);
}

// What a player would find saved after some changes.
struct SavedView {
    int coins = 0;
    int erasers = 0;
    std::string spin;
    int selected = 0;
    int high = 0;
    int level = 0;
    int rounds = 0;
    std::string owned;
    bool operator==(const SavedView&) const = default;
};

std::string Describe(const SavedView& saved) {
    std::ostringstream out;
    out << "coins " << saved.coins << ", erasers " << saved.erasers << ", spin '" << saved.spin
        << "', selected " << saved.selected << ", high " << saved.high << ", level "
        << saved.level << ", rounds " << saved.rounds << ", owned " << saved.owned;
    return out.str();
}

// Read through the game's own accessors.
SavedView ReadSaved() {
    SavedView saved;
    saved.coins = Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
    saved.erasers = Saved().GetCurrencyBalance(CurrencyName::Eraser);
    saved.spin = Platform::Prefs().GetString(PrefsNames::LAST_SPIN_TIME);
    saved.selected = Saved().LoadSelectedCharacter();
    saved.high = Saved().GetHighscore();
    saved.level = Saved().GetLastLevel();
    saved.rounds = Saved().GetCurrentPlayedRound();
    for (int i = 0; i < kCharacterCount; ++i)
        saved.owned += Saved().IsCharacterPurchased(static_cast<CharacterNames>(i)) ? '1' : '0';
    return saved;
}

// The same, worked out from the changes alone.
SavedView Expected(int changes) {
    const int spins = changes / 3;
    const int purchases = (changes + 2) / 3;
    const int runs = (changes + 1) / 3;
    SavedView saved;
    saved.coins = kBaseCoins + kRunCoins * runs - kPrice * purchases;
    saved.erasers = kSpinErasers * spins;
    if (spins > 0) saved.spin = SpinTime(LastOfKind(changes, 0)).ToText();
    if (purchases > 0) saved.selected = static_cast<int>(Bought(LastOfKind(changes, 1)));
    const int lastRun = LastOfKind(changes, 2);
    saved.high = lastRun;
    saved.level = lastRun > 0 ? lastRun % 30 + 1 : 0;
    saved.rounds = lastRun;
    for (int i = 0; i < kCharacterCount; ++i) saved.owned += i < purchases ? '1' : '0';
    return saved;
}

// A new file starts from known balances, in one commit with change 0.
void Prepare() {
    IPreferenceStore& store = Platform::Prefs();
    if (store.HasKey(kChangeKey)) return;
    PreferenceTransaction tx(store);
    Saved().AddCurrencyItem(CurrencyName::KiroCoin,
                                 kBaseCoins - Saved().GetCurrencyBalance(CurrencyName::KiroCoin));
    Saved().AddCurrencyItem(CurrencyName::Eraser,
                                 -Saved().GetCurrencyBalance(CurrencyName::Eraser));
    store.SetInt(kChangeKey, 0);
}

[[noreturn]] void Run() {
    Prepare();
    for (int change = Platform::Prefs().GetInt(kChangeKey) + 1;; ++change) {
        Apply(change);
        // Unbuffered, so what was printed is exactly what had returned when the kill came.
        const std::string line = "ack " + std::to_string(change) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) std::exit(3);
    }
}

bool IntegrityHolds(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            ok = answer != nullptr && std::string(answer) == "ok";
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return ok;
}

int Verify(const SqlitePreferenceStore& store, int acked) {
    if (!store.IsPersistent() || !store.MovedAsidePath().empty()) {
        std::fprintf(stderr, "LOST: the saved data could not be reopened as it was\n");
        return 1;
    }
    const int changes = Platform::Prefs().GetInt(kChangeKey, -1);
    if (changes != acked && changes != acked + 1) {
        std::fprintf(stderr, "LOST: change %d was acknowledged, the file holds %d\n", acked,
                     changes);
        return 1;
    }
    // Killed before the first commit: nothing was acknowledged and nothing is there to check.
    if (changes == -1) {
        std::printf("holds -1\n");
        return 0;
    }
    const SavedView found = ReadSaved();
    if (found != Expected(changes)) {
        std::fprintf(stderr, "TORN: change %d\n found    %s\n expected %s\n", changes,
                     Describe(found).c_str(), Describe(Expected(changes)).c_str());
        return 1;
    }
    std::printf("holds %d\n", changes);
    return 0;
}

int Main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[1] : "";
    if ((mode != "run" && mode != "verify") || (mode == "verify" && argc != 4)) {
        std::fprintf(stderr, "usage: skyrun_savedriver run FILE | verify FILE ACKED\n");
        return 2;
    }
    const std::filesystem::path file = argv[2];
    if (mode == "verify" && std::filesystem::exists(file) && !IntegrityHolds(file)) {
        std::fprintf(stderr, "DAMAGED: %s fails PRAGMA integrity_check\n", file.c_str());
        return 1;
    }
    SqlitePreferenceStore store(file);
    Platform::SetPrefs(&store);
    if (mode == "run") Run();
    const int result = Verify(store, std::atoi(argv[3]));
    Platform::SetPrefs(nullptr);
    return result;
}

}  // namespace
}  // namespace skyrun

int main(int argc, char** argv) {
    return skyrun::Main(argc, argv);
}
