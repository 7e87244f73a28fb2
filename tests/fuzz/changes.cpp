/*
 * Makes one random change to a game's content files or its save, for runs that check how the game
 * copes with spoilt data. Sources collects the files and the saved values once, and MakeChange
 * picks a kind of change from a seed and a run number. A content change carries the file's new
 * text, while a save change carries a function, Spoil, that writes the spoilt SaveFile.db into a
 * data folder when called. Each change also describes itself in a line of text for the report.
 * Repeating a change depends on drawing from the dice in the same order, so an added or moved draw
 * alters what a seed gives.
 */
#include "fuzz/changes.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>

#include "platform/node.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Relative to the content folder, like the paths in Sources. It is compared with a file's direct
// parent, so a level in a deeper folder does not count.
constexpr const char* kLevelFolder = "resources/Levels/JSON";
/// Calendar days have levels from here on; a run plays only regular ones.
constexpr int kCalendarLevels = 1000;
// How many bytes of a text Shown quotes before it cuts the rest.
constexpr size_t kShownBytes = 70;
constexpr size_t kHugeBytes = 10 * 1024 * 1024;
constexpr int kRandomFileBytes = 12 * 1024;

// The kinds of change, in the order of the report.
const char* const kCutShort = "cut short";
const char* const kLineOut = "line taken out";
const char* const kLinesSwapped = "lines swapped";
// Apart from "word", the name of the kind is also the text written in place of the number. 1e309
// lies beyond the largest double, about 1.8e308.
const char* const kNumberKinds[] = {"1e309", "-1", "1e8", "word"};
const char* const kNotJson = "not JSON";
const char* const kOtherKind = "other kind";
const char* const kListItems = "list items";
const char* const kRecordFields = "record fields";
const char* const kAfterNul = "text after NUL";
const char* const kOutOfRange = "out of range";
const char* const kBadUtf8 = "invalid UTF-8";
const char* const kBlob = "BLOB";
const char* const kHugeText = "10 MB text";
const char* const kTableShape = "entries table";
const char* const kRandomFile = "random file";
// MakeChange draws from this list. A new kind needs a branch there or in valueSpoilt, which
// handles whatever is left over as kNotJson.
const char* const kSaveKinds[] = {kNotJson, kOutOfRange, kOtherKind, kListItems,  kRecordFields, kAfterNul,
                                  kBadUtf8, kBlob,       kHugeText,  kTableShape, kRandomFile};

// The list must not be empty. The result refers into the list, so a caller that passes a temporary
// has to copy the item within the same statement.
template <class List>
const auto& oneOf(Dice& dice, const List& list) {
    return list[dice.Int(0, static_cast<int>(std::size(list)))];
}

// "Level_12.json" gives 12. Other names, and names without digits after the underscore, give 0,
// which therefore stands for no level.
int levelOf(const fs::path& file) {
    const std::string name = file.stem().string();
    return name.starts_with("Level_") ? std::atoi(name.c_str() + 6) : 0;
}

// Content ---------------------------------------------------------------------------------------------------------

