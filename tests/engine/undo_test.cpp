/*
 * Checks how a position becomes text and back, and how undo and redo move entries between the two
 * lists. BoardText and MarksText turn the board and marks into fixed-width text. RecordUndo wraps
 * them with a kind and two scores into one entry. Undo and Redo read an entry back through
 * RestorePosition and ReadNumber, set the score, charge a penalty and pass the entry to the other
 * list. The PlayTest fixture gives a fresh game before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/undo.h"
#include "play_fixture.h"
#include "shared/number_format.h"

// ---- Texts of a position ------------------------------------------------------

TEST_F(PlayTest, BoardAndMarksTextsAreInReadingOrder) {
  // A cell's index is its row times 9 plus its column, so the given at column 0, row 1 is cell 9.
  // Digits are stored from 0, and each cell is three characters from FormatNumber, with -01 for an
  // empty cell.
  StartWithGivens({{{1, 0, 0}}, {{8, 0, 8}}, {{0, 1, 4}}});
  game.Marks[1][0][0] = 1;  // cell 1, digit 1
  game.Marks[0][1][8] = 1;  // cell 9, digit 9
  const std::string board = BoardText(game);
  ASSERT_EQ(board.size(), 243u);
  EXPECT_EQ(board.substr(0, 27), "-01000-01-01-01-01-01-01008");
  EXPECT_EQ(board.substr(27, 6), "004-01");
  const std::string marks = MarksText(game);
  ASSERT_EQ(marks.size(), 729u);
  // Marks take nine Y or N letters per cell in the same order, so the first mark of cell 1 is
  // character 9 and the last mark of cell 9 is character 89.
  EXPECT_EQ(marks.substr(0, 18), "NNNNNNNNNYNNNNNNNN");
  EXPECT_EQ(marks.substr(81, 9), "NNNNNNNNY");
  EXPECT_EQ(marks.find('Y', 90), std::string::npos);

  // An entry is kind, eight zeros, board, marks and the two scores.
  RecordUndo(game, kUndoKindMove, 30, -12);
  // The kind fills two characters and eight zeros follow, for 10 in all. The board starts at 10,
  // the marks at 253, and the two 12-character scores at 982, giving 1006.
  const std::string& entry = game.UndoList.back();
  ASSERT_EQ(entry.size(), 1006u);
  EXPECT_EQ(entry.substr(0, 10), "0100000000");
  EXPECT_EQ(entry.substr(10, 243), board);
  EXPECT_EQ(entry.substr(253, 729), marks);
  EXPECT_EQ(entry.substr(982), "000000000030-00000000012");
}

TEST_F(PlayTest, RestorePositionReadsBackWhatItCanAndKeepsTheRest) {
  StartWithGivens({});
  // A round trip of an empty position must leave each cell empty.
  RestorePosition(game, BoardText(game), MarksText(game));  // empty round trip
  EXPECT_EQ(game.Board[0][0], kEmptyCell);

  game.Board[3][0] = 6;
  game.Board[4][0] = 6;
  game.Board[5][0] = 6;
  game.Marks[0][0][0] = 1;
  // Pieces: 5 | -1 | blank (skipped, no cell) | 2 | "x1" keeps cell 3 | 99 keeps cell 4 | " 7" fills cell 5.
  RestorePosition(game, "004-01   001 x1099  7", "yYnN");
  // Pieces are three characters each. A blank piece uses no cell. A piece that is not a number, or
  // lies outside the digit range, uses a cell but leaves its value, which is why cells 3 and 4
  // keep the 6 set above.
  EXPECT_EQ(game.Board[0][0], 4);
  EXPECT_EQ(game.Board[1][0], kEmptyCell);
  EXPECT_EQ(game.Board[2][0], 1);
  EXPECT_EQ(game.Board[3][0], 6);
  EXPECT_EQ(game.Board[4][0], 6);
  EXPECT_EQ(game.Board[5][0], 7);
  EXPECT_EQ(game.Board[6][0], kEmptyCell);  // beyond the text
  // Of the marks text yYnN, the upper-case Y sets the second mark of cell 0. The first mark stays
  // set and the third and fourth stay clear, as they were before the call.
  EXPECT_EQ(game.Marks[0][0][0], 1);
  EXPECT_EQ(game.Marks[0][0][1], 1);
  EXPECT_EQ(game.Marks[0][0][2], 0);
  EXPECT_EQ(game.Marks[0][0][3], 0);

  // A full text round-trips, and a longer one stops after the last cell.
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) game.Board[c][r] = KnownSolution(c, r);
  game.Marks[8][8][8] = 1;
  const std::string board = BoardText(game), marks = MarksText(game);
  ResetBoard(game, 0);
  // Pieces after the 81st cell and letters after the 729th mark are ignored, so the texts come
  // back exactly.
  RestorePosition(game, board + "005", marks + "YYY");
  EXPECT_EQ(BoardText(game), board);
  EXPECT_EQ(MarksText(game), marks);
}

// ---- Undo and redo -------------------------------------------------------------

TEST_F(PlayTest, UndoTakesAPlacementBackAndRedoBringsItForward) {
  Place(0, 0, 0);
  view.ClearCalls();
  // Undo puts back the position from before the move and the first of the entry's two scores. It
  // charges an undo penalty of 5 and passes the entry, now holding the position after the move, to
  // the redo list.
  ASSERT_TRUE(Undo(game));
  EXPECT_EQ(game.Board[0][0], kEmptyCell);
  EXPECT_EQ(game.Points, 0);
  EXPECT_EQ(game.UndoPenalty, 5);
  EXPECT_EQ(game.UndoCount, 1);
  EXPECT_EQ(game.UndoUsed, 1);
  EXPECT_TRUE(game.UndoList.empty());
  ASSERT_EQ(game.RedoList.size(), 1u);
  EXPECT_EQ(game.RedoList[0].size(), 1006u);
  EXPECT_EQ(game.RedoList[0].substr(10, 3), "000");  // the position after the move
  // The redo entry keeps 0, the score before the move, and 10, the score after it; Redo takes the
  // second.
  EXPECT_EQ(game.RedoList[0].substr(982), "000000000000000000000010");
  // Each step plays its sound, redraws the board and repaints the status bar twice.
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"sound Undo", "board 0", "repaint status", "repaint status"}));
  // Neither moves nor placements are undone.
  EXPECT_EQ(game.Moves, 1);
  EXPECT_EQ(game.PlacedCount, 1);

  view.ClearCalls();
  ASSERT_TRUE(Redo(game));
  EXPECT_EQ(game.Board[0][0], 0);
  EXPECT_EQ(game.Points, 10);
  EXPECT_EQ(game.RedoPenalty, 5);
  EXPECT_EQ(game.RedoCount, 1);
  EXPECT_TRUE(game.RedoList.empty());
  ASSERT_EQ(game.UndoList.size(), 1u);
  // Redo returns the entry to the undo list with cell 0 back at -01, the position before the move,
  // so a later undo can take the move back again.
  EXPECT_EQ(game.UndoList[0].substr(10, 3), "-01");
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"sound Redo", "board 0", "repaint status", "repaint status"}));
  EXPECT_EQ(game.Moves, 1);
}

TEST_F(PlayTest, UndoOfAMarkRestoresTheMarksAndKeepsTheScore) {
  Place(0, 0, 0);
  // The pencil move records its own entry, so one undo clears only that mark and keeps the
  // placement and its 10 points.
  MakeMoveAt(true, At(1, 0), 5);
  ASSERT_TRUE(Undo(game));
  EXPECT_EQ(game.Marks[1][0][5], 0);
  EXPECT_EQ(game.Board[0][0], 0);
  EXPECT_EQ(game.Points, 10);
}

TEST_F(PlayTest, UndoAndRedoModes) {
  // After one placement and one mark: what a sequence of undo (U) and redo
  // (R) answers, by mode.
  struct Case {
    const char* what;
    int mode;
    bool playing;
    std::string steps;
    std::vector<bool> answers;
  };
  // One placement and one mark make two undo entries. Unlimited answers as long as the list in
  // question has an entry. Once refuses a second undo even after a redo, and the redo after that
  // fails because the redo list is then empty. Off refuses both, and with Playing false nothing
  // runs.
  for (const Case& k : {Case{"unlimited", kUndoUnlimited, true, "UURRU", {true, true, true, true, true}},
                        Case{"unlimited, lists run dry", kUndoUnlimited, true, "UUUR", {true, true, false, true}},
                        Case{"once: a second undo beeps even after a redo", kUndoOnce, true, "URUR",
                             {true, true, false, false}},
                        Case{"off", kUndoOff, true, "UR", {false, false}},
                        Case{"no game", kUndoUnlimited, false, "U", {false}}}) {
    SCOPED_TRACE(k.what);
    StartWithEmpty({{0, 0}, {1, 0}});
    game.UndoMode = k.mode;
    Place(0, 0, 0);
    MakeMoveAt(true, At(1, 0), 3);
    game.Playing = k.playing;
    view.Beeps = 0;
    int beeps = 0;
    for (size_t i = 0; i < k.steps.size(); ++i) {
      const int32_t points = game.Points, undos = game.UndoPenalty, redos = game.RedoPenalty;
      // Every refusal must beep once and leave points and penalties as they were; the beep count
      // is checked against view.Beeps after the loop.
      const bool done = k.steps[i] == 'U' ? Undo(game) : Redo(game);
      EXPECT_EQ(done, k.answers[i]) << "step " << i;
      if (!done) {
        ++beeps;
        EXPECT_EQ(game.Points, points);  // a refusal changes nothing
        EXPECT_EQ(game.UndoPenalty + game.RedoPenalty, undos + redos);
      }
    }
    EXPECT_EQ(view.Beeps, beeps);
  }
}

TEST_F(PlayTest, ANewMoveAfterAnUndoEmptiesTheRedoList) {
  Place(0, 0, 0);
  ASSERT_TRUE(Undo(game));
  ASSERT_EQ(game.RedoList.size(), 1u);
  // A new move empties the redo list, so the redo that follows has nothing to bring back and
  // beeps.
  Place(1, 0, 1);
  EXPECT_TRUE(game.RedoList.empty());
  view.Beeps = 0;
  EXPECT_FALSE(Redo(game));
  EXPECT_EQ(view.Beeps, 1);
}

TEST_F(PlayTest, UndoOfAClearGoesBackToTheScoreBeforeIt) {
  Place(0, 0, 0);
  // Clearing the placed digit records its own entry and charges the error penalty of 12 that is
  // checked below.
  MakeMoveAt(false, At(0, 0), kDigitClear);
  ASSERT_TRUE(Undo(game));
  EXPECT_EQ(game.Board[0][0], 0);
  EXPECT_EQ(game.Points, 10);
  EXPECT_EQ(game.ErrorPenalty, 12);  // the penalty stays
  ASSERT_TRUE(Redo(game));
  EXPECT_EQ(game.Board[0][0], kEmptyCell);
  EXPECT_EQ(game.Points, -2);  // the stored "after": the net effect of the clear
}

TEST_F(PlayTest, DamagedEntriesShowTheirMessageAndStillMove) {
  struct Case {
    const char* what;
    bool undo;
    std::string entry;  // "B" and "M" stand for the present board and marks
    std::vector<std::string> messages;
    bool restored;
    int points;  // Points afterwards (started at 7)
  };
  const std::string goodScores = "000000000003000000000011";
  // A wrong kind, 02, shows an error and skips the position, yet the scores still apply: undo
  // takes the first, 3, and redo the second, 11. A score that is not a number shows a read error
  // and keeps Points at 7 while the position is restored. Blanks round an entry are trimmed.
  for (const Case& k : {Case{"undo, wrong kind", true, "0200000000BM" + goodScores, {"Error RsUn - EP3"}, false, 3},
                        Case{"redo, wrong kind", false, "0200000000BM" + goodScores, {"Error Rd - EP3"}, false, 11},
                        Case{"undo, score no number", true, "0100000000BM00000000x003000000000011",
                             {"Undo read error 2."}, true, 7},
                        Case{"redo, score no number", false, "0100000000BM000000000003000000000x11",
                             {"Redo read error 2."}, true, 7},
                        Case{"undo, blanks round the entry", true, "  0100000000BM" + goodScores + "  ", {}, true, 3},
                        Case{"undo, a stub of an entry", true, "01", {"Undo read error 2."}, true, 7},
                        Case{"redo, an empty entry", false, "", {"Error Rd - EP3", "Redo read error 2."}, false, 7}}) {
    SCOPED_TRACE(k.what);
    StartWithEmpty({{0, 0}, {1, 0}});
    // The entry's position: (0, 0) holds a 1 and (1, 0) a mark.
    game.Board[0][0] = 0;
    game.Marks[1][0][2] = 1;
    std::string entry = k.entry;
    const size_t b = entry.find("BM");
    // Putting the live texts in place of BM gives an entry whose position has 0 at (0, 0) and that
    // mark set. The board is then changed back, so a restore can be seen.
    if (b != std::string::npos) entry.replace(b, 2, BoardText(game) + MarksText(game));
    game.Board[0][0] = kEmptyCell;
    game.Marks[1][0][2] = 0;
    game.Points = 7;
    (k.undo ? game.UndoList : game.RedoList).push_back(entry);
    view.Messages.clear();

    // The call answers true for every damaged entry here, so only the shown messages tell a
    // damaged entry from a sound one.
    EXPECT_TRUE(k.undo ? Undo(game) : Redo(game));
    std::vector<std::string> shown;
    for (const TShownMessage& m : view.Messages) shown.push_back(m.Text);
    EXPECT_EQ(shown, k.messages);
    if (b != std::string::npos) {
      EXPECT_EQ(game.Board[0][0], k.restored ? 0 : kEmptyCell);
      EXPECT_EQ(game.Marks[1][0][2], k.restored ? 1 : 0);
    }
    EXPECT_EQ(game.Points, k.points);
    // The entry has moved to the other list all the same, and the step is paid.
    EXPECT_TRUE((k.undo ? game.UndoList : game.RedoList).empty());
    EXPECT_EQ((k.undo ? game.RedoList : game.UndoList).size(), 1u);
    EXPECT_EQ(k.undo ? game.UndoPenalty : game.RedoPenalty, 5);
    game.UndoPenalty = game.RedoPenalty = 0;
  }
}

TEST(NumberText, ReadNumberTakesWholeNumbersOnly) {
  struct Case { const char* text; bool ok; int64_t value; };
  // Leading blanks and a plus or minus sign are accepted. A trailing blank, empty or blank text, a
  // bare sign, and hex or exponent forms are not. The whole int64 range reads, and one past
  // INT64_MAX fails. After each failure value reads 0, as it started.
  for (const Case& k : {Case{"000000000050", true, 50}, Case{"-00000000012", true, -12}, Case{"-01", true, -1},
                        Case{"  7", true, 7}, Case{"+3", true, 3}, Case{"7 ", false, 0}, Case{"", false, 0},
                        Case{"   ", false, 0}, Case{"-", false, 0}, Case{"0x10", false, 0}, Case{"1e3", false, 0},
                        Case{"9223372036854775807", true, INT64_MAX}, Case{"-9223372036854775808", true, INT64_MIN},
                        Case{"9223372036854775808", false, 0}}) {
    int64_t value = 0;
    EXPECT_EQ(ReadNumber(k.text, value), k.ok) << k.text;
    EXPECT_EQ(value, k.value) << k.text;
  }
}
