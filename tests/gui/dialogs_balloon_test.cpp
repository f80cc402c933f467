// Balloon hints: the placement rules, the layout of the panel, the shape,
// and every way a balloon closes.
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "components/hint_balloon.h"
#include "dialogs_fixture.h"

namespace {

const QRect kScreen(0, 0, 1024, 768);

// Each expected size is the larger of the room to the left and right by the larger of the room
// above and below. At (900, 700) the left gives 900 + 20 - 10 = 910, the right 134, above 700 - 30
// = 670 and below 38, so the upper left quarter gives 910 by 670.
TEST(BalloonPlacementTest, TheRoomiestQuarterGivesTheAllowedSize) {
  // Left 100 + 20 - 10, above 50 - 30, right 1024 + 20 - 100 - 10, below
  // 768 - 50 - 30: the lower right quarter is the largest.
  EXPECT_EQ(BalloonAllowedSize(kScreen, QPoint(100, 50)), QSize(934, 688));
  EXPECT_EQ(BalloonAllowedSize(kScreen, QPoint(900, 700)), QSize(910, 670));
  // A screen that does not start at 0 counts from its own corner.
  EXPECT_EQ(BalloonAllowedSize(QRect(1024, 0, 1024, 768), QPoint(1124, 50)), QSize(934, 688));
}

// The sides are tried in the order AboveLeft, AboveRight, BelowLeft, BelowRight. For the last
// check, on a 200 by 150 screen at (30, 30), the room is 40 left, 180 right, 0 above and 90 below.
// No side holds 400 by 400, so the lower right quarter wins.
TEST(BalloonPlacementTest, TheFirstSideWithRoomWinsInItsOrder) {
  // A 120 by 50 panel makes the last case exact: 110 + 10 meets the width and 80 - 30 meets the
  // height.
  const QSize panel(120, 50);
  const struct {
    QPoint Point;
    TBalloonSide Side;
  } cases[] = {
      {{500, 400}, TBalloonSide::AboveLeft},   // room everywhere: the first
      {{60, 400}, TBalloonSide::AboveRight},   // too close to the left
      {{500, 40}, TBalloonSide::BelowLeft},    // too close to the top
      {{30, 30}, TBalloonSide::BelowRight},    // the top-left corner
      {{1000, 20}, TBalloonSide::BelowLeft},   // the top-right corner
      {{20, 760}, TBalloonSide::AboveRight},   // the bottom-left corner
      {{1020, 760}, TBalloonSide::AboveLeft},  // the bottom-right corner
      {{110, 80}, TBalloonSide::AboveLeft},    // exactly room: 110 + 10 = 120, 80 - 30 = 50
  };
  // The point is streamed on failure so the failing case can be told apart.
  for (const auto& c : cases)
    EXPECT_EQ(PlaceBalloon(kScreen, c.Point, panel).Side, c.Side) << c.Point.x() << "," << c.Point.y();
  // Nowhere room enough: the roomiest quarter.
  EXPECT_EQ(PlaceBalloon(QRect(0, 0, 200, 150), QPoint(30, 30), QSize(400, 400)).Side, TBalloonSide::BelowRight);
}

TEST(BalloonPlacementTest, TheStemTipLiesOnThePoint) {
  const QPoint point(500, 400);
  // These four points give one balloon on each side: AboveLeft, BelowRight, BelowLeft and
  // AboveRight in turn.
  for (const QPoint at : {QPoint(500, 400), QPoint(30, 30), QPoint(1000, 20), QPoint(20, 760)}) {
    const TBalloonPlacement p = PlaceBalloon(kScreen, at, QSize(120, 50));
    const QPoint tip = p.Stem.at(0);
    // The stem's points are in window coordinates, so the window's corner plus the tip must land
    // on the point.
    EXPECT_EQ(p.Window.topLeft() + tip, at);
    // The window is the panel plus 20 rows for the stem, above or below it.
    EXPECT_EQ(p.Window.size(), QSize(120, 70));
    EXPECT_EQ(p.Panel.size(), QSize(120, 50));
    const bool above = p.Side == TBalloonSide::AboveLeft || p.Side == TBalloonSide::AboveRight;
    const bool left = p.Side == TBalloonSide::AboveLeft || p.Side == TBalloonSide::BelowLeft;
    // Above the point, the panel sits at the window's top and the stem hangs below it. Below the
    // point, the stem takes the first 20 rows.
    EXPECT_EQ(p.Panel.top(), above ? 0 : 20);
    // The tip 20 from the near side; the far corner 20 further in, on the body.
    EXPECT_EQ(tip.x(), left ? 100 : 20);
    // The second stem point is on the panel's edge straight over or under the tip: row 50 is the
    // panel's bottom, row 20 its top.
    EXPECT_EQ(p.Stem.at(1), QPoint(tip.x(), above ? 50 : 20));
    // The third point is 20 further toward the middle, at 100 - 20 = 80 on the left and 20 + 20 =
    // 40 on the right.
    EXPECT_EQ(p.Stem.at(2), QPoint(left ? 80 : 40, above ? 50 : 20));
  }
  (void)point;
}

// By the rule above, a 10 by 1 panel would give a 10 by 21 window. The window is held to at least
// 41 by 22 instead.
TEST(BalloonPlacementTest, TheWindowIsAtLeast41By22) {
  const TBalloonPlacement p = PlaceBalloon(kScreen, QPoint(500, 400), QSize(10, 1));
  EXPECT_EQ(p.Window.size(), QSize(41, 22));
}

// An edit that counts the button presses it receives.
class TPressCountingEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  // The number of mousePressEvent calls seen, so a test can tell whether a click got through a
  // balloon to the edit.
  int Presses = 0;

protected:
  // The press is counted, then passed on so the edit still handles it as usual.
  void mousePressEvent(QMouseEvent* event) override {
    ++Presses;
    QLineEdit::mousePressEvent(event);
  }
};