struct Lines {
    explicit Lines(const std::string& text) {
        for (size_t start = 0; start < text.size();) {
            // Without a further line break find gives npos, which the minimum turns into the end
            // of the text.
            const size_t end = std::min(text.find('\n', start), text.size());
            All.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        for (size_t i = 0; i < All.size(); ++i) {
            const size_t first = All[i].find_first_not_of(" \t");
            if (first != std::string::npos && All[i][first] != '#') Meaningful.push_back(i);
        }
    }
    // Ends every line with a break, including the last, even if the text that was read had none
    // there.
    std::string Joined() const {
        std::string text;
        for (const std::string& line : All) text += line + '\n';
        return text;
    }

    std::vector<std::string> All;
    /// Neither blank nor only a comment.
    std::vector<size_t> Meaningful;
};

// Counts from 1. A line break still belongs to the line it ends, as just the breaks before `at`
// are counted.
size_t lineAt(const std::string& text, size_t at) {
    return std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n') + 1;
}

/// Where the numbers stand in a text: runs of word characters that read whole as a finite number.
std::vector<std::pair<size_t, size_t>> numbersIn(const std::string& text) {
    // Letters, underscores and signs belong to a run, so the 2 in "Rope_2" or the parts of "1-2"
    // are not taken for numbers of their own.
    const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const auto isNumberCharacter = [&](char c) { return isWordCharacter(c) || c == '.' || c == '-' || c == '+'; };
    std::vector<std::pair<size_t, size_t>> numbers;
    for (size_t at = 0; at < text.size();) {
        if (!isNumberCharacter(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && isNumberCharacter(text[end])) ++end;
        double number = 0;
        const auto read = std::from_chars(text.data() + at, text.data() + end, number);
        // The number must fill the run: "1-2" reads as 1 and stops early, so it is left out.
        // from_chars also accepts "inf" and "nan", which the last test removes.
        if (read.ec == std::errc() && read.ptr == text.data() + end && std::isfinite(number))
            numbers.emplace_back(at, end - at);
        // Goes on after the whole run, even a rejected one, so that digits inside a word are not
        // tried again.
        at = end;
    }
    return numbers;
}

/// The file of a content change: a level now and then, so that they are tried as often as a few scenes are.
const fs::path& contentFile(const Sources& sources, Dice& dice, bool canBeLevel) {
    // One draw in four gives a level where levels are allowed. Otherwise the file is a YAML one,
    // so there has to be at least one.
    if (canBeLevel && !sources.Levels.empty() && dice.Int(0, 4) == 0) return oneOf(dice, sources.Levels);
    return oneOf(dice, sources.Yaml);
}

/// A changed level is played itself. Other changes are played in the first level half the time, and otherwise further
/// on, where more of the game has opened.
Change contentChange(const Sources& sources, Dice& dice, std::string kind, const fs::path& file) {
    Change change{.Kind = std::move(kind), .Of = Domain::Content, .File = file};
    if (file.parent_path() == kLevelFolder) {
        // For other files, Level keeps its default unless the draw below picks a later one.
        change.Level = levelOf(file);
    } else if (dice.Int(0, 2) == 0 && !sources.Levels.empty()) {
        change.Level = levelOf(oneOf(dice, sources.Levels));
    }
    return change;
}

Change cutShort(const Sources& sources, Dice& dice) {
    const fs::path& file = contentFile(sources, dice, true);
    Change change = contentChange(sources, dice, kCutShort, file);
    const std::string text = BytesOf(sources.Content / file);
    // The upper bound is exclusive: a text of 10 bytes is cut after 1 to 9, so something stays and
    // something goes. The 2 keeps the range from being empty for tiny files.
    const size_t at = dice.Int(1, std::max<int>(2, static_cast<int>(text.size())));
    change.Text = text.substr(0, at);
    // Quotes up to 30 bytes before the cut: for a cut after byte 100, bytes 70 to 99.
    change.What = fmt::format("{} cut short after byte {} of {}, in line {}: '{}'", file.string(), at, text.size(),
                              lineAt(text, at), Shown(text.substr(at - std::min<size_t>(at, 30), 30)));
    return change;
}

// Draws again until a file has a line worth removing, so the YAML files must hold at least one
// such line between them. Levels are left out.
Change lineTakenOut(const Sources& sources, Dice& dice) {
    for (;;) {
        const fs::path& file = contentFile(sources, dice, false);
        Lines lines(BytesOf(sources.Content / file));
        if (lines.Meaningful.empty()) continue;
        const size_t line = oneOf(dice, lines.Meaningful);
        Change change = contentChange(sources, dice, kLineOut, file);
        // Described before the erase, while the index still points at the line; indexes start at 0
        // and reported lines at 1.
        change.What = fmt::format("{}:{} taken out: '{}'", file.string(), line + 1, Shown(lines.All[line]));
        lines.All.erase(lines.All.begin() + static_cast<ptrdiff_t>(line));
        change.Text = lines.Joined();
        return change;
    }
}

Change linesSwapped(const Sources& sources, Dice& dice) {
    for (;;) {
        const fs::path& file = contentFile(sources, dice, false);
        Lines lines(BytesOf(sources.Content / file));
        if (lines.Meaningful.size() < 2) continue;
        const size_t first = oneOf(dice, lines.Meaningful), second = oneOf(dice, lines.Meaningful);
        // Equal lines, or the same line drawn twice, would leave the file as it was, so everything
        // is drawn again.
        if (lines.All[first] == lines.All[second]) continue;
        Change change = contentChange(sources, dice, kLinesSwapped, file);
        change.What = fmt::format("{}:{} and :{} swapped: '{}' and '{}'", file.string(), first + 1, second + 1,
                                  Shown(lines.All[first]), Shown(lines.All[second]));
        std::swap(lines.All[first], lines.All[second]);
        change.Text = lines.Joined();
        return change;
    }
}

// Draws files until one contains a number. Only the digits' own bytes are replaced, so the rest of
// the file stays byte for byte the same.
Change numberReplaced(const Sources& sources, Dice& dice, const std::string& kind) {
    for (;;) {
        const fs::path& file = contentFile(sources, dice, true);
        const std::string text = BytesOf(sources.Content / file);
        const auto numbers = numbersIn(text);
        if (numbers.empty()) continue;
        const auto [at, length] = oneOf(dice, numbers);
        // A word in a level file is a text, so that the file is still JSON and only the kind is wrong.
        const bool isJson = file.extension() == ".json";
        const std::string number = kind != "word" ? kind : isJson ? "\"seven\"" : "seven";
        Change change = contentChange(sources, dice, kind, file);
        change.Text = text.substr(0, at) + number + text.substr(at + length);
        const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        // The quote begins at most 40 bytes before the number, but not before its line: a number
        // at byte 50 of a line that starts at 20 is quoted from 20, not from 10.
        const size_t from = std::max(lineStart, at - std::min<size_t>(at, 40));
        change.What = fmt::format("{}:{}: {} for {} in '{}'", file.string(), lineAt(text, at), number,
                                  text.substr(at, length), Shown(text.substr(from, at - from + length + 30)));
        return change;
    }
}

// Save ------------------------------------------------------------------------------------------------------------

class SaveDatabase {
public:
    // The object owns the connection and closes it at its end. Spoil uses it as a temporary, so
    // the file is closed again before Spoil returns.
    explicit SaveDatabase(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) fail();
    }
    ~SaveDatabase() { sqlite3_close(_connection); }

    // Accepts several statements separated by semicolons, as the table changes need, and stops at
    // the first that fails.
    void Run(const char* sql) {
        if (sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    /// Stores the bytes as they are, as a text unless `isBlob`.
    void Put(const std::string& key, const std::string& bytes, bool isBlob) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_connection, "REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &statement, nullptr);
        // The length is passed explicitly, here and for the value, so that a NUL inside the bytes
        // is stored and does not end them.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (isBlob) {
            sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        const int result = sqlite3_step(statement);
        // Finalized before the check, as a throw would otherwise leave an open statement, and
        // sqlite3_close refuses to close a connection that still has one.
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE) fail();
    }
    // A table that cannot be queried, such as one without a value column, gives an empty map and
    // no exception.
    std::map<std::string, std::string> All() {
        std::map<std::string, std::string> values;
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(_connection, "SELECT key, value FROM entries", -1, &rows, nullptr) != SQLITE_OK)
            return {};
        while (sqlite3_step(rows) == SQLITE_ROW) values[bytesOf(rows, 0)] = bytesOf(rows, 1);
        sqlite3_finalize(rows);
        return values;
    }

private:
    static std::string bytesOf(sqlite3_stmt* row, int column) {
        // SQLite gives a null pointer for NULL and for an empty BLOB, and both become an empty
        // string. Reading as a BLOB keeps the bytes of a text unchanged, including any NUL.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
    }
    [[noreturn]] void fail() { throw std::runtime_error(fmt::format("SQLite: {}", sqlite3_errmsg(_connection))); }

