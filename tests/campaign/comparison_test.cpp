// The comparison of a campaign on small fixtures: the statistics over the
// successful cases, the CSV's rows, the table's statistics rows and the
// reduction of a curve for the overlay charts.
#include "campaign/comparison.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign_command_line.hpp"
#include "campaign/comparison_files.hpp"
#include "campaign/comparison_page.hpp"
#include "campaign/curve_reduction.hpp"
#include "run/run_error.hpp"

namespace {

#ifdef _WIN32
constexpr bool kWindowsArguments = true;  // Windows-1252 bytes
#else
constexpr bool kWindowsArguments = false;  // UTF-8 already
#endif

// Fmed is derived as half of It, so a row's expected cells follow from one number: It 10.5 gives
// Fmed 5.25. Is stays 0 to give a column whose mean is 0. Without Fmed5 the fields of the
// certification figures, tq5 and classe5 included, stay empty.
CaseFigures success(const std::string& folder, double It, std::optional<double> Fmed5 = {}) {
  CaseFigures f;
  f.folder = folder;
  f.caso = "c01";
  f.value[kIt] = It;
  f.value[kFmed] = It / 2;
  f.value[kTq] = 2;
  f.value[kIs] = 0;
  f.value[kFmax] = 80;
  f.value[kPmax] = 30;
  f.value[kPmed] = 20;
  f.value[kDg] = 0.006;
  f.value[kM] = 100;
  f.value[kFmed5] = Fmed5;
  if (Fmed5) f.value[kTq5] = 1.5, f.classe5 = "G78";
  f.classe = "G40";
  return f;
}

// The case name stays empty, and status 3 alone marks the case as died. The It of 1000 is there to
// be noticed: if a failed case slipped into the statistics, means such as 12 would jump.
CaseFigures failure(const std::string& folder, int status, const std::string& error) {
  CaseFigures f;
  f.folder = folder;
  f.status = status;
  f.died = status == 3;
  f.error = error;
  f.value[kIt] = 1000;  // a failed case's figures count for nothing
  return f;
}

TEST(CampaignComparison, StatisticsOverTheSuccessfulCases) {
  // It is 10, 12 and 14 over the successes, with the failure placed between them so that skipping
  // it is tested in the middle of the list. One success has Fmed5, which gives that column a count
  // of 1.
  const std::vector<CaseFigures> cases = {success("a", 10, 40.0), success("b", 12),
                                          failure("x", 1, "ERRO: x"), success("c", 14)};
  const auto s = column_statistics(cases);
  EXPECT_EQ(s[kIt].n, 3u);
  EXPECT_DOUBLE_EQ(*s[kIt].mean, 12);
  EXPECT_DOUBLE_EQ(*s[kIt].deviation, 2);  // sample deviation: sqrt((4 + 0 + 4) / 2)
  // The spread is the range over the mean, in percent: (14 - 10) / 12 * 100 = 33.33.
  EXPECT_DOUBLE_EQ(*s[kIt].spread, 4.0 / 12 * 100);
  EXPECT_DOUBLE_EQ(*s[kTq].deviation, 0);
  EXPECT_DOUBLE_EQ(*s[kTq].spread, 0);
  // One case has the certification figures: a mean, a spread of 0, no deviation.
  EXPECT_EQ(s[kFmed5].n, 1u);
  EXPECT_DOUBLE_EQ(*s[kFmed5].mean, 40);
  EXPECT_FALSE(s[kFmed5].deviation);
  EXPECT_DOUBLE_EQ(*s[kFmed5].spread, 0);
  // A mean of 0 has no spread in % of it.
  EXPECT_DOUBLE_EQ(*s[kIs].mean, 0);
  EXPECT_FALSE(s[kIs].spread);
  // No successful case: nothing at all.
  const auto none = column_statistics({failure("x", 2, "ERRO 01")});
  EXPECT_EQ(none[kIt].n, 0u);
  EXPECT_FALSE(none[kIt].mean);
}

TEST(CampaignComparison, EqualValuesHaveTheirValueForMeanAndNoDeviationNorSpread) {
  // Counts at which the sum of the copies rounds, so that the sum divided is
  // not the value (eight throats of 0.0078 m gave a deviation of 9.3e-19).
  const std::vector<std::pair<double, std::size_t>> rows = {
      {0.0078, 8}, {0.1, 3}, {354.3149, 8}, {2.646, 8}, {1e-7, 8}, {-2.5, 5}, {1e9, 2}, {0, 4}};
  // The checks below use EXPECT_EQ and not EXPECT_DOUBLE_EQ: a deviation of 9.3e-19 must fail, and
  // the mean must be the very value put in.
  for (const auto& [value, n] : rows) {
    SCOPED_TRACE(testing::Message() << n << " x " << value);
    std::vector<CaseFigures> cases;
    for (std::size_t i = 0; i < n; ++i) cases.push_back(success("p", 10));
    cases.push_back(failure("x", 1, "ERRO: x"));  // counts for nothing
    // The failed case gets the value too, so the count is what shows it left out: n and not n + 1.
    for (CaseFigures& f : cases) f.value[kDg] = value;
    const ColumnStatistics s = column_statistics(cases)[kDg];
    EXPECT_EQ(s.n, n);
    EXPECT_EQ(*s.mean, value);
    EXPECT_EQ(*s.deviation, 0);
    // For the row of zeros the mean is 0 and the spread is empty, so it must not be dereferenced.
    if (value != 0) {
      EXPECT_EQ(*s.spread, 0);
    }
  }
  // Values that differ are measured from the first just as well.
  std::vector<CaseFigures> cases;
  // The values lie at 1e9 and differ by 1, so the squares of the raw values would lose the
  // difference in rounding. Measured from the first they are 0, 1 and 2: mean 1 above it,
  // deviation sqrt((1 + 0 + 1) / 2) = 1, both exact.
  for (double v : {1e9 + 1, 1e9 + 2, 1e9 + 3}) cases.push_back(success("p", v));
  const ColumnStatistics s = column_statistics(cases)[kIt];
  EXPECT_EQ(*s.mean, 1e9 + 2);
  EXPECT_EQ(*s.deviation, 1);
}

TEST(CampaignComparison, CsvHasOneRowPerCaseFailedOnesIncluded) {
  Comparison c;
  c.cases = {success("a", 10.5, 40.25),
             failure("pasta, com vírgula", 3, "morto pelo sinal 9 (SIGKILL)"), success("b", 0.1)};
  c.statistics = column_statistics(c.cases);
  // A folder with a comma is quoted and its í becomes the single byte 0xED of Windows-1252. The
  // failed row keeps folder and status and leaves the other 14 of the 16 fields empty, so neither
  // its It of 1000 nor its error text appears. The success without Fmed5 ends in three empty
  // fields.
  EXPECT_EQ(comparison_csv(c),
            "pasta,caso,status,It,Fmed,tq,Is,classe,Fmax,pmax,pmed,Dg,M,Fmed5,tq5,classe5\r\n"
            "a,c01,0,10.5,5.25,2,0,G40,80,30,20,0.006,100,40.25,1.5,G78\r\n"
            "\"pasta, com v\xEDrgula\",,3,,,,,,,,,,,,,\r\n"
            "b,c01,0,0.1,0.05,2,0,G40,80,30,20,0.006,100,,,\r\n");
}

TEST(CampaignComparison, TableHasTheStatisticsRowsAndTheFailures) {
  Comparison c;
  c.cases = {success("a", 10, 40.0), success("b", 12), failure("x", 2, "ERRO 01- nao convergiu"),
             success("c", 14)};
  c.statistics = column_statistics(c.cases);
  const std::string t = comparison_table(c);
  // Finds a line by CR LF, one blank and its start, and returns it without these three characters;
  // no match gives an empty string. The blank that ends "a " and "x " keeps a longer word with the
  // same first letter from matching.
  auto line_of = [&t](const std::string& start) {
    const std::size_t at = t.find("\r\n " + start);
    if (at == std::string::npos) return std::string();
    return t.substr(at + 3, t.find("\r\n", at + 2) - at - 3);
  };
  // Splits at runs of blanks, so the checks don't depend on column widths. At the last word b is
  // npos: substr then takes the rest, and i is set to the line's size to end the loop.
  auto words = [](const std::string& line) {
    std::vector<std::string> w;
    for (std::size_t i = 0; i < line.size();) {
      const std::size_t a = line.find_first_not_of(' ', i);
      if (a == std::string::npos) break;
      const std::size_t b = line.find(' ', a);
      w.push_back(line.substr(a, b - a));
      i = b == std::string::npos ? line.size() : b;
    }
    return w;
  };
  // pasta, Caso, It, Fmed, tq, ...
  EXPECT_EQ(words(line_of("a ")),
            (std::vector<std::string>{"a", "c01", "10", "5", "2", "0", "G40", "80", "30", "20",
                                      "0.006", "100", "40", "1.5", "G78"}));
  // The 15 words are the CSV's 16 columns without the status. Each missing figure must print a
  // dash, since an empty cell would vanish in the split and lower the count.
  EXPECT_EQ(words(line_of("x ")).size(), 15u) << "a failed case keeps its row, with dashes";
  // The literal is cut after \xE9 because the d that follows is a hexadecimal digit and would be
  // read as part of the escape. The same holds for \xF3 before "digo" below.
  const auto mean =
      words(line_of("m\xE9"
                    "dia"));
  ASSERT_GE(mean.size(), 5u);
  // The label "média" is followed by the two words "3 casos", so It is word 3 in this row. It is
  // word 1 after "desvio-padrão", and word 2 after "dispersão (%)", which is itself two words.
  EXPECT_EQ(mean[1] + " " + mean[2], "3 casos");
  EXPECT_EQ(mean[3], "12");
  EXPECT_EQ(words(line_of("desvio-padr\xE3o"))[1], "2");
  EXPECT_EQ(words(line_of("dispers\xE3o (%)"))[2], "33.33333");
  EXPECT_NE(t.find("\r\n x: c\xF3"
                   "digo 2: ERRO 01- nao convergiu\r\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find('\n', 0), t.find("\r\n") + 1) << "CR LF";
}

// One curve for the reduction: the values are added at times 0, 1, 2 and so on, and `kept` lists
// the values expected back in time order.
struct Reduction {
  const char* name;
  std::size_t bucket;
  std::vector<double> values;
  std::vector<double> kept;
};

TEST(CampaignComparison, CurveReductionKeepsEachBucketsExtremesInOrder) {
  // In the first row, buckets of 3 turn 1, 5, 2 into 1, 5 and 0, 4, 3 into 0, 4; the 7 stays as
  // the last point. In the second, the leading 2 is no extreme of 2, 9, 1 but stays as the curve's
  // first point, and the flat bucket gives one 5 besides the last point.
  const std::vector<Reduction> rows = {
      {"first is a bucket's smallest", 3, {1, 5, 2, 0, 4, 3, 7}, {1, 5, 0, 4, 7}},
      {"maximum before minimum; a flat bucket", 3, {2, 9, 1, 5, 5, 5}, {2, 9, 1, 5, 5}},
      {"last point kept", 4, {0, 1, 2, 3, 4, 5}, {0, 3, 4, 5}},
      {"bucket of one keeps everything", 1, {3, 1, 2}, {3, 1, 2}},
      {"non-finite skipped", 2, {1, NAN, 3, INFINITY, 2}, {1, 3, 2}},
      {"one point", 5, {4}, {4}},
      {"none", 5, {}, {}},
  };
  for (const Reduction& row : rows) {
    SCOPED_TRACE(row.name);
    CurveReduction r(row.bucket);
    for (std::size_t i = 0; i < row.values.size(); ++i)
      r.add(static_cast<double>(i), row.values[i]);
    std::vector<double> kept;
    // Starts below the first time, 0, so that the strict comparison holds for the first point.
    // Being strict, it also fails on a point given twice, as when one point is both an extreme and
    // the curve's last.
    double previous_t = -1;
    for (const CurvePoint& p : r.finish()) {
      kept.push_back(p.value);
      EXPECT_GT(p.t, previous_t) << "in time order, each point once";
      previous_t = p.t;
    }
    EXPECT_EQ(kept, row.kept);
  }
  // A long curve comes down to about two points per bucket.
  CurveReduction r(100);
  // 200000 points in buckets of 100 make 2000 buckets, hence at most 4000 extremes, plus 2 for the
  // curve's first and last points.
  for (int i = 0; i < 200000; ++i) r.add(i, std::sin(i * 0.001));
  EXPECT_LE(r.finish().size(), 4002u);
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(CampaignPage, TableHasTheTextsStringsEscapedAndLinksOnlyToWrittenPages) {
  Comparison c;
  c.cases = {success("a", 10.5, 40.25), failure("<b>x</b> & \"y\"", 2, "ERRO 01- <nao> convergiu"),
             success("b", 12)};
  // Of the two successes one has a page, so the other must show its case name without a link.
  c.cases[0].has_page = true;
  c.cases[0].thrust = {{0, 1}, {1, 2}};
  c.statistics = column_statistics(c.cases);
  const std::string html = comparison_page_html(c, "campanha", {"campanha.txt"});
  // The same input must give the same bytes, so nothing that changes from call to call may enter
  // the page.
  EXPECT_EQ(html, comparison_page_html(c, "campanha", {"campanha.txt"}));
  // Each successful row's cells are campanha.txt's strings, in its order: a
  // text as it is, a figure's in the title of its cell.
  for (const CaseFigures& f : {c.cases[0], c.cases[2]}) {
    // The position carries over from cell to cell, which is what checks their order. Once a cell
    // is missing it is npos, and the rest of that row fails as well.
    std::size_t at = 0;
    for (const std::string& cell : table_row(f)) {
      // Text made of digits, point and minus counts as a figure and is looked for in a title; a
      // lone "-" marks a missing value and is looked for as plain text, like "G40".
      const bool figure =
          cell.find_first_not_of("0123456789.-") == std::string::npos && cell != "-";
      at = html.find(figure ? " title=\"" + cell + "\">" : ">" + cell + "<", at);
      EXPECT_NE(at, std::string::npos) << f.folder << ": " << cell;
    }
  }
  EXPECT_NE(html.find("<td class=\"numero\" title=\"40.25\">40,25</td>"), std::string::npos);
  EXPECT_EQ(count(html, "<a href=\"../a/resultados/c01_relatorio.html\">c01</a>"), 1u);
  EXPECT_EQ(count(html, "resultados/"), 1u) << "no link to a page not written";
  EXPECT_NE(html.find("<tfoot>\n<tr><td>média</td><td>2 casos</td><td class=\"numero\" "
                      "title=\"11.25\">11,25<"),
            std::string::npos);
  // The failed case, with its status and error line, escaped like every text.
  EXPECT_EQ(html.find("<b>x"), std::string::npos);
  EXPECT_EQ(html.find("<nao>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;</td><td class=\"numero\">2"
                      "</td><td>ERRO 01- &lt;nao&gt; convergiu</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<a href=\"campanha.txt\">campanha.txt</a>"), std::string::npos);
  EXPECT_NE(html.find("id=\"grafico_campanha_empuxo\""), std::string::npos);
}

TEST(CampaignPage, LinksAreRelativeFromTheComparisonFolder) {
  // An absolute comparison folder has to work with a case path relative to the current folder, so
  // one row below is built from the folder the test runs in.
  const std::string here = std::filesystem::current_path().generic_string();
  // Each row holds the comparison folder, the target and the expected link. A trailing slash adds
  // no level: "x/y/" is two folders deep and gives "../../". The dots in "./a/../b" are resolved
  // first, and blanks and accents stay as they are.
  const std::vector<std::vector<std::string>> rows = {
      {"campanha", "a/resultados/p.html", "../a/resultados/p.html"},
      {"x/y/", "a/r.html", "../../a/r.html"},
      {".", "./a/../b/r.html", "b/r.html"},
      {here + "/c", "a/r.html", "../a/r.html"},
      {"saída 2", "ensaio 3 ção/r.html", "../ensaio 3 ção/r.html"},
  };
  for (const auto& row : rows) EXPECT_EQ(relative_link(row[0], row[1]), row[2]) << row[0];
}

TEST(CampaignPage, OverlayDrawsEachCurveThroughItsOwnPoints) {
  Comparison c;
  c.cases = {success("a", 10), success("b", 10), failure("x", 1, "ERRO")};
  c.cases[0].thrust = {{0, 0}, {1, 10}, {2, 0}};
  c.cases[1].thrust = {{0.5, 4}, {1.5, 6}};
  c.cases[2].thrust = {{0.25, 99}};  // a failed case's curve is not drawn
  const PageChart chart = overlay_page_chart(c, true);
  // The axis is the union of the drawn curves' times. The failed case's 0.25 must be absent from
  // it too.
  EXPECT_EQ(chart.x, (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].label, "a (c01)");
  // At times of the other curve the value is interpolated linearly: at 0.5, halfway from 0 to 10,
  // it is 5. The second curve has 5 at time 1, halfway from 4 to 6.
  EXPECT_EQ(chart.series[0].y, (std::vector<double>{0, 5, 10, 5, 0}));
  const std::vector<double>& b = chart.series[1].y;
  ASSERT_EQ(b.size(), 5u);
  // NaN is unequal to itself, so the ends are tested apart and the three middle values compared as
  // a vector.
  EXPECT_TRUE(std::isnan(b[0]) && std::isnan(b[4])) << "no value outside its own times";
  EXPECT_EQ((std::vector<double>{b[1], b[2], b[3]}), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(chart.series[1].style, SeriesStyle::cycle);
  EXPECT_TRUE(overlay_page_chart(c, false).series.empty()) << "no pressure curves";
}

TEST(CampaignCommandLine, FormsOfTheCampaignAndOfNovo) {
  // An empty result, unlike a UsageError, means that the arguments are not a campaign's and are
  // left to the single run's parser. One folder, even with an option such as -h, falls under this.
  EXPECT_FALSE(parse_campaign_command_line({}));
  EXPECT_FALSE(parse_campaign_command_line({"pasta"}));
  EXPECT_FALSE(parse_campaign_command_line({"pasta", "-h"})) << "a single run's error";
  EXPECT_FALSE(parse_campaign_command_line({"-h", "-V"}));
  // Options may stand between the folders, whose order is kept as given and not sorted.
  const auto c = parse_campaign_command_line({"b", "-j", "3", "a", "--campanha", "saída 1", "c"});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->campaign.folders, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(c->campaign.jobs, 3u);
  EXPECT_EQ(c->campaign.comparison_dir, "saída 1");
  // The values may also be attached, as in -j12 and --campanha=x, and a lone "-" is a folder name,
  // not an option.
  const auto d = parse_campaign_command_line({"-j12", "--campanha=x", "-", "ensaio 2"});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->campaign.jobs, 12u);
  EXPECT_EQ(d->campaign.comparison_dir, "x");
  EXPECT_EQ(d->campaign.folders, (std::vector<std::string>{"-", "ensaio 2"}));
  EXPECT_EQ(parse_campaign_command_line({"a", "b"})->campaign.jobs, 0u) << "default: processors";
  EXPECT_EQ(parse_campaign_command_line({"a", "b"})->campaign.comparison_dir, "campanha");
  const auto n = parse_campaign_command_line({"--novo", "novo ensaio"});
  ASSERT_TRUE(n);
  EXPECT_EQ(n->kind, CampaignCommand::Kind::NewFolder);
  EXPECT_EQ(n->new_folder, "novo ensaio");
  // Once a campaign option or two folders are seen, mistakes throw. The rows cover the values just
  // outside 1 to 1024, a campaign option with a single folder, repeated options, missing or empty
  // values, and --novo without exactly one name after it.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"-j", "0", "a", "b"},
                                             {"-j", "dois", "a", "b"},
                                             {"-j", "2", "a"},
                                             {"-j", "-1", "a", "b"},
                                             {"-j", "1025", "a", "b"},
                                             {"a", "b", "-x"},
                                             {"a", "b", "--ajuda"},
                                             {"-j", "2", "-j", "3", "a", "b"},
                                             {"a", "b", "--campanha"},
                                             {"--campanha=", "a", "b"},
                                             {"--campanha", "x", "--campanha", "y", "a", "b"},
                                             {"--novo"},
                                             {"--novo", "a", "b"},
                                             {"a", "--novo", "b"},
                                             {"--novo", "-j"}}) {
    std::string all;
    for (const std::string& a : bad) all += a + " ";
    EXPECT_THROW(parse_campaign_command_line(bad), UsageError) << all;
  }
}

// The arguments a message quotes are shown as UTF-8 (on Windows they come as
// Windows-1252 bytes): "-\xE9" is "-é".
TEST(CampaignCommandLine, AQuotedArgumentIsShownAsUtf8) {
  // Without an exception the result is an empty string, so a missing error shows up as a failed
  // comparison.
  auto message = [](const std::vector<std::string>& args) {
    try {
      parse_campaign_command_line(args);
    } catch (const UsageError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // The argument is é in the platform's own bytes, one on Windows and two elsewhere, while the
  // expected message is the same UTF-8 text on both. Further down, substr(1) drops the hyphen and
  // leaves é alone to build "dé".
  const std::string accented = kWindowsArguments ? "-\xE9" : "-\xC3\xA9";
  EXPECT_EQ(message({"a", "b", accented}), "opção desconhecida numa campanha: -é");
  EXPECT_EQ(message({"-j", "d" + accented.substr(1), "a", "b"}),
            "-j pede o número de casos rodados ao mesmo tempo, de 1 a 1024: 'dé'");
}

}  // namespace
