/*
 * Follows the play statistics from single entries to the rows a player reads. PlayStats gathers
 * typed letters, hints and solve times by mode and length band; saveStats and loadStats carry them
 * through the preferences; statisticsSections joins them with chapter counts and the daily
 * history. The remaining tests cover damaged stored values, the limits of the bands, the
 * best-known board times kept as one string, and which reset clears what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/recorders.h"
#include "daily/statistics.h"
#include "platform/memory_prefs.h"
#include "progress/pref_keys.h"
#include "progress/resets.h"

namespace lq::daily {
namespace {

const std::string kShort = "Be still, and know that I am God.";  // 26 letters and marks
const std::string kMedium(60, 'A');
// 70 + 40 makes 110 letters, past the 100 where the long band begins.
const std::string kLong = std::string(70, 'B') + " " + std::string(40, 'C');

// Finds a row by its section title and label. A missing row fails the test by name but doesn't
// stop it, so the other rows are still checked.
std::string valueOf(const std::vector<StatSection>& sections, const std::string& title,
                    const std::string& label) {
  for (const StatSection& s : sections) {
    if (s.title != title) continue;
    for (const StatRow& r : s.rows) {
      if (r.label == label) return r.value;
    }
  }
  ADD_FAILURE() << "no " << title << " / " << label;
  return "";
}

TEST(Statistics, AfterATableOfSessions) {
  // [mode, quote, seconds, entries (before, after), letter hints, checks]
  struct Session {
    Mode mode;
    const std::string* quote;
    std::int32_t seconds;
    std::vector<std::pair<std::string, std::string>> entries;
    int letterHints;
    int checks;
  };
  const std::vector<Session> sessions = {
      {Mode::Main, &kShort, 40, {{"", "A"}, {"A", "B"}, {"B", ""}, {"", "C"}}, 1, 0},
      {Mode::Main, &kShort, 80, {{"", "D"}}, 0, 2},
      {Mode::Main, &kMedium, 125, {}, 2, 0},
      {Mode::Daily, &kLong, 3700, {{"", "E"}, {"E", "E"}}, 0, 1},
      {Mode::Daily, &kShort, 30, {}, 0, 0},
  };
  PlayStats s;
  for (const Session& session : sessions) {
    for (const auto& [before, after] : session.entries) s.addEntry(before, after);
    for (int i = 0; i < session.letterHints; ++i) ++s.letterHints;
    for (int i = 0; i < session.checks; ++i) ++s.checkHints;
    s.addSolve(session.mode, *session.quote, session.seconds);
  }
  // Of the seven entries, the one that clears B leaves no letter, so 6 are typed. E over E counts
  // as typed but not as corrected, which leaves A to B and B to nothing.
  EXPECT_EQ(s.lettersTyped, 6);      // every entry that leaves a letter
  EXPECT_EQ(s.lettersCorrected, 2);  // a letter typed over, a letter cleared
  // The index is the length band, and the values are solves, total seconds and best: 40 + 80 = 120
  // over 2 solves, best 40.
  EXPECT_EQ(s.main[0], (TimeStat{2, 120, 40}));
  EXPECT_EQ(s.main[1], (TimeStat{1, 125, 125}));
  EXPECT_EQ(s.daily[2], (TimeStat{1, 3700, 3700}));

  // The store keeps them; odd stored values are named and count as none.
  MemoryPrefs prefs;
  headless::RecordingLog log;
  saveStats(prefs, s);
  // An entry is the mode's letter with the band, then solves, total and best. Bands without a
  // solve, here m2 and d1, are left out.
  EXPECT_EQ(prefs.getText(keys::kStatTimes), "m0:2:120:40 m1:1:125:125 d0:1:30:30 d2:1:3700:3700");
  EXPECT_EQ(loadStats(prefs, log), s);
  EXPECT_TRUE(log.errors().empty());

  // Three of these four days count as solved. The best streak of 2 matches the two s days in a
  // row, and by the 23rd the current streak is back to 0.
  const History h = readHistory("20261220:s:30 20261221:s:3700 20261222:l:5 20261223:p:9").history;
  const std::vector<ChapterCount> chapters = {
      {"Begin", 0, 6, 6}, {"Rise", 0, 2, 12}, {"Mind", 1, 11, 50}, {"Iqra", 2, 0, 100}};
  const auto sections = statisticsSections(s, chapters, h, {2026, 12, 23});
  // The sums run over all four chapters: 6 + 2 + 11 + 0 = 19 solved of 6 + 12 + 50 + 100 = 168.
  EXPECT_EQ(valueOf(sections, "Quotes solved", "All"), "19/168");
  // Begin and Rise share the group 0, so they are added up: 6 + 2 = 8 of 6 + 12 = 18.
  EXPECT_EQ(valueOf(sections, "Quotes solved", "Dawn Path"), "8/18");
  EXPECT_EQ(valueOf(sections, "Quotes solved", "Deen"), "0/100");
  EXPECT_EQ(valueOf(sections, "Chapters", "Mind"), "11/50");
  EXPECT_EQ(valueOf(sections, "Daily quote", "Solved"), "3");
  EXPECT_EQ(valueOf(sections, "Daily quote", "Streak"), "0");
  EXPECT_EQ(valueOf(sections, "Daily quote", "Best streak"), "2");
  // The average is 120 / 2 = 60 seconds.
  EXPECT_EQ(valueOf(sections, "Times: average, best", "Short quotes"), "1:00, 0:40");
  // No long quote was solved in the main mode, so there is no average or best to show.
  EXPECT_EQ(valueOf(sections, "Times: average, best", "Long quotes"), "-, -");
  // 3700 seconds is 3600 + 60 + 40; the hour appears only when there is one, as the row for short
  // quotes shows.
  EXPECT_EQ(valueOf(sections, "Times: average, best", "Daily, Long"), "1:01:40, 1:01:40");
  EXPECT_EQ(valueOf(sections, "Hints and letters", "Letter hints"), "3");
  EXPECT_EQ(valueOf(sections, "Hints and letters", "Checks"), "3");
  EXPECT_EQ(valueOf(sections, "Hints and letters", "Letters corrected"), "2");
}

TEST(Statistics, OddStoredValuesCountAsNone) {
  MemoryPrefs prefs;
  headless::RecordingLog log;
  // Only the first entry is good. Band 7 doesn't exist, x:y has no numbers, d1 has zero solves and
  // m1 a negative count.
  prefs.setText(keys::kStatTimes, "m0:2:120:40 m7:1:1:1 x:y d1:0:5:0 m1:-1:3:3");
  prefs.setInt(keys::kStatLetterHints, -4);
  prefs.setInt(keys::kStatCheckHints, 3);
  const PlayStats s = loadStats(prefs, log);
  EXPECT_EQ(s.main[0], (TimeStat{2, 120, 40}));
  EXPECT_EQ(s.main[1], TimeStat{});
  EXPECT_EQ(s.letterHints, 0);
  EXPECT_EQ(s.checkHints, 3);
  // One message covers all four bad times, which leaves the other for the negative letter hint
  // count.
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_EQ(log.errors()[0],
            "statistics: 4 solve time entries could not be read; they count as none");
  log.expectErrors(2);
}

TEST(Statistics, LengthBands) {
  EXPECT_EQ(bandOf(""), Band::Short);
  // Spaces don't count: the text is 52 characters long, but its 49 letters stay below the 50 where
  // Medium begins.
  EXPECT_EQ(bandOf(std::string(49, 'a') + "   "), Band::Short);
  EXPECT_EQ(bandOf(std::string(50, 'a')), Band::Medium);
  EXPECT_EQ(bandOf(std::string(99, 'a')), Band::Medium);
  EXPECT_EQ(bandOf(std::string(100, 'a')), Band::Long);
  // Characters, not bytes: 49 two-byte letters are a short quote.
  std::string accents;
  // These make 98 bytes, which would land in Medium if bytes were counted.
  for (int i = 0; i < 49; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(bandOf(accents), Band::Short);
}

TEST(Statistics, BoardTimesOnePerChapter) {
  // Entries read chapter, number, seconds. A chapter holds one entry, so a time for mind 4 pushes
  // out the one for mind 3, and asking for a number that isn't stored gives 0. Writing a time of 0
  // removes the entry.
  std::string stored = withBoardTime("", "mind", 3, 45);
  stored = withBoardTime(stored, "rise", 2, 10);
  EXPECT_EQ(boardTime(stored, "mind", 3), 45);
  EXPECT_EQ(boardTime(stored, "mind", 4), 0);
  stored = withBoardTime(stored, "mind", 4, 5);
  EXPECT_EQ(stored, "rise:2:10 mind:4:5");
  EXPECT_EQ(withBoardTime(stored, "rise", 2, 0), "mind:4:5");
}

TEST(Statistics, TheFullResetClearsThemAndOnlyThem) {
  MemoryPrefs prefs;
  prefs.setText(keys::kDailyDays, "20261220:s:30");
  prefs.setInt(keys::kDailySeenDay, 20261220);
  prefs.setText(keys::kStatTimes, "m0:1:5:5");
  prefs.setInt(keys::kStatLettersTyped, 9);
  // The level reset runs first, while the records still hold values, so a loss caused by it would
  // show.
  resets::clearAllLevels(prefs);
  EXPECT_EQ(prefs.getText(keys::kDailyDays), "20261220:s:30") << "the level reset keeps them";
  resets::clearPlayRecords(prefs);
  for (auto key : {keys::kDailyDays, keys::kStatTimes}) EXPECT_EQ(prefs.getText(key), "") << key;
  for (auto key : {keys::kDailySeenDay, keys::kStatLettersTyped})
    EXPECT_EQ(prefs.getInt(key), 0) << key;
  // Keys never written stay unwritten.
  EXPECT_FALSE(prefs.has(keys::kStatCheckHints));
  EXPECT_FALSE(prefs.has(keys::kDailyBoard));
}

}  // namespace
}  // namespace lq::daily