    sqlite3* _connection = nullptr;
};

std::string randomBytes(Dice& dice, int count) {
    std::string bytes;
    // The cast keeps the lowest byte of the draw.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(dice.Bits());
    return bytes;
}

enum class Kind { Number, Bool, Text, List, Map, Null };

// Whatever matches none of the tests is Null, including the empty Node that parsed returns for
// unreadable JSON.
Kind kindOf(const Node& node) {
    if (node.IsNumber()) return Kind::Number;
    if (node.IsBool()) return Kind::Bool;
    if (node.IsText()) return Kind::Text;
    if (node.IsList()) return Kind::List;
    return node.IsMap() ? Kind::Map : Kind::Null;
}

/// JSON of another kind than `node`'s.
std::string otherKindThan(const Node& node, Dice& dice) {
    static const std::pair<Kind, const char*> kOthers[] = {{Kind::Text, R"("abc")"},
                                                           {Kind::Number, "7"},
                                                           {Kind::Bool, "true"},
                                                           {Kind::List, "[1,2]"},
                                                           {Kind::Map, R"({"x":1})"}};
    for (;;) {
        // At most one of the five entries has the node's own kind, so a redraw soon succeeds. Null
        // is not among them: for a null node the first draw is taken.
        const auto& [kind, json] = oneOf(dice, kOthers);
        if (kind != kindOf(node)) return json;
    }
}

