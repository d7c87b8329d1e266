#pragma once
#include <string>
#include <string_view>

#include "reports/motor_files.hpp"
#include "run/run_state.hpp"

// resultados/<Caso>.rse, the RockSim XML motor file: UTF-8 with an XML
// declaration, CR LF, texts XML-escaped, exactly one engine. Its points are
// those of the .eng, with the origin written as the first row (t=0 f=0):
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <engine-database>
//     <engine-list>
//       <engine code="I138" mfg="Equipe_Exemplo" Type="single-use" dia="38" len="250"
//         initWt="550.000" propWt="300.000" delays="P" Itot="354.0127" avgThrust="133.691"
//         peakThrust="180.914" burn-time="2.648000" massFrac="54.55" Isp="120.33"
//         auto-calc-mass="0" auto-calc-cg="1">   (one line in the file)
//         <comments>Motor do ensaio estático ...&#10;Caso: exemplo&#10;...</comments>
//         <data>
//           <eng-data t="0" f="0" m="550.000" cg="125"/>
//           <eng-data t="0.001000" f="2.575" m="549.999" cg="125"/>
//           ...
//           <eng-data t="2.648000" f="0.000" m="250.000" cg="125"/>
//         </data>
//       </engine>
//     </engine-list>
//   </engine-database>
//
// Masses in grams: initWt the loaded motor, propWt the propellant (M); m the
// whole motor's mass at that time, falling from initWt to initWt - propWt in
// proportion to the impulse delivered. Itot is the impulse of the rows (N s),
// burn-time the last row's time (s), avgThrust = Itot / burn-time (N),
// massFrac = 100 propWt / initWt (%), Isp = Itot / (propWt g0) (s), cg half
// the length (mm), delays the ejection delays with ',' for '-' (or P).
void write_rse_file(const RunState& s, const MotorFile& m);

/// `utf8` with & < > " ' as character references, line ends as &#10;, and
/// other control characters as '_' (XML 1.0 has no form for them):
/// "A&B <x>" -> "A&amp;B &lt;x&gt;".
std::string xml_escaped(std::string_view utf8);