// A 400 by 300 window holds one focused edit, and every test shows its balloon over that window.
class BalloonTest : public ::testing::Test {
protected:
  void SetUp() override {
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    edit = new TPressCountingEdit(&window);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // With no animation, a balloon has its final geometry and mask as soon as ShowBalloon returns.
    control.AnimationType = C_THintBalloonAnimationType::batNone;
  }
  void TearDown() override {
    // Balloons still open are closed, and deferred deletions are flushed so none outlives the
    // fixture's window and control.
    control.CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  C_THintBalloon* Show(const QString& title = QString::fromUtf8("可接受的数字:"),
                       const QString& text = QStringLiteral("1, 4, 7")) {
    // The null control means the balloon points at the given global point, which is the centre of
    // the window.
    return control.ShowBalloon(kBalloonInformation, title, nullptr, window.mapToGlobal(QPoint(200, 150)), text);
  }
  QWidget window;
  TPressCountingEdit* edit = nullptr;
  C_THintBalloonControl control;
};

// The title sits at (10, 12) in bold and the text sits 8 rows under it.
TEST_F(BalloonTest, TheTitleAndTextAreLaidOutInThePanel) {
  QPointer<C_THintBalloon> balloon = Show();
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_EQ(balloon->TitleLabel()->pos(), QPoint(10, 12));
  EXPECT_TRUE(balloon->TitleLabel()->font().bold());
  EXPECT_FALSE(balloon->TextLabel()->font().bold());
  EXPECT_EQ(balloon->TextLabel()->x(), 10);
  // bottom() is the title's last row, so bottom() + 1 is the first free row and the gap is 8.
  EXPECT_EQ(balloon->TextLabel()->y(), balloon->TitleLabel()->geometry().bottom() + 1 + 8);
  EXPECT_EQ(balloon->TextLabel()->text(), QStringLiteral("1, 4, 7"));
  // The panel is 10 wider and higher than the text label's edges.
  const QRect text = balloon->TextLabel()->geometry();
  // bottom() + 1 and right() + 1 turn the last pixel into an extent. The wider of the two labels
  // sets the width.
  EXPECT_EQ(balloon->Panel()->size(), QSize(std::max(text.right() + 1, balloon->TitleLabel()->geometry().right() + 1) + 10,
                                            text.bottom() + 1 + 10));
  EXPECT_FALSE(balloon->Scrolls());
  // The tip is on the point.
  EXPECT_EQ(balloon->geometry().topLeft() + balloon->Placement().Stem.at(0), window.mapToGlobal(QPoint(200, 150)));
}

// With no title, the text moves up to the title's place, at (10, 10) rather than (10, 12).
TEST_F(BalloonTest, AnEmptyTitlePutsTheTextAtTen) {
  QPointer<C_THintBalloon> balloon = Show(QString(), QString::fromUtf8("请检查和解决一个先前错误的数字放置."));
  EXPECT_TRUE(balloon->TitleLabel()->isHidden());
  EXPECT_EQ(balloon->TextLabel()->pos(), QPoint(10, 10));
}

// At (30, 30) on a 320 by 240 screen the allowed size is 300 by 180: right 320 + 20 - 30 - 10 and
// below 240 - 30 - 30. It is also the largest quarter, hence BelowRight.
TEST_F(BalloonTest, ATextTooLargeForTheScreenScrollsWithinTheAllowedSize) {
  const QRect small(0, 0, 320, 240);
  const QString text = QStringLiteral("word ").repeated(600);
  C_THintBalloon balloon(kBalloonInformation, QStringLiteral("Title"), text, QPoint(30, 30), small);
  EXPECT_TRUE(balloon.Scrolls());
  const QSize allowed = BalloonAllowedSize(small, QPoint(30, 30));
  EXPECT_LE(balloon.Panel()->width(), allowed.width());
  EXPECT_LE(balloon.Panel()->height(), allowed.height());
  EXPECT_EQ(balloon.Side(), TBalloonSide::BelowRight);
  // A long single line narrows until it fits, without scrolling.
  C_THintBalloon narrowed(kBalloonInformation, QString(), QStringLiteral("word ").repeated(40), QPoint(30, 30),
                          small);
  // Forty words fit once they wrap, so the balloon does not scroll.
  EXPECT_FALSE(narrowed.Scrolls());
  EXPECT_LE(narrowed.Panel()->width(), BalloonAllowedSize(small, QPoint(30, 30)).width());
  // A height above two lines shows the text wrapped onto at least three.
  EXPECT_GT(narrowed.TextLabel()->height(), narrowed.TextLabel()->fontMetrics().height() * 2);
}

// The mask gives the window's shape, and the grab shows what was painted on it.
TEST_F(BalloonTest, TheShapeIsTheBodyAndTheStemWithABlackFrame) {
  QPointer<C_THintBalloon> balloon = Show();
  const TBalloonPlacement& p = balloon->Placement();
  const QRegion mask = balloon->mask();
  const QPoint tip = p.Stem.at(0);
  const bool above = p.Side == TBalloonSide::AboveLeft || p.Side == TBalloonSide::AboveRight;
  // The stem belongs to the shape near its tip; the body's corners do not.
  EXPECT_TRUE(mask.contains(QPoint(tip.x() + (tip.x() < p.Stem.at(2).x() ? 1 : -1), above ? tip.y() - 3 : tip.y() + 3)));
  EXPECT_FALSE(mask.contains(p.Panel.topLeft()));
  EXPECT_FALSE(mask.contains(p.Panel.bottomRight()));
  EXPECT_TRUE(mask.contains(p.Panel.center()));
  // Light yellow inside, black along the outline.
  const QImage face = balloon->grab().toImage();
  // The row two pixels in from the top edge has the fill colour, while the top row itself is
  // outline.
  EXPECT_EQ(QColor(face.pixel(p.Panel.center().x(), p.Panel.top() + 2)), QColor(255, 255, 225));
  EXPECT_EQ(QColor(face.pixel(p.Panel.center().x(), p.Panel.top())), QColor(Qt::black));
  EXPECT_EQ(QColor(face.pixel(p.Panel.left(), p.Panel.center().y())), QColor(Qt::black));
}

// The key that closes the balloon is swallowed, so the edit stays empty.
TEST_F(BalloonTest, AKeyClosesTheBalloonAndGoesNowhereElse) {
  QPointer<C_THintBalloon> balloon = Show();
  KeyClick(edit, Qt::Key_A, QStringLiteral("a"));
  // A QPointer goes null once the balloon is deleted, so both a deleted and a merely hidden
  // balloon pass.
  EXPECT_TRUE(balloon.isNull() || !balloon->isVisible());
  EXPECT_EQ(edit->text(), QString());
  KeyClick(edit, Qt::Key_B, QStringLiteral("b"));  // the next key is the edit's again
  EXPECT_EQ(edit->text(), QStringLiteral("b"));
}

// Unlike a key, the closing click is passed on and the edit counts one press.
TEST_F(BalloonTest, AClickElsewhereClosesItAndStillArrives) {
  QPointer<C_THintBalloon> balloon = Show();
  MouseClick(edit, QPoint(5, 5));
  EXPECT_TRUE(balloon.isNull() || !balloon->isVisible());
  EXPECT_EQ(edit->Presses, 1) << "the click reached the edit";
}

// A click on the balloon itself closes it, reaches nothing under it and leaves the control with no
// open balloons.
TEST_F(BalloonTest, AClickOnTheBalloonClosesIt) {
  QPointer<C_THintBalloon> balloon = Show();
  MouseClick(balloon->TextLabel());
  EXPECT_EQ(edit->Presses, 0);
  EXPECT_TRUE(balloon.isNull() || !balloon->isVisible());
  EXPECT_TRUE(control.OpenBalloons().isEmpty());
}

TEST_F(BalloonTest, TheDurationClosesItAndZeroKeepsItOpen) {
  control.Duration = 30;
  QPointer<C_THintBalloon> timed = Show();
  // A timed balloon must be deleted, not merely hidden.
  EXPECT_TRUE(WaitUntil([&] { return timed.isNull(); }));
  control.Duration = 0;
  QPointer<C_THintBalloon> kept = Show();
  // A Duration of 0 leaves the balloon open after a 100 pause.
  Pause(100);
  EXPECT_TRUE(kept && kept->isVisible());
}

// The second Show closes the first, so the control tracks only one balloon.
TEST_F(BalloonTest, ANewBalloonTakesTheFocusFromTheOldOne) {
  QPointer<C_THintBalloon> first = Show();
  QPointer<C_THintBalloon> second = Show(QStringLiteral("second"));
  EXPECT_TRUE(first.isNull() || !first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(control.OpenBalloons().size(), 1);
}

TEST_F(BalloonTest, CloseAllAndLosingTheForegroundCloseEveryBalloon) {
  Show();
  // CloseAll returns how many it closed: one the first time and none once they are gone.
  EXPECT_EQ(control.CloseAll(), 1);
  EXPECT_EQ(control.CloseAll(), 0);
  QPointer<C_THintBalloon> balloon = Show();
  // The signal is emitted directly to act as if the application had lost the foreground.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_TRUE(balloon.isNull() || !balloon->isVisible());
  EXPECT_EQ(control.CloseAll(), 0);
}

// When a control is given, the point (0, 0) passed in is not used. The balloon aims at the
// control's centre in global coordinates.
TEST_F(BalloonTest, AControlIsPointedAtItsCentre) {
  QPointer<C_THintBalloon> balloon =
      control.ShowBalloon(kBalloonWarning, QStringLiteral("t"), edit, QPoint(0, 0), QStringLiteral("x"));
  EXPECT_EQ(balloon->Target(), edit->mapToGlobal(edit->rect().center()));
  EXPECT_EQ(balloon->IconKind(), kBalloonWarning);
}

TEST_F(BalloonTest, AnimationsRevealTheWholeBalloonInTheEnd) {
  for (auto type : {C_THintBalloonAnimationType::batCenter, C_THintBalloonAnimationType::batSlideLeftToRight,
                    C_THintBalloonAnimationType::batWipeBottomToTop, C_THintBalloonAnimationType::batBlend}) {
    control.AnimationType = type;
    // The same speed is used for each animation type so that each run finishes within WaitUntil.
    control.AnimationSpeed = 40;
    QPointer<C_THintBalloon> balloon = Show();
    const QPolygon& stem = balloon->Placement().Stem;
    // The average of the three corners is inside the stem triangle.
    const QPoint inStem = (stem.at(0) + stem.at(1) + stem.at(2)) / 3;
    // Each animation must end with a mask that covers both the body's centre and the stem.
    EXPECT_TRUE(WaitUntil([&] {
      return balloon->mask().contains(balloon->Placement().Panel.center()) && balloon->mask().contains(inStem);
    }));
    Pause(60);
    // The extra pause lets the animation finish, after which the face label is expected back at
    // the origin.
    EXPECT_EQ(balloon->findChild<QLabel*>(QStringLiteral("BalloonFace"))->pos(), QPoint(0, 0));
    // The balloon is closed before the next type is tried, so each run starts alone.
    control.CloseAll();
  }
}

}  // namespace
