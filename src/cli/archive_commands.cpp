/*
 * Registers the archive subcommands of "conc": archive-info, find-record, read-record and poll.
 * Each command keeps its options in a shared_ptr that its callback captures. The callback opens a
 * ConcentratorSession and calls prepare, which selects the base and loads the decoding
 * configuration from a file or the device. It then runs one device call and checks its result.
 * Decoded records are printed by one of three helpers: printRecordText for text, recordJson for
 * JSON, or CsvTable for CSV, which collects every row and prints them together at the end.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/csv_line.h"
#include "cli/commands.h"
#include "cli/concentrator_cli.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

// What the archive commands share: the connection, the base and where the configuration the
// records are decoded with comes from.
struct ArchiveOptions {
    ConnectionOptions connection;
    std::optional<unsigned> base;
    std::string config;
    bool json = false;
};

// Every archive command gets the connection options here. --base is limited to 0..7. --config is
// added only when withConfig is set, and CLI11 rejects a path that is not an existing file before
// any callback runs.
void addArchiveOptions(CLI::App& cmd, ArchiveOptions& o, bool withConfig) {
    addConnectionOptions(cmd, o.connection);
    cmd.add_option("--base", o.base, "archive (base) number (4410.2RC)")->check(CLI::Range(0u, 7u));
    if (withConfig)
        cmd.add_option("--config", o.config,
                       "configuration file to decode with (default: read from the device)")
            ->check(CLI::ExistingFile);
}

// Selects the base and takes the configuration from the file or the device.
void prepare(ConcentratorSession& s, const ArchiveOptions& o, bool needsConfiguration) {
    // rc() is called here only for its model check. If the model is not 4410.2RC, a --base request
    // exits with ExitBadInput before any configuration is read from the device.
    if (o.base) s.rc();
    if (needsConfiguration) {
        if (!o.config.empty())
            s.device().LoadConfigurationFile(o.config);
        else
            s.device().ReadConfiguration();
        s.check();
    }
    // After the configuration, whose own current base it overrides.
    if (o.base) s.rc().Eprom().CurrentBase = static_cast<int>(*o.base);
}

// Blank values become JSON null, integers become JSON integers, and the Double kind becomes a JSON
// number. Every other kind falls back to its text, so an absent value stays distinct from an empty
// string.
Json valueJson(const TVariant& v) {
    if (v.isBlank()) return nullptr;
    if (v.isInteger()) return v.toInt64();
    if (v.kind() == TVariant::Kind::Double) return v.toDouble();
    return v.toString();
}

std::string valueText(const TVariant& v) {
    return v.isBlank() ? "" : v.toString();
}

// A zero time means the record has no time and becomes null. Other times are written as
// FormatDateTime text, the same as in the text output.
Json timeJson(TDateTime time) {
    return time == 0 ? Json(nullptr) : Json(FormatDateTime(time));
}

Json valuesJson(const TDataBlock& block) {
    Json values = Json::array();
    for (const TDataValue& v : block.Values)
        values.push_back({{"name", v.Text}, {"value", valueJson(v.Value)}});
    return values;
}

// "adapter" is the position in r.Blocks, counted over the blocks that are skipped as well. A
// record whose block 1 is not a TZeredaDataBlock therefore lists adapters 0 and 2, not 0 and 1.
Json recordJson(const TZeredaRecord& r) {
    Json blocks = Json::array();
    for (std::size_t i = 0; i < r.Blocks.size(); ++i) {
        const auto* b = dynamic_cast<const TZeredaDataBlock*>(r.Blocks[i].get());
        if (b == nullptr) continue;
        blocks.push_back({{"adapter", i},
                          {"caption", b->Name},
                          {"flag", b->Flag},
                          {"valid", b->Valid},
                          {"values", valuesJson(*b)}});
    }
    return {{"number", r.Number},
            {"time", timeJson(r.Time)},
            {"status", r.Status},
            {"check_computed", r.ComputedCheck},
            {"check_stored", r.StoredCheck},
            {"blocks", blocks}};
}

// Formats one byte as hex by wrapping it in a one-byte Bytes for toHex. It is used for both check
// bytes in text and CSV.
std::string hexByte(std::uint8_t b) {
    return toHex(Bytes(1, static_cast<char>(b)));
}

// Prints one header line per record, then one line per data block. Blank values are left out of
// the text, whereas the JSON form keeps them as null.
void printRecordText(const TZeredaRecord& r) {
    std::cout << "record " << r.Number << "  "
              << (r.Time == 0 ? std::string("no time") : FormatDateTime(r.Time)) << "  status "
              << static_cast<int>(r.Status) << "  check " << hexByte(r.ComputedCheck) << " stored "
              << hexByte(r.StoredCheck) << '\n';
    for (std::size_t i = 0; i < r.Blocks.size(); ++i) {
        const auto* b = dynamic_cast<const TZeredaDataBlock*>(r.Blocks[i].get());
        if (b == nullptr) continue;
        std::cout << "  #" << i << " " << b->Name << "  flag " << b->Flag << "  valid " << b->Valid
                  << '\n';
        for (const TDataValue& v : b->Values)
            if (!v.Value.isBlank())
                std::cout << "    " << v.Text << " = " << valueText(v.Value) << '\n';
    }
}

// --- CSV ---

// One column per stored value of the first record that has blocks.
struct CsvColumn {
    std::size_t block;
    std::size_t value;
};

// Buffers every row so that the header and all rows are printed together by print(). The value
// columns are fixed by the first record that has a non-null block.
class CsvTable {
  public:
    void add(const TZeredaRecord& r) {
        // header() runs until a record has at least one non-null block. Rows added before that
        // carry only the five fixed fields. Once header_ is set, the column set stays fixed even
        // if it came out empty.
        if (columns_.empty() && !header_) header(r);
        std::vector<std::string> row{
            std::to_string(r.Number), r.Time == 0 ? "" : FormatDateTime(r.Time),
            std::to_string(r.Status), hexByte(r.ComputedCheck), hexByte(r.StoredCheck)};
        for (const CsvColumn& c : columns_) {
            // Each later record is read at the first record's block and value positions. A missing
            // block, or a shorter value list, gives an empty cell, so the columns never shift.
            const TDataBlock* b = c.block < r.Blocks.size() ? r.Blocks[c.block].get() : nullptr;
            row.push_back(b != nullptr && c.value < b->Values.size()
                              ? valueText(b->Values[c.value].Value)
                              : "");
        }
        rows_.push_back(std::move(row));
    }

    void print() const {
        std::vector<std::string> head{"number", "time", "status", "check_computed", "check_stored"};
        head.insert(head.end(), names_.begin(), names_.end());
        std::cout << CsvLine(head);
        for (const auto& row : rows_) std::cout << CsvLine(row);
    }

  private:
    // Values whose Value is null get no column. An empty Text is named by its index. For example,
    // block 0 named "M" with values Text "Q", then a null value, then Text "" gives columns {0,0}
    // and {0,2}, named "#0 M: Q" and "#0 M: value 2".
    void header(const TZeredaRecord& r) {
        for (std::size_t i = 0; i < r.Blocks.size(); ++i) {
            const TDataBlock* b = r.Blocks[i].get();
            if (b == nullptr) continue;
            header_ = true;
            for (std::size_t j = 0; j < b->Values.size(); ++j) {
                if (b->Values[j].Value.isNull()) continue;
                const std::string name =
                    b->Values[j].Text.empty() ? "value " + std::to_string(j) : b->Values[j].Text;
                columns_.push_back({i, j});
                names_.push_back("#" + std::to_string(i) + " " + b->Name + ": " + name);
            }
        }
    }

    bool header_ = false;
    std::vector<CsvColumn> columns_;
    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> rows_;
};

// --- commands ---

void addArchiveInfo(CLI::App& conc) {
    // The options live in a shared_ptr because CLI11 writes into them while parsing and the
    // callback reads them later, after this function has returned.
    auto o = std::make_shared<ArchiveOptions>();
    auto* cmd = conc.add_subcommand("archive-info", "Where the archive is and how full");
    addArchiveOptions(*cmd, *o, true);
    cmd->add_flag("--json", o->json, "print JSON");
    cmd->callback([o] {
        ConcentratorSession s(o->connection);
        prepare(s, *o, true);
        TArchiveInfo info;
        // Without --base, the archive info of base 0 is requested.
        s.device().ArchiveInfo(static_cast<int>(o->base.value_or(0)), info);
        s.check();
        // info.Memory below 3 is shown by name in the text output. Higher values are printed as
        // numbers. The JSON output always carries the raw number.
        static constexpr const char* MemoryNames[] = {"RAM", "Flash", "EPROM"};
        if (o->json) {
            std::cout << Json{{"record_length", info.RecordLength},
                              {"memory", info.Memory},
                              {"start_address", info.StartAddress},
                              {"max_records", info.MaxRecords},
                              {"current_record", info.CurrentRecord},
                              {"archive_bytes", info.ArchiveBytes}}
                             .dump()
                      << '\n';
            return;
        }
        std::cout << "record length  " << info.RecordLength << "\nmemory         "
                  << (info.Memory < 3 ? MemoryNames[info.Memory] : std::to_string(info.Memory))
                  << "\nstart address  0x" << std::hex << info.StartAddress << std::dec
                  << "\nmax records    " << info.MaxRecords << "\ncurrent record "
                  << info.CurrentRecord << "\narchive bytes  " << info.ArchiveBytes << '\n';
    });
}

void addFindRecord(CLI::App& conc) {
    auto o = std::make_shared<ArchiveOptions>();
    auto time = std::make_shared<std::string>();
    auto* cmd = conc.add_subcommand("find-record", "The number of the record of a time");
    addArchiveOptions(*cmd, *o, true);
    cmd->add_option("TIME", *time, "YYYY-MM-DD HH:MM:SS")->required();
    cmd->callback([o, time] {
        // TIME is parsed before the session opens, so bad input exits with ExitBadInput without
        // touching the port.
        const auto when = ParseDateTime(*time);
        if (!when) fail("TIME: \"" + *time + "\" is not YYYY-MM-DD HH:MM:SS", ExitBadInput);
        ConcentratorSession s(o->connection);
        // The radio-channel model searches by the date fields its base stores.
        prepare(s, *o, o->connection.model == zereda::Model::Zereda44102RC);
        const std::int32_t number = s.device().FindRecord(*when);
        s.check();
        std::cout << number << '\n';
    });
}

struct ReadRecordOptions {
    ArchiveOptions archive;
    std::optional<unsigned> number;
    std::optional<unsigned> from;
    std::optional<unsigned> to;
    bool csv = false;
};

void addReadRecord(CLI::App& conc) {
    auto o = std::make_shared<ReadRecordOptions>();
    auto* cmd = conc.add_subcommand("read-record", "Read and decode archive records");
    addArchiveOptions(*cmd, o->archive, true);
    auto* number =
        cmd->add_option("NUMBER", o->number, "record number")->check(CLI::Range(0u, 65535u));
    auto* from = cmd->add_option("--from", o->from, "first record of a range")
                     ->check(CLI::Range(0u, 65535u));
    auto* to =
        cmd->add_option("--to", o->to, "last record of a range")->check(CLI::Range(0u, 65535u));
    // These CLI11 relations allow either NUMBER or the pair --from/--to, never both. They do not
    // require that one of them is given; the callback checks that.
    from->excludes(number);
    to->excludes(number);
    from->needs(to);
    to->needs(from);
    auto* json = cmd->add_flag("--json", o->archive.json, "print JSON");
    cmd->add_flag("--csv", o->csv, "one row per record, one column per value")->excludes(json);
    cmd->callback([o] {
        if (!o->number && !o->from) fail("give NUMBER or --from and --to", ExitBadInput);
        // For a single NUMBER, first equals last and the loop runs once. With --from 10 --to 12,
        // records 10, 11 and 12 are read in order.
        const unsigned first = o->number ? *o->number : *o->from;
        const unsigned last = o->number ? *o->number : *o->to;
        if (last < first) fail("--to is before --from", ExitBadInput);
        ConcentratorSession s(o->archive.connection);
        prepare(s, o->archive, true);
        const bool range = !o->number;
        Json all = Json::array();
        CsvTable table;
        std::optional<TResultCode> bad;
        for (unsigned n = first; n <= last; ++n) {
            const auto record = s.device().ReadRecord(static_cast<std::int32_t>(n));
            const TResultCode result = s.device().Result();
            // A record that fails its checks is still shown, with its check bytes.
            if (!record) {
                // Without a record there is nothing left to show. The range stops here, and this
                // result is the one reported at the end.
                bad = result;
                break;
            }
            // A record read with a failing result is still shown, and reading continues. Only the
            // first failing result is kept, to decide the exit.
            if (!result.ok() && !bad) bad = result;
            // For a range, JSON output goes into a single array. For a single NUMBER, JSON output
            // is one object per line. CSV rows wait in the table until the loop ends.
            if (o->csv)
                table.add(*record);
            else if (o->archive.json && range)
                all.push_back(recordJson(*record));
            else if (o->archive.json)
                std::cout << recordJson(*record).dump() << '\n';
            else
                printRecordText(*record);
        }
        // Output is printed before failResult, so the records read before a failure still appear,
        // and then the command exits 1.
        if (o->csv) table.print();
        if (o->archive.json && range) std::cout << all.dump() << '\n';
        if (bad) failResult(*bad);
    });
}

// poll has no --base option, so prepare never calls rc(), and the command works with either model.
void addPoll(CLI::App& conc) {
    auto o = std::make_shared<ArchiveOptions>();
    auto index = std::make_shared<unsigned>(0);
    auto* cmd = conc.add_subcommand("poll", "Current values of one adapter");
    addConnectionOptions(*cmd, o->connection);
    cmd->add_option("--config", o->config,
                    "configuration file to decode with (default: read from the device)")
        ->check(CLI::ExistingFile);
    cmd->add_option("INDEX", *index, "adapter index")->required()->check(CLI::Range(0u, 255u));
    cmd->add_flag("--json", o->json, "print JSON");
    cmd->callback([o, index] {
        ConcentratorSession s(o->connection);
        prepare(s, *o, true);
        // block is used only after check() has passed.
        const auto block = s.device().ReadAdapter(static_cast<int>(*index));
        s.check();
        if (o->json) {
            std::cout << Json{{"adapter", *index},
                              {"caption", block->Name},
                              {"values", valuesJson(*block)}}
                             .dump()
                      << '\n';
            return;
        }
        std::cout << "#" << *index << " " << block->Name << '\n';
        for (const TDataValue& v : block->Values)
            std::cout << "  " << v.Text << " = " << valueText(v.Value) << '\n';
    });
}

}  // namespace

// Adds the four archive subcommands to conc, in the order they appear in help.
void addArchiveCommands(CLI::App& conc) {
    addArchiveInfo(conc);
    addFindRecord(conc);
    addReadRecord(conc);
    addPoll(conc);
}

}  // namespace voz::cli
