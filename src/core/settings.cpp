/*
 * Loads and saves the Settings record through a platform settings store, in three groups. Each
 * group is a table of Field entries, and each entry pairs a stored name with a member pointer of
 * one kind, so readField and toStored serve loading and saving from the same tables. LoadSettings
 * reads the general group until its first problem, then each reminders value on its own followed
 * by a range check, then the window group, whose problem is the one returned. SaveSettings writes
 * all three groups and saves once. The file also holds the default reset, single-value write and
 * delete helpers, and the logon entry kept in step with AutoStart.
 */
#include "core/settings.h"

#include "base/errors.h"

namespace vantrel {

using platform::SettingsStore;
using platform::StoredValue;

namespace {

// Each field with its stored name and kind; one table serves loading and saving alike.
enum class Kind { Bool, Int, Byte, Text };

// Only the pointer that matches kind is set; Int and Byte share the int pointer i.
struct Field {
    const char* name;
    Kind kind;
    bool Settings::*b = nullptr;
    int Settings::*i = nullptr;
    QString Settings::*t = nullptr;
};

Field boolField(const char* n, bool Settings::*m) {
    return {n, Kind::Bool, m, nullptr, nullptr};
}
Field intField(const char* n, int Settings::*m) {
    return {n, Kind::Int, nullptr, m, nullptr};
}
// A byte field lives in an int member; only its low eight bits are read and written.
Field byteField(const char* n, int Settings::*m) {
    return {n, Kind::Byte, nullptr, m, nullptr};
}
Field textField(const char* n, QString Settings::*m) {
    return {n, Kind::Text, nullptr, nullptr, m};
}

// The order is the read order; a missing or mistyped entry stops the entries after it.
const Field kGeneral[] = {
    boolField("AutoStart", &Settings::AutoStart),
    boolField("DisableNotifs", &Settings::DisableNotifs),
    byteField("PhoneFormat", &Settings::PhoneFormat),
    boolField("allowwake", &Settings::allowwake),
    boolField("UseSMTP", &Settings::UseSMTP),
    textField("SMTPServer", &Settings::SMTPServer),
    textField("ReplyToAddress", &Settings::ReplyToAddress),
    textField("SMTPUser", &Settings::SMTPUser),
    textField("SMTPPass", &Settings::SMTPPass),
};

const Field kWindow[] = {
    intField("Status", &Settings::Status),
    intField("Height", &Settings::Height),
    intField("Width", &Settings::Width),
    intField("Left", &Settings::Left),
    intField("Top", &Settings::Top),
    intField("precision", &Settings::precision),
    intField("dayview", &Settings::dayview),
    intField("sbwidth", &Settings::sbwidth),
    intField("medpan1h", &Settings::medpan1h),
    intField("medpan2h", &Settings::medpan2h),
    intField("docpan1h", &Settings::docpan1h),
    intField("docpan2h", &Settings::docpan2h),
    byteField("colorscheme", &Settings::colorscheme),
};

const Field kReminders[] = {
    boolField("RemindAgain", &Settings::RemindAgain),
    intField("RemindAgainMinutes", &Settings::RemindAgainMinutes),
    intField("RemindAgainTimes", &Settings::RemindAgainTimes),
    intField("CatchUpHours", &Settings::CatchUpHours),
    intField("ShowRemindersAs", &Settings::ShowRemindersAs),
    boolField("SyncOn", &Settings::SyncOn),
    boolField("SyncReminders", &Settings::SyncReminders),
    intField("SyncTaskDays", &Settings::SyncTaskDays),
    textField("SyncURL", &Settings::SyncURL),
    textField("SyncUser", &Settings::SyncUser),
    textField("SyncPass", &Settings::SyncPass),
    intField("TextSize", &Settings::TextSize),
    textField("Language", &Settings::Language),
};

// Reads one field into the record; throws SettingsError with the stored messages.
void readField(const SettingsStore& store, const char* key, const Field& f, Settings& s) {
    // An empty result means the value is not stored at all.
    const auto v = store.value(key, f.name);
    if (!v) throw SettingsError(QStringLiteral("Failed to get data for '%1'").arg(f.name));
    const bool wantText = f.kind == Kind::Text;
    // Text fields need a stored text value; the other kinds accept any non-text value and read its
    // integer.
    if ((v->type == StoredValue::Type::Text) != wantText)
        throw SettingsError(QStringLiteral("Invalid data type for '%1'").arg(f.name));
    switch (f.kind) {
    case Kind::Bool:
        // Any nonzero integer reads as true.
        s.*f.b = v->integer != 0;
        break;
    case Kind::Int:
        // Paired with the unsigned write in toStored: a TextSize of -1 is stored as 4294967295 and
        // read back as -1.
        s.*f.i = static_cast<std::int32_t>(v->integer);
        break;
    case Kind::Byte:
        // A stored 0x1FF, for example, reads back as 255.
        s.*f.i = static_cast<int>(v->integer & 0xFF);
        break;
    case Kind::Text:
        s.*f.t = QString::fromStdString(v->text);
        break;
    }
}

StoredValue toStored(const Field& f, const Settings& s) {
    switch (f.kind) {
    case Kind::Bool:
        return StoredValue::fromInteger(s.*f.b ? 1 : 0);
    case Kind::Int:
        return StoredValue::fromInteger(static_cast<std::uint32_t>(s.*f.i));
    case Kind::Byte:
        return StoredValue::fromInteger(static_cast<std::uint32_t>(s.*f.i & 0xFF));
    case Kind::Text:
        return StoredValue::fromText((s.*f.t).toStdString());
    }
    return {};
}

} // namespace

int defaultHeightFor(int screenHeight) {
    if (screenHeight > 700) return 680;
    if (screenHeight > 599) return 580;
    return 400;
}

void SetDefaultSettings(Settings& s, int screenHeight, const CountryLookup& country) {
    // The format held before the reset is put back, but it survives only if the country lookup
    // throws.
    const int keptPhoneFormat = s.PhoneFormat;
    s = Settings{};
    s.Height = defaultHeightFor(screenHeight);
    s.PhoneFormat = keptPhoneFormat;
    try {
        const auto name = country ? country() : std::nullopt;
        // Only the exact name "United States" gives 0; any other name, no name, or no lookup
        // function gives 1.
        s.PhoneFormat = (name && *name == "United States") ? 0 : 1;
    } catch (const std::exception&) {
        // An unreadable regional value keeps the format the record had.
    }
    s.allowwake = false;
}

std::optional<QString> LoadSettings(Settings& s, SettingsStore& store, QString* generalProblem) {
    store.createKey(kGeneralKey);
    try {
        for (const Field& f : kGeneral)
            readField(store, kGeneralKey, f, s);
    } catch (const SettingsError& e) {
        // The rest of the general group keeps what the record held.
        if (generalProblem) *generalProblem = e.message();
    }
    // Each value of the later group stands alone: one missing keeps its default without a word.
    std::optional<QString> mistyped;
    for (const Field& f : kReminders) {
        // A reminders value that is absent keeps what the record held, and gives no message.
        if (!store.value(kRemindersKey, f.name)) continue;
        try {
            // The value is read into a copy, and the record takes it only when the read succeeds.
            Settings read = s;
            readField(store, kRemindersKey, f, read);
            s = read;
        } catch (const SettingsError& e) {
            // Only the first problem of this group is reported.
            if (!mistyped) mistyped = e.message();
        }
    }
    // A value written by hand outside what the options allow keeps its default, and is named.
    const Settings defaults;
    // Bounds are inclusive. A stored RemindAgainMinutes of 0, for example, falls back to 10 and is
    // named, unless an earlier message was already kept.
    const struct {
        const char* name;
        int Settings::*member;
        int lowest, highest;
    } ranges[] = {{"RemindAgainMinutes", &Settings::RemindAgainMinutes, 1, Settings::kMostRemindAgainMinutes},
                  {"RemindAgainTimes", &Settings::RemindAgainTimes, 1, Settings::kMostRemindAgainTimes},
                  {"CatchUpHours", &Settings::CatchUpHours, 0, Settings::kMostCatchUpHours},
                  {"ShowRemindersAs", &Settings::ShowRemindersAs, 0, 2},
                  {"SyncTaskDays", &Settings::SyncTaskDays, 1, Settings::kMostSyncTaskDays},
                  {"TextSize", &Settings::TextSize, -1, Settings::kLargestTextSize}};
    for (const auto& r : ranges) {
        if (s.*r.member >= r.lowest && s.*r.member <= r.highest) continue;
        s.*r.member = defaults.*r.member;
        if (!mistyped) mistyped = QStringLiteral("Invalid value for '%1'").arg(QLatin1String(r.name));
    }
    // Window values read before a failing one stay set; the failing one and the rest keep what the
    // record held.
    store.createKey(kWindowKey);
    try {
        for (const Field& f : kWindow)
            readField(store, kWindowKey, f, s);
    } catch (const SettingsError& e) {
        // A window problem is returned in place of any reminders or range message.
        return e.message();
    }
    return mistyped;
}

// All three groups are written in full and saved once at the end.
void SaveSettings(const Settings& s, SettingsStore& store) {
    store.createKey(kGeneralKey);
    for (const Field& f : kGeneral)
        store.setValue(kGeneralKey, f.name, toStored(f, s));
    store.createKey(kWindowKey);
    for (const Field& f : kWindow)
        store.setValue(kWindowKey, f.name, toStored(f, s));
    store.createKey(kRemindersKey);
    for (const Field& f : kReminders)
        store.setValue(kRemindersKey, f.name, toStored(f, s));
    store.save();
}

// Creates the key when needed and saves at once, unlike the batch in SaveSettings.
void WriteRegValue(SettingsStore& store, const std::string& key, const std::string& name,
                   const StoredValue& value) {
    store.createKey(key);
    store.setValue(key, name, value);
    store.save();
}

void DeleteRegValue(SettingsStore& store, const std::string& key, const std::string& name) {
    // An absent value causes neither a removal nor a save.
    if (!store.value(key, name)) return;
    store.removeValue(key, name);
    store.save();
}

// With a data folder of "/x", the entry gets the arguments "--data-dir", "/x", "startup";
// parseArguments reads the last word as the hidden start.
void syncAutoStart(bool autoStart, platform::AutoStartEntry& entry, const QString& programPath,
                   bool ignoreDeleteErrors, const QString& dataDir) {
    if (autoStart) {
        std::vector<std::string> arguments;
        // A program started on its own data folder starts on the same one at logon.
        if (!dataDir.isEmpty()) arguments = {"--data-dir", dataDir.toStdString()};
        arguments.push_back("startup");
        entry.write(kAppTitle, programPath.toStdString(), arguments);
        return;
    }
    try {
        entry.remove(kAppTitle);
    } catch (const std::exception&) {
        // Errors of writing are never caught here; errors of removing pass through unless the
        // caller asked to ignore them.
        if (!ignoreDeleteErrors) throw;
    }
}

} // namespace vantrel