// Unreadable text becomes an empty Node, so callers cannot tell it from a stored null.
Node parsed(const std::string& json) {
    try {
        return ParseJson(json);
    } catch (const std::exception&) {
        return {};
    }
}

/// The keys whose values pass the test, or all of them when none does.
std::vector<std::string> keysWhere(const Sources& sources, const std::function<bool(const Node&)>& test) {
    std::vector<std::string> keys, all;
    for (const auto& [key, json] : sources.Values) {
        all.push_back(key);
        if (test(parsed(json))) keys.push_back(key);
    }
    // Falling back to all keys keeps a kind of change possible in a save without a fitting value.
    // The result is empty only if the save holds no values, and then oneOf has nothing to pick.
    return keys.empty() ? all : keys;
}

Change valueChange(const Sources& sources, std::string kind, std::string key, std::string stored, bool isBlob = false) {
    static const std::set<std::string> kSpoiltAnyway{kNotJson, kAfterNul, kBadUtf8, kBlob};
    Change change{.Kind = std::move(kind), .Of = Domain::Save, .Key = std::move(key), .Stored = std::move(stored)};
    // Asks change.Kind because `kind` has been moved from. These kinds leave a value that is
    // spoilt whichever key it is stored under.
    change.IsSpoiltAnyway = kSpoiltAnyway.contains(change.Kind);
    change.What = fmt::format("{} = '{}'{}", change.Key, Shown(change.Stored), isBlob ? " as a BLOB" : "");
    // Captures copies, so the function stays usable after Sources and the Change are gone.
    // copy_file throws if the target exists, so the data folder must not contain a SaveFile.db
    // yet.
    change.Spoil = [save = sources.Save, key = change.Key, stored = change.Stored, isBlob](const fs::path& data) {
        fs::copy_file(save, data / "SaveFile.db");
        SaveDatabase(data / "SaveFile.db").Put(key, stored, isBlob);
    };
    return change;
}

/// A list, with one item of another kind than its others.
std::string withOddItem(const Node& list, Dice& dice) {
    // Without an item to change, a list with a single record takes the value's place.
    if (!list.IsList() || list.AsList().empty()) return R"([{"x":1}])";
    Node changed = list;
    // The reference points into the copy, so assigning through it leaves the caller's list alone.
    // [1,2,3] may become [1,"abc",3].
    Node& item = changed.Items()[dice.Int(0, static_cast<int>(changed.Items().size()))];
    item = ParseJson(otherKindThan(item, dice));
    return ToJson(changed);
}

/// A record, or a list of them, with one field of another kind.
std::string withOddField(const Node& value, Dice& dice) {
    Node changed = value;
    Node* record = &changed;
    // In a list of records one item is picked, and just that one gets the odd field.
    if (changed.IsList() && !changed.Items().empty()) record = &changed.Items()[dice.Int(0, changed.Items().size())];
    // No record with fields here, so the whole value goes to withOddItem, which spoils an item or
    // puts its own list in place.
    if (!record->IsMap() || record->Items().empty()) return withOddItem(value, dice);
    Node& field = record->Items()[dice.Int(0, static_cast<int>(record->Items().size()))];
    record->Set(field.Key(), ParseJson(otherKindThan(field, dice)));
    return ToJson(changed);
}

// Looks at the first item alone to decide about a list.
bool isRecordOrRecords(const Node& value) {
    return value.IsMap() || (value.IsList() && !value.AsList().empty() && value.AsList().front().IsMap());
}

