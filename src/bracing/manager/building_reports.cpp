/*
 * Shows and prints the text reports of one building, which are told apart by the extension added
 * to its name. A scan notes which reports exist and how long they are, and the menu, the series
 * page and the printing all rely on those notes. A report marked for the series is always one that
 * the scan found, and the methods here keep it so. Without a scan for the building in hand, the
 * notes would belong to another one.
 */
#include "bracing/manager/building_reports.hpp"

#include <algorithm>

#include "bracing/manager/series_choice.hpp"
#include "shared/manager/manager_menu.hpp"
#include "shared/manager/report_viewer.hpp"

namespace tirn::bracing {
namespace {

struct ReportKind {
    const char* extension;
    int key_column;
    const char* key_label;
    const char* menu_item;
    const char* series_item;
};

/// By menu key.
constexpr NumberedArray<ReportKind, BuildingReports::kind_count> report_kinds{{{
    {".RFS", 1, "1 Forze", "  K1  -  calcolo delle FORZE sismiche   . . . . . . . (.RFS)",
     "calcolo delle FORZE sismiche   . . . . . . . (.RFS) opz.1 "},
    {".RIP", 9, "2 Ripartizione", "  K2  -  RIPARTIZIONE forze orizzontali . . . . . . . (.RIP)",
     "relazione RIPARTIZIONE forze orizzontali . . (.RIP) opz.2 "},
    {".ASS", 24, "3 Assemb", "  K3  -  operazione di ASSEMBLAGGIO   . . . . . . . . (.ASS)",
     "stampa operazione di ASSEMBLAGGIO  . . . . . (.ASS) opz.3 "},
    {".FON", 33, "4 Fond", "  K4  -  scarichi in FONDAZIONE . . . . . . . . . . . (.FON)",
     "scarichi in FONDAZIONE . . . . . . . . . . . (.FON) opz.4 "},
    {".SOL", 40, "5 Soll", "  K5  -  SOLLECITAZIONI pilastri  . . . . . . . . . . (.SOL)",
     "SOLLECITAZIONI . . . . . . . . . . . . . . . (.SOL) opz.5 "},
    {".ARM", 47, "6 Arm", "  K6  -  RIEPILOGO delle armature pilastri  . . . . . (.ARM)",
     "RIEPILOGO delle armature . . . . . . . . . . (.ARM) opz.6 "},
    {".VER", 53, "7 Ver", "  K7  -  VERIFICA dei pilastri a pressoflessione  . . (.VER)",
     "VERIFICA dei pilastri a pressoflessione  . . (.VER) opz.7 "},
}}};

// The series page puts the heading for the columns before this report, so the reports on columns
// must stay together from here to the end of the table.
constexpr int first_column_report = 4;
constexpr int report_series_key = 9;

}  // namespace

// A report without lines counts as missing. A missing one also loses its mark for the series,
// because print_series dereferences the entry of each marked report. A report that is found keeps
// the mark it had, so a report switched on or off by the user stays so for the next building that
// has it.
void BuildingReports::scan(const std::string& building_name) {
    for (const int kind : report_kinds.numbers()) {
        auto& file = files_[kind];
        file = scan_report(dialog_.machine().files, dialog_.state().report_folder,
                           building_name + report_kinds[kind].extension);
        if (!file || file->line_count == 0) {
            file.reset();
            in_series_[kind] = false;
        }
    }
}

bool BuildingReports::empty() const {
    return std::ranges::none_of(files_, [](const auto& file) { return file.has_value(); });
}

void BuildingReports::show_menu() {
    while (true) {
        switch (const int key = read_menu()) {
            case exit_key: return;
            case report_series_key: print_series(); break;
            // The key is the report's number in the table. The entry holds a value here because
            // read_menu offers a key only for a report that was found.
            default: view_report(dialog_, printer_, *files_[key]);
        }
    }
}

int BuildingReports::read_menu() {
    OfferedKeys keys(
        "                                                                9 Stampa 10 exit",
        {report_series_key, exit_key});
    dialog_.clear();
    dialog_.lines({"", "   Modulo di consultazione delle relazioni", "",
                   "tasto          contenuto del file                           lunghezza del file",
                   ""});
    for (const int kind : report_kinds.numbers()) {
        dialog_.print(report_kinds[kind].menu_item);
        if (files_[kind]) {
            dialog_.line("######## righe", files_[kind]->line_count);
            // The number of the report serves directly as its key, so the table order, the K
            // numbers in the texts and the key labels must agree.
            keys.offer(kind, report_kinds[kind].key_column, report_kinds[kind].key_label);
        } else {
            dialog_.line(" non disponibile");
        }
    }
    dialog_.lines(
        {"", "  K9  - Stampa dei files di relazione", "", "  K10 - Ritorno al menu' principale"});
    return keys.read(dialog_);
}

void BuildingReports::show_series_page() {
    dialog_.lines({"", "Stampa in serie delle relazioni disponibili :", "",
                   "tipo di stampa (se disponibili i singoli files) :", ""});
    for (const int kind : report_kinds.numbers()) {
        if (kind == first_column_report) {
            dialog_.lines({"", "relazioni relative ai PILASTRI :"});
        }
        dialog_.print(report_kinds[kind].series_item);
        if (files_[kind]) {
            dialog_.line(in_series_[kind] ? "attivata" : "disattivata");
        } else {
            dialog_.line("NON DISPONIBILE");
        }
    }
    dialog_.lines({"", "inizio fase di stampa  . . . . . . . . . . . . . .  opz.0 ",
                   "ritorno al menu'     . . . . . . . . . . . . .  tasto Esc "});
}

void BuildingReports::print_series() {
    if (!choose_series(
            dialog_, report_kinds.numbers(), [&] { show_series_page(); },
            [&](int kind) { in_series_[kind] = files_[kind] && !in_series_[kind]; })) {
        return;
    }
    printer_.activate_unless_active();
    for (const int kind : report_kinds.numbers()) {
        // The mark alone is enough of a test, since scan and the switching above allow it only
        // where a file was found. Reports are printed in the order of their numbers, not in the
        // order chosen.
        if (in_series_[kind]) {
            printer_.print_report(*files_[kind]);
        }
    }
}

}  // namespace tirn::bracing
