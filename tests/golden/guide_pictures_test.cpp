// The pictures of the examiner's guides and of the README are the programs' own screens: each is
// the snapshot of a scripted headless run, kept in docs/pictures/ and compared with the run
// pixel by pixel, so a picture can neither be drawn by hand nor fall behind the programs. With
// EXAM_GOLDEN_REFRESH=1 (tools/dev/refresh-golden.sh) the runs write the pictures instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/colreg/colreg_key_scripts.h"
#include "tests/golden/golden_runs.h"
#include "tests/golden/run_keys.h"
#include "tests/golden/screen_check.h"
#include "tests/support/scenario.h"
#include "tests/support/system.h"
#include "tests/support/whole_file.h"

namespace {

namespace fs = std::filesystem;
using colreg_scripts::Repeat;

// One picture: the run's script goes to the screen it shows, the picture's snap: follows, and
// an Esc after it lets the picture be taken (a snapshot is written when the program reads the
// next key) and the program end, by the Esc or for want of keys.
struct GuidePicture {
  std::string name;  // docs/pictures/NAME.png, and the test's name
  std::string program;
  std::string dataSet;
  std::string keys;  // up to the screen; "snap:NAME" follows
  std::vector<std::pair<std::string, std::string>> env;
  std::function<void(const fs::path&)> prepare;
  // The screen names a file by its path, which each system writes with its own separator: the
  // picture is the one with "/".
  bool namesAPath = false;
  std::vector<std::string> arguments;  // after the program's name
};

void PrintTo(const GuidePicture& picture, std::ostream* os) { *os << picture.name; }

// How the runs may end: the program ended by the Esc (0), at a start-up message that stops it
// (1), or for want of keys (3). Anything else is a fault the picture would hide.
bool OrderlyEnd(int exitCode) { return exitCode == 0 || exitCode == 1 || exitCode == 3; }

bool Refreshing() {
  const char* value = std::getenv("EXAM_GOLDEN_REFRESH");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// The list a school would keep: full names, some with the number of the candidate's record.
void WriteCandidates(const fs::path& dir) {
  std::ofstream(dir / "candidates.txt", std::ios::binary)
      << "# Группа судоводителей, весенняя сессия\r\n"
         "Иванов Иван Иванович 1021\r\nПетрова Мария Сергеевна 1022\r\n"
         "Сидоров Алексей Петрович 1023\r\nКузнецова Ольга Николаевна 1024\r\n"
         "Смирнов Дмитрий Андреевич 1025\r\nВасильев Павел Олегович 1026\r\n";
}

// The answers of a whole ticket of a fixed variant of the sample key: right except the questions
// in `wrong`, each chosen in the program's way.
std::string Ticket(const fs::path& key, int questions, std::string (*choose)(int), int variant,
                   const std::set<int>& wrong) {
  const auto digits = golden::SampleKey(exam_test::DataDir() / key, questions);
  std::string keys;
  for (int q = 1; q <= questions; ++q) {
    const int right = digits[q][variant] - '0';
    keys += choose(wrong.count(q) != 0 ? (right == 1 ? 2 : 1) : right);
  }
  return keys;
}

std::string InlandTicket(int variant, const std::set<int>& wrong) {
  return Ticket(fs::path("inland") / "VP" / "answers", golden::kInlandQuestions,
                golden::InlandChoose, variant, wrong);
}

std::string ColregTicket(int variant, const std::set<int>& wrong) {
  return Ticket(fs::path("colreg") / "MP" / "answers1.pas", golden::kColregQuestions,
                golden::ColregChoose, variant, wrong);
}

GuidePicture Inland(std::string name, std::string keys) {
  return {std::move(name), exam_test::InlandExamPath(), "inland", std::move(keys), {}, {}};
}

// The colreg pictures come in the language of each guide: colreg_test_ru for the Russian one,
// colreg_test for the English one.
struct Build {
  const char* tag;
  std::string program;
  const char* languageKey;
};

std::vector<Build> Builds() {
  return {{"ru", exam_test::ColregTestRuPath(), "r"}, {"en", exam_test::ColregTestPath(), "e"}};
}

GuidePicture Colreg(const Build& build, const std::string& what, std::string keys) {
  return {std::string("colreg_") + build.tag + "_" + what,
          build.program,
          "colreg",
          std::move(keys),
          {},
          {}};
}

// Practice with a progress in which the ticket's variant of each question is the one new item,
// so that the ticket is known and the title shows every box.
GuidePicture Practice(GuidePicture picture, int questions) {
  picture.arguments = {"--practice"};
  picture.prepare = [questions](const fs::path& dir) {
    exam_test::WriteFile(dir / "practice" / "progress.csv",
                         golden::PracticeProgress(questions, golden::PracticeTicketVariant));
  };
  return picture;
}

// The first questions of a practice ticket up to the judgement of `last`, answered right but
// `last` itself wrong; any key goes on from a judgement.
std::string PracticeAnswers(const fs::path& key, int questions, std::string (*choose)(int),
                            int last) {
  const auto digits = golden::SampleKey(exam_test::DataDir() / key, questions);
  std::string keys;
  for (int q = 1; q <= last; ++q) {
    const int right = digits[q][golden::PracticeTicketVariant(q)] - '0';
    keys += choose(q == last ? (right == 1 ? 2 : 1) : right) + (q == last ? "" : " Space\n");
  }
  return keys;
}

std::vector<GuidePicture> Pictures() {
  const std::string inlandTicket = golden::InlandFixed(3) + "Enter\n";
  std::vector<GuidePicture> pictures = {
      Inland("inland_title", ""),
      Inland("inland_question", inlandTicket + "Space"),
      Inland("inland_question_picture", inlandTicket + Repeat("Enter", 14) + "Space"),
      Inland("inland_passed", inlandTicket + InlandTicket(3, {})),
      Inland("inland_wrong_list", inlandTicket + InlandTicket(3, {4, 12})),
      Inland("inland_review", inlandTicket + InlandTicket(3, {4, 12}) + "4 Right Enter"),
      Inland("inland_password", "Right Right Enter"),
      Inland("inland_settings", "Right Right Enter 7"),
      Inland("inland_time_out",
             golden::InlandFixed(3, 1, golden::kInlandQuestions, 1) + "Enter\nwait:70"),
  };
  {
    GuidePicture picker = Inland("inland_picker", "Enter Down");
    picker.prepare = WriteCandidates;
    pictures.push_back(picker);
    GuidePicture missing = Inland("inland_missing_file", "");
    missing.prepare = [](const fs::path& dir) {
      fs::remove(dir / "VP" / "VVP-3");
      fs::remove(dir / "VP" / "VVP-7");
    };
    missing.namesAPath = true;
    pictures.push_back(missing);
    pictures.push_back(Practice(Inland("inland_practice_title", ""), golden::kInlandQuestions));
    pictures.push_back(Practice(
        Inland("inland_practice_judged",
               "Enter\n" + PracticeAnswers(fs::path("inland") / "VP" / "answers",
                                           golden::kInlandQuestions, golden::InlandChoose, 2)),
        golden::kInlandQuestions));
  }
  for (const Build& build : Builds()) {
    const std::string ticket = colreg_scripts::Settings(build.languageKey, 30, 2) + "Enter\n";
    pictures.push_back(Colreg(build, "title", ""));
    pictures.push_back(Colreg(
        build, "question", ticket + golden::ColregChoose(1) + golden::ColregChoose(1) + "Right"));
    pictures.push_back(Colreg(build, "passed", ticket + ColregTicket(2, {})));
    pictures.push_back(Colreg(build, "wrong_strip", ticket + ColregTicket(2, {5, 9})));
    pictures.push_back(
        Colreg(build, "review", ticket + ColregTicket(2, {5, 9}) + "4 Right Enter wait:0.6"));
    pictures.push_back(Colreg(build, "language", "Right Right Enter"));
    pictures.push_back(
        Colreg(build, "settings", std::string("Right Right Enter ") + build.languageKey));
    GuidePicture password = Colreg(build, "password", "Right Right Enter");
    password.env = {{"COLREG_TEST_SETTINGS_KEY", "5"}};
    pictures.push_back(password);
    GuidePicture picker = Colreg(build, "picker", "Enter Down");
    picker.prepare = WriteCandidates;
    pictures.push_back(picker);
    GuidePicture unwritable = Colreg(build, "log_unwritable", "");
    unwritable.prepare = [](const fs::path& dir) { fs::create_directory(dir / "PRINT.PAS"); };
    pictures.push_back(unwritable);
    pictures.push_back(Practice(Colreg(build, "practice_title", ""), golden::kColregQuestions));
    pictures.push_back(
        Practice(Colreg(build, "practice_judged",
                        colreg_scripts::Settings(build.languageKey, 30, 1) +
                            "Enter Enter\n" +  // past the reset of the progress, then TEST
                            PracticeAnswers(fs::path("colreg") / "MP" / "answers1.pas",
                                            golden::kColregQuestions, golden::ColregChoose, 4)),
                 golden::kColregQuestions));
  }
  return pictures;
}

const fs::path kPictures = fs::path(EXAM_GUIDE_PICTURE_DIR);

class GuidePictures : public ::testing::TestWithParam<GuidePicture> {};

TEST_P(GuidePictures, AreTheProgramsScreens) {
  const GuidePicture& picture = GetParam();
  if (picture.namesAPath && exam_test::WithNativeSeparators("VP/VVP-3") != "VP/VVP-3")
    GTEST_SKIP() << "the picture shows the path as written with \"/\"";
  exam_test::ScenarioOptions options;
  options.dataSet = picture.dataSet;
  options.env = picture.env;
  options.arguments = picture.arguments;
  const fs::path dir = exam_test::MakeWorkDir(picture.dataSet);
  if (picture.prepare) picture.prepare(dir);
  const exam_test::ScenarioResult r = exam_test::RunScenario(
      picture.program, picture.keys + " snap:" + picture.name + " Esc\n", options, dir);
  ASSERT_TRUE(OrderlyEnd(r.exitCode)) << "exit code " << r.exitCode << "\n" << r.standardError;
  const fs::path snapshot = r.snapDir / (picture.name + ".png");
  ASSERT_TRUE(fs::exists(snapshot)) << "the run showed no screen for its snap:";
  const fs::path reference = kPictures / (picture.name + ".png");
  if (Refreshing()) {
    golden::RefreshScreen("docs/pictures/" + picture.name + ".png", snapshot, reference);
    return;
  }
  golden::CompareScreen(picture.name, snapshot, reference,
                        fs::path(EXAM_GOLDEN_OUTPUT_DIR) / "guide-pictures");
  if (HasFailure())
    std::cerr << "After a deliberate change of the screens, tools/dev/refresh-golden.sh refreshes "
                 "the guides' pictures too.\n";
}

INSTANTIATE_TEST_SUITE_P(Golden, GuidePictures, ::testing::ValuesIn(Pictures()),
                         [](const ::testing::TestParamInfo<GuidePicture>& param) {
                           return param.param.name;
                         });

// A picture that no run makes any more would stay in the guides unchecked.
TEST(GuidePicturesFolder, HoldsOnlyTheRunsPictures) {
  std::set<std::string> made;
  for (const GuidePicture& picture : Pictures()) made.insert(picture.name + ".png");
  for (const auto& entry : fs::directory_iterator(kPictures)) {
    const std::string name = entry.path().filename().string();
    if (made.count(name) == 0)
      ADD_FAILURE() << "docs/pictures/" << name << " is made by no run of " << __FILE__
                    << ": delete it, or make it again there";
  }
}

}  // namespace