// Looks for a key whose value suits the kind of change, such as a list for a spoilt item, and then
// builds the stored text from it.
Change valueSpoilt(const Sources& sources, Dice& dice, const std::string& kind) {
    const auto anyKey = [](const Node&) { return true; };
    if (kind == kListItems) {
        const std::string key = oneOf(dice, keysWhere(sources, [](const Node& value) { return value.IsList(); }));
        return valueChange(sources, kind, key, withOddItem(parsed(sources.Values.at(key)), dice));
    }
    if (kind == kRecordFields) {
        const std::string key = oneOf(dice, keysWhere(sources, isRecordOrRecords));
        return valueChange(sources, kind, key, withOddField(parsed(sources.Values.at(key)), dice));
    }
    if (kind == kOutOfRange) {
        const std::string key = oneOf(dice, keysWhere(sources, [](const Node& value) { return value.IsNumber(); }));
        // Beyond the range of a float, about 3.4e38, but within that of a double, so the JSON
        // itself still reads as a number.
        static const char* const kFar[] = {"1e39", "-1e39", "1e300", "-1e300"};
        return valueChange(sources, kind, key, oneOf(dice, kFar));
    }
    if (kind == kHugeText) {
        // Keys with a text are avoided, so that the value is of the wrong kind besides being huge.
        const std::string key = oneOf(dice, keysWhere(sources, [](const Node& value) { return !value.IsText(); }));
        return valueChange(sources, kind, key, '"' + std::string(kHugeBytes, 'a') + '"');
    }
    const std::string key = oneOf(dice, keysWhere(sources, anyKey));
    const std::string& json = sources.Values.at(key);
    if (kind == kOtherKind) return valueChange(sources, kind, key, otherKindThan(parsed(json), dice));
    // A stored 13 becomes 7 bytes: 13, the NUL and "junk". Code that stops at the NUL would see a
    // valid 13.
    if (kind == kAfterNul) return valueChange(sources, kind, key, json + '\0' + "junk");
    if (kind == kBadUtf8) {
        // The byte 0xff occurs nowhere in UTF-8. The second text has quotes around it, so that its
        // encoding alone is wrong and not its shape.
        static const std::string kBad[] = {"\xff\xfe\xc3\x28 money", "\"\xff\xfe\xc3\x28 money\""};
        return valueChange(sources, kind, key, oneOf(dice, kBad));
    }
    // Never JSON, whatever the draws.
    if (kind == kBlob) return valueChange(sources, kind, key, "\xff" + randomBytes(dice, dice.Int(0, 64)), true);
    // Not JSON: a bare word, or the value cut short, which a brace spoils where the rest still reads, as "1" of "13".
    const std::string stored =
        dice.Int(0, 2) == 0 || json.size() < 2 ? "abc" : json.substr(0, dice.Int(1, json.size()));
    // IsNull means that the text could not be read: "[1" from "[1,2]" stays as it is, while "1"
    // from "13" is still a number and becomes "1}".
    return valueChange(sources, kind, key, parsed(stored).IsNull() ? stored : stored + "}");
}

Change tableChanged(const Sources& sources, Dice& dice) {
    // The rows are kept in every shape. With the extra column or the view, reading key and value
    // still works but a plain insert of the two fails; in the other two shapes, reading the value
    // fails as well.
    static const std::pair<const char*, const char*> kShapes[] = {
        {"an extra NOT NULL column",
         "CREATE TABLE changed (key TEXT PRIMARY KEY, value TEXT NOT NULL, added INTEGER NOT NULL) WITHOUT ROWID;"
         "INSERT INTO changed SELECT key, value, 0 FROM entries; DROP TABLE entries;"
         "ALTER TABLE changed RENAME TO entries"},
        {"no value column",
         "CREATE TABLE changed (key TEXT PRIMARY KEY) WITHOUT ROWID; INSERT INTO changed SELECT key FROM entries;"
         "DROP TABLE entries; ALTER TABLE changed RENAME TO entries"},
        {"the value column renamed", "ALTER TABLE entries RENAME COLUMN value TO data"},
        {"a view in the table's place",
         "ALTER TABLE entries RENAME TO kept; CREATE VIEW entries AS SELECT key, value FROM kept"},
    };
    const auto& [shape, sql] = oneOf(dice, kShapes);
    Change change{.Kind = kTableShape, .What = fmt::format("SaveFile.db with {}", shape), .Of = Domain::Save};
    change.IsSpoiltAnyway = true;
    // Only the pointer to the SQL is captured, which is enough because kShapes is static.
    change.Spoil = [save = sources.Save, sql = sql](const fs::path& data) {
        fs::copy_file(save, data / "SaveFile.db");
        SaveDatabase(data / "SaveFile.db").Run(sql);
    };
    return change;
}

