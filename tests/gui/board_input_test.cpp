// Pointer input on the board, the number pop-up, the cursors, the input
// filter of the animations and the event sounds.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include "board/event_sound_player.h"
#include "board/number_popup.h"
#include "board_fixture.h"
#include "engine/cell_geometry.h"
#include "engine/event_sounds.h"
#include "engine/moves.h"

namespace {

void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A release reports no buttons held, while a press or move reports the given one.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  // The global point is mapped from the widget, so placement that reads it, such as the pop-up's,
  // agrees with the local point.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

// A click: press and release.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  // The pointer moves onto the point first, as a real pointer would, before the press and release
  // there.
  Send(widget, QEvent::MouseMove, at, Qt::NoButton);
  Send(widget, QEvent::MouseButtonPress, at, button);
  Send(widget, QEvent::MouseButtonRelease, at, button);
}

}  // namespace

class BoardInputTest : public BoardTest {
protected:
  // Every input test starts from the drawn game with cell (4, 4) selected. Centre converts cells
  // to widget pixels through that layout.
  BoardInputTest() { ShowGameInProgress(); }
  QPoint Centre(int column, int row) const {
    const TPoint p = CellCentre(game, column, row);
    return QPoint(p.X, p.Y);
  }
  TfrmKNumPopUp& popUp() { return canvas->NumberPopUp(); }
};

TEST_F(BoardInputTest, LeftClickSelectsAndPlacesNothing) {
  game.SelectedNumber = 4;  // a number toolbar button used before
  Click(canvas.get(), Centre(2, 6));
  EXPECT_EQ(game.SelectedColumn, 2);
  EXPECT_EQ(game.SelectedRow, 6);
  // SelectedNumber is 4, yet the cell stays empty: a left click only moves the selection.
  EXPECT_EQ(game.Board[2][6], kEmptyCell);
  EXPECT_FALSE(popUp().isVisible());
  // The pointer position is kept for the keyboard.
  EXPECT_EQ(game.MouseX, Centre(2, 6).x());
  // Off the board: nothing.
  Click(canvas.get(), QPoint(2, 2));
  // The point hits no cell, so the selection stays at column 2.
  EXPECT_EQ(game.SelectedColumn, 2);
}

TEST_F(BoardInputTest, PencilModeLeavesAGivenAlone) {
  game.NumberMode = false;
  // NumberMode false is pencil mode; an ordinary cell is still selected.
  Click(canvas.get(), Centre(1, 2));
  EXPECT_EQ(game.SelectedColumn, 1);
  Click(canvas.get(), Centre(3, 3));  // a given
  // Givens lie on the diagonal, so (3, 3) is refused and (1, 2) stays selected.
  EXPECT_EQ(game.SelectedColumn, 1);
  EXPECT_EQ(game.SelectedRow, 2);
}

TEST_F(BoardInputTest, NoGameNoSelection) {
  game.Playing = false;
  game.SelectedColumn = game.SelectedRow = -1;
  Click(canvas.get(), Centre(2, 6));
  Click(canvas.get(), Centre(2, 6), Qt::RightButton);
  // With Playing false neither button selects or opens the pop-up; -1 stands for no selection.
  EXPECT_EQ(game.SelectedColumn, -1);
  EXPECT_FALSE(popUp().isVisible());
}

TEST_F(BoardInputTest, RightClickOpensThePopUpWhichPlacesANumberOrAMark) {
  Click(canvas.get(), Centre(3, 3), Qt::RightButton);  // a given: selected, no pop-up
  EXPECT_EQ(game.SelectedColumn, 3);
  EXPECT_FALSE(popUp().isVisible());

  const QPoint at = Centre(5, 1);
  Click(canvas.get(), at, Qt::RightButton);
  ASSERT_TRUE(popUp().isVisible());
  // The pop-up remembers the click point in widget coordinates.
  EXPECT_EQ(popUp().width(), 84);
  EXPECT_EQ(popUp().StoredX(), at.x());
  EXPECT_EQ(popUp().StoredY(), at.y());
  // It sits 10 pixels right of and below the click on screen: a click mapped to (300, 200) puts it
  // at (310, 210).
  EXPECT_EQ(popUp().pos(), canvas->mapToGlobal(at) + QPoint(10, 10));
  // Buttons count from 0, so index 6 carries digit 7, padded with two spaces on each side.
  EXPECT_EQ(popUp().Button(false, 6)->text(), "  7  ");
  popUp().Button(false, 6)->click();  // "7" of the numbers bar
  EXPECT_FALSE(popUp().isVisible());
  // The board stores digits from 0: the 7 chosen is kept as 6, like the givens 0..8 of
  // StartPlaying.
  EXPECT_EQ(game.Board[5][1], 6);
  // Only the placement sounded; the selecting clicks before it added nothing.
  EXPECT_EQ(view.Sounds, std::vector<std::string>{"Place_a_number"});

  Click(canvas.get(), Centre(7, 1), Qt::RightButton);
  popUp().Button(true, 1)->click();  // mark 2
  // Mark index 1 is mark 2; a mark leaves the cell's number empty.
  EXPECT_EQ(game.Marks[7][1][1], 1);
  EXPECT_EQ(game.Board[7][1], kEmptyCell);
  Click(canvas.get(), Centre(7, 1), Qt::RightButton);
  popUp().Button(true, 9)->click();  // clear the marks
  EXPECT_EQ(game.Marks[7][1][1], 0);
}

