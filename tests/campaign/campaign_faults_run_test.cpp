// A campaign under faults: a case killed or crashing while it runs, the
// campaign itself interrupted or killed, and a full disk at each comparison
// file in turn. The other cases complete, no case process is left running,
// and a comparison file is the old one or the new one, never half of one.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "campaign/campaign_fixture.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

namespace fs = std::filesystem;

// The full-disk test relies on this order: files before the failing one must be new and those
// after it old, so the list has to follow the order in which the campaign puts them in place.
const std::vector<std::string> kComparisonFiles = {"campanha_console.txt", "campanha.txt",
                                                   "campanha.csv",         "campanha_empuxo.gnu",
                                                   "campanha_pressao.gnu", "campanha.html"};

// Maps each name in campanha/ to its bytes, so comparing two snapshots for equality also catches a
// file left over or lost.
std::map<std::string, std::string> comparison(const WorkDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir.work() / "campanha"))
    files[e.path().filename().string()] = dir.read("campanha/" + e.path().filename().string());
  return files;
}

// Polls because the process is a child of the campaign, not of the test, so waitpid cannot be used
// on it. The deadline is checked only while the process still runs.
bool ended_within(pid_t pid, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (running(pid)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A crash is made with SIGABRT (a failed check ends a program so): the
// sanitizers catch SIGSEGV themselves and end the case with status 1.
TEST(CampaignFaults, ACaseKilledOrCrashingIsListedAndTheOthersComplete) {
  for (const auto& [sig, name] : std::vector<std::pair<int, std::string>>{
           {SIGKILL, "morto pelo sinal 9 (SIGKILL)"}, {SIGABRT, "morto pelo sinal 6 (SIGABRT)"}}) {
    SCOPED_TRACE(name);
    WorkDir dir;
    install_case(dir, "a", MotorCase());
    install_case(dir, "lento", slow_case());
    install_case(dir, "b", MotorCase());
    BackgroundRun run(dir, {"-j", "3", "a", "lento", "b"});
    const pid_t slow = run.case_process("lento");
    // The test has to stop here on -1: kill(-1, sig) would signal every process the user may
    // signal.
    ASSERT_GT(slow, 0) << run.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(slow, sig);
    // A case ended by a signal counts as status 3, and the campaign returns the largest status of
    // its cases: 0, 3 and 0 give 3.
    EXPECT_EQ(run.wait(), 3) << run.out() << run.err();
    EXPECT_NE(run.out().find("lento: 3  " + name + "\n"), std::string::npos) << run.out();
    EXPECT_NE(run.out().find("a: 0  It = "), std::string::npos) << run.out();
    EXPECT_NE(run.out().find("b: 0  It = "), std::string::npos) << run.out();
    EXPECT_TRUE(dir.exists("b/resultados/c01_saida_A.txt"));
    const std::string csv = dir.read("campanha/campanha.csv");
    EXPECT_NE(csv.find("\r\nlento,,3,,,,,,,,,,,,,\r\n"), std::string::npos) << csv;
    // The literal is split because a hex escape takes in all the hex digits that follow it, and
    // the d of "digo" is one. The byte F3 is ó in Windows-1252.
    EXPECT_NE(dir.read("campanha/campanha.txt")
                  .find(" lento: c\xF3"
                        "digo 3: " +
                        name),
              std::string::npos);
  }
}

TEST(CampaignFaults, TheCampaignInterruptedOrKilledEndsItsCasesAndKeepsThePreviousComparison) {
  for (int sig : {SIGINT, SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(sig));
    WorkDir dir;
    install_case(dir, "a", MotorCase());
    install_case(dir, "lento", slow_case());
    RunOptions o;
    o.args = {"a", "b"};
    install_case(dir, "b", MotorCase());
    // This complete campaign over a and b leaves the comparison that the interrupted one must not
    // touch.
    ASSERT_EQ(dir.run(o).exit_code, 0);
    const auto before = comparison(dir);

    BackgroundRun run(dir, {"a", "lento"});
    const pid_t slow = run.case_process("lento");
    ASSERT_GT(slow, 0) << run.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Only the campaign's own pid is signalled, so the end of lento has to follow from the
    // campaign's end, not from this kill.
    kill(run.pid(), sig);
    EXPECT_EQ(run.wait(), 128 + sig) << "ended as the signal ends a program: " << run.err();
    EXPECT_TRUE(ended_within(slow, 5)) << "the running case was ended";
    // SIGKILL cannot be caught, so the campaign gets no chance to print its message or to remove a
    // partial file. In that case only the files of the earlier snapshot are compared, and extra
    // ones are allowed.
    if (sig != SIGKILL) {
      EXPECT_EQ(comparison(dir), before) << "the previous comparison, whole; no partial file";
      EXPECT_NE(run.err().find("ERRO: campanha interrompida"), std::string::npos) << run.err();
    } else {
      const auto after = comparison(dir);
      for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
}

TEST(CampaignFaults, AFullDiskAtEachComparisonFileEndsTheCampaignNamingIt) {
  for (std::size_t k = 0; k < kComparisonFiles.size(); ++k) {
    const std::string& file = kComparisonFiles[k];
    SCOPED_TRACE(file);
    WorkDir dir;
    install_case(dir, "a", MotorCase());
    MotorCase other;
    other.set(kFcor, "5.0   ! Fcor");
    install_case(dir, "b", other);
    RunOptions o;
    o.args = {"a", "b"};
    ASSERT_EQ(dir.run(o).exit_code, 0);
    const auto before = comparison(dir);
    // The second campaign's comparison differs from the first's (other order).
    o.args = {"b", "a"};
    // Through this link the partial file opens normally but writes to it fail with ENOSPC, as on a
    // full disk, for this one comparison file only.
    fs::create_symlink("/dev/full", dir.work() / "campanha" / (file + ".parcial"));
    const RunResult r = dir.run(o);
    EXPECT_EQ(r.exit_code, 1) << describe(r);
    EXPECT_EQ(r.err, "ERRO: arquivo campanha/" + file +
                         ": erro de escrita no arquivo (sem espaço no disco)\n");
    const auto after = comparison(dir);
    EXPECT_EQ(after.at(file), before.at(file)) << "the old file, whole";
    for (std::size_t j = k + 1; j < kComparisonFiles.size(); ++j)
      EXPECT_EQ(after.at(kComparisonFiles[j]), before.at(kComparisonFiles[j])) << "not written";
    for (std::size_t j = 0; j < k; ++j)
      EXPECT_NE(after.at(kComparisonFiles[j]), before.at(kComparisonFiles[j])) << "the new one";
    // The link was made after the first snapshot, so equal counts also show that it was removed.
    EXPECT_EQ(after.size(), before.size()) << "no partial file left";
  }
}

}  // namespace
}  // namespace pgtest