// Replaces the save as a whole, so unlike the other save changes it needs neither the sources nor
// a copy of the old file.
Change randomFile(Dice& dice) {
    Change change{.Kind = kRandomFile, .Of = Domain::Save, .Stored = randomBytes(dice, kRandomFileBytes)};
    change.IsSpoiltAnyway = true;
    change.What = fmt::format("SaveFile.db as {} random bytes", change.Stored.size());
    change.Spoil = [bytes = change.Stored](const fs::path& data) {
        std::ofstream(data / "SaveFile.db", std::ios::binary) << bytes;
    };
    return change;
}

}  // namespace

Sources::Sources(fs::path content, fs::path save) : Content(std::move(content)), Save(std::move(save)) {
    for (const auto& entry : fs::recursive_directory_iterator(Content)) {
        const fs::path file = entry.path().lexically_relative(Content);
        if (file.extension() == ".yaml") Yaml.push_back(file);
        // Takes levels 1 to 999. Files without a level number give 0 and drop out here.
        if (file.parent_path() == kLevelFolder && levelOf(file) > 0 && levelOf(file) < kCalendarLevels)
            Levels.push_back(file);
    }
    // The order of a directory walk is unspecified, and the dice pick by index. Unsorted lists
    // could give another file for the same seed.
    std::ranges::sort(Yaml);
    std::ranges::sort(Levels);
    Values = ReadValues(Save);
}

// The 3 + 4 + 11 names in the order of the report, put together on the first call.
const std::vector<std::string>& KindNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names{kCutShort, kLineOut, kLinesSwapped};
        names.insert(names.end(), std::begin(kNumberKinds), std::end(kNumberKinds));
        names.insert(names.end(), std::begin(kSaveKinds), std::end(kSaveKinds));
        return names;
    }();
    return kNames;
}

// The same sources, seed and run give the same change, so a reported run can be repeated alone.
Change MakeChange(const Sources& sources, uint64_t seed, int run) {
    // Mixes the run number into the seed, run 0 leaving it as it is. The first draw from that
    // mixture seeds the dice that are really used.
    Dice dice(Dice(seed ^ (static_cast<uint64_t>(run) * 0xD1B54A32D192ED03)).Bits());
    // Two in three change the content, which has far more to spoil than the save.
    const int contentKinds = 3 + static_cast<int>(std::size(kNumberKinds));
    if (dice.Int(0, 3) < 2) {
        const int kind = dice.Int(0, contentKinds);
        if (kind == 0) return cutShort(sources, dice);
        if (kind == 1) return lineTakenOut(sources, dice);
        if (kind == 2) return linesSwapped(sources, dice);
        // Kinds 3 to 6 stand for the entries 0 to 3 of kNumberKinds.
        return numberReplaced(sources, dice, kNumberKinds[kind - 3]);
    }
    const std::string kind = oneOf(dice, kSaveKinds);
    if (kind == kTableShape) return tableChanged(sources, dice);
    if (kind == kRandomFile) return randomFile(dice);
    return valueSpoilt(sources, dice, kind);
}

// Builds a save change from given bytes instead of drawn ones, stored as a text. The kind still
// decides whether it counts as spoilt anyway.
Change StoredValue(const Sources& sources, std::string kind, std::string key, std::string bytes) {
    return valueChange(sources, std::move(kind), std::move(key), std::move(bytes));
}

// Binary mode keeps line breaks and positions as they are on disk. A file that cannot be opened
// gives an empty string.
std::string BytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::map<std::string, std::string> ReadValues(const fs::path& file) {
    return SaveDatabase(file).All();
}

std::string Shown(std::string_view bytes) {
    std::string shown;
    // The cut comes before the escaping, so 70 bytes may become up to 280 characters.
    for (const char c : bytes.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes are escaped too, since the callers put the result between quotes; a line break
        // shows as \x0a, which keeps a description on one line.
        shown += byte >= 0x20 && byte < 0x7f && c != '\'' ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
    }
    if (bytes.size() > kShownBytes) shown += fmt::format("... ({} bytes)", bytes.size());
    return shown;
}

}  // namespace fuzz