TEST_F(BoardInputTest, EscapeClosesThePopUpPlacingNothing) {
  auto escape = [this] {
    // Both press and release go to the canvas, as a real key stroke would.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(canvas.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(canvas.get(), &release);
  };
  const QPoint at = Centre(5, 1);
  Click(canvas.get(), at, Qt::RightButton);
  ASSERT_TRUE(popUp().isVisible());
  // Moves is kept so that any placement or mark made by Escape would show as a change.
  const int32_t moves = game.Moves;
  escape();
  EXPECT_FALSE(popUp().isVisible());
  EXPECT_EQ(game.Board[5][1], kEmptyCell);
  for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[5][1][d], 0);
  EXPECT_EQ(game.Moves, moves);
  // Escape with the pop-up closed does nothing; the pop-up opens and places
  // as before.
  escape();
  Click(canvas.get(), at, Qt::RightButton);
  ASSERT_TRUE(popUp().isVisible());
  popUp().Button(false, 6)->click();
  EXPECT_EQ(game.Board[5][1], 6);
}

TEST_F(BoardInputTest, PopUpStaysFiftyPixelsAboveTheScreenBottom) {
  const QRect screen = canvas->screen()->geometry();
  // The screen point is 20 pixels above the screen bottom, so the pop-up would run past it and is
  // pushed up.
  popUp().ShowFor(10, 10, QPoint(50, screen.bottom() - 20));
  // QRect::bottom() is top + height - 1, hence the +1 on both sides: the lower edge ends exactly
  // 50 pixels above the screen's.
  EXPECT_EQ(popUp().geometry().bottom() + 1, screen.bottom() + 1 - 50);
  popUp().ShowFor(10, 10, QPoint(50, 40));
  // Far from the bottom, the point is used as given.
  EXPECT_EQ(popUp().pos(), QPoint(50, 40));
}

TEST_F(BoardInputTest, DoubleClickOpensThePopUpAndItsPressDoesNotCloseIt) {
  const QPoint at = Centre(0, 4);
  Send(canvas.get(), QEvent::MouseMove, at, Qt::NoButton);
  Send(canvas.get(), QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(canvas.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
  // A single click only selects.
  EXPECT_FALSE(popUp().isVisible());
  // Qt delivers a double click as press, release, double-click, release. The double-click opens
  // the pop-up, and the release after it must not close it.
  Send(canvas.get(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  Send(canvas.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
  EXPECT_TRUE(popUp().isVisible());
  // PopUpKeep is already clear once that release is handled.
  EXPECT_FALSE(canvas->PopUpKeep);
  // The next press on the board closes it.
  Click(canvas.get(), Centre(1, 4));
  EXPECT_FALSE(popUp().isVisible());
  EXPECT_EQ(game.SelectedColumn, 1);
}

TEST_F(BoardInputTest, TheTwelveCursors) {
  // Index 10 and the out-of-range 99 give the standard arrow.
  EXPECT_EQ(canvas->CursorAt(10).shape(), Qt::ArrowCursor);
  EXPECT_EQ(canvas->CursorAt(99).shape(), Qt::ArrowCursor);
  const struct {
    int index;
    const char* name;
  } cursors[] = {{11, "CUR_ARROW2A"}, {12, "CUR_RIGHT_HAND1A"}, {15, "CUR_LEFT_HAND2A"}, {24, "CUR_LEFT_HAND1B"}};
  for (const auto& c : cursors) {
    const QCursor cursor = canvas->CursorAt(c.index);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
    // Each bitmap cursor takes its hot spot from the resource of that name.
    EXPECT_EQ(cursor.hotSpot(), module.HotSpot(c.name)) << c.name;
  }
  // ApplyCursorChoice sets the canvas's own cursor from the same table.
  canvas->ApplyCursorChoice(13);
  EXPECT_EQ(canvas->cursor().shape(), Qt::BitmapCursor);
  canvas->ApplyCursorChoice(10);
  EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardInputTest, AnimationFilterSwallowsThePressAndStopsTheAnimation) {
  game.AnimationRunning = true;
  canvas->SetAnimationInputFilter(true);
  const int selected = game.SelectedColumn;
  // The filter takes this first press and stops the animation with it.
  Send(canvas.get(), QEvent::MouseButtonPress, Centre(0, 0), Qt::LeftButton);
  EXPECT_FALSE(game.AnimationRunning);
  // Only the first press: the filter is gone after it.
  game.AnimationRunning = true;
  Send(canvas.get(), QEvent::MouseButtonPress, Centre(0, 0), Qt::LeftButton);
  // The second press reaches the canvas normally and leaves the flag as set.
  EXPECT_TRUE(game.AnimationRunning);
  // Neither press moved the selection away from its column.
  EXPECT_EQ(game.SelectedColumn, selected);
}

TEST_F(BoardInputTest, SoundsObeyTheSwitchesAndCutEachOtherOff) {
  game.SoundsEnabled = false;
  // Nothing plays while SoundsEnabled is false. The next call shows that the third argument must
  // be true as well.
  PlayEventSound(game, "Undo", true);
  EXPECT_TRUE(view.Sounds.empty());
  game.SoundsEnabled = true;
  PlayEventSound(game, "Undo", false);
  EXPECT_TRUE(view.Sounds.empty());
  PlayEventSound(game, "Undo", true);
  EXPECT_EQ(view.Sounds, std::vector<std::string>{"Undo"});
  // The player behind the view: one sound at a time, an unknown name stops it.
  // Without an audio device this is silent and harmless.
  const TEventSoundPlayer& player = canvas->SoundPlayer();
  // The view forwarded Undo to the canvas, so its player already holds that name.
  EXPECT_EQ(player.CurrentName(), "Undo");
  canvas->PlaySound("Won");
  EXPECT_EQ(player.CurrentName(), "Won");
  canvas->PlaySound("_t1dz");
  EXPECT_EQ(player.CurrentName(), "");
  // After a stop, a known name plays again.
  canvas->PlaySound("Redo");
  EXPECT_EQ(player.CurrentName(), "Redo");
}
