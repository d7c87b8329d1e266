#pragma once
// Small synthetic inputs of one static-fire evaluation: the general data file,
// the case file and a short load-cell record, held as lines that a test edits
// before it writes them into a WorkDir.
#include <string>
#include <vector>

#include "support/work_dir.hpp"

namespace pgtest {

/// Items of the case file, in file order (index into MotorCase::items).
enum CaseItem {
  kOriginal,
  kTi,
  kTf,
  kFcor,
  kM,
  kW,
  kNmax,
  kTimeOrigin,
  kCharts,
  kUnused,
  kDg,
  kPa,
  kMode,
  kDe,
  kPropellant,
  kCaso,
  kTitulo,
  kCaseItems
};

/// Items of the general data file.
enum GeneralItem { kCaseFile, kAutoSwitch, kTolIt, kTqmin, kFcormin, kGeneralItems };

/// The default case: automatic definition on, charts off, a 6 mm throat and a
/// 15 mm exit (mode 2), propellant 0, case "c01", record "motor.txt" with the
/// synthetic burn of synthetic_record().
struct MotorCase {
  /// Each item is the raw text of its line, value first; `comments` appends
  /// "   ! <name>" after it when the file is written.
  std::vector<std::string> general;
  std::vector<std::string> items;
  std::vector<std::string> record;
  // Names under entrada/ the case file and the record are written to; a test
  // that renames one changes general[kCaseFile] or items[kOriginal] as well.
  std::string case_file = "caso.txt";
  std::string record_file = "motor.txt";
  std::string eol = "\r\n";         // line end of the general data and case files
  std::string record_eol = "\r\n";  // line end of the record
  bool record_final_eol = true;     // whether the record's last line has its line end
  bool comments = true;

  MotorCase();

  /// Replaces the line of one item (value and whatever follows it).
  MotorCase& set(CaseItem item, std::string line);
  MotorCase& set(GeneralItem item, std::string line);

  /// The three input files as bytes.
  std::string general_text() const;
  std::string case_text() const;
  std::string record_text() const;

  /// Writes the three files into `dir`'s entrada/.
  void install(const WorkDir& dir) const;
};

/// The synthetic record's lines "t F" (no line ends), `n` samples at `rate` Hz:
/// a little noise around zero up to 0.1 s, a ramp to about 60 N, a plateau to
/// 0.5 s, a ramp down to 0.52 s, then noise around zero again.
std::vector<std::string> synthetic_record(int n = 800, int rate = 1000);

/// The grao_* keys (CR LF) of the burn rate's tube: 20 mm outside, 8 mm core,
/// 40 mm long, burning in its core only; 1894 kg/m³ for the default case's 20 g.
inline const std::string kTubeKeys =
    "grao_segmentos = 1\r\ngrao_diametro_externo_mm = 20\r\ngrao_diametro_interno_mm = 8\r\n"
    "grao_comprimento_mm = 40\r\ngrao_faces_inibidas = 2\r\n";

/// The shortest decimal that reads back as `v`, for the items and record lines
/// a test writes: 0.1 -> "0.1", 1e-05 -> "1e-05".
std::string number_text(double v);

}  // namespace pgtest
